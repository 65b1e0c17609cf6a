/*
 * Stands before the C library's renameat2, linkat and renameat for every caller in the test
 * program, so the file layer can be shown a mount without exclusive rename or hard links, or a
 * process that dies just before it renames. Each function looks up the next definition of its name
 * once, on its first call, and forwards to it unless its flag is set. The two flags are file-local
 * bools: the guard classes' constructors set them and their destructors clear them. A second guard
 * of the same kind therefore clears the flag for both when it goes.
 */
#include "tests/data/SansLiens.h"

#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool sansLiens = false;
bool meurtAuRenommage = false;

// The C library's function of that name, which this program's own stands before.
template <typename Fonction>
Fonction Suivante(const char* nom) {
    // RTLD_NEXT skips this program's own definition and finds the next one in the search order,
    // the C library's.
    return reinterpret_cast<Fonction>(::dlsym(RTLD_NEXT, nom));
}

}  // namespace

// Defined in the test program, these stand before the C library's for
// every caller in it, the file layer included.
extern "C" int renameat2(int ancienDossier, const char* ancien, int nouveauDossier, const char* nouveau,
                         unsigned int options) noexcept {
    using Fonction = int (*)(int, const char*, int, const char*, unsigned int);
    // A function-local static, so the look-up runs once, on the first call, even when the flag is
    // set.
    static const Fonction suivante = Suivante<Fonction>("renameat2");
    if (sansLiens) {
        errno = EINVAL;
        return -1;
    }
    return suivante(ancienDossier, ancien, nouveauDossier, nouveau, options);
}

extern "C" int linkat(int ancienDossier, const char* ancien, int nouveauDossier, const char* nouveau,
                      int options) noexcept {
    using Fonction = int (*)(int, const char*, int, const char*, int);
    static const Fonction suivante = Suivante<Fonction>("linkat");
    if (sansLiens) {
        errno = EPERM;
        return -1;
    }
    return suivante(ancienDossier, ancien, nouveauDossier, nouveau, options);
}

extern "C" int renameat(int ancienDossier, const char* ancien, int nouveauDossier, const char* nouveau) noexcept {
    using Fonction = int (*)(int, const char*, int, const char*);
    static const Fonction suivante = Suivante<Fonction>("renameat");
    // SIGKILL cannot be caught or blocked, and a signal sent to the calling process is delivered
    // before kill returns, so the rename below never runs and the files stay as they were just
    // before it.
    if (meurtAuRenommage) ::kill(::getpid(), SIGKILL);
    return suivante(ancienDossier, ancien, nouveauDossier, nouveau);
}

namespace test {

SansRenommageExclusifNiLien::SansRenommageExclusifNiLien() { sansLiens = true; }
SansRenommageExclusifNiLien::~SansRenommageExclusifNiLien() { sansLiens = false; }

MeurtAuRenommage::MeurtAuRenommage() { meurtAuRenommage = true; }
MeurtAuRenommage::~MeurtAuRenommage() { meurtAuRenommage = false; }

}  // namespace test
