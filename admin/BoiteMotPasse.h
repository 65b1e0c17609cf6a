#pragma once
// A password box of the password screens: at most twelve characters, upper-
// cased and filtered however they come in.

class QKeyEvent;
class QLineEdit;

namespace BoiteMotPasse {

// Gives the box its limits and its rule.
void Prepare(QLineEdit* boite);

// The key filter of a key press in the box: true when the key is used up
// (its character refused or put in as its capital), false when the box acts
// on it (Backspace, moves, the editing keys).
bool FiltreTouche(QLineEdit* boite, const QKeyEvent& touche);

}  // namespace BoiteMotPasse
