#pragma once
// The guide: the data folder's "quobe.txt" in a scrolling box, printed with
// its own page layout. Changes typed into the box are printed, never saved.

#include <QPushButton>
#include <string>

#include "ui/BoiteTexteTenu.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"

class document : public ui::EcranEnfant {
    Q_OBJECT
public:
    document();

    void Form_Load() override;
    // 0 prints the box's text, 1 goes back to the home screen.
    void Commande1_Click(int index);

    ui::BoiteTexteTenu* Texte1 = nullptr;
    ui::TableauControles<QPushButton> Commande1;

private:
    void Dispose();
    void ChoisitPoliceTexte();
    void LitGuide();
    // False when the printing could not begin.
    bool Imprime();

    // The design family the box shows and the printer takes.
    std::string policeTexte_;
};
