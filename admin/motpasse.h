#pragma once
// The password screen: who may use each of seven manager menus ("Tous",
// "Enseignant", "Gestionnaire") and the teacher's and the manager's
// passwords, written to the password file. A stored password is never shown:
// its box holds a fixed mask that means "unchanged" until something is typed.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string>

#include "ui/CalculEnFond.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

class motpasse : public ui::EcranEnfant {
    Q_OBJECT
public:
    motpasse();

    void Form_Load() override;
    void Form_Unload() override;

    // Shows the stored levels and, for each password that exists, the mask.
    void Minuterie1_Timer();
    // 0 saves and goes back to the home screen (a save that fails keeps the
    // screen); 1 shows the stored values again. While new passwords are
    // hashed the screen is busy and takes no other click.
    void Commande1_Click(int index);
    void Option1_GotFocus();
    void Texte1_GotFocus();
    void Option1_KeyDown(int index, int codeTouche);
    void Texte1_KeyDown(int index, int codeTouche);

    // Whether box index still stands for its stored password.
    bool Inchange(int index) const;
    // What the box shows for a stored password.
    static QString Masque();

    QWidget* Forme1 = nullptr;
    ui::TableauControles<QLabel> Etiquette1;  // (0..6) the rows, (7) and (8) the headings
    ui::TableauControles<QWidget> Image1;     // the row bars
    ui::TableauControles<QRadioButton> Option1;  // 3i, 3i + 1, 3i + 2: row i's "Tous", "Enseignant", "Gestionnaire"
    ui::TableauControles<QLabel> Etiquette3;
    ui::TableauControles<QLineEdit> Texte1;   // (0) the teacher's, (1) the manager's
    QLabel* Etiquette4 = nullptr;             // the help panel
    ui::TableauControles<QPushButton> Commande1;
    ui::Minuterie* Minuterie1 = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CreeRangees();
    void CreeMotsDePasse();
    void Dispose();
    // What a save writes: the access string and each password's hash ("" for
    // none), once the passwords typed are hashed.
    struct Sauvegarde {
        std::string acces;
        std::array<std::string, 2> empreintes;
        std::array<std::string, 2> aHacher;  // a password typed, its hash still to make
        bool echec = false;                  // a hash could not be made
    };
    void Enregistre();
    // The level chosen in each row (0 when none is selected).
    std::array<int, 7> NiveauxChoisis() const;
    Sauvegarde SauvegardeChoisie(const std::array<int, 7>& niveaux) const;
    // Makes the hashes still to make (slow on purpose).
    static void Hache(Sauvegarde& sauvegarde);
    // Writes the file, or says it cannot, and goes back to the home screen.
    void Ecrit(const Sauvegarde& sauvegarde);
    void RetourAccueil();
    // The selected option of a row, or its "Gestionnaire" when none is.
    QRadioButton* OptionDeRangee(int rangee) const;

    // Set while a box shows the mask of its stored password.
    std::array<bool, 2> inchange_{};
    ui::CalculEnFond calcul_{this};
};
