#include "app/AccesGestion.h"

#include "app/MDI1.h"
#include "app/ReglesAcces.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "ui/EcranEnfant.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace ModuleCommun {

namespace {

// The prompt answers the pending request through OuvreOutilGestion; its box
// takes the focus (the screen hands it on).
void MontreInvite() {
    if (ui::EcranEnfant* invite = ui::Ecrans::Charge("motpasrep")) {
        invite->raise();
        invite->setFocus();
    }
}

}  // namespace

void OuvreOutilGestion(int& mode, int& origine) {
    EtatCommun& e = Etat();
    if (ReglesAcces::AccesRefuse(mode, e.NiveauRequis, e.NiveauAccorde)) {
        // No password opens what a damaged file guards: the right one would
        // read as wrong, so the file to replace is named instead.
        const std::string texte = e.MotPasseAbime.empty()
                                      ? std::string("Mot de passe inexact")
                                      : Cp1252("Le fichier des mots de passe «") + ui::TexteChemin(e.MotPasseAbime) +
                                            Cp1252("» est endommagé ou ne peut pas être lu.");
        ui::BoiteMessage(texte, ui::Boutons::Ok, ui::Icone::Exclamation, e.TitreMessage);
        return;
    }
    const int action = mode;
    const ReglesAcces::Outil outil = ReglesAcces::OutilPour(action);
    if (outil.ecran.empty() || !ui::Ecrans::Existe(outil.ecran)) return;

    e.RangListe = 0;
    MDI1::Instance().DesactiveMenusOutil();
    // mode and origine may be the same variable: origine is read first.
    const bool guideDuMenu = origine == ReglesAcces::kGuide;
    origine = action;
    mode = guideDuMenu ? ReglesAcces::kGuide : outil.mode;
    e.EleveIdentifie = 0;
    e.CheminFichierEleve.clear();
    if (const int activite = ReglesAcces::ActiviteTache(action)) e.Activite = activite;

    // The request is answered: a prompt still on show would answer it again.
    ui::Ecrans::Decharge("motpasrep");
    ui::Ecrans::Charge(outil.ecran);
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("Feuille1");
}

void DemandeOutilGestion(int origine) {
    EtatCommun& e = Etat();
    if (ReglesAcces::InviteNecessaire(e.NiveauRequis, e.NiveauAccorde)) {
        MontreInvite();
        return;
    }
    OuvreOutilGestion(e.ModeGestion, origine);
}

void DemandeGuide() {
    EtatCommun& e = Etat();
    if (ReglesAcces::InviteNecessaireGuide(e.NiveauRequis, e.NiveauAccorde)) {
        MontreInvite();
        return;
    }
    OuvreOutilGestion(e.ModeGestion, e.ModeGestion);
}

}  // namespace ModuleCommun
