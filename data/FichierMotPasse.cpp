#include "data/FichierMotPasse.h"

#include "app/EtatCommun.h"

// Placeholder until the password file is read: every menu open.
void LitMotsDePasse() {
    Etat().AccesMenus = std::string(15, '0');
    Etat().CodeEtat = 1;
}
