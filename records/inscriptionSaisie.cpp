// The registration manager's entry: the boxes with their key filter and
// moves, the retake options, and the action buttons of register and modify
// modes with the choice of the registration to modify.

#include <QKeyEvent>
#include <algorithm>

#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "pupil/Identification.h"
#include "records/ReglesInscription.h"
#include "records/inscription.h"
#include "ui/Messages.h"
#include "ui/SaisieFiltree.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

using namespace ReglesInscription;
using ui::kToucheBas;
using ui::kToucheEntree;
using ui::kToucheHaut;
using ui::kToucheTab;

// What each box admits, as on the identification card.
ui::RegleSaisie Regle(int index) {
    // index must lie in 0..4: group, first name, name, activities, start lesson.
    const Identification::Saisie saisies[5] = {Identification::Saisie::Groupe, Identification::Saisie::Prenom,
                                               Identification::Saisie::Nom, Identification::Saisie::Activites,
                                               Identification::Saisie::LeconDepart};
    return Identification::RegleSaisie(saisies[index]);
}

// Box text in code page 1252, the form the shared checks and files take.
std::string Texte(const QLineEdit* boite) { return ui::VersCp1252(boite->text()); }

// True in register and modify modes, the modes in which the boxes take entry and open the help
// panel.
bool ModeSaisie() {
    const int mode = Etat().ModeGestion;
    return mode == kInscrire || mode == kModifier;
}

}  // namespace

// ---- The boxes

bool inscription::eleve_Touche(int index, const QKeyEvent& touche) {
    // Returns true when the key is consumed; Tab is never consumed, so focus moves as usual, and
    // Enter presses the default button only while it is enabled and visible.
    const int code = ui::ToucheNommee(touche);
    if (code == kToucheTab) return false;
    if (code == kToucheEntree && boutonDefaut_ && boutonDefaut_->isEnabled() && boutonDefaut_->isVisible()) {
        boutonDefaut_->click();
        return true;
    }
    if (index == 0) {
        // Once the group is chosen, the group box stays as it is: it can
        // still be read.
        if (!Commande1->isEnabled()) return !ui::RaccourciLecture(touche);
        if (code == kToucheEntree) return true;
    } else {
        // Moves are done by eleve_KeyDown, and Enter, Down and Up are then swallowed so the line
        // edit never gets them; other keys go through the character filter.
        eleve_KeyDown(index, code);
        if (code == kToucheEntree || code == kToucheBas || code == kToucheHaut) return true;
    }
    return ui::FiltreTouche(eleve[index], touche);
}

void inscription::FiltreBoite(int index) {
    ui::RegleSaisie regle = Regle(index);
    if (index == 0) {
        // The chosen group stays as it is, whatever comes in.
        regle = [this, regle](const ui::EtatBoite& boite, char32_t caractere) {
            // Returning 0 refuses every character once OK is disabled.
            return Commande1->isEnabled() ? regle(boite, caractere) : char32_t{0};
        };
    }
    ui::FiltreSaisie(eleve[static_cast<std::size_t>(index)], std::move(regle));
}

void inscription::eleve_KeyDown(int index, int codeTouche) {
    if (index < 1 || codeTouche < kToucheEntree) return;
    EtatCommun& e = Etat();
    // Up goes to the box above, never above the first name.
    if (codeTouche == kToucheHaut) {
        if (index >= 2) eleve[index - 1]->setFocus();
        return;
    }
    if (codeTouche != kToucheEntree && codeTouche != kToucheBas) return;
    // Enter or Down checks the box: a valid one moves on, an invalid one keeps the focus.
    ModuleCommun::VerifieChamp(index, Texte(eleve[index]));
    int cible = e.ChampValide ? index + 1 : index;
    if (ModeSaisie()) {
        // Reaching activities opens help 1; reaching the start lesson opens help 2 only if the
        // activities value is above 0, else it jumps to the retake options, so activities "0" goes
        // from box 3 straight to 5.
        if (cible == 3) {
            OuvrePanneau(1);
        } else if (cible == 4) {
            if (Identification::Valeur(e.SaisieActivites) > 0) {
                Etiquette5[0]->show();
                eleve[4]->show();
                OuvrePanneau(2);
            } else {
                cible = 5;
            }
        }
    }
    // Past the last box, the help panel closes and focus goes to the checked retake option, or to
    // "Oui" when neither is checked.
    if (cible == 5) {
        ui::Ecrans::Decharge("messages");
        (Option1[4]->isChecked() ? Option1[4] : Option1[3])->setFocus();
        return;
    }
    eleve[cible]->setFocus();
}

// Rerunning eleve_Change keeps the start lesson box in step with the activities before the help
// panel opens.
void inscription::eleve_GotFocus(int index) {
    ui::Ecrans::Decharge("messages");
    eleve_Change(index);
    if (index >= 1) derniereBoite_ = index;
    if (!ModeSaisie()) return;
    if (index == 3) OuvrePanneau(1);
    if (index == 4) OuvrePanneau(2);
}

// Hides and empties the start lesson box when the activities value is 0; VerifieBoites then skips
// it and SaisieBoites gives an empty start lesson.
void inscription::eleve_Change(int) {
    Etat().SaisieActivites = Texte(eleve[3]);
    if (Identification::Valeur(Etat().SaisieActivites) != 0) return;
    Etiquette5[0]->hide();
    eleve[4]->hide();
    if (!eleve[4]->text().isEmpty()) eleve[4]->clear();
}

void inscription::OuvrePanneau(int aideMessages) {
    // Set before the load so the panel reads which help to show.
    Etat().AideMessages = aideMessages;
    ui::Ecrans::Charge("messages");
}

void inscription::Option1_KeyPress(int) {
    if (Commande3[0]->isEnabled()) Commande3[0]->setFocus();
}

bool inscription::ReprisePermise() const { return Option1[3]->isChecked(); }

// Auto-exclusive buttons cannot all be unchecked through setChecked(false), so exclusivity is
// lifted around it.
void inscription::CocheReprise(int indice) {
    if (indice == 3 || indice == 4) {
        Option1[indice]->setChecked(true);
        return;
    }
    // Neither: a registration then counts "Non".
    for (int i = 3; i <= 4; ++i) {
        Option1[i]->setAutoExclusive(false);
        Option1[i]->setChecked(false);
        Option1[i]->setAutoExclusive(true);
    }
}

// The start lesson box is left out: it keeps its value from pupil to pupil.
bool inscription::BoitesVides() const {
    return eleve[1]->text().isEmpty() && eleve[2]->text().isEmpty() && eleve[3]->text().isEmpty();
}

// Only one button is the default at a time; with none, eleve_Touche leaves Enter to the boxes.
void inscription::DefinitBoutonDefaut(QPushButton* bouton) {
    if (boutonDefaut_) boutonDefaut_->setDefault(false);
    boutonDefaut_ = bouton;
    if (bouton) bouton->setDefault(true);
}

// ---- The action buttons

void inscription::Commande3_Click(int index) {
    EtatCommun& e = Etat();
    // Last row index, -1 for an empty group.
    e.DernierRangListe = NbInscriptionsGroupe - 1;
    if (e.ModeGestion == kSupprimer) {
        Commande3_Supprime(index);
        return;
    }
    if (e.ModeGestion == kResultats) {
        Commande3_Resultats(index);
        return;
    }
    int bouton = index;
    // Button 0 always saves; buttons 2 and 4 save only when a first name, name or activities is
    // typed, so button 2 with empty boxes goes straight back to the group choice.
    const bool enregistre = bouton == 0 || ((bouton == 2 || bouton == 4) && !BoitesVides());
    if (enregistre) {
        if (!VerifieBoites()) return;
        TrimeBoites();
        // The save may rewrite bouton: 1 after a failed write, 2 when register mode fills the
        // group.
        const bool suite = e.ModeGestion == kInscrire ? EnregistreInscription(bouton) : EnregistreModification(bouton);
        if (!suite) return;
    }
    ApresBouton(bouton);
}

// Checks the visible boxes in order and stops at the first refused one, focusing it.
bool inscription::VerifieBoites() {
    for (int i = 1; i <= 4; ++i) {
        if (eleve[i]->isHidden()) continue;
        ModuleCommun::VerifieChamp(i, Texte(eleve[i]));
        if (!Etat().ChampValide) {
            eleve[i]->setFocus();
            return false;
        }
    }
    return true;
}

// Strips leading and trailing spaces only, and rewrites a box only when its text changes, so " Ann
// " becomes "Ann".
void inscription::TrimeBoites() {
    for (int i = 1; i <= 4; ++i) {
        const QString texte = eleve[i]->text();
        qsizetype debut = 0, fin = texte.size();
        while (debut < fin && texte[debut] == QLatin1Char(' ')) ++debut;
        while (fin > debut && texte[fin - 1] == QLatin1Char(' ')) --fin;
        if (debut != 0 || fin != texte.size()) eleve[i]->setText(texte.mid(debut, fin - debut));
    }
}

Saisie inscription::SaisieBoites() const {
    Saisie saisie;
    saisie.prenom = Texte(eleve[1]);
    saisie.nom = Texte(eleve[2]);
    saisie.activites = Texte(eleve[3]);
    saisie.leconDepart = eleve[4]->isHidden() ? std::string() : Texte(eleve[4]);
    saisie.reprise = ReprisePermise();
    return saisie;
}

// A namesake stops the click with focus on the first name; any other failure goes on as button 1;
// a written pupil is appended to Liste1 from the shared names and counted.
bool inscription::EnregistreInscription(int& bouton) {
    const Issue issue = Inscrit(SaisieBoites());
    if (issue == Issue::Homonyme) {
        ModuleCommun::MessageHomonyme();
        eleve[1]->setFocus();
        return false;
    }
    if (issue != Issue::Ecrite) {
        bouton = 1;
        return true;
    }
    const EtatCommun& e = Etat();
    Liste1->addItem(ui::Q(NomAffiche(e.PrenomEleve, e.NomEleve)));
    NbInscriptionsGroupe += 1;
    if (NbInscriptionsGroupe < Identification::kElevesParGroupe) {
        // The activities, the start lesson and the retake answer stay for the next pupil.
        eleve[1]->clear();
        eleve[2]->clear();
        return true;
    }
    // At the group limit every box is cleared and button 2 returns to the group choice.
    for (int i = 1; i <= 4; ++i) eleve[i]->clear();
    ModuleCommun::MessageGroupePlein();
    bouton = 2;
    return true;
}

bool inscription::EnregistreModification(int& bouton) {
    const FicheLue lue{ActivitesLues, LeconDepartLue, repriseLue_};
    // Modifie gets the values as read, so it can compare them with what the boxes now hold.
    const Issue issue = Modifie(SaisieBoites(), lue, RangChoisi, NbInscriptionsGroupe);
    if (issue == Issue::Homonyme) {
        ModuleCommun::MessageHomonyme();
        eleve[1]->setFocus();
        return false;
    }
    if (issue == Issue::EchecEcriture) bouton = 1;
    // Only a written change relists Liste2; the other outcomes keep the button as it was.
    if (issue == Issue::Ecrite) RemplitListe(Liste2);
    return true;
}

// Any button above 2 leaves the manager, so button 3 calls QuitteGestion.
void inscription::ApresBouton(int bouton) {
    switch (bouton) {
        case 0: Minuterie2->setEnabled(true); break;
        case 1: eleve[1]->setFocus(); break;
        case 2: Minuterie1->setEnabled(true); break;
        default: QuitteGestion(); break;
    }
}

// ---- Modify mode: choosing the registration

void inscription::Commande4_Click(int index) {
    const int mode = Etat().ModeGestion;
    if (mode == kSupprimer) {
        // In delete mode only Commande4[0] acts; the cancel button is hidden there.
        if (index == 0) SupprimeTousLesGroupes();
        return;
    }
    if (mode != kModifier) return;
    Image3->hide();
    // Annuler goes back to the group choice with both buttons and the default cleared.
    if (index == 1) {
        Commande4[0]->setEnabled(false);
        Commande4[1]->setEnabled(false);
        DefinitBoutonDefaut(nullptr);
        Minuterie1->setEnabled(true);
        return;
    }
    ChargeInscriptionChoisie();
}

// A file written elsewhere may hold more than the box lets one type: the
// box shows it whole, so that saving the registration loses none of it.
void inscription::MontreLue(int index, const QString& texte) {
    QLineEdit* boite = eleve[index];
    // The limit is the box's own or the read length, whichever is larger, so a 30-character first
    // name gives 30 rather than 24.
    boite->setMaxLength(std::max(kLongueursBoites[index], static_cast<int>(texte.size())));
    boite->setText(texte);
}

void inscription::ChargeInscriptionChoisie() {
    EtatCommun& e = Etat();
    const QList<QListWidgetItem*> choisies = Liste2->selectedItems();
    if (choisies.isEmpty()) {
        ModuleCommun::AideChoixListe(" nom", "le", "", "");
        Liste2->setFocus();
        return;
    }
    // The row is used as the index into FichiersGroupe.
    RangChoisi = Liste2->row(choisies.front());
    e.CheminFichierEleve = e.FichiersGroupe[static_cast<std::size_t>(RangChoisi)];
    e.NomEleve.clear();
    e.ListeLecons.clear();
    e.RangListe = 0;
    // These defaults are set before the read.
    e.Note = 100;
    e.DelaiExposition = 3;
    ModuleCommun::LitFichierEleve(e.CheminFichierEleve, 0);
    if (e.CodeEtat != 0) {
        // Written back, a file read only in part would lose what was not read.
        ui::BoiteMessage(Cp1252("Le fichier de cet utilisateur est abîmé."), ui::Boutons::Ok, ui::Icone::Exclamation,
                         e.TitreMessage);
        // Clearing the path leaves no registration loaded; the boxes stay disabled and the choice
        // stays open.
        e.CheminFichierEleve.clear();
        Liste2->setFocus();
        return;
    }
    MontreLue(1, ui::Q(e.PrenomEleve));
    MontreLue(2, ui::Q(e.NomEleve));
    // Any value but -1 shows "Non": saved, the file then holds 0.
    CocheReprise(e.RepriseEleve == -1 ? 3 : 4);
    repriseLue_ = e.RepriseEleve;
    ActivitesLues = e.ActivitesChoisies;
    while (!ActivitesLues.empty() && ActivitesLues.back() == ' ') ActivitesLues.pop_back();
    while (!ActivitesLues.empty() && ActivitesLues.front() == ' ') ActivitesLues.erase(0, 1);
    MontreLue(3, ui::Q(ActivitesLues));
    LeconDepartLue = e.LeconDepart;
    MontreLue(4, QString::number(LeconDepartLue));
    // The start lesson box shows unless the trimmed activities read is exactly "0".
    const bool avecLecon = ActivitesLues != "0";
    Etiquette5[0]->setVisible(avecLecon);
    eleve[4]->setVisible(avecLecon);
    for (int i = 1; i <= 4; ++i) eleve[i]->setEnabled(true);
    for (QPushButton* bouton : Commande3) bouton->setEnabled(true);
    // Choisir and Annuler are disabled while a registration is being edited, until an action
    // button leads elsewhere.
    Commande4[0]->setEnabled(false);
    Commande4[1]->setEnabled(false);
    DefinitBoutonDefaut(nullptr);
    eleve[1]->setFocus();
}
