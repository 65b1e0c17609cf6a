#include "ui/Touches.h"

#include <QKeyEvent>

namespace ui {

CodeTouche ToucheNommee(int cleQt) {
    // Qt's named keys live above 0x01000000, where no printed character is.
    switch (cleQt) {
    case Qt::Key_Backspace: return kToucheRetourArriere;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kToucheTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kToucheEntree;
    case Qt::Key_Escape: return kToucheEchap;
    case Qt::Key_PageUp: return kTouchePagePrecedente;
    case Qt::Key_PageDown: return kTouchePageSuivante;
    case Qt::Key_End: return kToucheFin;
    case Qt::Key_Home: return kToucheDebut;
    case Qt::Key_Left: return kToucheGauche;
    case Qt::Key_Up: return kToucheHaut;
    case Qt::Key_Right: return kToucheDroite;
    case Qt::Key_Down: return kToucheBas;
    case Qt::Key_Delete: return kToucheSuppr;
    default: return kToucheAucune;
    }
}

CodeTouche ToucheNommee(const QKeyEvent& evenement) { return ToucheNommee(evenement.key()); }

}  // namespace ui
