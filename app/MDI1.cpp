/*
 * Builds the single main window, which is created on first use. It holds the workspace registered
 * with ui::Ecrans, the menu bar with its indexed item arrays, and the hidden picture boxes the
 * screens share. The constructor makes the menus and the two mark boxes, then wires the handlers.
 * Instance then runs MDIForm_Load, which starts the session, computes the layout scales, sizes the
 * window and adds the holding and working boxes. Detruit unloads every screen before deleting the
 * window and clearing the workspace from ui::Ecrans.
 */
#include "app/MDI1.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QSvgRenderer>
#include <cmath>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "app/MenusMDI1.h"
#include "app/ModuleCommun.h"
#include "ui/EcranEnfant.h"
#include "ui/Echelle.h"
#include "ui/EspaceTravail.h"
#include "ui/Texte.h"

namespace {
// The one window Instance hands out; it is null before the first call and again after Detruit.
MDI1* instance = nullptr;

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// Names each item with ui::NomIndice(nom, indice), so the members of one family differ only by
// their index.
QAction* Item(QMenu* menu, const QString& nom, int indice, const QString& libelle) {
    QAction* action = menu->addAction(libelle);
    action->setObjectName(ui::NomIndice(nom, indice));
    return action;
}

// A picture of the program drawn at a size that stays sharp when the screens
// stretch it at the largest layout scale.
QImage ImageSvg(const QString& chemin, QSize taille) {
    // A transparent fill comes first, because the drawing paints only its shapes and every other
    // pixel must stay clear.
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The renderer fills the painter's whole device, so the requested size is the size of the
    // result, for example 128 by 128 for the marks.
    QSvgRenderer dessin(chemin);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    dessin.render(&peintre);
    return image;
}

// Gives a hidden box its picture, the box taking the picture's size.
void DonnePicture(ui::BoiteImage* boite, const QImage& image, const QColor& fond) {
    // The box is resized to the image first so the two match pixel for pixel, for example 196 by
    // 228 for the exit picture.
    boite->resize(image.size());
    boite->DefinitCouleurFond(fond);
    boite->DefinitPicture(image);
}

// The menu and its action on the bar get the same object name, so a lookup by name finds either of
// them.
QMenu* Menu(QMenuBar* barre, const QString& nom, const QString& libelle) {
    QMenu* menu = barre->addMenu(libelle);
    menu->setObjectName(nom);
    menu->menuAction()->setObjectName(nom);
    return menu;
}

// The height the style gives an entry of the bar.
int HauteurEntree(QMenuBar* barre) {
    QStyleOptionMenuItem option;
    option.initFrom(barre);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    // Measures a sample word with mnemonics shown; the style then adds its own padding for a bar
    // entry, and that total height is returned.
    const QSize texte = barre->fontMetrics().size(Qt::TextShowMnemonic, T("Total"));
    return barre->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, texte, barre).height();
}

// An entry of the bar without items.
QAction* Entree(QMenuBar* barre, const QString& nom, const QString& libelle) {
    QAction* action = barre->addAction(libelle);
    action->setObjectName(nom);
    return action;
}
}  // namespace

MDI1& MDI1::Instance() {
    // A second call returns the existing window and does not run the load again.
    if (!instance) {
        instance = new MDI1();
        // The load runs once the window exists, so procedures it calls find it.
        instance->MDIForm_Load();
    }
    return *instance;
}

bool MDI1::Existe() { return instance != nullptr; }

// Screens are unloaded while the window and its workspace still exist; the registry's workspace
// pointer is cleared only after the delete.
void MDI1::Detruit() {
    ui::Ecrans::DechargeTout();
    delete instance;
    instance = nullptr;
    ui::Ecrans::DefinitZone(nullptr);
}

MDI1::MDI1() {
    setObjectName("MDI1");
    setWindowTitle("QUOBEL ");
    // Registered with ui::Ecrans, so screens loaded later become children of this workspace.
    zone_ = new ui::EspaceTravail(this);
    setCentralWidget(zone_);
    ui::Ecrans::DefinitZone(zone_);
    CreeMenus();
    CreeImagesCachees();
    // Runs last, because BrancheMenusMDI1 reads the item arrays and sousMenuTaches that CreeMenus
    // fills.
    BrancheMenusMDI1(*this);
}

void MDI1::CreeMenus() {
    QMenuBar* barre = menuBar();
    quitte = Menu(barre, "quitte", T("&Quitter"));
    // Index 0 restarts and index 1 quits, which is how quitter_Click reads them.
    quitter = {Item(quitte, "quitter", 0, T("&Redémarrer le logiciel")),
               Item(quitte, "quitter", 1, T("&Quitter le logiciel"))};

    lecons = Menu(barre, T("Leçons"), T("&Leçons"));
    const char* activites[9] = {
        "Activité 1: Identifier un son dans un mot", "Activité 2 : Découvrir le mot illustré",
        "Activité 3 : Associer un mot à un dessin",  "Activité 4 : Associer un dessin à un mot",
        "Activité 5 : Trouver le mot qui manque",    "Activité 6 : Choisir la meilleure phrase",
        "Activité 7 : Ordonner les mots",            "Activité 8 : Trouver l'orthographe d'un mot",
        "Activité 9 : Écrire les mots illustrés"};
    // Item i stands for activity i + 1; activite_Click adds the one.
    for (int i = 0; i < 9; ++i) activite.push_back(Item(lecons, T("activité"), i, T(activites[i])));

    bilan = Entree(barre, "bilan", T("&Bilan"));

    gestionnaire = Menu(barre, "gestionnaire", T("&Gestionnaire"));
    const char* outils[9] = {"&Inscrire des utilisateurs", "&Supprimer des inscriptions",
                             "&Modifier des inscriptions", "&Afficher les résultats ",
                             "-",
                             "Modifier les &paramètres de gestion", "Modifier le contenu des &leçons",
                             "Modifier la sé&quence des leçons", "Modifier le m&ot de passe"};
    for (int i = 0; i < 9; ++i) {
        // The separator (4) and the submenu's action (6) still go into gestion, so items 0 to 3,
        // 5, 7 and 8 keep the index that gestion_Click receives.
        if (i == 4) {
            QAction* separateur = gestionnaire->addSeparator();
            separateur->setObjectName(ui::NomIndice("gestion", 4));
            gestion.push_back(separateur);
        } else if (i == 6) {
            sousMenuTaches = gestionnaire->addMenu(T(outils[i]));
            sousMenuTaches->menuAction()->setObjectName(ui::NomIndice("gestion", 6));
            gestion.push_back(sousMenuTaches->menuAction());
        } else {
            gestion.push_back(Item(gestionnaire, "gestion", i, T(outils[i])));
        }
    }
    const char* taches[9] = {
        "Activité 1 : Identifier un son dans un mot", "Activité 2 : Découvrir le mot illustré",
        "Activité 3 : Associer un mot à un dessin",   "Activité 4 : Associer un dessin à un mot",
        "Activité 5 : Trouver le mot qui manque",     "Activité 6 : Choisir la meilleure phrase",
        "Activité 7 : Ordonner les mots",             "Activité 8 : Trouver l'orthographe d'un mot",
        "Activité 9 : Écrire les mots illustrés"};
    // The nine lesson-content items, each passing its index i to tache_Click.
    for (int i = 0; i < 9; ++i) tache.push_back(Item(sousMenuTaches, T("tâche"), i, T(taches[i])));

    info = Menu(barre, "info", T("&Informations"));
    infor = {Item(info, "infor", 0, T("É&diteur")), Item(info, "infor", 1, T("&Guide"))};

    aide = Entree(barre, "aide", T("&Aide"));
    // A corner widget: whatever the width of the bar, it keeps its place and
    // its whole text, and the menus stand to its left.
    total = new QLabel(barre);
    total->setObjectName("total");
    // A right margin of two average character widths keeps the counter's text away from the window
    // edge.
    total->setContentsMargins(0, 0, barre->fontMetrics().averageCharWidth() * 2, 0);
    // As tall as an entry of the bar, so its text stands on the entries' line.
    total->setMinimumHeight(HauteurEntree(barre));
    barre->setCornerWidget(total, Qt::TopRightCorner);
    total->hide();
}

void MDI1::CreeImagesCachees() {
    // The lessons' blue-green, behind the marks and the exit icon.
    const QColor fondLecons(0, 192, 192);
    const char* const marques[2] = {":/app/marque-juste.svg", ":/app/marque-fausse.svg"};
    for (int i = 0; i < 2; ++i) {
        auto* boite = new ui::BoiteImage(this, ui::NomIndice("image2", i));
        boite->hide();
        DonnePicture(boite, ImageSvg(marques[i], QSize(128, 128)), fondLecons);
        image2.push_back(boite);
    }
    // Only the right-mark box gets this bold 7.5-point Arial font from ui::PoliceSansEchelle.
    image2[0]->setFont(ui::PoliceSansEchelle("Arial", 7.5, true));
    Image5 = new ui::BoiteImage(this, "Image5");
    Image5->hide();
    DonnePicture(Image5, ImageSvg(":/app/sortie.svg", QSize(196, 228)), fondLecons);
}

void MDI1::MDIForm_Load() {
    ModuleCommun::InitialiseSession();
    EtatCommun& e = Etat();
    // The scales are computed from the screen's pixel size and its twips per pixel before the
    // window is given its 9600 by 7200 twip geometry through ui::Pixels.
    ModuleCommun::CalculeEchelles(ui::TailleEcran().width(), ui::TailleEcran().height(), ui::TwipsParPixel());
    setGeometry(0, 0, ui::Pixels(9600), ui::Pixels(7200));
    e.EcranCourant = 0;
    // The holding and working boxes come into being with the load.
    for (int i = 2; i < 4; ++i) {
        auto* boite = new ui::BoiteImage(this, ui::NomIndice("image2", i));
        boite->hide();
        image2.push_back(boite);
    }
}

void MDI1::DesactiveMenusOutil() {
    // The publisher item infor[0] is left enabled; only the guide, Bilan and Aide are disabled
    // among the actions.
    for (QMenu* menu : {quitte, lecons, gestionnaire}) menu->setEnabled(false);
    for (QAction* entree : {bilan, aide, infor[1]}) entree->setEnabled(false);
}

void MDI1::Montre() {
    // A window that is already visible is left as it is.
    if (!isVisible()) ui::MontreMaximise(this);
}

void MDI1::closeEvent(QCloseEvent* evenement) {
    // The close is accepted before MDIForm_QueryUnload saves, shows the summary and quits.
    evenement->accept();
    MDIForm_QueryUnload();
}
