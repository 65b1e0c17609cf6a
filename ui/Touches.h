#pragma once
// The key codes that screens compare, in one place. A key that prints a
// character is never one of the named keys: "(" is 40 as a character code
// but it is not Down, "&" is not Up.

class QKeyEvent;

namespace ui {

// The window system's codes of the named keys the screens act on.
enum CodeTouche : int {
    kToucheAucune = 0,  // a printed character, or a key no screen names
    kToucheRetourArriere = 8,
    kToucheTab = 9,
    kToucheEntree = 13,
    kToucheEchap = 27,
    kTouchePagePrecedente = 33,
    kTouchePageSuivante = 34,
    kToucheFin = 35,
    kToucheDebut = 36,
    kToucheGauche = 37,
    kToucheHaut = 38,
    kToucheDroite = 39,
    kToucheBas = 40,
    kToucheSuppr = 46,
};

// The named key of a key press, or kToucheAucune.
CodeTouche ToucheNommee(const QKeyEvent& evenement);
// The same from Qt's key value alone (the tables of tests read it).
CodeTouche ToucheNommee(int cleQt);

// Sends strokes of a named key (press and release), `fois` times, to the
// control that has the keyboard focus now, through the event queue: they
// arrive once the handler that sends them is over. Nothing without a focus.
void EnvoieToucheAuFocus(CodeTouche touche, int fois = 1);

}  // namespace ui
