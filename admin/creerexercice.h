#pragma once
// The lesson editor of one activity: a chooser that lists the lessons of
// the activity's lesson file, then the chosen lesson in one box per item,
// with its description, a picture preview of the word being typed and the
// activity's writing instructions. Saving checks the lesson and writes its
// record; every way out goes back to the home screen.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/BoiteImage.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"
#include "ui/Forme.h"
#include "ui/Horloge.h"
#include "ui/ListeSimple.h"

class QKeyEvent;

class creerexercice : public ui::EcranEnfant {
    Q_OBJECT
public:
    creerexercice();

    void Form_Load() override;
    void Form_Unload() override;

    void CompteLecons();
    void OuvreLecon();
    void MontreDessin(int index);
    // Leaves CodeEtat at 0 when the lesson was written, -1 when it was
    // refused (after its message, with the focus on the box at fault).
    void EnregistreLecon();

    void Minuterie1_Timer();
    void Commande1_Click();
    void Liste1_DblClick();
    void Liste1_GotFocus();
    void Liste1_KeyDown(int codeTouche);
    void Texte1_KeyDown(int codeTouche);
    void Texte2_GotFocus(int index);
    void Texte2_KeyDown(int index, int codeTouche);
    // 3 "&Choisir une autre leçon", 4 "&Enregistrer et quitter", 5 quit.
    void Commande3_Click(int index);

    // Lessons in the file, as the index mode of the lesson reader counts them.
    int NbLeconsFichier = 0;
    int LongueurEnregistrement = 0;
    int LargeurItem = 0;
    // The picture the preview showed last (0 none).
    int DessinApercu = 0;

    ui::TableauControles<ui::FormeArrondie> Forme1;
    ui::TableauControles<QLabel> Etiquette2;
    ui::FormeArrondie* Forme2 = nullptr;
    QLabel* Etiquette6 = nullptr;
    ui::ListeSimple* Liste1 = nullptr;
    QPushButton* Commande1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Texte1 = nullptr;
    ui::BoiteImage* Picture1 = nullptr;
    QLabel* Label3 = nullptr;
    ui::TableauControles<QLabel> Label2;
    ui::TableauControles<QLineEdit> Texte2;
    QLabel* Etiquette7 = nullptr;
    // Elements 3 to 5; 0 to 2 do not exist.
    ui::TableauControles<QPushButton> Commande3;
    ui::Minuterie* Minuterie1 = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CreeControles();
    void Dispose();
    void CreeBoites();
    bool Texte1_Touche(const QKeyEvent& touche);
    bool Texte2_Touche(int index, const QKeyEvent& touche);
    void MontreBoites(bool visible);
    void RemplitBoites();
    int DerniereBoite() const;
    void RetourAccueil();

    // Enter in the chooser's field presses "&Choisir" while it is the default button.
    bool choisirParDefaut_ = false;
};
