#pragma once
// Text boxes that admit only some characters, typed or pasted: a rule says,
// for each character, what the box keeps (the character itself, another one
// such as its capital, or nothing).

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace ui {

// What the box keeps for a typed character, knowing whether the box is
// empty: the character to put in, or 0 when the key is refused.
using RegleSaisie = std::function<char32_t(bool boiteVide, char32_t tape)>;

// Acts on a key pressed in the box: true when the key is dealt with here
// (refused, or replaced by the character the rule gives); false leaves it
// to the box (moves, Tab, Delete, keys that type nothing, characters kept
// as they are). A paste by the keyboard is refused.
bool FiltreTouche(QLineEdit* boite, const QKeyEvent& touche, const RegleSaisie& regle);

// A text that reached the box some other way than by a key (the mouse's
// paste) keeps only what the keys would have let in.
void NettoieSaisie(QLineEdit* boite, const RegleSaisie& regle);

}  // namespace ui
