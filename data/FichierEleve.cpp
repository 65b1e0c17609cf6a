#include "data/FichierEleve.h"

#include "app/EtatCommun.h"

namespace ModuleCommun {

// Placeholders until the pupil file is read and written.
void NomFichierEleve() {}
void LitFichierEleve(const std::string&, int) { Etat().CodeEtat = 1; }
bool EcritFichierEleveSansMessage(const std::string&) { return true; }
void SupprimeFichier(const std::string&) { Etat().CodeEtat = 1; }
void CreeDossierEleves() {}

}  // namespace ModuleCommun
