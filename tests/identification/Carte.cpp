/*
 * Checks the pupil identification rules without the window: which characters each box of the card
 * keeps, how a group number becomes a folder under the pupils' folder, which pupil paths are
 * accepted, how many files fill a group, and when a pupil who picks his own activities goes on
 * with his list. The plain tests set the global state reached through Etat() and clear it with
 * RemetEtatAZero() before and after. The Groupe fixture points DossierEleves at a temporary
 * folder, so folder creation and counting run on real files. Each table-driven test streams its
 * input with a failing expectation, so the failing row shows in the report.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "pupil/Identification.h"
#include "tests/support/Support.h"
#include "ui/Texte.h"

namespace {

using Identification::Saisie;

// Builds a QString from UTF-8 so the accented literals of the tables reach Qt intact.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// What an empty box holds once the text is typed into it key by key.
QString TapeDansBoiteVide(Saisie boite, const QString& tape) {
    // Replays typing without a widget: each code point goes through CaractereAdmis, and only what
    // it returns is appended.
    QString garde;
    for (char32_t c : tape.toUcs4()) {
        // The length check comes before the filter, so once the box's maximum is reached the rest
        // of the text is dropped; for Groupe, "123" stops at "12".
        if (garde.size() >= Identification::LongueurMax(boite)) break;
        // The empty flag is what lets a blank be refused as the first character yet pass later.
        const char32_t admis = Identification::CaractereAdmis(boite, garde.isEmpty(), c);
        // Zero means refused and backspace means an edit key, so neither adds a character; the
        // cast keeps one UTF-16 unit, enough for the accented capitals of the table.
        if (admis != 0 && admis != U'\b') garde += QChar(static_cast<char16_t>(admis));
    }
    return garde;
}

TEST(SaisieCarte, EachBoxKeepsOnlyWhatItAdmits) {
    struct Cas {
        Saisie boite;
        const char* tape;
        const char* garde;
    };
    // Each row is one typing into an empty box and what the box must keep afterwards: lower case
    // comes back in capitals, path and file signs are dropped, and each box has its own length
    // limit.
    const Cas cas[] = {
        {Saisie::Groupe, "7", "7"},
        {Saisie::Groupe, "a-0 7", "07"},
        {Saisie::Groupe, "123", "12"},  // two characters at most
        {Saisie::Groupe, "../", ""},
        {Saisie::Prenom, "jean", "JEAN"},
        {Saisie::Prenom, "élodie", "ÉLODIE"},
        {Saisie::Prenom, "âàéèêîôûùç", "ÂÀÉÈÊÎÔÛÙÇ"},
        {Saisie::Prenom, "ÂÀÉÈÊÎÔÛÙÇ", "ÂÀÉÈÊÎÔÛÙÇ"},
        {Saisie::Prenom, "ë_ïü", ""},  // other accents and the underscore are refused
        {Saisie::Prenom, " léa", "LÉA"},  // no blank in an empty box
        {Saisie::Nom, "o'neil-2 jr", "O'NEIL-2 JR"},
        {Saisie::Nom, "..", ""},
        {Saisie::Nom, "../../etc/passwd", "ETCPASSWD"},
        {Saisie::Nom, "a\\b/c:d*e?f", "ABCDEF"},
        {Saisie::Nom, "quobe#07", "QUOBE07"},
        {Saisie::Nom, "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWX"},  // 24 at most
        {Saisie::Nom, "\"dupont\",", "DUPONT"},  // the pupil file holds no comma or quote
        {Saisie::Activites, "1 2a3-", "123"},
        {Saisie::Activites, "1234567890", "123456789"},
        {Saisie::LeconDepart, "5x7", "57"},
        {Saisie::LeconDepart, "100", "10"},
    };
    // The typed text is streamed so that a failing row names itself.
    for (const Cas& c : cas)
        EXPECT_EQ(TapeDansBoiteVide(c.boite, U(c.tape)), U(c.garde)) << c.tape;
}

TEST(SaisieCarte, BackspacePassesAndEnterIsSwallowed) {
    for (Saisie boite : {Saisie::Groupe, Saisie::Prenom, Saisie::Nom, Saisie::Activites, Saisie::LeconDepart}) {
        // Code 8 comes back as backspace for every box, even an empty one, so the editor can still
        // delete.
        EXPECT_EQ(Identification::CaractereAdmis(boite, true, 8), U'\b');
        // A carriage return maps to zero: it never lands in the text.
        EXPECT_EQ(Identification::CaractereAdmis(boite, false, U'\r'), U'\0');
    }
    // A blank passes once the box holds something.
    EXPECT_EQ(Identification::CaractereAdmis(Saisie::Nom, false, U' '), U' ');
    // With the empty flag set, the same blank maps to zero, which is what keeps a leading blank
    // out in TapeDansBoiteVide.
    EXPECT_EQ(Identification::CaractereAdmis(Saisie::Nom, true, U' '), U'\0');
}

TEST(DossierGroupe, IsTheGroupOnTwoDigitsOrNothing) {
    struct Cas {
        const char* groupe;
        const char* dossier;
    };
    // One or two digits, with blanks around them, give the folder with the number padded to two
    // digits: " 7 " gives "/eleves/quobe#07/". Every other text, empty, three digits, signs or
    // letters, gives an empty string.
    const Cas cas[] = {
        {"5", "/eleves/quobe#05/"}, {"05", "/eleves/quobe#05/"}, {"0", "/eleves/quobe#00/"},
        {"99", "/eleves/quobe#99/"}, {" 7 ", "/eleves/quobe#07/"},
        // Nothing else makes a folder name, whatever reached the box.
        {"", ""}, {"  ", ""}, {"100", ""}, {"..", ""}, {"7/", ""}, {"-1", ""}, {"1.", ""}, {"/", ""}, {"a", ""},
    };
    // The folder is built from DossierEleves in the shared state, so the state is cleared and set
    // first, and cleared again at the end for the tests that follow.
    RemetEtatAZero();
    Etat().DossierEleves = "/eleves/";
    for (const Cas& c : cas) EXPECT_EQ(Identification::DossierGroupePour(c.groupe), c.dossier) << c.groupe;
    RemetEtatAZero();
}

TEST(DossierGroupe, PupilPathsStayInsideThePupilsFolder) {
    struct Cas {
        const char* chemin;
        bool sur;
    };
    // Only a file directly inside a two-digit group folder of the given pupils' folder, named in
    // capitals like JEAB8DUP.EGK or AA.AAA, is accepted. A dot segment, a backslash, a one-digit
    // group, a subfolder, lower case, a longer name, another root or an empty path is refused.
    const Cas cas[] = {
        {"/eleves/quobe#07/JEAB8DUP.EGK", true},
        {"/eleves/quobe#00/AA.AAA", true},
        {"/eleves/quobe#07/../quobe#08/JEAB8DUP.EGK", false},
        {"/eleves/quobe#07/..", false},
        {"/eleves/quobe#07/", false},
        {"/eleves/quobe#7/JEAB8DUP.EGK", false},
        {"/eleves/quobe#07/x/JEAB8DUP.EGK", false},
        {"/eleves/quobe#07\\JEAB8DUP.EGK", false},
        {"/eleves/quobe#07/JEAB8DUP.EG/", false},
        {"/eleves/quobe#07/jeab8dup.egk", false},
        {"/eleves/quobe#07/JEAB8DUPX.EGK", false},
        {"/autre/quobe#07/JEAB8DUP.EGK", false},
        {"/eleves/../quobe#07/JEAB8DUP.EGK", false},
        {"", false},
    };
    // The path is streamed so that a failing row shows which one.
    for (const Cas& c : cas) EXPECT_EQ(Identification::CheminEleveSur(c.chemin, "/eleves/"), c.sur) << c.chemin;
}

TEST(DossierGroupe, NoNameLeadsOutOfTheGroupFolder) {
    // Even names that the boxes would never let through.
    const char* const noms[] = {"..", "../../etc/passwd", "a/b", "\\\\serveur\\partage", "quobe#08/..", "", "  ",
                                "JEAN", "ÉLODIE", ".", "~", "*", "CON", "-"};
    RemetEtatAZero();
    Etat().DossierEleves = "/eleves/";
    // The group folder is set before the names, because each path built below must sit directly
    // inside it.
    Etat().DossierGroupe = Identification::DossierGroupePour("7");
    for (const char* prenom : noms) {
        for (const char* nom : noms) {
            // Every first name is paired with every name, converted to CP1252 as the boxes store
            // them; NomFichierEleve then leaves the path in CheminFichierEleve.
            Etat().PrenomEleve = ui::VersCp1252(U(prenom));
            Etat().NomEleve = ui::VersCp1252(U(nom));
            ModuleCommun::NomFichierEleve();
            const std::string& chemin = Etat().CheminFichierEleve;
            EXPECT_TRUE(Identification::CheminEleveSur(chemin, "/eleves/")) << prenom << " " << nom << ": " << chemin;
            // The last slash must be the one ending "/eleves/quobe#07/", at index 16, so no name
            // adds a folder level of its own.
            EXPECT_EQ(chemin.rfind('/'), std::string("/eleves/quobe#07/").size() - 1) << chemin;
        }
    }
    RemetEtatAZero();
}

TEST(DossierGroupe, WriteErrorNamesTheFloppyOrTheDisk) {
    // A folder on drive b: or A:, at the root or deeper, names the floppy; "/eleves/" names the
    // disk. Both texts are compared in CP1252, as the program keeps them.
    EXPECT_EQ(Identification::TexteErreurEcriture("b:\\"), ui::VersCp1252(U("Impossible d'écrire sur la disquette.")));
    EXPECT_EQ(Identification::TexteErreurEcriture("A:\\quobe#05\\"), ui::VersCp1252(U("Impossible d'écrire sur la disquette.")));
    EXPECT_EQ(Identification::TexteErreurEcriture("/eleves/"), ui::VersCp1252(U("Impossible d'écrire sur le disque.")));
}

// Runs the whole program fixture with DossierEleves pointing at a fresh temporary folder, so each
// test starts without any group folder.
class Groupe : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        // Without a valid temporary folder every path below would be meaningless, so the test
        // stops there.
        ASSERT_TRUE(eleves_.isValid());
        // The trailing slash matters: the group folder is joined straight onto DossierEleves, as
        // the first test below checks.
        Etat().DossierEleves = eleves_.path().toStdString() + "/";
    }
    // n files in the group folder of "7".
    void Remplit(int n, const QString& prefixe = "ELEVE") {
        // mkpath makes the group folder if needed, so Remplit works before or after
        // OuvreDossierGroupe.
        QDir(eleves_.path()).mkpath("quobe#07");
        for (int i = 0; i < n; ++i) {
            // numero_ keeps counting across calls, so a later call adds new names instead of
            // reopening old ones; opening for writing creates an empty file.
            QFile f(eleves_.path() + "/quobe#07/" + prefixe + QString::number(numero_++) + ".AAA");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir eleves_;
    int numero_ = 0;
};

TEST_F(Groupe, OpeningTheGroupCreatesItsFolderOnce) {
    ASSERT_TRUE(Identification::OuvreDossierGroupe("7"));
    EXPECT_EQ(Etat().DossierGroupe, Etat().DossierEleves + "quobe#07/");
    EXPECT_TRUE(QDir(eleves_.path() + "/quobe#07").exists());
    EXPECT_TRUE(Identification::OuvreDossierGroupe("07"));  // already there: no failure
}

TEST_F(Groupe, OpeningFailsWithoutThePupilsFolderOrANumber) {
    Etat().DossierEleves = eleves_.path().toStdString() + "/absent/";
    EXPECT_FALSE(Identification::OuvreDossierGroupe("7"));
    EXPECT_FALSE(QDir(eleves_.path() + "/absent").exists());  // one level only
    Etat().DossierEleves = eleves_.path().toStdString() + "/";
    // A group that gives no folder name fails as well, and the check below shows that neither
    // failure left any entry in the pupils' folder.
    EXPECT_FALSE(Identification::OuvreDossierGroupe(".."));
    EXPECT_EQ(QDir(eleves_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
}

TEST_F(Groupe, FortyPupilsFillAGroup) {
    ASSERT_TRUE(Identification::OuvreDossierGroupe("7"));
    struct Cas {
        int fichiers;
        bool plein;
    };
    // deja holds how many files exist so far, so each row adds only the difference: 0, then 39, 1
    // and 5.
    int deja = 0;
    // 39 files are not a full group and 40 are, so the limit is reached at 40.
    for (const Cas& c : {Cas{0, false}, Cas{39, false}, Cas{40, true}, Cas{45, true}}) {
        Remplit(c.fichiers - deja);
        deja = c.fichiers;
        EXPECT_EQ(Identification::GroupePlein("7"), c.plein) << c.fichiers;
    }
    // GroupePlein also keeps the group in NumeroGroupe, as a number.
    EXPECT_EQ(Etat().NumeroGroupe, 7);
    EXPECT_EQ(Identification::CompteFichiersEleves(Etat().DossierGroupe), 41);  // counting stops at 41
}

TEST_F(Groupe, HiddenFilesAndFoldersAreNoPupils) {
    ASSERT_TRUE(Identification::OuvreDossierGroupe("07"));
    Remplit(39);
    // Three files whose names start with a dot and one subfolder are added to 39 plain files, and
    // the count still says 39: below the 40 that fill a group.
    Remplit(3, ".cache");
    QDir(eleves_.path()).mkpath("quobe#07/sous-dossier");
    EXPECT_EQ(Identification::CompteFichiersEleves(Etat().DossierGroupe), 39);
    EXPECT_FALSE(Identification::GroupePlein("07"));
}

TEST_F(Groupe, LeftoversOfBrokenWritesNeitherFillAGroupNorStay) {
    Remplit(1);
    for (int i = 0; i < 40; ++i) {
        // Each leftover is ELEVE0.AAA with a suffix of two digits and four letters, such as
        // ELEVE0.AAA.07xyzt for i = 7.
        QFile f(eleves_.path() + QString("/quobe#07/ELEVE0.AAA.%1xyzt").arg(i, 2, 10, QChar('0')));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        test::Vieillit(f.fileName(), 2 * 3600);  // left long ago: no write in course owns them
    }
    // Confirms that all 41 files are on disk before the counting is judged.
    ASSERT_EQ(QDir(eleves_.path() + "/quobe#07").entryList(QDir::Files).size(), 41);
    // DossierGroupe is set by hand, because OuvreDossierGroupe has not run yet here.
    Etat().DossierGroupe = Identification::DossierGroupePour("7");
    // The 40 leftovers are not counted, so one pupil file is far from a full group.
    EXPECT_FALSE(Identification::GroupePlein("7"));
    ASSERT_TRUE(Identification::OuvreDossierGroupe("7"));
    // Opening the group removes the old leftovers and keeps only the real file.
    EXPECT_EQ(QDir(eleves_.path() + "/quobe#07").entryList(QDir::Files), QStringList{"ELEVE0.AAA"});
}

TEST_F(Groupe, NoCountOnAFloppy) {
    ASSERT_TRUE(Identification::OuvreDossierGroupe("7"));
    Remplit(40);
    // With DossierEleves on a floppy drive, GroupePlein answers "not full" even though 40 files
    // stand in the temporary group folder.
    Etat().DossierEleves = "A:\\";
    EXPECT_FALSE(Identification::GroupePlein("7"));
}

TEST_F(Groupe, AMissingGroupFolderCountsNoPupil) {
    // A group folder that does not exist counts zero.
    EXPECT_EQ(Identification::CompteFichiersEleves(Etat().DossierEleves + "quobe#42/"), 0);
}

TEST(ContinueSaListe, OnlyAKeptUnfinishedListKeepsASelfChoosingPupilGoing) {
    struct Cas {
        const char* activites;
        int conservation;
        const char* liste;
        int rang;
        bool continue_;
    };
    // ContinueSaListe reads ActivitesChoisies, Conservation, ListeLecons and RangListe from the
    // shared state. Lessons take two characters each and RangListe counts the ones done: "AeAf" at
    // rank 1 leaves "Af", while "AeA" at rank 1 leaves a single character, which is no lesson.
    const Cas cas[] = {
        {"12", 0, "", 0, true},            // assigned: the plan (or its end) always follows
        {"0", 0, "AeAf", 0, false},         // his list is not kept
        {"0", -1, "AeAf", 1, true},         // one pair left
        {"0", -1, "AeAf", 2, false},        // list finished
        {"0", -1, "AeA", 1, false},         // no complete pair left
        {"0", -1, "", 0, false},
    };
    for (const Cas& c : cas) {
        // Each row starts from a cleared state, so values from the previous row cannot leak in.
        RemetEtatAZero();
        Etat().ActivitesChoisies = c.activites;
        Etat().Conservation = c.conservation;
        Etat().ListeLecons = c.liste;
        Etat().RangListe = c.rang;
        EXPECT_EQ(Identification::ContinueSaListe(), c.continue_) << c.activites << " " << c.liste << " " << c.rang;
    }
    RemetEtatAZero();
}

}  // namespace
