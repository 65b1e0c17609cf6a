#pragma once
// The lesson files of the nine activities and the lesson sequence.

#include <string>

namespace ModuleCommun {

// Record mode (modeEnregistrement non-zero): reads lesson NumeroLecon of
// Activite into EnregistrementLu. Index mode (0): counts the lessons into
// nombreLecons and their labels into EtiquettesLecons. CodeEtat 0 done, 1
// failed (also for a file far longer than 99 records).
void LitLecon(int& modeEnregistrement, int& nombreLecons);
// Writes the record of lesson numeroLecon (1 to 99) of activite into its
// lesson file, which comes with the program and is never created. The file
// is rewritten whole through a temporary file in its folder: only the
// record's bytes change; a lesson past the end is appended, blank records
// filling any gap. The file's lock is held from the read to the rename, so
// that a record another copy of the program writes meanwhile is never lost.
// False, with the file as it was, when the file is missing or too long,
// the record has not the activity's length, or the writing fails.
bool EcritLecon(int activite, int numeroLecon, const std::string& enregistrement);
// Reads the first line of the sequence file into LigneSequence (empty when
// the file cannot be read or is too long).
void LitSequence();
// Replaces the sequence file with one line and its CR LF, holding its lock;
// CodeEtat 0 written, 1 failed (the old file then stays as it was).
void EcritSequence(const std::string& ligne);

}  // namespace ModuleCommun
