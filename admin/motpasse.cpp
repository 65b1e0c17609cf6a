/*
 * Edits which group may open each manager menu, and the teacher's and manager's passwords, then
 * writes them to the password file. Each menu row is a bar holding three radio buttons, one per
 * level, so that each row allows one choice. A one-shot timer fills the screen from the shared
 * state after loading and again on "&Annuler". "&Enregistrer" checks that each reserved level has
 * a password, hashes new passwords in the background and writes the file. Only a successful write
 * updates the state and returns to the home screen.
 */
#include "admin/motpasse.h"

#include <QKeyEvent>
#include <memory>

#include "admin/BoiteMotPasse.h"
#include "admin/ReglesMotPasse.h"
#include "app/MDI1.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierMotPasse.h"
#include "data/MotsDePasse.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/SaisieFiltree.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

const QColor kFond(0, 128, 128);
const QColor kBarre(0, 0, 128);
const QColor kRangee(192, 192, 192);
const QColor kTitreRangee(0, 192, 192);
const QColor kArgent(192, 192, 192);
const QColor kAide(255, 255, 192);

constexpr int kNiveaux = 3;  // "Tous", "Enseignant", "Gestionnaire"
// Index of the manager level; its option is the fallback focus of a row with nothing checked.
constexpr int kGestionnaire = 2;

// The screen's design space: 12362 units across its 9600 twips, 6645 down.
constexpr double kTwipsParUnite = 9600.0 / 12362.0;

void Place(QWidget* controle, double x, double y, double largeur, double hauteur) {
    // Only x and width are scaled; y and height are already twips. Example: the margin of 240
    // units becomes about 186 twips across.
    ui::PlaceTwips(controle, x * kTwipsParUnite, y, largeur * kTwipsParUnite, hauteur);
}

// Places of the design, in units.
constexpr double kMarge = 240;
constexpr double kLargeurRangee = 8520;
constexpr double kHautRangees = 660;
// Row i starts 660 + 570 × i units down; with a height of 510, 60 units separate two rows.
constexpr double kPasRangees = 570;
constexpr double kHauteurRangee = 510;
constexpr double kLargeurTitre = 3400;
// Left edges of the three options in screen units; Dispose subtracts the margin because each
// option sits inside its row's bar.
constexpr double kOptionsX[kNiveaux] = {3800, 5000, 6850};
constexpr double kOptionsLargeur[kNiveaux] = {1000, 1650, 1850};

// One title per row, in the order of the characters of AccesMenus that the timer reads.
const char* const kTitresRangees[ReglesMotPasse::kRangees] = {
    " Inscrire des utilisateurs", " Supprimer des inscriptions", " Modifier des inscriptions",
    " Afficher des inscriptions", " Paramètres de gestion",      " Contenu des leçons",
    " Séquence de leçons"};
const char* const kNiveauxLibelles[kNiveaux] = {"Tous", "Enseignant", "Gestionnaire"};

// A label that fills its own box with its background colour.
QLabel* EtiquettePleine(QWidget* parent, const QString& nom, const char* texte, const QColor& fond,
                        const QColor& couleur) {
    auto* etiquette = new QLabel(QString::fromUtf8(texte), parent);
    etiquette->setObjectName(nom);
    ui::CouleurFond(etiquette, fond);
    ui::CouleurTexte(etiquette, couleur);
    return etiquette;
}

// Radio buttons keep their circle in proportion with their text.
void TailleIndicateur(QRadioButton* option) {
    // The side is 195 converted through ui::Pixels, the same conversion used for the help panel's
    // margin.
    const int cote = ui::Pixels(195);
    option->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }").arg(cote));
}

// Turns CR LF pairs into single line feeds, so the label shows each as one line break.
QString Affichable(const std::string& texte) { return ui::Q(texte).replace("\r\n", "\n"); }

std::string TexteAideOptions() {
    // Two line ends make the blank line between paragraphs.
    const std::string vide = Etat().FinLigne + Etat().FinLigne;
    return Cp1252("Indiquer le groupe qui pourra utiliser chaque menu.") + vide +
           Cp1252("Choisir «Tous» si vous désirez que tous puissent avoir accès à ce menu (sans mot de passe).") +
           vide +
           Cp1252("Choisir «Enseignant» si vous désirez que l'enseignant puisse utiliser ce menu après avoir écrit "
                  "son mot de passe.") +
           vide +
           Cp1252("Choisir «Gestionnaire» si vous désirez que seulement le gestionnaire des ordinateurs ait accès à "
                  "ce menu après avoir écrit son mot de passe.");
}

std::string TexteAideMotsDePasse() {
    const std::string& fin = Etat().FinLigne;
    // Three line ends before the first sentence push it down the help panel.
    return fin + fin + fin +
           Cp1252("Écrire le mot de passe de l'enseignant et du gestionnaire des ordinateurs si c'est nécessaire.") +
           fin + fin + Cp1252("Chaque mot de passe peut compter jusqu'à douze caractères.") + fin + fin +
           Cp1252("Les caractères possibles sont: les lettres non accentuées et les chiffres.");
}

}  // namespace

motpasse::motpasse() : EcranEnfant("motpasse", 9600, 6645) {
    ui::CouleurFond(this, kFond);
    CreeRangees();
    CreeMotsDePasse();
    // The help panel starts empty; focus on an option or a password box fills it.
    Etiquette4 = EtiquettePleine(this, "Etiquette4", "", kAide, Qt::black);
    Etiquette4->setWordWrap(true);
    Etiquette4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const char* libelles[2] = {"&Enregistrer ces données", "&Annuler les modifications"};
    for (int i = 0; i < 2; ++i) {
        Commande1.push_back(ui::CreeBouton(this, "Commande1", i, libelles[i]));
        connect(Commande1[i], &QPushButton::clicked, this, [this, i] { Commande1_Click(i); });
    }
    Minuterie1 = new ui::Minuterie(this, "Minuterie1");
    // Form_Load and "&Annuler" enable the timer, and it switches itself off on its first tick, so
    // each enabling refills the screen once.
    Minuterie1->setInterval(1);
    connect(Minuterie1, &ui::Minuterie::Timer, this, [this] { Minuterie1_Timer(); });
}

void motpasse::CreeRangees() {
    // The dark bar behind the two column headers.
    Forme1 = new QWidget(this);
    Forme1->setObjectName("Forme1");
    ui::CouleurFond(Forme1, kBarre);
    for (int i = 0; i < ReglesMotPasse::kRangees; ++i) {
        // The title is a sibling laid over the bar, while the options are children of the bar.
        auto* barre = ui::CreeElement<QWidget>(this, "Image1", i);
        ui::CouleurFond(barre, kRangee);
        Image1.push_back(barre);
        QLabel* titre = EtiquettePleine(this, ui::NomIndice("Etiquette1", i), kTitresRangees[i], kBarre, kTitreRangee);
        titre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Etiquette1.push_back(titre);
        // A row's options share its bar, so one choice per row.
        for (int d = 0; d < kNiveaux; ++d) {
            // Options are numbered 3 × row + level; for example row 2's "Gestionnaire" is
            // Option1[8].
            auto* option = ui::CreeElement<QRadioButton>(barre, "Option1", kNiveaux * i + d);
            option->setText(QString::fromUtf8(kNiveauxLibelles[d]));
            ui::CouleurTexte(option, Qt::black);
            option->installEventFilter(this);
            Option1.push_back(option);
        }
    }
    const char* entetes[2] = {"Menus du gestionnaire", "Accessibilité"};
    for (const char* entete : entetes) {
        // The two headers join Etiquette1 after the row titles, which is why Dispose reaches them
        // as elements 7 and 8.
        QLabel* etiquette =
            ui::CreeEtiquette(this, ui::NomIndice("Etiquette1", static_cast<int>(Etiquette1.size())), entete);
        ui::CouleurTexte(etiquette, kArgent);
        etiquette->setAlignment(Qt::AlignCenter);
        Etiquette1.push_back(etiquette);
    }
}

void motpasse::CreeMotsDePasse() {
    const char* libelles[2] = {"Mot de passe de l'enseignant :", "Mot de passe du gestionnaire :"};
    for (int i = 0; i < 2; ++i) {
        QLabel* etiquette = ui::CreeEtiquette(this, ui::NomIndice("Etiquette3", i), libelles[i]);
        etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::CouleurTexte(etiquette, Qt::white);
        Etiquette3.push_back(etiquette);
        auto* boite = ui::CreeElement<QLineEdit>(this, "Texte1", i);
        BoiteMotPasse::Prepare(boite);
        ui::CouleurFond(boite, Qt::white);
        ui::CouleurTexte(boite, Qt::black);
        boite->installEventFilter(this);
        Texte1.push_back(boite);
    }
}

void motpasse::Form_Load() {
    // Only the layout is done here; the values wait for the timer's first tick.
    PlaceEnHautAGauche();
    Dispose();
    MDI1::Instance().setWindowTitle(QStringLiteral("QUOBEL  -- Modifier le mot de passe"));
    Minuterie1->setEnabled(true);
}

void motpasse::Dispose() {
    const QFont petite = ui::Police("Arial", 8.25, true);
    const QFont moyenne = ui::Police("Arial", 9.75, true);
    Place(Forme1, kMarge, 180, kLargeurRangee, 420);
    Place(Etiquette1[7], kMarge + 60, 210, kLargeurTitre, 360);
    // The second header spans from the first option to the bar's right end: 8760 − 3800 = 4960
    // units.
    Place(Etiquette1[8], kOptionsX[0], 210, kMarge + kLargeurRangee - kOptionsX[0], 360);
    for (int i = 0; i < ReglesMotPasse::kRangees; ++i) {
        const double y = kHautRangees + i * kPasRangees;
        Place(Image1[i], kMarge, y, kLargeurRangee, kHauteurRangee);
        Place(Etiquette1[i], kMarge, y, kLargeurTitre, kHauteurRangee);
        Etiquette1[i]->setFont(petite);
        for (int d = 0; d < kNiveaux; ++d) {
            QRadioButton* option = Option1[kNiveaux * i + d];
            // Placed relative to the bar, hence the margin is taken off: the first option sits at
            // 3800 − 240 = 3560 units, and at y 0 inside the bar.
            Place(option, kOptionsX[d] - kMarge, 0, kOptionsLargeur[d], kHauteurRangee);
            option->setFont(petite);
            TailleIndicateur(option);
        }
    }
    for (int i = 0; i < 2; ++i) {
        const double y = 4800 + i * 540;
        Place(Etiquette3[i], kMarge, y, 5200, 420);
        // Each box runs from 5560 to the rows' right end at 8760, so it is 3200 units wide.
        Place(Texte1[i], 5560, y, kMarge + kLargeurRangee - 5560, 420);
        Etiquette3[i]->setFont(moyenne);
        Texte1[i]->setFont(moyenne);
    }
    // The help panel runs from 9000 to the screen's width less the margin: 12362 − 240 − 9000 =
    // 3122 units.
    Place(Etiquette4, 9000, 180, 12362 - kMarge - 9000, 5580);
    Etiquette4->setFont(ui::Police("Arial", 8.25, false));
    Etiquette4->setMargin(ui::Pixels(90));
    Place(Commande1[0], kMarge, 6000, 4200, 480);
    // The right button ends at the margin: 12362 − 240 − 4200 = 7922 units.
    Place(Commande1[1], 12362 - kMarge - 4200, 6000, 4200, 480);
    for (QPushButton* bouton : Commande1) bouton->setFont(moyenne);
    for (QLabel* entete : {Etiquette1[7], Etiquette1[8]}) entete->setFont(moyenne);
}

void motpasse::Form_Unload() {
    Minuterie1->setEnabled(false);
    // A hash still running when the screen goes is abandoned.
    calcul_.Abandonne();
}

// Eight black circles stand for a stored password, whatever its length, so the stored value is
// never put in the box.
QString motpasse::Masque() { return QString(8, QChar(0x25CF)); }

// A box keeps its stored password only if one existed at the last fill and its text is still
// exactly the mask; any edit turns it into a new password.
bool motpasse::Inchange(int index) const { return inchange_[index] && Texte1[index]->text() == Masque(); }

void motpasse::Minuterie1_Timer() {
    // Disabled first, so the timer acts once per enabling.
    Minuterie1->setEnabled(false);
    const EtatCommun& e = Etat();
    // Enter never saves.
    Commande1[0]->setDefault(false);
    for (int i = 0; i < ReglesMotPasse::kRangees; ++i) {
        // Rows past the end of AccesMenus read as '0', "Tous". A character '0' to '2' checks that
        // level, and any other character leaves the row with nothing checked.
        const char chiffre = i < static_cast<int>(e.AccesMenus.size()) ? e.AccesMenus[i] : '0';
        for (int d = 0; d < kNiveaux; ++d) {
            QRadioButton* option = Option1[kNiveaux * i + d];
            // Unchecked one by one: a row may also show no choice.
            option->setAutoExclusive(false);
            option->setChecked(chiffre == '0' + d);
            option->setAutoExclusive(true);
        }
    }
    const std::string* stockes[2] = {&e.MotPasseEnseignant, &e.MotPasseGestionnaire};
    for (int i = 0; i < 2; ++i) {
        // The flag records that a stored password exists, for Inchange.
        inchange_[i] = !stockes[i]->empty();
        Texte1[i]->setText(inchange_[i] ? Masque() : QString());
    }
    // The focus goes to the first row's checked option, or to its "Gestionnaire" option if none is
    // checked, and this also shows the options' help.
    OptionDeRangee(0)->setFocus();
}

std::array<int, 7> motpasse::NiveauxChoisis() const {
    // A row with nothing checked counts as level 0, "Tous".
    std::array<int, 7> niveaux{};
    for (int i = 0; i < ReglesMotPasse::kRangees; ++i)
        for (int d = 0; d < kNiveaux; ++d)
            if (Option1[kNiveaux * i + d]->isChecked()) niveaux[i] = d;
    return niveaux;
}

void motpasse::Commande1_Click(int index) {
    // Ignored while a hash runs, so a second save cannot start.
    if (calcul_.EnCours()) return;
    if (index == 1) {
        // Cancelling reloads the choices and passwords from the state through the timer; nothing
        // is written.
        Minuterie1->setEnabled(true);
        return;
    }
    Enregistre();
}

motpasse::Sauvegarde motpasse::SauvegardeChoisie(const std::array<int, 7>& niveaux) const {
    const EtatCommun& e = Etat();
    Sauvegarde sauvegarde;
    sauvegarde.acces = ReglesMotPasse::AccesChoisi(e.AccesMenus, niveaux);
    const std::string* stockes[2] = {&e.MotPasseEnseignant, &e.MotPasseGestionnaire};
    for (int i = 0; i < 2; ++i) {
        // An unchanged box keeps the stored hash as it is; any other box's trimmed text, in
        // CP1252, waits to be hashed.
        if (Inchange(i))
            sauvegarde.empreintes[i] = *stockes[i];
        else
            sauvegarde.aHacher[i] = ui::VersCp1252(Texte1[i]->text().trimmed());
    }
    return sauvegarde;
}

// Runs on the background computation and touches only the given Sauvegarde. A failed hash marks
// it, so Ecrit refuses to write.
void motpasse::Hache(Sauvegarde& sauvegarde) {
    for (int i = 0; i < 2; ++i) {
        // An unchanged or empty box has nothing to hash.
        if (sauvegarde.aHacher[i].empty()) continue;
        const auto faite = MotsDePasse::Empreinte(sauvegarde.aHacher[i]);
        if (faite)
            sauvegarde.empreintes[i] = *faite;
        else
            sauvegarde.echec = true;
    }
}

void motpasse::Enregistre() {
    const EtatCommun& e = Etat();
    const auto niveaux = NiveauxChoisis();
    // A box that shows the mask keeps its password: it is not empty.
    const int manquant = ReglesMotPasse::MotPasseManquant(niveaux, !Texte1[0]->text().trimmed().isEmpty(),
                                                          !Texte1[1]->text().trimmed().isEmpty());
    // MotPasseManquant gives 1 for the teacher and 2 for the manager, so manquant − 1 is the box
    // that receives the focus.
    if (manquant != 0) {
        const char* texte = manquant == 1 ? "Comme certains menus sont réservés à l'enseignant, il faut écrire un "
                                            "mot de passe pour l'enseignant."
                                          : "Comme certains menus sont réservés au gestionnaire, il faut écrire un "
                                            "mot de passe pour le gestionnaire.";
        ui::BoiteMessage(Cp1252(texte), ui::Boutons::Ok, ui::Icone::Exclamation, e.TitreMessage);
        Texte1[manquant - 1]->setFocus();
        return;
    }
    // Shared by the background hash and the completion, so it lives until the write.
    auto sauvegarde = std::make_shared<Sauvegarde>(SauvegardeChoisie(niveaux));
    // With no new password there is nothing slow to do, so it is written at once.
    if (sauvegarde->aHacher[0].empty() && sauvegarde->aHacher[1].empty()) {
        Ecrit(*sauvegarde);
        return;
    }
    // Hashing is slow on purpose: it runs away from the screen, which shows
    // that it is busy meanwhile.
    calcul_.Lance([sauvegarde] { Hache(*sauvegarde); }, [this, sauvegarde] { Ecrit(*sauvegarde); });
}

void motpasse::Ecrit(const Sauvegarde& sauvegarde) {
    EtatCommun& e = Etat();
    // Nothing is written if a hash failed. The state changes only after a successful write, so it
    // only takes values that reached the file.
    if (!sauvegarde.echec && ModuleCommun::EcritMotsDePasse(e.CheminMotPasse, sauvegarde.acces,
                                                            sauvegarde.empreintes[0], sauvegarde.empreintes[1])) {
        e.AccesMenus = sauvegarde.acces;
        e.MotPasseEnseignant = sauvegarde.empreintes[0];
        e.MotPasseGestionnaire = sauvegarde.empreintes[1];
        e.MotPasseAbime.clear();
    } else {
        ui::BoiteMessage("Impossible d'enregistrer" + e.FinLigne + e.CheminMotPasse, ui::Boutons::Ok,
                         ui::Icone::Exclamation, e.TitreMessage);
        // The screen stays, so that what was chosen and typed is not lost.
        return;
    }
    RetourAccueil();
}

void motpasse::RetourAccueil() {
    // The home screen is loaded and the screens tiled before this screen unloads itself.
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("motpasse");
}

void motpasse::Option1_GotFocus() { Etiquette4->setText(Affichable(TexteAideOptions())); }

void motpasse::Texte1_GotFocus() { Etiquette4->setText(Affichable(TexteAideMotsDePasse())); }

// Returns the row's checked option, or its "Gestionnaire" option when none is checked.
QRadioButton* motpasse::OptionDeRangee(int rangee) const {
    for (int d = 0; d < kNiveaux; ++d)
        if (Option1[kNiveaux * rangee + d]->isChecked()) return Option1[kNiveaux * rangee + d];
    return Option1[kNiveaux * rangee + kGestionnaire];
}

void motpasse::Option1_KeyDown(int index, int codeTouche) {
    if (codeTouche != ui::kToucheEntree) return;
    // Enter moves on by rows: option 4 is in row 1, so the focus goes to row 2's chosen option.
    // From the last row, it goes to the teacher's box.
    const int suivante = index / kNiveaux + 1;
    if (suivante < ReglesMotPasse::kRangees)
        OptionDeRangee(suivante)->setFocus();
    else
        Texte1[0]->setFocus();
}

void motpasse::Texte1_KeyDown(int index, int codeTouche) {
    if (codeTouche != ui::kToucheEntree) return;
    // Enter steps from the teacher's box to the manager's, then to "&Enregistrer" without pressing
    // it.
    if (index == 0)
        Texte1[1]->setFocus();
    else
        Commande1[0]->setFocus();
}

bool motpasse::eventFilter(QObject* objet, QEvent* evenement) {
    const bool entree = evenement->type() == QEvent::FocusIn;
    const bool touche = evenement->type() == QEvent::KeyPress;
    // Only focus and key events are looked at; others go to the base filter.
    if (!entree && !touche) return EcranEnfant::eventFilter(objet, evenement);
    for (int k = 0; k < static_cast<int>(Option1.size()); ++k) {
        if (objet != Option1[k]) continue;
        // Focus on any option shows the options' help.
        if (entree) Option1_GotFocus();
        if (touche && ui::ToucheNommee(*static_cast<QKeyEvent*>(evenement)) == ui::kToucheEntree) {
            Option1_KeyDown(k, ui::kToucheEntree);
            return true;
        }
        // Other keys on an option go on to it unfiltered.
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        if (objet != Texte1[i]) continue;
        if (entree) Texte1_GotFocus();
        // Focus events on a box are not consumed.
        if (!touche) return false;
        const auto& cle = *static_cast<QKeyEvent*>(evenement);
        if (ui::ToucheNommee(cle) == ui::kToucheEntree) {
            Texte1_KeyDown(i, ui::kToucheEntree);
            return true;
        }
        // Other keys go to the shared key filter, whose answer says whether the box gets them.
        return ui::FiltreTouche(Texte1[i], cle);
    }
    return EcranEnfant::eventFilter(objet, evenement);
}
