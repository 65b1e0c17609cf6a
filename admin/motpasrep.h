#pragma once
// The password prompt: shown by a manager menu item whose level has not been
// granted in this run. Its answer sets the level granted and hands the
// pending request on to the access check, which opens the tool or refuses.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/CalculEnFond.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"

class motpasrep : public ui::EcranEnfant {
    Q_OBJECT
public:
    motpasrep();

    void Form_Load() override;
    void Form_Unload() override;
    // The prompt keeps its place over the screen it was asked from.
    bool Mosaiquable() const override { return false; }

    // 0 "&OK" checks the password, 1 "&Annuler" gives up (level 0). While a
    // password is checked the prompt is busy and takes no other answer.
    void Commande1_Click(int index);

    QLabel* Etiquette1 = nullptr;
    QLabel* Etiquette2 = nullptr;
    QLineEdit* Texte1 = nullptr;
    ui::TableauControles<QPushButton> Commande1;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    // The level granted by the answer of button index: the prompt goes and
    // the request is handed on.
    void TransmetReponse(int niveau, int index);

    ui::CalculEnFond calcul_{this};
};
