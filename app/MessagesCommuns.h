#pragma once
// Checks and message boxes shared by the home screen, the lesson grid and the
// registration manager, the printer's font set-up and the sort of a group's
// names. The texts are built apart from their boxes, so tests read them.

#include <string>

namespace ui {
class Imprimante;
}

namespace ModuleCommun {

// Checks one field (0 group, 1 first name, 2 last name, 3 activity list,
// 4 start lesson): ChampValide 1 when acceptable, else 0 after a box saying
// why. An acceptable field 3 or 4 closes the instruction panel.
void VerifieChamp(int champ, const std::string& texte);
// Why the field is refused; empty when it is acceptable.
std::string RefusChamp(int champ, const std::string& texte);

// Help box of the lesson grid.
void AideChoixLecons();
std::string TexteAideChoixLecons();

// Help box on choosing items of a list; nom carries its article's ending
// ("e inscription", " nom"), accord the past participle's.
void AideChoixListe(const std::string& nom, const std::string& pronom, const std::string& accord,
                    const std::string& ajout);
std::string TexteAideChoixListe(const std::string& nom, const std::string& pronom, const std::string& accord,
                                const std::string& ajout);

// Refusal of a second pupil with the same names in a group.
void MessageHomonyme();
std::string TexteHomonyme();

// Refusal of a 41st pupil in group NumeroGroupe.
void MessageGroupePlein();
std::string TexteGroupePlein();

// The printer's font: size, bold, black, Arial.
void PrepareImprimante(ui::Imprimante& imprimante, int taille, int gras);

// Names the file that the last printed document went to, when it went to a
// PDF file for want of a printer and that file was written.
void MessageFichierImprime();
std::string TexteFichierImprime(const std::string& chemin);

// Sorts NomsGroupe(0..nombre - 1) by character codes (accented capitals after
// Z), moving FichiersGroupe with them.
void TrieNoms(int nombre);

}  // namespace ModuleCommun
