/*
 * Feeds any word list to TrouveDessinsMots in batches of at most 30, refilling slots 1 to n of
 * MotsLecon and PrefereCategorie each time with the same preference. Only the picture numbers of
 * the slots just filled are checked.
 */
#include "fuzz/support/Recherche.h"

#include "commun/EtatCommun.h"
#include "data/Dictionnaire.h"
#include "fuzz/support/Fuzz.h"

namespace fuzz {

void CherchePartout(const std::vector<std::string>& mots, int activite, int preference) {
    EtatCommun& e = Etat();
    e.Activite = activite;
    for (std::size_t debut = 0; debut < mots.size(); debut += 30) {
        int nombre = 0;
        // 65 words give batches of 30, 30 and 5, and the last look-up covers slots 1 to 5 only. An
        // empty list runs no batch.
        for (std::size_t i = debut; i < mots.size() && nombre < 30; ++i) {
            ++nombre;
            e.MotsLecon[static_cast<std::size_t>(nombre)] = mots[i];
            e.PrefereCategorie[static_cast<std::size_t>(nombre)] = preference;
        }
        ModuleCommun::TrouveDessinsMots(nombre);
        for (int i = 1; i <= nombre; ++i)
            Exige(e.NumerosDessins[static_cast<std::size_t>(i)] >= 0 &&
                      e.NumerosDessins[static_cast<std::size_t>(i)] < 2000,
                  "a picture number found lies in 0 to 1999");
    }
}

}  // namespace fuzz
