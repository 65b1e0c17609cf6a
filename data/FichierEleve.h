#pragma once
// The pupil file and the group folders.

#include <string>

#include "data/TexteFichier.h"

namespace ModuleCommun {

// The folder of a group: DossierEleves & "quobe#" & the number on two digits & "/".
std::string CheminDossierGroupe(int numeroGroupe);
// Builds CheminFichierEleve from DossierGroupe and the two names.
void NomFichierEleve();
// Whether NomFichierEleve can make that file name: 2 to 8 capitals or digits,
// a dot, two capitals or digits and a capital.
bool NomFichierEleveValide(const std::string& nom);
// Creates the group folder when it is missing (in an existing pupils' folder:
// one level only) and removes the temporary files that pupil-file writes
// stopped before their rename left in it, once too old to belong to a write
// in course on another computer; false when there is no folder to use (a
// group folder that is a link is none).
bool PrepareDossierGroupe(const std::string& dossierGroupe);
// The pupil files of a group folder (names that NomFichierEleve can make);
// counting stops at `limite`. A folder that cannot be listed counts 0.
int CompteFichiersEleves(const std::string& dossierGroupe, int limite);
// Reads a pupil file (only its two name lines when nomsSeulement is set);
// CodeEtat 0 read, 1 cannot be opened, 2 damaged (also when a name is
// empty, since no such file is ever written).
void LitFichierEleve(const std::string& chemin, int nomsSeulement);
// Writes the current pupil's file whole, after recording a finished lesson
// not recorded yet; false when the file could not be written (nothing is
// left half written). Never through a group folder that is a link. The box
// that offers Retry is the caller's.
bool EcritFichierEleveSansMessage(const std::string& chemin);
// The same for a new pupil: his file is created only where no entry of
// that name exists at that moment. A file that another computer created
// meanwhile is left as it is (NomPris).
Creation EcritNouveauFichierEleveSansMessage(const std::string& chemin);
// Whether the path lies on a floppy disk ("A:" or "B:", any letter case).
bool CheminDisquette(const std::string& chemin);
// Deletes the pupil file, or every pupil file that the last part matches
// with "*" and "?" (CorrespondMotif). Only pupil files go: regular files
// named as NomFichierEleve names them, straight inside a group folder (not a
// link) of the pupils' folder; any other path deletes nothing.
// CodeEtat 0 deleted, 1 failed (also when nothing matched).
void SupprimeFichier(const std::string& chemin);
// Removes a group folder of the pupils' folder (with its final "/") when it
// is empty; false when it stays.
bool SupprimeDossierGroupe(const std::string& dossierGroupe);
// Creates the folders of DossierEleves.
void CreeDossierEleves();

}  // namespace ModuleCommun
