// The look-up on any text, over the shipped word list and tables: the first
// byte gives the activity and the preference, the rest is words, one a line.

#include "commun/EtatCommun.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Recherche.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ChargeDictionnairesLivres();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    if (taille < 1) return 0;
    const int activite = octets[0] % 10;
    const int preference = octets[0] & 0x80 ? -1 : 0;
    std::vector<std::string> mots(1);
    for (std::size_t i = 1; i < taille; ++i) {
        if (octets[i] == '\n')
            mots.emplace_back();
        else
            mots.back() += static_cast<char>(octets[i]);
    }
    fuzz::CherchePartout(mots, activite, preference);
    return 0;
}
