#pragma once
// The lesson files of the nine activities and the lesson sequence.

#include <string>

namespace ModuleCommun {

// Record mode (modeEnregistrement non-zero): reads lesson NumeroLecon of
// Activite into EnregistrementLu. Index mode (0): counts the lessons into
// nombreLecons and their labels into EtiquettesLecons. CodeEtat 0 done, 1 failed.
void LitLecon(int& modeEnregistrement, int& nombreLecons);
// Reads the first line of the sequence file into LigneSequence.
void LitSequence();
// Replaces the sequence file with one line and its CR LF; CodeEtat 0 written,
// 1 failed (the old file then stays as it was).
void EcritSequence(const std::string& ligne);

}  // namespace ModuleCommun
