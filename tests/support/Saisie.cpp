/*
 * Drives QLineEdit boxes the way the window system would, using key events built from a standard
 * shortcut's first binding and each way a text can arrive: typed, committed by an input method,
 * pasted by keys or by the box, dropped, or middle-clicked. VerifieVoies replays every way Voies
 * lists on a box reset to the same text before each. VerifieRaccourcis replays a fixed run of
 * editing keys on the box and on a plain witness box, step by step. Both boxes share the one
 * application clipboard, so its content is put back between the two halves of each step.
 */
#include "tests/support/Saisie.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/Support.h"

namespace test {

namespace {

QClipboard& PressePapiers() { return *QApplication::clipboard(); }

// A press and then its release, both sent straight to the control, so its own handlers see the
// pair without the focus or an event queue in between.
void EnvoieTouche(QWidget* controle, int cle, Qt::KeyboardModifiers modificateurs, const QString& texte) {
    QKeyEvent appui(QEvent::KeyPress, cle, modificateurs, texte);
    QApplication::sendEvent(controle, &appui);
    QKeyEvent relache(QEvent::KeyRelease, cle, modificateurs, texte);
    QApplication::sendEvent(controle, &relache);
}

// Where the caret of the box stands, in the box.
QPoint PointCurseur(const QLineEdit* boite) {
    // The centre of the caret's rectangle as the input method query reports it, in the box's
    // coordinates, so that drops and middle clicks land at the caret.
    return boite->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// Dragged over the box, then dropped: a box that takes no drops gets none.
void Depose(QLineEdit* boite, const QString& texte) {
    // The drop follows the enter with the same point, action and data. Whether the box takes it is
    // left to its own handlers, and VerifieVoies then expects the text unchanged when acceptDrops
    // is off.
    QMimeData donnees;
    donnees.setText(texte);
    const QPoint point = PointCurseur(boite);
    QDragEnterEvent entree(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(boite, &entree);
    QDropEvent depot(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(boite, &depot);
}

// What an editing key leaves to be seen.
struct Vu {
    QString texte;
    QString selection;
    int curseur = 0;
    QString pressePapiers;
};

// The clipboard is recorded too, since copy and cut change it.
Vu Releve(const QLineEdit& boite) {
    return {boite.text(), boite.selectedText(), boite.cursorPosition(), PressePapiers().text()};
}

}  // namespace

void Raccourci(QWidget* controle, QKeySequence::StandardKey raccourci, bool enLettre) {
    // Only the first key combination of the first binding this platform gives the standard key is
    // used.
    const QKeyCombination combinaison = QKeySequence::keyBindings(raccourci).value(0)[0];
    const int cle = combinaison.key();
    const Qt::KeyboardModifiers modificateurs = combinaison.keyboardModifiers();
    QString texte;
    // A text only for Ctrl with a letter. For example, Ctrl+C gives Key_C - Key_A = 2, so 'c' ('C'
    // with Shift) when enLettre, and otherwise the character 2 + 1 = 3. Every other key goes with
    // empty text.
    if (cle >= Qt::Key_A && cle <= Qt::Key_Z && (modificateurs & Qt::ControlModifier)) {
        const QChar lettre(static_cast<char16_t>(cle - Qt::Key_A + (modificateurs & Qt::ShiftModifier ? 'A' : 'a')));
        texte = enLettre ? QString(lettre) : QString(QChar(static_cast<char16_t>(cle - Qt::Key_A + 1)));
    }
    EnvoieTouche(controle, cle, modificateurs, texte);
}

std::vector<Voie> Voies() {
    std::vector<Voie> voies = {Voie::Touches, Voie::MethodeSaisie, Voie::CtrlV, Voie::MajInser, Voie::Coller,
                               Voie::Depot};
    // The middle-button way is added only where the clipboard has a selection mode; without one
    // the list holds six ways.
    if (PressePapiers().supportsSelection()) voies.push_back(Voie::BoutonMilieu);
    return voies;
}

const char* NomVoie(Voie voie) {
    switch (voie) {
    case Voie::Touches: return "typed";
    case Voie::MethodeSaisie: return "input method";
    case Voie::CtrlV: return "Ctrl+V";
    case Voie::MajInser: return "Shift+Insert";
    case Voie::Coller: return "the box's paste";
    case Voie::Depot: return "dropped";
    case Voie::BoutonMilieu: return "middle button";
    }
    // Reached only for a value outside the enum.
    return "";
}

void Arrive(QLineEdit* boite, Voie voie, const QString& texte) {
    switch (voie) {
    case Voie::Touches:
        // Tape takes UTF-8, so the text is converted here and back there.
        Tape(boite, texte.toUtf8().constData());
        break;
    case Voie::MethodeSaisie: {
        // A commit with no preedit, so the whole text lands at once.
        QInputMethodEvent composition;
        composition.setCommitString(texte);
        QApplication::sendEvent(boite, &composition);
        break;
    }
    case Voie::CtrlV:
        PressePapiers().setText(texte);
        EnvoieTouche(boite, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        break;
    case Voie::MajInser:
        PressePapiers().setText(texte);
        // No text with the key, like every non-letter key Raccourci sends.
        EnvoieTouche(boite, Qt::Key_Insert, Qt::ShiftModifier, {});
        break;
    case Voie::Coller:
        PressePapiers().setText(texte);
        boite->paste();
        break;
    case Voie::Depot:
        Depose(boite, texte);
        break;
    case Voie::BoutonMilieu:
        // Only the selection mode is filled, so the text can come only from the middle click and
        // not from the ordinary clipboard.
        PressePapiers().setText(texte, QClipboard::Selection);
        QTest::mouseClick(boite, Qt::MiddleButton, {}, PointCurseur(boite));
        break;
    }
}

void VerifieVoies(QLineEdit* boite, const QString& avant, const QString& texte, const QString& attendu) {
    for (Voie voie : Voies()) {
        // setText puts the caret at the end of avant, so every way starts from the same box.
        boite->setText(avant);
        Arrive(boite, voie, texte);
        // Only a drop can be refused; for every other way the box must end up holding attendu.
        const bool refuse = voie == Voie::Depot && !boite->acceptDrops();
        EXPECT_EQ(boite->text().toStdString(), (refuse ? avant : attendu).toStdString())
            << NomVoie(voie) << ": " << texte.toStdString();
    }
}

void VerifieRaccourcis(QLineEdit* boite, const QString& exemple) {
    // The witness has no rule of its own but gets the same echo mode and length limit, so these
    // alone cannot make the two boxes differ.
    QLineEdit temoin;
    temoin.setEchoMode(boite->echoMode());
    temoin.setMaxLength(boite->maxLength());
    // Undo and redo come between select all, copy, cut and paste, so each step starts from what
    // the previous one left in both boxes.
    const QKeySequence::StandardKey raccourcis[] = {
        QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,       QKeySequence::Undo,
        QKeySequence::Redo,      QKeySequence::Undo, QKeySequence::SelectAll, QKeySequence::Paste,
        QKeySequence::Undo,
    };
    // The whole run is done twice, once with control characters and once with letters as QTest
    // sends them.
    for (bool enLettre : {false, true}) {
        // Both boxes start with exemple, and the clipboard with its first character.
        PressePapiers().setText(exemple.left(1));
        boite->setText(exemple);
        temoin.setText(exemple);
        for (QKeySequence::StandardKey raccourci : raccourcis) {
            // The clipboard as the box found it is put back before the witness gets the same key,
            // so a copy or cut by the box does not decide what the witness pastes.
            const QString avant = PressePapiers().text();
            Raccourci(boite, raccourci, enLettre);
            const Vu obtenu = Releve(*boite);
            PressePapiers().setText(avant);
            Raccourci(&temoin, raccourci, enLettre);
            const Vu attendu = Releve(temoin);
            const std::string trace = QKeySequence(raccourci).toString().toStdString() +
                                      (enLettre ? " with its letter" : " with its control character");
            EXPECT_EQ(obtenu.texte.toStdString(), attendu.texte.toStdString()) << trace;
            EXPECT_EQ(obtenu.selection.toStdString(), attendu.selection.toStdString()) << trace;
            EXPECT_EQ(obtenu.curseur, attendu.curseur) << trace;
            EXPECT_EQ(obtenu.pressePapiers.toStdString(), attendu.pressePapiers.toStdString()) << trace;
        }
    }
}

}  // namespace test
