/*
 * Exercises the lesson files, one per activity, in the data folder that the fixture points at a
 * fresh temporary folder. LitLecon has two modes, chosen by the mode argument. With mode 0 it
 * counts the lessons, returns that count through its second argument and fills EtiquettesLecons.
 * With the activity as mode it reads lesson NumeroLecon into EnregistrementLu. EcritLecon replaces
 * or appends one fixed-length record, and LitSequence reads the first line of the sequence file.
 * All results and failures pass through the shared Etat(), and CodeEtat is 1 on failure.
 */
#include "data/FichierLecons.h"

#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "data/TexteFichier.h"
#include "tests/data/Dossier.h"
#include "tests/support/Support.h"

namespace {

using namespace std::string_literals;

using namespace ModuleCommun;

// Record length for each activity 1 to 9, with slot 0 unused. For example, activity 2 records are
// 150 bytes, so lesson n starts at byte (n-1)*150.
constexpr int kLongueurs[10] = {0, 366, 150, 114, 456, 1146, 798, 1230, 456, 1146};
// Item count for each activity, indexed like kLongueurs.
constexpr int kNbItems[10] = {0, 30, 12, 12, 30, 10, 12, 12, 30, 10};

// Every test reads and writes only inside its own temporary folder.
class FichierLecons : public test::ProgrammeTest {
protected:
    void SetUp() override {
        test::ProgrammeTest::SetUp();
        Etat().DossierDonnees = dossier_.dossier();
    }
    test::DossierTemporaire dossier_;
};

// A record of activity 2 whose first item and label tell the lesson apart.
std::string Enregistrement(int lecon, int longueur = kLongueurs[2]) {
    // Blanks with "MOT<n>" at offset 0 and the label "s<n>" six bytes before the end. For example,
    // lesson 12 at length 150 puts "MOT12" at 0 and "s12" at bytes 144 to 146.
    std::string r(static_cast<std::size_t>(longueur), ' ');
    const std::string mot = "MOT" + std::to_string(lecon);
    r.replace(0, mot.size(), mot);
    const std::string son = "s" + std::to_string(lecon);
    r.replace(r.size() - 6, son.size(), son);
    return r;
}

// Lessons 1 to nombre back to back, so lesson n is exactly Enregistrement(n) at offset (n-1)*150.
std::string Lecons(int nombre) {
    std::string fichier;
    for (int lecon = 1; lecon <= nombre; ++lecon) fichier += Enregistrement(lecon);
    return fichier;
}

// Mode 0 selects the index. The default -5 lets a test see whether the count was written or kept
// on failure.
int Index(int activite = 2, int nombreAvant = -5) {
    Etat().Activite = activite;
    int mode = 0;
    int nombre = nombreAvant;
    LitLecon(mode, nombre);
    return nombre;
}

// Record mode passes the activity as mode and takes the lesson from NumeroLecon.
void LitEnregistrement(int lecon, int activite = 2) {
    Etat().Activite = activite;
    Etat().NumeroLecon = lecon;
    int mode = activite;
    int nombre = 0;
    LitLecon(mode, nombre);
}

TEST_F(FichierLecons, IndexCountsTheLessonsAndTheirLabels) {
    struct Cas {
        const char* quoi;
        std::string contenu;
        int nombre;
    };
    // The index stops at 99, at the first blank record, at a record of NULs, or at a record whose
    // first byte is NUL. A partial last record still counts, so Lecons(7) + "MOT8" gives 8. A file
    // exactly at kTailleMaxGrandFichier is still read.
    const Cas cas[] = {
        {"60 records", Lecons(60), 60},
        {"99 records", Lecons(99), 99},
        {"more than 99", Lecons(120), 99},
        {"empty file", "", 0},
        {"blank record in the middle", Lecons(10) + std::string(150, ' ') + Lecons(5), 10},
        {"record of NULs", Lecons(3) + std::string(150, '\0') + Lecons(5), 3},
        {"record starting with NUL", Lecons(4) + '\0' + Enregistrement(5).substr(1), 4},
        {"last record cut short", Lecons(7) + "MOT8", 8},
        {"filled up to the bound", Lecons(99) + std::string(kTailleMaxGrandFichier - Lecons(99).size(), 'x'), 99},
    };
    for (const Cas& c : cas) {
        dossier_.Ecrit("activite.2QB", c.contenu);
        // The "avant" marker shows which labels the index rewrote.
        Etat().EtiquettesLecons.fill("avant");
        EXPECT_EQ(Index(), c.nombre) << c.quoi;
        EXPECT_EQ(Etat().CodeEtat, 0) << c.quoi;
        for (int i = 0; i < std::min(c.nombre, 7); ++i)
            EXPECT_EQ(Etat().EtiquettesLecons[i], "s" + std::to_string(i + 1)) << c.quoi;
        // Entries from the count on are left as they were.
        EXPECT_EQ(Etat().EtiquettesLecons[c.nombre], "avant") << c.quoi;
    }
}

TEST_F(FichierLecons, LabelsLoseTrailingBlanksAndNuls) {
    std::string r = Enregistrement(1);
    // The s suffix keeps the embedded NULs. The label comes back with its inner NUL as a blank and
    // the trailing blanks and NULs dropped.
    r.replace(r.size() - 6, 6, "a\0b  \0"s);
    dossier_.Ecrit("activite.2QB", r);
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Etat().EtiquettesLecons[0], "a b");
}

// Whichever activity is read, and in either mode, the length and item tables of all nine
// activities are set. An empty file still yields a record of the full length.
TEST_F(FichierLecons, BothModesSetTheTablesOfTheNineActivities) {
    for (int activite = 1; activite <= 9; ++activite) {
        dossier_.Ecrit(QString("activite.%1QB").arg(activite), "");
        Index(activite);
        EXPECT_EQ(Etat().NbItems, kNbItems[activite]);
        LitEnregistrement(1, activite);
        EXPECT_EQ(Etat().NbItems, kNbItems[activite]);
        EXPECT_EQ(Etat().EnregistrementLu.size(), static_cast<std::size_t>(kLongueurs[activite]));
        for (int a = 1; a <= 9; ++a) {
            EXPECT_EQ(Etat().NumerosDessins[a], kLongueurs[a]);
            EXPECT_EQ(Etat().NumerosChoix[a], kNbItems[a]);
        }
    }
}

TEST_F(FichierLecons, RecordModeReadsOneLesson) {
    std::string fichier = Lecons(60);
    // Byte 8 of lesson 42 lies in its blank part. The record is expected to match
    // Enregistrement(42), so the NUL reads back as a blank.
    fichier[150 * 41 + 8] = '\0';  // a NUL inside lesson 42
    dossier_.Ecrit("activite.2QB", fichier);
    LitEnregistrement(42);
    EXPECT_EQ(Etat().CodeEtat, 0);
    // PositionLecon is the 1-based byte offset of the record: (42-1)*150+1 = 6151.
    EXPECT_EQ(Etat().PositionLecon, 41 * 150 + 1);
    std::string attendu = Enregistrement(42);
    EXPECT_EQ(Etat().EnregistrementLu, attendu);

    // Lesson 80 lies beyond the 60 written. It still succeeds, with position 79*150+1 = 11851 and
    // an all-blank record.
    LitEnregistrement(80);  // beyond the end: blanks
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_EQ(Etat().PositionLecon, 79 * 150 + 1);
    EXPECT_EQ(Etat().EnregistrementLu, std::string(150, ' '));
}

TEST_F(FichierLecons, RecordCutShortIsPaddedWithBlanks) {
    // Only 4 bytes of lesson 2 exist, so the record gets 146 blanks to reach 150.
    dossier_.Ecrit("activite.2QB", Lecons(1) + "MOT2");
    LitEnregistrement(2);
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_EQ(Etat().EnregistrementLu, "MOT2" + std::string(146, ' '));
}

TEST_F(FichierLecons, MissingFileFailsAndChangesNothing) {
    Etat().EtiquettesLecons[0] = "garde";
    // On failure the count, the labels and the folder are left as they were.
    EXPECT_EQ(Index(3, 17), 17);  // the count passed in is kept
    EXPECT_EQ(Etat().CodeEtat, 1);
    EXPECT_EQ(Etat().EtiquettesLecons[0], "garde");
    EXPECT_FALSE(dossier_.Existe("activite.3QB"));  // never created

    Etat().EnregistrementLu = "garde";
    LitEnregistrement(1, 3);
    EXPECT_EQ(Etat().CodeEtat, 1);
    EXPECT_EQ(Etat().EnregistrementLu, "garde");
}

// Activities outside 1 to 9 and lesson 0 set CodeEtat to 1.
TEST_F(FichierLecons, OutOfRangeActivityOrLessonFails) {
    dossier_.Ecrit("activite.2QB", Lecons(3));
    for (int activite : {0, 10, -1}) {
        EXPECT_EQ(Index(activite, 4), 4);
        EXPECT_EQ(Etat().CodeEtat, 1) << activite;
    }
    LitEnregistrement(0);
    EXPECT_EQ(Etat().CodeEtat, 1);
}

TEST_F(FichierLecons, FileNameMatchesWithoutLetterCase) {
    dossier_.Ecrit("ACTIVITE.2qb", Lecons(5));
    EXPECT_EQ(Index(), 5);
    EXPECT_EQ(Etat().CodeEtat, 0);
}

// EcritLecon takes the activity, the lesson and the full record. It overwrites only lesson 3's 150
// bytes and keeps the file's existing name case.
TEST_F(FichierLecons, WritingALessonChangesOnlyItsRecord) {
    dossier_.Ecrit("ACTIVITE.2qb", Lecons(5));
    ASSERT_TRUE(EcritLecon(2, 3, Enregistrement(33)));
    EXPECT_EQ(dossier_.Lit("ACTIVITE.2qb"), Lecons(2) + Enregistrement(33) + Enregistrement(4) + Enregistrement(5));
    // Through a temporary file renamed over the old one: nothing else is
    // left but the lock file that every save takes.
    EXPECT_EQ(dossier_.Noms(), QStringList({".ACTIVITE.2qb-verrou", "ACTIVITE.2qb"}));
    LitEnregistrement(3);
    EXPECT_EQ(Etat().EnregistrementLu, Enregistrement(33));
}

// Writing lesson 7 into a four-lesson file fills lessons 5 and 6 with blank records.
TEST_F(FichierLecons, ALessonPastTheEndIsAppendedAfterBlankRecords) {
    dossier_.Ecrit("activite.2QB", Lecons(3));
    ASSERT_TRUE(EcritLecon(2, 4, Enregistrement(4)));
    EXPECT_EQ(dossier_.Lit("activite.2QB"), Lecons(4));
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(Etat().EtiquettesLecons[3], "s4");

    ASSERT_TRUE(EcritLecon(2, 7, Enregistrement(7)));
    const std::string blanc(150, ' ');
    EXPECT_EQ(dossier_.Lit("activite.2QB"), Lecons(4) + blanc + blanc + Enregistrement(7));
    EXPECT_EQ(Index(), 4);  // the blank lesson 5 ends the list
    LitEnregistrement(7);
    EXPECT_EQ(Etat().EnregistrementLu, Enregistrement(7));
}

// Each rejected call returns false and leaves the file byte for byte as it was. Rejected cases are
// a record whose length is not the activity's, a lesson outside 1 to 99, and activity 10.
TEST_F(FichierLecons, NothingIsWrittenWhereTheRecordCannotGo) {
    dossier_.Ecrit("activite.2QB", Lecons(3));
    EXPECT_FALSE(EcritLecon(2, 1, "trop court"));
    EXPECT_FALSE(EcritLecon(2, 1, Enregistrement(1, kLongueurs[3])));
    EXPECT_FALSE(EcritLecon(2, 0, Enregistrement(1)));
    EXPECT_FALSE(EcritLecon(2, 100, Enregistrement(1)));
    EXPECT_FALSE(EcritLecon(10, 1, Enregistrement(1)));
    EXPECT_EQ(dossier_.Lit("activite.2QB"), Lecons(3));
    // The lesson file comes with the program: it is never created.
    EXPECT_FALSE(EcritLecon(3, 1, Enregistrement(1, kLongueurs[3])));
    EXPECT_FALSE(dossier_.Existe("activite.3QB"));
}

// LitSequence keeps the first line of Sequence.QOB without its CR LF, NULs and high bytes
// included. It never touches CodeEtat, which is why the marker 7 is set.
TEST_F(FichierLecons, LitSequenceReadsTheFirstLine) {
    struct Cas {
        const char* quoi;
        std::string contenu;
        std::string ligne;
    };
    const Cas cas[] = {
        {"two lines", "101 245 999 \r\nautre\r\n", "101 245 999 "},
        {"no line end", "101 102 ", "101 102 "},
        {"empty", "", ""},
        {"bytes above 127 and NULs kept", "1\xE9\x81\0 \r\n"s, "1\xE9\x81\0 "s},
    };
    for (const Cas& c : cas) {
        dossier_.Ecrit("Sequence.QOB", c.contenu);
        Etat().LigneSequence = "avant";
        Etat().CodeEtat = 7;
        LitSequence();
        EXPECT_EQ(Etat().LigneSequence, c.ligne) << c.quoi;
        EXPECT_EQ(Etat().CodeEtat, 7) << c.quoi;
    }
    // A missing sequence file gives an empty line instead of keeping the old one.
    QFile::remove(dossier_.chemin("Sequence.QOB"));
    Etat().LigneSequence = "avant";
    LitSequence();
    EXPECT_EQ(Etat().LigneSequence, "");
}

}  // namespace
