/*
 * Shows the lesson grid of the current activity: up to 99 numbered cells, seven to a row, coloured
 * by the pupil's past results, which the pupil clicks to choose lessons, with continue, cancel and
 * exit icons. Form_Load resets the shared record's lesson-progress state, reads the lesson count
 * and calls PlaceCases to lay out and mark the cells. The choice lives only in each title cell's
 * background colour; LanceLecons reads it back into the shared lesson list and hands over to
 * ModuleCommun::LeconSuivante. A timer draws the icon words after loading and again after the
 * results screen closes.
 */
#include "pupil/Feuille3.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "commun/EtatCommun.h"
#include "app/MessagesCommuns.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "lessons/PlanLecons.h"
#include "pupil/Icones.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

const QColor kFond(192, 192, 192);
const QColor kNonChoisie(0, 128, 128);
const QColor kChoisie(192, 0, 192);
const QColor kJaune(255, 255, 0);
const QColor kRouge(255, 0, 0);
// PlaceCases hides every cell past the lesson count.
constexpr int kCases = 99;

}  // namespace

Feuille3::Feuille3() : EcranEnfant("Feuille3", 9600, 6645) {
    ui::CouleurFond(this, kFond);
    CreeControles();
    // Clicks on the screen itself arrive through EcranEnfant's Form_Click signal.
    connect(this, &ui::EcranEnfant::Form_Click, this, [this] { Form_Click(); });
}

void Feuille3::CreeControles() {
    Etiquette1 = ui::CreeEtiquette(this, "Etiquette1", "Choisir une ou plusieurs leçons.");
    ui::CouleurTexte(Etiquette1, Qt::black);
    for (int i = 0; i < 3; ++i) {
        auto* icone = new ui::BoiteImage(this, ui::NomIndice("Image5", i));
        connect(icone, &ui::BoiteImage::MouseDown, this, [this, i] { Image5_MouseDown(i); });
        connect(icone, &ui::BoiteImage::MouseUp, this, [this, i] { Image5_MouseUp(i); });
        connect(icone, &ui::BoiteImage::DblClick, this, [this, i] { Image5_DblClick(i); });
        Image5.push_back(icone);
    }
    for (int i = 0; i < kCases; ++i) {
        auto* numero = new CaseLecon(this);
        numero->setObjectName(ui::NomIndice("Etiquette3", i));
        numero->setAlignment(Qt::AlignCenter);
        ui::CouleurFond(numero, QColor(255, 255, 128));
        ui::CouleurTexte(numero, Qt::black);
        numero->hide();
        // Clicking either a lesson's number or its title toggles the same choice.
        connect(numero, &CaseLecon::MouseDown, this, [this, i] { Etiquette3_MouseDown(i); });
        Etiquette3.push_back(numero);

        auto* titre = new CaseLecon(this);
        titre->setObjectName(ui::NomIndice("Etiquette2", i));
        titre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui::CouleurFond(titre, kNonChoisie);
        ui::CouleurTexte(titre, kJaune);
        titre->hide();
        connect(titre, &CaseLecon::MouseDown, this, [this, i] { Etiquette2_MouseDown(i); });
        Etiquette2.push_back(titre);
    }
    Etiquette4 = {ui::CreeEtiquette(this, ui::NomIndice("Etiquette4", 0), "Numéro : leçon terminée et réussie"),
                  ui::CreeEtiquette(this, ui::NomIndice("Etiquette4", 1), "Numéro : leçon terminée mais pas réussie")};
    ui::CouleurTexte(Etiquette4[0], Qt::black);
    ui::CouleurTexte(Etiquette4[1], kRouge);
    Minuterie1 = new ui::Minuterie(this, "Minuterie1");
    Minuterie1->setInterval(1);
    // Started at once so the icon words are drawn soon after the screen appears; Minuterie1_Timer
    // stops it.
    Minuterie1->setEnabled(true);
    connect(Minuterie1, &ui::Minuterie::Timer, this, [this] { Minuterie1_Timer(); });
}

void Feuille3::Form_Load() {
    EtatCommun& e = Etat();
    // Skips everything when EcranCourant is above 3, leaving the shared state and the grid as they
    // were.
    if (e.EcranCourant > 3) return;
    e.CodeEtat = 0;
    e.TopsFelicite = 0;
    e.NbInscriptionsChoisies = 0;
    e.ChampValide = 0;
    e.AideMessages = 0;

    PlaceEnHautAGauche();
    e.EcranCourant = 3;
    Dispose();

    MDI1& fenetre = MDI1::Instance();
    ModuleCommun::ActiveMenuBilan();
    fenetre.lecons->setEnabled(false);
    fenetre.gestionnaire->setEnabled(false);
    fenetre.infor[1]->setEnabled(false);
    fenetre.aide->setEnabled(true);

    // The lesson-progress counters are reset, so a new choice starts with an empty history and a
    // Note of 100.
    e.RangItem = 0;
    e.Note = 100;
    e.HistoriqueItems.clear();
    e.DessinsFiche = 0;
    e.RangListe = 0;
    e.RangReprise = 0;
    e.ListeReprise.clear();
    e.RepriseEnCours = 0;

    fenetre.setWindowTitle(ui::Q(TexteTitre()));
    Image5[2]->DefinitCouleurFond(kFond);
    // The exit icon takes its picture from the main window's Image5.
    Image5[2]->CopieDe(*fenetre.Image5);

    int mode = 0;
    nombreLecons = 0;
    ModuleCommun::LitLeconCourante(mode, nombreLecons);
    // The count is kept within 0 to 99, so PlaceCases never indexes past the cells.
    nombreLecons = std::clamp(nombreLecons, 0, kCases);
    PlaceCases();
}

void Feuille3::Dispose() {
    setFont(ui::Police("Arial", 7.5, true));
    ui::PlaceTwips(Etiquette1, 120, 120, 9255, 375);
    Etiquette1->setFont(ui::Police("Arial", 13.5, true));
    for (int i = 0; i < 3; ++i) {
        ui::PlaceTwips(Image5[i], 60, 1680 + 1200 * i, 855, 975);
        Image5[i]->setFont(ui::Police("Arial", 7.5, true));
        Image5[i]->DefinitCouleurFond(kFond);
    }
    DessineIcone(*Image5[0], "continue");
    DessineIcone(*Image5[1], "annule");
    ui::PlaceTwips(Etiquette4[0], 240, 6120, 3735, 255);
    ui::PlaceTwips(Etiquette4[1], 4920, 6120, 4455, 255);
    Etiquette4[0]->setFont(ui::Police("Arial", 10.5, true));
    QFont souligne = ui::Police("Arial", 10.5, true);
    souligne.setUnderline(true);
    Etiquette4[1]->setFont(souligne);
}

Feuille3::Marque Feuille3::MarqueLecon(const std::string& resultats, int k, int critere) {
    // Lesson k reads byte k - 1 of the results, and a missing byte or '#' means not done.
    // Otherwise the lesson passes when the byte is at least 138 - 10 * critere: with critere 5 the
    // bar is 88, so byte 90 gives Reussie and byte 80 gives Echouee.
    if (k < 1 || static_cast<std::size_t>(k) > resultats.size() || resultats[k - 1] == '#') return Marque::NonFaite;
    const int code = static_cast<unsigned char>(resultats[k - 1]);
    return code >= 138 - 10 * critere ? Marque::Reussie : Marque::Echouee;
}

void Feuille3::Rangees(int n, int& premiere, int& pas) {
    struct Rangee {
        int minimum, premiere, pas;
    };
    // The first row whose minimum is at most n wins. For example, 80 lessons match {78, 45, 29},
    // giving a first row at 45 and a step of 29; below 71 lessons the defaults of 50 and 34 apply.
    constexpr Rangee kRangees[] = {{99, 35, 25}, {92, 40, 26}, {85, 42, 27}, {78, 45, 29}, {71, 47, 31}};
    premiere = 50;
    pas = 34;
    for (const Rangee& r : kRangees)
        if (n >= r.minimum) {
            premiere = r.premiere;
            pas = r.pas;
            return;
        }
}

std::string Feuille3::TexteTitre() {
    const EtatCommun& e = Etat();
    // A first name of one character or none falls back to a fixed name, and the activity name is
    // added only for activities 1 to 9.
    std::string titre = e.PrenomEleve.size() > 1 ? e.PrenomEleve : "QUOBEL";
    titre += " -- ";
    if (e.Activite >= 1 && e.Activite <= 9) titre += e.NomsActivites[e.Activite - 1];
    return titre;
}

void Feuille3::PlaceCases() {
    const EtatCommun& e = Etat();
    int premiere = 0;
    int pas = 0;
    Rangees(nombreLecons, premiere, pas);
    const QFont police = ui::Police("Arial", 10.5, true);
    const std::string& resultats = e.Resultats[std::clamp(e.Activite, 0, 10)];
    for (int i = 0; i < kCases; ++i) {
        CaseLecon* numero = Etiquette3[i];
        CaseLecon* titre = Etiquette2[i];
        if (i >= nombreLecons) {
            numero->hide();
            titre->hide();
            continue;
        }
        // Cell i sits in column i % 7 and row i / 7. Cell 9, for example, is in column 2 of row 1,
        // with its number at 81 * 2 + 70 = 232, its title at 252, and its row at premiere + pas.
        const int colonne = i % 7;
        const int rangee = i / 7;
        const int y = ui::PixelsPosition(premiere + pas * rangee);
        numero->setGeometry(ui::PixelsPosition(81 * colonne + 70), y, ui::Pixels(300), ui::Pixels(300));
        titre->setGeometry(ui::PixelsPosition(81 * colonne + 90), y, ui::Pixels(855), ui::Pixels(300));
        QFont policeTitre = police;
        QColor couleur = kJaune;
        switch (MarqueLecon(resultats, i + 1, e.Critere)) {
            case Marque::NonFaite:
                break;
            case Marque::Reussie:
                couleur = Qt::black;
                break;
            case Marque::Echouee:
                couleur = kRouge;
                policeTitre.setUnderline(true);
        }
        const QString texteTitre = QStringLiteral(" ") + ui::Q(e.EtiquettesLecons[i]);
        numero->setFont(police);
        // Six wide letters would run over the cell's outline.
        titre->setFont(ui::PoliceQuiTient(policeTitre, texteTitre, titre->width() - 2));
        ui::CouleurTexte(titre, couleur);
        // The number is padded to two places, so lesson 7 shows as " 7".
        numero->setText(QStringLiteral("%1").arg(i + 1, 2));
        titre->setText(texteTitre);
        numero->show();
        titre->show();
    }
}

void Feuille3::Minuterie1_Timer() {
    const EtatCommun& e = Etat();
    Minuterie1->setEnabled(false);
    // This is the scale for the word positions, shared by both icons.
    const double s = e.EchelleTaille * e.FacteurPolice;
    // The faces first: the words are drawn again on a clean picture.
    DessineIcone(*Image5[0], "continue");
    DessineIcone(*Image5[1], "annule");
    const QFont policeAnnule = Image5[1]->font();
    Image5[1]->Dessine([&](QPainter& peintre) {
        peintre.setFont(policeAnnule);
        peintre.setPen(Qt::black);
        peintre.drawText(QPointF(12 * s, 46 * s + QFontMetricsF(policeAnnule).ascent()), QStringLiteral("Annule"));
    });
    // The "Continue" size is 7 * EchelleTaille passed through ui::ArrondiPair, raised to 8
    // whenever the result is 7 or less.
    const long taille = ui::ArrondiPair(7 * e.EchelleTaille);
    const QFont policeContinue = ui::PoliceSansEchelle("Arial", taille > 7 ? taille : 8, true);
    const QFontMetricsF mesures(policeContinue);
    const QString continuer = QStringLiteral("Continue");
    // Centres "Continue" on its icon, then moves it two pixels right.
    const double x = (Image5[0]->width() - mesures.horizontalAdvance(continuer)) / 2 + 2;
    Image5[0]->Dessine([&](QPainter& peintre) {
        peintre.setFont(policeContinue);
        peintre.setPen(Qt::black);
        peintre.drawText(QPointF(x, 46 * s + mesures.ascent()), continuer);
    });
}

void Feuille3::BasculeLecon(int index) {
    // Swaps between the two title backgrounds; kChoisie marks a chosen lesson.
    ui::CouleurFond(Etiquette2[index], EstChoisie(index) ? kNonChoisie : kChoisie);
}

bool Feuille3::EstChoisie(int index) const {
    return Etiquette2[index]->palette().color(QPalette::Window) == kChoisie;
}

void Feuille3::LanceLecons() {
    EtatCommun& e = Etat();
    e.ListeLecons.clear();
    e.CodeEtat = 0;
    e.RangListe = 0;
    for (int i = 0; i < kCases; ++i) {
        if (!EstChoisie(i)) continue;
        // Each chosen lesson adds two bytes, 64 + activity and 101 + index, in lesson order
        // whatever the click order. For example, activity 2 with the fifth lesson gives bytes 66
        // and 105.
        e.ListeLecons += static_cast<char>(64 + e.Activite);
        e.ListeLecons += static_cast<char>(101 + i);
    }
    // When nothing is chosen, the lesson-choice help is shown and the grid stays.
    if (e.ListeLecons.empty()) {
        ModuleCommun::AideChoixLecons();
        return;
    }
    // The first lesson's number comes from its second byte, for example 105 - 100 = 5.
    e.NumeroLecon = static_cast<unsigned char>(e.ListeLecons[1]) - 100;
    ModuleCommun::LeconSuivante();
}

void Feuille3::AnnuleChoix() {
    // The home screen is loaded and arranged before this screen unloads.
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("Feuille3");
}

void Feuille3::Etiquette2_MouseDown(int index) { BasculeLecon(index); }

void Feuille3::Etiquette3_MouseDown(int index) { BasculeLecon(index); }

// The icon inverts on press and back on release; DblClick inverts the same way, so the inversions
// stay paired when a second press arrives as a double click.
void Feuille3::Image5_MouseDown(int index) { Image5[index]->Inverse(); }

void Feuille3::Image5_DblClick(int index) { Image5[index]->Inverse(); }

void Feuille3::Image5_MouseUp(int index) {
    Image5[index]->Inverse();
    switch (index) {
        case 0:
            LanceLecons();
            break;
        case 1:
            AnnuleChoix();
            break;
        // Image5[2], the exit icon, closes this screen and quits.
        default:
            ui::Ecrans::Decharge("Feuille3");
            ModuleCommun::QuitteLogiciel();
    }
}

void Feuille3::Form_Click() {
    EtatCommun& e = Etat();
    // Acts only while a results screen is open: it closes that screen, clears the flag and
    // restarts the timer to redraw the icon words.
    if (e.BilanOuvert == 0) return;
    ui::Ecrans::Decharge("resultat");
    e.BilanOuvert = 0;
    Minuterie1->setEnabled(true);
}

void Feuille3::Form_DblClick() { Form_Click(); }

void Feuille3::mouseDoubleClickEvent(QMouseEvent*) { Form_DblClick(); }
