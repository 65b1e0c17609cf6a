/*
 * Lists the numbered group folders of the pupils' folder and the pupil files of one group folder.
 * Both walk a directory listing that reports errors through an error code rather than throwing, so
 * a failed listing simply ends the walk.
 */
#include "data/GroupesEleves.h"

#include <algorithm>
#include <filesystem>

#include "data/FichierEleve.h"
#include "data/FichiersDonnees.h"

namespace ModuleCommun {

namespace fs = std::filesystem;

namespace {

// "quobe#07" gives 7; -1 for any other name.
int NumeroDossierGroupe(const std::string& nom) {
    if (nom.size() != 8 || nom.compare(0, 6, "quobe#") != 0) return -1;
    const char dizaine = nom[6];
    const char unite = nom[7];
    if (dizaine < '0' || dizaine > '9' || unite < '0' || unite > '9') return -1;
    return (dizaine - '0') * 10 + (unite - '0');
}

}  // namespace

std::vector<int> GroupesCrees(const std::string& dossierEleves) {
    std::vector<int> groupes;
    std::error_code erreur;
    fs::directory_iterator entree(CheminSysteme(dossierEleves), erreur);
    // A failed step sets `erreur` and ends the loop, keeping the groups already found.
    for (; !erreur && entree != fs::directory_iterator(); entree.increment(erreur)) {
        const int numero = NumeroDossierGroupe(entree->path().filename().string());
        std::error_code genre;
        // is_directory follows links, so a link to a folder also counts as a group.
        if (numero >= 0 && entree->is_directory(genre)) groupes.push_back(numero);
    }
    // The listing's order is unspecified; sorting gives the ascending numbers.
    std::sort(groupes.begin(), groupes.end());
    return groupes;
}

bool FichiersElevesGroupe(const std::string& dossierGroupe, std::vector<std::string>& chemins) {
    chemins.clear();
    std::error_code erreur;
    fs::directory_iterator entree(CheminSysteme(dossierGroupe), erreur);
    for (; !erreur && entree != fs::directory_iterator(); entree.increment(erreur)) {
        const std::string nom = entree->path().filename().string();
        std::error_code genre;
        // is_regular_file follows links, so is_symlink is what excludes a link to a regular file.
        if (NomFichierEleveValide(nom) && entree->is_regular_file(genre) && !entree->is_symlink(genre))
            chemins.push_back(dossierGroupe + nom);
    }
    // A listing that fails part way gives false, with `chemins` holding the files found before the
    // failure.
    return !erreur;
}

}  // namespace ModuleCommun
