#pragma once
// The settings file "defaut" and its copy: the pupils' folder and six options.

#include <string>

namespace ModuleCommun {

// The six options as they stand before any settings file is read.
void ParametresParDefaut();
// Reads the settings at chemin into ParametresGestion; CodeEtat 0 read, 1
// failed (also for a file that is no regular file or is too long). A
// pupils' folder stored without its final "/" gets one.
void LitParametres(const std::string& chemin);
// Writes ParametresGestion to chemin, holding its lock; CodeEtat 0 written, 1 failed.
void EcritParametres(const std::string& chemin);

}  // namespace ModuleCommun
