#include "app/ModuleCommun.h"
#include "data/FichierEleve.h"

namespace ModuleCommun {
// Placeholder until the pupil file is written with its Retry/Cancel box.
void EcritFichierEleve(const std::string& chemin) { EcritFichierEleveSansMessage(chemin); }
}  // namespace ModuleCommun
