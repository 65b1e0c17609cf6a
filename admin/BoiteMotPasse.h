#pragma once
// A password box of the password screens: at most twelve characters, typed
// keys upper-cased and filtered, nothing pasted or dropped in.

class QKeyEvent;
class QLineEdit;

namespace BoiteMotPasse {

// Gives the box its limits and its clean-up of any text not typed key by key.
void Prepare(QLineEdit* boite);

// The key filter of a key press in the box: true when the key is used up
// (refused, or put in as its capital), false when the box takes it.
bool FiltreTouche(QLineEdit* boite, const QKeyEvent& touche);

}  // namespace BoiteMotPasse
