/*
 * Picks the display font by walking the font list, from its first entry or, when the caller
 * follows Graphie and Graphie is 0, from Arial. The first installed font becomes PoliceEcran and
 * is set on the first picture of the main window.
 */
#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "ui/Echelle.h"

namespace ModuleCommun {

void ChoisitPolice(int& indice, bool suivreGraphie) {
    static const char* const kPolices[5] = {"AvantGarde Md Bt", "AvantGarde Bk Bt", "AvantGarde Md Bt", "Arial",
                                            "MS Sans Serif"};
    indice = (Etat().Graphie == 0 && suivreGraphie) ? 3 : 0;
    for (; indice < 4; ++indice) {
        Etat().PoliceEcran = kPolices[indice];
        if (ui::PoliceInstallee(kPolices[indice])) {
            QFont sonde = MDI1::Instance().image2[0]->font();
            sonde.setFamily(ui::FamilleLocale(kPolices[indice]));
            MDI1::Instance().image2[0]->setFont(sonde);
            return;
        }
    }
    // When none of the first four is installed, indice ends at 4 and the last entry is kept
    // without being checked.
    Etat().PoliceEcran = kPolices[4];
}

}  // namespace ModuleCommun

