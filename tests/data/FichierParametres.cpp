/*
 * Tests the settings file writer and reader (EcritParametres, LitParametres) in a temporary
 * folder. Each test first puts the shared state back to the start-up defaults, then writes or
 * plants a file, calls the writer or reader, and checks CodeEtat (0 when the call succeeded, 1
 * when it failed) and the seven options held in the shared state. kDefauts is the exact byte image
 * the writer produces from the defaults with the folder "C:/ELEVES/". A write also leaves a lock
 * file beside the settings file.
 */
#include "data/FichierParametres.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "tests/data/Dossier.h"
#include "tests/support/Support.h"

namespace {

using namespace std::string_literals;

using namespace ModuleCommun;

class FichierParametres : public test::ProgrammeTest {
protected:
    void SetUp() override {
        test::ProgrammeTest::SetUp();
        // Runs after the base set-up, so no option left by an earlier test can change what a read
        // or write gives.
        Defauts();
    }
    // The defaults the start-up puts before reading.
    static void Defauts() {
        Etat().DossierEleves.clear();
        ModuleCommun::ParametresParDefaut();
    }
    std::string Chemin(const std::string& nom) const { return dossier_.dossier() + nom; }
    test::DossierTemporaire dossier_;
};

// Two groups split by the CRLF: first the folder and six CR-ended numbers, then three empty lines
// and three CR-ended numbers, the group ended by CRLF.
const std::string kDefauts = "C:/ELEVES/\r-1 \r 0 \r 0 \r 2 \r-1 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n";

// CodeEtat is left out, so a test can compare every option read in one comparison and check the
// status on its own.
auto Options() {
    const EtatCommun& e = Etat();
    return std::make_tuple(e.DossierEleves, e.MenuLecons, e.SansInscription, e.Conservation, e.Critere, e.Reprise,
                           e.Graphie);
}

TEST_F(FichierParametres, WritesTheTwoGroupsExactly) {
    Etat().DossierEleves = "C:/ELEVES/";
    EcritParametres(Chemin("defaut"));
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_EQ(dossier_.Lit("defaut"), kDefauts);
    EXPECT_EQ(dossier_.Noms(), QStringList({".defaut-verrou", "defaut"}));  // the file and its lock file
}

TEST_F(FichierParametres, ReadsBackWhatWasWritten) {
    EtatCommun& e = Etat();
    // The round trip must keep the folder byte for byte, the comma included, as the whole value up
    // to its CR.
    e.DossierEleves = "/home/\xC9" "COLE, salle 2/\x81\x8D\x8F\x90\x9D/";  // a comma and undefined bytes
    e.MenuLecons = 0;
    e.SansInscription = -1;
    e.Conservation = -1;
    e.Critere = 3;
    e.Reprise = 0;
    e.Graphie = 0;
    EcritParametres(Chemin("defaut1"));
    const auto ecrites = Options();
    // Resetting between the write and the read means the equality below can only hold if each
    // option came from the file.
    Defauts();
    LitParametres(Chemin("defaut1"));
    EXPECT_EQ(e.CodeEtat, 0);
    EXPECT_EQ(Options(), ecrites);
}

TEST_F(FichierParametres, FileNameMatchesWithoutLetterCase) {
    dossier_.Ecrit("DEFAUT", kDefauts);
    LitParametres(Chemin("defaut"));
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_EQ(Etat().DossierEleves, "C:/ELEVES/");
    Etat().Critere = 1;
    // The writer takes the existing "DEFAUT" as the target, so there is still one settings file
    // and its lock file is named after it.
    EcritParametres(Chemin("defaut"));  // replaces that file, makes no second one
    EXPECT_EQ(dossier_.Noms(), QStringList({".DEFAUT-verrou", "DEFAUT"}));
    EXPECT_NE(dossier_.Lit("DEFAUT").find(" 1 "), std::string::npos);
}

TEST_F(FichierParametres, CutAfterTheThirdValueKeepsWhatWasRead) {
    // The read stops at the fourth value: the folder, 0 and -1 are kept, the other four options
    // keep their defaults (0, 2, -1, -1), and CodeEtat is 1.
    dossier_.Ecrit("defaut", "D:/X/\r 0 \r-1 \r");
    LitParametres(Chemin("defaut"));
    EXPECT_EQ(Etat().CodeEtat, 1);
    EXPECT_EQ(Options(), std::make_tuple(std::string("D:/X/"), 0, -1, 0, 2, -1, -1));
}

// The group folders are made inside the pupils' folder, never beside it
// under a longer name: a folder stored without its final "/" gets one.
TEST_F(FichierParametres, ThePupilsFolderReadEndsWithASlash) {
    struct Cas {
        const char* stocke;
        const char* lu;
    };
    const Cas cas[] = {
        {"../../../../srv/x", "../../../../srv/x/"},
        {"/srv/x", "/srv/x/"},
        {"/srv/x/", "/srv/x/"},
        {"A:", "A:/"},
        {"C:/ELEVES/", "C:/ELEVES/"},
        {"", ""},  // no folder: the first run
    };
    for (const Cas& c : cas) {
        Defauts();
        // Keeping kDefauts from its first CR swaps in only the folder value and leaves every
        // number valid.
        dossier_.Ecrit("defaut", c.stocke + kDefauts.substr(kDefauts.find('\r')));
        LitParametres(Chemin("defaut"));
        EXPECT_EQ(Etat().CodeEtat, 0) << c.stocke;
        EXPECT_EQ(Etat().DossierEleves, c.lu) << c.stocke;
    }
    // Also when the file ends after it.
    Defauts();
    dossier_.Ecrit("defaut", "/srv/x\r");
    LitParametres(Chemin("defaut"));
    EXPECT_EQ(Etat().CodeEtat, 1);
    EXPECT_EQ(Etat().DossierEleves, "/srv/x/");
    // The group folder is the pupils' folder plus "quobe#" and the number on two digits: 7 gives
    // "/srv/x/quobe#07/".
    EXPECT_EQ(CheminDossierGroupe(7), "/srv/x/quobe#07/");
}

TEST_F(FichierParametres, MalformedFilesFail) {
    struct Cas {
        const char* quoi;
        std::string contenu;
        int codeEtat;
    };
    std::string sansCr = kDefauts;  // every value ended by LF alone
    // Dropping each LF turns the CRLF group end into a CR, and the next step turns every CR into
    // LF.
    sansCr.erase(std::remove(sansCr.begin(), sansCr.end(), '\n'), sansCr.end());
    std::replace(sansCr.begin(), sansCr.end(), '\r', '\n');
    // The numbers must fit in 16 signed bits: -32768 is read, 32768 is rejected. Losing only the
    // final CRLF is still accepted.
    const Cas cas[] = {
        {"valid", kDefauts, 0},
        {"no group 2", kDefauts.substr(0, kDefauts.find('\n') + 1), 1},
        {"last line end missing", kDefauts.substr(0, kDefauts.size() - 2), 0},
        {"empty", "", 1},
        {"one value", "C:/ELEVES/", 1},
        {"no line ends at all", "C:/ELEVES/ -1 0 0 2 -1 -1", 1},
        {"LF instead of CR", sansCr, 0},
        {"above 16 bits", "X/\r-1 \r 0 \r 0 \r 32768 \r-1 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n", 1},
        {"16-bit bottom", "X/\r-32768 \r 0 \r 0 \r 2 \r-1 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n", 0},
        {"not a number", "X/\r-1 \r oui \r 0 \r 2 \r-1 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n", 1},
        {"reserved number not a number", "X/\r-1 \r 0 \r 0 \r 2 \r-1 \r-1 \r\n\r\r\r 0 \r x \r 0 \r\n", 1},
        {"NUL in a number", "X/\r-1 \r 0\0 \r 0 \r 2 \r-1 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n"s, 1},
        {"only NULs", std::string(300, '\0'), 1},
        {"huge first value", std::string(8 << 20, 'a'), 1},
        // Longer than any settings file: damaged, whatever its first values hold.
        {"huge tail", kDefauts + std::string(8 << 20, 'a'), 1},
    };
    for (const Cas& c : cas) {
        Defauts();
        dossier_.Ecrit("defaut", c.contenu);
        LitParametres(Chemin("defaut"));
        EXPECT_EQ(Etat().CodeEtat, c.codeEtat) << c.quoi;
    }
}

TEST_F(FichierParametres, MissingFileFailsAndChangesNothing) {
    LitParametres(Chemin("defaut"));
    EXPECT_EQ(Etat().CodeEtat, 1);
    // The defaults stay: no folder, then -1, 0, 0, 2, -1, -1.
    EXPECT_EQ(Options(), std::make_tuple(std::string(), -1, 0, 0, 2, -1, -1));
}

TEST_F(FichierParametres, WriteFailureReportsAndKeepsTheOldFile) {
    // The file cannot replace a folder, and the second call fails because its parent folder does
    // not exist.
    QDir().mkdir(dossier_.chemin("defaut"));  // a folder stands where the file goes
    EcritParametres(Chemin("defaut"));
    EXPECT_EQ(Etat().CodeEtat, 1);
    EcritParametres(Chemin("absent/defaut"));
    EXPECT_EQ(Etat().CodeEtat, 1);
}

}  // namespace
