/*
 * The start screen builds its labels, picture and timer, and Form_Load prepares the session and
 * display, then checks the twelve data files. The timer's first tick, at interval 1, loads the
 * picture banks and dictionaries and sets a longer interval. The second tick reads the parameters
 * and opens the home screen, or shows the first-run text whose button opens the parameter screen.
 * A missing file shows a box and ends the program. Ferme marks the close as the program's own, so
 * closeEvent does not quit.
 */
#include "app/depart.h"

#include <QCloseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/Chargement.h"
#include "data/FichierMotPasse.h"
#include "data/FichierParametres.h"
#include "data/FichiersDonnees.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"
#include "ui/Echelle.h"
#include "ui/Forme.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

// Checked in this order. The first file that cannot be opened ends the program with its path
// shown.
const char* const depart::kFichiersVerifies[12] = {
    "Donnee.dic",    "Activite.1QB", "Activite.2QB", "Activite.3QB", "Activite.4QB", "Activite.5QB",
    "Activite.6QB", "Activite.7QB", "Activite.8QB", "Activite.9QB", "Sequence.qob", "mots.dic"};

namespace {

// Every label on the screen is centred and wraps its text.
QLabel* Etiquette(QWidget* parent, const char* nom, const char* texte) {
    QLabel* etiquette = ui::CreeEtiquette(parent, nom, texte);
    etiquette->setAlignment(Qt::AlignCenter);
    etiquette->setWordWrap(true);
    return etiquette;
}

}  // namespace

depart::depart() {
    setObjectName("depart");
    setWindowTitle("QUOBEL");
    ui::CouleurFond(this, QColor(255, 255, 128));
    // A child of the window rather than of the design area, so resizeEvent can stretch it over the
    // whole window.
    Dessin1 = new ui::BoiteImage(this, "Dessin1");
    Dessin1->DefinitCouleurFond(QColor(255, 255, 128));
    // The translucent area carries the texts and button over the picture, and resizeEvent centres
    // it.
    zoneDessin_ = new QWidget(this);
    zoneDessin_->setAttribute(Qt::WA_TranslucentBackground);
    QWidget* zone = zoneDessin_;
    Etiquette4 = Etiquette(zone, "Etiquette4", "QUOBEL");
    Etiquette3 = Etiquette(zone, "Etiquette3", "Lire et écrire en s'amusant");
    Etiquette2 = Etiquette(zone, "Etiquette2", "Édition 2026");
    Label1 = Etiquette(zone, "Label1", "logiciel pour l'apprentissage de la lecture et de l'orthographe");
    // The grey rounded backdrop of the first-run text.
    Forme1 = new ui::FormeArrondie(zone, "Forme1", QColor(192, 192, 192));
    Forme1->hide();
    Etiquette1 = Etiquette(zone, "Etiquette1", "");
    Etiquette1->hide();
    Commande1 = new QPushButton(QString::fromUtf8("&Continuer"), zone);
    Commande1->setObjectName("Commande1");
    Commande1->hide();
    Minuterie1 = new ui::Minuterie(this, "Minuterie1");
    // Minuterie1_Timer tells the two ticks apart by the interval, so PremierTop must leave an
    // interval other than 1.
    connect(Minuterie1, &ui::Minuterie::Timer, this, [this] { Minuterie1_Timer(); });
    connect(Commande1, &QPushButton::clicked, this, [this] { Commande1_Click(); });
}

void depart::Dispose() {
    // Sizes are twips of the 640 x 480 design, converted by the layout scale. The picture
    // overhangs the design edges.
    setGeometry(0, 0, ui::Pixels(7455), ui::Pixels(5550));
    ui::PlaceTwips(Dessin1, -100, -100, 9900, 7300);
    ui::PlaceTwips(Etiquette4, 600, 450, 8400, 750);
    ui::PlaceTwips(Etiquette3, 600, 1200, 8400, 650);
    ui::PlaceTwips(Etiquette2, 600, 1850, 8400, 500);
    ui::PlaceTwips(Forme1, 1200, 1500, 7200, 3300);
    ui::PlaceTwips(Etiquette1, 1500, 1700, 6600, 2200);
    ui::PlaceTwips(Commande1, 3750, 4050, 2100, 550);
    ui::PlaceTwips(Label1, 300, 6350, 9000, 450);
    Etiquette4->setFont(ui::Police("Arial", 18, true));
    Etiquette3->setFont(ui::Police("Arial", 18, true));
    Etiquette2->setFont(ui::Police("Arial", 13.5, true));
    Label1->setFont(ui::Police("Arial", 10.5, true));
    Etiquette1->setFont(ui::Police("Arial", 10.5, true));
    Commande1->setFont(ui::Police("Arial", 10.5, true));
}

int depart::DelaiSecondTop(double secondesEcoulees) {
    // 1.2 s elapsed gives 4300, capped to 4000, and 5.6 s gives -100, raised to 50. The screen
    // stays about 5.5 s from the load's start, and the result is never 1.
    long d = ui::ArrondiPair(5500.0 - secondesEcoulees * 1000.0);
    if (d > 4000) d = 4000;
    if (d < 2) d = 50;
    return static_cast<int>(d);
}

bool depart::Form_Load() {
    // Counted from midnight, so a load that crosses midnight gives a negative elapsed time and the
    // 4000 cap.
    debut_ = ui::Horloge::SecondesDepuisMinuit();
    // Must come first, because it sets DossierDonnees, FinLigne and TitreMessage, which the rest
    // of the load reads.
    ModuleCommun::InitialiseSession();
    EtatCommun& e = Etat();
    const double t = ui::TwipsParPixel();
    // For example, 1920 pixels at 15 twips per pixel gives 28800 / 15 = 1920.
    e.LargeurEcranOrigine = static_cast<int>(ui::TailleEcran().width() * t) / static_cast<int>(std::round(t));
    e.HauteurEcranOrigine = static_cast<int>(ui::TailleEcran().height() * t) / static_cast<int>(std::round(t));
    // The switch to 640 x 480 is tried only on a wider display with FacteurPolice 1; once
    // switched, the layout scale is 1.
    if (e.LargeurEcranOrigine > 640 && e.FacteurPolice == 1) {
        ModuleResolution::ChangeResolution(640, 480);
        if (e.Ecran640) e.EchelleTaille = 1;
    }
    e.EchellePosition = e.EchelleTaille * e.FacteurPolice;
    Dispose();
    move(0, 0);
    ui::MontreMaximise(this);

    e.CheminMotPasse = e.DossierDonnees + "motpasse";
    SupprimeTemporairesDonnees(e.DossierDonnees);
    for (const char* nom : kFichiersVerifies) {
        const std::string chemin = CheminSansCasse(e.DossierDonnees, nom);
        if (!PeutOuvrir(chemin)) {
            Echoue(chemin);
            return false;
        }
    }
    // Reached only when all twelve files open.
    ModuleCommun::LitMotsDePasse();
    // Interval 1 makes the first tick come at once and marks it as the first.
    Minuterie1->setInterval(1);
    Minuterie1->setEnabled(true);
    return true;
}

void depart::Echoue(const std::string& chemin) {
    ui::BoiteMessage(Cp1252("Le fichier «") + ui::TexteChemin(chemin) + Cp1252("» est absent ou défectueux."), ui::Boutons::Ok,
                     ui::Icone::Exclamation, Etat().TitreMessage);
    Minuterie1->setEnabled(false);
    ModuleCommun::QuitteLogiciel();
}

void depart::Minuterie1_Timer() {
    if (Minuterie1->interval() == 1)
        PremierTop();
    else
        SecondTop();
}

void depart::PremierTop() {
    // A failed picture-bank load shows the box with an empty path.
    if (!ModuleCommun::ChargeBanquesDessins()) {
        Echoue("");
        return;
    }
    std::string enDefaut;
    if (!ModuleCommun::ChargeDictionnaires(enDefaut)) {
        Echoue(enDefaut);
        return;
    }
    // The delay counts from the load's start, so the loading time is taken off the wait.
    Minuterie1->setInterval(DelaiSecondTop(ui::Horloge::SecondesDepuisMinuit() - debut_));
}

void depart::SecondTop() {
    Minuterie1->setEnabled(false);
    EtatCommun& e = Etat();
    ModuleCommun::ParametresParDefaut();
    ModuleCommun::LitParametres(e.DossierDonnees + "defaut");
    // When "defaut" fails, "defaut1" is read and, if that works, written back as "defaut".
    if (e.CodeEtat != 0) {
        ModuleCommun::LitParametres(e.DossierDonnees + "defaut" + "1");
        if (e.CodeEtat == 0) ModuleCommun::EcritParametres(e.DossierDonnees + "defaut");
    }
    // An empty pupils folder after reading the parameters leads to the first-run text.
    if (e.DossierEleves.empty()) {
        PremiereUtilisation();
        return;
    }
    Dessin1->DefinitPicture({});
    Dessin1->Cls();
    // A path on A: or B: is cut to its drive, so "A:\ELEVES" becomes "A:/".
    if (e.DossierEleves.compare(0, 2, "A:") == 0 || e.DossierEleves.compare(0, 2, "B:") == 0)
        e.DossierEleves = e.DossierEleves.substr(0, 2) + "/";
    MDI1::Instance().Montre();
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
    Ferme();
}

void depart::PremiereUtilisation() {
    EtatCommun& e = Etat();
    e.ModeGestion = -99;
    e.DossierEleves = e.DossierDonnees;
    // The title labels give way to the grey backdrop and the explanation.
    Etiquette4->hide();
    Etiquette3->hide();
    Etiquette2->hide();
    Forme1->show();
    Etiquette1->setText(ui::Q(Cp1252("Comme vous utilisez ce logiciel pour la première fois, nous allons vous "
                                     "demander de définir certaines options du logiciel.") +
                              e.FinLigne + e.FinLigne + "Vous pourrez toujours modifier ces choix."));
    Etiquette1->show();
    Commande1->show();
    // The button takes the focus, so the keyboard acts on it.
    Commande1->setFocus();
}

void depart::Commande1_Click() {
    Dessin1->DefinitPicture({});
    Dessin1->Cls();
    MDI1::Instance().Montre();
    ui::Ecrans::Charge("parametre");
    ui::Ecrans::Mosaique();
    Ferme();
}

void depart::Ferme() {
    // Set before close, so closeEvent does not quit; deleteLater frees the screen once control
    // returns to the event loop.
    fermeParLeProgramme_ = true;
    close();
    deleteLater();
}

void depart::resizeEvent(QResizeEvent*) {
    // On a display wider than the design, the design area is centred and the
    // picture covers the whole window.
    zoneDessin_->setGeometry(ui::ZoneCentree(size()));
    // The union of the overhanging design rectangle and the window, so the picture covers any
    // wider window too.
    Dessin1->setGeometry(ui::RectTwips(-100, -100, 9900, 7300).united(rect()));
    // Redrawn at each resize, at the box's new size.
    QSvgRenderer dessin(QStringLiteral(":/app/depart.svg"));
    QImage image(Dessin1->size(), QImage::Format_RGB32);
    image.fill(QColor(255, 255, 128));
    QPainter peintre(&image);
    // Covers the box without distorting the picture.
    const QSizeF taille = QSizeF(dessin.defaultSize()).scaled(image.size(), Qt::KeepAspectRatioByExpanding);
    dessin.render(&peintre, QRectF(QPointF((image.width() - taille.width()) / 2, (image.height() - taille.height()) / 2), taille));
    Dessin1->DefinitPicture(image);
}

void depart::closeEvent(QCloseEvent* evenement) {
    evenement->accept();
    // A close by the user, not through Ferme, ends the program.
    if (!fermeParLeProgramme_) ModuleCommun::QuitteLogiciel();
}
