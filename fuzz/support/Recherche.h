#pragma once
// Look-ups over whatever word list and tables the state holds.

#include <string>
#include <vector>

namespace fuzz {

// Looks the words up 30 at a time, in the activity and with the preference
// given; checks that every picture number found is one the list can hold.
void CherchePartout(const std::vector<std::string>& mots, int activite, int preference);

}  // namespace fuzz
