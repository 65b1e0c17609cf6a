#pragma once
// The lesson grid of one activity: a numbered cell per lesson with its
// label and its mark, chosen and unchosen by a click; Continue plays the
// chosen lessons in lesson order, Annule goes back to the home screen.

#include <QLabel>
#include <string>

#include "pupil/CaseLecon.h"
#include "ui/BoiteImage.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

class Feuille3 : public ui::EcranEnfant {
    Q_OBJECT
public:
    Feuille3();

    void Form_Load() override;

    // How a lesson's title cell is marked.
    enum class Marque { NonFaite, Reussie, Echouee };
    // Lesson k (1 to 99) of the result string, against the success criterion.
    static Marque MarqueLecon(const std::string& resultats, int k, int critere);
    // The y of the first row and the row step, in design pixels, for n lessons.
    static void Rangees(int nombreLecons, int& premiere, int& pas);
    // The main window's caption on the grid.
    static std::string TexteTitre();

    void BasculeLecon(int index);
    bool EstChoisie(int index) const;
    void LanceLecons();
    void AnnuleChoix();

    void Etiquette2_MouseDown(int index);
    void Etiquette3_MouseDown(int index);
    void Image5_MouseDown(int index);
    void Image5_MouseUp(int index);
    void Image5_DblClick(int index);
    void Minuterie1_Timer();
    void Form_Click();
    void Form_DblClick();

    QLabel* Etiquette1 = nullptr;
    // 0 Continue, 1 Annule, 2 exit.
    ui::TableauControles<ui::BoiteImage> Image5;
    // Lesson k is element k - 1 of both: its number and its title.
    ui::TableauControles<CaseLecon> Etiquette3;
    ui::TableauControles<CaseLecon> Etiquette2;
    ui::TableauControles<QLabel> Etiquette4;
    ui::Minuterie* Minuterie1 = nullptr;
    // Lessons of the activity (cells from it on stay hidden).
    int nombreLecons = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    void CreeControles();
    void Dispose();
    void PlaceCases();
};
