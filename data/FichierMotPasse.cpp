#include "data/FichierMotPasse.h"

#include <filesystem>
#include <fstream>

#include "commun/EtatCommun.h"
#include "data/FichiersDonnees.h"
#include "data/TexteFichier.h"

namespace ModuleCommun {

namespace {

constexpr std::size_t kLongueurAcces = 15;

// A password whose line the file has lost: no hash, so nothing typed
// matches it, and it still counts as a password that exists.
const char* const kMotPasseIllisible = "?";

// False when the file ends before its third line.
bool LitLignes(LecteurLignes& lignes) {
    EtatCommun& e = Etat();
    std::string ligne;
    bool complet = lignes.Ligne(ligne);
    if (complet) e.AccesMenus = ligne;
    for (std::string* motPasse : {&e.MotPasseEnseignant, &e.MotPasseGestionnaire}) {
        complet = complet && lignes.Ligne(ligne);
        // A line that is no hash of this program is kept as it is: the
        // password check refuses every answer to it.
        *motPasse = complet ? ligne : kMotPasseIllisible;
    }
    return complet;
}

// Whether nothing of that name is in its folder (a folder that cannot be
// looked into may hold it).
bool Absent(const std::string& chemin) {
    std::error_code erreur;
    const auto etat = std::filesystem::symlink_status(CheminSysteme(chemin), erreur);
    return etat.type() == std::filesystem::file_type::not_found;
}

}  // namespace

void LitMotsDePasse() {
    EtatCommun& e = Etat();
    e.CodeEtat = 0;
    e.AccesMenus = std::string(kLongueurAcces, '0');
    e.MotPasseEnseignant.clear();
    e.MotPasseGestionnaire.clear();
    const std::string chemin = CheminExistantSansCasse(e.CheminMotPasse);
    std::ifstream fichier;
    if (PeutOuvrir(chemin)) fichier.open(CheminSysteme(chemin), std::ios::binary);
    LecteurLignes lignes(fichier);
    if (!fichier.is_open() || !LitLignes(lignes)) e.CodeEtat = 1;
    // Only a missing file leaves every menu open: one that is there but
    // cannot be read has lost its passwords, as a file cut short has.
    if (!fichier.is_open() && !Absent(chemin))
        e.MotPasseEnseignant = e.MotPasseGestionnaire = kMotPasseIllisible;
}

bool EcritMotsDePasse(const std::string& chemin, const std::string& acces, const std::string& enseignant,
                      const std::string& gestionnaire) {
    const std::string fin = "\r\n";
    return RemplaceFichier(CheminExistantSansCasse(chemin), acces + fin + enseignant + fin + gestionnaire + fin);
}

}  // namespace ModuleCommun
