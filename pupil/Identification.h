#pragma once
// The identification card of the home screen without its widgets: what each
// box admits, the group folder, the 40-pupil limit, the reading of a known
// pupil and the writing of a new one. Texts are Windows-1252.

#include <QString>
#include <string>

#include "ui/SaisieFiltree.h"

namespace Identification {

// The boxes a pupil types in: the card's élève(0..2) and the frame's Texte1(0..1).
enum class Saisie { Groupe, Prenom, Nom, Activites, LeconDepart };

constexpr char32_t kRetourArriere = 8;
constexpr int kElevesParGroupe = 40;

// How many characters the box holds.
int LongueurMax(Saisie boite);

// The character the box keeps for a typed one: itself, its capital, or 0
// when the key is refused. Backspace passes; Enter is swallowed (0).
char32_t CaractereAdmis(Saisie boite, bool boiteVide, char32_t tape);
// The same as the rule of a box on screen, however the text comes in.
ui::RegleSaisie RegleSaisie(Saisie boite);

// The value of the digits at the start of a text, blanks before them
// skipped: 0 when there are none.
int Valeur(const std::string& texte);

// The group number typed (one or two digits, blanks around allowed), or
// -1 when the text is no group number.
int NumeroGroupeTape(const std::string& texteGroupe);
// The folder of the group typed in the pupils' folder ("5" and "05" alike),
// with its final "/"; empty when the text is no group number.
std::string DossierGroupePour(const std::string& texteGroupe);

// Whether a pupil file path is a coded file name straight inside a group
// folder of the pupils' folder: nothing typed can lead anywhere else.
bool CheminEleveSur(const std::string& chemin, const std::string& dossierEleves);

// Pupil files in the group folder (names the pupil-file coder makes);
// counting stops at 41. A folder that cannot be listed counts 0.
int CompteFichiersEleves(const std::string& dossierGroupe);

// The write-error text for a folder or a file of the pupils' folder.
std::string TexteErreurEcriture(const std::string& chemin);

// The card's "&OK", once its three boxes are valid. Each step leaves the
// shared record as the home screen goes on from it.

// Resets the session and takes the two names, trimmed.
void PrendNoms(const std::string& prenom, const std::string& nom);
// Sets DossierGroupe and creates that folder (one level); false when the
// group text is no group number or the folder cannot be made.
bool OuvreDossierGroupe(const std::string& texteGroupe);
// Builds the pupil's file path and reads his whole file: CodeEtat 0 known,
// 1 no file, 2 damaged; -1 when the path would lie anywhere but straight in
// a group folder of the pupils' folder (then nothing is read).
int LitFicheEleve();
// A known pupil goes on with his list (true) rather than choosing an activity.
bool ContinueSaListe();
// A pupil without a file may not register: his group already holds 40
// pupils (not counted on a floppy). Sets NumeroGroupe.
bool GroupePlein(const std::string& texteGroupe);

// A new pupil's fields before his file is first written: no result yet, his
// activities (trimmed) and start lesson (0 when empty), his plan; neither the
// animation nor the exposure delay of the last pupil read.
void PrepareNouvelEleve(const std::string& activites, const std::string& leconDepart);

// The frame's "&OK": the new pupil's activities and start lesson, his plan,
// his file created in his group folder; he is identified. False when a
// file of his file name is there by now (a namesake registered meanwhile):
// nothing is written and he is not identified.
bool InscritNouvelEleve(const std::string& activites, const std::string& leconDepart);

}  // namespace Identification
