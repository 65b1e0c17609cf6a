#pragma once
// The password screens without their widgets: what a password box admits,
// the access string the rows make, and which password a save still lacks.

#include <QString>
#include <array>
#include <string>

namespace ReglesMotPasse {

constexpr int kLongueurMax = 12;
constexpr int kRangees = 7;
constexpr char32_t kRetourArriere = 8;

// The character a password box keeps for a typed one: its capital when that
// is a digit, a letter "A" to "Z", ":" or "\"; Backspace passes; 0 refused.
char32_t CaractereAdmis(char32_t tape);
// What a box keeps of a text that reached it some other way than by a key.
QString TexteAdmis(const QString& texte);

// The access string with the level of each row (0 Tous, 1 Enseignant,
// 2 Gestionnaire) in its first seven characters; the others stay, up to the
// fifteenth ("0" where they are missing).
std::string AccesChoisi(std::string acces, const std::array<int, kRangees>& niveaux);

// The password a save lacks: 1 the teacher's (some row chose "Enseignant"),
// else 2 the manager's (some row chose "Gestionnaire"), else 0.
int MotPasseManquant(const std::array<int, kRangees>& niveaux, bool enseignant, bool gestionnaire);

}  // namespace ReglesMotPasse
