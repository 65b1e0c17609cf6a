/*
 * Shows modal QMessageBoxes built from the program's button sets and icons and turns the clicked
 * Qt button back into the window system's answer codes. Once MessagesTest::Active has run, no box
 * is built: each call is recorded in the shared state and answered from the scripted queue, after
 * the optional during-box action runs inside a nested loop of the test clock. All test state is
 * one function-local static that Desactive resets whole.
 */
#include "ui/Messages.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/Horloge.h"
#include "ui/Texte.h"

namespace ui {

namespace {

struct EtatMessages {
    bool test = false;
    std::deque<int> reponses;
    std::vector<MessageMontre> montres;
    std::function<void()> pendantBoite;
};

EtatMessages& Etat() {
    static EtatMessages etat;
    return etat;
}

QMessageBox::Icon IconeQt(Icone icone) {
    switch (icone) {
        case Icone::Information: return QMessageBox::Information;
        case Icone::Exclamation: return QMessageBox::Warning;
        case Icone::Question: return QMessageBox::Question;
        case Icone::Critique: return QMessageBox::Critical;
        case Icone::Aucune: break;
    }
    return QMessageBox::NoIcon;
}

// The answer when no script is left: Yes for OuiNon, No for OuiNonDefautNon, Cancel for
// Retry/Cancel, Ok otherwise.
int ReponseParDefaut(Boutons boutons) {
    switch (boutons) {
        case Boutons::OuiNon: return Oui;
        case Boutons::OuiNonDefautNon: return Non;
        case Boutons::ReessayerAnnuler: return Annuler;
        case Boutons::Ok:
        case Boutons::OkAnnuler: break;
    }
    return Ok;
}

int ReponseScriptee(int parDefaut) {
    // The action runs before the answer is taken, as a user acts while a real box is shown.
    if (Etat().pendantBoite) Horloge::BoucleImbriquee(Etat().pendantBoite);
    if (Etat().reponses.empty()) return parDefaut;
    const int reponse = Etat().reponses.front();
    Etat().reponses.pop_front();
    return reponse;
}

}  // namespace

int BoiteMessage(const std::string& texte, Boutons boutons, Icone icone, const std::string& titre) {
    if (Etat().test) {
        Etat().montres.push_back({texte, titre, icone, boutons, {}});
        return ReponseScriptee(ReponseParDefaut(boutons));
    }
    QMessageBox boite(IconeQt(icone), Q(titre), Q(texte));
    struct Choix {
        QMessageBox::StandardButton bouton;
        int reponse;
    };
    // Two slots overwritten per button set; the last used slot is the box's final button.
    Choix choix[2] = {{QMessageBox::Ok, Ok}, {QMessageBox::Cancel, Annuler}};
    int nombre = 2;
    int parDefaut = 0;
    switch (boutons) {
        case Boutons::Ok: nombre = 1; break;
        case Boutons::OkAnnuler: break;
        // Default index 1 makes Enter answer No.
        case Boutons::OuiNonDefautNon: parDefaut = 1; [[fallthrough]];
        case Boutons::OuiNon: choix[0] = {QMessageBox::Yes, Oui}; choix[1] = {QMessageBox::No, Non}; break;
        // Retry takes the first slot; Cancel stays second.
        case Boutons::ReessayerAnnuler: choix[0] = {QMessageBox::Retry, Reessayer}; break;
    }
    for (int i = 0; i < nombre; ++i) boite.addButton(choix[i].bouton);
    boite.setDefaultButton(choix[parDefaut].bouton);
    const auto clique = boite.exec();
    for (int i = 0; i < nombre; ++i)
        if (choix[i].bouton == clique) return choix[i].reponse;
    // No listed button matched (for example Escape): the last button's answer, which is Cancel, No
    // or Ok.
    return choix[nombre - 1].reponse;
}

int BoiteLibelles(const std::string& texte, const std::vector<std::string>& libelles, Icone icone,
                  const std::string& titre) {
    if (Etat().test) {
        Etat().montres.push_back({texte, titre, icone, Boutons::Ok, libelles});
        // Here scripted answers are button indexes, and 0 is the default.
        return ReponseScriptee(0);
    }
    QMessageBox boite(IconeQt(icone), Q(titre), Q(texte));
    std::vector<QPushButton*> boutons;
    for (const std::string& libelle : libelles) boutons.push_back(boite.addButton(Q(libelle), QMessageBox::AcceptRole));
    if (!boutons.empty()) boite.setDefaultButton(boutons.front());
    boite.exec();
    for (std::size_t i = 0; i < boutons.size(); ++i)
        if (boite.clickedButton() == boutons[i]) return static_cast<int>(i);
    // Nothing chosen, or no captions, gives 0.
    return 0;
}

namespace MessagesTest {
void Active() { Etat().test = true; }
// Resets test mode, scripts, recorded boxes and the during-box action together.
void Desactive() { Etat() = EtatMessages{}; }
void Reponses(std::deque<int> reponses) { Etat().reponses = std::move(reponses); }
const std::vector<MessageMontre>& Montres() { return Etat().montres; }
void PendantBoite(std::function<void()> action) { Etat().pendantBoite = std::move(action); }
// Keeps test mode and the during-box action.
void Efface() {
    Etat().montres.clear();
    Etat().reponses.clear();
}
}  // namespace MessagesTest

}  // namespace ui
