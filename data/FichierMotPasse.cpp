#include "data/FichierMotPasse.h"

#include <sstream>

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

}  // namespace

void LitMotsDePasse() {
    EtatCommun& e = Etat();
    e.CodeEtat = 0;
    e.AccesMenus = std::string(kLongueurAcces, '0');
    e.MotPasseEnseignant.clear();
    e.MotPasseGestionnaire.clear();
    std::string contenu;
    const Lecture lecture =
        LitFichierBorne(CheminExistantSansCasse(e.CheminMotPasse), kTailleMaxPetitFichier, contenu);
    // Only a missing file leaves every menu open.
    if (lecture == Lecture::Absente) {
        e.CodeEtat = 1;
        return;
    }
    // One that is there but cannot be read whole has lost its passwords, as
    // a file cut short has.
    std::istringstream fichier(contenu);
    LecteurLignes lignes(fichier);
    const bool complet = LitLignes(lignes);
    if (lecture != Lecture::Lue || !complet) e.CodeEtat = 1;
}

bool EcritMotsDePasse(const std::string& chemin, const std::string& acces, const std::string& enseignant,
                      const std::string& gestionnaire) {
    const std::string fin = "\r\n";
    return RemplaceFichierVerrouille(CheminExistantSansCasse(chemin),
                                     acces + fin + enseignant + fin + gestionnaire + fin, kTailleMaxPetitFichier);
}

}  // namespace ModuleCommun
