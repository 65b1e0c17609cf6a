#include "commun/EtatCommun.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "ui/Messages.h"

namespace ModuleCommun {

void EcritFichierEleve(const std::string& chemin) {
    // Retry writes again from the floppy's folder on; what was recorded stays recorded.
    while (!EcritFichierEleveSansMessage(chemin)) {
        const std::string support = CheminDisquette(chemin) ? "a disquette." : "e disque.";
        const int reponse = ui::BoiteMessage(Cp1252("Impossible d'écrire sur l") + support,
                                             ui::Boutons::ReessayerAnnuler, ui::Icone::Exclamation,
                                             Etat().TitreMessage);
        if (reponse != ui::Reessayer) {
            Etat().CodeEtat = 1;
            return;
        }
    }
}

}  // namespace ModuleCommun
