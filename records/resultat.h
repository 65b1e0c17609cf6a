#pragma once
// The learning report, shown over the current screen. Opened by the pupil
// ("&Bilan"): the lessons done in one activity as squares coloured by
// success, the nine activities one after another, and the retake of the
// failed ones. Opened by the registration manager: the table of nine
// activities by ten blocks with their means for each chosen registration in
// turn, printed one at a time or all of them two to a page.

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "records/ReglesBilan.h"
#include "ui/BoiteImage.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

namespace ui {
class Imprimante;
}

class resultat : public ui::EcranEnfant {
    Q_OBJECT
public:
    resultat();

    void Form_Load() override;
    void Form_Unload() override;
    // The report floats over the screen it was opened from.
    bool Mosaiquable() const override { return false; }

    void Minuterie1_Timer();
    void Commande1_Click(int index);
    void Commande2_Click();
    // A key seen before the controls; true when it goes no further.
    bool Form_KeyDown(const QKeyEvent& touche);

    // Unloads the report.
    void FermeBilan();
    // Draws the results table of the pupil in the shared record on the
    // screen (no printer) or on the printer, its report's top at haut.
    void TraceBilan(ui::Imprimante* imprimante, double haut);
    // Prints one report, table and header, its top haut below the page's top.
    void ImprimeBilan(ui::Imprimante& imprimante, double haut);

    // The chosen lines of the registration manager's list (0..DernierRangListe).
    static std::vector<bool> LignesChoisies();

    // The table last drawn on the screen, in design twips.
    const ReglesBilan::Tableau& TableauAffiche() const { return tableauAffiche_; }

    QLabel* Legende = nullptr;
    ui::BoiteImage* Dessin = nullptr;
    ui::TableauControles<QLabel> Etiquette1;
    ui::TableauControles<QLabel> Etiquette2;
    QLabel* Etiquette3 = nullptr;
    // 0 is the model; 1..100 are the squares of pupil mode.
    ui::TableauControles<QLabel> Etiquette4;
    // 1 and 2: the legend (0 is a hole).
    ui::TableauControles<QLabel> Etiquette5;
    ui::TableauControles<QPushButton> Commande1;
    QPushButton* Commande2 = nullptr;
    ui::Minuterie* Minuterie1 = nullptr;

    // --- Screen variables
    int ActiviteAffichee = 0;
    std::string LeconsNonReussies;
    int RangInscription = 0;
    int SuivanteExiste = 0;
    int PrecedenteExiste = 0;
    int NbLeconsReussies = 0;
    int NbLeconsTerminees = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    void CreeControles();
    QLabel* CreeCarre(int indice);
    void CreeCarres();
    void Dispose();
    // Places a control at design twips of the client area (below the caption).
    void Place(QWidget* controle, double x, double y, double largeur, double hauteur);
    void DefinitTitre(const std::string& titre);

    // Pupil mode.
    void ChargeEleve();
    void RafraichitEleve();
    void Reprend();
    // Manager mode.
    void ChargeGestion();
    void RafraichitGestion();
    void Parcourt(bool enArriere);
    void LitInscription();
    void ImprimeTout();
    void ImprimeAffiche();
    void MontrePanneau(bool montre);
    void QuitteBilan();

    void DessineSurEcran(const ReglesBilan::Tableau& tableau);
    static void DessineSurPapier(ui::Imprimante& imprimante, const ReglesBilan::Tableau& tableau);

    bool modeEleve_ = true;
    bool rechercheArriere_ = false;
    ReglesBilan::Tableau tableauAffiche_;
};
