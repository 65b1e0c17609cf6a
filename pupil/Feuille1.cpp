/*
 * Runs the pupil's home screen: nine numbered activity icons, a quit icon and a tooltip label,
 * alongside the fiche and inscription parts. Form_Load lays everything out and enables the main
 * window's menus. It then shows the fiche when activities were chosen, or else the icons to pick
 * one. Releasing an icon either loads Feuille3 for that activity or quits. Mouse moves over icons,
 * caught by the event filter, fill the tooltip, and moves over bare background hide it.
 */
#include "pupil/Feuille1.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "pupil/Icones.h"
#include "ui/Echelle.h"
#include "ui/Texte.h"

namespace {

const QColor kFond(0, 128, 128);
// Index of the quit icon; Image5 slots 9..11 stay null, and loops skip them.
constexpr int kSortie = 12;

// Design place of each icon, in twips.
struct PlaceIcone {
    double x, y, largeur, hauteur;
};
// Entries 9..11 are unused zeros, kept so this table's indices match Image5's.
constexpr PlaceIcone kPlacesIcones[13] = {
    {480, 120, 1125, 1200},  {480, 1395, 1125, 1215}, {480, 2655, 1125, 1200}, {480, 3930, 1125, 1200},
    {480, 5205, 1125, 1200}, {7920, 120, 1125, 1200}, {7920, 1395, 1125, 1200}, {7920, 2655, 1125, 1200},
    {7920, 3930, 1125, 1200}, {0, 0, 0, 0},           {0, 0, 0, 0},            {0, 0, 0, 0},
    {4320, 360, 1095, 1215}};

// The tooltip lines of the activity icons.
const char* const kBulles[9][2] = {
    {"Parmi les mots illustrés,", "choisir celui qui contient le son indiqué."},
    {"Découvrir le mot illustré.", ""},
    {"Associer un mot à chacun des neuf dessins", "présentés dans un quadrillé."},
    {"Associer une illustration à chacun", "des deux mots écrits sur un tableau."},
    {"Trouver le mot qui manque dans une phrase.", ""},
    {"Choisir la phrase qui va le mieux avec l'illustration.", ""},
    {"Ordonner les mots d'une phrase.", ""},
    {"Écrire un mot illustré dont les lettres sont mélangées.", ""},
    {"Écrire les mots illustrés dans un texte.", ""}};

// A sample word drawn on an icon: at x, y in the icon's unit, or on the line
// under the previous word at x.
struct MotIcone {
    int icone;
    const char* mot;
    double x, y;
    double taille;
    bool ligneSuivante;
};
// An entry with ligneSuivante ignores its y and sits right under the entry before it, so it must
// follow the word it continues on the same icon.
const MotIcone kMots[] = {
    {0, "é", 28, 21, 24, false},       {1, "lune", 24, 54, 10.5, false},   {3, "pic", 14, 14, 8, false},
    {4, "Le", 9, 13, 8, false},        {4, "jappe", 37, 0, 8, true},        {5, "Il rit.", 21, 35, 8, false},
    {5, "Il sent.", 21, 45, 8, false}, {5, "Il dort.", 21, 55, 8, false},   {6, "Ma", 22, 10, 8, false},
    {6, "est", 22, 25, 8, false},      {6, "petite", 22, 40, 8, false},     {6, "maison", 22, 55, 8, false},
    {7, "os", 38, 4, 18, false},       {7, "re", 39, 19, 18, false},        {7, "une - - - -", 10, 51, 9, false},
    {8, "Le - - -", 11, 45, 8, false}, {8, "brûle.", 11, 0, 8, true}};

// Only indices 0..8 read kBulles; TexteBulle handles kSortie before this test.
bool EstIconeActivite(int index) { return index >= 0 && index <= 8; }

}  // namespace

Feuille1::Feuille1() : EcranEnfant("Feuille1", 9600, 6645) {
    ui::CouleurFond(this, kFond);
    setMouseTracking(true);
    CreeIcones();
    CreeFiche();
    CreeInscription();
    connect(this, &ui::EcranEnfant::Form_Click, this, [this] { Form_Click(); });
}

// Thirteen slots let kSortie index Image5 directly. The event filter routes every icon's mouse
// moves to eventFilter.
void Feuille1::CreeIcones() {
    Image5.assign(13, nullptr);
    for (int i = 0; i <= kSortie; ++i) {
        if (i > 8 && i < kSortie) continue;
        auto* icone = new ui::BoiteImage(this, ui::NomIndice("Image5", i));
        icone->setMouseTracking(true);
        icone->installEventFilter(this);
        connect(icone, &ui::BoiteImage::MouseDown, this, [this, i] { Image5_MouseDown(i); });
        connect(icone, &ui::BoiteImage::MouseUp, this, [this, i] { Image5_MouseUp(i); });
        Image5[i] = icone;
    }
    for (int i = 0; i < 9; ++i) {
        QLabel* numero = ui::CreeEtiquette(this, ui::NomIndice("Label1", i));
        numero->setAlignment(Qt::AlignCenter);
        ui::CouleurTexte(numero, Qt::white);
        Label1.push_back(numero);
    }
    Label2 = ui::CreeEtiquette(this, "Label2");
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::CouleurTexte(Label2, Qt::white);
    Label2->hide();
}

void Feuille1::Form_Load() {
    EtatCommun& e = Etat();
    PlaceEnHautAGauche();
    e.EcranCourant = 1;
    setFont(ui::Police("Arial", 10.5, true));
    DisposeIcones();
    DisposeFiche();
    DisposeInscription();

    TitreAccueil();
    MDI1& fenetre = MDI1::Instance();
    fenetre.gestionnaire->setEnabled(true);
    fenetre.quitte->setEnabled(true);
    fenetre.infor[1]->setEnabled(true);
    // Icons are offered when MenuLecons is -1 or when no activities were chosen ("0").
    const bool offertes = IconesOffertes();
    fenetre.lecons->setEnabled(offertes);

    for (int i = 0; i < 9; ++i) {
        Image5[i]->setVisible(offertes);
        Image5[i]->DefinitCouleurFond(kFond);
        Label1[i]->setText(QString::number(i + 1));
        Label1[i]->setVisible(offertes);
    }

    ModuleCommun::ActiveMenuBilan();
    fenetre.aide->setEnabled(true);
    e.BilanEleve = 1;

    // With chosen activities the fiche is shown and focus goes to eleve[0]; otherwise the icons
    // and a prompt appear.
    if (e.ActivitesChoisies != "0") {
        MontreFiche(true);
        eleve[0]->setFocus();
    } else {
        AfficheActivites();
    }

    // The quit icon copies the main window's Image5 picture. The words are drawn last, over the
    // pictures that DessineIcone puts on icons 0..8.
    Image5[kSortie]->DefinitCouleurFond(kFond);
    Image5[kSortie]->CopieDe(*fenetre.Image5);
    DessineMotsIcones();
}

void Feuille1::DisposeIcones() {
    for (int i = 0; i <= kSortie; ++i) {
        if (!Image5[i]) continue;
        const PlaceIcone& p = kPlacesIcones[i];
        ui::PlaceTwips(Image5[i], p.x, p.y, p.largeur, p.hauteur);
    }
    for (int i = 0; i < 9; ++i) {
        Label1[i]->setFont(ui::Police("Arial", 13.5, true));
        // Numbers of icons 0..4 go on the left and those of 5..8 on the right, 440 twips below
        // each icon's top.
        const double gauche = i < 5 ? 60 : 9000;
        ui::PlaceTwips(Label1[i], gauche, kPlacesIcones[i].y + 440, 495, 375);
    }
    ui::PlaceTwips(Label2, 1920, 1650, 5775, 855);
}

void Feuille1::DessineMotsIcones() {
    const EtatCommun& e = Etat();
    for (int i = 0; i < 9; ++i) DessineIcone(*Image5[i], QStringLiteral("activite%1").arg(i + 1));
    // These carry the last word's top and line height for a following ligneSuivante entry: "jappe"
    // goes under "Le" at Le's y plus the font height.
    double yPrecedent = 0;
    double hauteurPrecedente = 0;
    for (const MotIcone& mot : kMots) {
        // The words of Image5(4) are placed in screen pixels, the others in the icon's unit.
        const double facteur = mot.icone == 4 ? e.EchellePosition : e.EchelleTaille;
        const QFont police = ui::Police("Arial", mot.taille, true);
        const QFontMetricsF mesures(police);
        const double x = mot.x * facteur;
        const double y = mot.ligneSuivante ? yPrecedent + hauteurPrecedente : mot.y * facteur;
        Image5[mot.icone]->Dessine([&](QPainter& peintre) {
            peintre.setFont(police);
            peintre.setPen(Qt::black);
            // drawText takes the baseline, so adding the ascent puts the word's top at y.
            peintre.drawText(QPointF(x, y + mesures.ascent()), QString::fromUtf8(mot.mot));
        });
        yPrecedent = y;
        hauteurPrecedente = mesures.height();
    }
}

bool Feuille1::IconesOffertes() {
    const EtatCommun& e = Etat();
    return e.MenuLecons == -1 || e.ActivitesChoisies == "0";
}

std::string Feuille1::TexteTitreAccueil() {
    const std::string& prenom = Etat().PrenomEleve;
    // A first name of one character or none is treated as absent; a longer one is put before " --
    // QUOBEL".
    return prenom.size() > 1 ? prenom + " -- QUOBEL" : "QUOBEL";
}

void Feuille1::TitreAccueil() { MDI1::Instance().setWindowTitle(ui::Q(TexteTitreAccueil())); }

std::string Feuille1::TexteBulle(int index) {
    if (index == kSortie) return "Quitter le logiciel.";
    if (!EstIconeActivite(index)) return "";
    const std::string& finLigne = Etat().FinLigne;
    // Lines are joined with the shared FinLigne: index 2 gives "Activité 3 :" and then both of its
    // lines. A one-line entry ends with an empty line.
    return Cp1252("Activité ") + std::to_string(index + 1) + " :" + finLigne + Cp1252(kBulles[index][0]) +
           finLigne + Cp1252(kBulles[index][1]);
}

// Hides the fiche, shows the icons and writes the prompt in etiquette2[0]. It then disables the
// gestionnaire and infor[1] entries that Form_Load enabled.
void Feuille1::AfficheActivites() {
    MontreFiche(false);
    for (int i = 0; i < 9; ++i) {
        Image5[i]->show();
        Label1[i]->show();
    }
    QLabel* titre = etiquette2[0];
    titre->setFont(ui::Police("Arial", 18, true));
    titre->setGeometry(ui::Pixels(2600), ui::Pixels(2800), ui::Pixels(5000), titre->height());
    titre->setText(ui::Q(Cp1252("Choisir une des activités.")));
    titre->show();
    MDI1& fenetre = MDI1::Instance();
    fenetre.gestionnaire->setEnabled(false);
    fenetre.infor[1]->setEnabled(false);
    ModuleCommun::ActiveMenuBilan();
}

void Feuille1::ChoisitActivite(int index) {
    if (index == kSortie) {
        ModuleCommun::QuitteLogiciel();
        return;
    }
    // Activite is index + 1, so icon 0 starts activity 1. Feuille3 is loaded before Feuille1 is
    // unloaded.
    ModuleCommun::RemiseAZeroLecon();
    Etat().Activite = index + 1;
    MDI1& fenetre = MDI1::Instance();
    fenetre.gestionnaire->setEnabled(false);
    fenetre.infor[1]->setEnabled(false);
    ui::Ecrans::Charge("Feuille3");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("Feuille1");
}

void Feuille1::Image5_MouseDown(int index) { Image5[index]->Inverse(); }

// Inverting again on release restores the icon before the choice unloads the screen or quits.
void Feuille1::Image5_MouseUp(int index) {
    Image5[index]->Inverse();
    ChoisitActivite(index);
}

void Feuille1::Image5_MouseMove(int index) {
    Label2->setText(ui::Q(TexteBulle(index)));
    Label2->raise();
    Label2->show();
}

void Feuille1::Form_MouseMove() { Label2->hide(); }

// A background click closes an open resultat screen and clears BilanOuvert; with none open it does
// nothing.
void Feuille1::Form_Click() {
    EtatCommun& e = Etat();
    if (e.BilanOuvert == 0) return;
    ui::Ecrans::Decharge("resultat");
    e.BilanOuvert = 0;
}

void Feuille1::Form_DblClick() { Form_Click(); }

bool Feuille1::eventFilter(QObject* objet, QEvent* evenement) {
    // Inscription events come first and are consumed when FiltreInscription claims them. Icon
    // mouse moves show the tooltip and still go on to the base filter.
    if (FiltreInscription(objet, evenement)) return true;
    if (evenement->type() == QEvent::MouseMove) {
        for (int i = 0; i <= kSortie; ++i)
            if (Image5[i] && Image5[i] == objet) Image5_MouseMove(i);
    }
    return EcranEnfant::eventFilter(objet, evenement);
}

void Feuille1::mouseMoveEvent(QMouseEvent* evenement) {
    // Only the bare background hides the tooltip.
    if (!childAt(evenement->position().toPoint())) Form_MouseMove();
}

// A double click on the background acts like a single click.
void Feuille1::mouseDoubleClickEvent(QMouseEvent*) { Form_DblClick(); }
