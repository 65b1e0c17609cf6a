#pragma once
// The registration manager without its widgets: its captions per mode, the
// grid of groups, the listing of a group, and registering, modifying and
// deleting pupil files. Texts are Windows-1252; the lists of the group are
// FichiersGroupe and NomsGroupe of the shared record.

#include <string>
#include <vector>

namespace ReglesInscription {

// ModeGestion of the registration manager.
enum Mode : int { kInscrire = 0, kModifier = 1, kSupprimer = 2, kResultats = 3 };

// Registrations listed at most for one group.
constexpr int kInscriptionsListees = 51;

// "Inscrire des utilisateurs"...; the main window's caption adds it after "QUOBEL   ".
std::string TitreMode(int mode);
std::string TitreFenetre(int mode);

// ---- The grid of groups, in twips of the group panel

// Subtracted from the x of the group numbers and of the no-group message.
int DecalageGrille(int mode);
struct Position {
    double x = 0;
    double y = 0;
};
// Where the rang-th group found (from 0) is printed: rows of twenty.
Position PlaceNumeroGroupe(int rang, int mode);
// A number of one digit with a blank before it, of two without.
std::string TexteNumeroGroupe(int numero);
// Where "Aucun groupe n'a été créé." is printed.
Position PlaceAucunGroupe(int mode);

// ---- The group chosen and its list

// The group typed on two digits: "7" and "07" give "07".
std::string CodeGroupe(const std::string& texteGroupe);
// The trimmed name, one blank and the trimmed first name.
std::string NomAffiche(const std::string& prenom, const std::string& nom);
// Fills FichiersGroupe and NomsGroupe from entry 0 with the registrations
// of the group folder, in the order the folder gives them: pupil files
// whose two names are not both empty, at most kInscriptionsListees.
// Returns their number, or -1 when the folder cannot be listed. PrenomEleve
// and NomEleve are left empty.
int ListeInscriptions(const std::string& dossierGroupe);

// "Noms des 5 élèves" (one or none: "Noms des  élèves").
std::string TitreListe(int nombre);
// "Fiche d'inscription #" and the number of the entry being typed.
std::string TitreFiche(int nombreInscrits);
// The refusal of a group without registrations.
std::string TexteGroupeVide(int numeroGroupe);

// The path NomFichierEleve gives to these names in DossierGroupe (the
// shared names are left as they are).
std::string CheminPour(const std::string& prenom, const std::string& nom);

// ---- One registration as typed in the boxes

struct Saisie {
    std::string prenom;       // trimmed
    std::string nom;          // trimmed
    std::string activites;    // trimmed
    std::string leconDepart;  // empty when its box is hidden
    bool reprise = false;     // "Oui" selected
};

enum class Issue {
    Ecrite,        // the pupil file is written
    Inchangee,     // nothing changed: nothing written
    Homonyme,      // the names code to the file of another pupil of the group
    EchecEcriture  // the user gave up after a write error (nothing lost)
};

// A new pupil of the group DossierGroupe: his fields, his plan, his file
// created only where no entry of his file name is at that moment (Homonyme
// otherwise, also when another computer registered one meanwhile).
Issue Inscrit(const Saisie& saisie);

// The registration as it was read, to tell what has changed.
struct FicheLue {
    std::string activites;  // trimmed
    int leconDepart = 0;
    int reprise = 0;  // as the file held it: any value other than -1 is written back as 0
};

// Writes the changes to the pupil whose file the shared record holds (read
// whole, CheminFichierEleve its path) and who is entry `rang` of the
// group's `nombre` listed. New activities or a new start lesson restart his
// plan; his results stay. New names rename his file (the new one created
// only where no entry of that name is, the old one deleted once the new
// one is written) and sort the lists again.
Issue Modifie(const Saisie& saisie, const FicheLue& lue, int rang, int nombre);

// ---- Deleting and choosing

// How many of the lines 0..dernierRang are chosen.
int NombreChoisies(const std::vector<bool>& choisies, int dernierRang);
// Deletes the files of the chosen entries among the `nombre` listed. When
// every one is gone the lists are packed and `nombre` counts what is left;
// at the first failure it stops (the entries deleted before it keep their
// place, with an empty name) and returns false.
bool SupprimeChoisies(const std::vector<bool>& choisies, int& nombre);
// Deletes the pupil files of a group folder (with its final "/"), then the
// folder when nothing else is left in it; false when no pupil file could be
// deleted or one of them stays.
bool SupprimeGroupe(const std::string& dossierGroupe);
// The same for the groups 0 to 99 of the pupils' folder, every failure
// passed over.
void SupprimeTousLesGroupes();

}  // namespace ReglesInscription
