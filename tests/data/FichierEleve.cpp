#include "data/FichierEleve.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <gtest/gtest.h>
#include <tuple>

#include "commun/EtatCommun.h"
#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/TexteFichier.h"
#include "tests/data/Dossier.h"
#include "records/ReglesInscription.h"
#include "tests/data/SansLiens.h"
#include "tests/support/Processus.h"
#include "tests/support/Support.h"
#include "ui/Messages.h"

namespace {

using namespace std::string_literals;

using namespace ModuleCommun;

class FichierEleve : public test::ProgrammeTest {
protected:
    void SetUp() override {
        test::ProgrammeTest::SetUp();
        EtatCommun& e = Etat();
        e.TitreMessage = "Message";
        e.PrenomEleve = "JEAN";
        e.NomEleve = "DUPONT";
        e.ActivitesChoisies = "135";
        e.Note = 100;
        for (int a = 1; a <= 10; ++a) e.Resultats[a] = std::string(100, '#');
    }
    test::DossierTemporaire dossier_;
    std::string Chemin(const std::string& nom) const { return dossier_.dossier() + nom; }
};

// The fields a pupil file holds, for comparing what was written with what is read.
auto FicheDeEtat() {
    const EtatCommun& e = Etat();
    return std::make_tuple(e.PrenomEleve, e.NomEleve, e.ListeLecons, e.ActivitesChoisies, e.HistoriqueItems,
                           e.RangListe, e.Activite, e.RangItem, e.ModeAnimation, e.Note, e.DessinsFiche,
                           e.LeconDepart, e.RepriseEleve, e.DelaiExposition, e.Resultats);
}

// ---- File name

TEST_F(FichierEleve, NomFichierEleveCodesTheTwoNames) {
    struct Cas {
        const char* prenom;
        const char* nom;
        const char* fichier;
    };
    const Cas cas[] = {
        {"JEAN", "DUPONT", "JEAB8DUP.EGK"},
        {"ÉLODIE", "O'NEIL-2", "ELODCONE.DAM"},
        {"LÉA", "BÂ", "LEABMBA.AXF"},
        {"léa", "bâ", "LEABMBA.AXF"},                 // taken in capitals, accents included
        {"LEA", "DUPONT", "LEABMDUP.EGJ"},            // LÉA and LEA meet
        {"LOUIS", "DUPONT", "LOUDSDUP.EGL"},          // LOUIS and LOUSI meet
        {"LOUSI", "DUPONT", "LOUDSDUP.EGL"},
        {"JEAN PAUL", "LE-GALL", "JEAEQLEG.DBO"},      // blanks and hyphens dropped
        {"ËÏ", "Ë", "AA.AAA"},                         // no letter kept: empty parts, code AA
        {"", "", "AA.AAA"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "A", "ABCPAA.ALZ"},  // only the first 24 looked at
        {"9", "0", "9AK0.ABC"},
    };
    for (const Cas& c : cas) {
        Etat().DossierGroupe = "eleves/quobe#07/";
        Etat().PrenomEleve = Cp1252(c.prenom);
        Etat().NomEleve = Cp1252(c.nom);
        NomFichierEleve();
        EXPECT_EQ(Etat().CheminFichierEleve, std::string("eleves/quobe#07/") + c.fichier) << c.prenom << " " << c.nom;
    }
}

TEST_F(FichierEleve, GroupFolderHasTwoDigits) {
    Etat().DossierEleves = "eleves/";
    EXPECT_EQ(CheminDossierGroupe(7), "eleves/quobe#07/");
    EXPECT_EQ(CheminDossierGroupe(0), "eleves/quobe#00/");
    EXPECT_EQ(CheminDossierGroupe(42), "eleves/quobe#42/");
}

// ---- Writing and reading back

std::string FichierAttendu() {
    std::string r1(100, '#');
    r1[0] = static_cast<char>(48 + 100);
    r1[4] = static_cast<char>(48 + 85);
    std::string attendu = "JEAN\r\nDUPONT\r\n 2 \r\n 3 \r\nC\xE9" "C\xEA\r\n135\r\n 4 \r\n-1 \r\n 85 \r\n 3 \r\n"
                          " 2 \r\n 12 \r\n-1 \r\n 7 12\r\n";
    attendu += r1 + "\r\n";
    for (int a = 2; a <= 10; ++a) attendu += std::string(100, '#') + "\r\n";
    attendu += "\r\n\r\n\r\n\r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    return attendu;
}

TEST_F(FichierEleve, WritesTheThirtyFourLinesExactly) {
    EtatCommun& e = Etat();
    e.RangListe = 2;
    e.Activite = 3;
    e.ListeLecons = "C\xE9" "C\xEA";  // lessons 101 and 102 of activity 3
    e.RangItem = 4;
    e.ModeAnimation = -1;
    e.Note = 85;
    e.DessinsFiche = 3;
    e.DelaiExposition = 2.5;  // a half goes to the even neighbour
    e.LeconDepart = 12;
    e.RepriseEleve = -1;
    e.HistoriqueItems = " 7 12";
    e.Resultats[1][0] = static_cast<char>(148);
    e.Resultats[1][4] = static_cast<char>(133);
    e.CodeEtat = 5;
    EcritFichierEleve(Chemin("JEAB8DUP.EGK"));
    EXPECT_EQ(e.CodeEtat, 0);
    EXPECT_EQ(dossier_.Lit("JEAB8DUP.EGK"), FichierAttendu());
    // Replaced through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(dossier_.Noms(), QStringList{"JEAB8DUP.EGK"});
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
}

TEST_F(FichierEleve, ReadsBackWhatWasWrittenFieldForField) {
    EtatCommun& e = Etat();
    e.PrenomEleve = Cp1252("ÉLODIE");
    e.NomEleve = Cp1252("O'NEIL-2");
    e.RangListe = 32767;
    e.Activite = 9;
    for (int lecon = 1; lecon <= 99; ++lecon) e.ListeLecons += std::string{'A', static_cast<char>(100 + lecon)};
    e.ActivitesChoisies = "0";
    e.Conservation = -1;  // a self-choosing pupil who keeps his list
    e.RangItem = -32768;
    e.ModeAnimation = 6;
    e.Note = -7;
    e.DessinsFiche = 8;
    e.DelaiExposition = 4;
    e.LeconDepart = 92;
    e.RepriseEleve = 0;
    e.HistoriqueItems = "  3  1  ";
    // Every byte from 128 to 255, the five that Windows-1252 leaves undefined included.
    for (int a = 1; a <= 10; ++a)
        for (int k = 0; k < 100; ++k) e.Resultats[a][k] = static_cast<char>(128 + (a * 100 + k) % 128);
    for (int k = 0; k < 100; ++k) e.Resultats[1][k] = static_cast<char>(49 + k);  // scores 1 to 100
    EcritFichierEleve(Chemin("ELODCONE.DAM"));
    ASSERT_EQ(e.CodeEtat, 0);
    const auto ecrite = FicheDeEtat();

    test::RemetProgrammeAZero();
    LitFichierEleve(Chemin("ELODCONE.DAM"), 0);
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_TRUE(FicheDeEtat() == ecrite);
    EXPECT_EQ(Etat().ListeLecons.size(), 198u);
}

TEST_F(FichierEleve, NamesOnlyReadsTwoLinesAndLeavesTheRest) {
    EcritFichierEleve(Chemin("JEAB8DUP.EGK"));
    test::RemetProgrammeAZero();
    Etat().Activite = 4;
    Etat().ActivitesChoisies = "NUL";
    LitFichierEleve(Chemin("JEAB8DUP.EGK"), -1);
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_EQ(Etat().PrenomEleve, "JEAN");
    EXPECT_EQ(Etat().NomEleve, "DUPONT");
    EXPECT_EQ(Etat().Activite, 4);
    EXPECT_EQ(Etat().ActivitesChoisies, "NUL");
}

TEST_F(FichierEleve, DelayIsRoundedHalfToEven) {
    struct Cas {
        double delai;
        const char* ligne;
    };
    const Cas cas[] = {{2.5, " 2 "}, {3.5, " 4 "}, {1.49, " 1 "}, {0.5, " 0 "}, {0, " 0 "}, {5, " 5 "},
                       // Outside 0 to 5 s the usual delay is written, never a failure.
                       {-0.4, " 3 "}, {5.01, " 3 "}, {1e20, " 3 "}, {std::nan(""), " 3 "}};
    for (const Cas& c : cas) {
        Etat().DelaiExposition = c.delai;
        EcritFichierEleve(Chemin("P"));
        const std::string fichier = dossier_.Lit("P");
        std::size_t debut = 0;
        for (int ligne = 1; ligne < 11; ++ligne) debut = fichier.find("\r\n", debut) + 2;
        EXPECT_EQ(fichier.substr(debut, fichier.find("\r\n", debut) - debut), c.ligne) << c.delai;
    }
}

// ---- What the writer does before writing

TEST_F(FichierEleve, FinishedLessonIsRecordedOnce) {
    EtatCommun& e = Etat();
    e.Activite = 3;
    e.NumeroLecon = 5;
    e.DessinsFiche = 9;  // quit while the ninth picture blinks
    e.Note = -4;
    e.RangListe = 1;
    e.HistoriqueItems = "12";
    EcritFichierEleve(Chemin("F"));
    EXPECT_EQ(e.Resultats[3][4], '0');  // a negative score is recorded as 0
    EXPECT_EQ(e.LeconsDuJour, 1);
    EXPECT_EQ(e.TotalNotesDuJour, 0);
    EXPECT_EQ(e.RangListe, 2);
    EXPECT_EQ(e.Note, 100);
    EXPECT_EQ(e.DessinsFiche, 0);
    EXPECT_EQ(e.RangItem, 0);
    EXPECT_EQ(e.HistoriqueItems, "");
    EcritFichierEleve(Chemin("F"));
    EXPECT_EQ(e.LeconsDuJour, 1);
    EXPECT_EQ(e.RangListe, 2);
    LitFichierEleve(Chemin("F"), 0);
    EXPECT_EQ(e.Resultats[3][4], '0');
    EXPECT_EQ(e.RangListe, 2);
}

TEST_F(FichierEleve, RetakeListDropsTheLessonInProgress) {
    EtatCommun& e = Etat();
    e.ListeReprise = "Ce";
    e.Activite = 3;
    e.NumeroLecon = 1;
    e.DessinsFiche = 9;
    e.Note = 70;
    e.RangItem = 3;
    e.HistoriqueItems = "4";
    EcritFichierEleve(Chemin("F"));
    EXPECT_EQ(e.Resultats[3], std::string(100, '#'));  // not recorded
    EXPECT_EQ(e.LeconsDuJour, 0);
    EXPECT_EQ(e.Note, 100);
    EXPECT_EQ(e.DessinsFiche, 0);
    EXPECT_EQ(e.RangItem, 0);
    EXPECT_EQ(e.HistoriqueItems, "");
}

TEST_F(FichierEleve, SelfChoosingPupilKeepsHisListOnlyWithTheSetting) {
    struct Cas {
        const char* activites;
        int conservation;
        const char* liste;
    };
    const Cas cas[] = {{"0", 0, ""}, {"0", -1, "Ae"}, {"12", 0, "Ae"}};
    for (const Cas& c : cas) {
        Etat().ActivitesChoisies = c.activites;
        Etat().Conservation = c.conservation;
        Etat().ListeLecons = "Ae";
        EcritFichierEleve(Chemin("F"));
        EXPECT_EQ(Etat().ListeLecons, c.liste) << c.activites << " " << c.conservation;
    }
}

TEST_F(FichierEleve, NothingWrittenWithoutAPathOrANameAndCodeEtatUnchanged) {
    struct Cas {
        const char* chemin;
        const char* prenom;
        const char* nom;
    };
    const Cas cas[] = {{"", "JEAN", "DUPONT"}, {"F", "", "DUPONT"}, {"F", "JEAN", ""}};
    for (const Cas& c : cas) {
        Etat().PrenomEleve = c.prenom;
        Etat().NomEleve = c.nom;
        Etat().CodeEtat = 7;
        EcritFichierEleve(*c.chemin ? Chemin(c.chemin) : std::string());
        EXPECT_EQ(Etat().CodeEtat, 7);
        EXPECT_FALSE(dossier_.Existe("F"));
    }
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
}

// ---- The Retry/Cancel box

TEST_F(FichierEleve, WriteErrorOffersRetryThenCancel) {
    ui::MessagesTest::Reponses({ui::Reessayer, ui::Annuler});
    EcritFichierEleve(Chemin("absent/JEAB8DUP.EGK"));  // the group folder does not exist
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 2u);
    const auto& boite = ui::MessagesTest::Montres().front();
    EXPECT_EQ(VersUtf8(boite.texte), "Impossible d'écrire sur le disque.");
    EXPECT_EQ(boite.titre, "Message");
    EXPECT_EQ(boite.icone, ui::Icone::Exclamation);
    EXPECT_EQ(boite.boutons, ui::Boutons::ReessayerAnnuler);
    EXPECT_EQ(Etat().CodeEtat, 1);
}

TEST_F(FichierEleve, FloppyWithoutDiskShowsTheFloppyText) {
    // The drive is a folder "A:" of the current folder; here it is missing.
    ui::MessagesTest::Reponses({ui::Reessayer, ui::Annuler});
    EcritFichierEleve("a:/quobe#07/JEAB8DUP.EGK");
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 2u);
    EXPECT_EQ(VersUtf8(ui::MessagesTest::Montres().back().texte), "Impossible d'écrire sur la disquette.");
    EXPECT_EQ(Etat().CodeEtat, 1);
}

TEST_F(FichierEleve, FloppyGroupFolderIsCreatedOrTakenAsItIs) {
    QDir().mkdir(dossier_.chemin("A:"));
    EcritFichierEleve("A:/quobe#07/JEAB8DUP.EGK");
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_TRUE(dossier_.Existe("A:/quobe#07/JEAB8DUP.EGK"));
    EcritFichierEleve("A:/quobe#07/JEAB8DUP.EGK");  // the folder exists: straight on
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
}

TEST_F(FichierEleve, FailedWriteKeepsTheOldFile) {
    EcritFichierEleve(Chemin("F"));
    const std::string ancien = dossier_.Lit("F");
    // A lesson that cannot be recorded (no such place in the result string).
    Etat().Resultats[2].clear();
    Etat().Activite = 2;
    Etat().NumeroLecon = 3;
    Etat().DessinsFiche = 9;
    Etat().PrenomEleve = "AUTRE";
    EcritFichierEleve(Chemin("F"));
    EXPECT_EQ(Etat().CodeEtat, 1);
    EXPECT_EQ(ui::MessagesTest::Montres().size(), 1u);
    EXPECT_EQ(dossier_.Lit("F"), ancien);
}

TEST_F(FichierEleve, WriteOverAFolderFailsWithoutHarm) {
    QDir().mkdir(dossier_.chemin("F"));
    EcritFichierEleve(Chemin("F"));
    EXPECT_EQ(Etat().CodeEtat, 1);
    EXPECT_EQ(dossier_.Noms(), QStringList{"F"});
}

// ---- Damaged files

std::string FichierValide() {
    std::string fichier = "JEAN\r\nDUPONT\r\n 0 \r\n 1 \r\nAe\r\n1\r\n 0 \r\n 0 \r\n 100 \r\n 0 \r\n 3 \r\n 5 \r\n-1 \r\n\r\n";
    for (int a = 1; a <= 10; ++a) fichier += std::string(100, '#') + "\r\n";
    fichier += "\r\n\r\n\r\n\r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    return fichier;
}

// The file with line n (1 to 34) replaced.
std::string AvecLigne(int n, const std::string& ligne) {
    std::string fichier = FichierValide();
    std::size_t debut = 0;
    for (int i = 1; i < n; ++i) debut = fichier.find("\r\n", debut) + 2;
    return fichier.replace(debut, fichier.find("\r\n", debut) - debut, ligne);
}

std::string Sans(std::string texte, char enleve) {
    texte.erase(std::remove(texte.begin(), texte.end(), enleve), texte.end());
    return texte;
}

TEST_F(FichierEleve, TruncatedAtEveryLineReadsAsDamaged) {
    const std::string complet = FichierValide();
    std::size_t fin = 0;
    for (int lignes = 0; lignes < 34; ++lignes) {
        dossier_.Ecrit("T", complet.substr(0, fin));
        LitFichierEleve(Chemin("T"), 0);
        EXPECT_EQ(Etat().CodeEtat, 2) << lignes << " lines";
        LitFichierEleve(Chemin("T"), 1);
        EXPECT_EQ(Etat().CodeEtat, lignes >= 2 ? 0 : 2) << lignes << " lines, names only";
        fin = complet.find("\r\n", fin) + 2;
    }
}

TEST_F(FichierEleve, TruncatedAtEveryByteNeverCrashes) {
    const std::string complet = FichierValide();
    for (std::size_t taille = 0; taille <= complet.size(); ++taille) {
        dossier_.Ecrit("T", complet.substr(0, taille));
        LitFichierEleve(Chemin("T"), 0);
        // Line 34 reads as long as its digit is there.
        EXPECT_EQ(Etat().CodeEtat, taille >= complet.size() - 3 ? 0 : 2) << taille;
    }
}

TEST_F(FichierEleve, ThirtyThreeLinesKeepLinesOneTo24) {
    const std::string complet = AvecLigne(24, std::string(100, 'z'));
    dossier_.Ecrit("T", complet.substr(0, complet.size() - 5));
    Etat().ActivitesChoisies = "NUL";
    LitFichierEleve(Chemin("T"), 0);
    EXPECT_EQ(Etat().CodeEtat, 2);
    EXPECT_EQ(Etat().ActivitesChoisies, "1");
    EXPECT_EQ(Etat().LeconDepart, 5);
    EXPECT_EQ(Etat().Resultats[10], std::string(100, 'z'));
}

// The file with a tail of "A" that makes it that long.
std::string AuPlusLong(const std::string& fichier, std::size_t longueur) {
    return fichier + std::string(longueur - fichier.size(), 'A');
}

TEST_F(FichierEleve, MalformedFilesEndWithTheirStatus) {
    const std::string huge(8 << 20, 'A');
    struct Cas {
        const char* quoi;
        std::string contenu;
        int codeEtat;
    };
    const Cas cas[] = {
        {"valid", FichierValide(), 0},
        {"empty", "", 2},
        {"16-bit top", AvecLigne(3, " 32767 "), 0},
        {"16-bit bottom", AvecLigne(9, "-32768 "), 0},
        {"above 16 bits", AvecLigne(3, " 32768 "), 2},
        {"below 16 bits", AvecLigne(9, "-32769 "), 2},
        {"many digits", AvecLigne(4, " 000000000000000000001 "), 0},
        {"way above", AvecLigne(4, " 99999999999999999999999 "), 2},
        {"not a number", AvecLigne(7, " x "), 2},
        {"number then text", AvecLigne(7, " 3x "), 2},
        {"empty number line", AvecLigne(10, ""), 2},
        {"decimal in an integer", AvecLigne(12, " 2.5 "), 2},
        {"decimal delay", AvecLigne(11, " 2.5 "), 0},
        {"delay beyond a single", AvecLigne(11, " 1" + std::string(40, '0') + " "), 2},
        {"reserved number not a number", AvecLigne(32, " ? "), 2},
        {"reserved text with anything", AvecLigne(27, "X, \"Y\""), 0},
        {"NUL in a number", AvecLigne(8, " 1\0 "s), 2},
        {"NUL in a text", AvecLigne(1, "JE\0N"s), 0},
        // The writer writes no pupil without a name, so none is read.
        {"empty first name", AvecLigne(1, ""), 2},
        {"last name of blanks", AvecLigne(2, "   "), 2},
        {"first name of blanks then text", AvecLigne(1, "  J"), 0},
        {"only NULs", std::string(5000, '\0'), 2},
        {"no line ends", Sans(Sans(FichierValide(), '\r'), '\n'), 2},
        {"LF line ends", Sans(FichierValide(), '\r'), 0},
        {"CR line ends", Sans(FichierValide(), '\n'), 0},
        {"last line end missing", FichierValide().substr(0, FichierValide().size() - 2), 0},
        {"huge line", huge, 2},
        // Longer than any pupil file: damaged, whatever the first lines hold.
        {"huge tail after 34 lines", FichierValide() + huge, 2},
        {"one byte over the bound", AuPlusLong(FichierValide(), kTailleMaxPetitFichier + 1), 2},
        {"tail up to the bound", AuPlusLong(FichierValide(), kTailleMaxPetitFichier), 0},
    };
    for (const Cas& c : cas) {
        test::RemetProgrammeAZero();
        dossier_.Ecrit("M", c.contenu);
        LitFichierEleve(Chemin("M"), 0);
        EXPECT_EQ(Etat().CodeEtat, c.codeEtat) << c.quoi;
    }
    EXPECT_EQ(Etat().PrenomEleve, "JEAN");
    EXPECT_EQ(Etat().Resultats[1], std::string(100, '#'));
}

TEST_F(FichierEleve, DelayOutsideZeroToFiveReadsAsTheUsualDelay) {
    struct Cas {
        const char* ligne;
        double delai;
    };
    const Cas cas[] = {{" 0 ", 0},    {" 5 ", 5},    {" 2.5 ", 2.5}, {" 1e3 ", -1},  // not a number: damaged
                       {" 6 ", 3},    {"-1 ", 3},    {" 99999999999999999999 ", 3}, {" 5.01 ", 3}};
    for (const Cas& c : cas) {
        Etat().DelaiExposition = -1;
        dossier_.Ecrit("D", AvecLigne(11, c.ligne));
        LitFichierEleve(Chemin("D"), 0);
        EXPECT_EQ(Etat().CodeEtat, c.delai < 0 ? 2 : 0) << c.ligne;
        EXPECT_EQ(Etat().DelaiExposition, c.delai) << c.ligne;
    }
}

// ---- Any file the reader accepts can be written back

// A pupil file made of random lines: valid or not, with blanks, signs, leading
// zeros, decimals, huge numbers, bytes 0 to 255 and mixed line ends.
class GenerateurFichiers {
public:
    explicit GenerateurFichiers(unsigned graine) : hasard_(graine) {}

    std::string Fichier() {
        std::string fichier;
        const int lignes = Tirage(20) == 0 ? static_cast<int>(Tirage(40)) : 34 + (Tirage(4) == 0 ? Tirage(3) : 0);
        for (int ligne = 1; ligne <= lignes; ++ligne) {
            fichier += Ligne(ligne);
            if (ligne < lignes || Tirage(4) != 0) fichier += FinLigne();
        }
        return fichier;
    }

private:
    unsigned Tirage(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(hasard_); }

    std::string FinLigne() {
        static const char* const fins[] = {"\r\n", "\r\n", "\r\n", "\r", "\n"};
        return fins[Tirage(5)];
    }

    std::string Blancs() { return std::string(Tirage(3) == 0 ? Tirage(4) : 1, ' '); }

    // Any bytes but the line ends.
    std::string Octets(unsigned longueurMax) {
        std::string texte(Tirage(longueurMax + 1), ' ');
        for (char& c : texte) {
            do c = static_cast<char>(Tirage(256));
            while (c == '\r' || c == '\n');
        }
        return texte;
    }

    std::string Chiffres(unsigned longueurMax) {
        std::string chiffres(1 + Tirage(longueurMax), '0');
        for (char& c : chiffres) c = static_cast<char>('0' + Tirage(10));
        return chiffres;
    }

    std::string Signe() {
        const unsigned t = Tirage(6);
        return t == 0 ? "-" : t == 1 ? "+" : "";
    }

    // Most number lines are numbers: a file with one bad line is damaged.
    std::string Entier() {
        switch (Tirage(80)) {
            case 0: return Octets(6);
            case 1: return Blancs() + Signe() + Chiffres(25) + Blancs();
            default: return Blancs() + Signe() + std::string(Tirage(3), '0') + Chiffres(4) + Blancs();
        }
    }

    std::string Delai() {
        switch (Tirage(5)) {
            case 0: return Entier();
            case 1: return Blancs() + Signe() + Chiffres(45) + "." + Chiffres(8) + Blancs();
            case 2: return Blancs() + Signe() + "." + Chiffres(3) + Blancs();
            default: return Blancs() + Signe() + Chiffres(2) + (Tirage(2) ? "." + Chiffres(3) : "") + Blancs();
        }
    }

    std::string Texte() { return Blancs() + (Tirage(10) == 0 ? std::string() : Octets(30)); }

    std::string Ligne(int ligne) {
        if (ligne == 11) return Delai();
        if (ligne == 1 || ligne == 2 || ligne == 5 || ligne == 6 || (ligne >= 25 && ligne <= 29)) return Texte();
        if (ligne >= 14 && ligne <= 24) return Octets(120);
        return Entier();
    }

    std::mt19937 hasard_;
};

TEST_F(FichierEleve, EveryAcceptedFileIsWrittenBackAndThenKeepsItsBytes) {
    GenerateurFichiers generateur(20261214);
    int acceptes = 0;
    for (int essai = 0; essai < 400; ++essai) {
        const std::string fichier = generateur.Fichier();
        dossier_.Ecrit("LU", fichier);
        LitFichierEleve(Chemin("LU"), 0);
        if (Etat().CodeEtat != 0) continue;
        ++acceptes;
        // read, write, read, write
        ASSERT_TRUE(EcritFichierEleveSansMessage(Chemin("UN"))) << essai;
        ASSERT_TRUE(dossier_.Existe("UN")) << essai;
        LitFichierEleve(Chemin("UN"), 0);
        ASSERT_EQ(Etat().CodeEtat, 0) << essai;
        ASSERT_TRUE(EcritFichierEleveSansMessage(Chemin("DEUX"))) << essai;
        ASSERT_EQ(dossier_.Lit("UN"), dossier_.Lit("DEUX")) << essai;
        QFile::remove(dossier_.chemin("UN"));
        QFile::remove(dossier_.chemin("DEUX"));
    }
    EXPECT_GT(acceptes, 150);  // the property is not tried on damaged files alone
}

TEST_F(FichierEleve, UnreadableFileChangesNothing) {
    Etat().PrenomEleve = "GARDE";
    for (const char* nom : {"absent", ""}) {  // no file, then the folder itself
        LitFichierEleve(Chemin(nom), 0);
        EXPECT_EQ(Etat().CodeEtat, 1) << nom;
        EXPECT_EQ(Etat().PrenomEleve, "GARDE");
    }
}

TEST_F(FichierEleve, ValueLinesSkipLeadingBlanksWholeLinesKeepThem) {
    dossier_.Ecrit("B", AvecLigne(14, "  12 ").replace(0, 4, "  JEAN "));
    LitFichierEleve(Chemin("B"), 0);
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_EQ(Etat().PrenomEleve, "JEAN ");
    EXPECT_EQ(Etat().HistoriqueItems, "  12 ");
}

// ---- Group folders: the pupil count and what a broken write leaves

TEST_F(FichierEleve, EveryCodedNameIsAValidPupilFileName) {
    const char* const noms[] = {"JEAN", "", "LÉA", "O'NEIL-2", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "9", "ÇA VA", "-", "ÀÉÈ"};
    for (const char* prenom : noms) {
        for (const char* nom : noms) {
            Etat().DossierGroupe = "g/";
            Etat().PrenomEleve = Cp1252(prenom);
            Etat().NomEleve = Cp1252(nom);
            NomFichierEleve();
            EXPECT_TRUE(NomFichierEleveValide(Etat().CheminFichierEleve.substr(2))) << Etat().CheminFichierEleve;
        }
    }
    for (const char* autre : {"JEAB8DUP.EGK.aB3xYz", "jeab8dup.egk", "NOTES.TXT1", "A.AAA", "ABCDEFGHI.AAA",
                              "JEAB8DUP.EG1", "JEAB8DUP.EGKA", "JEAB8DUP", ".cache0.AAA", "JEA-8DUP.EGK", ""})
        EXPECT_FALSE(NomFichierEleveValide(autre)) << autre;
}

TEST_F(FichierEleve, PupilCountTakesOnlyTheNamesThePupilFileCoderMakes) {
    dossier_.Ecrit("g/JEAB8DUP.EGK", "x");
    dossier_.Ecrit("g/AA.AAA", "x");
    for (int i = 0; i < 40; ++i)  // left by writes stopped before their rename
        dossier_.Ecrit(QString("g/JEAB8DUP.EGK.%1abcd").arg(i, 2, 10, QChar('0')), "x");
    for (const char* autre : {"notes.txt", "Thumbs.db", ".cache0.AAA", "jeab8dup.egk"}) dossier_.Ecrit(QString("g/") + autre, "x");
    QDir().mkpath(dossier_.chemin("g/LEABMBA.AXF"));  // a folder is no pupil
    EXPECT_EQ(CompteFichiersEleves(Chemin("g/"), 41), 2);
    EXPECT_EQ(CompteFichiersEleves(Chemin("g/"), 1), 1);  // counting stops at the limit
    EXPECT_EQ(CompteFichiersEleves(Chemin("absent/"), 41), 0);
}

TEST_F(FichierEleve, PreparingAGroupFolderRemovesOnlyTheProgramsStaleTemporaries) {
    dossier_.Ecrit("dehors", "garde");
    dossier_.Ecrit("g/JEAB8DUP.EGK", "x");
    const QStringList restent = {".JEAB8DUP.EGK-verrou",  // the lock of a name is kept
                                 "JEAB8DUP.EGK",
                                 "JEAB8DUP.EGK.abc",      // not the program's suffix
                                 "JEAB8DUP.EGK.abcdef",   // a folder
                                 "LEABMBA.AXF.lien00",    // a link: the file it leads to stays
                                 "LEABMBA.AXF.recent",    // young: a write in course may own it
                                 "notes.txt.abcdef"};     // not a pupil file's temporary
    for (const char* perime : {"JEAB8DUP.EGK.aB3xYz", "LEABMBA.AXF.000000", ".LEABMBA.AXF-verrou.Zz9aa0"})
        dossier_.Ecrit(QString("g/") + perime, "x");
    dossier_.Ecrit("g/.JEAB8DUP.EGK-verrou", "");
    dossier_.Ecrit("g/JEAB8DUP.EGK.abc", "x");
    dossier_.Ecrit("g/notes.txt.abcdef", "x");
    QDir().mkpath(dossier_.chemin("g/JEAB8DUP.EGK.abcdef"));
    QFile::link(dossier_.chemin("dehors"), dossier_.chemin("g/LEABMBA.AXF.lien00"));
    const auto entrees = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden;
    for (const QString& nom : QDir(dossier_.chemin("g")).entryList(entrees)) test::Vieillit(dossier_.chemin("g/" + nom), 2 * 3600);
    dossier_.Ecrit("g/LEABMBA.AXF.recent", "x");
    EXPECT_TRUE(PrepareDossierGroupe(Chemin("g/")));
    EXPECT_EQ(dossier_.Noms("g"), restent);
    EXPECT_EQ(dossier_.Lit("dehors"), "garde");
}

TEST_F(FichierEleve, TheWritersTemporaryFileIsOneThatPreparingRemoves) {
    for (const char* nom : {"JEAB8DUP.EGK", "AA.AAA"}) {
        const std::string temporaire = CheminTemporaire(Chemin(std::string("g/") + nom));
        dossier_.Ecrit(QString::fromStdString(temporaire.substr(dossier_.dossier().size())), "x");
        test::Vieillit(QString::fromStdString(temporaire), 2 * 3600);
        ASSERT_EQ(dossier_.Noms("g").size(), 1) << temporaire;
        PrepareDossierGroupe(Chemin("g/"));
        EXPECT_TRUE(dossier_.Noms("g").isEmpty()) << temporaire;
    }
}

// Another computer sharing the folder may be writing a pupil file right now:
// its temporary file goes only once no write can still own it.
TEST_F(FichierEleve, PreparingAGroupFolderLeavesTheTemporariesOfWritesInCourse) {
    struct Cas {
        int age;  // seconds
        bool reste;
    };
    const Cas cas[] = {{-600, true}, {0, true}, {5, true}, {3540, true}, {3660, false}, {86400, false}};
    for (const Cas& c : cas) {
        dossier_.Ecrit("g/JEAB8DUP.EGK.aB3xYz", "x");
        test::Vieillit(dossier_.chemin("g/JEAB8DUP.EGK.aB3xYz"), c.age);
        EXPECT_TRUE(PrepareDossierGroupe(Chemin("g/")));
        EXPECT_EQ(dossier_.Existe("g/JEAB8DUP.EGK.aB3xYz"), c.reste) << c.age << " s";
    }
}

// A group folder that is a link would lead the writes anywhere: it is
// refused for writing as it is for deleting, and nothing lands outside.
TEST_F(FichierEleve, AGroupFolderThatIsALinkIsRefusedForWriting) {
    Etat().DossierEleves = Chemin("eleves/");
    QDir().mkpath(dossier_.chemin("eleves"));
    QDir().mkpath(dossier_.chemin("ailleurs"));
    ASSERT_TRUE(QFile::link(dossier_.chemin("ailleurs"), dossier_.chemin("eleves/quobe#07")));
    EXPECT_FALSE(PrepareDossierGroupe(Chemin("eleves/quobe#07/")));
    EXPECT_FALSE(EcritFichierEleveSansMessage(Chemin("eleves/quobe#07/JEAB8DUP.EGK")));
    EXPECT_EQ(EcritNouveauFichierEleveSansMessage(Chemin("eleves/quobe#07/JEAB8DUP.EGK")), Creation::Echec);
    ui::MessagesTest::Reponses({ui::Annuler});
    EcritFichierEleve(Chemin("eleves/quobe#07/JEAB8DUP.EGK"));
    EXPECT_EQ(Etat().CodeEtat, 1);
    EXPECT_EQ(ui::MessagesTest::Montres().size(), 1u);
    EXPECT_TRUE(dossier_.Noms("ailleurs").isEmpty());
    // A real group folder beside it is written as ever.
    EXPECT_TRUE(PrepareDossierGroupe(Chemin("eleves/quobe#08/")));
    EXPECT_TRUE(EcritFichierEleveSansMessage(Chemin("eleves/quobe#08/JEAB8DUP.EGK")));
}

// A new pupil's file is made only where no entry of its name is: what is
// there is never replaced, whatever it is. Also on a file system that can
// neither rename without replacing nor make a hard link.
TEST_F(FichierEleve, ANewPupilsFileNeverReplacesAnEntryOfItsName) {
    ASSERT_TRUE(EcritFichierEleveSansMessage(Chemin("JEAB8DUP.EGK")));
    const std::string attendu = dossier_.Lit("JEAB8DUP.EGK");
    for (const bool sansLiens : {false, true}) {
        SCOPED_TRACE(sansLiens ? "neither rename-without-replace nor hard links" : "the file system as it is");
        std::optional<test::SansRenommageExclusifNiLien> systeme;
        if (sansLiens) {
            systeme.emplace();
            ASSERT_NE(::renameat2(AT_FDCWD, "a", AT_FDCWD, "b", RENAME_NOREPLACE), 0);
        }
        const QString dossier = sansLiens ? "sans-liens/" : "ordinaire/";
        ASSERT_TRUE(QDir().mkpath(dossier_.chemin(dossier)));
        const auto chemin = [&](const char* nom) { return Chemin((dossier + nom).toStdString()); };
        Etat().PrenomEleve = "JEAN";
        EXPECT_EQ(EcritNouveauFichierEleveSansMessage(chemin("JEAB8DUP.EGK")), Creation::Creee);
        const std::string ecrit = dossier_.Lit(dossier + "JEAB8DUP.EGK");
        EXPECT_EQ(ecrit, attendu);
        // Nothing else is left, but the name's lock file where it was taken.
        const QStringList laisses = sansLiens ? QStringList{".JEAB8DUP.EGK-verrou", "JEAB8DUP.EGK"}
                                              : QStringList{"JEAB8DUP.EGK"};
        EXPECT_EQ(dossier_.Noms(dossier), laisses);
        LitFichierEleve(chemin("JEAB8DUP.EGK"), 0);
        EXPECT_EQ(Etat().CodeEtat, 0);

        dossier_.Ecrit(dossier + "autre", "garde");
        QDir().mkdir(dossier_.chemin(dossier + "DOSSIER.AAA"));
        QFile::link(dossier_.chemin(dossier + "autre"), dossier_.chemin(dossier + "LIEN.AAA"));
        QFile::link(dossier_.chemin(dossier + "absent"), dossier_.chemin(dossier + "PERDU.AAA"));  // leads nowhere
        Etat().PrenomEleve = "AUTRE";
        for (const char* nom : {"JEAB8DUP.EGK", "DOSSIER.AAA", "LIEN.AAA", "PERDU.AAA"})
            EXPECT_EQ(EcritNouveauFichierEleveSansMessage(chemin(nom)), Creation::NomPris) << nom;
        EXPECT_EQ(dossier_.Lit(dossier + "JEAB8DUP.EGK"), ecrit);
        EXPECT_EQ(dossier_.Lit(dossier + "autre"), "garde");
        EXPECT_FALSE(dossier_.Existe(dossier + "absent"));
        QStringList restent = laisses + QStringList{"DOSSIER.AAA", "LIEN.AAA", "autre"};
        restent.sort();
        EXPECT_EQ(dossier_.Noms(dossier), restent);
        EXPECT_TRUE(QFileInfo(dossier_.chemin(dossier + "PERDU.AAA")).isSymLink());
        // The shared box: the name is taken, so no Retry is offered.
        EXPECT_EQ(EcritNouveauFichierEleve(chemin("JEAB8DUP.EGK")), Creation::NomPris);
        EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    }
}

// ---- A new pupil's file where the file system can neither rename without
// replacing nor link

// What a copy that made a new pupil's file tells its parent.
int CodeCreation(Creation creation) {
    return creation == Creation::Creee ? 1 : creation == Creation::NomPris ? 2 : 0;
}

// A copy killed at the worst moment, as it puts a new pupil's file in
// place, leaves no entry at his name: the name is not blocked, a later
// registration takes it, and the temporary file left goes with the sweep.
TEST_F(FichierEleve, ACopyKilledAsItPutsANewPupilsFileInPlaceLeavesHisNameFree) {
    Etat().DossierEleves = Chemin("eleves/");
    ASSERT_TRUE(QDir().mkpath(dossier_.chemin("eleves")));
    const std::string groupe = CheminDossierGroupe(7);
    ASSERT_TRUE(PrepareDossierGroupe(groupe));
    const std::string chemin = groupe + "JEAB8DUP.EGK";
    const pid_t copie = ::fork();
    if (copie == 0) {
        const test::SansRenommageExclusifNiLien systeme;
        const test::MeurtAuRenommage arret;
        ::_exit(CodeCreation(EcritNouveauFichierEleveSansMessage(chemin)));
    }
    ASSERT_GT(copie, 0);
    int statut = 0;
    ASSERT_TRUE(test::AttendEnfant(copie, statut, std::chrono::seconds(30)));
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "the copy ended without renaming";

    EXPECT_FALSE(QFileInfo(dossier_.chemin("eleves/quobe#07/JEAB8DUP.EGK")).exists() ||
                 QFileInfo(dossier_.chemin("eleves/quobe#07/JEAB8DUP.EGK")).isSymLink())
        << "an entry blocks the name";
    QStringList temporaires;
    for (const QString& nom : dossier_.Noms("eleves/quobe#07")) {
        std::string nomFinal;
        if (nom == ".JEAB8DUP.EGK-verrou") continue;  // the name's lock file
        EXPECT_TRUE(NomTemporaire(nom.toStdString(), nomFinal) && nomFinal == "JEAB8DUP.EGK") << nom.toStdString();
        temporaires << nom;
    }
    // No pupil of that name, and none damaged.
    EXPECT_EQ(CompteFichiersEleves(groupe, 41), 0);
    LitFichierEleve(chemin, 0);
    EXPECT_EQ(Etat().CodeEtat, 1);

    {
        const test::SansRenommageExclusifNiLien systeme;
        EXPECT_EQ(EcritNouveauFichierEleveSansMessage(chemin), Creation::Creee);
    }
    LitFichierEleve(chemin, 0);
    EXPECT_EQ(Etat().CodeEtat, 0);
    for (const QString& nom : temporaires) test::Vieillit(dossier_.chemin("eleves/quobe#07/" + nom), 2 * 3600);
    EXPECT_TRUE(PrepareDossierGroupe(groupe));
    EXPECT_EQ(dossier_.Noms("eleves/quobe#07"), (QStringList{".JEAB8DUP.EGK-verrou", "JEAB8DUP.EGK"}));
}

// Whether the process has the file open.
bool AOuvert(pid_t processus, const std::string& chemin) {
    namespace fs = std::filesystem;
    struct stat fichier {};
    if (::stat(chemin.c_str(), &fichier) != 0) return false;
    std::error_code erreur;
    for (fs::directory_iterator f("/proc/" + std::to_string(processus) + "/fd", erreur);
         !erreur && f != fs::directory_iterator(); f.increment(erreur)) {
        struct stat ouvert {};
        if (::stat(f->path().c_str(), &ouvert) == 0 && ouvert.st_dev == fichier.st_dev && ouvert.st_ino == fichier.st_ino)
            return true;
    }
    return false;
}

// A copy that saw the name free but waits for its lock, which another copy
// holds while it makes a namesake's file: once it has the lock, it finds
// the name taken and leaves the namesake's file as it is.
TEST_F(FichierEleve, ACopyWaitingForTheNamesLockNeverReplacesTheFileMadeMeanwhile) {
    if (!QFile::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc to see a process open the lock file";
    FixeAttenteVerrou(std::chrono::seconds(30));
    const std::string chemin = Chemin("JEAB8DUP.EGK");
    // The copy starts before the lock is taken, so that it shares nothing of it.
    test::CopieRetenue copie([&chemin] {
        const test::SansRenommageExclusifNiLien systeme;
        return CodeCreation(EcritNouveauFichierEleveSansMessage(chemin));
    });
    ASSERT_GT(copie.Pid(), 0);
    auto verrou = std::make_unique<Verrou>(chemin);
    ASSERT_TRUE(verrou->Tenu());
    copie.Lance();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int statut = 0;
    bool attend = false, finie = false;
    while (!attend && !finie && std::chrono::steady_clock::now() < limite) {
        attend = AOuvert(copie.Pid(), CheminVerrou(chemin));
        finie = copie.Finie(statut);
    }
    EXPECT_TRUE(attend) << (finie ? "it made the file without the lock" : "it never opened the lock file");
    dossier_.Ecrit("JEAB8DUP.EGK", "homonyme");
    verrou.reset();
    if (!finie) finie = copie.Attend(statut, std::chrono::seconds(30));
    EXPECT_TRUE(finie && WIFEXITED(statut)) << "killed at its time limit";
    EXPECT_EQ(WEXITSTATUS(statut), 2) << "not told the name is taken";
    EXPECT_EQ(dossier_.Lit("JEAB8DUP.EGK"), "homonyme");
}

// Two copies make namesakes' files at the same moment, again and again:
// one file is made, the other copy is told the name is taken.
TEST_F(FichierEleve, NamesakesMadeAtOnceNeverReplaceEachOtherWithoutRenameOrLink) {
    constexpr int kTours = 30;
    const std::string chemin = Chemin("JEAB8DUP.EGK");
    for (int tour = 0; tour < kTours; ++tour) {
        QFile::remove(dossier_.chemin("JEAB8DUP.EGK"));
        const std::vector<int> issues = test::EnProcessus(2, [&](int rang) {
            const test::SansRenommageExclusifNiLien systeme;
            Etat().ActivitesChoisies = std::to_string(rang + 1);
            return CodeCreation(EcritNouveauFichierEleveSansMessage(chemin));
        });
        ASSERT_EQ(issues.size(), 2u);
        ASSERT_TRUE((issues == std::vector<int>{1, 2}) || (issues == std::vector<int>{2, 1}))
            << "round " << tour << ": " << issues[0] << ", " << issues[1];
        LitFichierEleve(chemin, 0);
        ASSERT_EQ(Etat().CodeEtat, 0);
        EXPECT_EQ(Etat().ActivitesChoisies, std::to_string(issues[0] == 1 ? 1 : 2)) << "round " << tour;
    }
}

// The lock files that new pupils' files leave in a group folder are no
// pupils: not listed, not counted; renaming and deleting pupils and
// deleting the whole group work as ever.
TEST_F(FichierEleve, AGroupWhosePupilsWereMadeWithoutRenameOrLinkIsListedRenamedAndDeleted) {
    using namespace ReglesInscription;
    ui::MessagesTest::Active();
    Etat().DossierEleves = Chemin("eleves/");
    ASSERT_TRUE(QDir().mkpath(dossier_.chemin("eleves")));
    Etat().DossierGroupe = CheminDossierGroupe(7);
    ASSERT_TRUE(PrepareDossierGroupe(Etat().DossierGroupe));
    const test::SansRenommageExclusifNiLien systeme;
    for (const char* prenom : {"JEAN", "LEA", "ZOE"}) ASSERT_EQ(Inscrit({prenom, "DUPONT", "0", "", false}), Issue::Ecrite);
    ASSERT_EQ(dossier_.Noms("eleves/quobe#07").size(), 6);  // each with its lock file
    EXPECT_EQ(CompteFichiersEleves(Etat().DossierGroupe, 41), 3);
    int nombre = ListeInscriptions(Etat().DossierGroupe);
    ASSERT_EQ(nombre, 3);

    // Jean becomes Jean Zola.
    int rang = 0;
    while (Etat().NomsGroupe[rang] != "DUPONT JEAN") ++rang;
    Etat().CheminFichierEleve = Etat().FichiersGroupe[rang];
    LitFichierEleve(Etat().CheminFichierEleve, 0);
    ASSERT_EQ(Modifie({"JEAN", "ZOLA", "0", "", false}, {"0", 0, 0}, rang, nombre), Issue::Ecrite);
    nombre = ListeInscriptions(Etat().DossierGroupe);
    ASSERT_EQ(nombre, 3);
    TrieNoms(nombre);
    EXPECT_EQ(Etat().NomsGroupe[2], "ZOLA JEAN");
    EXPECT_EQ(CompteFichiersEleves(Etat().DossierGroupe, 41), 3);

    // Lea goes, then the whole group.
    std::vector<bool> choisies(nombre, false);
    choisies[0] = true;
    ASSERT_EQ(Etat().NomsGroupe[0], "DUPONT LEA");
    ASSERT_TRUE(SupprimeChoisies(choisies, nombre));
    EXPECT_EQ(nombre, 2);
    EXPECT_EQ(CompteFichiersEleves(Etat().DossierGroupe, 41), 2);
    EXPECT_EQ(ListeInscriptions(Etat().DossierGroupe), 2);
    ASSERT_TRUE(SupprimeGroupe(Etat().DossierGroupe));
    EXPECT_FALSE(dossier_.Existe("eleves/quobe#07"));
}

// ---- The pupils' folder

TEST_F(FichierEleve, CreeDossierElevesCreatesEveryLevel) {
    Etat().DossierEleves = Chemin("ECOLE/ELEVES/");
    CreeDossierEleves();
    EXPECT_TRUE(QFileInfo(dossier_.chemin("ECOLE/ELEVES")).isDir());
    CreeDossierEleves();  // existing folders are passed over
    EXPECT_TRUE(QFileInfo(dossier_.chemin("ECOLE/ELEVES")).isDir());

    Etat().DossierEleves = "eleves/";  // relative to the current folder
    CreeDossierEleves();
    EXPECT_TRUE(QFileInfo(dossier_.chemin("eleves")).isDir());

    Etat().DossierEleves = "A:/";  // a drive's root is never made
    CreeDossierEleves();
    EXPECT_FALSE(dossier_.Existe("A:"));
}

}  // namespace
