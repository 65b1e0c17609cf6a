#pragma once
// The home screen: the identification card or the nine activity icons, the
// exit icon and the icons' tooltips. Every load rebuilds it from the shared
// record alone.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "ui/BoiteImage.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"

class Feuille1 : public ui::EcranEnfant {
    Q_OBJECT
public:
    Feuille1();

    void Form_Load() override;

    // The main window's caption on the home screen.
    void TitreAccueil();
    static std::string TexteTitreAccueil();
    // Switches to the activity choice display.
    void AfficheActivites();
    // Acts on icon Image5(index): 12 quits, 0 to 8 open the lesson grid.
    void ChoisitActivite(int index);

    // The icons are offered when the setting allows it or a self-choosing
    // pupil is identified.
    static bool IconesOffertes();
    // The tooltip of icon Image5(index).
    static std::string TexteBulle(int index);

    void Image5_MouseDown(int index);
    void Image5_MouseUp(int index);
    void Image5_MouseMove(int index);
    void Form_MouseMove();
    void Form_Click();
    void Form_DblClick();

    // Icons: 0 to 8 the activities, 12 the exit; 9 to 11 do not exist.
    ui::TableauControles<ui::BoiteImage> Image5;
    // The numbers beside the activity icons.
    ui::TableauControles<QLabel> Label1;
    // The tooltip.
    QLabel* Label2 = nullptr;

    // The identification card.
    QWidget* Forme1 = nullptr;
    ui::TableauControles<QLabel> etiquette2;
    ui::TableauControles<QLineEdit> eleve;  // "élève(0)" group, (1) first name, (2) name
    QPushButton* Commande1 = nullptr;
    QPushButton* Commande2 = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    void CreeIcones();
    void DisposeIcones();
    void DessineMotsIcones();
    void CreeFiche();
    void DisposeFiche();
    void MontreFiche(bool visible);
};
