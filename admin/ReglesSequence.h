#pragma once
// What the sequence editor keeps of the text typed in its box.

#include <string>

namespace ReglesSequence {

// The well-formed lesson numbers of the text, in their order, each followed
// by one blank. Only digits count: a run of digits is cut into groups of
// three from its first digit, a shorter group left at its end is dropped,
// and a group is kept when its value lies between 101 and 999.
std::string EntreesGardees(const std::string& texte);

}  // namespace ReglesSequence
