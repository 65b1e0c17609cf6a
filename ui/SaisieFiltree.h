#pragma once
// Text boxes that admit only some characters. A box's rule says, for each
// character that reaches it, what the box keeps: the character itself,
// another one in its place (such as its capital), or nothing. Every way a
// text comes in goes through the rule, one character after the other, as if
// they were typed in turn: a key, a letter composed by an input method (how
// dead keys and accents arrive), a paste (by the keys or the mouse's middle
// button), a drop, or any other edit of the user's. The editing keys (select
// all, copy, cut, paste, undo, redo) keep working as in any box.

#include <QString>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace ui {

// The box as a character reaches it, before the character goes in.
struct EtatBoite {
    QString texte;
    // Where the character goes: the caret, or the start of the selection it
    // replaces.
    int position = 0;
    bool Vide() const { return texte.isEmpty(); }
};

// What the box keeps for a character: itself, another one in its place, or
// 0 when it refuses it. Control characters never reach a rule (Backspace,
// Delete and the editing keys are the box's own; Enter types nothing).
using RegleSaisie = std::function<char32_t(const EtatBoite& boite, char32_t caractere)>;

// Gives the box its rule, once, when the screen makes the box. The box's
// length limit still holds; it counts the text once the character is in.
void FiltreSaisie(QLineEdit* boite, RegleSaisie regle);

// A key pressed in a box that has a rule, once the screen has dealt with the
// keys it acts on itself (Enter, the arrows that move between boxes): true
// when the key is used up here (its characters went through the rule; a
// paste, an undo or a redo was done; Enter, which types nothing), false when
// the box does the rest (Backspace, Delete, moves, Tab, select all, copy,
// cut, and keys that type nothing, such as a dead key).
bool FiltreTouche(QLineEdit* boite, const QKeyEvent& touche);

// Select all and copy: editing keys that leave the text as it is.
bool RaccourciLecture(const QKeyEvent& touche);

}  // namespace ui
