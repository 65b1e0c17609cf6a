/*
 * Builds the lesson editor screen for the current activity and drives its two states, the lesson
 * chooser and the open lesson, over the shared state of Etat(). Form_Load lays out the controls
 * and creates one box per item from EditeurLecons::Place. The one-shot timer Minuterie1 then shows
 * the chooser, OuvreLecon reads the chosen record and spreads it over the boxes, and the save
 * buttons pass the boxes to EditeurLecons::EnregistreLecon. Saving to choose another lesson
 * enables the timer again, which rebuilds the chooser. Keys and focus of the text boxes reach the
 * screen through eventFilter, which calls the handlers before the box sees the key.
 */
#include "admin/creerexercice.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

#include "admin/EditeurLecons.h"
#include "app/Dessins.h"
#include "app/MDI1.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/Dictionnaire.h"
#include "data/FichierLecons.h"
#include "data/FichiersDonnees.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/SaisieFiltree.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

const QColor kFond(0, 128, 128);
const QColor kGris(192, 192, 192);
const QColor kJaune(255, 255, 0);
const QColor kCyanClair(128, 255, 255);

// Height in twips shared by every item box and its number label, so that each label lines up with
// its row.
constexpr int kHauteurBoite = 330;
constexpr int kLargeurNumero = 460;
constexpr int kHauteurListe = 5400;
constexpr int kHauteurChampListe = 330;
// The preview's frame and the width of its outline, in design twips.
constexpr int kLargeurApercu = 1640;
constexpr int kHauteurApercu = 1520;
constexpr double kTraitApercu = 2;

struct Place {
    int x, y, largeur, hauteur;
};
// Three rounded frames across the top, behind Etiquette2[0] to [2]: the lesson count or the lesson
// number, the activity's name, and its item count.
constexpr Place kFormes1[3] = {{120, 120, 2100, 375}, {2350, 120, 5300, 375}, {7770, 120, 1710, 375}};
// The buttons are wider than the left column: they stand below the items,
// beside the instructions.
constexpr Place kCommandes3[3] = {{120, 4920, 3150, 345}, {120, 5280, 3150, 345}, {120, 5640, 3150, 345}};
// Where the quit button stands while the chooser shows; an open lesson moves it into the third
// slot of kCommandes3.
constexpr Place kQuitterEditeur = {4500, 3500, 3150, 345};

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

void PlaceTwips(QWidget* controle, const Place& p) { ui::PlaceTwips(controle, p.x, p.y, p.largeur, p.hauteur); }

// A number with the blank that the program writes before it.
std::string Nombre(int n) { return " " + std::to_string(n); }

QLabel* Etiquette(QWidget* parent, const QString& nom, const QColor& couleur) {
    QLabel* etiquette = ui::CreeEtiquette(parent, nom);
    ui::CouleurTexte(etiquette, couleur);
    return etiquette;
}

QPushButton* Bouton(QWidget* parent, const QString& nom, const QString& libelle) {
    auto* bouton = new QPushButton(libelle, parent);
    bouton->setObjectName(nom);
    bouton->setAutoDefault(false);
    ui::CouleurFond(bouton, kGris);
    ui::CouleurTexte(bouton, Qt::black);
    return bouton;
}

// With no context menu and no drops, those two mouse paths for bringing text in are closed; typed
// keys still pass through the rule set later by ui::FiltreSaisie.
QLineEdit* Boite(QWidget* parent, const QString& nom) {
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(nom);
    boite->setContextMenuPolicy(Qt::NoContextMenu);
    boite->setAcceptDrops(false);
    ui::CouleurFond(boite, Qt::white);
    ui::CouleurTexte(boite, Qt::black);
    return boite;
}

// The description box's rule: lower case.
char32_t RegleDescription(const ui::EtatBoite&, char32_t caractere) {
    return EditeurLecons::CaractereDescription(caractere);
}

}  // namespace

// Every control is created at once; Form_Load places them, and the timer decides which ones show.
creerexercice::creerexercice() : EcranEnfant("creerexercice", 9600, 6645) {
    ui::CouleurFond(this, kFond);
    CreeControles();
}

void creerexercice::CreeControles() {
    for (int i = 0; i < 3; ++i) {
        Forme1.push_back(new ui::FormeArrondie(this, ui::NomIndice("Forme1", i), kGris));
        Etiquette2.push_back(Etiquette(this, ui::NomIndice("Etiquette2", i), Qt::black));
        Etiquette2[i]->setAlignment(Qt::AlignCenter);
    }
    Forme2 = new ui::FormeArrondie(this, "Forme2", kGris);
    Forme2->hide();
    Etiquette6 = Etiquette(this, "Etiquette6", Qt::black);
    Etiquette6->setText(T("Numéro des leçons"));
    Etiquette6->setAlignment(Qt::AlignCenter);
    Etiquette6->setFrameStyle(QFrame::Box | QFrame::Plain);
    Etiquette6->hide();
    Liste1 = new ui::ListeSimple(this, "Liste1");
    ui::CouleurFond(Liste1->Lignes(), kGris);
    ui::CouleurFond(Liste1->Champ(), kGris);
    Liste1->hide();
    // The list's events arrive as ui::ListeSimple signals and go to the handlers named after them.
    connect(Liste1, &ui::ListeSimple::DblClick, this, [this] { Liste1_DblClick(); });
    connect(Liste1, &ui::ListeSimple::GotFocus, this, [this] { Liste1_GotFocus(); });
    connect(Liste1, &ui::ListeSimple::KeyDown, this, [this](int touche) { Liste1_KeyDown(touche); });
    Commande1 = Bouton(this, "Commande1", T("&Choisir"));
    Commande1->hide();
    connect(Commande1, &QPushButton::clicked, this, [this] { Commande1_Click(); });

    Label1 = Etiquette(this, "Label1", Qt::white);
    Label1->setText(T("Description du contenu de la leçon (un son ou un mot de 6 lettres au maximum)"));
    Label1->setWordWrap(true);
    Label1->hide();
    Texte1 = Boite(this, "Texte1");
    // Six characters, because the description is the last six characters of the lesson record, as
    // OuvreLecon reads it.
    Texte1->setMaxLength(6);
    // Texte1's key presses go through eventFilter to Texte1_Touche before the box handles them.
    Texte1->installEventFilter(this);
    Texte1->hide();
    ui::FiltreSaisie(Texte1, RegleDescription);
    Picture1 = new ui::BoiteImage(this, "Picture1");
    Picture1->DefinitCouleurFond(Qt::white);
    Picture1->hide();
    Label3 = Etiquette(this, "Label3", kJaune);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->hide();
    Etiquette7 = Etiquette(this, "Etiquette7", kCyanClair);
    Etiquette7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Etiquette7->setWordWrap(true);
    Etiquette7->hide();

    // Three empty slots come first, so the three buttons land at indexes 3 to 5 and match both
    // their names and the index Commande3_Click receives.
    Commande3.assign(3, nullptr);
    const char* libelles[3] = {"&Choisir une autre leçon", "&Enregistrer et quitter", "&Quitter l'éditeur"};
    for (int i = 3; i <= 5; ++i) {
        Commande3.push_back(Bouton(this, ui::NomIndice("Commande3", i), T(libelles[i - 3])));
        connect(Commande3[i], &QPushButton::clicked, this, [this, i] { Commande3_Click(i); });
    }
    // Only the quit button shows until a lesson is open.
    Commande3[3]->hide();
    Commande3[4]->hide();

    Minuterie1 = new ui::Minuterie(this, "Minuterie1");
    // Fires once soon after the screen is up: Minuterie1_Timer disables it and shows the chooser,
    // and saving with Commande3(3) enables it again to return to the chooser.
    Minuterie1->setInterval(1);
    Minuterie1->setEnabled(true);
    connect(Minuterie1, &ui::Minuterie::Timer, this, [this] { Minuterie1_Timer(); });
}

// The record length is taken here, once per activity, and OuvreLecon compares each record it reads
// with it. The boxes are built last, from the activity in the same shared state.
void creerexercice::Form_Load() {
    EtatCommun& e = Etat();
    PlaceEnHautAGauche();
    e.EcranCourant = 0;
    Dispose();

    MDI1& fenetre = MDI1::Instance();
    fenetre.DesactiveMenusOutil();
    fenetre.setWindowTitle(T("Modifier des leçons"));

    e.NumeroLecon = 0;
    int mode = 0;
    ModuleCommun::LitLecon(mode, NbLeconsFichier);
    LongueurEnregistrement = ModuleCommun::LongueurEnregistrementActivite(e.Activite);

    Etiquette7->setText(ui::Q(EditeurLecons::Consignes(e.Activite, "\n")));
    CreeBoites();
}

// Stops the timer, so that no pending timeout rebuilds the chooser on a screen being closed.
void creerexercice::Form_Unload() { Minuterie1->setEnabled(false); }

void creerexercice::Dispose() {
    setFont(ui::Police("Arial", 10.5));
    for (int i = 0; i < 3; ++i) {
        PlaceTwips(Forme1[i], kFormes1[i]);
        const Place& p = kFormes1[i];
        ui::PlaceTwips(Etiquette2[i], p.x + 60, p.y + 45, p.largeur - 120, p.hauteur - 90);
        Etiquette2[i]->setFont(ui::Police("Arial", 10.5, true));
    }
    ui::PlaceTwips(Forme2, 60, 600, 2220, 5940);
    ui::PlaceTwips(Etiquette6, 180, 690, 1980, 300);
    Etiquette6->setFont(ui::Police("Arial", 10.5, true));
    // The list and the box keep a height that shows their whole font.
    ui::PlaceTwips(Liste1, 180, 1080, 1980, kHauteurListe);
    Liste1->DefinitHauteurChamp(ui::Pixels(kHauteurChampListe));
    Liste1->setFont(ui::Police("Arial", 10.5, true));
    ui::PlaceTwips(Commande1, 4500, 2900, 3150, 345);
    ui::PlaceTwips(Label1, 120, 600, 2100, 600);
    Label1->setFont(ui::Police("Arial", 7.5, true));
    ui::PlaceTwips(Texte1, 120, 1260, 1300, 390);
    Texte1->setFont(ui::Police("Arial", 12, true));
    ui::PlaceTwips(Picture1, 300, 1800, kLargeurApercu, kHauteurApercu);
    ui::PlaceTwips(Label3, 120, 3380, 2100, 330);
    Label3->setFont(ui::Police("Arial", 10.5, true));
    ui::PlaceTwips(Etiquette7, 3420, 4980, 6060, 1560);
    Etiquette7->setFont(ui::Police("Arial", 10.5));
    for (int i = 3; i <= 5; ++i) {
        PlaceTwips(Commande3[i], kCommandes3[i - 3]);
        Commande3[i]->setFont(ui::Police("Arial", 10.5));
    }
    Commande1->setFont(ui::Police("Arial", 10.5));
}

// A number label is created only when an item gets its first box. In activity 6, box 0 creates
// label "1." and box 1, also item 1, reuses it, so Label2 holds one label per item and Texte2 one
// entry per box.
void creerexercice::CreeBoites() {
    const int activite = Etat().Activite;
    const int nbBoites = EditeurLecons::NbBoites(activite);
    const QFont policeNumero = ui::Police("Arial", 13.5, true);
    const QFont policeBoite = ui::Police("Arial", 10.5);
    for (int i = 0; i < nbBoites; ++i) {
        const EditeurLecons::PlaceBoite place = EditeurLecons::Place(activite, i);
        if (place.item > static_cast<int>(Label2.size())) {
            QLabel* numero = Etiquette(this, ui::NomIndice("Label2", place.item - 1), kJaune);
            numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            numero->setFont(policeNumero);
            numero->setText(QStringLiteral("%1.").arg(place.item));
            ui::PlaceTwips(numero, place.xEtiquette, place.y, kLargeurNumero, kHauteurBoite);
            numero->hide();
            Label2.push_back(numero);
        }
        QLineEdit* boite = Boite(this, ui::NomIndice("Texte2", i));
        boite->setMaxLength(place.limite);
        boite->setFont(policeBoite);
        ui::PlaceTwips(boite, place.xBoite, place.y, place.largeur, kHauteurBoite);
        boite->installEventFilter(this);
        boite->hide();
        // Captures the activity and the box index by value, since the rule needs both to tell the
        // word box of activity 6 from its sentence box; the box state tells whether the box is
        // still empty.
        ui::FiltreSaisie(boite, [activite, i](const ui::EtatBoite& etat, char32_t caractere) {
            return EditeurLecons::CaractereItem(activite, i, etat.Vide(), caractere);
        });
        Texte2.push_back(boite);
    }
    // In the order of the items, then the buttons.
    QWidget* precedent = Texte1;
    for (QLineEdit* boite : Texte2) {
        setTabOrder(precedent, boite);
        precedent = boite;
    }
    for (int i = 3; i <= 5; ++i) {
        setTabOrder(precedent, Commande3[i]);
        precedent = Commande3[i];
    }
}

// --- The chooser

void creerexercice::CompteLecons() {
    EtatCommun& e = Etat();
    int mode = 0;
    ModuleCommun::LitLecon(mode, NbLeconsFichier);
    Etiquette2[2]->setText(QString::number(e.NbItems) + T(" items"));
}

void creerexercice::Minuterie1_Timer() {
    EtatCommun& e = Etat();
    // Disabled first, so that each enabling produces a single rebuild.
    Minuterie1->setEnabled(false);
    CompteLecons();
    MontreBoites(false);
    for (QWidget* controle : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Picture1),
                              static_cast<QWidget*>(Etiquette7), static_cast<QWidget*>(Label1),
                              static_cast<QWidget*>(Texte1), static_cast<QWidget*>(Commande3[3]),
                              static_cast<QWidget*>(Commande3[4])})
        controle->hide();
    // Forgets the previewed drawing, so that the next open lesson draws its picture even when its
    // number matches the last one.
    DessinApercu = 0;
    Commande3[5]->setText(T("&Quitter l'éditeur"));
    PlaceTwips(Commande3[5], kQuitterEditeur);
    Commande1->show();
    Forme2->show();

    Liste1->Clear();
    ui::PlaceTwips(Liste1, 180, 1080, 1980, kHauteurListe);
    QStringList lignes;
    // All 99 lines are listed; LigneListe adds the label only to lessons already in the file.
    for (int k = 1; k <= EditeurLecons::kLeconsMax; ++k) {
        const std::string& etiquette = e.EtiquettesLecons[static_cast<std::size_t>(k - 1)];
        lignes.append(ui::Q(EditeurLecons::LigneListe(k, NbLeconsFichier, etiquette)));
    }
    Liste1->AddItems(lignes);
    Liste1->show();
    Etiquette6->show();
    Liste1->DefinitListIndex(e.NumeroLecon >= 1 && e.NumeroLecon <= 98 ? e.NumeroLecon : 0);
    // Enter in the list opens the selection only while this flag is set; OuvreLecon clears it.
    choisirParDefaut_ = true;
    Liste1->setFocus();

    Etiquette2[0]->setText(QString::number(NbLeconsFichier) + T(" leçons"));
    // Clamped, so that an activity outside 1 to 9 still reads an existing name.
    const std::size_t nom = static_cast<std::size_t>(std::clamp(e.Activite - 1, 0, 8));
    Etiquette2[1]->setText(ui::Q(Cp1252("Activité") + Nombre(e.Activite) + " : " + e.NomsActivites[nom]));
}

void creerexercice::Commande1_Click() { OuvreLecon(); }

void creerexercice::Liste1_DblClick() { OuvreLecon(); }

// Entering the list hides the save buttons and takes the lesson number of the selected line.
void creerexercice::Liste1_GotFocus() {
    Commande3[3]->hide();
    Commande3[4]->hide();
    Etat().NumeroLecon = Liste1->ListIndex() + 1;
}

void creerexercice::Liste1_KeyDown(int codeTouche) {
    EtatCommun& e = Etat();
    const int rang = Liste1->ListIndex();
    // Down names the next line's lesson, capped at 99, and Up names the line above, at least 1:
    // with line index 4 (lesson 5), Down gives 6 and Up gives 4.
    if (codeTouche == ui::kToucheBas) e.NumeroLecon = std::min(rang + 2, EditeurLecons::kLeconsMax);
    if (codeTouche == ui::kToucheHaut) e.NumeroLecon = std::max(rang, 1);
    if (codeTouche == ui::kToucheEntree && choisirParDefaut_) Commande1_Click();
}

// --- The open lesson

void creerexercice::OuvreLecon() {
    EtatCommun& e = Etat();
    // The number comes from the text of the list's field, so "12. ..." opens lesson 12.
    const int numero = EditeurLecons::NumeroChoisi(ui::VersCp1252(Liste1->Text()));
    // 0, negative numbers and anything above 99 are refused, and the chooser stays up.
    if (numero < 1 || numero > EditeurLecons::kLeconsMax) {
        ui::BoiteMessage(Cp1252("Choisir un numéro") + e.FinLigne + "entre 1 et 99" + ".", ui::Boutons::Ok,
                         ui::Icone::Exclamation, e.TitreMessage);
        Liste1->setFocus();
        return;
    }
    e.NumeroLecon = numero;
    Commande1->hide();
    Liste1->hide();
    choisirParDefaut_ = false;
    Etiquette2[0]->setText(ui::Q(Cp1252("Leçon") + Nombre(numero)));
    Forme2->hide();
    Etiquette6->hide();

    // This read passes the activity as mode, once NumeroLecon names the lesson to read.
    int mode = e.Activite;
    ModuleCommun::LitLecon(mode, NbLeconsFichier);
    // A file that cannot be read opens as an empty lesson, never as another one.
    if (e.CodeEtat != 0 || static_cast<int>(e.EnregistrementLu.size()) != LongueurEnregistrement)
        e.EnregistrementLu.assign(static_cast<std::size_t>(std::max(LongueurEnregistrement, 0)), ' ');
    // A record's last six characters are the description, and the items share the rest equally: a
    // 798-character record of 12 items gives (798 - 6) / 12 = 66 each. With no items the width is
    // 0 and nothing is divided.
    LargeurItem = e.NbItems > 0 ? (LongueurEnregistrement - 6) / e.NbItems : 0;

    Texte1->show();
    Label1->show();
    Commande3[5]->setText(T("&Quitter sans enregistrer"));
    PlaceTwips(Commande3[5], kCommandes3[2]);
    RemplitBoites();
    MontreBoites(true);
    Etiquette7->show();
    const std::string& enregistrement = e.EnregistrementLu;
    // A record shorter than six characters gives its whole text as the description.
    const std::size_t description = enregistrement.size() >= 6 ? enregistrement.size() - 6 : 0;
    Texte1->setText(ui::Q(ModuleCommun::SansBlancs(enregistrement.substr(description))));
    Commande3[3]->show();
    Commande3[4]->show();
    // An empty description is asked for first; otherwise the first item box gets the caret.
    if (Texte1->text().isEmpty() || Texte2.empty())
        Texte1->setFocus();
    else
        Texte2[0]->setFocus();
}

// A field that starts past the end of the record comes back empty, and substr shortens a field
// that the record's end cuts.
void creerexercice::RemplitBoites() {
    const EtatCommun& e = Etat();
    const std::string& enregistrement = e.EnregistrementLu;
    const auto largeur = static_cast<std::size_t>(LargeurItem);
    auto champ = [&](std::size_t debut, std::size_t longueur) {
        return debut < enregistrement.size() ? ui::Q(ModuleCommun::SansBlancs(enregistrement.substr(debut, longueur)))
                                             : QString();
    };
    for (std::size_t i = 0; i < Texte2.size(); ++i) {
        if (e.Activite == 6) {
            // Word of 12 characters, then the sentence of 54.
            const std::size_t debut = (i / 2) * largeur;
            // Both boxes of a row read one item field, starting at (i / 2) times LargeurItem: with
            // a width of 66, box 3 reads its sentence from 78 to 131.
            Texte2[i]->setText(i % 2 == 0 ? champ(debut, 12) : champ(debut + 12, 54));
        } else {
            Texte2[i]->setText(champ(i * largeur, largeur));
        }
    }
}

void creerexercice::MontreBoites(bool visible) {
    for (QLineEdit* boite : Texte2) boite->setVisible(visible);
    for (QLabel* numero : Label2) numero->setVisible(visible);
}

int creerexercice::DerniereBoite() const { return static_cast<int>(Texte2.size()) - 1; }

// Only existing boxes are previewed. MotsLecon[1] is cleared first, so that a box without a
// preview (a sentence of activity 6) leaves no earlier word in slot 1.
void creerexercice::MontreDessin(int index) {
    EtatCommun& e = Etat();
    if (index < 0 || index > DerniereBoite()) return;
    e.MotsLecon[1].clear();
    QLineEdit* boite = Texte2[static_cast<std::size_t>(index)];
    const EditeurLecons::MotApercu apercu =
        EditeurLecons::MotAApercevoir(e.Activite, index, ui::VersCp1252(boite->text()), boite->cursorPosition());
    if (!apercu.montre) return;
    e.MotsLecon[1] = apercu.mot;
    e.PrefereCategorie[1] = apercu.prefereCategorie;
    int nombreMots = 1;
    ModuleCommun::TrouveDessinsMots(nombreMots);
    const int numero = e.NumerosDessins[1];
    // A drawing already on show is not drawn again, and the word label then keeps its text as
    // well.
    if (numero == DessinApercu) return;
    DessinApercu = numero;
    // Cleared first, so that a word without a drawing (number 0) leaves the frame empty.
    Picture1->DefinitPicture(QImage());
    if (numero > 0) {
        ModuleCommun::PlaceDessin(numero);
        // The square picture whole in the middle of the frame, inside its outline.
        const int trait = static_cast<int>(std::lround(kTraitApercu * e.EchelleTaille));
        QImage image(Picture1->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const int cote = std::min(image.width(), image.height()) - 4 * trait;
        {
            QPainter peintre(&image);
            peintre.setRenderHint(QPainter::SmoothPixmapTransform);
            const QRect carre((image.width() - cote) / 2, (image.height() - cote) / 2, cote, cote);
            peintre.drawImage(carre, MDI1::Instance().image2[2]->Picture());
        }
        Picture1->DefinitPicture(image);
        // The outline is drawn half a pen width inside the frame's edges, so that the whole pen
        // width stays visible.
        const QRect cadre(0, 0, ui::Pixels(kLargeurApercu), ui::Pixels(kHauteurApercu));
        Picture1->Dessine([&](QPainter& peintre) {
            peintre.setPen(QPen(Qt::black, trait));
            peintre.setBrush(Qt::NoBrush);
            peintre.drawRect(QRectF(cadre).adjusted(trait / 2.0, trait / 2.0, -trait / 2.0, -trait / 2.0));
        });
        Picture1->show();
    }
    Label3->setText(ui::Q(apercu.mot));
    Label3->show();
}

// --- Saving

void creerexercice::EnregistreLecon() {
    EtatCommun& e = Etat();
    e.CodeEtat = 0;
    std::vector<std::string> boites;
    for (const QLineEdit* boite : Texte2) boites.push_back(ui::VersCp1252(boite->text()));
    bool ecrit = false;
    const ModuleCommun::VerdictLecon verdict =
        EditeurLecons::EnregistreLecon(e.Activite, e.NumeroLecon, ui::VersCp1252(Texte1->text()), boites, ecrit);
    // The record the rules built is kept in Tampon1, even when it is refused.
    e.Tampon1 = verdict.enregistrement;
    if (!verdict.accepte) {
        ui::BoiteMessage(verdict.message, ui::Boutons::Ok, ui::Icone::Information, e.TitreMessage);
        e.CodeEtat = -1;
        // The caret goes to the box the verdict names, or to the description when the verdict
        // names no existing box.
        if (verdict.boite >= 0 && verdict.boite <= DerniereBoite())
            Texte2[static_cast<std::size_t>(verdict.boite)]->setFocus();
        else
            Texte1->setFocus();
        return;
    }
    if (!ecrit) {
        // The lesson stays open: nothing typed is lost.
        const std::string chemin =
            CheminSansCasse(e.DossierDonnees, "activite." + std::to_string(e.Activite) + "QB");
        ui::BoiteMessage(Cp1252("La leçon n'est pas enregistrée : le fichier «") + chemin +
                             Cp1252("» est absent ou ne peut pas être modifié."),
                         ui::Boutons::Ok, ui::Icone::Exclamation, e.TitreMessage);
        e.CodeEtat = -1;
    }
}

// Index 3 saves and returns to the chooser through the timer, 4 saves and leaves the editor, and
// any other index leaves without saving; a failed save keeps the lesson open.
void creerexercice::Commande3_Click(int index) {
    switch (index) {
        case 3:
            EnregistreLecon();
            if (Etat().CodeEtat != 0) return;
            Minuterie1->setEnabled(true);
            break;
        case 4:
            EnregistreLecon();
            if (Etat().CodeEtat != 0) return;
            RetourAccueil();
            break;
        default:
            RetourAccueil();
    }
}

// The home screen is loaded before this one is unloaded.
void creerexercice::RetourAccueil() {
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("creerexercice");
}

// --- Keys

void creerexercice::Texte1_KeyDown(int codeTouche) {
    // Enter and Down in the description move to the first item box.
    if ((codeTouche == ui::kToucheEntree || codeTouche == ui::kToucheBas) && !Texte2.empty()) Texte2[0]->setFocus();
}

void creerexercice::Texte2_GotFocus(int index) {
    // Every other activity refreshes the preview when a box gets the caret; activity 7 never does.
    if (Etat().Activite != 7) MontreDessin(index);
}

void creerexercice::Texte2_KeyDown(int index, int codeTouche) {
    const int activite = Etat().Activite;
    // Runs before the box handles the key, so in activities 5 and 9 the preview follows the text
    // and caret as they stood before this key.
    if (activite == 5 || activite == 9) MontreDessin(index);
    const int derniere = DerniereBoite();
    // Enter and Down wrap from the last box to the first, and Up from the first box to the last.
    if (codeTouche == ui::kToucheEntree || codeTouche == ui::kToucheBas)
        Texte2[static_cast<std::size_t>(index < derniere ? index + 1 : 0)]->setFocus();
    else if (codeTouche == ui::kToucheHaut)
        Texte2[static_cast<std::size_t>(index > 0 ? index - 1 : derniere)]->setFocus();
}

bool creerexercice::Texte1_Touche(const QKeyEvent& touche) {
    const int code = ui::ToucheNommee(touche);
    Texte1_KeyDown(code);
    // Returning true consumes the keys already turned into a move; other keys go on to the
    // character filter.
    if (code == ui::kToucheEntree || code == ui::kToucheBas) return true;
    return ui::FiltreTouche(Texte1, touche);
}

bool creerexercice::Texte2_Touche(int index, const QKeyEvent& touche) {
    const int code = ui::ToucheNommee(touche);
    Texte2_KeyDown(index, code);
    if (code == ui::kToucheEntree || code == ui::kToucheBas || code == ui::kToucheHaut) return true;
    return ui::FiltreTouche(Texte2[static_cast<std::size_t>(index)], touche);
}

bool creerexercice::eventFilter(QObject* objet, QEvent* evenement) {
    // Focus-in events and key presses of the item boxes go to their handlers by box index. Every
    // other event, including a focus-in already handled, goes on to EcranEnfant.
    const bool touche = evenement->type() == QEvent::KeyPress;
    if (objet == Texte1 && touche) return Texte1_Touche(*static_cast<QKeyEvent*>(evenement));
    for (std::size_t i = 0; i < Texte2.size(); ++i) {
        if (objet != Texte2[i]) continue;
        const int index = static_cast<int>(i);
        if (evenement->type() == QEvent::FocusIn) Texte2_GotFocus(index);
        if (touche) return Texte2_Touche(index, *static_cast<QKeyEvent*>(evenement));
    }
    return EcranEnfant::eventFilter(objet, evenement);
}
