// The password screen: the stored levels and masks it shows, its key filter,
// help panel and Enter moves, the checks of its save and the file it writes.

#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <chrono>
#include <memory>

#include "admin/ReglesMotPasse.h"
#include "admin/motpasse.h"
#include "commun/Texte1252.h"
#include "data/TexteFichier.h"
#include "tests/acces/Acces.h"
#include "tests/support/Processus.h"
#include "tests/support/Saisie.h"
#include "ui/CalculEnFond.h"

namespace {

using test::OutilsOuverts;

class EcranMotPasse : public test::AccesTest {
protected:
    // Puts hashing back to immediate before the shared teardown, so a test that held a hash back
    // leaves none pending for the next one.
    void TearDown() override {
        ui::CalculsTest::Regle(ui::CalculsTest::Mode::Immediat);
        AccesTest::TearDown();
    }
    // Opens the screen through its menu item (no password yet) and lets its
    // timer show the stored values.
    static motpasse* Ouvre(const char* reponse = "GESTION") {
        // gestion[8] is the item of this screen; the prompt appears only when the password file
        // asks for one, and the clock tick runs the timer that fills the options and boxes from
        // the stored values.
        MDI1::Instance().gestion[8]->trigger();
        if (Invite()) Repond(reponse);
        ui::Horloge::Avance(1);
        return ui::Ecrans::Trouve<motpasse>("motpasse");
    }
    // Each row has three options, so level niveau of row rangee is Option1[3 * rangee + niveau]:
    // row 6 at level 2 is Option1[20].
    static void Choisit(motpasse* ecran, int rangee, int niveau) { ecran->Option1[3 * rangee + niveau]->click(); }
    static void Enregistre(motpasse* ecran) { QTest::mouseClick(ecran->Commande1[0], Qt::LeftButton); }
    std::string Fichier() const {
        QFile fichier(donnees_.chemin() + "/motpasse");
        // The marker tells a missing file from an empty one.
        if (!fichier.open(QIODevice::ReadOnly)) return "<absent>";
        return fichier.readAll().toStdString();
    }
    static std::string Aide(motpasse* ecran) { return ecran->Etiquette4->text().toStdString(); }
};

// Whether some stretch of the file is the password stored as it is or moved
// by a shift that grows the same amount at each position (any scrambling of
// that kind), or encoded in Base64.
bool ContientUneFormeDe(const std::string& fichier, const std::string& motPasse) {
    // For each start position, ecart(j) is the byte difference, modulo 256, between the file and
    // the password at offset j; the stretch matches when these differences step by one amount pas.
    // Stored as is: differences 0, 0, 0, pas 0. Password AB stored as CE: differences 2 and 3, pas
    // 1, a match.
    const std::size_t n = motPasse.size();
    for (std::size_t debut = 0; debut + n <= fichier.size(); ++debut) {
        auto ecart = [&](std::size_t j) {
            return (static_cast<unsigned char>(fichier[debut + j]) - static_cast<unsigned char>(motPasse[j]) + 256) % 256;
        };
        const int pas = (ecart(1) - ecart(0) + 256) % 256;
        bool lineaire = true;
        for (std::size_t j = 1; j < n && lineaire; ++j) lineaire = (ecart(j) - ecart(j - 1) + 256) % 256 == pas;
        if (lineaire) return true;
    }
    // Padding is left off, so a copy written with or without equals signs is found alike.
    const QByteArray base64 = QByteArray::fromStdString(motPasse).toBase64(QByteArray::OmitTrailingEquals);
    return fichier.find(base64.toStdString()) != std::string::npos;
}

TEST_F(EcranMotPasse, ShowsTheStoredLevelsAndMasksNeverAPassword) {
    // Rows read the first seven digits as levels 0, 1, 2, 0, 1, 2, 0; only the manager's password
    // is set, so only the second box shows the mask.
    FichierMotsDePasse("0120120" "00000000", "", "GESTION");
    motpasse* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(MDI1::Instance().windowTitle(), "QUOBEL  -- Modifier le mot de passe");
    EXPECT_FALSE(AccueilCharge());
    const int niveaux[7] = {0, 1, 2, 0, 1, 2, 0};
    for (int i = 0; i < 7; ++i)
        for (int d = 0; d < 3; ++d) EXPECT_EQ(ecran->Option1[3 * i + d]->isChecked(), d == niveaux[i]) << i << d;
    EXPECT_EQ(ecran->Texte1[0]->text(), "");
    EXPECT_EQ(ecran->Texte1[1]->text(), motpasse::Masque());
    EXPECT_TRUE(ecran->Inchange(1));
    EXPECT_TRUE(ecran->Option1[0]->hasFocus());
    // Save is not the default button: Enter moves focus instead, as a later test traces.
    EXPECT_FALSE(ecran->Commande1[0]->isDefault());
    EXPECT_EQ(ecran->Option1[2]->text(), "Gestionnaire");
    EXPECT_EQ(ecran->Etiquette1[5]->text().toStdString(), " Contenu des leçons");
}

TEST_F(EcranMotPasse, BothPasswordsSetThroughTheScreenLeaveNoFormOfThemAndOpenAfterRestart) {
    motpasse* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    // Row 0 at the teacher's level and row 6 at the manager's, so both passwords are needed. The
    // teacher's is typed in lower case and stored in capitals, which is why the checks below look
    // for MAITRE:5.
    Choisit(ecran, 0, 1);
    Choisit(ecran, 6, 2);
    test::Tape(ecran->Texte1[0], "maitre:5");
    test::Tape(ecran->Texte1[1], "DIRECTION\\7");
    Enregistre(ecran);

    EXPECT_TRUE(Boites().empty());
    EXPECT_TRUE(AccueilCharge());
    EXPECT_FALSE(ui::Ecrans::EstCharge("motpasse"));
    const std::string fichier = Fichier();
    for (const char* motPasse : {"MAITRE:5", "DIRECTION\\7"}) EXPECT_FALSE(ContientUneFormeDe(fichier, motPasse)) << motPasse;
    // The access line has row 0 at 1 and row 6 at 2, then eight zeros, followed by the two hashes
    // now in the shared state, each line ended by CRLF.
    const std::string lignes[] = {"1000002" "00000000", Etat().MotPasseEnseignant, Etat().MotPasseGestionnaire};
    EXPECT_EQ(fichier, lignes[0] + "\r\n" + lignes[1] + "\r\n" + lignes[2] + "\r\n");
    EXPECT_EQ(Etat().AccesMenus, lignes[0]);
    EXPECT_EQ(Etat().NiveauAccorde, 0);  // saving grants nothing

    struct Cas {
        const char* motPasse;
        int niveau;
    };
    // After a restart each password opens inscription at its level; the prompt takes the teacher's
    // in lower case too.
    for (const Cas& c : {Cas{"MAITRE:5", 1}, Cas{"DIRECTION\\7", 2}, Cas{"maitre:5", 1}}) {
        Redemarre();
        MDI1::Instance().gestion[0]->trigger();
        Repond(c.motPasse);
        EXPECT_EQ(Etat().NiveauAccorde, c.niveau) << c.motPasse;
        ASSERT_EQ(OutilsOuverts().size(), 1u) << c.motPasse;
        EXPECT_EQ(OutilsOuverts()[0].ecran, "inscription");
    }
}

TEST_F(EcranMotPasse, ALevelInUseNeedsItsPasswordBeforeAnythingIsSaved) {
    motpasse* ecran = Ouvre();
    // Rows 2 and 4 need both passwords and neither box is filled: the teacher's is asked first,
    // then, once typed, the manager's, each time with focus on the empty box and nothing written.
    Choisit(ecran, 2, 1);
    Choisit(ecran, 4, 2);
    Enregistre(ecran);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(VersUtf8(Boites()[0].texte),
              "Comme certains menus sont réservés à l'enseignant, il faut écrire un mot de passe pour l'enseignant.");
    EXPECT_EQ(Boites()[0].icone, ui::Icone::Exclamation);
    EXPECT_TRUE(ecran->Texte1[0]->hasFocus());
    EXPECT_EQ(Fichier(), "<absent>");

    ui::MessagesTest::Efface();
    test::Tape(ecran->Texte1[0], "PROF");
    Enregistre(ecran);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(VersUtf8(Boites()[0].texte),
              "Comme certains menus sont réservés au gestionnaire, il faut écrire un mot de passe pour le gestionnaire.");
    EXPECT_TRUE(ecran->Texte1[1]->hasFocus());
    EXPECT_EQ(Fichier(), "<absent>");
    EXPECT_TRUE(ui::Ecrans::EstCharge("motpasse"));
}

TEST_F(EcranMotPasse, AllOpenWithoutPasswordsKeepsTheCharactersBeyondTheSeventh) {
    // Every row at 2 with no password, and eight more characters after the seven row digits.
    FichierMotsDePasse("2222222" "21001122", "", "");
    motpasse* ecran = Ouvre();
    for (int i = 0; i < 7; ++i) Choisit(ecran, i, 0);
    Enregistre(ecran);
    EXPECT_TRUE(Boites().empty());
    // The row digits become 0 and the trailing eight are written back as read, with two empty
    // password lines.
    EXPECT_EQ(Fichier(), "0000000" "21001122\r\n\r\n\r\n");
    Redemarre();
    // With every level at 0, gestion[7] opens its tool with no prompt.
    MDI1::Instance().gestion[7]->trigger();
    EXPECT_EQ(Invite(), nullptr);
    ASSERT_EQ(OutilsOuverts().size(), 1u);
}

TEST_F(EcranMotPasse, TheMaskKeepsAPasswordTypingReplacesItAndEmptyingRemovesIt) {
    FichierMotsDePasse("1200000" "00000000", "PROF", "GESTION");
    const std::string avant = Fichier();

    // Saved as shown: both hashes written back unchanged.
    Enregistre(Ouvre());
    EXPECT_EQ(Fichier(), avant);
    RetourAccueil();

    // Typing over the mask replaces the password.
    motpasse* ecran = Ouvre();
    test::Tape(ecran->Texte1[0], "n");
    // The first key replaces the whole mask rather than adding to it, and comes out as a capital.
    EXPECT_EQ(ecran->Texte1[0]->text(), "N");
    EXPECT_FALSE(ecran->Inchange(0));
    test::Tape(ecran->Texte1[0], "OUVEAU");
    Enregistre(ecran);
    EXPECT_TRUE(MotsDePasse::Verifie(Etat().MotPasseEnseignant, "NOUVEAU"));
    EXPECT_FALSE(MotsDePasse::Verifie(Etat().MotPasseEnseignant, "PROF"));
    // The manager's mask was not touched, so its hash stays the one FichierMotsDePasse wrote.
    EXPECT_EQ(Etat().MotPasseGestionnaire, test::Empreinte("GESTION"));
    RetourAccueil();

    // Backspace empties the mask: the password goes, and a row still needs it.
    ecran = Ouvre();
    ecran->Texte1[0]->setFocus();
    // One Backspace empties a box that shows the mask, where in typed text it removes one
    // character.
    QTest::keyClick(ecran->Texte1[0], Qt::Key_Backspace);
    EXPECT_EQ(ecran->Texte1[0]->text(), "");
    Enregistre(ecran);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_TRUE(VersUtf8(Boites()[0].texte).find("l'enseignant.") != std::string::npos);
    // Row 0 down to level 0 leaves only row 1 at the manager's level, whose password is still
    // stored, so the save goes through.
    Choisit(ecran, 0, 0);
    Enregistre(ecran);
    EXPECT_EQ(Etat().MotPasseEnseignant, "");
    // The first 19 bytes: the 15-character access line, CRLF, then an empty teacher line and its
    // CRLF.
    EXPECT_EQ(Fichier().substr(0, 19), "0200000" "00000000\r\n\r\n");
}

TEST_F(EcranMotPasse, AnnulerShowsTheStoredValuesAgain) {
    FichierMotsDePasse("1000000" "00000000", "PROF", "");
    // Row 0 is at the teacher's level, so opening asks for PROF.
    motpasse* ecran = Ouvre("PROF");
    ASSERT_NE(ecran, nullptr);
    Choisit(ecran, 0, 2);
    test::Tape(ecran->Texte1[0], "X");
    test::Tape(ecran->Texte1[1], "Y");
    // Annuler keeps the screen loaded; the clock tick lets the timer put back the stored level on
    // row 0, the mask in the teacher's box and an empty manager's box.
    QTest::mouseClick(ecran->Commande1[1], Qt::LeftButton);
    ui::Horloge::Avance(1);
    EXPECT_TRUE(ecran->Option1[1]->isChecked());
    EXPECT_FALSE(ecran->Option1[2]->isChecked());
    EXPECT_TRUE(ecran->Inchange(0));
    EXPECT_EQ(ecran->Texte1[1]->text(), "");
    EXPECT_TRUE(ui::Ecrans::EstCharge("motpasse"));
    EXPECT_EQ(Fichier().substr(0, 7), "1000000");
}

TEST_F(EcranMotPasse, PasswordBoxesTakeTwelveCapitalsDigitsColonsAndBackslashes) {
    motpasse* ecran = Ouvre();
    struct Cas {
        const char* tape;
        const char* garde;
    };
    // Letters come out as capitals, digits, colon and backslash pass, accented letters, space,
    // hyphen and semicolon are dropped, and thirteen letters are cut to twelve.
    const Cas cas[] = {
        {"a", "A"},        {"é", ""},  {" ", ""},  {"-", ""}, {";", ""}, {":", ":"}, {"\\", "\\"},
        {"Zz09", "ZZ09"},  {"ÀÇß", ""}, {"abcdefghijklm", "ABCDEFGHIJKL"},
    };
    for (QLineEdit* boite : ecran->Texte1) {
        for (const Cas& c : cas) {
            boite->clear();
            test::Tape(boite, c.tape);
            EXPECT_EQ(boite->text().toStdString(), c.garde) << c.tape;
        }
        // Backspace in typed text removes only the last character.
        boite->setText("AB");
        boite->setFocus();
        QTest::keyClick(boite, Qt::Key_Backspace);
        EXPECT_EQ(boite->text(), "A");
    }
}

TEST_F(EcranMotPasse, WhatAnInputMethodPastesOrDropsKeepsOnlyWhatTheKeysLetIn) {
    FichierMotsDePasse("1200000" "00000000", "PROF", "GESTION");
    motpasse* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    struct Cas {
        QString avant;
        const char* texte;
        const char* garde;
    };
    const Cas cas[] = {
        {"", "classe:1 é-;\\", "CLASSE:1\\"},
        {"ABCDEFGHIJ", "klm", "ABCDEFGHIJKL"},  // twelve at most
        {motpasse::Masque(), "n1", "N1"},        // what comes in replaces the mask
    };
    for (QLineEdit* boite : ecran->Texte1) {
        SCOPED_TRACE(boite->objectName().toStdString());
        // Each case goes through VerifieVoies for the ways text arrives other than keys, starting
        // from avant; the same filter, twelve-character limit and mask replacement must hold.
        for (const Cas& c : cas) test::VerifieVoies(boite, c.avant, QString::fromUtf8(c.texte), c.garde);
        test::VerifieRaccourcis(boite, "PROF:12");
    }
}

TEST_F(EcranMotPasse, EnterMovesFromRowToRowToTheBoxesAndStopsOnTheSaveButton) {
    // No file gives a level other than 0 to 2; in memory rows 4 to 6 then
    // show no choice, and Enter goes to their "Gestionnaire".
    Etat().AccesMenus = "0120" "999" "00000000";
    motpasse* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    // Where focus lands after each Enter: the checked option of the next row, or its Gestionnaire
    // at 3 * row + 2 when none is checked; after row 6, the teacher's box. Row 1 at level 1 gives
    // 4, row 3 at level 0 gives 9.
    const int attendues[7] = {1 * 3 + 1, 2 * 3 + 2, 3 * 3 + 0, 4 * 3 + 2, 5 * 3 + 2, 6 * 3 + 2, -1};
    QWidget* avec = ecran->Option1[0];
    ASSERT_TRUE(avec->hasFocus());
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(avec, Qt::Key_Return);
        QWidget* suivante = attendues[i] < 0 ? static_cast<QWidget*>(ecran->Texte1[0]) : ecran->Option1[attendues[i]];
        EXPECT_TRUE(suivante->hasFocus()) << "row " << i;
        avec = suivante;
    }
    EXPECT_FALSE(ecran->Option1[3 * 4 + 2]->isChecked());  // moving does not choose
    QTest::keyClick(ecran->Texte1[0], Qt::Key_Return);
    EXPECT_TRUE(ecran->Texte1[1]->hasFocus());
    // From the manager's box Enter lands on Save without pressing it, so the file stays absent.
    QTest::keyClick(ecran->Texte1[1], Qt::Key_Return);
    EXPECT_TRUE(ecran->Commande1[0]->hasFocus());
    EXPECT_TRUE(ui::Ecrans::EstCharge("motpasse"));
    EXPECT_EQ(Fichier(), "<absent>");
}

TEST_F(EcranMotPasse, TheHelpPanelExplainsWhatHasTheFocus) {
    motpasse* ecran = Ouvre();
    // Option1[7] is row 2's teacher option; the options' help text has four paragraphs.
    ecran->Option1[7]->setFocus();
    const std::string options = Aide(ecran);
    EXPECT_EQ(options.substr(0, 52), "Indiquer le groupe qui pourra utiliser chaque menu.\n");
    EXPECT_EQ(QString::fromStdString(options).split("\n\n").size(), 4);
    EXPECT_NE(options.find("Choisir «Gestionnaire» si vous désirez que seulement le gestionnaire"), std::string::npos);
    ecran->Texte1[1]->setFocus();
    const std::string boites = Aide(ecran);
    EXPECT_EQ(boites, "\n\n\nÉcrire le mot de passe de l'enseignant et du gestionnaire des ordinateurs si c'est "
                      "nécessaire.\n\nChaque mot de passe peut compter jusqu'à douze caractères.\n\nLes caractères "
                      "possibles sont: les lettres non accentuées et les chiffres.");
}

// Whatever stops the write: its folder is missing, or a copy that has
// stopped holds its lock (the save gives up once its wait is over).
TEST_F(EcranMotPasse, AFileThatCannotBeWrittenIsReportedAndTheScreenKeepsWhatWasChosen) {
    // The first pass holds the file's lock from elsewhere, the second points the path at a missing
    // folder. The lock wait is cut to 100 ms so the failing save returns quickly.
    for (const bool verrouille : {true, false}) {
        SCOPED_TRACE(verrouille ? "its lock held by a stopped copy" : "its folder missing");
        FichierMotsDePasse("1000000" "00000000", "PROF", "");  // the program started again
        FixeAttenteVerrou(std::chrono::milliseconds(100));
        const std::string avant = Fichier();
        motpasse* ecran = Ouvre("PROF");
        ASSERT_NE(ecran, nullptr);
        std::unique_ptr<test::VerrouAilleurs> verrou;
        if (verrouille) {
            verrou = std::make_unique<test::VerrouAilleurs>(Etat().CheminMotPasse);
            ASSERT_TRUE(verrou->Tenu());
        } else {
            Etat().CheminMotPasse = donnees_.dossier() + "absent/motpasse";
        }
        Choisit(ecran, 0, 0);
        Enregistre(ecran);
        ASSERT_EQ(Boites().size(), 1u);
        // The message gives the path that failed, after a CRLF.
        EXPECT_EQ(Boites()[0].texte, "Impossible d'enregistrer\r\n" + Etat().CheminMotPasse);
        EXPECT_EQ(Boites()[0].icone, ui::Icone::Exclamation);
        // Nothing of the failed save reaches the shared state: access string and teacher hash are
        // the ones loaded.
        EXPECT_EQ(Etat().AccesMenus, "1000000" "00000000");
        EXPECT_EQ(Etat().MotPasseEnseignant, test::Empreinte("PROF"));
        EXPECT_EQ(Fichier(), avant);
        // The screen stays with what was chosen, to be saved again or left.
        ASSERT_TRUE(ui::Ecrans::EstCharge("motpasse"));
        EXPECT_FALSE(AccueilCharge());
        EXPECT_TRUE(ecran->Option1[0]->isChecked());
        if (verrouille) {
            verrou.reset();
            Enregistre(ecran);
            // The count stays at the one box from the failure: the second save shows no message.
            EXPECT_EQ(Boites().size(), 1u);
            EXPECT_EQ(Etat().AccesMenus, "0000000" "00000000");
            EXPECT_NE(Fichier(), avant);
            EXPECT_TRUE(AccueilCharge());
        }
        RetourAccueil();
    }
}

TEST_F(EcranMotPasse, ADamagedPasswordFileKeepsTheScreenClosedUnlessItsPasswordLinesAreEmpty) {
    using namespace std::string_literals;
    const std::string acces = "2222222" "00000000";
    struct Cas {
        const char* quoi;
        std::string contenu;
        bool ouvert;  // "Modifier le mot de passe" opens without a prompt
    };
    // Only the file whose password lines are readable and empty lets the screen open without a
    // prompt, its 300-byte access line included. Every other case keeps the prompt.
    const Cas cas[] = {
        {"empty", "", false},
        {"cut in the access string", "22", false},
        {"cut after the access string", acces + "\r\n", false},
        {"binary", "\x00\x01\xFF\r\n\x80\r\n\x00"s, false},
        {"a password line of 300 bytes", acces + "\r\n" + std::string(300, 'x') + "\r\n\r\n", false},
        {"an access line of 300 bytes", std::string(300, '2') + "\r\n\r\n\r\n", true},
    };
    for (const Cas& c : cas) {
        QFile fichier(donnees_.chemin() + "/motpasse");
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(c.contenu.data(), static_cast<qint64>(c.contenu.size()));
        fichier.close();
        Redemarre();
        MDI1::Instance().gestion[8]->trigger();
        EXPECT_EQ(Invite() == nullptr, c.ouvert) << c.quoi;
        // An empty answer matches no password, so the screen must stay closed.
        if (Invite()) Repond("");
        EXPECT_EQ(ui::Ecrans::EstCharge("motpasse"), c.ouvert) << c.quoi;
        RetourAccueil();
    }
    // The screen that opened writes the access string back at its 15 characters.
    motpasse* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    for (int i = 0; i < 7; ++i) Choisit(ecran, i, 0);
    Enregistre(ecran);
    // The last case's file is still in place: its first seven digits become 0 and the next eight
    // 2s are kept, so the line is cut to 15 characters.
    EXPECT_EQ(Fichier(), "0000000" "22222222\r\n\r\n\r\n");
}

TEST_F(EcranMotPasse, LaidOutAtTheLayoutScale) {
    FichierMotsDePasse("0120120" "00000000", "PROF", "GESTION");
    // 1 and 2.25 stand for the 640 x 480 and 1920 x 1080 displays set by FenetreDeLEcran.
    for (double echelle : {1.0, 2.25}) {
        Redemarre(echelle);
        motpasse* ecran = Ouvre();
        ASSERT_NE(ecran, nullptr);
        ecran->Option1[3]->setFocus();
        EXPECT_EQ(ecran->width(), ui::Pixels(9600));
        // Every control inside the screen, the options inside their row.
        for (QWidget* controle : ecran->findChildren<QWidget*>()) {
            // Only visible direct children are checked against the screen's 9600 by 6645 twips;
            // the options lie inside their rows and are checked against those.
            if (!controle->isVisibleTo(ecran) || controle->parentWidget() != ecran) continue;
            EXPECT_TRUE(QRect(0, 0, ui::Pixels(9600), ui::Pixels(6645)).contains(controle->geometry()))
                << controle->objectName().toStdString();
        }
        for (QRadioButton* option : ecran->Option1) {
            EXPECT_TRUE(option->parentWidget()->rect().contains(option->geometry()));
            // A size hint wider than the control would mean its text is cut.
            EXPECT_LE(option->sizeHint().width(), option->width()) << option->objectName().toStdString();
        }
        for (int i = 0; i < 7; ++i)
            EXPECT_LE(ecran->Etiquette1[i]->sizeHint().width(), ecran->Etiquette1[i]->width()) << i;
        FenetreDeLEcran(echelle);
        test::Capture(&MDI1::Instance(), QString("motpasse-echelle-%1").arg(echelle));
    }
}

TEST_F(EcranMotPasse, WhileNewPasswordsAreHashedTheScreenIsBusyAndDropsKeysAndClicks) {
    motpasse* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    Choisit(ecran, 0, 1);
    test::Tape(ecran->Texte1[0], "PROF");
    // Retenu holds the hash as a pending job, so the screen can be seen while it waits.
    ui::CalculsTest::Regle(ui::CalculsTest::Mode::Retenu);
    Enregistre(ecran);
    ASSERT_EQ(ui::CalculsTest::EnAttente(), 1u);
    const std::initializer_list<QWidget*> controles = {ecran, ecran->Option1[0], ecran->Texte1[0], ecran->Texte1[1],
                                                        ecran->Commande1[0], ecran->Commande1[1], ecran->Etiquette4};
    // The screen and every listed control show the wait cursor, the help label included.
    for (QWidget* controle : controles)
        EXPECT_EQ(controle->cursor().shape(), Qt::WaitCursor) << controle->objectName().toStdString();

    // Clicked, typed or pressed meanwhile: dropped, not kept for later.
    QTest::mouseClick(ecran->Option1[2], Qt::LeftButton);
    QTest::mouseClick(ecran->Commande1[1], Qt::LeftButton);
    test::Tape(ecran->Texte1[1], "X");
    QTest::keyClick(ecran->Texte1[0], Qt::Key_Backspace);
    QTest::keyClick(ecran->Commande1[0], Qt::Key_Space);
    QTest::mouseClick(ecran->Commande1[0], Qt::LeftButton);
    // The clock tick would let a pending Annuler restore the stored values; the checks show none
    // was queued.
    ui::Horloge::Avance(1);
    EXPECT_TRUE(ecran->Option1[1]->isChecked());
    EXPECT_EQ(ecran->Texte1[0]->text(), "PROF");
    EXPECT_EQ(ecran->Texte1[1]->text(), "");
    EXPECT_EQ(ui::CalculsTest::EnAttente(), 1u);
    EXPECT_EQ(Fichier(), "<absent>");
    EXPECT_TRUE(Boites().empty());

    // The hash made: the file written, the home screen back.
    const QPointer<motpasse> present(ecran);
    // Finishing the hash runs the rest of the save: file, shared hash and return to the home
    // screen.
    ui::CalculsTest::Termine();
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(Fichier(), "1000000" "00000000\r\n" + Etat().MotPasseEnseignant + "\r\n\r\n");
    EXPECT_TRUE(MotsDePasse::Verifie(Etat().MotPasseEnseignant, "PROF"));
    EXPECT_TRUE(AccueilCharge());
    EXPECT_FALSE(ui::Ecrans::EstCharge("motpasse"));
    ASSERT_TRUE(present);  // unloaded, deleted once the event loop has it again
    // Cursors go back to each control's own shape: I-beam in boxes, arrow on buttons.
    EXPECT_EQ(present->Texte1[0]->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(present->Commande1[0]->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(EcranMotPasse, AScreenUnloadedWhileItHashesWritesNothing) {
    motpasse* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    test::Tape(ecran->Texte1[1], "GESTION");
    ui::CalculsTest::Regle(ui::CalculsTest::Mode::Retenu);
    Enregistre(ecran);
    ASSERT_EQ(ui::CalculsTest::EnAttente(), 1u);
    ui::Ecrans::Decharge("motpasse");
    // The finished hash finds no screen to save for: no file, no shared password, no message.
    ui::CalculsTest::Termine();
    EXPECT_EQ(Fichier(), "<absent>");
    EXPECT_EQ(Etat().MotPasseGestionnaire, "");
    EXPECT_TRUE(Boites().empty());
    // Decharge alone does not load the home screen back.
    EXPECT_FALSE(AccueilCharge());
}

}  // namespace
