#pragma once
// The password file "motpasse" of the data folder: three lines, each ended
// by CR LF: the access string (15 characters, one level digit per protected
// manager item), the teacher's password hash, the manager's password hash
// (an empty line for no password).

#include <string>

namespace ModuleCommun {

// Reads the file at CheminMotPasse into AccesMenus, MotPasseEnseignant and
// MotPasseGestionnaire; CodeEtat 0 read, 1 failed. A missing or damaged file
// leaves every menu open, or what was read before the damage; a password
// line that is no hash of this program counts as no password.
void LitMotsDePasse();

// Whether a line is an access string as the password screen writes it: 15
// characters, the first seven "0", "1" or "2".
bool EstAccesMenus(const std::string& ligne);

// Replaces the file at chemin with the access string and the two hashes,
// holding its lock; false when it cannot be written (the old file then
// stays as it was).
bool EcritMotsDePasse(const std::string& chemin, const std::string& acces, const std::string& enseignant,
                      const std::string& gestionnaire);

}  // namespace ModuleCommun
