#pragma once
// Real processes for the tests where copies of the program meet on shared
// folders: forked children that start together, bounded in time.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

// Runs corps(rang) in `nombre` forked children (rang 0 to nombre - 1) that
// all start at once, and returns what each returned (0 to 255), or -1 for a
// child that had not ended within `limite` (it is then killed); 255 for a
// child whose work threw. A child does nothing but its work: it ends at
// once, running no exit handler.
std::vector<int> EnProcessus(int nombre, const std::function<int(int rang)>& corps,
                             std::chrono::milliseconds limite = std::chrono::seconds(30));

// Waits for a child to end, at most `limite`, and kills it (SIGKILL) when it
// has not ended by then; false when it had to be killed. Its wait status in
// `statut`.
bool AttendEnfant(pid_t enfant, int& statut, std::chrono::milliseconds limite);

// A forked child held back until Lance(): made before the parent takes
// what it must not share with it (a lock), then let go to run `travail`,
// whose return is its exit code (255 when it throws). A child not waited
// for is killed with the object.
class CopieRetenue {
public:
    explicit CopieRetenue(const std::function<int()>& travail);
    ~CopieRetenue();
    CopieRetenue(const CopieRetenue&) = delete;
    CopieRetenue& operator=(const CopieRetenue&) = delete;
    pid_t Pid() const { return processus_; }
    void Lance();
    // Its end, waited for at most `limite` (AttendEnfant).
    bool Attend(int& statut, std::chrono::milliseconds limite);
    // Whether it has ended, without waiting; its wait status in `statut`.
    bool Finie(int& statut);

private:
    pid_t processus_ = -1;
    int depart_ = -1;  // closing it lets the child go
    bool attendue_ = false;
};

// Runs corps in a forked child as an account of the school runs the program:
// root reads and writes whatever the rights of a file say, so a child of
// root first gives it up for the ids of the account "nobody". Returns the
// texts corps returned, or nothing when the child could not give up root,
// its work threw, or it had not ended within `limite` (it is then killed).
// The child ends at once after its work, running no exit handler.
std::optional<std::vector<std::string>> CommeCompteOrdinaire(
    const std::function<std::vector<std::string>()>& corps,
    std::chrono::milliseconds limite = std::chrono::seconds(30));

// The lock of the file at chemin held by another process, as a copy of the
// program that has stopped holds it (a computer hung on the network): from
// when the object is made, once the other process has it, until the object
// is destroyed, or until `limite` (then the process lets go by itself, so
// that a save waiting for it without bound still ends).
class VerrouAilleurs {
public:
    explicit VerrouAilleurs(const std::string& chemin, std::chrono::milliseconds limite = std::chrono::seconds(20));
    ~VerrouAilleurs();
    VerrouAilleurs(const VerrouAilleurs&) = delete;
    VerrouAilleurs& operator=(const VerrouAilleurs&) = delete;
    // Whether the other process has taken the lock.
    bool Tenu() const { return tenu_; }

private:
    pid_t processus_ = -1;
    int relache_ = -1;  // closing it lets go
    bool tenu_ = false;
};

}  // namespace test
