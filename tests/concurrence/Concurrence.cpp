// Copies of the program on several computers meet on shared pupils' and
// data folders: each copy here is a real process, forked, all started at
// once, bounded in number and in time.

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <new>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "data/FichierLecons.h"
#include "data/FichierMotPasse.h"
#include "data/FichierParametres.h"
#include "data/TexteFichier.h"
#include "pupil/Identification.h"
#include "records/ReglesInscription.h"
#include "tests/support/Processus.h"
#include "tests/support/Support.h"

namespace {

using Horloge = std::chrono::steady_clock;

// The shared folders: in memory when the system has one, where a flush to
// the disk costs nothing, so that many writes meet in a short run.
class Dossiers {
public:
    Dossiers() : base_(Parent() + "/quobel-XXXXXX") {
        QDir().mkpath(base_.filePath("donnees"));
        QDir().mkpath(base_.filePath("eleves"));
        QFile::copy(QDir(test::DossierDonneesLivre()).filePath("activite.2QB"), base_.filePath("donnees/activite.2QB"));
    }
    std::string Donnees() const { return Systeme("donnees"); }
    std::string Eleves() const { return Systeme("eleves"); }

private:
    std::string Systeme(const char* nom) const { return QFile::encodeName(base_.filePath(nom)).toStdString() + "/"; }
    static QString Parent() {
        return QFileInfo("/dev/shm").isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    }
    QTemporaryDir base_;
};

class Concurrence : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        Prepare();
    }
    // The state of a copy of the program: its folders, no pupil yet.
    void Prepare() const {
        test::RemetProgrammeAZero();
        ModuleCommun::InitialiseSession();
        EtatCommun& e = Etat();
        e.DossierDonnees = dossiers_.Donnees();
        e.DossierEleves = dossiers_.Eleves();
        e.CheminMotPasse = e.DossierDonnees + "motpasse";
    }
    static std::string Lit(const std::string& chemin) {
        std::ifstream fichier(chemin, std::ios::binary);
        std::ostringstream lu;
        lu << fichier.rdbuf();
        return lu.str();
    }
    Dossiers dossiers_;
};

// ---- The copies themselves

// A copy that never ends fails its test at the time limit, killed, rather
// than stopping the tests.
TEST_F(Concurrence, ACopyThatNeverEndsIsKilledAtItsTimeLimit) {
    struct Cas {
        const char* quoi;
        void (*corps)();
        bool finie;
    };
    const Cas cas[] = {
        {"ends", [] { ::_exit(3); }, true},
        {"never ends",
         [] {
             for (;;) ::pause();
         },
         false},
    };
    for (const Cas& c : cas) {
        const pid_t copie = ::fork();
        if (copie == 0) c.corps();
        ASSERT_GT(copie, 0);
        int statut = 0;
        const auto debut = Horloge::now();
        EXPECT_EQ(test::AttendEnfant(copie, statut, std::chrono::milliseconds(100)), c.finie) << c.quoi;
        EXPECT_LT(Horloge::now() - debut, std::chrono::seconds(5)) << c.quoi;
        if (c.finie) {
            EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 3) << c.quoi;
        } else {
            EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << c.quoi;
        }
        EXPECT_EQ(::waitpid(copie, &statut, WNOHANG), -1) << c.quoi << ": not reaped";
    }
    const auto sansFin = [](int) { return ::pause(); };
    EXPECT_EQ(test::EnProcessus(1, sansFin, std::chrono::milliseconds(100)), std::vector<int>{-1});
}

// ---- A new pupil's file

// What a copy tells: its pupil written, or the namesake message.
constexpr int kEcrite = 1;
constexpr int kHomonyme = 2;

// How a pupil is registered: what a copy did before (in the parent, so
// that every copy found no file then), and the registering (in each copy;
// rang tells the copies apart in what they write).
struct Inscription {
    const char* quoi;
    void (*avant)();
    int (*inscrit)(int rang);
};

ReglesInscription::Saisie Saisie(int rang) {
    return {"JEAN", "DUPONT", std::to_string(1 + rang % 9), "", false};
}

int Code(ReglesInscription::Issue issue) {
    using ReglesInscription::Issue;
    return issue == Issue::Ecrite ? kEcrite : issue == Issue::Homonyme ? kHomonyme : 0;
}

// The names of the pupil that copy `rang` renames.
std::string NomARenommer(int rang) { return std::string(1, static_cast<char>('A' + rang)); }

const Inscription kInscriptions[] = {
    {"the registration manager", [] { Etat().DossierGroupe = ModuleCommun::CheminDossierGroupe(7); },
     [](int rang) { return Code(ReglesInscription::Inscrit(Saisie(rang))); }},
    {"the home screen's self-registration",
     [] {
         // The card filled minutes before the lesson-choice frame's "&OK": no file then.
         Identification::PrendNoms("JEAN", "DUPONT");
         ASSERT_TRUE(Identification::OuvreDossierGroupe("7"));
         ASSERT_EQ(Identification::LitFicheEleve(), 1);
     },
     [](int rang) { return Identification::InscritNouvelEleve(Saisie(rang).activites, "") ? kEcrite : kHomonyme; }},
    {"a renaming in the registration manager", [] { Etat().DossierGroupe = ModuleCommun::CheminDossierGroupe(7); },
     [](int rang) {
         // Each copy renames a pupil of its own to the same names.
         EtatCommun& e = Etat();
         const std::string chemin = ReglesInscription::CheminPour("ELEVE", NomARenommer(rang));
         e.CheminFichierEleve = chemin;
         ModuleCommun::LitFichierEleve(chemin, 0);
         if (e.CodeEtat != 0) return 0;
         const ReglesInscription::FicheLue lue{e.ActivitesChoisies, e.LeconDepart, e.RepriseEleve};
         ReglesInscription::Saisie saisie = Saisie(rang);
         saisie.activites = lue.activites;
         return Code(ReglesInscription::Modifie(saisie, lue, -1, 0));
     }},
};

// The pupils the renaming copies start from, one per copy.
void EcritElevesARenommer(int nombre) {
    for (int rang = 0; rang < nombre; ++rang) {
        EtatCommun& e = Etat();
        e.DossierGroupe = ModuleCommun::CheminDossierGroupe(7);
        e.PrenomEleve = "ELEVE";
        e.NomEleve = NomARenommer(rang);
        e.ActivitesChoisies = std::to_string(1 + rang % 9);
        for (int a = 1; a <= 10; ++a) e.Resultats[a] = std::string(100, '#');
        ModuleCommun::NomFichierEleve();
        ASSERT_TRUE(ModuleCommun::PrepareDossierGroupe(e.DossierGroupe));
        ASSERT_TRUE(ModuleCommun::EcritFichierEleveSansMessage(e.CheminFichierEleve));
    }
}

// Several computers register namesakes at the same moment: one file is
// written, and every other copy is told of the namesake, its pupil's file
// never replacing the one written.
TEST_F(Concurrence, NamesakesRegisteredAtOnceKeepTheFirstFileAndTellTheOthers) {
    constexpr int kCopies = 6;
    constexpr int kTours = 10;
    for (const Inscription& inscription : kInscriptions) {
        for (int tour = 0; tour < kTours; ++tour) {
            QDir(QString::fromStdString(dossiers_.Eleves() + "quobe#07")).removeRecursively();
            Prepare();
            EcritElevesARenommer(kCopies);
            inscription.avant();
            const std::vector<int> issues = test::EnProcessus(kCopies, inscription.inscrit);
            const std::string fichier = ModuleCommun::CheminDossierGroupe(7) + "JEAB8DUP.EGK";
            int ecrites = 0, gagnant = -1;
            for (int rang = 0; rang < kCopies; ++rang) {
                EXPECT_TRUE(issues[rang] == kEcrite || issues[rang] == kHomonyme)
                    << inscription.quoi << ", copy " << rang << ": " << issues[rang];
                if (issues[rang] == kEcrite) ++ecrites, gagnant = rang;
            }
            ASSERT_EQ(ecrites, 1) << inscription.quoi << ", round " << tour;
            // The file is the one the copy told "written" wrote.
            ModuleCommun::LitFichierEleve(fichier, 0);
            ASSERT_EQ(Etat().CodeEtat, 0) << inscription.quoi;
            EXPECT_EQ(Etat().ActivitesChoisies, Saisie(gagnant).activites) << inscription.quoi << ", round " << tour;
        }
    }
}

// ---- Temporary files of writes in course

// One computer saves its pupil again and again while another identifies
// pupils of the same group: no save fails.
TEST_F(Concurrence, AnIdentificationElsewhereNeverBreaksASaveInCourse) {
    constexpr int kEcritures = 5000;
    auto* fini = static_cast<std::atomic<bool>*>(
        ::mmap(nullptr, sizeof(std::atomic<bool>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(fini, MAP_FAILED);
    new (fini) std::atomic<bool>(false);
    const std::string groupe = ModuleCommun::CheminDossierGroupe(7);
    ASSERT_TRUE(ModuleCommun::PrepareDossierGroupe(groupe));
    const std::vector<int> retours = test::EnProcessus(2, [&](int rang) {
        if (rang == 1) {
            while (!fini->load()) ModuleCommun::PrepareDossierGroupe(groupe);
            return 0;
        }
        EtatCommun& e = Etat();
        e.PrenomEleve = "JEAN";
        e.NomEleve = "DUPONT";
        int echecs = 0;
        for (int i = 0; i < kEcritures; ++i) {
            e.RangListe = i % 100;
            echecs += !ModuleCommun::EcritFichierEleveSansMessage(groupe + "JEAB8DUP.EGK");
        }
        fini->store(true);
        return std::min(echecs, 255);
    });
    ::munmap(fini, sizeof(std::atomic<bool>));
    EXPECT_EQ(retours, (std::vector<int>{0, 0})) << "failed saves among " << kEcritures;
}

// ---- Lesson files

// Lesson editors on several computers save lessons of the same activity at
// the same time: every record saved is in the file.
TEST_F(Concurrence, LessonEditorsSavingAtOnceLoseNoRecord) {
    constexpr int kEditeurs = 6;
    constexpr int kLeconsChacun = 15;
    constexpr std::size_t kLongueur = 150;  // a record of activity 2
    const auto enregistrement = [](int rang, int lecon) {
        std::string r = "ED" + std::to_string(rang) + "L" + std::to_string(lecon);
        r.resize(kLongueur - 6, ' ');
        return r + "son   ";
    };
    const std::vector<int> retours = test::EnProcessus(kEditeurs, [&](int rang) {
        int echecs = 0;
        for (int i = 1; i <= kLeconsChacun; ++i) {
            const int lecon = rang * kLeconsChacun + i;
            echecs += !ModuleCommun::EcritLecon(2, lecon, enregistrement(rang, lecon));
        }
        return echecs;
    });
    EXPECT_EQ(retours, std::vector<int>(kEditeurs, 0));
    const std::string fichier = Lit(dossiers_.Donnees() + "activite.2QB");
    int perdus = 0;
    for (int rang = 0; rang < kEditeurs; ++rang)
        for (int i = 1; i <= kLeconsChacun; ++i) {
            const int lecon = rang * kLeconsChacun + i;
            perdus += fichier.compare((lecon - 1) * kLongueur, kLongueur, enregistrement(rang, lecon)) != 0;
        }
    EXPECT_EQ(perdus, 0) << "records lost among " << kEditeurs * kLeconsChacun;
}

// ---- The lock of the whole-file rewrites

// Whether the process waits for the lock of the file at chemin: it has the
// lock file open and sleeps, which it does there only between two tries.
bool AttendUnVerrou(pid_t processus, const std::string& chemin) {
    namespace fs = std::filesystem;
    const std::string dossier = "/proc/" + std::to_string(processus);
    struct stat verrou {};
    if (::stat(CheminVerrou(chemin).c_str(), &verrou) != 0) return false;
    bool ouvert = false;
    std::error_code erreur;
    for (fs::directory_iterator f(dossier + "/fd", erreur); !ouvert && !erreur && f != fs::directory_iterator();
         f.increment(erreur)) {
        struct stat fichier {};
        ouvert = ::stat(f->path().c_str(), &fichier) == 0 && fichier.st_dev == verrou.st_dev &&
                 fichier.st_ino == verrou.st_ino;
    }
    // Looked at once the lock file is open: before, it slept waiting to start.
    std::ifstream etat(dossier + "/stat");
    std::string ligne;
    std::getline(etat, ligne);
    const auto nom = ligne.rfind(')');
    return ouvert && nom != std::string::npos && ligne.compare(nom, 3, ") S") == 0;
}

struct Reecriture {
    const char* quoi;
    const char* nom;
    bool (*ecrit)();
};

const Reecriture kReecritures[] = {
    {"a lesson record", "activite.2QB",
     [] { return ModuleCommun::EcritLecon(2, 1, "ATTENTE" + std::string(137, ' ') + "son   "); }},
    {"the settings", "defaut",
     [] {
         Etat().DossierEleves = "/ATTENTE/";
         ModuleCommun::EcritParametres(Etat().DossierDonnees + "defaut");
         return Etat().CodeEtat == 0;
     }},
    {"the sequence", "sequence.qob",
     [] {
         ModuleCommun::EcritSequence("101 ATTENTE ");
         return Etat().CodeEtat == 0;
     }},
    {"the passwords", "motpasse",
     [] { return ModuleCommun::EcritMotsDePasse(Etat().CheminMotPasse, "0000000ATTENTE0", "", ""); }},
};

// A copy that rewrites a file while another holds its lock (between its
// read and its rename) waits for it, then writes.
TEST_F(Concurrence, EveryRewriteWaitsWhileAnotherCopyHoldsTheLock) {
    if (!QFile::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc to see a process wait";
    // Longer than this test may take to let go.
    FixeAttenteVerrou(std::chrono::seconds(30));
    for (const Reecriture& reecriture : kReecritures) {
        const std::string chemin = dossiers_.Donnees() + reecriture.nom;
        // The copy starts before the lock is taken, so that it shares nothing of it.
        test::CopieRetenue copie([&reecriture] { return reecriture.ecrit() ? 0 : 1; });
        ASSERT_GT(copie.Pid(), 0);
        auto verrou = std::make_unique<Verrou>(chemin);
        ASSERT_TRUE(verrou->Tenu());
        copie.Lance();
        bool attend = false, finie = false;
        int statut = 0;
        const auto limite = Horloge::now() + std::chrono::seconds(10);
        while (!attend && !finie && Horloge::now() < limite) {
            attend = AttendUnVerrou(copie.Pid(), chemin);
            finie = copie.Finie(statut);
        }
        EXPECT_TRUE(attend) << reecriture.quoi << (finie ? ": written without the lock" : ": neither waits nor ends");
        EXPECT_EQ(Lit(chemin).find("ATTENTE"), std::string::npos) << reecriture.quoi;
        verrou.reset();
        if (!finie) finie = copie.Attend(statut, std::chrono::seconds(10));
        EXPECT_TRUE(finie && WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << reecriture.quoi;
        EXPECT_NE(Lit(chemin).find("ATTENTE"), std::string::npos) << reecriture.quoi;
    }
}

// A copy that has stopped while it holds a file's lock (a computer hung on
// the network) never stops another's rewrite: that fails once the wait is
// over, and the file stays as it was.
TEST_F(Concurrence, EveryRewriteFailsAfterItsWaitWhileAStoppedCopyHoldsTheLock) {
    constexpr std::chrono::milliseconds kAttente{100};
    FixeAttenteVerrou(kAttente);
    for (const Reecriture& reecriture : kReecritures) {
        const std::string chemin = dossiers_.Donnees() + reecriture.nom;
        const std::string avant = Lit(chemin);
        const test::VerrouAilleurs verrou(chemin);
        ASSERT_TRUE(verrou.Tenu()) << reecriture.quoi;
        const auto debut = Horloge::now();
        EXPECT_FALSE(reecriture.ecrit()) << reecriture.quoi;
        const auto duree = Horloge::now() - debut;
        EXPECT_GE(duree, kAttente) << reecriture.quoi << ": gave up without waiting";
        EXPECT_LT(duree, kAttente + std::chrono::seconds(5)) << reecriture.quoi;
        EXPECT_TRUE(Lit(chemin) == avant) << reecriture.quoi << ": the file has changed";
    }
}

// ---- The lock file shared between accounts

// Two accounts of their own: nobody, and one that no account uses.
std::vector<uid_t> DeuxComptes() {
    std::vector<uid_t> comptes;
    const passwd* personne = ::getpwnam("nobody");
    comptes.push_back(personne ? personne->pw_uid : 65534);
    for (uid_t libre = 65533; comptes.size() < 2 && libre > 1000; --libre)
        if (libre != comptes[0] && !::getpwuid(libre)) comptes.push_back(libre);
    return comptes;
}

// Two accounts, each with umask 077, take the lock of files that have none
// yet at the same instant, file after file, in a folder open to all: the
// lock file one makes is never refused to the other.
TEST_F(Concurrence, TwoAccountsMakingOneLockFileAtOnceBothTakeIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two other accounts";
    constexpr int kFichiers = 300;
    const std::vector<uid_t> comptes = DeuxComptes();
    ASSERT_EQ(comptes.size(), 2u);
    QTemporaryDir commun(QFileInfo("/dev/shm").isWritable() ? "/dev/shm/quobel-XXXXXX" : QString());
    ASSERT_TRUE(commun.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(commun.path()).constData(), 0777), 0);
    const std::string dossier = QFile::encodeName(commun.path()).toStdString() + "/";
    // Where the two meet before each file, so that they open it at the same instant.
    auto* arrivees = static_cast<std::atomic<int>*>(
        ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(arrivees, MAP_FAILED);
    new (arrivees) std::atomic<int>(0);
    const std::vector<int> refus = test::EnProcessus(2, [&](int rang) {
        const uid_t compte = comptes[rang];
        if (::setgroups(0, nullptr) != 0 || ::setgid(compte) != 0 || ::setuid(compte) != 0) return 255;
        ::umask(077);
        int refuses = 0;
        for (int i = 0; i < kFichiers; ++i) {
            arrivees->fetch_add(1);
            while (arrivees->load() < 2 * (i + 1)) {
            }
            const Verrou verrou(dossier + "fichier" + std::to_string(i));
            refuses += !verrou.Tenu();
        }
        return refuses;
    });
    ::munmap(arrivees, sizeof(std::atomic<int>));
    EXPECT_EQ(refus, (std::vector<int>{0, 0})) << "locks refused among " << kFichiers << " on each side";
}

}  // namespace
