// Writes killed at random moments: a small writer program rewrites the
// pupil files, the settings, a lesson record and the password file in a
// loop and the test kills it with SIGKILL after a random number of writes
// and a random part of one write; every file must then read back whole as a
// version that was written, and no stray file may count as a pupil.
// QUOBEL_INTERRUPTIONS sets the number of kills (200 by default).

#include <signal.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

#include "data/FichierEleve.h"
#include "data/TexteFichier.h"
#include "tests/interruption/Progres.h"
#include "tests/interruption/Versions.h"
#include "tests/support/Processus.h"
#include "tests/support/Support.h"

extern char** environ;

namespace {

using namespace interruption;
using Horloge = std::chrono::steady_clock;

int NombreInterruptions() {
    const char* nombre = std::getenv("QUOBEL_INTERRUPTIONS");
    return nombre ? std::max(1, std::atoi(nombre)) : 200;
}

// The files' folder: in memory when the system has one, where a flush to
// the disk costs nothing (a kill, unlike a power cut, loses no written
// page); the shipped lesson file of activity 2 and an empty group folder.
// The writer's progress record lies beside it.
class Dossier {
public:
    Dossier() : base_(Parent() + "/quobel-XXXXXX") {
        QDir().mkpath(base_.filePath("donnees"));
        QFile::copy(QDir(test::DossierDonneesLivre()).filePath("activite.2QB"),
                    base_.filePath("donnees/activite.2QB"));
        QFile(base_.filePath("progres")).open(QIODevice::WriteOnly);
    }
    std::string Donnees() const { return QFile::encodeName(base_.filePath("donnees")).toStdString() + "/"; }
    std::string Progres() const { return QFile::encodeName(base_.filePath("progres")).toStdString(); }
    // The temporary files that killed writes left in the files' folder and below.
    int Temporaires() const {
        int nombre = 0;
        QDirIterator entrees(base_.filePath("donnees"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (entrees.hasNext()) {
            std::string nomFinal;
            nombre += NomTemporaire(QFile::encodeName(QFileInfo(entrees.next()).fileName()).toStdString(), nomFinal);
        }
        return nombre;
    }

private:
    static QString Parent() { return QFileInfo("/dev/shm").isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath(); }
    QTemporaryDir base_;
};

// The writer program: each Lance forks a new writer, which runs until Fin
// has killed it.
class Lanceur {
public:
    Lanceur(const Dossier& dossier, const std::array<std::string, 2>& empreintes) {
        int commandes[2], reponses[2];
        if (::pipe2(commandes, O_CLOEXEC) != 0 || ::pipe2(reponses, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, commandes[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, reponses[1], STDOUT_FILENO);
        std::string arguments[] = {QUOBEL_ECRIVAIN_INTERROMPU, dossier.Donnees(), dossier.Progres(), empreintes[0],
                                   empreintes[1]};
        char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(),
                        arguments[4].data(), nullptr};
        if (::posix_spawn(&programme_, argv[0], &actions, nullptr, argv, environ) != 0) programme_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(commandes[0]);
        ::close(reponses[1]);
        commandes_ = commandes[1];
        reponses_ = reponses[0];
    }
    ~Lanceur() {
        ::close(commandes_);
        ::close(reponses_);
        // Its commands closed, the launcher ends; one that does not is killed.
        int statut = 0;
        if (programme_ > 0) test::AttendEnfant(programme_, statut, std::chrono::seconds(10));
    }
    // A new writer's process id; -1 on failure.
    pid_t Lance() {
        pid_t ecrivain = -1;
        return programme_ > 0 && ::write(commandes_, "+", 1) == 1 && Recoit(ecrivain) ? ecrivain : -1;
    }
    // Kills the writer; its wait status.
    int Fin(pid_t ecrivain) {
        ::kill(ecrivain, SIGKILL);
        int statut = -1;
        Recoit(statut);
        return statut;
    }

private:
    // An answer of the launcher, waited for ten seconds at most.
    template <typename T>
    bool Recoit(T& valeur) {
        pollfd attente{reponses_, POLLIN, 0};
        return ::poll(&attente, 1, 10000) == 1 &&
               ::read(reponses_, &valeur, sizeof valeur) == static_cast<ssize_t>(sizeof valeur);
    }
    pid_t programme_ = -1;
    int commandes_ = -1;
    int reponses_ = -1;
};

// Waits without sleeping until `ecritures` writes have begun; false when
// they have not within ten seconds (the writer has failed).
bool AttendEcritures(const Progres& progres, long long ecritures) {
    const auto limite = Horloge::now() + std::chrono::seconds(10);
    while (progres.ecritures < ecritures)
        if (Horloge::now() > limite) return false;
    return true;
}

// Lets the writer run for that long, watching the clock.
void Laisse(std::chrono::nanoseconds duree) {
    const auto fin = Horloge::now() + duree;
    while (Horloge::now() < fin) {
    }
}

class Interruption : public test::ProgrammeTest {};

TEST_F(Interruption, EveryFileReadsBackWholeAsAWrittenVersionAfterEachKill) {
    const Dossier dossier;
    const auto empreintes = Versions::Empreintes();
    const Versions versions(dossier.Donnees(), empreintes);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(versions.DossierGroupe())));
    for (int fichier = 0; fichier < kNombreFichiers; ++fichier) ASSERT_TRUE(versions.Ecrit(fichier, 0));
    Progres* progres = ProjetteProgres(dossier.Progres().c_str());
    ASSERT_NE(progres, nullptr);

    const unsigned graine = std::random_device{}();
    std::mt19937 hasard(graine);
    SCOPED_TRACE("seed " + std::to_string(graine));
    const int interruptions = NombreInterruptions();
    Lanceur lanceur(dossier, empreintes);
    int pendantUneEcriture = 0;
    for (int interruption = 0; interruption < interruptions; ++interruption) {
        const long long avant = progres->ecritures;
        // A killed write never returns: what is still in course from earlier runs.
        const long long enCoursAvant = progres->ecritures - progres->retournees;
        const pid_t ecrivain = lanceur.Lance();
        ASSERT_GT(ecrivain, 0);

        // After 0 to 3 whole writes, somewhere inside the next one.
        const bool ecrit = AttendEcritures(*progres, avant + 1 + std::uniform_int_distribution<int>(0, 3)(hasard));
        const long long dureeMoyenne = progres->nanosecondes / std::max(1LL, progres->retournees.load());
        if (ecrit) Laisse(std::chrono::nanoseconds(std::uniform_int_distribution<long long>(0, dureeMoyenne + 1000)(hasard)));
        const int statut = lanceur.Fin(ecrivain);
        ASSERT_TRUE(ecrit && WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL)
            << "the writer failed before it was killed, at kill " << interruption;

        pendantUneEcriture += progres->ecritures - progres->retournees > enCoursAvant;
        for (int fichier = 0; fichier < kNombreFichiers; ++fichier) {
            ASSERT_TRUE(versions.LuCommeUneVersion(fichier, progres->finie[fichier], progres->commencee[fichier]))
                << NomFichier(fichier) << " after kill " << interruption << ": not version "
                << progres->finie[fichier] << " to " << progres->commencee[fichier];
        }
        ASSERT_EQ(ModuleCommun::CompteFichiersEleves(versions.DossierGroupe(), 40), 2) << "after kill " << interruption;
    }
    const int temporaires = dossier.Temporaires();
    // An identification an hour later clears what the killed writes left in the group folder.
    const QString groupe = QString::fromStdString(versions.DossierGroupe());
    for (const QString& nom : QDir(groupe).entryList(QDir::Files | QDir::Hidden))
        test::Vieillit(groupe + nom, 2 * 3600);
    ASSERT_TRUE(ModuleCommun::PrepareDossierGroupe(versions.DossierGroupe()));
    EXPECT_EQ(QDir(QString::fromStdString(versions.DossierGroupe())).entryList(QDir::Files | QDir::Hidden).size(), 2);
    std::cout << interruptions << " kills, " << pendantUneEcriture << " of them inside a write, " << temporaires
              << " temporary files left behind, " << progres->ecritures << " writes begun, "
              << progres->nanosecondes / std::max(1LL, progres->retournees.load()) / 1000 << " µs a write\n";
    EXPECT_GT(pendantUneEcriture, interruptions / 2) << "the kills fall inside the writes";
}

}  // namespace
