#pragma once
// Files of the data folder: names are matched without regard to letter case.

#include <filesystem>
#include <string>

// Paths are held as Windows-1252 text; the file system takes them as UTF-8.
std::filesystem::path CheminSysteme(const std::string& chemin);

// The path of `nom` in `dossier` (ending with "/"): the existing file whose
// name matches without regard to letter case, else dossier + nom.
std::string CheminSansCasse(const std::string& dossier, const std::string& nom);

// Whether the file can be opened for reading.
bool PeutOuvrir(const std::string& chemin);
