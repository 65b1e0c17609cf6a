// The registration manager: its controls, their places per mode, the load
// and the unload.

#include "records/inscription.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "records/ReglesInscription.h"
#include "ui/Echelle.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

using namespace ReglesInscription;

const QColor kSarcelle(0, 128, 128);
const QColor kGris(192, 192, 192);
const QColor kBleuFonce(0, 0, 128);
const QColor kOrange(192, 64, 0);
// The form's font size in points, set in bold Arial by Dispose for the controls that get no font
// of their own.
constexpr double kPoints = 9.75;
// The wide-list modes lay out 7050 design units in the screen's 6645 twips
// of height. The entry modes fit as designed, so that the instruction panel
// ends just above the boxes it explains.
double Vertical(int mode) { return mode == kSupprimer || mode == kResultats ? 6645.0 / 7050.0 : 1.0; }

// The captions in this file are UTF-8 literals, and they become QString here.
QString T(const char* utf8) { return QString::fromUtf8(utf8); }

QLabel* Etiquette(QWidget* parent, const QString& nom, const char* texte = "") {
    QLabel* etiquette = ui::CreeEtiquette(parent, nom, texte);
    ui::CouleurTexte(etiquette, Qt::black);
    return etiquette;
}

// White on dark blue in a frame, sized to its text.
QLabel* Titre(QWidget* parent, const QString& nom, const char* texte = "") {
    auto* titre = new QLabel(T(texte), parent);
    titre->setObjectName(nom);
    ui::CouleurFond(titre, kBleuFonce);
    ui::CouleurTexte(titre, Qt::white);
    titre->setFrameStyle(QFrame::Box | QFrame::Plain);
    titre->setMargin(2);
    return titre;
}

QWidget* Rectangle(QWidget* parent, const QString& nom, const QColor& couleur) {
    auto* rectangle = new QWidget(parent);
    rectangle->setObjectName(nom);
    ui::CouleurFond(rectangle, couleur);
    return rectangle;
}

QPushButton* Bouton(QWidget* parent, const QString& nom, const char* texte) {
    auto* bouton = new QPushButton(T(texte), parent);
    bouton->setObjectName(nom);
    ui::FaceBouton(bouton);
    return bouton;
}

// AlternateBase is the pale band that PliageNoms turns on. ElideNone keeps a long name from being
// shortened with an ellipsis.
QListWidget* Liste(QWidget* parent, const char* nom) {
    auto* liste = new QListWidget(parent);
    liste->setObjectName(nom);
    ui::CouleurFond(liste, Qt::white);
    QPalette palette = liste->palette();
    palette.setColor(QPalette::AlternateBase, QColor(224, 236, 236));
    liste->setPalette(palette);
    ui::CouleurTexte(liste, Qt::black);
    liste->setTextElideMode(Qt::ElideNone);
    return liste;
}

// The narrow column of names: a long name goes on two lines rather than
// being cut.
void PliageNoms(QListWidget* liste) {
    liste->setWordWrap(true);
    // Bands show where a name of two lines ends.
    liste->setAlternatingRowColors(true);
    // Adjust lays the items out again when the list is resized, so the wrapping follows the list's
    // width.
    liste->setResizeMode(QListView::Adjust);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A prompt on the line of its box, its text in the box's middle.
void AligneSur(QLabel* prompt, const QWidget* boite, int gauche) {
    // The prompt is sized to its text first so that its height is known. With a box at y 100 that
    // is 22 high and a prompt 16 high, the prompt goes to y 103.
    prompt->adjustSize();
    prompt->move(gauche, boite->y() + (boite->height() - prompt->height()) / 2);
}

// Captions of Commande3(0..3) per mode; Commande3(4) is "&Quitter" in modes 0 and 1.
const char* const kActions[4][4] = {
    {"Inscription &suivante", "&Corriger", "&Changer de &groupe", "&Annuler"},
    {"Choisir un autre &nom", "&Corriger", "&Changer de &groupe", "&Annuler"},
    {"&Supprimer les inscriptions choisies", "Supprimer &tout ce groupe", "Choisir un &autre groupe", "&Quitter"},
    {"Visualiser les inscriptions &choisies", "Visualiser &tout le groupe", "Choisir un &autre groupe", "&Quitter"}};

// Indexed by ModeGestion, 0 to 3, like kActions and kPanneaux.
const char* const kPromptGroupe[4] = {"Numéro du groupe (0 à 99) : ", "Numéro du groupe désiré : ",
                                      "Numéro du groupe : ", "Numéro du groupe : "};

// A rectangle of the design: left, top, width, height.
struct Rect {
    double x, y, l, h;
};
// The action buttons of the wide-list modes (2, 3) and of the entry modes (0, 1).
constexpr Rect kActionsListe[2][4] = {
    {{350, 6350, 3150, 390}, {3610, 6350, 2400, 390}, {6100, 6350, 2200, 390}, {8400, 6350, 800, 390}},
    {{350, 6350, 3100, 390}, {3580, 6350, 2300, 390}, {6010, 6350, 2250, 390}, {8400, 6350, 800, 390}}};
// Commande3(0) to (2) sit on the upper row, and Commande3(3) and (4) sit below them on the right.
constexpr Rect kActionsSaisie[5] = {
    {3360, 5400, 2280, 390}, {5760, 5400, 1200, 390}, {7080, 5400, 2160, 390},
    {6840, 5880, 1140, 390}, {8100, 5880, 1140, 390}};

// The group panel per mode: its rectangle, then the left of its title, of
// its prompt, of "&OK" and of "&Quitter".
struct PanneauGroupe {
    Rect rect;
    double titre, prompt, ok, quitter;
};
// Modes 0 and 1 share one panel. Dispose indexes this array by ModeGestion with no check, so the
// mode must be 0 to 3.
constexpr PanneauGroupe kPanneaux[4] = {{{3000, 240, 6375, 1935}, 1700, 240, 3900, 5000},
                                        {{3000, 240, 6375, 1935}, 1700, 240, 3900, 5000},
                                        {{200, 100, 9200, 2050}, 3000, 150, 2900, 7950},
                                        {{1500, 100, 6500, 2050}, 1700, 200, 3300, 5350}};
constexpr double kLigneGroupe = 1500;  // the group box's line in the panel
constexpr double kHauteurLigneGroupe = 300;

}  // namespace

// CreeControles must run first. It pushes eleve[0] before CreeSaisie adds boxes 1 to 4, so the
// indices match the box numbers, and it makes Commande3, which CreeSaisie's focus order uses. Both
// timers tick every millisecond once enabled, and Form_Load enables the first.
inscription::inscription() : EcranEnfant("inscription", 9600, 6645) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kSarcelle);
    setPalette(palette);
    CreeControles();
    CreeSaisie();
    Minuterie1 = new ui::Minuterie(this, "Minuterie1");
    Minuterie1->setInterval(1);
    connect(Minuterie1, &ui::Minuterie::Timer, this, [this] { Minuterie1_Timer(); });
    Minuterie2 = new ui::Minuterie(this, "Minuterie2");
    Minuterie2->setInterval(1);
    connect(Minuterie2, &ui::Minuterie::Timer, this, [this] { Minuterie2_Timer(); });
    connect(this, &ui::EcranEnfant::Form_Click, this, [this] { Form_Click(); });
}

void inscription::CreeControles() {
    // Slot 0 is empty so the two rectangles keep the indices 1 and 2.
    Forme1 = {nullptr, Rectangle(this, ui::NomIndice("Forme1", 1), kGris),
              Rectangle(this, ui::NomIndice("Forme1", 2), kGris)};
    Image2 = new ui::BoiteImage(this, "Image2");
    Image2->DefinitCouleurFond(kGris);
    Etiquette1 = {Titre(Image2, ui::NomIndice("Etiquette1", 0), "Liste  des groupes déjà créés"),
                  Titre(this, ui::NomIndice("Etiquette1", 1))};
    Etiquette1[1]->hide();
    Etiquette2 = Etiquette(Image2, "Etiquette2");
    // The group box is eleve[0], and it belongs to the panel Image2 rather than to the form.
    eleve.push_back(ui::CreeElement<QLineEdit>(Image2, T("élève"), 0));
    Commande1 = Bouton(Image2, "Commande1", "&OK");
    Commande2 = Bouton(Image2, "Commande2", "&Quitter");
    connect(Commande1, &QPushButton::clicked, this, [this] { Commande1_Click(); });
    connect(Commande2, &QPushButton::clicked, this, [this] { Commande2_Click(); });

    Etiquette3 = Etiquette(this, "Etiquette3");
    Liste1 = Liste(this, "Liste1");
    // The names already registered, for reading only: a click sends the
    // focus back to the entry.
    Liste1->setSortingEnabled(true);
    Liste1->setSelectionMode(QAbstractItemView::NoSelection);
    Liste1->setFocusPolicy(Qt::NoFocus);
    // The event filter turns a release or a double click on the viewport into Liste1_Click and
    // consumes it.
    Liste1->viewport()->installEventFilter(this);
    PliageNoms(Liste1);
    Liste2 = Liste(this, "Liste2");
    // Liste2 picks the one pupil to modify. It starts hidden, and AppliqueMode shows it in mode 1.
    Liste2->setSelectionMode(QAbstractItemView::SingleSelection);
    PliageNoms(Liste2);
    Liste2->hide();
    connect(Liste2, &QListWidget::itemClicked, this, [this] { Liste2_Click(); });
    Liste3 = Liste(this, "Liste3");
    // Two columns side by side; each click selects or unselects a line.
    Liste3->setSelectionMode(QAbstractItemView::MultiSelection);
    // With top-to-bottom flow and wrapping, one column fills before the next begins to its right;
    // AjusteColonnes sets the columns' width.
    Liste3->setFlow(QListView::TopToBottom);
    Liste3->setWrapping(true);
    Liste3->setResizeMode(QListView::Adjust);
    Liste3->setUniformItemSizes(true);
    Liste3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste3->hide();
    // On both lists Enter reaches the event filter, which clicks the default button.
    for (QListWidget* liste : {Liste2, Liste3}) liste->installEventFilter(this);

    Image3 = Rectangle(this, "Image3", kOrange);
    Etiquette4 = Etiquette(Image3, "Etiquette4", "Choisir un des noms de la liste.");
    ui::CouleurTexte(Etiquette4, Qt::white);
    Etiquette4->setFrameStyle(QFrame::Box | QFrame::Plain);
    Etiquette4->setAlignment(Qt::AlignCenter);
    Image3->hide();

    Commande3.clear();
    // All five action buttons start disabled. Button 4 keeps "&Quitter" in every mode, since
    // AppliqueMode renames only 0 to 3.
    for (int i = 0; i < 5; ++i) {
        QPushButton* bouton = ui::CreeBouton(this, "Commande3", i, i == 4 ? "&Quitter" : kActions[0][i]);
        bouton->setEnabled(false);
        connect(bouton, &QPushButton::clicked, this, [this, i] { Commande3_Click(i); });
        Commande3.push_back(bouton);
    }
    Commande4.clear();
    for (int i = 0; i < 2; ++i) {
        QPushButton* bouton = ui::CreeBouton(this, "Commande4", i, i == 0 ? "&Choisir" : "&Annuler");
        bouton->hide();
        connect(bouton, &QPushButton::clicked, this, [this, i] { Commande4_Click(i); });
        Commande4.push_back(bouton);
    }
}

void inscription::CreeSaisie() {
    info = {Etiquette(this, ui::NomIndice("info", 0), "Prénom :"), Etiquette(this, ui::NomIndice("info", 1), "Nom :"),
            Etiquette(this, ui::NomIndice("info", 2), "Numéro(s) des activités à faire : ")};
    for (int i = 1; i <= 4; ++i) eleve.push_back(ui::CreeElement<QLineEdit>(this, T("élève"), i));
    for (int i = 0; i <= 4; ++i) {
        QLineEdit* boite = eleve[i];
        // Each box gets its own length limit from kLongueursBoites, and it has no context menu and
        // accepts no drops.
        boite->setMaxLength(kLongueursBoites[i]);
        boite->setContextMenuPolicy(Qt::NoContextMenu);
        boite->setAcceptDrops(false);
        ui::CouleurFond(boite, Qt::white);
        ui::CouleurTexte(boite, Qt::black);
        boite->installEventFilter(this);
        FiltreBoite(i);
        // The box's index is passed to eleve_Change and, through the event filter, to
        // eleve_GotFocus and eleve_Touche.
        connect(boite, &QLineEdit::textChanged, this, [this, i] { eleve_Change(i); });
    }
    Etiquette5 = {Etiquette(this, ui::NomIndice("Etiquette5", 0), "Numéro de la leçon de départ : "),
                  Etiquette(this, ui::NomIndice("Etiquette5", 1),
                            "Cet élève pourra-t-il reprendre les leçons non réussies?")};
    Image4 = {Rectangle(this, ui::NomIndice("Image4", 0), kGris)};
    // There are five slots, and only 3 ("Oui") and 4 ("Non") are filled, so an option's index is
    // its number; slots 0 to 2 stay null.
    Option1.assign(5, nullptr);
    for (int i = 3; i <= 4; ++i) {
        auto* option = ui::CreeElement<QRadioButton>(Image4[0], "Option1", i);
        option->setText(i == 3 ? T("Oui") : T("Non"));
        ui::CouleurTexte(option, Qt::black);
        option->installEventFilter(this);
        Option1[i] = option;
    }
    // The focus order of the entry: the boxes, the options, the buttons.
    setTabOrder(eleve[1], eleve[2]);
    setTabOrder(eleve[2], eleve[3]);
    setTabOrder(eleve[3], eleve[4]);
    setTabOrder(eleve[4], Option1[3]);
    setTabOrder(Option1[3], Option1[4]);
    setTabOrder(Option1[4], Commande3[0]);
    // Commande3(0) to (4) follow one another, ending the chain that starts at the first-name box.
    for (int i = 0; i < 4; ++i) setTabOrder(Commande3[i], Commande3[i + 1]);
}

// ---- Places

void inscription::Place(QWidget* controle, double gauche, double haut, double largeur, double hauteur) const {
    // Only the top and the height are scaled. In modes 2 and 3 a top of 6350 becomes 6350 x 6645 /
    // 7050, about 5985, while lefts and widths stay as designed.
    const double vertical = Vertical(Etat().ModeGestion);
    ui::PlaceTwips(controle, gauche, haut * vertical, largeur, hauteur * vertical);
}

void inscription::PlaceDansPanneau(QWidget* controle, double gauche, double haut, double largeur, double hauteur) {
    // Controls inside the group panel are not scaled. In modes 2 and 3 the panel's height of 2050
    // becomes about 1932, and the group line from 1500 to 1800 still fits inside it.
    ui::PlaceTwips(controle, gauche, haut, largeur, hauteur);
}

void inscription::Dispose() {
    const int mode = Etat().ModeGestion;
    // The font is set before any adjustSize below, so that the labels are measured in it.
    setFont(ui::Police("Arial", kPoints, true));
    const PanneauGroupe& p = kPanneaux[mode];
    Place(Image2, p.rect.x, p.rect.y, p.rect.l, p.rect.h);
    Etiquette1[0]->adjustSize();
    // The title's left comes from the mode's panel and its top lies 60 twips down; neither goes
    // through the vertical scale.
    Etiquette1[0]->move(ui::Pixels(p.titre), ui::Pixels(60));
    Etiquette2->setText(T(kPromptGroupe[mode]));
    // The box is placed at the panel's left edge, and AligneBoites later moves it to just after
    // its prompt.
    PlaceDansPanneau(eleve[0], 0, kLigneGroupe, 420, kHauteurLigneGroupe);
    AligneSur(Etiquette2, eleve[0], ui::Pixels(p.prompt));
    PlaceDansPanneau(Commande1, p.ok, kLigneGroupe, 800, kHauteurLigneGroupe);
    PlaceDansPanneau(Commande2, p.quitter, kLigneGroupe, 1100, kHauteurLigneGroupe);

    Place(Forme1[2], 240, 240, 2535, 6135);
    Place(Etiquette3, 240, 330, 2535, 240);
    Etiquette3->setAlignment(Qt::AlignCenter);
    Place(Liste1, 360, 600, 2295, 5640);
    // Liste2 is 480 twips shorter than Liste1, which leaves the line at 5880 free for Commande4.
    Place(Liste2, 360, 600, 2295, 5160);
    Place(Commande4[0], 360, 5880, 1080, 390);
    Place(Commande4[1], 1575, 5880, 1080, 390);

    Place(Forme1[1], 3000, 2520, 6375, 3855);
    Etiquette1[1]->move(ui::Pixels(5040), ui::Pixels(2400));
    // First name, name, activities and start lesson one under the other.
    const double lignes[4] = {2700, 3120, 3600, 4080};
    Place(eleve[1], 4560, lignes[0], 3720, 330);
    Place(eleve[2], 4560, lignes[1], 3720, 330);
    // Both boxes are left at 0 for now, and AligneBoites moves each one to just after its prompt.
    Place(eleve[3], 0, lignes[2], 1560, 330);
    Place(eleve[4], 0, lignes[3], 480, 330);
    const int gauche = ui::Pixels(3240);
    for (int i = 0; i < 3; ++i) AligneSur(info[i], eleve[i + 1], gauche);
    AligneSur(Etiquette5[0], eleve[4], gauche);
    Etiquette5[1]->adjustSize();
    Etiquette5[1]->move(gauche, ui::Pixels(4560));
    Place(Image4[0], 3240, 4920, 2400, 390);
    // The indicator size is three quarters of a line of the form's font, in pixels.
    const int indicateur = QFontMetrics(font()).height() * 3 / 4;
    for (int i = 3; i <= 4; ++i) {
        // Each option takes half the panel's width and its full height.
        Option1[i]->setGeometry((i - 3) * Image4[0]->width() / 2, 0, Image4[0]->width() / 2, Image4[0]->height());
        // The round mark grows with the text.
        Option1[i]->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }").arg(indicateur));
    }
    for (int i = 0; i < 5; ++i) {
        const Rect& r = kActionsSaisie[i];
        Place(Commande3[i], r.x, r.y, r.l, r.h);
    }
    Place(Image3, 3600, 2200, 5160, 400);
    Etiquette4->setGeometry(Image3->rect());
    Etiquette4->setFont(ui::Police("Arial", 12, true));
    // The frames are lowered last so they stay under the controls placed on them.
    for (QWidget* rectangle : {Forme1[1], Forme1[2]}) rectangle->lower();
}

// Modes 2 and 3 rearrange the screen around the wide list.
void inscription::DisposeModeListe() {
    // Called from AppliqueMode after Dispose, it hides the entry controls and places again what
    // Dispose placed. In mode 2 Commande4(0) moves up into the group panel's area and is renamed
    // by AppliqueMode; in mode 3 it is hidden.
    const int mode = Etat().ModeGestion;
    for (QWidget* cache : {Forme1[1], static_cast<QWidget*>(eleve[1]), static_cast<QWidget*>(eleve[2]),
                           static_cast<QWidget*>(eleve[3]), static_cast<QWidget*>(eleve[4]),
                           static_cast<QWidget*>(info[0]), static_cast<QWidget*>(info[1]),
                           static_cast<QWidget*>(info[2]), Image4[0], static_cast<QWidget*>(Etiquette5[0]),
                           static_cast<QWidget*>(Etiquette5[1]), static_cast<QWidget*>(Commande3[4]),
                           static_cast<QWidget*>(Commande4[1])})
        cache->hide();
    if (mode == kSupprimer) {
        Place(Commande4[0], 4750, 1720, 3100, 390);
        Commande4[0]->raise();
    } else {
        Commande4[0]->hide();
    }
    const QFont petite = ui::Police("Arial", 8, true);
    for (int i = 0; i < 4; ++i) {
        // Mode 2 uses row 0 of kActionsListe, and mode 3 uses row 1.
        const Rect& r = kActionsListe[mode == kSupprimer ? 0 : 1][i];
        Place(Commande3[i], r.x, r.y, r.l, r.h);
        Commande3[i]->setFont(petite);
    }
    // The frame of the names column is reused as the frame of the wide list.
    Place(Forme1[2], 200, 2230, 9200, 4600);
    Place(Liste3, 300, 2550, 8970, 3770);
    // This runs after Place so that the list's new width is known.
    AjusteColonnes();
    Liste3->show();
    // The hint stands left of the list's title, above the list, so that it
    // covers neither the group panel nor the list.
    Place(Etiquette3, 4900, 2260, 4400, 260);
    Etiquette3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Place(Image3, 300, 2245, 4400, 290);
    Etiquette4->setGeometry(Image3->rect());
    Etiquette4->setFont(ui::Police("Arial", 10, true));
}

// Two columns of the list's width, each wide enough for the longest name
// listed; more lines scroll sideways.
void inscription::AjusteColonnes() {
    const QFontMetrics mesure(Liste3->font());
    // Half the inner width is the floor, and a longer name widens both columns. With an inner
    // width of 598 pixels the floor is 299; a name of 350 pixels with an average character of 7
    // needs 364, which wins.
    int largeur = (Liste3->width() - 2 * Liste3->frameWidth()) / 2;
    for (int i = 0; i < Liste3->count(); ++i)
        largeur = std::max(largeur, mesure.horizontalAdvance(Liste3->item(i)->text()) + 2 * mesure.averageCharWidth());
    // Every cell is one line high, two pixels more than the font's height.
    Liste3->setGridSize(QSize(largeur, mesure.height() + 2));
}

// Each mode sets which lists are shown and which can take the focus; Liste1 is left as it is only
// in mode 0.
void inscription::AppliqueMode() {
    const int mode = Etat().ModeGestion;
    if (mode != kInscrire) {
        Liste1->hide();
        Liste1->setFocusPolicy(Qt::NoFocus);
    }
    if (mode == kModifier) {
        Liste2->show();
        Liste2->setFocusPolicy(Qt::StrongFocus);
    } else {
        Liste2->setFocusPolicy(Qt::NoFocus);
    }
    if (mode == kSupprimer || mode == kResultats) DisposeModeListe();
    if (mode != kSupprimer && mode != kResultats) Liste3->setFocusPolicy(Qt::NoFocus);

    Etiquette4->setText(mode == kModifier ? T("Choisir un des noms de la liste.")
                                          : T("Choisir une ou plusieurs inscriptions."));
    // A mode above 3 takes the captions of mode 3.
    const int captions = std::min(mode, 3);
    for (int i = 3; i >= 0; --i) Commande3[i]->setText(T(kActions[captions][i]));
    if (mode == kSupprimer) Commande4[0]->setText(T("Supprimer tous les groupes"));
}

// Each box stands right after its prompt.
void inscription::AligneBoites() {
    // This runs last in Form_Load, after the fonts and the prompt texts are set, because each
    // box's x depends on its prompt's width. A prompt at x 216 that is 200 wide puts its box at
    // 416.
    const std::pair<QLabel*, QLineEdit*> paires[3] = {{info[2], eleve[3]}, {Etiquette5[0], eleve[4]},
                                                      {Etiquette2, eleve[0]}};
    for (const auto& [prompt, boite] : paires) {
        prompt->adjustSize();
        boite->move(prompt->x() + prompt->width(), boite->y());
    }
}

// ---- Load and unload

void inscription::Form_Load() {
    EtatCommun& e = Etat();
    PlaceEnHautAGauche();
    e.EcranCourant = 40;
    // The offset for this mode is kept on the screen for placing the group grid.
    DecalageGrille = ReglesInscription::DecalageGrille(e.ModeGestion);
    NbInscriptionsGroupe = 0;
    ActivitesLues.clear();
    Dispose();
    RangChoisi = 0;
    // The start-lesson prompt and its box start hidden.
    Etiquette5[0]->hide();
    eleve[4]->hide();
    // 3 is the index of the "Oui" option, and it is chosen when the shared Reprise is not zero.
    CocheReprise(e.Reprise != 0 ? 3 : 0);
    // The pupils' folder is made before any group can be listed or written.
    ModuleCommun::CreeDossierEleves();
    // AppliqueMode must follow Dispose, because in modes 2 and 3 it places again what Dispose
    // placed.
    AppliqueMode();
    MDI1::Instance().setWindowTitle(ui::Q(TitreFenetre(e.ModeGestion)));
    AligneBoites();
    // The group choice follows once the screen is on show.
    Minuterie1->setEnabled(true);
}

void inscription::Form_Unload() {
    // Both timers stop so that no tick reaches the screen once it is unloaded.
    Minuterie1->setEnabled(false);
    Minuterie2->setEnabled(false);
    // Left on show, they would stand over the next screen with nothing to close them.
    ui::Ecrans::Decharge("messages");
    if (ui::Ecrans::EstCharge("resultat")) {
        ui::Ecrans::Decharge("resultat");
        // BilanOuvert is cleared only when the report screen was loaded.
        Etat().BilanOuvert = 0;
    }
}

// ---- Background, lists and keys

void inscription::Form_Click() {
    // A click on the background closes an open report and clears BilanOuvert; when none is open it
    // does nothing.
    EtatCommun& e = Etat();
    if (e.BilanOuvert == 0) return;
    ui::Ecrans::Decharge("resultat");
    e.BilanOuvert = 0;
}

void inscription::Form_DblClick() { Form_Click(); }

void inscription::mouseDoubleClickEvent(QMouseEvent*) { Form_DblClick(); }

void inscription::Liste1_Click() { RetourGroupe(); }

void inscription::Liste2_Click() {
    if (Etat().ModeGestion != kModifier) return;
    // A click on a name sends the focus to the first-name box only in mode 1, only while
    // Commande4(0) is disabled and only if that box is enabled.
    if (!Commande4[0]->isEnabled() && eleve[1]->isEnabled()) eleve[1]->setFocus();
}

void inscription::RetourGroupe() {
    if (Etat().ModeGestion != kInscrire) return;
    // The box last typed in, else the first name, else (at the group choice) the group.
    for (int i : {derniereBoite_, 1}) {
        // derniereBoite_ is tried first; when it is 1, the first name is simply tried twice.
        QLineEdit* boite = eleve[static_cast<std::size_t>(i)];
        if (boite->isEnabled() && !boite->isHidden()) {
            boite->setFocus();
            return;
        }
    }
    eleve[0]->setFocus();
}

std::vector<bool> inscription::LignesChoisies() const {
    // There is one flag for each line of Liste3, in the list's order, set when that line is
    // selected.
    std::vector<bool> choisies(static_cast<std::size_t>(Liste3->count()), false);
    for (int i = 0; i < Liste3->count(); ++i) choisies[static_cast<std::size_t>(i)] = Liste3->item(i)->isSelected();
    return choisies;
}

bool inscription::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    if (objet == Liste1->viewport() && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        Liste1_Click();
        return true;
    }
    // A box's FocusIn is reported and then passed on; its KeyPress is consumed or passed on as
    // eleve_Touche decides.
    if (const int i = ui::IndiceDans(eleve, objet); i >= 0) {
        if (type == QEvent::FocusIn) eleve_GotFocus(i);
        if (type == QEvent::KeyPress) return eleve_Touche(i, *static_cast<QKeyEvent*>(evenement));
    }
    if (const int i = ui::IndiceDans(Option1, objet); i >= 0 && type == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        // Only keys that type something reach the handler; the arrows move
        // between the options, Enter chooses nothing, the space bar chooses.
        if (touche->text().isEmpty() || ui::ToucheNommee(*touche) == ui::kToucheTab) return false;
        if (touche->text() == QStringLiteral(" ")) Option1[i]->setChecked(true);
        Option1_KeyPress(i);
        return true;
    }
    // Enter on Liste2 or Liste3 clicks the default button, if there is one, only while it is
    // enabled and visible, and the key is consumed.
    if ((objet == Liste2 || objet == Liste3) && type == QEvent::KeyPress &&
        ui::ToucheNommee(*static_cast<QKeyEvent*>(evenement)) == ui::kToucheEntree && boutonDefaut_ &&
        boutonDefaut_->isEnabled() && boutonDefaut_->isVisible()) {
        boutonDefaut_->click();
        return true;
    }
    return EcranEnfant::eventFilter(objet, evenement);
}

void inscription::keyPressEvent(QKeyEvent* evenement) {
    // The same rule applies to Enter on the form itself, and any other key goes to the base
    // screen.
    if (ui::ToucheNommee(*evenement) == ui::kToucheEntree && boutonDefaut_ && boutonDefaut_->isEnabled() &&
        boutonDefaut_->isVisible()) {
        boutonDefaut_->click();
        return;
    }
    EcranEnfant::keyPressEvent(evenement);
}
