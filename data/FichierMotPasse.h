#pragma once
// The password file "motpasse" of the data folder: three lines, each ended
// by CR LF: the access string (15 characters, one level digit per protected
// manager item), the teacher's password hash, the manager's password hash
// (an empty line for no password).

#include <string>

namespace ModuleCommun {

// Reads the file at CheminMotPasse into AccesMenus, MotPasseEnseignant and
// MotPasseGestionnaire, and notes in MotPasseAbime the file it found damaged
// (below); CodeEtat 0 read, 1 failed. Only without the file is
// every menu open. One that is there but cannot be read whole (no regular
// file, unreadable, over the bound), whose lines hold a control character,
// or whose access line is missing, empty or holds anything but the digits 0,
// 1 and 2 asks for the manager everywhere, and both its passwords are set
// and nobody can give them. Otherwise the access string is kept as it
// stands, whatever its length. A password line that is not empty holds a
// password even when it is no hash this program can check (damaged, cut, or
// scrambled by an earlier program): nobody can give it, so what it guards
// stays closed. A line the file has lost counts as such a password too:
// only an empty line means no password.
void LitMotsDePasse();

// Replaces the file at chemin with the access string and the two hashes,
// holding its lock; false when it cannot be written (the old file then
// stays as it was).
bool EcritMotsDePasse(const std::string& chemin, const std::string& acces, const std::string& enseignant,
                      const std::string& gestionnaire);

}  // namespace ModuleCommun
