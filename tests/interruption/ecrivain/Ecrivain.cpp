// The writer that the interruption test kills, and what starts it again:
// for each byte read on its input this program forks a writer, which
// rewrites every file in turn, each in its next version, until it is
// killed; it tells the writer's process id on its output, then how the
// writer ended (its wait status). It stops at the end of its input. A small
// process forks quickly, which keeps a run of many kills short.
//   ecrivain_interrompu DATA_FOLDER PROGRESS_FILE HASH1 HASH2

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "tests/interruption/Progres.h"
#include "tests/interruption/Versions.h"

namespace {

using namespace interruption;

[[noreturn]] void Ecrit(const Versions& versions, Progres& progres) {
    using Horloge = std::chrono::steady_clock;
    int version = 1 + *std::max_element(std::begin(progres.commencee), std::end(progres.commencee));
    for (; version < 32767; ++version) {
        for (int fichier = 0; fichier < kNombreFichiers; ++fichier) {
            progres.commencee[fichier] = version;
            ++progres.ecritures;
            const auto debut = Horloge::now();
            if (!versions.Ecrit(fichier, version)) ::_exit(2);
            progres.nanosecondes +=
                std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now() - debut).count();
            progres.finie[fichier] = version;
            ++progres.retournees;
        }
    }
    ::_exit(3);
}

template <typename T>
bool Envoie(const T& valeur) {
    return ::write(STDOUT_FILENO, &valeur, sizeof valeur) == static_cast<ssize_t>(sizeof valeur);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) return 1;
    Progres* progres = ProjetteProgres(argv[2]);
    if (!progres) return 1;
    const Versions versions(argv[1], {argv[3], argv[4]});
    char demande = 0;
    while (::read(STDIN_FILENO, &demande, 1) == 1) {
        const pid_t ecrivain = ::fork();
        if (ecrivain < 0) return 1;
        if (ecrivain == 0) Ecrit(versions, *progres);
        int statut = 0;
        if (!Envoie(ecrivain) || ::waitpid(ecrivain, &statut, 0) != ecrivain || !Envoie(statut)) return 1;
    }
    return 0;
}
