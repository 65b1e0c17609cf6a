#pragma once
// The pictures that a lesson shows at the same time, and the pairs of words
// among them that show one drawing: several picture numbers may share one
// drawing (synonyms of the picture bank), and a few drawings look alike.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace DessinsMontres {

struct MotIllustre {
    std::string mot;  // as the player looks it up (Windows-1252)
    int numero = 0;   // its picture
    int item = 0;     // its item in the lesson, from 1 (activity 6: its row)
};

// The words of a lesson and the pictures the player finds for them, with the
// player's own cutting of the lines. `items` are the lesson's items (activity
// 6: the twelve words of the rows).
std::vector<MotIllustre> MotsIllustres(int activite, const std::vector<std::string>& items);

// Whether the player can show the pictures of a and b at the same time.
bool MontresEnsemble(int activite, const MotIllustre& a, const MotIllustre& b);

// The pairs of different words shown at the same time whose pictures have
// one drawing; `dessin` gives the drawing of a picture number.
std::vector<std::pair<MotIllustre, MotIllustre>> MemesDessins(int activite, const std::vector<MotIllustre>& mots,
                                                             const std::function<std::string(int)>& dessin);

}  // namespace DessinsMontres
