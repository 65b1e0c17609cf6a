// The identification card of the home screen: its controls and their places.

#include <QPainter>
#include <cmath>

#include "commun/EtatCommun.h"
#include "pupil/Feuille1.h"
#include "ui/Controles.h"
#include "ui/Echelle.h"
#include "ui/Forme.h"
#include "ui/Texte.h"

namespace {

// Builds and lays out the home screen's identification card: a grey rounded shape, four black
// labels, three boxes for the group, first name and name, and the "&OK" and "&Corriger" buttons.
// CreeFiche creates the widgets and their tab order, DisposeFiche sets their fonts and places them
// in twips, and MontreFiche shows or hides the whole card at once. CreeFiche must run before the
// other two, since they use the pointers and arrays it fills.
QString T(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

void Feuille1::CreeFiche() {
    // The card's grey rounded shape with its black border.
    Forme1 = new ui::FormeArrondie(this, "Forme1", QColor(192, 192, 192), 3);
    // Index 3 is the card's title and indices 0 to 2 label the boxes, though DisposeFiche puts
    // label 1 beside box 2 and label 2 beside box 1.
    const char* textes[4] = {"Le numéro de ton groupe :", "Ton nom :", "Ton prénom :", "Fiche d'identification"};
    for (int i = 0; i < 4; ++i) {
        QLabel* etiquette = ui::CreeEtiquette(this, ui::NomIndice("etiquette2", i), textes[i]);
        ui::CouleurTexte(etiquette, Qt::black);
        etiquette2.push_back(etiquette);
    }
    // The group box takes at most two characters, and each name box takes 24.
    const int longueurs[3] = {2, 24, 24};
    for (int i = 0; i < 3; ++i) {
        auto* boite = new QLineEdit(this);
        boite->setObjectName(ui::NomIndice(T("élève"), i));
        boite->setMaxLength(longueurs[i]);
        ui::CouleurFond(boite, QColor(192, 192, 192));
        ui::CouleurTexte(boite, Qt::black);
        eleve.push_back(boite);
    }
    Commande1 = new QPushButton(T("&OK"), this);
    Commande1->setObjectName("Commande1");
    Commande1->setDefault(true);
    Commande2 = new QPushButton(T("&Corriger"), this);
    Commande2->setObjectName("Commande2");
    // Buttons keep the usual face, not the screen's colour.
    for (QPushButton* bouton : {Commande1, Commande2}) {
        QPalette palette = bouton->palette();
        palette.setColor(QPalette::Button, QColor(212, 208, 200));
        palette.setColor(QPalette::ButtonText, Qt::black);
        bouton->setPalette(palette);
    }
    // Tab runs through the group, first name and name boxes and then the two buttons, which is the
    // card's top-to-bottom order.
    setTabOrder(eleve[0], eleve[1]);
    setTabOrder(eleve[1], eleve[2]);
    setTabOrder(eleve[2], Commande1);
    setTabOrder(Commande1, Commande2);
}

void Feuille1::DisposeFiche() {
    ui::PlaceTwips(Forme1, 2040, 2580, 5415, 2520);
    // Lowered so that the shape stays behind the labels, boxes and buttons drawn over it.
    Forme1->lower();
    for (QLabel* etiquette : etiquette2) etiquette->setFont(ui::Police("Arial", 10.5, true));
    etiquette2[3]->setFont(ui::Police("Arial", 12, true));
    // The title is placed by its top-left corner and sized to its text instead of being given a
    // fixed box.
    etiquette2[3]->move(ui::Pixels(3480), ui::Pixels(2640));
    etiquette2[3]->adjustSize();
    ui::PlaceTwips(etiquette2[0], 2160, 3120, 2895, 375);
    ui::PlaceTwips(etiquette2[2], 2160, 3600, 1455, 375);
    ui::PlaceTwips(etiquette2[1], 2490, 4080, 1095, 375);
    ui::PlaceTwips(eleve[0], 5040, 3120, 495, 372);
    ui::PlaceTwips(eleve[1], 3600, 3600, 3615, 372);
    ui::PlaceTwips(eleve[2], 3600, 4080, 3615, 372);
    for (QLineEdit* boite : eleve) boite->setFont(ui::Police("Arial", 10.5, true));
    ui::PlaceTwips(Commande1, 3360, 4560, 855, 435);
    ui::PlaceTwips(Commande2, 4680, 4560, 1335, 435);
    Commande1->setFont(ui::Police("Arial", 12, true));
    Commande2->setFont(ui::Police("Arial", 12, true));
}

void Feuille1::MontreFiche(bool visible) {
    Forme1->setVisible(visible);
    for (QLabel* etiquette : etiquette2) etiquette->setVisible(visible);
    for (QLineEdit* boite : eleve) boite->setVisible(visible);
    Commande1->setVisible(visible);
    Commande2->setVisible(visible);
}
