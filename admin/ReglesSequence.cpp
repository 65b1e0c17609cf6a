/*
 * Filters typed sequence text down to three-digit lesson numbers: "1234 56789 100" keeps "123 567
 * ".
 */
#include "admin/ReglesSequence.h"

namespace ReglesSequence {

std::string EntreesGardees(const std::string& texte) {
    std::string ligne;
    std::string groupe;
    for (const char c : texte) {
        // Any non-digit ends the current run and drops its unfinished group.
        if (c < '0' || c > '9') {
            groupe.clear();
            continue;
        }
        groupe += c;
        if (groupe.size() < 3) continue;
        const int valeur = std::stoi(groupe);
        if (valeur >= 101 && valeur <= 999) ligne += groupe + " ";
        groupe.clear();
    }
    return ligne;
}

}  // namespace ReglesSequence
