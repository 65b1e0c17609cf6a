/*
 * Manager settings screen built from three tables: kCadres gives each frame's caption, question
 * and place; kOptions places each option in its frame; kOuiNon ties five yes/no settings to their
 * option pairs. The stored values are shown as soon as the screen loads, and again on a one-shot
 * timer tick. Saving goes in a fixed order: the folder is checked, the options are stored in the
 * shared state, both settings files are written, the font is chosen again, and the home screen
 * returns. An event filter sends Enter on an option to the next visible group, and Enter in the
 * folder box to the save button.
 */
#include "admin/parametre.h"

#include <QKeyEvent>
#include <algorithm>

#include "admin/ReglesParametre.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierParametres.h"
#include "data/TexteFichier.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/SaisieFiltree.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

const QColor kGris(192, 192, 192);
// ModeGestion value for the first run: the main menus are disabled and the folder is always
// checked and created.
constexpr int kPremiereUtilisation = -99;
// Frame 4 holds the letter form; its options are taller (540 twips), and it is hidden when no
// school font is found.
constexpr int kCadreGraphie = 4;
// Smallest maximum length of the folder box; AfficheReglages widens it to the stored folder's
// length when that is longer.
constexpr int kLongueurDossier = 80;

// A frame: its caption, its question and their places in design twips. The
// question stands under the caption, the options (or the folder box) under
// the question, and the frame ends below them.
struct CadreDesign {
    const char* titre;
    double titrePoints;
    const char* question;
    double gauche, haut;
    double hauteurQuestion;
};

constexpr double kLargeurCadre = 4455;
constexpr double kHautQuestion = 300;
constexpr double kHauteurOption = 330;
constexpr double kHauteurOptionLettre = 540;
constexpr double kBasCadre = 60;

// Example for frame 0 (question height 675): options start at 300 + 675 + 15 = 990, and the frame
// is 990 + 330 + 60 = 1380 high, so it ends at 600 + 1380 = 1980, just above frame 2 at 2040.
double HautOptions(const CadreDesign& c) { return kHautQuestion + c.hauteurQuestion + 15; }
double HauteurCadre(const CadreDesign& c, double hauteurOptions) { return HautOptions(c) + hauteurOptions + kBasCadre; }

// Indexed by the frame's number: 0, 2, 3 and 4 on the left, 6, 1 and 5 on the right.
const CadreDesign kCadres[7] = {
    {"Critère de réussite des leçons", 10.5,
     "Une leçon sera considérée comme réussie, si l'élève obtient un résultat  égal ou supérieur à ...", 240, 600,
     675},
    {"Le menu «LEÇONS»", 11.25,
     "Les leçons seront-elles accessibles à partir du menu?  (Si la réponse est négative,  l'élève inscrit qui "
     "choisit lui-même ses leçons aura quant même accès à ce menu.) ",
     4905, 2280, 900},
    {"Reprise des leçons non réussies", 10.5,
     "Lors de la lecture du bilan des leçons, l'élève pourra-t-il reprendre les leçons non réussies?", 240, 2040,
     675},
    {"L'inscription immédiate", 10.5,
     "L'utilisateur pourra-t-il créer son fichier en complétant la fiche d'inscription présentée au départ?", 240,
     3480, 675},
    {"Graphie des lettres", 10.5, "La graphie de la lettre « a » sera ...", 240, 4920, 300},
    {"Le dossier des fichiers", 10.5, "Les fichiers des élèves sont sauvegardés dans le répertoire suivant :", 4905,
     3960, 450},
    {"Conservation du choix des leçons", 10.5,
     "Quand un élève inscrit choisit lui-même ses leçons, le logiciel lui présentera-t-il  les leçons non "
     "terminées lors de la prochaine session de travail?",
     4905, 600, 900},
};

// An option: its frame, its caption and its place inside the frame.
struct OptionDesign {
    int cadre;
    const char* libelle;
    double gauche;
    double largeur;
};

// Indexed by the option's number; 10 does not exist.
const OptionDesign kOptions[15] = {
    {6, "Oui", 600, 1200}, {6, "Non", 2400, 1200},                          // keeping the choice
    {0, "90 %", 240, 960}, {0, "80 %", 1260, 960}, {0, "70 %", 2280, 960}, {0, "60 %", 3300, 960},  // criterion
    {1, "Oui", 600, 1200}, {1, "Non", 2400, 1200},                          // the "&Leçons" menu
    {3, "Oui", 600, 1200}, {3, "Non", 2400, 1200},                          // self-registration
    {-1, "", 0, 0},
    {2, "Oui", 600, 1200}, {2, "Non", 2400, 1200},                          // retake
    {4, "a", 600, 1200},   {4, "a", 2400, 1200},                            // letter form
};

// A yes/no setting: the option that sets it to -1 and the one that sets it to 0.
struct OptionsOuiNon {
    int EtatCommun::*reglage;
    int vrai;
    int faux;
};
// The sense is not always "Oui": SansInscription becomes -1 through option 9 ("Non"), so "Oui" to
// self-registration stores 0. Graphie becomes -1 through option 14, the second letter form, which
// AfficheReglages draws in the screen font.
const OptionsOuiNon kOuiNon[5] = {
    {&EtatCommun::Conservation, 0, 1}, {&EtatCommun::MenuLecons, 6, 7}, {&EtatCommun::Reprise, 11, 12},
    {&EtatCommun::SansInscription, 9, 8}, {&EtatCommun::Graphie, 14, 13},
};

// The groups of options in the order Enter walks them, with their frame.
struct Groupe {
    int cadre;
    int premiere;
    int seconde;
};
// Each group's options are the range premiere..seconde, which for the criterion is 2 to 5. Focus
// moves to premiere when it is checked, else to seconde.
const Groupe kOrdreEntree[6] = {{0, 2, 5}, {2, 11, 12}, {3, 8, 9}, {4, 13, 14}, {6, 0, 1}, {1, 6, 7}};

std::string TexteQuestionDossier() {
    const std::string& fin = Etat().FinLigne;
    return Cp1252("Le nom du dossier où les fichiers des élèves") + fin + Cp1252("seront enregistrés a été modifié.") +
           fin + fin + Cp1252("Toutes les inscriptions faites antérieurement") + fin +
           Cp1252("ne pourront plus être utilisées.") + fin + fin + Cp1252("Voulez-vous toujours modifier le dossier") +
           fin + Cp1252("des fichiers des élèves?");
}

char32_t RegleDossier(const ui::EtatBoite&, char32_t tape) { return ReglesParametre::CaractereDossier(tape); }

// Only spaces are trimmed. Example: "  ab " gives debut 2 and last 3, so the result is "ab". A
// text made only of spaces gives "".
std::string SansBlancsAutour(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

}  // namespace

parametre::parametre() : ui::EcranEnfant("parametre", 9600, 6645) {
    ui::CouleurFond(this, kGris);
    Etiquette2 = ui::CreeEtiquette(this, "Etiquette2");
    ui::CouleurTexte(Etiquette2, QColor(0, 0, 128));
    Etiquette2->setAlignment(Qt::AlignCenter);
    CreeCadres();
    CreeOptions();
    // The folder box lives inside frame 5, so CreeCadres must run first or Cadre[5] would not
    // exist.
    Texte1 = new QLineEdit(Cadre[5]);
    Texte1->setObjectName("Texte1");
    Texte1->setMaxLength(kLongueurDossier);
    // Pasting from a context menu and dropping text are turned off, and the event filter handles
    // keys.
    Texte1->setContextMenuPolicy(Qt::NoContextMenu);
    Texte1->setAcceptDrops(false);
    Texte1->installEventFilter(this);
    // What the keys refuse stays out however it comes in: a line end in the
    // folder would cut it short in the settings file.
    ui::FiltreSaisie(Texte1, RegleDossier);
    Commande1 = ui::CreeBoutons(this, "Commande1", {"&Enregistrer ces paramètres", "&Annuler les modifications"},
                                [this](int i) { Commande1_Click(i); });
    Minuterie1 = new ui::Minuterie(this, "Minuterie1");
    connect(Minuterie1, &ui::Minuterie::Timer, this, [this] { Minuterie1_Timer(); });
}

// Cadre[k] and Etiquette1[k] are pushed in table order, so index k always means frame k of
// kCadres.
void parametre::CreeCadres() {
    for (int k = 0; k < 7; ++k) {
        auto* cadre = ui::CreeElement<QGroupBox>(this, "Cadre", k);
        cadre->setTitle(T(kCadres[k].titre));
        ui::CouleurTexte(cadre, Qt::black);
        Cadre.push_back(cadre);
        QLabel* question = ui::CreeEtiquette(cadre, ui::NomIndice("Etiquette1", k), kCadres[k].question);
        question->setWordWrap(true);
        question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::CouleurTexte(question, Qt::black);
        Etiquette1.push_back(question);
    }
}

void parametre::CreeOptions() {
    for (int i = 0; i < 15; ++i) {
        if (kOptions[i].cadre < 0) {
            option1.push_back(nullptr);
            continue;
        }
        // Each option is a child of its own frame, so its placement in Dispose is measured from
        // that frame.
        auto* option = ui::CreeElement<QRadioButton>(Cadre[kOptions[i].cadre], "option1", i);
        option->setText(T(kOptions[i].libelle));
        ui::CouleurTexte(option, Qt::black);
        option->installEventFilter(this);
        option1.push_back(option);
    }
}

// Every place is given in design twips and scaled by PlaceTwips. Heights come from the same
// helpers as the frames, so the options always fit inside their frame.
void parametre::Dispose() {
    PlaceEnHautAGauche();
    ui::PlaceTwips(Etiquette2, 240, 120, 9120, 420);
    Etiquette2->setFont(ui::Police("Arial", 10.5, true));
    for (int k = 0; k < 7; ++k) {
        const CadreDesign& c = kCadres[k];
        const double options = k == kCadreGraphie ? kHauteurOptionLettre : kHauteurOption;
        ui::PlaceTwips(Cadre[k], c.gauche, c.haut, kLargeurCadre, HauteurCadre(c, options));
        Cadre[k]->setFont(ui::Police("Arial", c.titrePoints, true));
        // The question is inset by 120 twips on each side, which is why 240 is taken from the
        // frame's width.
        ui::PlaceTwips(Etiquette1[k], 120, kHautQuestion, kLargeurCadre - 240, c.hauteurQuestion);
        Etiquette1[k]->setFont(ui::Police("Arial", 9.75));
    }
    for (int i = 0; i < 15; ++i) {
        if (!option1[i]) continue;
        const OptionDesign& o = kOptions[i];
        const bool lettre = o.cadre == kCadreGraphie;
        ui::PlaceTwips(option1[i], o.gauche, HautOptions(kCadres[o.cadre]), o.largeur,
                       lettre ? kHauteurOptionLettre : kHauteurOption);
        option1[i]->setFont(ui::Police("Arial", lettre ? 18 : 9.75, lettre));
        // The round mark grows with the layout scale like the caption beside it.
        option1[i]->setStyleSheet(
            QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }").arg(ui::Pixels(195)));
    }
    // The folder box stands where options would: for frame 5 that is 300 + 450 + 15 = 765 twips
    // from the frame's top.
    ui::PlaceTwips(Texte1, 120, HautOptions(kCadres[5]), kLargeurCadre - 240, 345);
    Texte1->setFont(ui::Police("Arial", 9.75));
    ui::PlaceTwips(Commande1[0], 5505, 5325, 3255, 420);
    ui::PlaceTwips(Commande1[1], 5505, 5820, 3255, 420);
    for (QPushButton* bouton : Commande1) bouton->setFont(ui::Police("Arial", 10.5, true));
}

void parametre::Form_Load() {
    EtatCommun& e = Etat();
    // Layout comes first, so the controls that AfficheReglages fills already have their places and
    // fonts.
    Dispose();
    MDI1& fenetre = MDI1::Instance();
    fenetre.setWindowTitle(T("QUOBEL -- Modifier les paramètres de gestion"));
    fenetre.quitte->setEnabled(true);
    if (e.ModeGestion == kPremiereUtilisation) {
        Etiquette2->setText(T("Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel."));
        MenusPremiereUtilisation();
    } else {
        Etiquette2->setText(T("Dans le guide, la section «modifier les paramètres» précise chacun des choix."));
    }
    // Shown at once as well, so that the screen's first picture is already
    // the right one and the tick changes nothing on show.
    AfficheReglages();
    Minuterie1->setInterval(1);
    Minuterie1->setEnabled(true);
}

// Turning the timer off keeps a pending tick from reloading values into a screen that is closing.
void parametre::Form_Unload() { Minuterie1->setEnabled(false); }

void parametre::MenusPremiereUtilisation() {
    MDI1& fenetre = MDI1::Instance();
    fenetre.quitter[0]->setEnabled(false);
    fenetre.gestionnaire->setEnabled(false);
    fenetre.infor[1]->setEnabled(false);
    fenetre.bilan->setEnabled(false);
    fenetre.lecons->setEnabled(false);
    fenetre.aide->setEnabled(false);
}

void parametre::Minuterie1_Timer() {
    // The timer is one-shot: it turns itself off before showing the values, so each arming gives a
    // single refresh.
    Minuterie1->setEnabled(false);
    AfficheReglages();
}

void parametre::AfficheReglages() {
    EtatCommun& e = Etat();
    Commande1[0]->setDefault(false);
    // The box holds the stored folder whole, however long its path: cut,
    // it would be saved, and created, as another folder.
    const QString dossier = ui::Q(e.DossierEleves);
    Texte1->setMaxLength(std::max<int>(kLongueurDossier, dossier.size()));
    Texte1->setText(dossier);
    // StockeOptions writes the checked criterion back as its option index minus 2.
    option1[ReglesParametre::OptionCritere(e.Critere)]->setChecked(true);
    int indice = 0;
    // indice is filled by ChoisitPolice; a value above 2 means no school font was found.
    ModuleCommun::ChoisitPolice(indice, false);
    // Without a school font installed there is no letter form to choose.
    if (indice > 2) {
        // Graphie is forced to 0 before the yes/no loop below, so option 13 ends up checked, and a
        // save stores 0 for the hidden frame.
        e.Graphie = 0;
        Cadre[kCadreGraphie]->hide();
    } else {
        option1[14]->setFont(ui::Police(e.PoliceEcran, 18, true));
    }
    // Example: Conservation at -1 is nonzero, so option 0 ("Oui") is checked; at 0, option 1 is
    // checked.
    for (const OptionsOuiNon& o : kOuiNon) option1[e.*o.reglage != 0 ? o.vrai : o.faux]->setChecked(true);
    option1[ReglesParametre::OptionCritere(e.Critere)]->setFocus();
}

void parametre::Commande1_Click(int index) {
    if (index == 0) {
        Enregistre();
        return;
    }
    // Any index other than 0 re-arms the timer, so the stored values come back after this click
    // has returned and drop whatever was changed.
    Minuterie1->setInterval(1);
    Minuterie1->setEnabled(true);
}

void parametre::Enregistre() {
    // The box's text is converted to Windows-1252 before trimming, so it is compared with the
    // stored folder in that encoding.
    const std::string texte = SansBlancsAutour(ui::VersCp1252(Texte1->text()));
    // A refused folder stops here, before anything is stored or written.
    if (!DossierRetenu(texte)) return;
    StockeOptions();
    EcritFichiersParametres();
    int indice = 0;
    ModuleCommun::ChoisitPolice(indice, true);
    MDI1::Instance().quitter[0]->setEnabled(true);
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("parametre");
}

// An unchanged folder passes without being checked. Answering anything but "Oui" to the warning
// keeps the old folder, but the save still goes on. At the first run, both steps are skipped.
bool parametre::DossierRetenu(const std::string& texte) {
    EtatCommun& e = Etat();
    // At the first run the folder is always checked and created.
    if (e.ModeGestion != kPremiereUtilisation) {
        if (texte == e.DossierEleves) return true;
        const int reponse =
            ui::BoiteMessage(TexteQuestionDossier(), ui::Boutons::OuiNonDefautNon, ui::Icone::Question, e.TitreMessage);
        if (reponse != ui::Oui) return true;
    }
    const ReglesParametre::DossierVerifie verifie = ReglesParametre::VerifieDossierEleves(texte);
    if (!verifie.accepte) {
        ui::BoiteMessage(Cp1252("Impossible de créer le dossier indiqué."), ui::Boutons::Ok, ui::Icone::Exclamation,
                         e.TitreMessage);
        Texte1->setFocus();
        return false;
    }
    // The folder kept is the one VerifieDossierEleves returns, not the text as typed.
    e.DossierEleves = verifie.dossier;
    return true;
}

void parametre::StockeOptions() {
    EtatCommun& e = Etat();
    // When no criterion option is checked, Critere keeps its old value. A yes/no setting becomes 0
    // whenever its "true" option is not checked.
    for (int i = 2; i <= 5; ++i)
        if (option1[i]->isChecked()) e.Critere = i - 2;
    for (const OptionsOuiNon& o : kOuiNon) e.*o.reglage = option1[o.vrai]->isChecked() ? -1 : 0;
}

void parametre::EcritFichiersParametres() {
    const EtatCommun& e = Etat();
    // The settings stay for this run even when they cannot be kept: say so,
    // or the next start would silently forget them.
    std::string enDefaut;
    // A copy that has stopped holding both locks delays the save once, not twice.
    const AttenteVerrouCommune attente;
    // The same settings go into both files in DossierDonnees. CodeEtat is read after each write,
    // and only the first failing path is named, so at most one message appears.
    for (const char* nom : {"defaut", "defaut1"}) {
        const std::string chemin = e.DossierDonnees + nom;
        ModuleCommun::EcritParametres(chemin);
        if (Etat().CodeEtat != 0 && enDefaut.empty()) enDefaut = chemin;
    }
    if (!enDefaut.empty())
        ui::BoiteMessage(Cp1252("Impossible d'enregistrer le fichier «") + enDefaut + Cp1252("»."), ui::Boutons::Ok,
                         ui::Icone::Exclamation, e.TitreMessage);
}

void parametre::option1_KeyDown(int index, int codeTouche) {
    if (codeTouche != ui::kToucheEntree) return;
    int groupe = 0;
    while (groupe < 6 && (index < kOrdreEntree[groupe].premiere || index > kOrdreEntree[groupe].seconde)) ++groupe;
    for (int suivant = groupe + 1; suivant < 6; ++suivant) {
        const Groupe& g = kOrdreEntree[suivant];
        if (Cadre[g.cadre]->isHidden()) continue;
        option1[option1[g.premiere]->isChecked() ? g.premiere : g.seconde]->setFocus();
        return;
    }
    Texte1->setFocus();
}

void parametre::Texte1_KeyDown(int codeTouche) {
    // Enter only moves the focus to the save button; it does not save.
    if (codeTouche == ui::kToucheEntree) Commande1[0]->setFocus();
}

bool parametre::Texte1_Touche(const QKeyEvent& touche) {
    const int code = ui::ToucheNommee(touche);
    if (code == ui::kToucheEntree) {
        Texte1_KeyDown(code);
        return true;
    }
    // Every other key goes to FiltreTouche, whose answer decides whether the box still receives
    // the key.
    return ui::FiltreTouche(Texte1, touche);
}

// Returning true keeps the key from the control. Keys other than Enter on an option return false,
// so they keep their usual effect.
bool parametre::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress) return false;
    const auto& touche = *static_cast<QKeyEvent*>(evenement);
    if (objet == Texte1) return Texte1_Touche(touche);
    for (int i = 0; i < 15; ++i) {
        if (objet != option1[i] || ui::ToucheNommee(touche) != ui::kToucheEntree) continue;
        option1_KeyDown(i, ui::kToucheEntree);
        return true;
    }
    return false;
}
