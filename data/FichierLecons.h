#pragma once
// The lesson files of the nine activities and the lesson sequence.

namespace ModuleCommun {

// Record mode (modeEnregistrement non-zero): reads lesson NumeroLecon of
// Activite into EnregistrementLu. Index mode (0): counts the lessons into
// nombreLecons and their labels into EtiquettesLecons. CodeEtat 0 done, 1 failed.
void LitLecon(int& modeEnregistrement, int& nombreLecons);
// Reads the first line of the sequence file into LigneSequence.
void LitSequence();

}  // namespace ModuleCommun
