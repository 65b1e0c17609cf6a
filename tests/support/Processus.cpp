#include "tests/support/Processus.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "data/FichiersDonnees.h"
#include "data/TexteFichier.h"

namespace test {

namespace {

using Horloge = std::chrono::steady_clock;

[[noreturn]] void Enfant(int rang, const std::function<int(int)>& corps, int depart) {
    char rien = 0;
    // The parent closes its end once every child is there: all start together.
    while (::read(depart, &rien, 1) < 0) {
    }
    int retour = 255;
    // Nothing may leave the child but its end: an exception would carry it
    // back into the test that forked it.
    try {
        retour = corps(rang) & 0xFF;
    } catch (...) {
    }
    ::_exit(retour);
}

// Waits until every child has ended (they all hold the pipe's writing end,
// which their end closes) or the time is up; false when it is.
bool AttendFermeture(int fin, Horloge::time_point limite) {
    char rien = 0;
    for (;;) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Horloge::now()).count();
        if (reste <= 0) return false;
        pollfd attente{fin, POLLIN, 0};
        if (::poll(&attente, 1, static_cast<int>(reste)) > 0 && ::read(fin, &rien, 1) == 0) return true;
    }
}

}  // namespace

std::vector<int> EnProcessus(int nombre, const std::function<int(int)>& corps, std::chrono::milliseconds limite) {
    int depart[2], fin[2];
    if (::pipe2(depart, O_CLOEXEC) != 0) return std::vector<int>(nombre, -1);
    if (::pipe2(fin, O_CLOEXEC) != 0) {
        ::close(depart[0]);
        ::close(depart[1]);
        return std::vector<int>(nombre, -1);
    }
    std::vector<pid_t> enfants;
    for (int rang = 0; rang < nombre; ++rang) {
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            ::close(depart[1]);
            ::close(fin[0]);
            Enfant(rang, corps, depart[0]);
        }
        enfants.push_back(enfant);
    }
    ::close(depart[0]);
    ::close(fin[1]);
    const auto limiteFin = Horloge::now() + limite;
    ::close(depart[1]);
    const bool finis = AttendFermeture(fin[0], limiteFin);
    ::close(fin[0]);
    std::vector<int> retours;
    for (const pid_t enfant : enfants) {
        if (enfant < 0) {
            retours.push_back(-1);
            continue;
        }
        if (!finis) ::kill(enfant, SIGKILL);
        int statut = 0;
        // Its end is at hand: it has closed its end of the pipe, or been killed.
        const bool fini = AttendEnfant(enfant, statut, std::chrono::seconds(5));
        retours.push_back(finis && fini && WIFEXITED(statut) ? WEXITSTATUS(statut) : -1);
    }
    return retours;
}

bool AttendEnfant(pid_t enfant, int& statut, std::chrono::milliseconds limite) {
    const auto fin = Horloge::now() + limite;
    for (;;) {
        const pid_t fini = ::waitpid(enfant, &statut, WNOHANG);
        if (fini == enfant || (fini < 0 && errno != EINTR)) return fini == enfant;
        if (Horloge::now() >= fin) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(enfant, SIGKILL);
    while (::waitpid(enfant, &statut, 0) < 0 && errno == EINTR) {
    }
    return false;
}

VerrouAilleurs::VerrouAilleurs(const std::string& chemin, std::chrono::milliseconds limite) {
    // Everything the process needs is made before it starts: it does
    // nothing but system calls.
    const std::string verrou = CheminSysteme(CheminVerrou(chemin)).string();
    int relache[2], pret[2];
    if (::pipe2(relache, O_CLOEXEC) != 0) return;
    if (::pipe2(pret, O_CLOEXEC) != 0) {
        ::close(relache[0]);
        ::close(relache[1]);
        return;
    }
    processus_ = ::fork();
    if (processus_ == 0) {
        ::close(relache[1]);
        ::close(pret[0]);
        const int fichier = ::open(verrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fichier < 0 || ::flock(fichier, LOCK_EX | LOCK_NB) != 0) ::_exit(1);
        const char tenu = 1;
        if (::write(pret[1], &tenu, 1) != 1) ::_exit(1);
        // Held until the writing end is closed (or its holder has died) or the time is up.
        pollfd attente{relache[0], POLLIN, 0};
        while (::poll(&attente, 1, static_cast<int>(limite.count())) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    ::close(relache[0]);
    ::close(pret[1]);
    relache_ = relache[1];
    if (processus_ > 0) {
        pollfd attente{pret[0], POLLIN, 0};
        char tenu = 0;
        tenu_ = ::poll(&attente, 1, 10000) > 0 && ::read(pret[0], &tenu, 1) == 1 && tenu == 1;
    }
    ::close(pret[0]);
}

VerrouAilleurs::~VerrouAilleurs() {
    if (relache_ >= 0) ::close(relache_);
    int statut = 0;
    if (processus_ > 0) AttendEnfant(processus_, statut, std::chrono::seconds(10));
}

}  // namespace test
