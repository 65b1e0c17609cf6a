// The registration manager's group choice: the grid of the groups already
// created, the OK of the group number with the listing of the group, the
// set-up of the list stage and the way back to the home screen.

#include <QPainter>

#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "data/GroupesEleves.h"
#include "pupil/Identification.h"
#include "records/ReglesInscription.h"
#include "records/inscription.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

using namespace ReglesInscription;

// Shows an OK-only exclamation box under the shared message title; the group choice uses it for a
// group that is not one of the created ones, and for an empty group.
void Exclamation(const std::string& texte) {
    ui::BoiteMessage(texte, ui::Boutons::Ok, ui::Icone::Exclamation, Etat().TitreMessage);
}

}  // namespace

// Runs once each time it is enabled, because it turns itself off first; FinChoixGroupe, the cancel
// of Commande4 and ApresBouton(2) enable it again to come back to the group choice, so every list,
// button and box of a former group is reset here.
void inscription::Minuterie1_Timer() {
    Minuterie1->setEnabled(false);
    const int mode = Etat().ModeGestion;
    Etiquette3->setText(mode == kInscrire || mode == kModifier ? QString::fromUtf8("Nom des élèves")
                                                               : QStringLiteral("Liste des inscriptions"));
    Liste1->clear();
    Liste2->clear();
    Liste3->clear();
    for (QPushButton* bouton : Commande3) bouton->setEnabled(false);
    eleve[0]->clear();

    // Commande4[0] is "Choisir" in modify mode and the all-groups delete in delete mode, while
    // Commande4[1] exists only in modify mode; both stay disabled until a later step enables one.
    Commande4[0]->setVisible(mode == kModifier || mode == kSupprimer);
    Commande4[1]->setVisible(mode == kModifier);
    for (QPushButton* bouton : Commande4) bouton->setEnabled(false);
    for (int i = 1; i <= 4; ++i) eleve[i]->setEnabled(false);

    int nombreGroupes = 0;
    ImprimeGroupes(nombreGroupes);

    Commande1->setEnabled(true);
    Commande2->setEnabled(true);
    DefinitBoutonDefaut(Commande1);
    // Deleting every group asks for the manager's password in this run.
    if (mode == kSupprimer && nombreGroupes > 0 && Etat().NiveauAccorde >= 2) Commande4[0]->setEnabled(true);
    // With no group, only register mode can go on, since it creates the folder; the other modes
    // are left with Quitter, made the default so that Enter leaves.
    if (nombreGroupes == 0 && mode != kInscrire) {
        Commande1->setEnabled(false);
        DefinitBoutonDefaut(Commande2);
    }
    eleve[0]->setFocus();
}

// Draws each created group's number at the spot PlaceNumeroGroupe gives for its rank and the mode,
// or a red notice when there is none, and hands the count back to the caller.
void inscription::ImprimeGroupes(int& nombreGroupes) {
    const int mode = Etat().ModeGestion;
    const std::vector<int> groupes = ModuleCommun::GroupesCrees(Etat().DossierEleves);
    nombreGroupes = static_cast<int>(groupes.size());
    Image2->Cls();
    Image2->Dessine([&](QPainter& peintre) {
        const QFont police = ui::Police("Arial", 8, true);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        const int ascendante = QFontMetrics(police).ascent();
        for (int rang = 0; rang < nombreGroupes; ++rang) {
            const Position place = PlaceNumeroGroupe(rang, mode);
            // The font ascent is added because QPainter::drawText takes a baseline, so place.y
            // acts as the top of the text.
            peintre.drawText(ui::Pixels(place.x), ui::Pixels(place.y) + ascendante,
                             QString::fromStdString(TexteNumeroGroupe(groupes[static_cast<std::size_t>(rang)])));
        }
        if (nombreGroupes > 0) return;
        const QFont grande = ui::Police("Arial", 12, true);
        peintre.setFont(grande);
        peintre.setPen(Qt::red);
        const Position place = PlaceAucunGroupe(mode);
        peintre.drawText(ui::Pixels(place.x), ui::Pixels(place.y) + QFontMetrics(grande).ascent(),
                         QString::fromUtf8("Aucun groupe n'a été créé."));
    });
}

// Field 0 is checked by VerifieChamp, which sets ChampValide; a refused number keeps the focus in
// the group box and changes nothing in the shared state.
void inscription::Commande1_Click() {
    EtatCommun& e = Etat();
    const int mode = e.ModeGestion;
    const std::string texte = ui::VersCp1252(eleve[0]->text());
    ModuleCommun::VerifieChamp(0, texte);
    if (!e.ChampValide) {
        eleve[0]->setFocus();
        return;
    }
    e.CodeGroupe = CodeGroupe(texte);
    // CodeGroupe and NumeroGroupe are both derived from the same text as typed.
    e.NumeroGroupe = Identification::Valeur(texte);
    const std::string dossier = ModuleCommun::CheminDossierGroupe(e.NumeroGroupe);
    // A folder that exists already, or cannot be made, leaves the OK going on.
    if (mode == kInscrire) ModuleCommun::PrepareDossierGroupe(dossier);
    e.DossierGroupe = dossier;
    NbInscriptionsGroupe = 0;
    // A negative count means no readable group: the other modes refuse it, while register mode
    // takes it as an empty new group, so max turns -1 into 0.
    const int nombre = ListeInscriptions(dossier);
    if (nombre < 0 && mode != kInscrire) {
        Exclamation(Cp1252("Écrire le numéro d'un des groupes déjà créés."));
        eleve[0]->clear();
        eleve[0]->setFocus();
        return;
    }
    NbInscriptionsGroupe = std::max(nombre, 0);
    if (mode == kInscrire) {
        // Register mode lists the names in their read order; the other modes sort the first
        // NbInscriptionsGroupe names, then fill Liste2 for modify or Liste3 for delete and
        // results.
        for (int i = 0; i < NbInscriptionsGroupe; ++i) Liste1->addItem(ui::Q(e.NomsGroupe[static_cast<std::size_t>(i)]));
    } else {
        ModuleCommun::TrieNoms(NbInscriptionsGroupe);
        RemplitListe(mode == kModifier ? Liste2 : Liste3);
    }
    FinChoixGroupe(NbInscriptionsGroupe);
}

// Copies the first NbInscriptionsGroupe shared names; only Liste3 gets its columns adjusted.
void inscription::RemplitListe(QListWidget* liste) {
    const EtatCommun& e = Etat();
    liste->clear();
    for (int i = 0; i < NbInscriptionsGroupe; ++i) liste->addItem(ui::Q(e.NomsGroupe[static_cast<std::size_t>(i)]));
    if (liste == Liste3) AjusteColonnes();
}

// Freezes the group box by disabling OK, since eleve_Touche and FiltreBoite test
// Commande1->isEnabled(), then picks the next stage: back to the group choice for a full group in
// register mode or an empty group elsewhere, or else the list stage through Minuterie2.
void inscription::FinChoixGroupe(int nombre) {
    EtatCommun& e = Etat();
    const int mode = e.ModeGestion;
    e.PrenomEleve.clear();
    e.NomEleve.clear();
    Commande1->setEnabled(false);
    Commande2->setEnabled(false);
    if (mode == kSupprimer) Commande4[0]->setEnabled(false);
    DefinitBoutonDefaut(nullptr);
    if (mode == kInscrire && nombre >= Identification::kElevesParGroupe) {
        ModuleCommun::MessageGroupePlein();
        Minuterie1->setEnabled(true);
    } else if (nombre == 0 && mode != kInscrire) {
        Exclamation(TexteGroupeVide(e.NumeroGroupe));
        Minuterie1->setEnabled(true);
    } else {
        Minuterie2->setEnabled(true);
    }
}

// Runs once per enabling; in register mode it also follows each saved pupil, because
// ApresBouton(0) enables it again, which refreshes the title and the entry number.
void inscription::Minuterie2_Timer() {
    Minuterie2->setEnabled(false);
    const int mode = Etat().ModeGestion;
    if (mode == kInscrire || mode == kModifier) Etiquette3->setText(ui::Q(TitreListe(NbInscriptionsGroupe)));
    if (mode != kInscrire) {
        Image3->raise();
        Image3->show();
    }
    if (mode == kModifier) {
        Commande4[0]->setEnabled(true);
        Commande4[1]->setEnabled(true);
        DefinitBoutonDefaut(Commande4[0]);
        for (QPushButton* bouton : Commande3) bouton->setEnabled(false);
        Liste2->setFocus();
    } else if (mode == kSupprimer || mode == kResultats) {
        // Only Commande3 0 to 3 are enabled here; any other stays disabled from Minuterie1.
        for (int i = 0; i <= 3; ++i) Commande3[i]->setEnabled(true);
        DefinitBoutonDefaut(Commande3[0]);
        Liste3->setFocus();
    } else {
        // The entry number shown comes from TitreFiche with the current count, so it advances
        // after each registration.
        Etiquette1[1]->setText(ui::Q(TitreFiche(NbInscriptionsGroupe)));
        Etiquette1[1]->adjustSize();
        Etiquette1[1]->raise();
        Etiquette1[1]->show();
        for (int i = 1; i <= 4; ++i) eleve[i]->setEnabled(true);
        for (QPushButton* bouton : Commande3) bouton->setEnabled(true);
        // Enter in the boxes moves from box to box.
        DefinitBoutonDefaut(nullptr);
        eleve[1]->setFocus();
    }
}

void inscription::Commande2_Click() { QuitteGestion(); }

// Resets the session and the shared pupil fields, then loads and tiles the home screen before
// unloading this one.
void inscription::QuitteGestion() {
    EtatCommun& e = Etat();
    ModuleCommun::InitialiseSession();
    e.PrenomEleve.clear();
    e.NomEleve.clear();
    e.RepriseEleve = e.Reprise;
    e.RangListe = 0;
    e.ActivitesChoisies = "NUL";
    e.EleveIdentifie = 0;
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("inscription");
}
