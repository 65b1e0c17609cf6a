// The access levels as a manager meets them: menu items, the password
// prompt and its answers, the tools that open or the refusal.

#include <QMenu>
#include <QPointer>
#include <functional>
#include <vector>

#include "admin/motpasrep.h"
#include "commun/Texte1252.h"
#include "tests/acces/Acces.h"
#include "tests/support/Saisie.h"
#include "ui/CalculEnFond.h"

namespace {

using test::OutilsOuverts;

// Items: gestion(0) level 1, gestion(1) level 2, gestion(2) open, gestion(3)
// level 1, gestion(5) level 2, the lesson content level 1, gestion(7) level 2.
const std::string kAcces = "1201212" "00000000";
const char* const kEnseignant = "CLASSE:1";
const char* const kGestionnaire = "GESTION\\2";

class Prompt : public test::AccesTest {
protected:
    void SetUp() override {
        AccesTest::SetUp();
        FichierMotsDePasse(kAcces, kEnseignant, kGestionnaire);
    }
    void TearDown() override {
        ui::CalculsTest::Regle(ui::CalculsTest::Mode::Immediat);
        AccesTest::TearDown();
    }
    static MDI1& F() { return MDI1::Instance(); }
    // The one tool opened since the last look, or "" when none.
    static std::string OutilOuvert() {
        const std::string ecran = OutilsOuverts().size() == 1 ? OutilsOuverts()[0].ecran : "";
        return ecran.empty() && ui::Ecrans::EstCharge("motpasse") ? "motpasse" : ecran;
    }
    static bool Refuse() {
        return Boites().size() == 1 && Boites()[0].texte == "Mot de passe inexact" &&
               Boites()[0].icone == ui::Icone::Exclamation && Boites()[0].titre == "Message";
    }
};

TEST_F(Prompt, AnItemAtLevelOneOpensAfterEitherPassword) {
    for (const char* motPasse : {kEnseignant, kGestionnaire}) {
        Redemarre();
        F().gestion[0]->trigger();
        ASSERT_NE(Invite(), nullptr) << motPasse;
        EXPECT_TRUE(OutilsOuverts().empty());
        EXPECT_TRUE(AccueilCharge());
        // The prompt's box has the focus, its characters shown as "*".
        auto* boite = Invite()->findChild<QLineEdit*>("Texte1");
        EXPECT_TRUE(boite->hasFocus());
        test::Tape(boite, "AB");
        EXPECT_EQ(boite->displayText(), "**");
        boite->clear();

        Repond(motPasse);
        EXPECT_EQ(Etat().NiveauAccorde, motPasse == kEnseignant ? 1 : 2);
        EXPECT_TRUE(Boites().empty()) << motPasse;
        EXPECT_EQ(OutilOuvert(), "inscription") << motPasse;
        EXPECT_EQ(Invite(), nullptr);
        EXPECT_FALSE(AccueilCharge());
    }
}

TEST_F(Prompt, AnItemAtLevelTwoOpensOnlyAfterTheManagersPassword) {
    F().gestion[5]->trigger();
    Repond(kEnseignant);
    // The teacher's password grants level 1, which is not enough here.
    EXPECT_EQ(Etat().NiveauAccorde, 1);
    EXPECT_TRUE(Refuse());
    EXPECT_TRUE(OutilsOuverts().empty());
    EXPECT_TRUE(AccueilCharge());
    EXPECT_EQ(Invite(), nullptr);

    ui::MessagesTest::Efface();
    F().gestion[5]->trigger();
    Repond(kGestionnaire);
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(OutilOuvert(), "parametre");
}

TEST_F(Prompt, TheTeachersLevelOpensItsItemsUntilAWrongAnswerDropsIt) {
    F().gestion[3]->trigger();
    Repond(kEnseignant);
    ASSERT_EQ(OutilOuvert(), "inscription");
    EXPECT_EQ(OutilsOuverts()[0].mode, 3);
    RetourAccueil();

    // Level 1 granted: the level-1 items open at once.
    emit F().sousMenuTaches->aboutToShow();
    F().tache[2]->trigger();
    EXPECT_EQ(Invite(), nullptr);
    ASSERT_EQ(OutilOuvert(), "creerexercice");
    EXPECT_EQ(OutilsOuverts()[0].activite, 3);
    RetourAccueil();

    // A level-2 item asks again; a wrong answer drops the level to 0.
    F().gestion[7]->trigger();
    ASSERT_NE(Invite(), nullptr);
    Repond("FAUX");
    EXPECT_EQ(Etat().NiveauAccorde, 0);
    EXPECT_TRUE(Refuse());
    EXPECT_TRUE(AccueilCharge());
    ui::MessagesTest::Efface();

    F().gestion[0]->trigger();
    EXPECT_NE(Invite(), nullptr);
    EXPECT_TRUE(OutilsOuverts().empty());
}

TEST_F(Prompt, TheManagersLevelOpensEverythingUntilRestart) {
    F().gestion[1]->trigger();
    Repond(kGestionnaire);
    ASSERT_EQ(OutilOuvert(), "inscription");
    EXPECT_EQ(OutilsOuverts()[0].mode, 2);
    RetourAccueil();

    struct Item {
        QAction* action;
        const char* outil;
    };
    for (const Item& item : {Item{F().gestion[5], "parametre"}, Item{F().gestion[7], "sequence"},
                             Item{F().gestion[0], "inscription"}, Item{F().infor[1], "document"},
                             Item{F().gestion[8], "motpasse"}}) {
        item.action->trigger();
        EXPECT_EQ(Invite(), nullptr) << item.outil;
        EXPECT_EQ(OutilOuvert(), item.outil);
        RetourAccueil();
    }

    F().quitter[0]->trigger();  // "&Redémarrer le logiciel"
    EXPECT_EQ(Etat().NiveauAccorde, 0);
    F().gestion[0]->trigger();
    EXPECT_NE(Invite(), nullptr);
}

TEST_F(Prompt, TheGuideOpensWithAnyLevelGranted) {
    // Asked for when nothing was granted; the teacher's password is enough.
    F().infor[1]->trigger();
    ASSERT_NE(Invite(), nullptr);
    Repond(kEnseignant);
    EXPECT_TRUE(Boites().empty());
    ASSERT_EQ(OutilOuvert(), "document");
    EXPECT_EQ(Etat().ModeGestion, 0);  // opened from the prompt
    RetourAccueil();

    // Level 1 granted: straight from its menu, though the manager has a password.
    F().infor[1]->trigger();
    EXPECT_EQ(Invite(), nullptr);
    EXPECT_EQ(OutilOuvert(), "document");
    EXPECT_EQ(Etat().ModeGestion, 99);
    RetourAccueil();

    // A cancel drops the level: the guide is refused.
    F().gestion[1]->trigger();
    Annule();
    EXPECT_EQ(Etat().NiveauAccorde, 0);
    EXPECT_TRUE(Refuse());
    ui::MessagesTest::Efface();
    F().infor[1]->trigger();
    Annule();
    EXPECT_TRUE(Refuse());
    EXPECT_TRUE(OutilsOuverts().empty());
}

TEST_F(Prompt, ThePasswordItemNeedsTheLevelOfThePasswordsThatExist) {
    struct Cas {
        const char* enseignant;
        const char* gestionnaire;
        const char* reponse;  // nullptr: no prompt
        bool ouvert;
    };
    const Cas cas[] = {
        {kEnseignant, kGestionnaire, kEnseignant, false},
        {kEnseignant, kGestionnaire, kGestionnaire, true},
        {kEnseignant, "", kEnseignant, true},
        {"", kGestionnaire, kGestionnaire, true},
        {"", "", nullptr, true},
    };
    for (const Cas& c : cas) {
        FichierMotsDePasse(std::string(15, '0'), c.enseignant, c.gestionnaire);
        F().gestion[8]->trigger();
        EXPECT_EQ(Invite() != nullptr, c.reponse != nullptr) << c.enseignant << "/" << c.gestionnaire;
        if (c.reponse) Repond(c.reponse);
        EXPECT_EQ(ui::Ecrans::EstCharge("motpasse"), c.ouvert) << c.enseignant << "/" << c.gestionnaire;
        EXPECT_EQ(Refuse(), !c.ouvert);
    }
}

TEST_F(Prompt, TheSamePasswordForBothGrantsTheManagersLevel) {
    FichierMotsDePasse(kAcces, kGestionnaire, kGestionnaire);
    F().gestion[7]->trigger();
    Repond(kGestionnaire);
    EXPECT_EQ(Etat().NiveauAccorde, 2);
    EXPECT_EQ(OutilOuvert(), "sequence");
}

TEST_F(Prompt, TheBoxTakesCapitalsDigitsColonAndBackslashOnly) {
    F().gestion[0]->trigger();
    auto* boite = Invite()->findChild<QLineEdit*>("Texte1");
    test::Tape(boite, "classe:1 é-;\\");
    EXPECT_EQ(boite->text(), "CLASSE:1\\");
    test::Tape(boite, "ABCDEFG");
    EXPECT_EQ(boite->text(), "CLASSE:1\\ABC");  // twelve at most
    boite->clear();
    test::Tape(boite, "classe:1");
    QTest::keyClick(boite, Qt::Key_Return);
    EXPECT_EQ(Etat().NiveauAccorde, 1);
    EXPECT_EQ(OutilOuvert(), "inscription");
}

TEST_F(Prompt, WhatAnInputMethodPastesOrDropsKeepsOnlyWhatTheKeysLetInAndEditingKeysWork) {
    F().gestion[0]->trigger();
    auto* boite = Invite()->findChild<QLineEdit*>("Texte1");
    test::VerifieVoies(boite, "", "classe:1 é-;\\", "CLASSE:1\\");
    test::VerifieVoies(boite, "CLASSE:1\\", "abcdefg", "CLASSE:1\\ABC");  // twelve at most
    test::VerifieRaccourcis(boite, "CLASSE:1");
    // Pasted, the password opens as typed.
    boite->clear();
    test::Arrive(boite, test::Voie::CtrlV, "classe:1");
    QTest::keyClick(boite, Qt::Key_Return);
    EXPECT_EQ(Etat().NiveauAccorde, 1);
    EXPECT_EQ(OutilOuvert(), "inscription");
}

TEST_F(Prompt, AnOpenPromptIsDroppedWhenAnotherItemOpensItsTool) {
    F().gestion[0]->trigger();
    ASSERT_NE(Invite(), nullptr);
    // Meanwhile an open item is chosen: its tool takes over the request.
    F().gestion[2]->trigger();
    EXPECT_EQ(OutilOuvert(), "inscription");
    EXPECT_EQ(Invite(), nullptr);
}

TEST_F(Prompt, APromptLaysOverTheHomeScreenAtTheLayoutScale) {
    for (double echelle : {1.0, 2.25}) {
        Redemarre(echelle);
        F().gestion[0]->trigger();
        auto* invite = dynamic_cast<motpasrep*>(Invite());
        ASSERT_NE(invite, nullptr);
        EXPECT_EQ(invite->geometry(), ui::RectTwips(2265, 1620, 4995, 2400).translated(ui::Ecrans::ZoneDessin().topLeft()));
        EXPECT_TRUE(invite->Commande1[0]->isDefault());
        for (QWidget* controle : std::initializer_list<QWidget*>{invite->Etiquette1, invite->Etiquette2, invite->Texte1,
                                                                  invite->Commande1[0], invite->Commande1[1]})
            EXPECT_TRUE(invite->rect().contains(controle->geometry())) << controle->objectName().toStdString();
        FenetreDeLEcran(echelle);
        test::Capture(&MDI1::Instance(), QString("motpasrep-echelle-%1").arg(echelle));
    }
}

// The prompt while a password is checked: typed, then OK pressed, the check
// held until the test lets it finish.
motpasrep* PromptVerifiant(QAction* item, const char* motPasse) {
    ui::CalculsTest::Regle(ui::CalculsTest::Mode::Retenu);
    item->trigger();
    auto* invite = dynamic_cast<motpasrep*>(ui::Ecrans::Trouve("motpasrep"));
    if (!invite) return nullptr;
    test::Tape(invite->Texte1, motPasse);
    QTest::keyClick(invite->Texte1, Qt::Key_Return);
    return invite;
}

TEST_F(Prompt, WhileThePasswordIsCheckedThePromptIsBusyAndDropsKeysAndClicks) {
    motpasrep* invite = PromptVerifiant(F().gestion[0], kEnseignant);
    ASSERT_NE(invite, nullptr);
    ASSERT_EQ(ui::CalculsTest::EnAttente(), 1u);
    const std::initializer_list<QWidget*> controles = {invite, invite->Texte1, invite->Etiquette1, invite->Etiquette2,
                                                        invite->Commande1[0], invite->Commande1[1]};
    for (QWidget* controle : controles)
        EXPECT_EQ(controle->cursor().shape(), Qt::WaitCursor) << controle->objectName().toStdString();

    // Typed, pressed or clicked meanwhile: dropped, not kept for later.
    test::Tape(invite->Texte1, "XY");
    QTest::keyClick(invite->Texte1, Qt::Key_Backspace);
    QTest::keyClick(invite->Texte1, Qt::Key_Return);
    QTest::keyClick(invite->Commande1[1], Qt::Key_Space);
    QTest::mouseClick(invite->Commande1[1], Qt::LeftButton);
    QTest::mouseClick(invite->Commande1[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(invite->Texte1->text(), kEnseignant);
    EXPECT_EQ(ui::CalculsTest::EnAttente(), 1u);
    EXPECT_EQ(Invite(), invite);
    EXPECT_TRUE(Boites().empty());
    EXPECT_TRUE(OutilsOuverts().empty());
    EXPECT_EQ(Etat().NiveauAccorde, 0);

    // The answer: the level, the tool, the prompt gone with its cursors back.
    const QPointer<motpasrep> present(invite);
    ui::CalculsTest::Termine();
    EXPECT_EQ(Etat().NiveauAccorde, 1);
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(OutilOuvert(), "inscription");
    EXPECT_EQ(Invite(), nullptr);
    ASSERT_TRUE(present);  // unloaded, deleted once the event loop has it again
    EXPECT_EQ(present->Texte1->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(present->Commande1[0]->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Prompt, APromptUnloadedWhileItChecksNeverAnswers) {
    ASSERT_NE(PromptVerifiant(F().gestion[1], kGestionnaire), nullptr);
    // An open item is chosen meanwhile: its tool takes over, the prompt goes.
    F().gestion[2]->trigger();
    ASSERT_EQ(OutilOuvert(), "inscription");
    EXPECT_EQ(OutilsOuverts()[0].mode, 1);
    ui::CalculsTest::Termine();
    EXPECT_EQ(OutilsOuverts().size(), 1u);
    EXPECT_EQ(Etat().NiveauAccorde, 0);
    EXPECT_TRUE(Boites().empty());
    // The bar is live again, its menus as the tool left them.
    EXPECT_TRUE(F().menuBar()->isEnabled());
    EXPECT_FALSE(F().gestionnaire->isEnabled());
}

// Chooses an item as the user does: a click on its menu's entry in the bar,
// then one on the item in the menu that opened. False when no menu opened.
bool ChoisitALaSouris(QMenu* menu, QAction* item) {
    QMenuBar* barre = MDI1::Instance().menuBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(menu->menuAction()).center());
    QApplication::processEvents();
    if (QApplication::activePopupWidget() != menu) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
    return true;
}

// Whether the bar, each of its entries and each item of its menus is enabled.
std::vector<bool> MenusActifs() {
    QMenuBar* barre = MDI1::Instance().menuBar();
    std::vector<bool> actifs{barre->isEnabled()};
    QList<QAction*> actions = barre->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        actifs.push_back(actions[i]->isEnabled());
        if (QMenu* menu = actions[i]->menu()) actions += menu->actions();
    }
    return actifs;
}

TEST_F(Prompt, WhileThePasswordIsCheckedTheMenuBarTakesNothing) {
    // Registration asked for and the manager's password typed; the settings
    // are chosen before the answer came, with the mouse, then with the keys.
    ASSERT_NE(PromptVerifiant(F().gestion[0], kGestionnaire), nullptr);
    EXPECT_FALSE(F().menuBar()->isEnabled());
    EXPECT_FALSE(ChoisitALaSouris(F().gestionnaire, F().gestion[5]));
    QApplication::setActiveWindow(&F());
    QTest::keyClick(&F(), Qt::Key_G, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    while (QWidget* ouvert = QApplication::activePopupWidget()) ouvert->close();
    EXPECT_EQ(Etat().ModeGestion, 0);
    EXPECT_TRUE(OutilsOuverts().empty());

    // The answer opens what was asked for; the bar is live again, its menus
    // as the tool left them.
    ui::CalculsTest::Termine();
    EXPECT_EQ(OutilOuvert(), "inscription");
    EXPECT_TRUE(F().menuBar()->isEnabled());
    EXPECT_FALSE(F().gestionnaire->isEnabled());
}

TEST_F(Prompt, HoweverTheCheckEndsTheMenusComeBackAsTheyWere) {
    // The home screen's menus, one of them disabled by the screen in front.
    F().lecons->setEnabled(false);
    const std::vector<bool> avant = MenusActifs();
    ASSERT_TRUE(avant[0]);
    struct Cas {
        const char* quoi;
        std::function<void()> fin;
    };
    const Cas cas[] = {
        {"a wrong password refused", [] { ui::CalculsTest::Termine(); }},
        {"the prompt unloaded", [] { ui::Ecrans::Decharge("motpasrep"); }},
    };
    for (const Cas& c : cas) {
        ASSERT_NE(PromptVerifiant(F().gestion[1], kEnseignant), nullptr) << c.quoi;
        EXPECT_FALSE(F().menuBar()->isEnabled()) << c.quoi;
        c.fin();
        EXPECT_EQ(Invite(), nullptr) << c.quoi;
        EXPECT_TRUE(OutilsOuverts().empty()) << c.quoi;
        EXPECT_EQ(MenusActifs(), avant) << c.quoi;
        // They take clicks again: an open item opens its tool.
        ui::CalculsTest::Regle(ui::CalculsTest::Mode::Immediat);
        EXPECT_TRUE(ChoisitALaSouris(F().gestionnaire, F().gestion[2])) << c.quoi;
        EXPECT_EQ(OutilOuvert(), "inscription") << c.quoi;
        RetourAccueil();
        F().lecons->setEnabled(false);
    }
}

}  // namespace
