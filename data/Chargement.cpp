#include "data/Chargement.h"

#include "data/BanquesDessins.h"

namespace ModuleCommun {

// The pictures are compiled in: loading checks that every one is there and
// leaves the decoding to each picture's first draw.
bool ChargeBanquesDessins() { return BanquesDessins::Charge(); }

}  // namespace ModuleCommun
