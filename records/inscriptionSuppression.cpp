// The registration manager's wide list: deleting chosen registrations, a
// group or every group, and choosing the registrations whose learning
// report is shown.

#include "app/MessagesCommuns.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "records/ReglesInscription.h"
#include "records/inscription.h"
#include "ui/Messages.h"

namespace {

using namespace ReglesInscription;

// Shows the shared list-choice help, noting that several lines may be chosen; each handler below
// calls it when the list has no chosen line instead of acting on an empty choice.
void AideChoixInscriptions() {
    ModuleCommun::AideChoixListe("e inscription", "la", "e", "On peut effectuer plusieurs choix.");
}

}  // namespace

// Returns true only when the user answers Oui in a yes/no box titled with the shared TitreMessage;
// any other answer counts as a refusal.
bool inscription::Confirme(const std::string& question) {
    return ui::BoiteMessage(question, ui::Boutons::OuiNon, ui::Icone::Question, Etat().TitreMessage) == ui::Oui;
}

// Warning shown when a deletion helper returns false; callers then give the focus back to Liste3.
void inscription::MontreImpossibleSupprimer() {
    ui::BoiteMessage("Impossible de supprimer le(s) inscription(s)", ui::Boutons::Ok, ui::Icone::Exclamation,
                     Etat().TitreMessage);
}

// Index 0 deletes the chosen lines, 1 the whole group, 2 only enables Minuterie1 and hands control
// to its handler, and any other index leaves the manager; Image3 is hidden first in every case.
void inscription::Commande3_Supprime(int index) {
    EtatCommun& e = Etat();
    Image3->hide();
    switch (index) {
        case 0: {
            // The chosen lines are read once, so the count checked here and the lines passed to
            // SupprimeChoisies are the same set.
            const std::vector<bool> choisies = LignesChoisies();
            e.NbInscriptionsChoisies = NombreChoisies(choisies, e.DernierRangListe);
            if (e.NbInscriptionsChoisies == 0) {
                AideChoixInscriptions();
            } else if (Confirme(Cp1252("Désirez-vous supprimer les inscriptions sélectionnées?"))) {
                // The list is refilled only after a successful deletion; on failure it keeps its
                // old lines.
                if (SupprimeChoisies(choisies, NbInscriptionsGroupe))
                    RemplitListe(Liste3);
                else
                    MontreImpossibleSupprimer();
            }
            // Reached after help, refusal, success or failure alike, so the list keeps the focus
            // in all of them.
            Liste3->setFocus();
            break;
        }
        case 1:
            if (!Confirme(Cp1252("Désirez-vous supprimer toutes les inscriptions de ce groupe?"))) {
                Liste3->setFocus();
            } else if (!SupprimeGroupe(e.DossierGroupe)) {
                MontreImpossibleSupprimer();
                Liste3->setFocus();
            } else {
                // After the group is gone the list is emptied, and Minuterie1's handler takes
                // over.
                Liste3->clear();
                Minuterie1->setEnabled(true);
            }
            break;
        case 2: Minuterie1->setEnabled(true); break;
        default: QuitteGestion(); break;
    }
}

// A two-line question joined by FinLigne; a refusal returns the focus to eleve[0] and deletes
// nothing.
void inscription::SupprimeTousLesGroupes() {
    EtatCommun& e = Etat();
    Image3->hide();
    if (!Confirme(Cp1252("Cette option permet de détruire tous les groupes.") + e.FinLigne +
                  Cp1252("Désirez-vous supprimer toutes les inscriptions de tous les groupes?"))) {
        eleve[0]->setFocus();
        return;
    }
    // Qualified because, inside this member, the unqualified name would find the member itself
    // rather than the namespace function.
    ReglesInscription::SupprimeTousLesGroupes();
    Minuterie1->setEnabled(true);
}

void inscription::Commande3_Resultats(int index) {
    EtatCommun& e = Etat();
    // Zero makes the report screen open in manager mode, since its Form_Load sets its mode from
    // BilanEleve.
    e.BilanEleve = 0;
    switch (index) {
        case 0:
            // With nothing chosen the help is shown and no report opens.
            e.NbInscriptionsChoisies = NombreChoisies(LignesChoisies(), e.DernierRangListe);
            if (e.NbInscriptionsChoisies == 0) {
                AideChoixInscriptions();
                Liste3->setFocus();
                return;
            }
            OuvreBilan();
            break;
        case 1:
            for (int i = 0; i <= e.DernierRangListe && i < Liste3->count(); ++i) Liste3->item(i)->setSelected(true);
            e.NbInscriptionsChoisies = e.DernierRangListe + 1;
            OuvreBilan();
            break;
        case 2: Minuterie1->setEnabled(true); break;
        default: QuitteGestion(); break;
    }
}

// The report walks the chosen lines as it loads: a report already on show
// is drawn again for the lines chosen now.
void inscription::OuvreBilan() {
    // When no "resultat" screen exists nothing is opened.
    if (!ui::Ecrans::Existe("resultat")) return;
    ui::Ecrans::Decharge("resultat");
    ui::Ecrans::Charge("resultat");
}
