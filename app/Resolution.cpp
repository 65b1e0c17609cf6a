/*
 * Switches the display size only while a marker file sits in the data folder, recording in
 * Ecran640 whether the switch took place.
 */
#include "commun/EtatCommun.h"
#include "app/ModuleCommun.h"
#include "data/FichiersDonnees.h"
#include "ui/ParametresAffichage.h"

namespace ModuleResolution {

void ChangeResolution(int largeur, int hauteur) {
    EtatCommun& e = Etat();
    e.Ecran640 = 0;
    // Only the marker's presence allows the switch.
    if (!PeutOuvrir(CheminSansCasse(e.DossierDonnees, "Tail640.oui"))) return;
    // Ecran640 becomes -1, and the second call with true is made, only when the first call
    // succeeds.
    if (ui::ChangeModeAffichage(largeur, hauteur, false)) {
        e.Ecran640 = -1;
        ui::ChangeModeAffichage(largeur, hauteur, true);
    }
}

}  // namespace ModuleResolution
