#pragma once
// Files of the data folder: names are matched without regard to letter case.

#include <filesystem>
#include <string>

// Paths are held as the file system spells them (its own bytes), never as
// Windows-1252: a folder may have any name. Only the names the program makes
// (ASCII) are joined to them.
std::filesystem::path CheminSysteme(const std::string& chemin);

// The current folder, ending with "/".
std::string DossierCourant();

// The path of `nom` in `dossier` (ending with "/"): the existing file whose
// name matches without regard to letter case, else dossier + nom.
std::string CheminSansCasse(const std::string& dossier, const std::string& nom);

// Whether a file name matches a pattern of "*" (any characters) and "?" (one
// character), without regard to letter case; a pattern ending in ".*" also
// takes the names its part before ".*" takes ("*.*" takes every name, with
// or without a dot). The time grows with the name's length times the
// pattern's, whatever the pattern.
bool CorrespondMotif(const std::string& nom, const std::string& motif);

// Whether the file can be opened for reading: a regular file (a FIFO, a
// device or a folder is never opened).
bool PeutOuvrir(const std::string& chemin);

// Removes the temporary files that writes of the data folder's own files
// (lesson files, sequence, settings, passwords) stopped before their
// rename left, once too old to belong to a write still in course.
void SupprimeTemporairesDonnees(const std::string& dossierDonnees);
