#include "data/FichierMotPasse.h"

#include <sstream>

#include "commun/EtatCommun.h"
#include "data/FichiersDonnees.h"
#include "data/MotsDePasse.h"
#include "data/TexteFichier.h"

namespace ModuleCommun {

namespace {

constexpr std::size_t kLongueurAcces = 15;
constexpr std::size_t kItemsProteges = 7;

bool LitLignes(LecteurLignes& lignes) {
    EtatCommun& e = Etat();
    std::string ligne;
    if (!lignes.Ligne(ligne) || !EstAccesMenus(ligne)) return false;
    e.AccesMenus = ligne;
    for (std::string* motPasse : {&e.MotPasseEnseignant, &e.MotPasseGestionnaire}) {
        if (!lignes.Ligne(ligne)) return false;
        // The scrambled passwords of earlier files are no hashes: no password.
        if (MotsDePasse::EstEmpreinte(ligne)) *motPasse = ligne;
    }
    return true;
}

}  // namespace

bool EstAccesMenus(const std::string& ligne) {
    if (ligne.size() != kLongueurAcces) return false;
    for (std::size_t i = 0; i < kItemsProteges; ++i)
        if (ligne[i] < '0' || ligne[i] > '2') return false;
    return true;
}

void LitMotsDePasse() {
    EtatCommun& e = Etat();
    e.CodeEtat = 0;
    e.AccesMenus = std::string(kLongueurAcces, '0');
    e.MotPasseEnseignant.clear();
    e.MotPasseGestionnaire.clear();
    std::string contenu;
    const Lecture lecture =
        LitFichierBorne(CheminExistantSansCasse(e.CheminMotPasse), kTailleMaxPetitFichier, contenu);
    // A file that is there but cannot be read whole reads as an empty, damaged one.
    std::istringstream fichier(contenu);
    LecteurLignes lignes(fichier);
    if (lecture == Lecture::Absente || !LitLignes(lignes)) e.CodeEtat = 1;
}

bool EcritMotsDePasse(const std::string& chemin, const std::string& acces, const std::string& enseignant,
                      const std::string& gestionnaire) {
    const std::string fin = "\r\n";
    return RemplaceFichierVerrouille(CheminExistantSansCasse(chemin),
                                     acces + fin + enseignant + fin + gestionnaire + fin);
}

}  // namespace ModuleCommun
