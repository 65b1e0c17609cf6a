#pragma once
// The lesson sequence editor: two explanations and a free text box holding
// the sequence file's line. Saving keeps only the well-formed lesson numbers
// and writes them back; either button goes back to the home screen.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/Controles.h"
#include "ui/EcranEnfant.h"

class sequence : public ui::EcranEnfant {
    Q_OBJECT
public:
    sequence();

    void Form_Load() override;
    // 0 saves and leaves (a save that fails keeps the screen), 1 leaves
    // without saving.
    void Commande3_Click(int index);

    // The texts of the two explanations (Windows-1252).
    static std::string TexteEntrees();
    static std::string TexteActivites();

    // 0 the entries, 1 the nine activities.
    ui::TableauControles<QLabel> Label1;
    QPlainTextEdit* Text1 = nullptr;
    ui::TableauControles<QPushButton> Commande3;

private:
    void Dispose();
    bool Enregistre();
    void Retour();
};
