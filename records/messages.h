#pragma once
// The instruction panel: drawn once at its load beside the boxes where an
// activity list (panel 1) or a start lesson (panel 2) is typed. It never
// takes the focus and reacts to nothing; its callers load and unload it.

#include <QColor>
#include <string>
#include <vector>

#include "ui/BoiteImage.h"
#include "ui/EcranEnfant.h"

class messages : public ui::EcranEnfant {
    Q_OBJECT
public:
    messages();

    void Form_Load() override;
    // The panel keeps its place beside the boxes it explains.
    bool Mosaiquable() const override { return false; }

    // One piece of text: at (x, y) in design twips, or right after the
    // previous piece on its line when apresPrecedent is set.
    struct Morceau {
        double x = 0;
        double y = 0;
        std::string texte;  // Windows-1252
        QColor couleur;
        bool apresPrecedent = false;
    };
    struct Panneau {
        double largeur = 0;
        double hauteur = 0;
        std::vector<Morceau> morceaux;
    };

    // The panel that AideMessages asks for, from the shared record (panel 2
    // reads its lesson file); hauteurLigne is one line of the font in twips.
    static Panneau Compose(double hauteurLigne);
    // Lessons shown at most in panel 2.
    static constexpr int kLeconsMax = 96;

    ui::BoiteImage* Dessin = nullptr;

private:
    void Dessine(const Panneau& panneau);
};
