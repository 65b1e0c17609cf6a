#pragma once
// The registration manager: one screen for four modes (ModeGestion 0
// register, 1 modify, 2 delete, 3 results). Its group-choice stage shows the
// groups already created and takes a group number; its list stage lists the
// group's registrations and, in register and modify modes, the entry boxes.
// The learning report reads its list Liste3 and starts its Minuterie1.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "records/ReglesInscription.h"
#include "ui/BoiteImage.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

class QKeyEvent;

class inscription : public ui::EcranEnfant {
    Q_OBJECT
public:
    inscription();

    void Form_Load() override;
    // Its timers stop and the panels that stand on it close with it.
    void Form_Unload() override;

    // --- Controls (design names and indexes)
    ui::BoiteImage* Image2 = nullptr;              // group panel; the group numbers are printed on it
    ui::TableauControles<QLabel> Etiquette1;       // (0) title of the grid, (1) number of the entry
    QLabel* Etiquette2 = nullptr;                  // prompt of the group box
    ui::TableauControles<QLineEdit> eleve;         // "élève(0)" group, (1) first name, (2) name,
                                                   // (3) activities, (4) start lesson
    QPushButton* Commande1 = nullptr;              // "&OK" of the group number
    QPushButton* Commande2 = nullptr;              // "&Quitter" of the group panel
    ui::TableauControles<QWidget> Forme1;          // (1) entry area, (2) list column
    QLabel* Etiquette3 = nullptr;                  // title of the list
    QListWidget* Liste1 = nullptr;                 // register: the names already in the group
    QListWidget* Liste2 = nullptr;                 // modify: the names to choose from
    QListWidget* Liste3 = nullptr;                 // delete, results: the registrations to choose
    QWidget* Image3 = nullptr;                     // the hint of the list stage...
    QLabel* Etiquette4 = nullptr;                  // ...and its text
    ui::TableauControles<QLabel> info;             // prompts of élève(1..3)
    ui::TableauControles<QLabel> Etiquette5;       // (0) prompt of élève(4), (1) retake question
    ui::TableauControles<QWidget> Image4;          // (0) holds the retake options
    ui::TableauControles<QRadioButton> Option1;    // (3) "Oui", (4) "Non"
    ui::TableauControles<QPushButton> Commande3;   // the action buttons
    ui::TableauControles<QPushButton> Commande4;   // "&Choisir", "&Annuler" / "Supprimer tous les groupes"
    ui::Minuterie* Minuterie1 = nullptr;           // the group-choice stage, once
    ui::Minuterie* Minuterie2 = nullptr;           // the set-up of the list stage, once

    // --- Screen variables
    int NbInscriptionsGroupe = 0;
    int DecalageGrille = 0;
    int RangChoisi = 0;
    std::string ActivitesLues;
    int LeconDepartLue = 0;

    // --- Stages and handlers
    void Minuterie1_Timer();
    void Commande1_Click();
    void Minuterie2_Timer();
    void Commande2_Click();
    void Form_Click();
    void Form_DblClick();
    void Liste1_Click();
    void Liste2_Click();
    void QuitteGestion();
    void RetourGroupe();

    void eleve_KeyDown(int index, int codeTouche);
    void eleve_GotFocus(int index);
    void eleve_Change(int index);
    void Option1_KeyPress(int index);
    void Commande3_Click(int index);
    void Commande4_Click(int index);

    // Whether the line of a list is chosen (Liste3: selected).
    std::vector<bool> LignesChoisies() const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    // Building and laying out (inscriptionDisposition.cpp).
    void CreeControles();
    void CreeSaisie();
    void Dispose();
    void AppliqueMode();
    void DisposeModeListe();
    void AjusteColonnes();
    void AligneBoites();
    // Design units of the screen (9600 x 7050) to pixels.
    void Place(QWidget* controle, double gauche, double haut, double largeur, double hauteur) const;
    // Design twips of the group panel to pixels.
    static void PlaceDansPanneau(QWidget* controle, double gauche, double haut, double largeur, double hauteur);

    // The group choice (inscriptionGroupe.cpp).
    void ImprimeGroupes(int& nombreGroupes);
    void RemplitListe(QListWidget* liste);
    void FinChoixGroupe(int nombre);

    // The entry and the action buttons (inscriptionSaisie.cpp).
    bool eleve_Touche(int index, const QKeyEvent& touche);
    // Gives box élève(index) what it admits, however the text comes in.
    void FiltreBoite(int index);
    // The characters each box takes from the keyboard: group, first name,
    // name, activities, start lesson.
    static constexpr int kLongueursBoites[5] = {2, 24, 24, 10, 2};
    void MontreLue(int index, const QString& texte);
    bool VerifieBoites();
    void TrimeBoites();
    ReglesInscription::Saisie SaisieBoites() const;
    bool EnregistreInscription(int& bouton);
    bool EnregistreModification(int& bouton);
    void ApresBouton(int bouton);
    void ChargeInscriptionChoisie();
    void OuvrePanneau(int aideMessages);
    void DefinitBoutonDefaut(QPushButton* bouton);
    bool ReprisePermise() const;
    // Selects "Oui" (3) or "Non" (4), or neither (0).
    void CocheReprise(int indice);
    bool BoitesVides() const;

    // Deleting and the report (inscriptionSuppression.cpp).
    void Commande3_Supprime(int index);
    void Commande3_Resultats(int index);
    void SupprimeTousLesGroupes();
    void OuvreBilan();
    bool Confirme(const std::string& question);
    void MontreImpossibleSupprimer();

    // The button that Enter presses (none: the boxes take Enter).
    QPushButton* boutonDefaut_ = nullptr;
    // The registration loaded in modify mode, as it was read.
    int repriseLue_ = 0;
    // The entry box that had the focus last in the list stage.
    int derniereBoite_ = 1;
};
