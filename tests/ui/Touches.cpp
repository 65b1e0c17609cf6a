/*
 * Tests how key presses map to named key codes, and how keystrokes sent to the focused control
 * wait in the event queue and then reach the control that had the focus when they were sent.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "ui/Touches.h"

namespace {

// A key press as the window system gives it: Qt's key value and the text typed.
QKeyEvent Appui(int cle, const QString& texte = {}) { return QKeyEvent(QEvent::KeyPress, cle, Qt::NoModifier, texte); }

TEST(Touches, PrintedCharactersAreNeverNamedKeys) {
    // Each of these characters has the code of a named key of the window system.
    struct Cas {
        QChar caractere;
        const char* collision;
    };
    const Cas cas[] = {{'(', "Down"}, {'&', "Up"}, {'\'', "Right"}, {'%', "Left"}, {'$', "Home"},
                       {'#', "End"},  {'.', "Delete"}, {'!', "PageUp"}, {'"', "PageDown"},
                       {'\r', "Enter as a code"}, {'\b', "Backspace as a code"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.collision);
        // The key value equals the character's own code, and the text typed is that character;
        // such a press must give kToucheAucune so that typed punctuation is never taken for a
        // navigation key.
        EXPECT_EQ(ui::ToucheNommee(Appui(c.caractere.unicode(), QString(c.caractere))), ui::kToucheAucune);
    }
}

TEST(Touches, NamedKeysGiveTheirCodes) {
    struct Cas {
        int cle;
        ui::CodeTouche code;
    };
    const Cas cas[] = {{Qt::Key_Return, ui::kToucheEntree},   {Qt::Key_Enter, ui::kToucheEntree},
                       {Qt::Key_Down, ui::kToucheBas},        {Qt::Key_Up, ui::kToucheHaut},
                       {Qt::Key_Left, ui::kToucheGauche},     {Qt::Key_Right, ui::kToucheDroite},
                       {Qt::Key_Home, ui::kToucheDebut},      {Qt::Key_End, ui::kToucheFin},
                       {Qt::Key_Delete, ui::kToucheSuppr},    {Qt::Key_Backspace, ui::kToucheRetourArriere},
                       {Qt::Key_Tab, ui::kToucheTab},         {Qt::Key_Escape, ui::kToucheEchap},
                       {Qt::Key_PageUp, ui::kTouchePagePrecedente}, {Qt::Key_PageDown, ui::kTouchePageSuivante},
                       {Qt::Key_F1, ui::kToucheAucune},       {Qt::Key_A, ui::kToucheAucune}};
    // Each press has a key value and no text; F1 and a letter have no code.
    for (const Cas& c : cas) EXPECT_EQ(ui::ToucheNommee(Appui(c.cle)), c.code) << c.cle;
}

TEST(Touches, StrokesSentToTheFocusArriveThroughTheQueue) {
    QWidget fenetre;
    auto* zone = new QLineEdit(&fenetre);
    auto* autre = new QLineEdit(&fenetre);
    fenetre.show();
    fenetre.activateWindow();
    zone->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), zone);
    zone->setText("abcd");

    // setText left the cursor at 4; once the queue runs, Home and then three Rights bring it to 3,
    // even though the focus has moved to autre by then.
    ui::EnvoieToucheAuFocus(ui::kToucheDebut);
    ui::EnvoieToucheAuFocus(ui::kToucheDroite, 3);
    EXPECT_EQ(zone->cursorPosition(), 4) << "nothing before the queue runs";
    // The strokes go to the control focused when they were sent.
    autre->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(zone->cursorPosition(), 3);
    EXPECT_EQ(zone->text(), "abcd");

    // Without a control that has the focus, nothing is sent.
    fenetre.hide();
    QApplication::processEvents();
    // The stroke is sent only when no control has the focus, so the cursor must stay at 3.
    if (!QApplication::focusWidget()) ui::EnvoieToucheAuFocus(ui::kToucheFin);
    QApplication::processEvents();
    EXPECT_EQ(zone->cursorPosition(), 3);
}

}  // namespace
