// Writes killed at random moments: a child process rewrites the pupil
// files, the settings, a lesson record and the password file in a loop and
// the test kills it with SIGKILL after a random number of writes and a
// random part of one write; every file must then read back whole as a
// version that was written, and no stray file may count as a pupil.
// QUOBEL_INTERRUPTIONS sets the number of kills (200 by default).

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <gtest/gtest.h>
#include <random>

#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "data/TexteFichier.h"
#include "tests/interruption/Versions.h"
#include "tests/support/Support.h"

namespace {

using namespace interruption;
using Horloge = std::chrono::steady_clock;

// What the writer tells the test, in memory that both processes share.
struct Progres {
    std::atomic<int> commencee[kNombreFichiers];  // the version whose write has begun
    std::atomic<int> finie[kNombreFichiers];      // the version whose write has returned
    std::atomic<long long> ecritures;             // writes begun
    std::atomic<long long> retournees;            // writes returned
    std::atomic<long long> nanosecondes;          // time spent in the writes that returned
};

class MemoirePartagee {
public:
    MemoirePartagee()
        : progres_(static_cast<Progres*>(
              ::mmap(nullptr, sizeof(Progres), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        new (progres_) Progres{};
    }
    ~MemoirePartagee() { ::munmap(progres_, sizeof(Progres)); }
    Progres& operator*() const { return *progres_; }

private:
    Progres* progres_;
};

// The child: every file in turn, each in its next version, until it is killed.
[[noreturn]] void Ecrivain(const Versions& versions, Progres& progres) {
    int version = 1 + *std::max_element(std::begin(progres.commencee), std::end(progres.commencee));
    for (; version < 32767; ++version) {
        for (int fichier = 0; fichier < kNombreFichiers; ++fichier) {
            progres.commencee[fichier] = version;
            ++progres.ecritures;
            const auto debut = Horloge::now();
            if (!versions.Ecrit(fichier, version)) ::_exit(2);
            progres.nanosecondes += std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now() - debut).count();
            progres.finie[fichier] = version;
            ++progres.retournees;
        }
    }
    ::_exit(3);
}

int NombreInterruptions() {
    const char* nombre = std::getenv("QUOBEL_INTERRUPTIONS");
    return nombre ? std::max(1, std::atoi(nombre)) : 200;
}

// Waits without sleeping until `ecritures` writes have begun (or the child has ended).
void AttendEcritures(const Progres& progres, long long ecritures, pid_t enfant) {
    while (progres.ecritures < ecritures) {
        int statut = 0;
        if (::waitpid(enfant, &statut, WNOHANG) == enfant) {
            ADD_FAILURE() << "the writer ended by itself: " << (WIFEXITED(statut) ? WEXITSTATUS(statut) : -1);
            return;
        }
    }
}

// Lets the child run for that long, watching the clock.
void Attend(std::chrono::nanoseconds duree) {
    const auto fin = Horloge::now() + duree;
    while (Horloge::now() < fin) {
    }
}

// The files' folder: in memory when the system has one, where a flush to
// the disk costs nothing (a kill, unlike a power cut, loses no written
// page); the shipped lesson file of activity 2 and an empty group folder.
class DossierDonnees {
public:
    DossierDonnees() : dossier_(Parent() + "/quobel-XXXXXX") {
        QFile::copy(QDir(test::DossierDonneesLivre()).filePath("activite.2QB"), dossier_.filePath("activite.2QB"));
    }
    std::string Chemin() const { return QFile::encodeName(dossier_.path()).toStdString() + "/"; }
    // The temporary files that killed writes left, in the folder and below.
    int Temporaires() const {
        int nombre = 0;
        QDirIterator entrees(dossier_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (entrees.hasNext()) {
            std::string nomFinal;
            nombre += NomTemporaire(QFile::encodeName(QFileInfo(entrees.next()).fileName()).toStdString(), nomFinal);
        }
        return nombre;
    }

private:
    static QString Parent() { return QFileInfo("/dev/shm").isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath(); }
    QTemporaryDir dossier_;
};

class Interruption : public test::ProgrammeTest {};

TEST_F(Interruption, EveryFileReadsBackWholeAsAWrittenVersionAfterEachKill) {
    const DossierDonnees donnees;
    const Versions versions(donnees.Chemin());
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(versions.DossierGroupe())));
    for (int fichier = 0; fichier < kNombreFichiers; ++fichier) ASSERT_TRUE(versions.Ecrit(fichier, 0));

    MemoirePartagee memoire;
    Progres& progres = *memoire;
    const unsigned graine = std::random_device{}();
    std::mt19937 hasard(graine);
    SCOPED_TRACE("seed " + std::to_string(graine));
    const int interruptions = NombreInterruptions();
    int pendantUneEcriture = 0;
    for (int interruption = 0; interruption < interruptions; ++interruption) {
        const long long avant = progres.ecritures;
        // A killed write never returns: what is still in course from earlier children.
        const long long enCoursAvant = progres.ecritures - progres.retournees;
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) Ecrivain(versions, progres);

        // After 0 to 3 whole writes, somewhere inside the next one.
        AttendEcritures(progres, avant + 1 + std::uniform_int_distribution<int>(0, 3)(hasard), enfant);
        const auto dureeMoyenne = std::chrono::nanoseconds(progres.nanosecondes / std::max(1LL, progres.retournees.load()));
        Attend(std::chrono::nanoseconds(
            std::uniform_int_distribution<long long>(0, dureeMoyenne.count() + 1000)(hasard)));
        ::kill(enfant, SIGKILL);
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL)
            << "the writer failed before it was killed, at kill " << interruption;

        pendantUneEcriture += progres.ecritures - progres.retournees > enCoursAvant;
        for (int fichier = 0; fichier < kNombreFichiers; ++fichier) {
            ASSERT_TRUE(versions.LuCommeUneVersion(fichier, progres.finie[fichier], progres.commencee[fichier]))
                << NomFichier(fichier) << " after kill " << interruption << ": not version " << progres.finie[fichier]
                << " to " << progres.commencee[fichier];
        }
        ASSERT_EQ(ModuleCommun::CompteFichiersEleves(versions.DossierGroupe(), 40), 2) << "after kill " << interruption;
    }
    const int temporaires = donnees.Temporaires();
    // The next identification clears what the killed writes left in the group folder.
    ASSERT_TRUE(ModuleCommun::PrepareDossierGroupe(versions.DossierGroupe()));
    EXPECT_EQ(QDir(QString::fromStdString(versions.DossierGroupe())).entryList(QDir::Files | QDir::Hidden).size(), 2);
    std::cout << interruptions << " kills, " << pendantUneEcriture << " of them inside a write, "
              << temporaires << " temporary files left behind, " << progres.ecritures << " writes begun, "
              << progres.nanosecondes / std::max(1LL, progres.retournees.load()) / 1000 << " µs a write\n";
    EXPECT_GT(pendantUneEcriture, interruptions / 2) << "the kills fall inside the writes";
}

}  // namespace
