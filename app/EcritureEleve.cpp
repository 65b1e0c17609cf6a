#include "commun/EtatCommun.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "ui/Messages.h"

namespace ModuleCommun {

namespace {

// The write-error box; true when the user asks to try again.
bool Reessaie(const std::string& chemin) {
    const std::string support = CheminDisquette(chemin) ? "a disquette." : "e disque.";
    const int reponse = ui::BoiteMessage(Cp1252("Impossible d'écrire sur l") + support, ui::Boutons::ReessayerAnnuler,
                                         ui::Icone::Exclamation, Etat().TitreMessage);
    return reponse == ui::Reessayer;
}

}  // namespace

void EcritFichierEleve(const std::string& chemin) {
    // Retry writes again from the floppy's folder on; what was recorded stays recorded.
    while (!EcritFichierEleveSansMessage(chemin)) {
        if (!Reessaie(chemin)) {
            Etat().CodeEtat = 1;
            return;
        }
    }
}

Creation EcritNouveauFichierEleve(const std::string& chemin) {
    for (;;) {
        const Creation creation = EcritNouveauFichierEleveSansMessage(chemin);
        if (creation != Creation::Echec) return creation;
        if (!Reessaie(chemin)) {
            Etat().CodeEtat = 1;
            return creation;
        }
    }
}

}  // namespace ModuleCommun
