#include "data/FichierMotPasse.h"

#include "commun/EtatCommun.h"

namespace ModuleCommun {

// Placeholder until the password file is read: every menu open.
void LitMotsDePasse() {
    Etat().AccesMenus = std::string(15, '0');
    Etat().CodeEtat = 1;
}

}  // namespace ModuleCommun
