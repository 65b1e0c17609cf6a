#pragma once
// The management settings: the success criterion, the retake of failed
// lessons, self-registration, the letter form, keeping a self-chooser's
// lessons, the "&Leçons" menu and the pupils' folder. The save checks and
// creates the folder, writes the settings file and its copy, and goes back to
// the home screen. At the first run the start screen opens it.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Controles.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

class QKeyEvent;

class parametre : public ui::EcranEnfant {
    Q_OBJECT
public:
    parametre();

    void Form_Load() override;
    void Form_Unload() override;

    // Shows the stored settings and drops what was changed.
    void Minuterie1_Timer();
    // 0 saves, 1 shows the stored settings again.
    void Commande1_Click(int index);
    // Enter moves the focus to the next group of options.
    void option1_KeyDown(int index, int codeTouche);
    void Texte1_KeyDown(int codeTouche);

    // Frames 0 to 6; their questions at the same index.
    ui::TableauControles<QGroupBox> Cadre;
    ui::TableauControles<QLabel> Etiquette1;
    // Options 0 to 14; 10 does not exist.
    ui::TableauControles<QRadioButton> option1;
    QLabel* Etiquette2 = nullptr;
    QLineEdit* Texte1 = nullptr;
    ui::TableauControles<QPushButton> Commande1;
    ui::Minuterie* Minuterie1 = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CreeCadres();
    void CreeOptions();
    void Dispose();
    void MenusPremiereUtilisation();
    void AfficheReglages();
    void Enregistre();
    // The pupils' folder the save keeps; false when the save stops there.
    bool DossierRetenu(const std::string& texte);
    void StockeOptions();
    void EcritFichiersParametres();
    bool Texte1_Touche(const QKeyEvent& touche);
};
