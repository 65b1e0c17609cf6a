#include "data/FichierParametres.h"

#include "app/EtatCommun.h"

namespace ModuleCommun {

// Placeholder until the settings file is read: no settings, first run.
void LitParametres(const std::string&) { Etat().CodeEtat = 1; }
void EcritParametres(const std::string&) { Etat().CodeEtat = 1; }

}  // namespace ModuleCommun
