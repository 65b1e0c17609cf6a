#include "ui/Touches.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

namespace {

// Qt's named keys live above 0x01000000, where no printed character is.
struct Correspondance {
    int cleQt;
    CodeTouche code;
};
// The first key of a code is the one a stroke of that code sends.
constexpr Correspondance kTouches[] = {
    {Qt::Key_Backspace, kToucheRetourArriere},
    {Qt::Key_Tab, kToucheTab},
    {Qt::Key_Backtab, kToucheTab},
    {Qt::Key_Return, kToucheEntree},
    {Qt::Key_Enter, kToucheEntree},
    {Qt::Key_Escape, kToucheEchap},
    {Qt::Key_PageUp, kTouchePagePrecedente},
    {Qt::Key_PageDown, kTouchePageSuivante},
    {Qt::Key_End, kToucheFin},
    {Qt::Key_Home, kToucheDebut},
    {Qt::Key_Left, kToucheGauche},
    {Qt::Key_Up, kToucheHaut},
    {Qt::Key_Right, kToucheDroite},
    {Qt::Key_Down, kToucheBas},
    {Qt::Key_Delete, kToucheSuppr},
};

int CleQt(CodeTouche code) {
    for (const Correspondance& touche : kTouches)
        if (touche.code == code) return touche.cleQt;
    return 0;
}

}  // namespace

CodeTouche ToucheNommee(int cleQt) {
    for (const Correspondance& touche : kTouches)
        if (touche.cleQt == cleQt) return touche.code;
    return kToucheAucune;
}

CodeTouche ToucheNommee(const QKeyEvent& evenement) { return ToucheNommee(evenement.key()); }

void EnvoieToucheAuFocus(CodeTouche touche, int fois) {
    QWidget* focus = QApplication::focusWidget();
    const int cle = CleQt(touche);
    if (!focus || cle == 0) return;
    for (int i = 0; i < fois; ++i) {
        // Posted: the strokes wait their turn in the queue behind what is
        // already there, as the window system's would; a control deleted
        // meanwhile gets none.
        QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, cle, Qt::NoModifier));
        QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, cle, Qt::NoModifier));
    }
}

}  // namespace ui
