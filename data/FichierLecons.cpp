#include "data/FichierLecons.h"

#include "app/EtatCommun.h"

namespace ModuleCommun {

// Placeholders until the lesson files are read.
void LitLecon(int&, int& nombreLecons) {
    nombreLecons = 0;
    Etat().CodeEtat = 1;
}
void LitSequence() { Etat().LigneSequence.clear(); }

}  // namespace ModuleCommun
