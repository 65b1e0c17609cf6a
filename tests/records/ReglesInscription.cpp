// The registration manager's rules without its screen: the grid of groups,
// the listing of a group, registering, modifying and deleting pupil files.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "data/GroupesEleves.h"
#include "records/ReglesInscription.h"
#include "tests/support/Support.h"
#include "ui/Messages.h"

namespace {

using namespace ReglesInscription;

// Fixture for the registration rules. Each test starts from a fresh data copy and a new session,
// with test message boxes active, the pupils' folder "classe" created inside the copy, and group 7
// open as the current group.
class RegleInscription : public test::ProgrammeTest {
protected:
    // The order matters: the base set-up runs first, the data copy exists before the session
    // starts, and the pupils' folder is stored before any group path is built from it.
    void SetUp() override {
        ProgrammeTest::SetUp();
        donnees_ = std::make_unique<test::CopieDonnees>();
        ModuleCommun::InitialiseSession();
        ui::MessagesTest::Active();
        EtatCommun& e = Etat();
        eleves_ = donnees_->chemin() + "/classe";
        QDir().mkpath(eleves_);
        // The path keeps a trailing "/" because other paths are built by appending to it, for
        // example "absent/" below. encodeName gives the local file-system bytes, and decodeName
        // turns them back later.
        e.DossierEleves = QFile::encodeName(eleves_).toStdString() + "/";
        OuvreGroupe(7);
    }
    // The base tear-down runs before the data copy is released, so nothing in the program still
    // refers to it.
    void TearDown() override {
        ProgrammeTest::TearDown();
        donnees_.reset();
    }

    // The program's path for the group becomes the current group, and the folder is made under
    // this fixture's own name for it. The tests rely on both naming the same folder.
    void OuvreGroupe(int numero) {
        Etat().DossierGroupe = ModuleCommun::CheminDossierGroupe(numero);
        QDir().mkpath(Groupe(numero));
    }
    // The number is zero-padded to two digits: 7 gives "quobe#07" and 42 gives "quobe#42".
    QString Groupe(int numero) const { return eleves_ + QString::asprintf("/quobe#%02d", numero); }
    // The names in the folder, sorted, joined by commas.
    std::string Noms(const QString& dossier) const {
        // Hidden and system entries are included, so a stray leftover of a write still shows in
        // the comparison.
        return QDir(dossier)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)
            .join(",")
            .toStdString();
    }
    // Unlike Noms, this count leaves hidden entries out.
    int NombreEntrees(const QString& dossier) const {
        return static_cast<int>(QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
    }
    // A pupil of the group written as the program writes him; his file's name.
    static QString EcritEleve(const std::string& prenom, const std::string& nom) {
        // The helper fills every field the writer needs: both names, activities "3", and results 1
        // to 10 as 100 '#' each. NomFichierEleve then derives CheminFichierEleve from the names
        // before the write.
        EtatCommun& e = Etat();
        e.PrenomEleve = prenom;
        e.NomEleve = nom;
        e.ActivitesChoisies = "3";
        for (int i = 1; i <= 10; ++i) e.Resultats[i] = std::string(100, '#');
        ModuleCommun::NomFichierEleve();
        EXPECT_TRUE(ModuleCommun::EcritFichierEleveSansMessage(e.CheminFichierEleve));
        return QFileInfo(QFile::decodeName(QByteArray::fromStdString(e.CheminFichierEleve))).fileName();
    }
    // ASSERT_TRUE in a void helper only leaves the helper; the calling test goes on.
    static void Ecrit(const QString& chemin, const QByteArray& octets) {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }
    static Saisie Eleve(const char* prenom, const char* nom, const char* activites = "3", const char* lecon = "5") {
        // Names are converted to code page 1252, like the expected display names in these tests.
        // The last field is the retake answer, which is true by default.
        return Saisie{Cp1252(prenom), Cp1252(nom), activites, lecon, true};
    }
    // Reads the pupil file whole, as modify mode does, and what was read.
    static FicheLue LitEleve(const std::string& chemin) {
        // The path is set before the read, as the modify screen would have it. The returned
        // FicheLue is the snapshot that Modifie compares the new entry against.
        EtatCommun& e = Etat();
        e.CheminFichierEleve = chemin;
        ModuleCommun::LitFichierEleve(chemin, 0);
        EXPECT_EQ(e.CodeEtat, 0);
        return FicheLue{e.ActivitesChoisies, e.LeconDepart, e.RepriseEleve};
    }

    std::unique_ptr<test::CopieDonnees> donnees_;
    QString eleves_;
};

// There is no fixture here, so the test resets the program and starts a session itself.
TEST(ReglesInscriptionTextes, CaptionsAndPlacesPerMode) {
    test::RemetProgrammeAZero();
    ModuleCommun::InitialiseSession();
    EXPECT_EQ(TitreFenetre(kInscrire), "QUOBEL   Inscrire des utilisateurs");
    EXPECT_EQ(TitreFenetre(kModifier), "QUOBEL   Modifier des inscriptions");
    EXPECT_EQ(TitreFenetre(kSupprimer), "QUOBEL   Supprimer des inscriptions");
    EXPECT_EQ(VersUtf8(TitreFenetre(kResultats)), "QUOBEL   Afficher les résultats");

    // Rows of twenty: the 21st group found starts the second row, 230 twips lower.
    struct Cas {
        int rang, mode;
        double x, y;
    };
    // These are rows of twenty. Rank 19 gives x = 19*310+80 = 5970. Rank 20 wraps to x 80, y 560.
    // Rank 45 in results mode is row 2, column 5: x = 5*310+160 = 1710, y = 330+2*230 = 790.
    const Cas cas[] = {{0, kInscrire, 80, 330},    {19, kInscrire, 19 * 310 + 80, 330}, {20, kModifier, 80, 560},
                       {1, kSupprimer, 435 + 330, 330}, {45, kResultats, 5 * 310 + 160, 790}};
    for (const Cas& c : cas) {
        const Position p = PlaceNumeroGroupe(c.rang, c.mode);
        EXPECT_EQ(p.x, c.x) << c.rang << " " << c.mode;
        EXPECT_EQ(p.y, c.y) << c.rang << " " << c.mode;
    }
    EXPECT_EQ(PlaceAucunGroupe(kSupprimer).x, 2950);
    EXPECT_EQ(PlaceAucunGroupe(kResultats).x, 1680);
    EXPECT_EQ(PlaceAucunGroupe(kInscrire).x, 1600);
    // Numbers with one digit get a leading space, so every number shows two characters.
    EXPECT_EQ(TexteNumeroGroupe(0), " 0");
    EXPECT_EQ(TexteNumeroGroupe(7), " 7");
    EXPECT_EQ(TexteNumeroGroupe(42), "42");

    EXPECT_EQ(CodeGroupe("7"), "07");
    EXPECT_EQ(CodeGroupe("07"), "07");
    EXPECT_EQ(CodeGroupe("42"), "42");
    // Counts 0 and 1 show no number, which leaves the two spaces side by side.
    EXPECT_EQ(VersUtf8(TitreListe(0)), "Noms des  élèves");
    EXPECT_EQ(VersUtf8(TitreListe(1)), "Noms des  élèves");
    EXPECT_EQ(VersUtf8(TitreListe(12)), "Noms des 12 élèves");
    // The shown number is the argument plus one.
    EXPECT_EQ(TitreFiche(4), "Fiche d'inscription #5");
    EXPECT_EQ(TexteGroupeVide(5), "Le groupe 5 est vide.\r\n\r\nChoisir un autre groupe.");
    // Both names are trimmed and the surname comes first.
    EXPECT_EQ(NomAffiche(Cp1252(" LÉA "), "MARTIN "), Cp1252("MARTIN LÉA"));
    EXPECT_EQ(NombreChoisies({true, false, true, true}, 2), 2);
}

TEST_F(RegleInscription, GridShowsOnlyTheProgramsGroupFolders) {
    // Only lowercase "quobe#" folders with two digits count. Group 07 comes from SetUp, and the
    // file quobe#11 is skipped because it is not a folder. The result is sorted: {0, 7, 42}.
    for (const char* nom : {"quobe#42", "quobe#00", "quobe#5", "quobe#ab", "photos", "QUOBE#09"})
        QDir().mkpath(eleves_ + "/" + nom);
    Ecrit(eleves_ + "/quobe#11", "un fichier, pas un groupe");
    const std::vector<int> groupes = ModuleCommun::GroupesCrees(Etat().DossierEleves);
    EXPECT_EQ(groupes, (std::vector<int>{0, 7, 42}));
    // A missing pupils' folder gives an empty list rather than an error.
    EXPECT_TRUE(ModuleCommun::GroupesCrees(Etat().DossierEleves + "absent/").empty());
}

TEST_F(RegleInscription, ListingKeepsPupilFilesWithANameAndStopsAt51) {
    const QString dossier = Groupe(7);
    // Sixty pupils whose names code to sixty file names.
    for (int i = 0; i < 60; ++i) EcritEleve({char('A' + i % 26), char('A' + i / 26), 'X'}, "NUMERO");
    // Not registrations: no names, foreign files, a link, a folder, a
    // leftover of a broken write.
    Ecrit(dossier + "/VIDEAAVIDE.AAA", "\r\n\r\n");
    Ecrit(dossier + "/notes.txt", "JEAN\r\nDUPONT\r\n");
    QDir().mkpath(dossier + "/PHOTAAPHO.AAA");
    QFile::link(dossier + "/notes.txt", dossier + "/LIENAALIE.AAA");
    // There are sixty valid files plus the decoys, but the listing stops at kInscriptionsListees.
    const int nombre = ListeInscriptions(Etat().DossierGroupe);
    EXPECT_EQ(nombre, kInscriptionsListees);
    for (int i = 0; i < nombre; ++i) {
        // Each listed name starts with the surname "NUMERO ", which shows that none of the decoys
        // was taken.
        EXPECT_EQ(Etat().NomsGroupe[i].rfind("NUMERO ", 0), 0u) << Etat().NomsGroupe[i];
        EXPECT_EQ(Etat().FichiersGroupe[i].rfind(Etat().DossierGroupe, 0), 0u);
    }
    // Listing leaves the current pupil's names empty.
    EXPECT_TRUE(Etat().PrenomEleve.empty());
    EXPECT_TRUE(Etat().NomEleve.empty());

    // A missing folder gives -1, while an existing empty folder gives 0.
    EXPECT_EQ(ListeInscriptions(ModuleCommun::CheminDossierGroupe(8)), -1);  // no such folder
    OuvreGroupe(9);
    EXPECT_EQ(ListeInscriptions(Etat().DossierGroupe), 0);
}

TEST_F(RegleInscription, RegisteringWritesTheFileWithItsPlanAndRefusesAHomonym) {
    ASSERT_EQ(Inscrit(Eleve("JEAN", "DUPONT", "13", "5")), Issue::Ecrite);
    // The file name is derived from the names alone; the group folder path is its prefix.
    const std::string chemin = Etat().DossierGroupe + "JEAB8DUP.EGK";
    EXPECT_EQ(Etat().CheminFichierEleve, chemin);
    LitEleve(chemin);
    EXPECT_EQ(Etat().ActivitesChoisies, "13");
    EXPECT_EQ(Etat().LeconDepart, 5);
    // A retake answer of true is stored as -1, and false is stored as 0 (see the modify test).
    EXPECT_EQ(Etat().RepriseEleve, -1);
    EXPECT_FALSE(Etat().ListeLecons.empty());
    EXPECT_EQ(Etat().Resultats[3], std::string(100, '#'));
    // The bytes are kept so the refused attempts below can be shown to leave the file untouched.
    const QByteArray avant = [&] {
        QFile f(QFile::decodeName(QByteArray::fromStdString(chemin)));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // The same names, or names that code to the same file: nothing is written.
    for (const auto& [prenom, nom] : {std::pair{"JEAN", "DUPONT"}, std::pair{"JÉAN", "DU-PONT"}}) {
        // "JÉAN DU-PONT" codes to the same file as "JEAN DUPONT", so it counts as a homonym.
        EXPECT_EQ(Inscrit(Eleve(prenom, nom, "0", "")), Issue::Homonyme) << prenom;
        QFile f(QFile::decodeName(QByteArray::fromStdString(chemin)));
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), avant);
    }
    // A folder of that name takes the name too.
    QDir().mkpath(Groupe(7) + "/LEABMBA.AXF");
    EXPECT_EQ(Inscrit(Eleve("LÉA", "BÂ", "0", "")), Issue::Homonyme);

    // No activities and no starting lesson give LeconDepart 0 and an empty lesson list.
    ASSERT_EQ(Inscrit(Eleve("ZOE", "MARTIN", "0", "")), Issue::Ecrite);
    LitEleve(Etat().CheminFichierEleve);
    EXPECT_EQ(Etat().ActivitesChoisies, "0");
    EXPECT_EQ(Etat().LeconDepart, 0);
    EXPECT_TRUE(Etat().ListeLecons.empty());
}

TEST_F(RegleInscription, ModifyingRenamesKeepsResultsAndRestartsThePlan) {
    ASSERT_EQ(Inscrit(Eleve("JEAN", "DUPONT", "3", "5")), Issue::Ecrite);
    const std::string ancien = Etat().CheminFichierEleve;
    ASSERT_EQ(Inscrit(Eleve("ZOE", "MARTIN", "3", "5")), Issue::Ecrite);
    ASSERT_EQ(ListeInscriptions(Etat().DossierGroupe), 2);
    // After sorting, DUPONT is at index 0, which is the index Modifie receives below.
    ModuleCommun::TrieNoms(2);
    ASSERT_EQ(Etat().NomsGroupe[0], "DUPONT JEAN");
    // Jean has done lessons and is in his plan.
    LitEleve(ancien);
    // Progress is faked (one result mark and a plan rank of 2) and written back, so the test can
    // show what survives a rename.
    Etat().Resultats[3][4] = '9';
    Etat().RangListe = 2;
    ASSERT_TRUE(ModuleCommun::EcritFichierEleveSansMessage(ancien));

    FicheLue lue = LitEleve(ancien);
    // The arguments are the new entry, the snapshot, the pupil's index in the sorted list and the
    // list's size.
    ASSERT_EQ(Modifie(Eleve("JEAN", "ZOLA", "3", "5"), lue, 0, 2), Issue::Ecrite);
    const std::string nouveau = CheminPour("JEAN", "ZOLA");
    EXPECT_NE(nouveau, ancien);
    EXPECT_EQ(Etat().CheminFichierEleve, nouveau);
    // A change of names renames the file: the old path no longer exists.
    EXPECT_FALSE(QFile::exists(QFile::decodeName(QByteArray::fromStdString(ancien))));
    EXPECT_EQ(Etat().NomsGroupe[0], "MARTIN ZOE");  // sorted again
    EXPECT_EQ(Etat().NomsGroupe[1], "ZOLA JEAN");
    EXPECT_EQ(Etat().FichiersGroupe[1], nouveau);
    LitEleve(nouveau);
    EXPECT_EQ(Etat().Resultats[3][4], '9');
    EXPECT_EQ(Etat().RangListe, 2);  // only the names changed: the plan goes on

    // New activities: the plan starts again, the results stay.
    lue = LitEleve(nouveau);
    ASSERT_EQ(Modifie(Eleve("JEAN", "ZOLA", "8", "5"), lue, 1, 2), Issue::Ecrite);
    LitEleve(nouveau);
    EXPECT_EQ(Etat().ActivitesChoisies, "8");
    // Only a change of activities resets the plan rank to 0; the results stay.
    EXPECT_EQ(Etat().RangListe, 0);
    EXPECT_EQ(Etat().Resultats[3][4], '9');

    // Only the retake answer: rewritten under the same name.
    lue = LitEleve(nouveau);
    Saisie sansReprise = Eleve("JEAN", "ZOLA", "8", "5");
    sansReprise.reprise = false;
    ASSERT_EQ(Modifie(sansReprise, lue, 1, 2), Issue::Ecrite);
    LitEleve(nouveau);
    EXPECT_EQ(Etat().RepriseEleve, 0);
    // Exactly two files remain, so no copy of the old name or leftover of the rewrite is left
    // behind.
    EXPECT_EQ(Noms(Groupe(7)), "JEAB8ZOL.CWI,ZOECEMAR.D1J");

    // Nothing changed: nothing written.
    lue = LitEleve(nouveau);
    // An entry equal to the snapshot in every field writes nothing.
    EXPECT_EQ(Modifie(sansReprise, lue, 1, 2), Issue::Inchangee);

    // Names that code to his own file (an accent added): the same file, the
    // display name brought up to date.
    lue = LitEleve(nouveau);
    ASSERT_EQ(Modifie(Eleve("JÉAN", "ZOLA", "8", "5"), lue, 1, 2), Issue::Ecrite);
    EXPECT_EQ(Etat().CheminFichierEleve, nouveau);
    EXPECT_EQ(Etat().NomsGroupe[1], Cp1252("ZOLA JÉAN"));
    EXPECT_TRUE(QFile::exists(QFile::decodeName(QByteArray::fromStdString(nouveau))));
}

TEST_F(RegleInscription, ModifyingToTheNamesOfAnotherPupilChangesNothing) {
    ASSERT_EQ(Inscrit(Eleve("JEAN", "DUPONT")), Issue::Ecrite);
    const std::string jean = Etat().CheminFichierEleve;
    ASSERT_EQ(Inscrit(Eleve("ZOE", "MARTIN")), Issue::Ecrite);
    ASSERT_EQ(ListeInscriptions(Etat().DossierGroupe), 2);
    const std::string avant = Noms(Groupe(7));
    const FicheLue lue = LitEleve(jean);
    // Taking another pupil's names is refused. The folder, the current names and Jean's file all
    // stay as they were.
    EXPECT_EQ(Modifie(Eleve("ZOE", "MARTIN", "8", "2"), lue, 0, 2), Issue::Homonyme);
    EXPECT_EQ(Noms(Groupe(7)), avant);
    EXPECT_EQ(Etat().PrenomEleve, "JEAN");
    EXPECT_EQ(Etat().CheminFichierEleve, jean);
    LitEleve(jean);
    EXPECT_EQ(Etat().ActivitesChoisies, "3");
}

TEST_F(RegleInscription, DeletingChosenEntriesPacksTheLists) {
    for (const char* nom : {"ARNAUD", "BERNARD", "CARON", "DUVAL"}) ASSERT_EQ(Inscrit(Eleve("PAUL", nom)), Issue::Ecrite);
    int nombre = ListeInscriptions(Etat().DossierGroupe);
    ASSERT_EQ(nombre, 4);
    ModuleCommun::TrieNoms(nombre);
    // Entries 1 and 3 (BERNARD and DUVAL) are chosen. nombre is passed by reference and drops to
    // the count kept.
    ASSERT_TRUE(SupprimeChoisies({false, true, false, true}, nombre));
    EXPECT_EQ(nombre, 2);
    EXPECT_EQ(Etat().NomsGroupe[0], "ARNAUD PAUL");
    EXPECT_EQ(Etat().NomsGroupe[1], "CARON PAUL");
    EXPECT_EQ(NombreEntrees(Groupe(7)), 2);

    // A file already gone: the deletion stops there and the list stays.
    QFile::remove(QFile::decodeName(QByteArray::fromStdString(Etat().FichiersGroupe[0])));
    // The first chosen file is already gone, so the call fails there and the second chosen file is
    // not deleted either; the folder still holds one entry.
    EXPECT_FALSE(SupprimeChoisies({true, true}, nombre));
    EXPECT_EQ(nombre, 2);
    EXPECT_EQ(NombreEntrees(Groupe(7)), 1);
}

TEST_F(RegleInscription, DeletingAGroupTakesOnlyPupilFilesAndAnEmptyFolder) {
    ASSERT_EQ(Inscrit(Eleve("JEAN", "DUPONT")), Issue::Ecrite);
    ASSERT_EQ(Inscrit(Eleve("ZOE", "MARTIN")), Issue::Ecrite);
    // With only pupil files inside, the folder goes with them.
    EXPECT_TRUE(SupprimeGroupe(Etat().DossierGroupe));
    EXPECT_FALSE(QFileInfo::exists(Groupe(7)));

    // A group folder with nothing left to delete: refused, the folder stays.
    OuvreGroupe(7);
    // An empty group folder gives false and stays in place.
    EXPECT_FALSE(SupprimeGroupe(Etat().DossierGroupe));
    EXPECT_TRUE(QFileInfo::exists(Groupe(7)));

    // A foreign file keeps the folder.
    ASSERT_EQ(Inscrit(Eleve("JEAN", "DUPONT")), Issue::Ecrite);
    Ecrit(Groupe(7) + "/notes.txt", "à garder");
    // The pupil file goes and the call succeeds, but the foreign file keeps the folder.
    EXPECT_TRUE(SupprimeGroupe(Etat().DossierGroupe));
    EXPECT_EQ(Noms(Groupe(7)), "notes.txt");
}

TEST_F(RegleInscription, DeletingAllGroupsLeavesEverythingElse) {
    // Outside the pupils' folder, a file that a link inside points to.
    const QString dehors = donnees_->chemin() + "/dehors.txt";
    Ecrit(dehors, "dehors");
    for (int groupe : {0, 7, 42}) {
        OuvreGroupe(groupe);
        ASSERT_EQ(Inscrit(Eleve("JEAN", "DUPONT")), Issue::Ecrite);
        ASSERT_EQ(Inscrit(Eleve("ZOE", "MARTIN")), Issue::Ecrite);
    }
    Ecrit(eleves_ + "/notes.txt", "notes");
    QDir().mkpath(eleves_ + "/photos");
    Ecrit(eleves_ + "/photos/JEAB8DUP.EGK", "une photo au nom d'un élève");
    Ecrit(Groupe(42) + "/notes.txt", "notes du groupe");
    QDir().mkpath(Groupe(42) + "/photos");
    // A link inside group 7 carries a pupil file's name and points outside the pupils' folder.
    ASSERT_TRUE(QFile::link(dehors, Groupe(7) + "/LIENAALIE.AAA"));
    ASSERT_TRUE(QFile::link(dehors, eleves_ + "/lien.txt"));
    QDir().mkpath(eleves_ + "/quobe#5");

    SupprimeTousLesGroupes();

    // quobe#00 held only pupil files and is removed. quobe#07 stays because of the link, and
    // quobe#42 stays because of its foreign entries. quobe#5 is not a group folder, so it is left
    // even though it is empty.
    EXPECT_EQ(Noms(eleves_), "lien.txt,notes.txt,photos,quobe#07,quobe#42,quobe#5");
    EXPECT_EQ(Noms(Groupe(7)), "LIENAALIE.AAA");
    EXPECT_EQ(Noms(Groupe(42)), "notes.txt,photos");
    EXPECT_EQ(Noms(eleves_ + "/photos"), "JEAB8DUP.EGK");
    // The link's target outside the pupils' folder still holds its bytes.
    QFile f(dehors);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "dehors");
}

}  // namespace
