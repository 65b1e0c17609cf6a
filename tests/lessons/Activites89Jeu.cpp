// Activities 8 and 9 played as a pupil plays them: typing in the answer
// boxes, the accent squares, Continue, the hints, the score and the card.

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "lessons/ReglesActivites89.h"
#include "lessons/ReglesFeuille4.h"
#include "tests/lessons/Feuille4Outils.h"
#include "tests/support/Saisie.h"
#include "ui/Echelle.h"

namespace {

using namespace test4;

QString U8(const char* utf8) { return QString::fromUtf8(utf8); }

// Activity 8: items 1..12 give the first word, 13..30 the second.
void LeconActivite8(const std::vector<std::string>& premiers, const std::vector<std::string>& seconds) {
    EtatCommun& e = Etat();
    LeconEnCours(8, 4);
    for (int i = 1; i <= 12; ++i) e.ItemsLecon[i] = Cp1252(premiers[(i - 1) % premiers.size()]);
    for (int i = 13; i <= 30; ++i) e.ItemsLecon[i] = Cp1252(seconds[(i - 13) % seconds.size()]);
}

void LeconActivite8() {
    LeconActivite8({"Le chat", "La lune.", "Un ver", "L'arbre", "Une pomme", "Le nid"},
                   {"Un bateau", "La fusée", "Le lapin", "Une tortue", "Le sapin", "La poule"});
}

void LeconActivite9(const std::vector<std::string>& phrases) {
    EtatCommun& e = Etat();
    LeconEnCours(9, 6);
    for (int i = 1; i <= 10; ++i) e.ItemsLecon[i] = Cp1252(phrases[(i - 1) % phrases.size()]);
}

class Activites89 : public test::ProgrammeTest {
protected:
    // The player in front, its window active so that its boxes take the focus.
    Feuille4* Charge() {
        MDI1::Instance().activateWindow();
        QApplication::processEvents();
        Feuille4* ecran = ChargeLecteur();
        EXPECT_NE(ecran, nullptr);
        ui::Horloge::Avance(0);
        return ecran;
    }

    // A fresh program playing the typing tables' lesson of the activity.
    // Activity 8: box 1 holds "chat" (5 characters at most), box 2 "bateau" (7).
    // Activity 9: box 1 "poupée" (8), box 2 "anticonstitution" (16 at most), box 3 "chat".
    Feuille4* ChargeLeconDeSaisie(int activite) {
        test::RemetProgrammeAZero();
        PrepareFenetre();
        if (activite == 8)
            LeconActivite8({"Le chat"}, {"Un bateau"});
        else
            LeconActivite9({"Sa (poupée) et l'(anticonstitution) du (chat)."});
        return Charge();
    }
};

// The words of the presentation, as its pictures show them to the pupil.
std::vector<std::string> MotsPresentes(const Feuille4& ecran) {
    std::vector<std::string> mots;
    for (int j = 1; j <= ecran.NbZones; ++j) mots.push_back(VersUtf8(Etat().MotsLecon[j]));
    return mots;
}

// The pupil writes every word right, box by box.
void TapeMotsJustes(Feuille4& ecran) {
    const std::vector<std::string> mots = MotsPresentes(ecran);
    for (int j = 1; j <= ecran.NbZones; ++j) {
        ecran.Text1[j]->clear();
        test::Tape(ecran.Text1[j], mots[j - 1].c_str());
    }
}

// ---------------------------------------------------------------- typing

QLabel* Carre(Feuille4& ecran, const QString& lettre) {
    const int premier = Etat().Activite == 8 ? 9 : 31;
    for (int i = premier; i < static_cast<int>(ecran.Label1.size()); ++i)
        if (ecran.Label1[i]->isVisible() && ecran.Label1[i]->text() == lettre) return ecran.Label1[i];
    return nullptr;
}

// A text with its caret "|", or its selection "{...}".
void PoseTexte(QLineEdit* zone, const QString& marque) {
    QString texte = marque;
    texte.remove('|').remove('{').remove('}');
    zone->setText(texte);
    if (marque.contains('{'))
        zone->setSelection(static_cast<int>(marque.indexOf('{')), static_cast<int>(marque.indexOf('}') - marque.indexOf('{') - 1));
    else
        zone->setCursorPosition(static_cast<int>(marque.indexOf('|')));
}

QString LitTexte(const QLineEdit* zone) {
    QString texte = zone->text();
    return texte.insert(zone->cursorPosition(), '|');
}

void Envoie(QWidget* controle, int cle, const QString& texte) {
    QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(controle, &appui);
    QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(controle, &relache);
}

// What the pupil does in the box, step by step: "[x]" clicks the square of
// x, "^e" types e after the dead circumflex key of a French keyboard, "⌫" is
// Backspace, "→" brings the focus to the box from another one; any other
// character is typed.
void Agit(Feuille4& ecran, int j, const QString& actions) {
    QLineEdit* zone = ecran.Text1[j];
    for (int i = 0; i < actions.size(); ++i) {
        const QChar action = actions[i];
        if (action == '[') {
            const int fin = static_cast<int>(actions.indexOf(']', i));
            QLabel* carre = Carre(ecran, actions.mid(i + 1, fin - i - 1));
            ASSERT_NE(carre, nullptr) << actions.toStdString();
            Clique(carre);
            i = fin;
        } else if (action == '^') {
            Envoie(zone, Qt::Key_Dead_Circumflex, {});
            const QString lettre = actions[++i] == 'e' ? U8("ê") : U8("â");
            Envoie(zone, lettre.toUpper()[0].unicode(), lettre);
        } else if (action == U8("⌫")[0]) {
            QTest::keyClick(zone, Qt::Key_Backspace);
        } else if (action == U8("→")[0]) {
            zone->setFocus();
        } else {
            test::Tape(zone, QString(action).toUtf8().constData());
        }
        ui::Horloge::Avance(0);  // the key strokes the screen sent arrive
    }
}

TEST_F(Activites89, TypingRules) {
    struct Cas {
        int activite;
        int zone;
        const char* avant;
        const char* action;
        const char* apres;
    };
    // Activity 8: box 1 holds "chat" (5 characters at most), box 2 "bateau" (7).
    // Activity 9: box 1 "poupée" (8), box 2 "anticonstitution" (16 at most), box 3 "chat".
    const Cas cas[] = {
        {8, 1, "|", " ", "|"},                 // a blank at the start
        {8, 1, "|chat", " ", "|chat"},         // the caret at the start
        {8, 1, "ch|", " ", "ch |"},
        {8, 1, "c h|", " ", "c h|"},           // a second blank
        {8, 1, "|", "chatsx", "chats|"},       // one character more than the word
        {8, 2, "|", "bateauxy", "bateaux|"},
        {8, 1, "ch|", "é", "ché|"},            // é of a French keyboard
        {8, 1, "ch|", "^e", "chê|"},           // ^ then e
        {8, 1, "ch|", "[é]", "ché|"},
        {8, 1, "|hat", "[ç]", "ç|hat"},
        {8, 1, "l|rbre", "[']", "l'|rbre"},    // the apostrophe has its square
        {8, 1, "c{ha}t", "[â]", "câ|hat"},     // a selection is not replaced
        {8, 1, "chats|", "[é]", "chatsé|"},    // the square passes the limit
        {8, 1, "chats|", "[é]⌫x", "chats|"},   // then the limit holds again
        {8, 1, "chats|", "[é]⌫⌫x", "chatx|"},
        {8, 1, "cht|", "⌫", "ch|"},
        {9, 1, "p|", "oupéexyz", "poupéexy|"},  // two characters more than the word
        {9, 2, "a|", "nticonstitutionxy", "anticonstitution|"},  // never more than 16
        {9, 1, "|p", " ", "|p"},
        {9, 1, "p|", " ", "p |"},
        {9, 1, "p ou|", " ", "p ou|"},
        {9, 1, "pou|", "[è]", "pouè|"},
        {9, 1, "pou|", "^a", "pouâ|"},
        {9, 3, "|c", "→", "c|"},  // the caret goes after the given letter
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.activite) + " " + c.avant + " " + c.action);
        Feuille4* ecran = ChargeLeconDeSaisie(c.activite);
        ASSERT_NE(ecran, nullptr);
        QLineEdit* zone = ecran->Text1[c.zone];
        const QString action = U8(c.action);
        ecran->Text1[action == U8("→") ? 1 : c.zone]->setFocus();
        ui::Horloge::Avance(0);
        PoseTexte(zone, U8(c.avant));
        Agit(*ecran, c.zone, action);
        EXPECT_EQ(LitTexte(zone), U8(c.apres));
        EXPECT_EQ(ecran->ZoneActive, c.zone);
    }
}

TEST_F(Activites89, WhatAnInputMethodPastesOrDropsFollowsTheTypingRules) {
    struct Cas {
        int activite;
        int zone;
        const char* avant;
        const char* texte;
        const char* apres;
    };
    // Activity 8: box 1 holds "chat" (5 characters at most).
    // Activity 9: box 1 "poupée" (8), box 2 "anticonstitution" (16 at most).
    const Cas cas[] = {
        {8, 1, "", " ch at", "ch at"},  // no blank first, one after
        {8, 1, "c", "h a t", "ch at"},  // never a second blank
        {8, 1, "", "chatsxy", "chats"},
        {8, 1, "ch", "ât", "chât"},
        {9, 1, "p", "oupéexyz", "poupéexy"},
        {9, 1, "p", " ou pé", "p oupé"},
        {9, 2, "a", "nticonstitutionxy", "anticonstitution"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.activite) + " " + c.avant + " " + c.texte);
        Feuille4* ecran = ChargeLeconDeSaisie(c.activite);
        ASSERT_NE(ecran, nullptr);
        test::VerifieVoies(ecran->Text1[c.zone], U8(c.avant), U8(c.texte), U8(c.apres));
    }
}

TEST_F(Activites89, AHintGoesAndABusyPlayerTakesNothingHoweverTheLettersComeIn) {
    for (int activite : {8, 9}) {
        SCOPED_TRACE(activite);
        Feuille4* ecran = ChargeLeconDeSaisie(activite);
        ASSERT_NE(ecran, nullptr);
        QLineEdit* zone = ecran->Text1[1];
        auto montreIndice = [&] {
            ecran->Label2[0]->setText("indice");
            ecran->Picture1[0]->show();
        };
        auto indiceMontre = [&] {
            return activite == 8 ? !ecran->Label2[0]->text().isEmpty() : ecran->Picture1[0]->isVisible();
        };
        for (test::Voie voie : test::Voies()) {
            SCOPED_TRACE(test::NomVoie(voie));
            zone->setText("c");
            montreIndice();
            test::Arrive(zone, voie, " ");
            EXPECT_TRUE(indiceMontre()) << "a blank leaves the hint";
            test::Arrive(zone, voie, "h");
            EXPECT_FALSE(indiceMontre());
            ecran->Occupe = -1;
            test::Arrive(zone, voie, "a");
            ecran->Occupe = 0;
            EXPECT_EQ(zone->text(), "c h");
        }
        test::VerifieRaccourcis(zone, "chat");
    }
}

TEST_F(Activites89, AccentSquaresOfEachActivity) {
    struct Cas {
        int activite;
        const char* lettres;
        QPoint premier;  // design pixels of the first square
        QPoint dernier;
    };
    const Cas cas[] = {{8, "àâéèêîôùûç'", {20, 385}, {470, 385}}, {9, "àâéèêîôùûç", {450, 1}, {550, 29}}};
    for (const Cas& c : cas) {
        test::RemetProgrammeAZero();
        PrepareFenetre(2);
        if (c.activite == 8)
            LeconActivite8();
        else
            LeconActivite9({"Le (chat) dort."});
        Feuille4* ecran = Charge();
        const int premier = c.activite == 8 ? 9 : 31;
        const QString lettres = U8(c.lettres);
        ASSERT_GE(ecran->Label1.size(), static_cast<std::size_t>(premier + lettres.size()));
        for (int n = 0; n < lettres.size(); ++n) {
            QLabel* carre = ecran->Label1[premier + n];
            EXPECT_TRUE(carre->isVisible());
            EXPECT_EQ(carre->text(), lettres.mid(n, 1));
        }
        EXPECT_EQ(ecran->Label1[premier]->pos(), 2 * c.premier);
        EXPECT_EQ(ecran->Label1[premier + lettres.size() - 1]->pos(), 2 * c.dernier);
        if (c.activite == 9) {
            EXPECT_EQ(ecran->Label1.size(), 41u) << "no apostrophe square";
        }

        // No box has the focus: a click on a square does nothing.
        ecran->Text1[0]->setFocus();
        ui::Horloge::Avance(0);
        EXPECT_EQ(ecran->ZoneActive, 0);
        const QString avant = ecran->Text1[1]->text();
        Clique(ecran->Label1[premier]);
        EXPECT_EQ(ecran->Text1[1]->text(), avant);
        EXPECT_EQ(ecran->Text1[0]->text(), "");
    }
}

// ---------------------------------------------------------------- activity 8

// What the pupil types in a box before pressing Continue.
enum class Saisie { Rien, Juste, Faux, Vide };

void Saisit(Feuille4& ecran, int j, Saisie saisie, const std::string& mot) {
    QLineEdit* zone = ecran.Text1[j];
    if (saisie == Saisie::Rien) return;
    zone->setFocus();
    zone->selectAll();
    QTest::keyClick(zone, Qt::Key_Backspace);
    if (saisie == Saisie::Juste) test::Tape(zone, mot.c_str());
    if (saisie == Saisie::Faux) test::Tape(zone, "zut");
    ui::Horloge::Avance(0);
}

TEST_F(Activites89, Activity8ContinueHintsScoreAndCard) {
    using S = Saisie;
    struct Appui {
        S zone1;
        S zone2;
        int focus;          // the box with the focus after the press
        const char* indice; // the start of the hint shown, "" for none
    };
    struct Cas {
        const char* nom;
        std::vector<Appui> appuis;
        int note;
        int dessins;  // the card held 2 pictures
    };
    const Cas cas[] = {
        // Once all are right the next two words come, the focus in box 1.
        {"both right", {{S::Juste, S::Juste, 1, ""}}, 100, 3},
        {"one wrong once", {{S::Faux, S::Juste, 1, "Corriger"}, {S::Juste, S::Rien, 1, ""}}, 97, 2},
        {"one wrong three times",
         {{S::Faux, S::Juste, 1, "Corriger"}, {S::Faux, S::Rien, 1, "Corriger"}, {S::Faux, S::Rien, 1, "Corriger"},
          {S::Juste, S::Rien, 1, ""}},
         93, 1},
        // Only the first wrong word is weighed; the second at the next press.
        {"both wrong once", {{S::Faux, S::Faux, 1, "Corriger"}, {S::Juste, S::Rien, 2, "Corriger"}, {S::Rien, S::Juste, 1, ""}},
         93, 1},
        {"the fourth error shows the word",
         {{S::Faux, S::Juste, 1, "Corriger"}, {S::Faux, S::Rien, 1, "Corriger"}, {S::Faux, S::Rien, 1, "Corriger"},
          {S::Faux, S::Rien, 1, "Corrige le mot"}, {S::Faux, S::Rien, 1, "Corrige le mot"}, {S::Juste, S::Rien, 1, ""}},
         93, 1},
        {"an empty box costs nothing",
         {{S::Vide, S::Juste, 1, ""}, {S::Juste, S::Vide, 2, ""}, {S::Rien, S::Juste, 1, ""}}, 100, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::RemetProgrammeAZero();
        PrepareFenetre();
        LeconActivite8();
        Etat().DessinsFiche = 2;
        Feuille4* ecran = Charge();
        ASSERT_NE(ecran, nullptr);
        EXPECT_TRUE(ecran->Text1[1]->hasFocus());
        const std::vector<std::string> mots = MotsPresentes(*ecran);
        ASSERT_EQ(mots.size(), 2u);
        for (std::size_t n = 0; n < c.appuis.size(); ++n) {
            const Appui& appui = c.appuis[n];
            Saisit(*ecran, 1, appui.zone1, mots[0]);
            Saisit(*ecran, 2, appui.zone2, mots[1]);
            // Continue: the mouse, Enter, or the Down key in a box.
            if (n % 3 == 0)
                Clique(ecran->Image5[1]);
            else
                QTest::keyClick(QApplication::focusWidget(), n % 3 == 1 ? Qt::Key_Return : Qt::Key_Down);
            ui::Horloge::Avance(0);
            ASSERT_EQ(Lecteur(), ecran);
            EXPECT_TRUE(ecran->Text1[appui.focus]->hasFocus()) << n;
            EXPECT_EQ(ecran->Occupe, 0);
            const QString indice = ecran->Label2[0]->text();
            if (*appui.indice)
                EXPECT_TRUE(indice.startsWith(U8(appui.indice))) << n << " " << indice.toStdString();
            else
                EXPECT_TRUE(indice.isEmpty()) << n << " " << indice.toStdString();
        }
        EXPECT_EQ(Etat().Note, c.note);
        EXPECT_EQ(Etat().DessinsFiche, c.dessins);
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(ecran->Image2[i]->isVisible(), i < c.dessins);
        // The next two words wait, boxes empty, the focus in the first.
        EXPECT_EQ(ecran->NbZones, 2);
        EXPECT_TRUE(ecran->Text1[1]->text().isEmpty());
        EXPECT_TRUE(ecran->Text1[2]->text().isEmpty());
        EXPECT_TRUE(ecran->Label2[0]->text().isEmpty());
        EXPECT_TRUE(ecran->Text1[1]->hasFocus());
        EXPECT_EQ(Etat().HistoriqueItems.empty(), c.dessins < 3);
    }
}

TEST_F(Activites89, Activity8HintsGrowAndTheNextLetterTypedHidesThem) {
    PrepareFenetre();
    LeconActivite8({"Le chat"}, {"Un bateau"});
    Feuille4* ecran = Charge();
    ASSERT_NE(ecran, nullptr);
    Saisit(*ecran, 2, Saisie::Juste, "bateau");
    const char* indices[] = {
        "Corriger le mot où le curseur clignote.\nSes 3 premières lettres sont:  c h a .",
        "Corriger le mot où le curseur clignote.\nSes 3 premières lettres sont:  c h a .",
        "Corriger le mot où le curseur clignote.\nSa première lettre est:  c .",
        "Corrige le mot où le curseur clignote.\nÉcris :  chat",
        "Corrige le mot où le curseur clignote.\nÉcris :  chat",
    };
    const char* tapes[] = {"chien", "CHIEN", "zut", "chien", "chien"};
    for (int n = 0; n < 5; ++n) {
        Saisit(*ecran, 1, Saisie::Vide, "");
        test::Tape(ecran->Text1[1], tapes[n]);
        QTest::keyClick(ecran->Text1[1], Qt::Key_Return);
        ui::Horloge::Avance(0);
        EXPECT_EQ(ecran->Label2[0]->text(), U8(indices[n])) << n;
        EXPECT_EQ(Etat().NumerosDessins[1], std::min(4, n + 2)) << n;
    }
    // The right mark stands by the word found, its mixed letters gone.
    EXPECT_TRUE(ecran->Image1[4]->isVisible());
    EXPECT_EQ(ecran->Image1[4]->pos(), ecran->Picture1[2]->pos() + QPoint(170, 30));
    EXPECT_TRUE(ecran->Label1[7]->text().isEmpty());
    EXPECT_FALSE(ecran->Image1[3]->isVisible());

    // A blank typed leaves the hint; a letter hides it.
    QTest::keyClick(ecran->Text1[1], Qt::Key_Space);
    EXPECT_FALSE(ecran->Label2[0]->text().isEmpty());
    test::Tape(ecran->Text1[1], "x");
    EXPECT_TRUE(ecran->Label2[0]->text().isEmpty());
}

TEST_F(Activites89, Activity8LayoutOfAPresentation) {
    PrepareFenetre(2);
    LeconActivite8({"Le chat."}, {"L'arbre"});
    Feuille4* ecran = Charge();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->Label1[0]->text(), U8("Les lettres des mots sont mélangées.\nÉcris ces mots."));
    EXPECT_EQ(ecran->Image1[7]->geometry(), QRect(6, 224, 634, 438));
    EXPECT_EQ(ecran->Image1[8]->geometry(), QRect(634, 224, 634, 438));
    EXPECT_EQ(ecran->Picture1[1]->pos(), QPoint(84, 278));
    EXPECT_EQ(ecran->Picture1[2]->pos(), QPoint(712, 278));
    EXPECT_EQ(ecran->Label1[1]->text(), "le");
    EXPECT_EQ(ecran->Label1[2]->text(), "l'");
    EXPECT_EQ(ecran->Label1[1]->pos(), QPoint(84, 518));
    // The box follows its determiner; the period of the item follows the box.
    for (int j = 1; j <= 2; ++j) {
        QLineEdit* zone = ecran->Text1[j];
        EXPECT_EQ(zone->x(), ecran->Label1[j]->geometry().right() + 1 + 20) << j;
        EXPECT_EQ(zone->y(), 512);
        EXPECT_LE(zone->geometry().right(), ecran->Image1[6 + j]->geometry().right());
        EXPECT_TRUE(zone->text().isEmpty());
    }
    EXPECT_EQ(ecran->Text1[1]->maxLength(), 5);
    EXPECT_EQ(ecran->Text1[2]->maxLength(), 6);
    EXPECT_TRUE(ecran->Label1[3]->isVisible());
    EXPECT_EQ(ecran->Label1[3]->text(), ".");
    EXPECT_NEAR(ecran->Label1[3]->x(), ecran->Text1[1]->geometry().right() + 1 + 12, 1);
    EXPECT_FALSE(ecran->Label1[4]->isVisible());
    // The mixed letters: each letter of the word once, blanks between them.
    for (int j = 1; j <= 2; ++j) {
        QString lettres = ecran->Label1[5 + j]->text();
        ASSERT_EQ(lettres.size(), 2 * (j == 1 ? 4 : 5));
        for (int i = 1; i < lettres.size(); i += 2) EXPECT_EQ(lettres[i], ' ');
        lettres.remove(' ');
        std::string tri = lettres.toStdString();
        std::sort(tri.begin(), tri.end());
        EXPECT_EQ(tri, j == 1 ? "acht" : "aberr");
    }
    EXPECT_EQ(ecran->Image5[1]->geometry(), QRect(1136, 700, 128, 136));
    // The hint is written under the boards, above the accent squares.
    EXPECT_GT(ecran->Label2[0]->y(), ecran->Image1[7]->geometry().bottom());
    EXPECT_LE(ecran->Label2[0]->geometry().bottom(), 2 * 405);
    // Tab goes from box to box, never to the hidden one.
    ASSERT_TRUE(ecran->Text1[1]->hasFocus());
    QTest::keyClick(ecran->Text1[1], Qt::Key_Tab);
    EXPECT_TRUE(ecran->Text1[2]->hasFocus());
    QTest::keyClick(ecran->Text1[2], Qt::Key_Tab);
    EXPECT_TRUE(ecran->Text1[1]->hasFocus());
    EXPECT_EQ(Etat().PrefereCategorie[1], -1);
    EXPECT_EQ(ecran->NbZones, 2);
}

// ---------------------------------------------------------------- activity 9

TEST_F(Activites89, Activity9ScoresAndHints) {
    struct Cas {
        const char* nom;
        const char* phrase;
        std::vector<std::vector<const char*>> appuis;  // what each box holds at each press
        int note;
        int dessins;  // the card held 2 pictures
    };
    const Cas cas[] = {
        {"five words, one error", "(chat) (chien) (lapin) (vache) (poule).",
         {{"chat", "chien", "lapin", "vacje", "poule"}, {nullptr, nullptr, nullptr, "vache", nullptr}}, 99, 3},
        {"four words, one wrong twice", "Le (chat) et le (chien) voient la (vache) et la (poule).",
         {{"chat", "chine", "vache", "poule"}, {nullptr, "chein", nullptr, nullptr}, {nullptr, "chien", nullptr, nullptr}},
         98, 2},
        {"a box with its letter only costs nothing", "Le (chat) et le (chien).",
         {{"c", "chien"}, {"chat", nullptr}}, 100, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::RemetProgrammeAZero();
        PrepareFenetre();
        LeconActivite9({c.phrase});
        Etat().DessinsFiche = 2;
        Feuille4* ecran = Charge();
        ASSERT_NE(ecran, nullptr);
        const int phrase = ecran->Reponse;
        for (std::size_t n = 0; n < c.appuis.size(); ++n) {
            const auto& textes = c.appuis[n];
            ASSERT_EQ(static_cast<int>(textes.size()), ecran->NbZones);
            for (int j = 1; j <= ecran->NbZones; ++j) {
                if (!textes[j - 1]) continue;
                QLineEdit* zone = ecran->Text1[j];
                zone->setFocus();
                ui::Horloge::Avance(0);
                // The given letter stays; the pupil types the rest.
                zone->setText(zone->text().left(1));
                test::Tape(zone, textes[j - 1] + 1);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ui::Horloge::Avance(0);
        }
        EXPECT_EQ(Etat().Note, c.note);
        EXPECT_EQ(Etat().DessinsFiche, c.dessins);
        EXPECT_EQ(Etat().HistoriqueItems, c.dessins == 3 ? ReglesFeuille4::CodeItem(phrase) : "");
        EXPECT_NE(ecran->Reponse, phrase) << "the next sentence";
    }
}

TEST_F(Activites89, Activity9HintBoxMarksAndEmptyBoxes) {
    PrepareFenetre();
    LeconActivite9({"Le (bol) est sur la (table)."});
    Feuille4* ecran = Charge();
    ASSERT_NE(ecran, nullptr);
    ASSERT_EQ(ecran->NbZones, 2);
    EXPECT_TRUE(ecran->Text1[1]->hasFocus());
    EXPECT_EQ(ecran->Text1[1]->text(), "b");
    EXPECT_EQ(ecran->Text1[1]->cursorPosition(), 1);
    EXPECT_EQ(ecran->Text1[2]->text(), "t");

    // Only the given letter: the focus goes there, nothing else.
    test::Tape(ecran->Text1[1], "ol");
    QTest::keyClick(ecran->Text1[1], Qt::Key_Return);
    ui::Horloge::Avance(0);
    EXPECT_TRUE(ecran->Text1[2]->hasFocus());
    EXPECT_FALSE(ecran->Picture1[0]->isVisible());
    EXPECT_EQ(Etat().NumerosDessins[1] + Etat().NumerosDessins[2], 0);

    // "bol" has three letters: its hints are never its first letters.
    ecran->Text1[1]->setText("bil");
    test::Tape(ecran->Text1[2], "able");
    QTest::keyClick(ecran->Text1[2], Qt::Key_Down);
    ui::Horloge::Avance(0);
    EXPECT_TRUE(ecran->Text1[1]->hasFocus());
    ui::BoiteImage* indice = ecran->Picture1[0];
    EXPECT_TRUE(indice->isVisible());
    EXPECT_EQ(indice->pos(), QPoint(100, 350)) << "under a box of the first line";
    EXPECT_EQ(Etat().MotCourant, "bol");
    EXPECT_EQ(Etat().NumerosDessins[1], 2);
    // The word found: its picture gives way to the right mark.
    EXPECT_FALSE(ecran->Picture1[2]->isVisible());
    EXPECT_TRUE(ecran->Image1[2]->isVisible());
    EXPECT_TRUE(Etat().MotsLecon[2].empty());
    EXPECT_EQ(indice->Image().pixelColor(3, 3), QColor(Qt::red));

    // The next letter typed hides the hint.
    test::Tape(ecran->Text1[1], "x");
    EXPECT_FALSE(indice->isVisible());
}

TEST_F(Activites89, Activity9NeverRepeatsOneOfTheTwoLastSentences) {
    PrepareFenetre();
    std::vector<std::string> phrases;
    for (int i = 1; i <= 10; ++i) phrases.push_back("Phrase " + std::to_string(i) + " du (chat).");
    LeconActivite9(phrases);
    // Every other sentence was answered well already.
    Etat().HistoriqueItems = "12345678";
    Feuille4* ecran = Charge();
    ASSERT_NE(ecran, nullptr);
    for (int n = 0; n < 30; ++n) {
        const int avant1 = ecran->ItemPrecedent1;
        const int avant2 = ecran->ItemPrecedent2;
        ecran->ProchainExercice(1);
        EXPECT_NE(ecran->Reponse, avant1);
        EXPECT_NE(ecran->Reponse, avant2);
        EXPECT_EQ(ecran->ItemPrecedent1, ecran->Reponse);
        EXPECT_EQ(ecran->ItemPrecedent2, avant1);
    }
}

TEST_F(Activites89, NinthPictureEndsTheLesson) {
    for (int activite : {8, 9}) {
        SCOPED_TRACE(activite);
        test::RemetProgrammeAZero();
        PrepareFenetre();
        if (activite == 8)
            LeconActivite8();
        else
            LeconActivite9({"Le (chat) dort."});
        Etat().DessinsFiche = 8;
        Etat().Note = 90;
        Feuille4* ecran = Charge();
        ASSERT_NE(ecran, nullptr);
        TapeMotsJustes(*ecran);
        Clique(ecran->Image5[1]);
        EXPECT_EQ(Lecteur(), nullptr);
        ASSERT_NE(Felicitations(), nullptr);
        EXPECT_EQ(static_cast<unsigned char>(Etat().Resultats[activite][Etat().NumeroLecon - 1]), 48 + 90);
    }
}

TEST_F(Activites89, KeysAndClicksWaitWhileTheCardBlinks) {
    PrepareFenetre();
    LeconActivite8();
    Feuille4* ecran = Charge();
    ASSERT_NE(ecran, nullptr);
    TapeMotsJustes(*ecran);
    // During the blink of the new picture the pupil types and clicks a square.
    bool fait = false;
    ui::Horloge::SurAttente([&] {
        if (fait) return;
        fait = true;
        EXPECT_TRUE(ecran->Text1[0]->hasFocus());
        EXPECT_EQ(ecran->Occupe, -1);
        test::Tape(ecran->Text1[0], "ab");
        QTest::keyClick(ecran->Text1[0], Qt::Key_Return);
        Clique(ecran->Label1[9]);
    });
    Clique(ecran->Image5[1]);
    EXPECT_TRUE(fait);
    EXPECT_EQ(ecran->Text1[0]->text(), "");
    EXPECT_EQ(Etat().DessinsFiche, 1);
    EXPECT_EQ(ecran->Occupe, 0);
    EXPECT_TRUE(ecran->Text1[1]->text().isEmpty());
}

TEST_F(Activites89, KeyStrokesSentToABoxAreDroppedWhenTheScreenGoes) {
    PrepareFenetre();
    LeconActivite9({"Le (chat) dort."});
    Feuille4* ecran = Charge();
    ASSERT_NE(ecran, nullptr);
    QPointer<QLineEdit> zone = ecran->Text1[1];
    zone->setCursorPosition(0);
    // "é" clicked before the given letter: the caret would go after the "é"
    // when the strokes arrive, but the player goes first.
    ecran->Label1_MouseUp(33);
    ASSERT_EQ(zone->text(), U8("éc"));
    ASSERT_EQ(zone->cursorPosition(), 2);
    ui::Ecrans::Decharge("Feuille4");
    QCoreApplication::processEvents();
    ASSERT_FALSE(zone.isNull());
    EXPECT_EQ(zone->cursorPosition(), 2);
}

TEST_F(Activites89, ContinueAskedJustBeforeTheUnloadIsDropped) {
    PrepareFenetre();
    LeconActivite8();
    Feuille4* ecran = Charge();
    ASSERT_NE(ecran, nullptr);
    TapeMotsJustes(*ecran);
    QTest::keyClick(ecran->Text1[2], Qt::Key_Return);
    ui::Ecrans::Decharge("Feuille4");
    ui::Horloge::Avance(5000);
    EXPECT_EQ(Etat().DessinsFiche, 0);
    EXPECT_EQ(Etat().HistoriqueItems, "");
}

}  // namespace
