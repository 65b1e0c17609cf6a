#pragma once
// A seeded stream of what a user's hands do to the program: clicks anywhere
// on the window or on its controls (the control on top gets them), keys to
// the control with the focus, menu picks, the clock moving on, and an answer
// of its own to each box.

#include <QString>
#include <random>
#include <string>
#include <vector>

class MDI1;
class QAction;

namespace ui {
struct MessageMontre;
}

namespace hasard {

// The menu items the user can pick now (enabled, in enabled menus), named
// by their path of captions ("&Gestionnaire/&Mot de passe").
std::vector<QString> CheminsItems(MDI1& fenetre);
// Picks the item of that path as the user does (a submenu opens first);
// nothing when it cannot be picked now.
void Choisit(MDI1& fenetre, const QString& chemin);

class Flux {
public:
    explicit Flux(unsigned graine) : hasard_(graine) {}
    // One event, then what it posted is handled as the event loop would.
    void Suivant(MDI1& fenetre);
    // Scripts one of the box's own answers.
    void RepondBoite(const ui::MessageMontre& boite);
    // What the stream did, in words.
    std::string Compte() const;

private:
    int Tirage(int nombre) { return std::uniform_int_distribution<int>(0, nombre - 1)(hasard_); }
    void Clique(MDI1& fenetre);
    void Tape();
    void ChoisitMenu(MDI1& fenetre);
    void AvanceHorloge();

    std::mt19937 hasard_;
    int clics_ = 0, touches_ = 0, menus_ = 0, attentes_ = 0, boites_ = 0;
};

}  // namespace hasard
