#include "tests/support/Processus.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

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

}  // namespace test
