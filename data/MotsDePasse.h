#pragma once
// The passwords are never kept: only a salted, slow hash of each (Argon2id,
// in libsodium's own encoded string, one line of printable characters).

#include <optional>
#include <string>

namespace MotsDePasse {

// The hash of a password; none when it cannot be made (out of memory).
std::optional<std::string> Empreinte(const std::string& motPasse);

// Whether the password is the one of the hash; never for an empty hash or
// a line that is no hash of this program.
bool Verifie(const std::string& empreinte, const std::string& motPasse);

// Whether a line is a hash as Empreinte makes it: Argon2id with this
// program's costs, nothing before or after it.
bool EstEmpreinte(const std::string& ligne);

// The level a typed password grants against the two hashes: 2 the
// manager's, 1 the teacher's, 0 none (an empty text included).
int NiveauDonne(const std::string& motPasse, const std::string& enseignant, const std::string& gestionnaire);

}  // namespace MotsDePasse
