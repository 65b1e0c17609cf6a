#pragma once
// The settings screen's rules that need no widget: the pupils' folder typed
// in its box, checked and created, and the criterion option to show.

#include <string>

namespace ReglesParametre {

// The folder the save stores, or accepte false when it is refused.
struct DossierVerifie {
    bool accepte = false;
    std::string dossier;  // Windows-1252, ends with "/"
};

// Checks the pupils' folder typed (blanks around it already removed) and
// creates its folders one level at a time. "A:" or "B:" and anything after
// them stands for the root of that floppy disk ("A:/"), which is never
// created. Any other folder is an absolute path whose names between slashes
// are not empty; a folder that exists already is fine. When one cannot be
// created (a file holds its name, no right to write) the folders made by this
// check are removed again, so a refusal leaves the disk as it was.
DossierVerifie VerifieDossierEleves(const std::string& texte);

// What a typed character puts in the folder box: 0 discards it (blanks,
// control characters, what Windows-1252 cannot hold). Backspace passes. The
// file system tells capitals apart, so letters stay as typed; "\", the
// folder separator of other systems, becomes "/".
char32_t CaractereDossier(char32_t tape);

// The index of the criterion option that shows the stored criterion: 2 for
// 90 % to 5 for 60 %; a value outside 0 to 3 (a damaged file) shows 70 %.
int OptionCritere(int critere);

}  // namespace ReglesParametre
