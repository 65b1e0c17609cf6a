#pragma once
// The start screen: shows the start picture while the program checks and
// loads its data folder, then opens the home screen, or at the first run
// explains that the options must be set.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/BoiteImage.h"
#include "ui/Horloge.h"

class depart : public QWidget {
    Q_OBJECT
public:
    depart();

    // The load: returns false when the program has ended (a missing file).
    bool Form_Load();

    ui::BoiteImage* Dessin1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Etiquette4 = nullptr;
    QLabel* Etiquette3 = nullptr;
    QLabel* Etiquette2 = nullptr;
    QWidget* Forme1 = nullptr;
    QLabel* Etiquette1 = nullptr;
    QPushButton* Commande1 = nullptr;
    ui::Minuterie* Minuterie1 = nullptr;

    // Delay before the second tick, from the seconds since the load began.
    static int DelaiSecondTop(double secondesEcoulees);
    // The twelve files checked at start, in their order.
    static const char* const kFichiersVerifies[12];

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Minuterie1_Timer();
    void PremierTop();
    void SecondTop();
    void PremiereUtilisation();
    void Commande1_Click();
    void Echoue(const std::string& chemin);
    void Ferme();
    void Dispose();

    QWidget* zoneDessin_ = nullptr;  // the 640 x 480 design area, centred
    double debut_ = 0;
    bool fermeParLeProgramme_ = false;
};
