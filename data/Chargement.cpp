#include "data/Chargement.h"

namespace ModuleCommun {

// Placeholders until the picture banks and the word list are loaded.
bool ChargeBanquesDessins() { return true; }
bool ChargeDictionnaires(std::string&) { return true; }

}  // namespace ModuleCommun
