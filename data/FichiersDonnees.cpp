#include "data/FichiersDonnees.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace {
std::string Minuscules(std::string texte) {
    std::transform(texte.begin(), texte.end(), texte.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texte;
}
}  // namespace

std::filesystem::path CheminSysteme(const std::string& chemin) { return std::filesystem::path(chemin); }

std::string DossierCourant() {
    std::error_code erreur;
    const std::string dossier = std::filesystem::current_path(erreur).string();
    return dossier.empty() || dossier.back() == '/' ? dossier : dossier + "/";
}

std::string CheminSansCasse(const std::string& dossier, const std::string& nom) {
    const std::string exact = dossier + nom;
    std::error_code erreur;
    if (std::filesystem::exists(CheminSysteme(exact), erreur)) return exact;
    const std::string cherche = Minuscules(nom);
    // Listed without exceptions: a folder that cannot be read just finds nothing.
    std::filesystem::directory_iterator entree(CheminSysteme(dossier.empty() ? "." : dossier), erreur);
    for (; !erreur && entree != std::filesystem::directory_iterator(); entree.increment(erreur)) {
        const std::string candidat = entree->path().filename().string();
        if (Minuscules(candidat) == cherche) return dossier + candidat;
    }
    return exact;
}

bool PeutOuvrir(const std::string& chemin) {
    std::error_code erreur;
    if (std::filesystem::is_directory(CheminSysteme(chemin), erreur)) return false;
    std::ifstream fichier(CheminSysteme(chemin), std::ios::binary);
    return fichier.is_open();
}
