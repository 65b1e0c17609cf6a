// Deleting pupil files and group folders: only what the program itself names
// inside the pupils' folder ever goes.

#include <QDir>
#include <QFile>
#include <chrono>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "data/FichiersDonnees.h"
#include "tests/data/Dossier.h"
#include "tests/support/Support.h"

namespace {

using namespace ModuleCommun;

// Each test gets its own temporary folder with a pupils' folder "eleves/" inside it, and the
// shared state's DossierEleves points there.
class Suppression : public test::ProgrammeTest {
protected:
    void SetUp() override {
        test::ProgrammeTest::SetUp();
        // DossierEleves ends with a slash, so the tests append "quobe#05/" and patterns to it
        // directly.
        Etat().DossierEleves = Chemin("eleves/");
        QDir().mkpath(dossier_.chemin("eleves"));
    }
    // Plain concatenation: nom is relative to the temporary folder and has no leading slash.
    std::string Chemin(const std::string& nom) const { return dossier_.dossier() + nom; }
    // The files named, each holding "x", in the folders they name.
    void Remplit(const QStringList& fichiers) const {
        for (const QString& fichier : fichiers) dossier_.Ecrit(fichier, "x");
    }
    test::DossierTemporaire dossier_;
};

// "*" matches any run of characters, including none, and "?" matches exactly one. Letter case is
// ignored. "*.*" also matches a name without a dot, but "*." does not.
TEST(CorrespondMotif, DosWildcardsWithoutRegardToLetterCase) {
    struct Cas {
        const char* nom;
        const char* motif;
        bool correspond;
    };
    const Cas cas[] = {
        {"JEAB8DUP.EGK", "*.*", true},        {"NOTE", "*.*", true},  // also a name without a dot
        {"NOTE", "NOTE.*", true},             {"NOTE", "*.", false},
        {"JEAB8DUP.EGK", "jea*.e?k", true},   {"JEAB8DUP.EGK", "JEA?.EGK", false},
        {"JEAB8DUP.EGK", "*", true},          {"", "*", true},
        {"", "?", false},                     {"AB", "A?", true},
        {"AB", "A?B", false},                 {"ABAB", "*AB", true},
        {"ABAC", "*AB", false},               {"AXBXC", "A*B*C", true},
        {"AXBXC", "A*C*B", false},            {"A.B.C", "*.C", true},
    };
    // The streamed name and pattern point to the row that failed.
    for (const Cas& c : cas) EXPECT_EQ(CorrespondMotif(c.nom, c.motif), c.correspond) << c.nom << " " << c.motif;
}

// A matcher that tries every way of splitting the name among the stars needs a vast number of
// tries here, while a linear one stays well within the 500 ms bound, even on 100000 characters.
TEST(CorrespondMotif, ManyStarsOnALongNameTakeNoTime) {
    for (std::size_t longueur : {255u, 100000u}) {  // the longest file name, and far beyond
        const std::string nom(longueur, 'A');
        const auto debut = std::chrono::steady_clock::now();
        // The name holds no B, so every split fails: the worst case for the matcher.
        EXPECT_FALSE(CorrespondMotif(nom, "*A*A*A*A*B"));
        EXPECT_TRUE(CorrespondMotif(nom + "B", "*A*A*A*A*B"));
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(500)) << longueur;
    }
}

// For each pattern, quobe#05 is refilled and passed to SupprimeFichier. CodeEtat is 0 when
// something was deleted and 1 otherwise. JEAB8DUP.EGK and LEABMBA.AXF count as pupil files, and
// NOTE and the folder sous do not.
TEST_F(Suppression, OnePupilFileOrEveryOneAPatternMatches) {
    struct Cas {
        const char* motif;
        QStringList restent;
        int codeEtat;
    };
    const QStringList tous = {"JEAB8DUP.EGK", "LEABMBA.AXF", "NOTE", "sous"};
    const Cas cas[] = {
        {"JEAB8DUP.EGK", {"LEABMBA.AXF", "NOTE", "sous"}, 0},
        {"absent", tous, 1},
        {"AAA.AAA", tous, 1},                          // a pupil file that is not there
        {"NOTE", tous, 1},                             // not a pupil file
        {"sous", tous, 1},                             // a folder is no file
        {"*.*", {"NOTE", "sous"}, 0},                  // the pupil files only
        {"jea*.e?k", {"LEABMBA.AXF", "NOTE", "sous"}, 0},
        {"X*.*", tous, 1},                             // nothing matches
        {"N*", tous, 1},                               // only a file of another name matches
    };
    for (const Cas& c : cas) {
        // The group is refilled on every row, because earlier rows delete files. GARDE.AAA inside
        // sous must outlive every pattern, so deletion never goes into subfolders.
        Remplit({"eleves/quobe#05/JEAB8DUP.EGK", "eleves/quobe#05/LEABMBA.AXF", "eleves/quobe#05/NOTE",
                 "eleves/quobe#05/sous/GARDE.AAA"});
        SupprimeFichier(Etat().DossierEleves + "quobe#05/" + c.motif);
        EXPECT_EQ(Etat().CodeEtat, c.codeEtat) << c.motif;
        EXPECT_EQ(dossier_.Noms("eleves/quobe#05"), c.restent) << c.motif;
        EXPECT_TRUE(dossier_.Existe("eleves/quobe#05/sous/GARDE.AAA"));
    }
}

// Every pattern below aims outside a group folder lying directly in the pupils' folder. The
// targets are the data folder, the pupils' folder itself, groups with another case or digit count
// (quobe#5, QUOBE#05, quobe#055), a subfolder, paths climbing with "..", a link to a folder
// outside and another tree. Each pattern must leave CodeEtat at 1.
TEST_F(Suppression, NothingOutsideAGroupFolderOfThePupilsFolderIsDeleted) {
    const QStringList fichiers = {"JEAB8DUP.EGK",           // the current folder, which is also the data folder
                                  "eleves/JEAB8DUP.EGK",    // the pupils' folder itself
                                  "eleves/quobe#5/JEAB8DUP.EGK", "eleves/QUOBE#05/JEAB8DUP.EGK",
                                  "eleves/quobe#055/JEAB8DUP.EGK", "eleves/quobe#05/sous/JEAB8DUP.EGK",
                                  "autres/quobe#05/JEAB8DUP.EGK", "dehors/JEAB8DUP.EGK"};
    Remplit(fichiers);
    // quobe#06 exists so that the ".." paths through it resolve on disk.
    QDir().mkpath(dossier_.chemin("eleves/quobe#06"));
    // quobe#07 is a symbolic link to dehors, so its files are reachable through it and must still
    // stay.
    QFile::link(dossier_.chemin("dehors"), dossier_.chemin("eleves/quobe#07"));  // a group that leads outside
    // The data folder is the temporary folder, so the relative patterns "*.*" and "JEAB8DUP.EGK"
    // aim at its own JEAB8DUP.EGK.
    Etat().DossierDonnees = dossier_.dossier();
    const std::string eleves = Etat().DossierEleves;
    const std::string motifs[] = {"*.*", "JEAB8DUP.EGK", "./*.*", dossier_.dossier() + "*.*", eleves + "*.*",
                                  eleves + "JEAB8DUP.EGK", eleves + "quobe#5/*.*", eleves + "QUOBE#05/*.*",
                                  eleves + "quobe#055/*.*", eleves + "quobe#05/sous/*.*", eleves + "quobe#05/sous",
                                  eleves + "quobe#06/../*.*", eleves + "quobe#06/../../*.*",
                                  eleves + "quobe#06/../../dehors/*.*", eleves + "quobe#07/*.*",
                                  eleves + "quobe#07/JEAB8DUP.EGK", Chemin("autres/quobe#05/*.*")};
    for (const std::string& motif : motifs) {
        SupprimeFichier(motif);
        EXPECT_EQ(Etat().CodeEtat, 1) << motif;
    }
    Etat().DossierEleves.clear();  // no pupils' folder: nothing to delete in
    SupprimeFichier("quobe#05/*.*");
    EXPECT_EQ(Etat().CodeEtat, 1);
    // Every file still reads "x": none was deleted or emptied.
    for (const QString& fichier : fichiers) EXPECT_EQ(dossier_.Lit(fichier), "x") << fichier.toStdString();
}

// SupprimeDossierGroupe returns true only when it removed the folder. It refuses a group holding a
// file, a name with one digit (quobe#6), a link to an empty group outside, a non-group folder, the
// pupils' folder itself and an empty path. It removes the empty quobe#06 once and returns false on
// the second try, when the folder is already gone.
TEST_F(Suppression, AGroupFolderIsRemovedOnlyWhenEmpty) {
    Remplit({"eleves/quobe#05/JEAB8DUP.EGK", "eleves/photos/x", "dehors/y"});
    QDir().mkpath(dossier_.chemin("eleves/quobe#06"));
    QDir().mkpath(dossier_.chemin("eleves/quobe#6"));
    QDir().mkpath(dossier_.chemin("dehors/quobe#08"));
    QFile::link(dossier_.chemin("dehors/quobe#08"), dossier_.chemin("eleves/quobe#07"));
    const std::string eleves = Etat().DossierEleves;
    struct Cas {
        std::string dossier;
        bool supprime;
    };
    const Cas cas[] = {{eleves + "quobe#05/", false}, {eleves + "quobe#6/", false},  {eleves + "quobe#07/", false},
                       {eleves + "photos/", false},   {eleves, false},               {"", false},
                       {eleves + "quobe#06/", true},  {eleves + "quobe#06/", false}};  // already gone
    for (const Cas& c : cas) EXPECT_EQ(SupprimeDossierGroupe(c.dossier), c.supprime) << c.dossier;
    EXPECT_EQ(dossier_.Noms("eleves"), (QStringList{"photos", "quobe#05", "quobe#07", "quobe#6"}));
    // Removal did not follow the link quobe#07 to its target.
    EXPECT_TRUE(QDir(dossier_.chemin("dehors/quobe#08")).exists());
}

// A new pupil's file may leave the lock file of his name (on a file system
// that can neither rename without replacing nor link): a group folder that
// holds nothing else goes with them; any other entry keeps both.
TEST_F(Suppression, AGroupFolderHoldingOnlyTheLockFilesOfPupilsNamesIsRemoved) {
    // quobe#05 holds only lock files named after pupil files. quobe#06 also holds another file,
    // quobe#08 holds a lock file named after a non-pupil file, and in quobe#09 the lock name is a
    // folder.
    Remplit({"eleves/quobe#05/.JEAB8DUP.EGK-verrou", "eleves/quobe#05/.LEABMBA.AXF-verrou",
             "eleves/quobe#06/.JEAB8DUP.EGK-verrou", "eleves/quobe#06/notes.txt",
             "eleves/quobe#08/.notes.txt-verrou", "eleves/quobe#09/.JEAB8DUP.EGK-verrou/x"});
    const std::string eleves = Etat().DossierEleves;
    struct Cas {
        const char* groupe;
        bool supprime;
        QStringList restent;
    };
    const Cas cas[] = {
        {"quobe#05", true, {}},
        {"quobe#06", false, {".JEAB8DUP.EGK-verrou", "notes.txt"}},
        {"quobe#08", false, {".notes.txt-verrou"}},      // no pupil's name
        {"quobe#09", false, {".JEAB8DUP.EGK-verrou"}},   // a folder
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(SupprimeDossierGroupe(eleves + c.groupe + "/"), c.supprime) << c.groupe;
        // A removed group must be gone, and a kept one must still be there.
        EXPECT_EQ(dossier_.Existe(QString("eleves/") + c.groupe), !c.supprime) << c.groupe;
        if (!c.supprime) {
            // A kept group keeps every entry, lock files included.
            EXPECT_EQ(dossier_.Noms(QString("eleves/") + c.groupe), c.restent) << c.groupe;
        }
    }
}

// What the registration manager does to delete every group.
void SupprimeTousLesGroupes() {
    // Group numbers 0 to 99. The files go first, so the folder can be empty by the time
    // SupprimeDossierGroupe is asked to remove it.
    for (int groupe = 0; groupe <= 99; ++groupe) {
        const std::string dossier = CheminDossierGroupe(groupe);
        SupprimeFichier(dossier + "*.*");
        SupprimeDossierGroupe(dossier);
    }
}

// Afterwards quobe#04 (pupil files only) and the empty quobe#12 are gone, and quobe#99 loses
// ELODCONE.DAM but keeps the link LOUDSDUP.EGL, although its name looks like a pupil file.
// quobe#03 keeps notes.txt and sous. quobe#7 and photos are no group folders, and the link
// quobe#08 and everything in dehors stay.
TEST_F(Suppression, DeletingAllGroupsLeavesForeignFilesFoldersAndLinksAlone) {
    Remplit({"eleves/notes.txt", "eleves/photos/JEAB8DUP.EGK", "eleves/quobe#03/JEAB8DUP.EGK",
             "eleves/quobe#03/LEABMBA.AXF", "eleves/quobe#03/notes.txt", "eleves/quobe#04/JEAB8DUP.EGK",
             "eleves/quobe#04/AA.AAA", "eleves/quobe#7/JEAB8DUP.EGK", "dehors/JEAB8DUP.EGK", "dehors/fiche.txt",
             "eleves/quobe#99/ELODCONE.DAM"});
    QDir().mkpath(dossier_.chemin("eleves/quobe#03/sous"));
    QDir().mkpath(dossier_.chemin("eleves/quobe#12"));
    QFile::link(dossier_.chemin("dehors/fiche.txt"), dossier_.chemin("eleves/lien"));
    QFile::link(dossier_.chemin("dehors/JEAB8DUP.EGK"), dossier_.chemin("eleves/quobe#99/LOUDSDUP.EGL"));
    QFile::link(dossier_.chemin("dehors"), dossier_.chemin("eleves/quobe#08"));

    SupprimeTousLesGroupes();

    EXPECT_EQ(dossier_.Noms("eleves"),
              (QStringList{"lien", "notes.txt", "photos", "quobe#03", "quobe#08", "quobe#7", "quobe#99"}));
    EXPECT_EQ(dossier_.Noms("eleves/quobe#03"), (QStringList{"notes.txt", "sous"}));
    EXPECT_EQ(dossier_.Noms("eleves/quobe#99"), QStringList{"LOUDSDUP.EGL"});  // the link stays
    EXPECT_EQ(dossier_.Noms("eleves/photos"), QStringList{"JEAB8DUP.EGK"});
    EXPECT_EQ(dossier_.Noms("eleves/quobe#7"), QStringList{"JEAB8DUP.EGK"});
    EXPECT_EQ(dossier_.Noms("dehors"), (QStringList{"JEAB8DUP.EGK", "fiche.txt"}));
    // The link's target still holds "x": deleting went neither through the link nor through its
    // target.
    EXPECT_EQ(dossier_.Lit("dehors/JEAB8DUP.EGK"), "x");
}

}  // namespace
