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
#include "ui/Horloge.h"

class QKeyEvent;

class Feuille1 : public ui::EcranEnfant {
    Q_OBJECT
public:
    Feuille1();

    void Form_Load() override;
    // The instruction panel of the lesson-choice frame closes with the screen.
    void Form_Unload() override;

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
    // The hint, the new-registration prompt and the lesson-choice frame.
    QLabel* Etiquette4 = nullptr;
    QWidget* Cadre2 = nullptr;
    QWidget* Cadre1 = nullptr;
    ui::TableauControles<QLabel> Etiquette3;  // (1) in Cadre2; (0) and (2) in Cadre1
    ui::TableauControles<QPushButton> Commande5;  // "&Oui", "&Non"
    ui::TableauControles<QLineEdit> Texte1;       // activities, start lesson
    ui::TableauControles<QPushButton> Commande4;  // "&OK", "&Annuler"
    ui::Minuterie* Minuterie1 = nullptr;

    // The card and the self-registration.
    void VerifieChampFiche(int index);
    void AfficheIndice(const std::string& texte);
    void IndiceCorrection();
    void MarqueEleveIdentifie();
    void Commande1_Click();
    void Commande2_Click();
    void eleve_GotFocus(int index);
    void eleve_KeyDown(int index, int codeTouche);
    void Commande5_Click(int index);
    void Commande5_GotFocus(int index);
    // Writes who is unknown and what the prompt asks.
    void AfficheQuestion();
    void Commande5_KeyPress(int index, const QString& texte);
    void Minuterie1_Timer();
    void Texte1_GotFocus(int index);
    void Texte1_Change(int index);
    void Texte1_KeyDown(int index, int codeTouche);
    void Commande4_Click(int index);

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
    void CreeInscription();
    void DisposeInscription();
    bool FiltreInscription(QObject* objet, QEvent* evenement);
    bool BoutonDefautActif() const;
    bool eleve_Touche(int index, const QKeyEvent& touche);
    bool Texte1_Touche(int index, const QKeyEvent& touche);
    bool OuvreFicheEleve();
    // The card as a new pupil finds it: empty, the focus in the group box.
    void FicheNeuve();
    void ProposeInscription();

    // The group text of the last "&OK" of the card, trimmed, as typed.
    std::string groupeTape_;
    // The button that Enter presses (the screen's default button).
    QPushButton* boutonDefaut_ = nullptr;
};
