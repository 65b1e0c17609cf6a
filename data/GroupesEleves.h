#pragma once
// The group folders of the pupils' folder and the pupil files of a group,
// as the registration manager lists them.

#include <string>
#include <vector>

namespace ModuleCommun {

// The numbers (0 to 99, ascending) of the group folders that the pupils'
// folder holds: folders named as the program names them. A listing that
// fails part way gives the groups found before the failure.
std::vector<int> GroupesCrees(const std::string& dossierEleves);

// The paths of the pupil files of a group folder (with its final "/"), in
// the order the file system gives them: regular files, not links, named
// as NomFichierEleve names them. False when the folder cannot be listed.
bool FichiersElevesGroupe(const std::string& dossierGroupe, std::vector<std::string>& chemins);

}  // namespace ModuleCommun
