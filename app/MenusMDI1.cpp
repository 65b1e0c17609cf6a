/*
 * Holds the main window's menu handlers, the help and publisher texts they show, and the wiring
 * that ties each menu item to its handler and index. Handlers that leave the pupil's work first
 * write the identified pupil's file, then reset the lesson counters and often the whole session.
 * After that they load screens through ui::Ecrans or ask ModuleCommun for a manager tool or the
 * guide. Before asking for a tool or the guide, they store ModeGestion and the access level from
 * ReglesAcces, so the access check that follows knows what to demand. Texts are converted to
 * Windows-1252 with Cp1252 and joined with the shared FinLigne.
 */
#include "app/MenusMDI1.h"

#include <vector>

#include "commun/EtatCommun.h"
#include "app/AccesGestion.h"
#include "app/MDI1.h"
#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "app/ReglesAcces.h"
#include "commun/Texte1252.h"
#include "ui/EcranEnfant.h"
#include "ui/Messages.h"

namespace {

// Paragraphs joined by an empty line.
std::string Paragraphes(const std::vector<const char*>& paragraphes) {
    // Paragraph i is preceded by two line ends only when i is not 0; for example, three paragraphs
    // give text, a blank line, text, a blank line, text.
    const std::string deux = Etat().FinLigne + Etat().FinLigne;
    std::string texte;
    for (std::size_t i = 0; i < paragraphes.size(); ++i) texte += (i ? deux : "") + Cp1252(paragraphes[i]);
    return texte;
}

// The closing paragraph shared by activities 1, 2, 5, 6, 8 and 9; activities 3, 4 and 7 word their
// own.
const char* const kBonneReponse =
    "Chaque bonne réponse obtenue au premier essai ajoute une illustration au haut de l'écran.  "
    "Quand cette fiche d'évaluation contient neuf dessins, la leçon est terminée.";
// Used only by activities 8 and 9, where the pupil types letters.
const char* const kAccents = "Pour écrire une lettre accentuée, on peut cliquer sur un des petits carrés bleus.";

std::string TexteAideFiche() {
    const std::string& fin = Etat().FinLigne;
    // Lines are broken by hand with single line ends, and blank lines separate the instructions;
    // the plain ASCII line is appended without Cp1252.
    return Cp1252("Remplir la fiche en indiquant d'abord") + fin + Cp1252("le numéro d'un groupe entre 0 et 99.") + fin +
           fin + Cp1252("Écrire ensuite ton prénom et ton nom.") + fin + fin +
           Cp1252("Après chaque information, appuyer sur") + fin + "la touche TAB ou ENTER." + fin;
}

std::string TexteAideActivite(int activite) {
    const std::string finVide = Etat().FinLigne + Etat().FinLigne;
    // activite counts from 1, as activite_Click stores it; any other value gives an empty text,
    // and aide_Click then shows no box.
    switch (activite) {
        case 1:
            return Paragraphes({"Un bon lecteur indique au jeune le son cherché. Il identifie ensuite les cinq dessins. "
                                "Chacun des mots doit être lu lentement et répété au moins deux fois.",
                                "Le jeune doit ensuite placer le curseur sur le dessin du mot qui contient le son "
                                "indiqué.  Puis, il appuie sur un bouton de la souris.",
                                kBonneReponse});
        case 2:
            return Paragraphes({"Cet apprentissage permet au jeune d'associer un ensemble de lettres à un concept "
                                "illustré (un mot).",
                                "Trois mots sont présentés accompagnés de leur illustration.",
                                "Le jeune doit ensuite placer le curseur sur le dessin du mot écrit au bas de "
                                "l'écran.  Puis, il appuie sur un bouton de la souris.",
                                "Pour augmenter le temps d'exposition des mots, cliquer sur la tortue; pour réduire "
                                "ce délai, cliquer sur le lièvre.",
                                kBonneReponse});
        case 3:
            // Like activity 4, this text gets two more line ends after its last paragraph.
            return Paragraphes({"Neuf illustrations sont présentées à la gauche de l'écran.  Parmi les mots proposés "
                                "à droite, il faut choisir celui qui convient à chacune.",
                                "Le jeune examine d'abord le dessin dont le cadre clignote.  Ensuite, il clique sur "
                                "le mot de droite qu'il peut associer à cette illustration.",
                                "Chaque bonne réponse ajoute une illustration au haut de l'écran.  Quand cette fiche "
                                "d'évaluation contient neuf dessins, la leçon est terminée.",
                                "Si l'activité est réussie difficilement, une reprise sera proposée."}) +
                   finVide;
        case 4:
            return Paragraphes({"Cette activité présente deux tableaux contenant chacun un mot et un carré dans "
                                "lequel l'élève doit coller le dessin illustrant le terme.",
                                "Le jeune place le curseur sur l'image qu'il désire mettre dans le carré qui "
                                "clignote; puis, il appuie sur un bouton de la souris.",
                                "Chaque exercice réussi sans erreur ajoute une illustration au haut de l'écran.  "
                                "Quand cette fiche d'évaluation contient neuf dessins, la leçon est terminée."}) +
                   finVide;
        case 5:
            return Paragraphes({"Un des mots d'une phrase est remplacé par un carré.  Parmi les cinq images "
                                "présentées au bas de l'écran, l'élève choisit celle qui illustre le mot absent.",
                                "Pour mettre l'illustration dans le carré, il suffit de cliquer dessus avec la "
                                "souris.",
                                kBonneReponse});
        case 6:
            return Paragraphes({"Pour réaliser cette activité, il faut lire les quatre phrases et choisir celle qui "
                                "s'associe le mieux avec le dessin présenté à la gauche de l'écran.",
                                "Pour indiquer la bonne phrase, il suffit de placer le curseur dessus et d'appuyer "
                                "sur le bouton de la souris.",
                                kBonneReponse});
        case 7:
            return Paragraphes({"Une phrase a été coupée en plusieurs éléments. Ces morceaux sont affichés en "
                                "désordre. L'élève doit replacer ces éléments en ordre afin de reconstituer la "
                                "phrase.",
                                "Pour choisir des mots, il suffit de placer le curseur dessus et d'appuyer sur le "
                                "bouton de la souris.",
                                "Chaque phrase reconstruite sans erreur ajoute une illustration au haut de l'écran.  "
                                "Quand cette fiche d'évaluation contient neuf dessins, la leçon est terminée."});
        case 8:
            return Paragraphes({"Les lettres de deux mots illustrés sont mélangées. L'exercice consiste simplement à "
                                "replacer des lettres en ordre afin d'obtenir l'orthographe exact du terme.",
                                "Après l'écriture d'un mot, l'élève appuie sur touche ENTER ou clique sur le bouton "
                                "CONTINUER.",
                                kAccents, kBonneReponse});
        case 9:
            return Paragraphes({"Un ou plusieurs mots d'une phrase sont remplacés par un dessin. La première lettre "
                                "de chaque terme est indiquée.",
                                "Le jeune complète les mots; puis, il appuie sur touche ENTER ou il clique sur le "
                                "bouton CONTINUER.",
                                kAccents, kBonneReponse});
        default:
            return {};
    }
}

// There is something to write only when a file path is known and the pupil has been identified; if
// either is missing, nothing is saved.
bool EleveAEcrire() {
    const EtatCommun& e = Etat();
    return !e.CheminFichierEleve.empty() && e.EleveIdentifie;
}

void EcritEleveIdentifie() {
    if (EleveAEcrire()) ModuleCommun::EcritFichierEleve(Etat().CheminFichierEleve);
}

// The level of the password item and of the guide.
int NiveauSelonMotsDePasse() {
    // ReglesAcces receives only whether the teacher and manager passwords are set, never their
    // values.
    const EtatCommun& e = Etat();
    return ReglesAcces::NiveauSelonMotsDePasse(!e.MotPasseEnseignant.empty(), !e.MotPasseGestionnaire.empty());
}

}  // namespace

std::string TexteAide(int ecranCourant, int activite) {
    // Only screen 1 (the entry form) and screen 4 (an activity) have text here; aide_Click handles
    // screen 3 before it calls this.
    switch (ecranCourant) {
        case 1: return TexteAideFiche();
        case 4: return TexteAideActivite(activite);
        default: return {};
    }
}

std::string TexteEditeur() {
    const std::string& fin = Etat().FinLigne;
    // The distributor is the program's own; the name, addresses and numbers
    // are invented (reserved fiction numbers, a reserved web domain).
    std::string texte = Cp1252("Ce logiciel est distribué par ...") + fin + fin +
                        Cp1252("DIFFUSION L'ABÉCÉDAIRE IMAGINAIRE") + fin + "12, rue des Alphabets" + fin +
                        "Saint-Lexique" + fin + Cp1252("Québec, Canada  Z9Z 9Z9") + fin + fin +
                        Cp1252("Télécopieur : (555) 555-0199") + fin + fin +
                        "Site Web : https://quobel.example.org";
    // Credits of the pictures shown in the lessons: their source and licence.
    texte += fin + fin + "Dessins : Noto Emoji de Google, licence Apache 2.0";
    return texte;
}

void MDI1::gestion_Click(int index) {
    EtatCommun& e = Etat();
    // An open report is unloaded and its flag cleared before the pupil is saved and the session
    // restarts.
    if (e.BilanOuvert) {
        ui::Ecrans::Decharge("resultat");
        e.BilanOuvert = 0;
    }
    EcritEleveIdentifie();
    // The day's counters go without a summary.
    ModuleCommun::RemiseAZeroLecon();
    ModuleCommun::InitialiseSession();
    // Index 6, called when the submenu opens, still saves and resets, but requests no tool; the
    // chosen submenu item later goes to tache_Click.
    if (index == 4 || index == 6) return;  // the separator; the submenu's title
    e.ModeGestion = index;
    // The password item's level depends on which passwords exist; every other item reads the level
    // set for its menu position in AccesMenus.
    e.NiveauRequis = index == ReglesAcces::kMotPasse
                         ? NiveauSelonMotsDePasse()
                         : ReglesAcces::NiveauPosition(e.AccesMenus, ReglesAcces::PositionGestion(index));
    ModuleCommun::DemandeOutilGestion(index);
}

void MDI1::tache_Click(int index) {
    EtatCommun& e = Etat();
    // Item i maps to mode kPremiereTache + i, and all items share one access position; no save
    // happens here because opening the submenu already ran gestion_Click(6).
    e.ModeGestion = ReglesAcces::kPremiereTache + index;
    e.NiveauRequis = ReglesAcces::NiveauPosition(e.AccesMenus, ReglesAcces::kPositionTaches);
    // The item index is passed on, while ModeGestion holds the full mode.
    ModuleCommun::DemandeOutilGestion(index);
}

void MDI1::quitter_Click(int index) {
    // Both choices save the pupil and show the summary first; only index 1 then quits.
    EcritEleveIdentifie();
    ModuleCommun::MessageBilan();
    if (index == 1) {
        ModuleCommun::QuitteLogiciel();
        return;
    }
    // The form is unloaded before the session resets and loaded again after it, so it opens on the
    // fresh state and is tiled in the workspace.
    ui::Ecrans::Decharge("Feuille1");
    Etat().NiveauAccorde = 0;  // a password must be given again
    ModuleCommun::RemiseAZeroLecon();
    ModuleCommun::InitialiseSession();
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
}

void MDI1::activite_Click(int index) {
    // Counters are reset before the new activity number is stored; Leçons, Gestionnaire and the
    // guide stay disabled while the lesson grid is open.
    ModuleCommun::RemiseAZeroLecon();
    Etat().Activite = index + 1;
    lecons->setEnabled(false);
    gestionnaire->setEnabled(false);
    infor[1]->setEnabled(false);
    // Feuille3 is loaded and tiled before Feuille1 is unloaded.
    ui::Ecrans::Charge("Feuille3");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("Feuille1");
}

void MDI1::bilan_Click() {
    // Loaded afresh, the report shows the current results from the start.
    ui::Ecrans::Decharge("resultat");
    // Unloading first makes Charge build a new report instead of reusing the open one.
    ui::Ecrans::Charge("resultat");
}

void MDI1::aide_Click() {
    const EtatCommun& e = Etat();
    // Screen 3 is the lesson grid, whose help comes from AideChoixLecons.
    if (e.EcranCourant == 3) {
        ModuleCommun::AideChoixLecons();
        return;
    }
    const std::string texte = TexteAide(e.EcranCourant, e.Activite);
    if (!texte.empty()) ui::BoiteMessage(texte, ui::Boutons::Ok, ui::Icone::Exclamation, e.TitreMessage);
}

void MDI1::infor_Click(int index) {
    // The guide follows the same path as a tool: save, reset the counters, set the mode and the
    // level, then the request.
    if (index == 1) {
        EcritEleveIdentifie();
        ModuleCommun::RemiseAZeroLecon();
        Etat().ModeGestion = ReglesAcces::kGuide;
        Etat().NiveauRequis = NiveauSelonMotsDePasse();
        ModuleCommun::DemandeGuide();
        return;
    }
    // The publisher box has no icon and its own title, not TitreMessage.
    ui::BoiteMessage(TexteEditeur(), ui::Boutons::Ok, ui::Icone::Aucune, Cp1252("Éditeur"));
}

void MDI1::MDIForm_QueryUnload() {
    // The summary is shown only when a pupil's file has just been written.
    if (EleveAEcrire()) {
        ModuleCommun::EcritFichierEleve(Etat().CheminFichierEleve);
        ModuleCommun::MessageBilan();
    }
    // Writes again and shows no second summary: the day's counters are 0.
    ModuleCommun::QuitteLogiciel();
}

void BrancheMenusMDI1(MDI1& fenetre) {
    // Each lambda copies its index i, so item i calls its handler with i; the window is also the
    // connection's context, so the connections end when the window is destroyed.
    for (int i = 0; i < static_cast<int>(fenetre.quitter.size()); ++i)
        QObject::connect(fenetre.quitter[i], &QAction::triggered, &fenetre, [&fenetre, i] { fenetre.quitter_Click(i); });
    for (int i = 0; i < static_cast<int>(fenetre.activite.size()); ++i)
        QObject::connect(fenetre.activite[i], &QAction::triggered, &fenetre,
                         [&fenetre, i] { fenetre.activite_Click(i); });
    for (int i = 0; i < static_cast<int>(fenetre.infor.size()); ++i)
        QObject::connect(fenetre.infor[i], &QAction::triggered, &fenetre, [&fenetre, i] { fenetre.infor_Click(i); });
    for (int i = 0; i < static_cast<int>(fenetre.gestion.size()); ++i) {
        if (i == 4 || i == 6) continue;  // the separator; the submenu opens below
        QObject::connect(fenetre.gestion[i], &QAction::triggered, &fenetre, [&fenetre, i] { fenetre.gestion_Click(i); });
    }
    // Opening the lesson-content submenu saves and forgets the pupil first.
    QObject::connect(fenetre.sousMenuTaches, &QMenu::aboutToShow, &fenetre, [&fenetre] { fenetre.gestion_Click(6); });
    for (int i = 0; i < static_cast<int>(fenetre.tache.size()); ++i)
        QObject::connect(fenetre.tache[i], &QAction::triggered, &fenetre, [&fenetre, i] { fenetre.tache_Click(i); });
    // Bilan and Aide are plain bar actions, each with a single handler and no index.
    QObject::connect(fenetre.bilan, &QAction::triggered, &fenetre, [&fenetre] { fenetre.bilan_Click(); });
    QObject::connect(fenetre.aide, &QAction::triggered, &fenetre, [&fenetre] { fenetre.aide_Click(); });
}
