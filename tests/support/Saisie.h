#pragma once
// What the tests of the text boxes share: every way a text reaches a box as
// the window system delivers it, and the editing keys compared with those
// of a box that has no rule.

#include <QKeySequence>
#include <QString>
#include <vector>

class QLineEdit;
class QWidget;

namespace test {

// The ways a text comes into a box.
enum class Voie {
    Touches,        // typed key by key
    MethodeSaisie,  // committed at once by an input method
    CtrlV,          // pasted by Ctrl+V
    MajInser,       // pasted by Shift+Insert
    Coller,         // the box's own paste (its menu's, the middle button's)
    Depot,          // dragged over the box and dropped where the caret stands
    BoutonMilieu,   // the middle button, where the window system has a selection
};

// Every way this platform has.
std::vector<Voie> Voies();
const char* NomVoie(Voie voie);

// The text reaches the box that way, its caret staying where it is.
void Arrive(QLineEdit* boite, Voie voie, const QString& texte);

// A standard editing key pressed and released as the window system sends
// it: Ctrl with a letter carries its control character (enLettre: the letter
// itself, as QTest sends it); other keys carry no text.
void Raccourci(QWidget* controle, QKeySequence::StandardKey raccourci, bool enLettre = false);

// For each way: the box given `avant` (caret at its end), then `texte`
// arriving, holds `attendu` (`avant` when the box takes no drops and the
// text is dropped).
void VerifieVoies(QLineEdit* boite, const QString& avant, const QString& texte, const QString& attendu);

// The editing keys (select all, copy, cut, paste, undo, redo), pressed as
// the window system sends them (Ctrl with a letter carries its control
// character, or the letter itself as QTest sends it), do in the box what they
// do in a box without a rule: the same text, selection, caret and clipboard
// after each. `exemple`: a text the box keeps as it is.
void VerifieRaccourcis(QLineEdit* boite, const QString& exemple);

}  // namespace test
