#pragma once
// What the killed writer tells the test while it writes: a small record in
// a file that both processes map into memory.

#include <sys/mman.h>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

#include "tests/interruption/Versions.h"

namespace interruption {

struct Progres {
    std::atomic<int> commencee[kNombreFichiers];  // the version whose write has begun
    std::atomic<int> finie[kNombreFichiers];      // the version whose write has returned
    std::atomic<long long> ecritures;             // writes begun
    std::atomic<long long> retournees;            // writes returned
    std::atomic<long long> nanosecondes;          // time spent in the writes that returned
};

// The record in the file at chemin (made to its size); nullptr on failure.
inline Progres* ProjetteProgres(const char* chemin) {
    const int fichier = ::open(chemin, O_RDWR | O_CLOEXEC);
    if (fichier < 0) return nullptr;
    void* projection = ::ftruncate(fichier, sizeof(Progres)) == 0
                           ? ::mmap(nullptr, sizeof(Progres), PROT_READ | PROT_WRITE, MAP_SHARED, fichier, 0)
                           : MAP_FAILED;
    ::close(fichier);
    return projection == MAP_FAILED ? nullptr : static_cast<Progres*>(projection);
}

}  // namespace interruption
