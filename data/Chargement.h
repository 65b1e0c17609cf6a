#pragma once
// What the start-up's first tick loads: the picture banks, the word list and
// the data tables.

#include <string>

namespace ModuleCommun {

// Loads the three picture banks; false when one cannot be loaded.
bool ChargeBanquesDessins();
// Loads "mots.dic" and "donnee.dic" of the data folder into
// TablesDictionnaire; false on failure, with the path of the file at fault.
bool ChargeDictionnaires(std::string& cheminEnDefaut);

}  // namespace ModuleCommun
