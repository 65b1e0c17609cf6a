#pragma once
// A lesson file under test: the first byte of the input chooses the
// activity, the rest is the file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes the rest as the lesson file of the activity chosen by `choix`, in
// the fuzz folder, which becomes DossierDonnees; the activity (1 to 9).
int EcritFichierLecons(std::uint8_t choix, const std::uint8_t* octets, std::size_t taille);

struct Index {
    int nombre = 0;
    std::array<std::string, 99> etiquettes{};
    bool operator==(const Index& autre) const { return nombre == autre.nombre && etiquettes == autre.etiquettes; }
};
// The lesson file of `activite` read in index mode; CodeEtat is left as read.
Index LitIndex(int activite);
// The record of lesson `numero` read in record mode (into EnregistrementLu).
void LitEnregistrement(int activite, int numero);

}  // namespace fuzz
