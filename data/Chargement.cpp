#include "data/Chargement.h"

namespace ModuleCommun {

// Placeholders until the picture banks and the word list are loaded.
bool ChargeBanquesDessins() { return true; }

}  // namespace ModuleCommun
