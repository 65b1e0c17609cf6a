#include "app/ModuleCommun.h"

namespace ModuleCommun {
// Placeholder until the pupil file is written.
void EcritFichierEleve(const std::string&) {}
}  // namespace ModuleCommun
