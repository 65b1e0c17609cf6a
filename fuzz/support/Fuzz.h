#pragma once
// What the fuzz targets share: a private folder for the files they read,
// the shipped data, and the breaking of a property as a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// This process's own folder (in memory when the system has one), ending
// with "/"; removed when the process ends normally.
const std::string& Dossier();

// Writes the bytes to the file `nom` of that folder, replacing it; its path.
std::string Ecrit(const std::string& nom, const std::uint8_t* octets, std::size_t taille);
std::string Ecrit(const std::string& nom, const std::string& octets);
// The file's bytes; "" when it cannot be read.
std::string Lit(const std::string& chemin);
bool Existe(const std::string& chemin);
void Supprime(const std::string& chemin);

// The file of the shipped data folder (donnees/), whole.
std::string Livre(const std::string& nom);

// Loads the shipped word list and data tables into the shared state; stops
// the process when they cannot be read.
void ChargeDictionnairesLivres();

// Words of the shipped lessons of activities 1 to 3: a word list to look up.
const std::vector<std::string>& MotsLivres();
// Sixty of them, from a place that `choix` gives: enough to reach every
// block of a word list without slowing each run down.
std::vector<std::string> QuelquesMotsLivres(std::size_t choix);

// A broken property: says which on the error output and aborts, so that
// libFuzzer keeps the input that broke it.
[[noreturn]] void Echec(const char* propriete);
inline void Exige(bool tenue, const char* propriete) {
    if (!tenue) Echec(propriete);
}

}  // namespace fuzz
