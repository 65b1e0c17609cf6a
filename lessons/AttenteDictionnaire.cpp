#include "app/EtatCommun.h"
#include "data/Dictionnaire.h"

namespace ModuleCommun {
// Placeholder until the look-up exists: no word has a picture.
void TrouveDessinsMots(int n) {
    for (int i = 1; i <= n && i < static_cast<int>(Etat().NumerosDessins.size()); ++i) Etat().NumerosDessins[i] = 0;
}
}  // namespace ModuleCommun
