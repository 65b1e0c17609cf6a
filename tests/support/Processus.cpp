#include "tests/support/Processus.h"

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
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
    while (::read(depart, &rien, 1) < 0 && errno == EINTR) {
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

// Each text as its length, ":" and its bytes.
std::string Assemble(const std::vector<std::string>& textes) {
    std::string envoi;
    for (const std::string& texte : textes) envoi += std::to_string(texte.size()) + ":" + texte;
    return envoi;
}

std::optional<std::vector<std::string>> Separe(const std::string& recu) {
    std::vector<std::string> textes;
    for (std::size_t debut = 0; debut < recu.size();) {
        const std::size_t deuxPoints = recu.find(':', debut);
        if (deuxPoints == std::string::npos || deuxPoints == debut) return std::nullopt;
        std::size_t longueur = 0;
        for (std::size_t i = debut; i < deuxPoints; ++i) {
            if (recu[i] < '0' || recu[i] > '9') return std::nullopt;
            longueur = longueur * 10 + static_cast<std::size_t>(recu[i] - '0');
        }
        if (longueur > recu.size() - deuxPoints - 1) return std::nullopt;
        textes.push_back(recu.substr(deuxPoints + 1, longueur));
        debut = deuxPoints + 1 + longueur;
    }
    return textes;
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

CopieRetenue::CopieRetenue(const std::function<int()>& travail) {
    int depart[2];
    if (::pipe2(depart, O_CLOEXEC) != 0) return;
    processus_ = ::fork();
    if (processus_ == 0) {
        ::close(depart[1]);
        Enfant(0, [&travail](int) { return travail(); }, depart[0]);
    }
    ::close(depart[0]);
    if (processus_ < 0) ::close(depart[1]);
    else depart_ = depart[1];
}

CopieRetenue::~CopieRetenue() {
    Lance();
    int statut = 0;
    if (processus_ > 0 && !attendue_) AttendEnfant(processus_, statut, std::chrono::milliseconds(0));
}

void CopieRetenue::Lance() {
    if (depart_ >= 0) ::close(depart_);
    depart_ = -1;
}

bool CopieRetenue::Attend(int& statut, std::chrono::milliseconds limite) {
    if (processus_ <= 0 || attendue_) return attendue_;
    attendue_ = true;
    return AttendEnfant(processus_, statut, limite);
}

bool CopieRetenue::Finie(int& statut) {
    if (processus_ <= 0 || attendue_) return attendue_;
    attendue_ = ::waitpid(processus_, &statut, WNOHANG) == processus_;
    return attendue_;
}

std::optional<std::vector<std::string>> CommeCompteOrdinaire(
    const std::function<std::vector<std::string>()>& corps, std::chrono::milliseconds limite) {
    // Looked up before the fork: the child does nothing but its work and
    // system calls.
    uid_t compte = 65534;
    gid_t groupe = 65534;
    if (const passwd* personne = ::getpwnam("nobody")) {
        compte = personne->pw_uid;
        groupe = personne->pw_gid;
    }
    const bool root = ::geteuid() == 0;
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        // The group first: once the account is given up, so is the right to change it.
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(groupe) != 0 || ::setuid(compte) != 0)) ::_exit(1);
        if (::geteuid() == 0 || ::getuid() == 0) ::_exit(1);
        int retour = 1;
        try {
            retour = EcritTout(tube[1], Assemble(corps())) ? 0 : 1;
        } catch (...) {
        }
        ::_exit(retour);
    }
    ::close(tube[1]);
    if (enfant < 0) {
        ::close(tube[0]);
        return std::nullopt;
    }
    // Read as it comes, so that the child never waits on a full pipe; its end
    // closes the pipe.
    std::string recu;
    bool ferme = false;
    const auto fin = Horloge::now() + limite;
    while (!ferme) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Horloge::now()).count();
        if (reste <= 0) break;
        pollfd attente{tube[0], POLLIN, 0};
        const int pret = ::poll(&attente, 1, static_cast<int>(reste));
        if (pret < 0 && errno != EINTR) break;
        if (pret <= 0) continue;
        char tampon[4096];
        const ssize_t lus = ::read(tube[0], tampon, sizeof tampon);
        if (lus > 0)
            recu.append(tampon, static_cast<std::size_t>(lus));
        else if (lus == 0)
            ferme = true;
        else if (errno != EINTR)
            break;
    }
    ::close(tube[0]);
    if (!ferme) ::kill(enfant, SIGKILL);
    int statut = 0;
    const bool fini = AttendEnfant(enfant, statut, std::chrono::seconds(5));
    if (!ferme || !fini || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return std::nullopt;
    return Separe(recu);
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
