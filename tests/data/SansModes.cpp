#include "tests/data/SansModes.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

bool sansModes = false;

}  // namespace

// Defined in the test program, it stands before the C library's for every
// caller in it, the file layer included.
extern "C" int fchmod(int fichier, mode_t mode) noexcept {
    using Fonction = int (*)(int, mode_t);
    static const Fonction suivante = reinterpret_cast<Fonction>(::dlsym(RTLD_NEXT, "fchmod"));
    if (sansModes) {
        errno = EPERM;
        return -1;
    }
    return suivante(fichier, mode);
}

namespace test {

SansModes::SansModes() { sansModes = true; }
SansModes::~SansModes() { sansModes = false; }

}  // namespace test
