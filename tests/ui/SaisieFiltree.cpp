// A text box with a rule: every way a text comes in goes through the rule
// one character after the other, as typing them in turn would; the editing
// keys stay the box's.

#include "ui/SaisieFiltree.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/Saisie.h"
#include "tests/support/Support.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A screen's key handler: the keys it does not act on itself go through the
// box's filter.
class Ecran : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::KeyPress) return false;
        return ui::FiltreTouche(static_cast<QLineEdit*>(objet), *static_cast<QKeyEvent*>(evenement));
    }
};

// What the rule was asked: the box as it stood, and the character.
struct Appel {
    QString texte;
    int position;
    char32_t caractere;
    bool operator==(const Appel& autre) const {
        return texte == autre.texte && position == autre.position && caractere == autre.caractere;
    }
};

std::ostream& operator<<(std::ostream& flux, const Appel& appel) {
    return flux << "{" << appel.texte.toStdString() << ", " << appel.position << ", " << appel.caractere << "}";
}

class SaisieFiltree : public ::testing::Test {
protected:
    void SetUp() override {
        boite_.setMaxLength(6);
        boite_.installEventFilter(&ecran_);
        // Names: letters in capitals, no digit, no blank in an empty box.
        ui::FiltreSaisie(&boite_, [this](const ui::EtatBoite& boite, char32_t c) -> char32_t {
            appels_.push_back({boite.texte, boite.position, c});
            if (c >= U'0' && c <= U'9') return 0;
            if (c == U' ') return boite.Vide() ? 0 : c;
            return QString::fromUcs4(&c, 1).toUpper().toUcs4().value(0);
        });
    }

    void Compose(const QString& enCours, const QString& compose = {}, int debut = 0, int longueur = 0) {
        QInputMethodEvent evenement(enCours, {});
        if (!compose.isEmpty()) evenement.setCommitString(compose, debut, longueur);
        QApplication::sendEvent(&boite_, &evenement);
    }

    QLineEdit boite_;
    Ecran ecran_;
    std::vector<Appel> appels_;
};

TEST_F(SaisieFiltree, EveryWayATextComesInGoesThroughTheRuleAsTypingItWould) {
    struct Cas {
        const char* avant;
        const char* texte;
        const char* apres;
    };
    const Cas cas[] = {
        {"", "é a1b", "É AB"},          // replaced, kept, refused: the rest stays
        {"", " \t\r\nab", "AB"},       // no blank in the empty box; line ends and tabs are never typed
        {"É", " b", "É B"},            // a blank once the box holds something
        {"AB", "cdefgh", "ABCDEF"},    // six at most, counted once each is in
        {"ABCDEF", "x", "ABCDEF"},
        {"", "12", ""},
    };
    for (const Cas& c : cas) test::VerifieVoies(&boite_, U(c.avant), U(c.texte), U(c.apres));
}

TEST_F(SaisieFiltree, EachCharacterMeetsTheBoxAsTheOnesBeforeItLeftIt) {
    for (test::Voie voie : {test::Voie::Touches, test::Voie::MethodeSaisie, test::Voie::CtrlV, test::Voie::Coller}) {
        SCOPED_TRACE(test::NomVoie(voie));
        boite_.setText("ABCD");
        boite_.setSelection(1, 2);
        appels_.clear();
        test::Arrive(&boite_, voie, "x1y");
        // The first replaces the selection; the refused one leaves the box as it was.
        const std::vector<Appel> attendus = {{"ABCD", 1, U'x'}, {"AXD", 2, U'1'}, {"AXD", 2, U'y'}};
        EXPECT_EQ(appels_, attendus);
        EXPECT_EQ(boite_.text(), "AXYD");
        EXPECT_EQ(boite_.cursorPosition(), 3);

        // Nothing kept: the selection stays, as after refused keys.
        boite_.setText("ABCD");
        boite_.setSelection(1, 2);
        test::Arrive(&boite_, voie, "12");
        EXPECT_EQ(boite_.text(), "ABCD");
        EXPECT_EQ(boite_.selectedText(), "BC");
    }
}

TEST_F(SaisieFiltree, ADropGoesInWhereItIsDropped) {
    boite_.setText("ABCD");
    boite_.setCursorPosition(2);
    const QPoint point = boite_.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    boite_.end(false);
    QMimeData donnees;
    donnees.setText(U("é1"));
    QDragEnterEvent entree(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&boite_, &entree);
    QDropEvent depot(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&boite_, &depot);
    EXPECT_EQ(boite_.text(), U("ABÉCD"));
    EXPECT_TRUE(depot.isAccepted());
}

TEST_F(SaisieFiltree, AnInputMethodsLettersComeInWhatItComposesIsShown) {
    // A dead key then a letter: the circumflex is shown while it waits.
    Compose("^");
    EXPECT_EQ(boite_.text(), "");
    EXPECT_TRUE(appels_.empty());
    Compose({}, U("ê"));
    EXPECT_EQ(boite_.text(), U("Ê"));
    // A letter that replaces the one before the caret.
    boite_.setText("AB");
    Compose({}, U("è"), -1, 1);
    EXPECT_EQ(boite_.text(), U("AÈ"));
    // Refused: nothing comes in, the composition ends all the same.
    Compose("^");
    Compose({}, "1");
    EXPECT_EQ(boite_.text(), U("AÈ"));
    Compose("^");
    Compose({}, U("î"));
    EXPECT_EQ(boite_.text(), U("AÈÎ"));
}

TEST_F(SaisieFiltree, EditingKeysStayTheBoxs) {
    test::VerifieRaccourcis(&boite_, "ABC D");
    boite_.setEchoMode(QLineEdit::Password);
    test::VerifieRaccourcis(&boite_, "ABC D");
}

TEST_F(SaisieFiltree, UndoGivesBackWhatCameInAndRedoPutsItBack) {
    test::Arrive(&boite_, test::Voie::CtrlV, "c1d");
    EXPECT_EQ(boite_.text(), "CD");
    appels_.clear();
    test::Raccourci(&boite_, QKeySequence::Undo);
    EXPECT_EQ(boite_.text(), "");
    test::Raccourci(&boite_, QKeySequence::Redo);
    EXPECT_EQ(boite_.text(), "CD");
    EXPECT_TRUE(appels_.empty()) << "judged once, when it came in";
}

TEST_F(SaisieFiltree, AReadOnlyBoxTakesNothing) {
    boite_.setReadOnly(true);
    test::VerifieVoies(&boite_, "AB", "cd", "AB");
    EXPECT_TRUE(appels_.empty());
}

TEST_F(SaisieFiltree, KeysThatTypeNothingAreTheBoxs) {
    boite_.setText("AB");
    struct Cas {
        int cle;
        Qt::KeyboardModifiers modificateurs;
        const char* texte;
        bool pris;
    };
    const Cas cas[] = {
        {Qt::Key_Backspace, Qt::NoModifier, "\b", false}, {Qt::Key_Delete, Qt::NoModifier, "\x7f", false},
        {Qt::Key_Left, Qt::NoModifier, "", false},         {Qt::Key_Tab, Qt::NoModifier, "\t", false},
        {Qt::Key_Dead_Circumflex, Qt::NoModifier, "", false},
        {Qt::Key_K, Qt::ControlModifier, "\x0b", false},   {Qt::Key_B, Qt::ControlModifier, "b", false},
        {Qt::Key_Return, Qt::NoModifier, "\r", true},      // Enter types nothing
        {Qt::Key_A, Qt::NoModifier, "a", true},
    };
    for (const Cas& c : cas) {
        QKeyEvent touche(QEvent::KeyPress, c.cle, c.modificateurs, QString::fromLatin1(c.texte));
        EXPECT_EQ(ui::FiltreTouche(&boite_, touche), c.pris) << c.cle;
    }
    EXPECT_EQ(boite_.text(), "ABA");
    // A box without a rule takes its keys itself.
    QLineEdit autre;
    QKeyEvent lettre(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_FALSE(ui::FiltreTouche(&autre, lettre));
}

}  // namespace
