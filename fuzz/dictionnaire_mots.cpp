// The word list "mots.dic": any bytes load without fault beside the
// shipped data tables, and words of the shipped lessons are looked up in them.

#include "commun/EtatCommun.h"
#include "data/Chargement.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Recherche.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Ecrit("donnee.dic", fuzz::Livre("donnee.dic"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    RemetEtatAZero();
    Etat().DossierDonnees = fuzz::Dossier();
    fuzz::Ecrit("mots.dic", octets, taille);
    std::string enDefaut;
    fuzz::Exige(ModuleCommun::ChargeDictionnaires(enDefaut), "any word list loads");
    fuzz::CherchePartout(fuzz::QuelquesMotsLivres(taille), 1 + static_cast<int>(taille % 9), taille % 2 ? -1 : 0);
    return 0;
}
