// The data tables "donnee.dic": any bytes load or are refused without
// fault beside the shipped word list, and tables that load serve the
// look-up of words of the shipped lessons.

#include "commun/EtatCommun.h"
#include "data/Chargement.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Recherche.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Ecrit("mots.dic", fuzz::Livre("mots.dic"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    RemetEtatAZero();
    Etat().DossierDonnees = fuzz::Dossier();
    fuzz::Ecrit("donnee.dic", octets, taille);
    std::string enDefaut;
    const bool chargees = ModuleCommun::ChargeDictionnaires(enDefaut);
    fuzz::Exige(chargees == enDefaut.empty(), "a refused file is named");
    if (chargees) fuzz::CherchePartout(fuzz::QuelquesMotsLivres(taille), 1 + static_cast<int>(taille % 9), taille % 2 ? -1 : 0);
    return 0;
}
