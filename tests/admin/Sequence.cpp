// The lesson sequence editor: only well-formed lesson numbers are written.

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <memory>

#include "admin/ReglesSequence.h"
#include "admin/sequence.h"
#include "commun/Texte1252.h"
#include "data/TexteFichier.h"
#include "tests/admin/Gestion.h"
#include "tests/support/Processus.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(EntreesGardees, KeepsThreeDigitGroupsFrom101To999) {
    struct Cas {
        const char* tape;
        const char* ligne;
    };
    const Cas cas[] = {
        {"245,101 102x103 99 1000", "245 101 102 103 "},  // 99 too short; 1000 is 100 then a lone 0
        {"101102", "101 102 "},                          // six digits, two entries
        {"100 050 200 999 101", "200 999 101 "},         // lesson 0 of activity 2 stays
        {"12345", "123 "},                               // 45 left at the end of the run
        {"101\r\n102\n\t103", "101 102 103 "},          // line ends and tabs separate
        {"1\xe9" "01 2-45 3.01", ""},                    // any other character cuts the group
        {"", ""},
        {"   ", ""},
        {"908 907 ", "908 907 "},
    };
    for (const Cas& c : cas) EXPECT_EQ(ReglesSequence::EntreesGardees(c.tape), c.ligne) << c.tape;
}

class Sequence : public test::OutilGestion {
protected:
    void SetUp() override {
        OutilGestion::SetUp();
        Ecrit("sequence.qob", kSequence);
    }
    sequence* Ouvre() { return dynamic_cast<sequence*>(OutilGestion::Ouvre("sequence")); }
    static bool RevenuAccueil() { return ui::Ecrans::EstCharge("Feuille1") && !ui::Ecrans::EstCharge("sequence"); }
    static constexpr const char* kSequence = "101 201 102 202 \r\n";
};

TEST_F(Sequence, ShowsTheStoredLineAndTheTwoExplanations) {
    sequence* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->Text1->toPlainText(), "101 201 102 202 ");
    EXPECT_TRUE(ecran->Text1->hasFocus());
    // The shared state records 30 as the current screen while the editor is open.
    EXPECT_EQ(Etat().EcranCourant, 30);
    MDI1& fenetre = MDI1::Instance();
    EXPECT_EQ(fenetre.windowTitle(), U("Modifier la séquences de leçons"));
    // The report, quit, lessons, manager and help entries of the main bar are all disabled while
    // the editor is open, and so is the second guide item of infor.
    for (QAction* entree : {fenetre.bilan, fenetre.quitte->menuAction(), fenetre.lecons->menuAction(),
                            fenetre.gestionnaire->menuAction(), fenetre.aide})
        EXPECT_FALSE(entree->isEnabled()) << entree->text().toStdString();
    EXPECT_FALSE(fenetre.infor[1]->isEnabled());
    // The first explanation is checked whole, with its "\r\n" line ends; its last lines work the
    // example 245 as lesson 45 of activity 2.
    EXPECT_EQ(VersUtf8(sequence::TexteEntrees()),
              "Cette option permet de modifier l'ordre dans laquelle les leçons seront présentées.\r\n"
              "Chaque leçon est indiqué par un nombre supérieur à 100.\r\n"
              "Le chiffre des centaines indique le numéro de l'activité (1 à 9).\r\n"
              "Le chiffre des dizaines et des unités est le numéro de la leçon.\r\n\r\n"
              "Le nombre 245 signifie :\r\nla leçon 45 de l'activité 2.");
    // Only the start, one line from the middle and the end of the activities text are pinned down;
    // the line for activity 6 has no dot after its number.
    const std::string activites = VersUtf8(sequence::TexteActivites());
    const std::string debut = "           Numéro des activités\r\n\r\n1. Choisir l'illustration du mot qui\r\n";
    const std::string fin = "9. Écrire les mots illustrés dans un\r\n      texte.";
    EXPECT_EQ(activites.substr(0, debut.size()), debut);
    EXPECT_NE(activites.find("\r\n6 Trouver la phrase illustrée.\r\n"), std::string::npos);
    EXPECT_EQ(activites.substr(activites.size() - fin.size()), fin);
    EXPECT_EQ(ecran->Label1[0]->text(), ui::Q(sequence::TexteEntrees()));
    EXPECT_EQ(ecran->Label1[1]->text(), ui::Q(sequence::TexteActivites()));
}

// Saving writes the entries EntreesGardees keeps, then "\r\n"; an empty box still writes the line
// end alone.
TEST_F(Sequence, SavingKeepsTheWellFormedEntriesAndGoesHome) {
    struct Cas {
        const char* tape;
        const char* fichier;
    };
    const Cas cas[] = {
        {"245,101 102x103 99 1000", "245 101 102 103 \r\n"},
        {"", "\r\n"},  // an empty sequence
        {"901\n905 912", "901 905 912 \r\n"},
    };
    // Each case opens a new editor, since a save closes it; Feuille1 is unloaded afterwards so the
    // next case's RevenuAccueil sees only the home screen its own save loaded.
    for (const Cas& c : cas) {
        sequence* ecran = Ouvre();
        ASSERT_NE(ecran, nullptr);
        ecran->Text1->setPlainText(c.tape);
        ecran->Commande3[0]->click();
        EXPECT_EQ(Lit("sequence.qob"), c.fichier) << c.tape;
        EXPECT_TRUE(RevenuAccueil());
        // A save that succeeds shows no message box.
        EXPECT_TRUE(ui::MessagesTest::Montres().empty());
        ui::Ecrans::Decharge("Feuille1");
    }
    // The file keeps its name's letter case and no temporary file stays.
    EXPECT_EQ(QDir(donnees_->chemin()).entryList({"*equence*"}, QDir::Files), QStringList{"sequence.qob"});
}

TEST_F(Sequence, TheFileKeepsTheNameItHas) {
    // The file now differs from the name the editor asks for only in letter case; it is still
    // read, and the save writes into that same name instead of adding a lower-case file beside it.
    QDir(donnees_->chemin()).rename("sequence.qob", "Sequence.QOB");
    sequence* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->Text1->toPlainText(), "101 201 102 202 ");
    ecran->Text1->setPlainText("303");
    ecran->Commande3[0]->click();
    EXPECT_EQ(Lit("Sequence.QOB"), "303 \r\n");
    EXPECT_EQ(QDir(donnees_->chemin()).entryList({"*equence*"}, QDir::Files), QStringList{"Sequence.QOB"});
}

TEST_F(Sequence, QuittingWithoutSavingLeavesTheFileAsItWas) {
    sequence* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    ecran->Text1->setPlainText("999");
    // Commande3[1] closes the editor without writing: the file keeps kSequence byte for byte, line
    // end included.
    ecran->Commande3[1]->click();
    EXPECT_EQ(Lit("sequence.qob"), kSequence);
    EXPECT_TRUE(RevenuAccueil());
}

// Whatever stops the write: a folder holds the file's name, or a copy that
// has stopped holds its lock (the save gives up once its wait is over).
// The failure is said and the screen stays with what was typed: saved
// again once the file can be written, or left without saving.
TEST_F(Sequence, AFileThatCannotBeWrittenIsSaidAndTheTypedSequenceStays) {
    // The lock wait is set to 100 ms so that the locked case gives up after that time.
    FixeAttenteVerrou(std::chrono::milliseconds(100));
    for (const bool verrouille : {true, false}) {
        SCOPED_TRACE(verrouille ? "its lock held by a stopped copy" : "a folder at its name");
        // The recorded boxes are cleared for each case, so the counts below see only that case's
        // boxes.
        ui::MessagesTest::Efface();
        std::unique_ptr<test::VerrouAilleurs> verrou;
        if (verrouille) {
            // VerrouAilleurs takes the file's lock as another copy would; Tenu confirms it was
            // taken before the editor opens.
            verrou = std::make_unique<test::VerrouAilleurs>(Dossier() + "sequence.qob");
            ASSERT_TRUE(verrou->Tenu());
        } else {
            // A folder replaces the file under the same name, so the path cannot be opened as a
            // file at all.
            QFile::remove(Chemin("sequence.qob"));
            ASSERT_TRUE(QDir().mkdir(Chemin("sequence.qob")));
        }
        sequence* ecran = Ouvre();
        ASSERT_NE(ecran, nullptr);
        // With the lock held the file still reads, so the stored line shows; the folder reads as
        // nothing, so the box starts empty.
        EXPECT_EQ(ecran->Text1->toPlainText(), verrouille ? "101 201 102 202 " : "");
        ecran->Text1->setPlainText("101");
        ecran->Commande3[0]->click();
        ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
        const auto& boite = ui::MessagesTest::Montres().front();
        // The path inside the guillemets is the full one, data folder included.
        EXPECT_EQ(VersUtf8(boite.texte), "Impossible d'enregistrer le fichier «" + Dossier() + "sequence.qob».");
        EXPECT_EQ(boite.icone, ui::Icone::Exclamation);
        EXPECT_EQ(boite.titre, "Message");
        if (verrouille) {
            EXPECT_EQ(Lit("sequence.qob"), kSequence);
        } else {
            EXPECT_TRUE(QFileInfo(Chemin("sequence.qob")).isDir());
        }
        // The editor stays loaded with the typed text, so the save can be tried again or the
        // screen left.
        ASSERT_TRUE(ui::Ecrans::EstCharge("sequence"));
        EXPECT_EQ(ecran->Text1->toPlainText(), "101");
        if (verrouille) {
            // Once the lock is released the same screen saves; the box count stays at one, so this
            // second save adds no box.
            verrou.reset();
            ecran->Commande3[0]->click();
            EXPECT_EQ(Lit("sequence.qob"), "101 \r\n");
        } else {
            // The folder is still there, so the only way out is leaving without saving.
            ecran->Commande3[1]->click();
        }
        EXPECT_EQ(ui::MessagesTest::Montres().size(), 1u);
        EXPECT_TRUE(RevenuAccueil());
    }
}

// A line longer than the reader takes would be saved and read back empty.
TEST_F(Sequence, ASequenceTooLongToReadBackIsNotSaved) {
    sequence* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    // 65536 lines of "101" keep 65536 entries of four characters each, a line of 262144 characters
    // before its line end.
    ecran->Text1->setPlainText(QString("101\n").repeated(65536));
    ecran->Commande3[0]->click();
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    EXPECT_EQ(VersUtf8(ui::MessagesTest::Montres().front().texte),
              "Impossible d'enregistrer le fichier «" + Dossier() + "sequence.qob».");
    // The refused save writes nothing: the stored file still holds kSequence.
    EXPECT_EQ(Lit("sequence.qob"), kSequence);
    EXPECT_TRUE(ui::Ecrans::EstCharge("sequence"));
}

TEST_F(Sequence, NothingIsCutOrOverlapsAtEitherScale) {
    // A sixteen-entry line replaces the fixture's four, so the layout is checked with a fuller
    // text box.
    Ecrit("sequence.qob", "101 102 103 104 105 201 202 203 301 302 401 501 601 701 801 901 \r\n");
    for (const QSize taille : {QSize(640, 480), QSize(1920, 1080)}) {
        Ecran(taille.width(), taille.height());
        sequence* ecran = Ouvre();
        ASSERT_NE(ecran, nullptr);
        test::VerifieDisposition(ecran);
        test::Capture(&MDI1::Instance(), QString("sequence-%1x%2").arg(taille.width()).arg(taille.height()));
        // The editor is unloaded so that the next size opens a new one laid out at that size.
        ui::Ecrans::Decharge("sequence");
    }
}

}  // namespace
