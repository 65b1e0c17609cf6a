// The registration manager driven as a teacher drives it: by its menu
// items, typing in its boxes, with the files of the pupils' folder checked
// after each step.

#include <QClipboard>
#include <QPointer>

#include "app/MessagesCommuns.h"
#include "data/GroupesEleves.h"
#include "tests/records/Inscription.h"
#include "tests/support/Saisie.h"
#include "ui/Texte.h"

namespace {

using test::EcranInscription;

// Drives the registration manager as a teacher would, through the fixture in Inscription.h. Each
// test opens one of the four modes with Ouvre, picks a group with ChoisitGroupe, and types or
// clicks in the screen. It then checks the files in the pupils' folder, where the focus sits, the
// messages recorded by ui::MessagesTest and which controls are shown. Some steps finish on a timer
// tick, so ui::Horloge::Avance is called before checking them. Answers to questions are queued
// with MessagesTest::Reponses before the click that asks. The report screen is FauxBilanGestion,
// which records the rows chosen when it opened.
class Inscription : public EcranInscription {
protected:
    // The lines of a pupil file without their ends (Windows-1252).
    static std::vector<std::string> Lignes(const QString& chemin) {
        // If the file cannot be opened, the result is empty, so callers check the size before
        // indexing and fail instead of reading past the end.
        QFile fichier(chemin);
        std::vector<std::string> lignes;
        if (!fichier.open(QIODevice::ReadOnly)) return lignes;
        // Splitting on '\n' and then dropping one trailing '\r' handles both CRLF and LF files. A
        // final line end leaves one empty element at the end: "A\r\nB\r\n" gives "A", "B", "".
        for (const QByteArray& ligne : fichier.readAll().split('\n')) lignes.push_back(ligne.chopped(ligne.endsWith('\r') ? 1 : 0).toStdString());
        return lignes;
    }
    // For example, Fichier(7, "JEAB8DUP.EGK") is Groupe(7) + "/JEAB8DUP.EGK", and Groupe pads the
    // number to two digits ("%02d").
    QString Fichier(int groupe, const char* nom) const { return Groupe(groupe) + "/" + nom; }
};

TEST_F(Inscription, EachMenuItemOpensItsModeWithTheGroupsCreated) {
    struct Cas {
        Item item;
        int mode;
        const char* titre;
        const char* prompt;
        const char* action0;
    };
    // Each row lists a menu item, the ModeGestion value it must set, the main window title, the
    // group prompt and the caption of the first action button.
    const Cas cas[] = {
        {kInscrire, 0, "QUOBEL   Inscrire des utilisateurs", "Numéro du groupe (0 à 99) : ", "Inscription &suivante"},
        {kModifier, 1, "QUOBEL   Modifier des inscriptions", "Numéro du groupe désiré : ", "Choisir un autre &nom"},
        {kSupprimer, 2, "QUOBEL   Supprimer des inscriptions", "Numéro du groupe : ",
         "&Supprimer les inscriptions choisies"},
        {kResultats, 3, "QUOBEL   Afficher les résultats", "Numéro du groupe : ",
         "Visualiser les inscriptions &choisies"},
    };
    // Three group folders exist, so the group choice's Commande1 is enabled in every mode;
    // WithoutGroupsOnlyRegisteringGoesOn shows it disabled when no group exists.
    for (int groupe : {0, 5, 42}) QDir().mkpath(Groupe(groupe));
    for (const Cas& c : cas) {
        // Each case restarts from the home screen, because the previous case left the manager
        // open.
        Demarre(1);
        ASSERT_TRUE(Ouvre(c.item)) << c.titre;
        EXPECT_EQ(Etat().ModeGestion, c.mode);
        EXPECT_EQ(Etat().EcranCourant, 40);
        EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille1"));
        EXPECT_EQ(MDI1::Instance().windowTitle(), QString::fromUtf8(c.titre));
        EXPECT_EQ(Controle<QLabel>("Etiquette2")->text(), QString::fromUtf8(c.prompt));
        EXPECT_EQ(ecran_->Commande3[0]->text(), QString::fromUtf8(c.action0));
        EXPECT_EQ(Focus(), Boite(0));
        EXPECT_TRUE(ecran_->Commande1->isEnabled());
        // The group box stands right after its prompt.
        EXPECT_EQ(Boite(0)->x(), Controle<QLabel>("Etiquette2")->geometry().right() + 1);
        for (QPushButton* bouton : ecran_->Commande3) EXPECT_FALSE(bouton->isEnabled());
        // Only one of the three lists shows per mode: Liste1 when registering, Liste2 when
        // modifying, Liste3 when deleting or showing results. The name box appears in modes 0 and
        // 1 only.
        EXPECT_EQ(ecran_->Liste1->isVisible(), c.mode == 0);
        EXPECT_EQ(ecran_->Liste2->isVisible(), c.mode == 1);
        EXPECT_EQ(ecran_->Liste3->isVisible(), c.mode >= 2);
        EXPECT_EQ(Boite(1)->isVisible(), c.mode <= 1);
        EXPECT_EQ(ecran_->Commande4[0]->isVisible(), c.mode == 1 || c.mode == 2);
    }
}

TEST_F(Inscription, WithoutGroupsOnlyRegisteringGoesOn) {
    Ouvre(kModifier);
    // SetUp creates only the empty pupils' folder, so no group exists and the OK button starts
    // disabled.
    EXPECT_FALSE(ecran_->Commande1->isEnabled());
    // Every key in the group box is refused; Enter presses "&Quitter".
    Tape(Boite(0), "7");
    EXPECT_TRUE(Boite(0)->text().isEmpty());
    // Because the box refused the "7", Enter lands on "&Quitter" and the home screen comes back.
    Entree(Boite(0));
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("inscription"));

    Ouvre(kInscrire);
    // Registering may create a group, so OK stays enabled with no groups.
    EXPECT_TRUE(ecran_->Commande1->isEnabled());
    test::Capture(ecran_, "inscription-sans-groupe");
    // A letter does not go in; the group is created by OK.
    Tape(Boite(0), "a7");
    EXPECT_EQ(Boite(0)->text(), "7");
    Entree(Boite(0));
    // The group code keeps two digits ("07") while the number is 7, and the folder exists as soon
    // as OK is pressed.
    EXPECT_EQ(Etat().CodeGroupe, "07");
    EXPECT_EQ(Etat().NumeroGroupe, 7);
    EXPECT_TRUE(QFileInfo(Groupe(7)).isDir());
    // The list stage runs on the next tick; only then does the focus go to the first-name box.
    ui::Horloge::Avance(1);
    EXPECT_EQ(Focus(), Boite(1));
    EXPECT_EQ(Controle<QLabel>("Etiquette1(1)")->text(), "Fiche d'inscription #1");
    EXPECT_EQ(Controle<QLabel>("Etiquette3")->text(), QString::fromUtf8("Noms des  élèves"));
    // Back to the group choice: the new group is in the grid.
    ecran_->Commande3[2]->click();
    ui::Horloge::Avance(1);
    // GroupesCrees lists group 7, the only folder created so far.
    EXPECT_EQ(ModuleCommun::GroupesCrees(Etat().DossierEleves), std::vector<int>{7});
    EXPECT_TRUE(Boite(0)->text().isEmpty());
}

TEST_F(Inscription, ThreePupilsRegisteredModifiedDeletedThenTheGroup) {
    // --- Register three pupils by the keyboard.
    Ouvre(kInscrire);
    ChoisitGroupe("7");
    TapeInscription("Jean", "Dupont", "13", "5");
    // One registration gives exactly one file in the group folder.
    EXPECT_EQ(Noms(Groupe(7)), "JEAB8DUP.EGK");
    EXPECT_EQ(Focus(), Boite(1));
    // The activities, the start lesson and the retake answer stay for the next pupil.
    EXPECT_EQ(Boite(3)->text(), "13");
    EXPECT_EQ(Boite(4)->text(), "5");
    EXPECT_TRUE(Boite(1)->text().isEmpty());
    // Zoé gets no activities or lesson, so the "13" and "5" left from Jean are saved for her, as
    // zoe[5] and zoe[11] show.
    TapeInscription("Zoé", "Martin");
    // With list "0" the lesson box hides, so TapeInscription skips it and the nullptr lesson is
    // never typed.
    TapeInscription("léa", "bâ", "0");
    // Noms sorts the file names, so the new files appear in name order rather than in the order
    // they were registered.
    EXPECT_EQ(Noms(Groupe(7)), "JEAB8DUP.EGK,LEABMBA.AXF,ZOECEMAR.D1J");
    const std::vector<std::string> lea = Lignes(Fichier(7, "LEABMBA.AXF"));
    // Fails here before the fixed indexes below are read.
    ASSERT_GE(lea.size(), 34);
    // Pupil files are written in Windows-1252, so the accented capital is compared through Cp1252.
    EXPECT_EQ(lea[0], Cp1252("LÉA"));
    EXPECT_EQ(lea[4], "");  // the list 0: no plan, no start lesson
    EXPECT_EQ(lea[5], "0");
    // The start lesson is written padded with blanks; for list "0" it is " 0 ", while Zoé's lesson
    // 5 is " 5 ".
    EXPECT_EQ(lea[11], " 0 ");
    const std::vector<std::string> zoe = Lignes(Fichier(7, "ZOECEMAR.D1J"));
    EXPECT_EQ(zoe[5], "13");
    EXPECT_EQ(zoe[11], " 5 ");
    EXPECT_EQ(zoe[12], "-1 ");  // "Oui" to retakes, the setting's answer
    EXPECT_EQ(ecran_->Liste1->count(), 3);
    // Liste1 shows the last name before the first name, in capitals and sorted, so BÂ LÉA comes
    // first.
    EXPECT_EQ(ecran_->Liste1->item(0)->text(), QString::fromUtf8("BÂ LÉA"));
    // The form number is one past the three saved registrations.
    EXPECT_EQ(Controle<QLabel>("Etiquette1(1)")->text(), "Fiche d'inscription #4");

    // A homonym: the same names coded to the same file are refused.
    ui::MessagesTest::Efface();
    // These spellings give the same file as Jean Dupont's, so the registration is refused and no
    // fourth file appears.
    TapeInscription("Jéan", "Du-pont");
    EXPECT_EQ(DernierMessage(), VersUtf8(ModuleCommun::TexteHomonyme()));
    EXPECT_EQ(ui::MessagesTest::Montres().back().icone, ui::Icone::Information);
    EXPECT_EQ(Noms(Groupe(7)), "JEAB8DUP.EGK,LEABMBA.AXF,ZOECEMAR.D1J");
    EXPECT_EQ(Focus(), Boite(1));
    ecran_->Commande3[3]->click();  // "&Annuler": nothing saved, the home screen
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_EQ(Noms(Groupe(7)), "JEAB8DUP.EGK,LEABMBA.AXF,ZOECEMAR.D1J");

    // Jean has done a lesson of activity 3.
    {
        // Jean's file is read into the shared state, one result character is changed, and the file
        // is written back. InitialiseSession then resets the state so the manager starts from a
        // clean session.
        EtatCommun& e = Etat();
        ModuleCommun::LitFichierEleve(QFile::encodeName(Fichier(7, "JEAB8DUP.EGK")).toStdString(), 0);
        e.Resultats[3][0] = '8';
        ASSERT_TRUE(ModuleCommun::EcritFichierEleveSansMessage(QFile::encodeName(Fichier(7, "JEAB8DUP.EGK")).toStdString()));
        ModuleCommun::InitialiseSession();
    }

    // --- Modify Jean: new first name, his file renamed, his results kept.
    Ouvre(kModifier);
    ChoisitGroupe("7");
    // Liste2 is sorted by last name, so DUPONT JEAN sits at row 1, between BÂ LÉA and MARTIN ZOÉ.
    ASSERT_EQ(ecran_->Liste2->count(), 3);
    EXPECT_EQ(ecran_->Liste2->item(1)->text(), "DUPONT JEAN");
    EXPECT_EQ(Focus(), ecran_->Liste2);
    // "&Choisir" with no name chosen: the help box.
    Entree(ecran_->Liste2);
    EXPECT_NE(DernierMessage().find("Pour choisir un nom"), std::string::npos);
    // Home then Down makes row 1 (DUPONT JEAN) current without using the mouse.
    QTest::keyClick(ecran_->Liste2, Qt::Key_Home);
    QTest::keyClick(ecran_->Liste2, Qt::Key_Down);
    ASSERT_EQ(ecran_->Liste2->currentRow(), 1);
    Entree(ecran_->Liste2);  // "&Choisir" is the default button
    EXPECT_EQ(Focus(), Boite(1));
    EXPECT_EQ(Boite(1)->text(), "JEAN");
    EXPECT_EQ(Boite(3)->text(), "13");
    EXPECT_EQ(Boite(4)->text(), "5");
    // Option1[3] is the "Oui" answer to retakes, which matches the "-1 " saved for Jean by the
    // first registration.
    EXPECT_TRUE(ecran_->Option1[3]->isChecked());
    Boite(1)->clear();
    Tape(Boite(1), "Jules");
    // Saving a changed first name renames the file (JEAB8DUP.EGK becomes JULDJDUP.EGL) and
    // refreshes row 1 of the list.
    ecran_->Commande3[0]->click();  // "Choisir un autre &nom"
    EXPECT_EQ(Noms(Groupe(7)), "JULDJDUP.EGL,LEABMBA.AXF,ZOECEMAR.D1J");
    const std::vector<std::string> jules = Lignes(Fichier(7, "JULDJDUP.EGL"));
    EXPECT_EQ(jules[0], "JULES");
    EXPECT_EQ(jules[16].substr(0, 1), "8");  // his result of activity 3, lesson 1
    EXPECT_EQ(ecran_->Liste2->item(1)->text(), "DUPONT JULES");
    ui::Horloge::Avance(1);
    EXPECT_EQ(Focus(), ecran_->Liste2);
    ecran_->Commande4[1]->click();  // "&Annuler": the group choice
    ui::Horloge::Avance(1);
    EXPECT_EQ(Focus(), Boite(0));
    ecran_->Commande2->click();

    // --- Delete one registration.
    Ouvre(kSupprimer);
    ChoisitGroupe("7");
    ASSERT_EQ(ecran_->Liste3->count(), 3);
    // NoUpdate moves the current row without selecting it, so Space is what selects row 2 (MARTIN
    // ZOÉ), whose file ZOECEMAR.D1J is deleted below.
    ecran_->Liste3->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    QTest::keyClick(ecran_->Liste3, Qt::Key_Space);
    ASSERT_TRUE(ecran_->Liste3->item(2)->isSelected());
    // The answer is queued before the question is asked; the question box takes "Oui" from the
    // queue.
    ui::MessagesTest::Reponses({ui::Oui});
    Entree(ecran_->Liste3);  // "&Supprimer les inscriptions choisies" is the default button
    EXPECT_EQ(ui::MessagesTest::Montres().back().icone, ui::Icone::Question);
    EXPECT_EQ(DernierMessage(), "Désirez-vous supprimer les inscriptions sélectionnées?");
    EXPECT_EQ(Noms(Groupe(7)), "JULDJDUP.EGL,LEABMBA.AXF");
    ASSERT_EQ(ecran_->Liste3->count(), 2);
    EXPECT_EQ(ecran_->Liste3->item(1)->text(), "DUPONT JULES");

    // --- Delete the group.
    ui::MessagesTest::Reponses({ui::Non});
    ecran_->Commande3[1]->click();
    EXPECT_EQ(DernierMessage(), "Désirez-vous supprimer toutes les inscriptions de ce groupe?");
    EXPECT_EQ(Noms(Groupe(7)), "JULDJDUP.EGL,LEABMBA.AXF");
    ui::MessagesTest::Reponses({ui::Oui});
    ecran_->Commande3[1]->click();
    // With "Oui" the group folder goes with its files.
    EXPECT_FALSE(QFileInfo::exists(Groupe(7)));
    ui::Horloge::Avance(1);
    EXPECT_EQ(ecran_->Liste3->count(), 0);
    EXPECT_FALSE(ecran_->Commande1->isEnabled());  // no group left
    // Nothing is left in the pupils' folder once the only group is gone.
    EXPECT_EQ(Noms(eleves_), "");
}

TEST_F(Inscription, TheBoxesCheckAndMoveAsTheyShould) {
    Ouvre(kInscrire);
    ChoisitGroupe("3");
    // Name boxes: capitals, accented capitals, refused characters.
    Tape(Boite(1), " é-a'b!;ë c");
    EXPECT_EQ(Boite(1)->text(), QString::fromUtf8("É-A'B C"));
    // One letter: refused with the message, the focus stays.
    Tape(Boite(2), "X");
    Entree(Boite(2));
    EXPECT_EQ(DernierMessage(), "Écrire le nom de l'élève.");
    EXPECT_EQ(Focus(), Boite(2));
    // Up and Down move the focus between the name boxes.
    QTest::keyClick(Boite(2), Qt::Key_Up);
    EXPECT_EQ(Focus(), Boite(1));
    QTest::keyClick(Boite(1), Qt::Key_Down);
    EXPECT_EQ(Focus(), Boite(2));

    // The activity box: digits only, the panel of the activities beside it.
    Tape(Boite(2), "Y");
    Entree(Boite(2));
    EXPECT_EQ(Focus(), Boite(3));
    // Entering the activity box loads the "messages" panel and sets AideMessages to 1; the lesson
    // box later sets it to 2.
    EXPECT_TRUE(ui::Ecrans::EstCharge("messages"));
    EXPECT_EQ(Etat().AideMessages, 1);
    // A click on the list of names sends the focus back to the box.
    QTest::mouseClick(ecran_->Liste1->viewport(), Qt::LeftButton);
    EXPECT_EQ(Focus(), Boite(3));
    // Only digits go in: "1a(22" keeps "122". Enter then refuses the repeated 2.
    Tape(Boite(3), "1a(22");
    EXPECT_EQ(Boite(3)->text(), "122");
    Entree(Boite(3));
    EXPECT_EQ(DernierMessage(), "Le numéro « 2 » est écrit plus d'une fois.");
    EXPECT_EQ(Focus(), Boite(3));
    Boite(3)->clear();
    // Zero mixed with other numbers is refused.
    Tape(Boite(3), "05");
    Entree(Boite(3));
    EXPECT_EQ(DernierMessage(), "Le numéro zéro « 0 » doit être seul.\r\nEffacer les autres numéros.");
    // The list 0: no start lesson, straight to the retake answer.
    Boite(3)->clear();
    // Typing "0" keeps the lesson box hidden. Enter goes straight to the retake answer and closes
    // the "messages" panel.
    Tape(Boite(3), "0");
    EXPECT_TRUE(Boite(4)->isHidden());
    Entree(Boite(3));
    EXPECT_TRUE(Boite(4)->isHidden());
    EXPECT_EQ(Focus(), ecran_->Option1[3]);
    EXPECT_FALSE(ui::Ecrans::EstCharge("messages"));

    // The start lesson: shown when the activity box is left with a list.
    QTest::keyClick(ecran_->Option1[3], Qt::Key_Tab, Qt::ShiftModifier);
    Boite(3)->setFocus();
    Boite(3)->clear();
    Tape(Boite(3), "3");
    Entree(Boite(3));
    EXPECT_FALSE(Boite(4)->isHidden());
    EXPECT_EQ(Focus(), Boite(4));
    EXPECT_EQ(Etat().AideMessages, 2);
    // Neither 88 nor 0 is among the lessons offered for list "3", so both are refused and the
    // focus stays.
    for (const char* lecon : {"88", "0"}) {
        Boite(4)->clear();
        Tape(Boite(4), lecon);
        Entree(Boite(4));
        EXPECT_EQ(DernierMessage(), "Écrire un des numéros de leçon ci-dessus.") << lecon;
        EXPECT_EQ(Focus(), Boite(4));
    }
    // Emptying the activity list hides and empties the start lesson.
    Boite(3)->clear();
    EXPECT_TRUE(Boite(4)->isHidden());
    EXPECT_TRUE(Boite(4)->text().isEmpty());

    // "&Changer de &groupe" with the three boxes empty leaves without a check.
    Boite(1)->clear();
    Boite(2)->clear();
    ui::MessagesTest::Efface();
    ecran_->Commande3[2]->click();
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    ui::Horloge::Avance(1);
    EXPECT_EQ(Focus(), Boite(0));
}

TEST_F(Inscription, WhatAnInputMethodPastesOrDropsKeepsOnlyWhatTheKeysLetIn) {
    struct Cas {
        int boite;
        const char* avant;
        const char* texte;
        const char* garde;
    };
    Ouvre(kInscrire);
    test::VerifieVoies(Boite(0), "", "a", "");  // no "Groupe 0a" later
    // The letter is dropped and only two digits are kept: "0", "7", and then "8" is refused.
    test::VerifieVoies(Boite(0), "", "0a78", "07");
    ChoisitGroupe("7");
    // Each row gives a box, its text before the insertion, the inserted text and what must remain.
    // For example, 23 letters plus "xyz" keep only the X, because 24 characters is the limit.
    const Cas cas[] = {
        {1, "", "jé/..;x", "JÉX"},
        {1, "", " o'neil-2 jr", "O'NEIL-2 JR"},  // no blank in an empty box, one after
        {2, "", "çàùâêîôûèë!", "ÇÀÙÂÊÎÔÛÈ"},
        {2, "ABCDEFGHIJKLMNOPQRSTUVW", "xyz", "ABCDEFGHIJKLMNOPQRSTUVWX"},  // 24 at most
        {3, "", "ab", ""},
        {3, "1", "3a(5", "135"},
        {4, "", "8x9", "89"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.boite) + " " + c.texte);
        // The start lesson takes text only beside an activity list.
        if (c.boite == 4) Boite(3)->setText("13");
        test::VerifieVoies(Boite(c.boite), QString::fromUtf8(c.avant), QString::fromUtf8(c.texte),
                           QString::fromUtf8(c.garde));
    }
}

TEST_F(Inscription, EditingKeysWorkInEveryBoxAndTheChosenGroupCanOnlyBeRead) {
    Ouvre(kInscrire);
    // The group box is tested before a group is chosen, while it can still be edited, and then
    // emptied so the choice can be typed.
    test::VerifieRaccourcis(Boite(0), "12");
    Boite(0)->clear();
    ChoisitGroupe("7");
    // With an activity list in box 3, the lesson box (4) accepts text for its checks.
    Boite(3)->setText("13");
    const std::pair<int, const char*> exemples[] = {{1, "LÉA"}, {2, "LE GALL"}, {3, "13"}, {4, "45"}};
    for (const auto& [boite, exemple] : exemples) {
        SCOPED_TRACE(boite);
        test::VerifieRaccourcis(Boite(boite), QString::fromUtf8(exemple));
    }

    // The group chosen is there to be read: selected and copied, nothing more.
    QLineEdit* groupe = Boite(0);
    // After the choice, OK is disabled and the group box only displays the chosen group.
    ASSERT_FALSE(Controle<QPushButton>("Commande1")->isEnabled());
    const QString choisi = groupe->text();
    test::Raccourci(groupe, QKeySequence::SelectAll);
    EXPECT_EQ(groupe->selectedText(), choisi);
    // The clipboard holds "5" first, so a working Copy shows up as the group's text replacing it.
    QApplication::clipboard()->setText("5");
    test::Raccourci(groupe, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), choisi);
    // Cut, Paste and Undo each leave the chosen group unchanged.
    for (QKeySequence::StandardKey raccourci : {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo}) {
        test::Raccourci(groupe, raccourci);
        EXPECT_EQ(groupe->text(), choisi) << QKeySequence(raccourci).toString().toStdString();
    }
    test::VerifieVoies(groupe, choisi, "5", choisi);
}

TEST_F(Inscription, AFullGroupIsRefused) {
    // Forty pupil files, each with a different name, reach the limit the message gives.
    RemplitGroupe(8, 40);
    ASSERT_EQ(QDir(Groupe(8)).entryList(QDir::Files).size(), 40);
    Ouvre(kInscrire);
    ChoisitGroupe("8");
    EXPECT_EQ(DernierMessage(), "Le groupe 8 contient 40 utilisateurs.\r\nChoisir un autre groupe.");
    EXPECT_EQ(Focus(), Boite(0));
    // The name box stays disabled, so nothing can be typed for a full group.
    EXPECT_FALSE(Boite(1)->isEnabled());

    // The 40th registration fills the group: back to the group choice, even
    // by "&Quitter", and nothing more is written.
    RemplitGroupe(9, 39);
    ChoisitGroupe("9");
    EXPECT_EQ(Focus(), Boite(1));
    // The boxes are filled without Enter, so only "&Quitter" saves the registration.
    Tape(Boite(1), "Dernier");
    Tape(Boite(2), "Inscrit");
    Tape(Boite(3), "0");
    ecran_->Commande3[4]->click();
    EXPECT_EQ(DernierMessage(), "Le groupe 9 contient 40 utilisateurs.\r\nChoisir un autre groupe.");
    // The 39 files plus the one saved by "&Quitter" make 40, and nothing beyond that is written.
    EXPECT_EQ(QDir(Groupe(9)).entryList(QDir::Files).size(), 40);
    EXPECT_TRUE(ui::Ecrans::EstCharge("inscription"));
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Boite(i)->text().isEmpty()) << i;
    ui::Horloge::Avance(1);
    EXPECT_EQ(Focus(), Boite(0));
}

TEST_F(Inscription, AnEmptyOrUnknownGroupIsRefusedOutsideRegistering) {
    // A folder holding only a non-pupil file counts as an empty group.
    QDir().mkpath(Groupe(4));
    Ecrit(Groupe(4) + "/notes.txt");
    Ouvre(kSupprimer);
    ChoisitGroupe("4");
    EXPECT_EQ(DernierMessage(), "Le groupe 4 est vide.\r\n\r\nChoisir un autre groupe.");
    EXPECT_EQ(ui::MessagesTest::Montres().back().icone, ui::Icone::Exclamation);
    EXPECT_EQ(Focus(), Boite(0));
    // Group 5 was never created, so it is refused outside registering and the box is emptied.
    ChoisitGroupe("5");
    EXPECT_EQ(DernierMessage(), "Écrire le numéro d'un des groupes déjà créés.");
    EXPECT_TRUE(Boite(0)->text().isEmpty());
    // OK stays enabled because group 4 still exists.
    EXPECT_TRUE(ecran_->Commande1->isEnabled());
    // An empty box.
    Entree(Boite(0));
    EXPECT_EQ(DernierMessage(), "Écrire le numéro du groupe.");
}

TEST_F(Inscription, DeletingAllGroupsTouchesOnlyThePupilFiles) {
    RemplitGroupe(1, 3);
    RemplitGroupe(2, 2);
    RemplitGroupe(3, 2);  // pupil files only: the folder goes with them
    // Files outside the pupil files: one outside the pupils' folder, a note, a subfolder holding a
    // file with a pupil-like name, a note in group 2, and two symbolic links.
    const QString dehors = donnees_->chemin() + "/dehors.txt";
    Ecrit(dehors);
    Ecrit(eleves_ + "/notes.txt");
    QDir().mkpath(eleves_ + "/photos");
    Ecrit(eleves_ + "/photos/JEAB8DUP.EGK");
    Ecrit(Groupe(2) + "/notes.txt");
    ASSERT_TRUE(QFile::link(dehors, eleves_ + "/lien.txt"));
    // This link inside group 1 has a pupil-like name but must survive the deletion.
    ASSERT_TRUE(QFile::link(dehors, Groupe(1) + "/LIENAALIE.AAA"));

    // Without the manager's password in this run the button stays disabled.
    Ouvre(kSupprimer);
    EXPECT_TRUE(ecran_->Commande4[0]->isVisible());
    EXPECT_FALSE(ecran_->Commande4[0]->isEnabled());
    ecran_->Commande2->click();

    // With NiveauAccorde set to 2, the delete-all button becomes enabled.
    Etat().NiveauAccorde = 2;
    Ouvre(kSupprimer);
    ASSERT_TRUE(ecran_->Commande4[0]->isEnabled());
    ui::MessagesTest::Reponses({ui::Non});
    ecran_->Commande4[0]->click();
    EXPECT_EQ(DernierMessage(),
              "Cette option permet de détruire tous les groupes.\r\n"
              "Désirez-vous supprimer toutes les inscriptions de tous les groupes?");
    EXPECT_EQ(Focus(), Boite(0));
    // The four files are three pupils and the link, all kept after "Non".
    EXPECT_EQ(QDir(Groupe(1)).entryList(QDir::Files).size(), 4);
    ui::MessagesTest::Reponses({ui::Oui});
    ecran_->Commande4[0]->click();
    ui::Horloge::Avance(1);

    // Group 3 held only pupil files, so its folder is gone. Groups 1 and 2 stay because of the
    // link and the note, and everything outside the groups is untouched.
    EXPECT_EQ(Noms(eleves_), "lien.txt,notes.txt,photos,quobe#01,quobe#02");
    EXPECT_EQ(Noms(Groupe(1)), "LIENAALIE.AAA");
    EXPECT_EQ(Noms(Groupe(2)), "notes.txt");
    EXPECT_EQ(Noms(eleves_ + "/photos"), "JEAB8DUP.EGK");
    EXPECT_TRUE(QFileInfo(dehors).isFile());
    EXPECT_TRUE(QFileInfo(eleves_ + "/lien.txt").isSymLink());
}

TEST_F(Inscription, ModifyingKeepsNamesLongerThanTheBoxesTake) {
    // A pupil file written elsewhere: a first name of 30 characters.
    EtatCommun& e = Etat();
    QDir().mkpath(Groupe(3));
    e.DossierGroupe = ModuleCommun::CheminDossierGroupe(3);
    // Thirty characters, more than the name boxes take when typing, as the 24-letter case shows.
    e.PrenomEleve = "MARIE-CHRISTINE-GWENDOLYNE-AN";
    e.NomEleve = "DUPONT";
    e.ActivitesChoisies = "13";
    e.LeconDepart = 5;
    ModuleCommun::NomFichierEleve();
    const QString fichier = QFile::decodeName(QByteArray::fromStdString(e.CheminFichierEleve));
    ASSERT_TRUE(ModuleCommun::EcritFichierEleveSansMessage(e.CheminFichierEleve));
    ModuleCommun::InitialiseSession();

    Ouvre(kModifier);
    ChoisitGroupe("3");
    // Commande4[0] loads the current row into the boxes, just as "&Choisir" does.
    ecran_->Liste2->setCurrentRow(0);
    ecran_->Commande4[0]->click();
    EXPECT_EQ(Boite(1)->text(), "MARIE-CHRISTINE-GWENDOLYNE-AN");
    Boite(3)->clear();
    Tape(Boite(3), "3");
    // Only the activities change, so the long first name is saved as it is.
    ecran_->Commande3[0]->click();
    const std::vector<std::string> lignes = Lignes(fichier);
    ASSERT_GE(lignes.size(), 6u);
    EXPECT_EQ(lignes[0], "MARIE-CHRISTINE-GWENDOLYNE-AN");
    EXPECT_EQ(lignes[5], "3");
    // The file keeps its name, and no second file appears.
    EXPECT_EQ(Noms(Groupe(3)), QFileInfo(fichier).fileName().toStdString());
}

TEST_F(Inscription, ARetakeValueOtherThanMinusOneShowsNonAndIsSavedAsZero) {
    struct Cas {
        int stockee;
        bool oui;
        const char* ecrite;
    };
    // Any stored retake value other than -1 shows "Non" and is saved as " 0 "; -1 shows "Oui" and
    // is saved as "-1 ".
    const Cas cas[] = {{1, false, " 0 "}, {2, false, " 0 "}, {-2, false, " 0 "}, {0, false, " 0 "}, {-1, true, "-1 "}};
    // Each case uses a new group (10, 11, …), so row 0 of Liste2 is always the file just written.
    int groupe = 10;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.stockee);
        EtatCommun& e = Etat();
        QDir().mkpath(Groupe(groupe));
        e.DossierGroupe = ModuleCommun::CheminDossierGroupe(groupe);
        e.PrenomEleve = "MARIE";
        e.NomEleve = "DUPONT";
        e.ActivitesChoisies = "13";
        e.LeconDepart = 5;
        e.RepriseEleve = c.stockee;
        ModuleCommun::NomFichierEleve();
        const QString fichier = QFile::decodeName(QByteArray::fromStdString(e.CheminFichierEleve));
        ASSERT_TRUE(ModuleCommun::EcritFichierEleveSansMessage(e.CheminFichierEleve));
        // The shared state is reset so the manager reads the retake value only from the file.
        ModuleCommun::InitialiseSession();

        Ouvre(kModifier);
        ChoisitGroupe(std::to_string(groupe).c_str());
        ecran_->Liste2->setCurrentRow(0);
        ecran_->Commande4[0]->click();
        EXPECT_EQ(ecran_->Option1[3]->isChecked(), c.oui);
        EXPECT_EQ(ecran_->Option1[4]->isChecked(), !c.oui);
        ecran_->Commande3[4]->click();  // "&Quitter" saves what the boxes show
        EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
        const std::vector<std::string> lignes = Lignes(fichier);
        ASSERT_GE(lignes.size(), 13u);
        EXPECT_EQ(lignes[12], c.ecrite);
        ++groupe;
    }
}

TEST_F(Inscription, ADeletionThatFailsSaysSoAndKeepsTheListAndTheFolder) {
    RemplitGroupe(5, 2);
    Ouvre(kSupprimer);
    ChoisitGroupe("5");
    ASSERT_EQ(ecran_->Liste3->count(), 2);
    // The files go behind the manager's back.
    for (const QString& fichier : QDir(Groupe(5)).entryList(QDir::Files)) QFile::remove(Groupe(5) + "/" + fichier);
    Ecrit(Groupe(5) + "/notes.txt");

    ecran_->Liste3->item(0)->setSelected(true);
    ui::MessagesTest::Reponses({ui::Oui});
    // In delete mode, Commande3[0] deletes the chosen rows after the queued "Oui".
    ecran_->Commande3[0]->click();
    EXPECT_EQ(DernierMessage(), "Impossible de supprimer le(s) inscription(s)");
    EXPECT_EQ(ui::MessagesTest::Montres().back().icone, ui::Icone::Exclamation);
    EXPECT_EQ(ecran_->Liste3->count(), 2);
    EXPECT_EQ(Focus(), ecran_->Liste3);

    ui::MessagesTest::Reponses({ui::Oui});
    // Deleting the whole group fails the same way; the note and the list stay as they were.
    ecran_->Commande3[1]->click();
    EXPECT_EQ(DernierMessage(), "Impossible de supprimer le(s) inscription(s)");
    EXPECT_EQ(Noms(Groupe(5)), "notes.txt");
    EXPECT_EQ(ecran_->Liste3->count(), 2);
    EXPECT_EQ(Focus(), ecran_->Liste3);
    // After the failure the manager's timer is not left running.
    EXPECT_FALSE(ecran_->Minuterie1->isEnabled());
}

TEST_F(Inscription, ResultsModeHandsTheChosenLinesToTheReport) {
    // Twelve pupils give rows 0 to 11.
    RemplitGroupe(6, 12);
    Ouvre(kResultats);
    ChoisitGroupe("6");
    ASSERT_EQ(ecran_->Liste3->count(), 12);
    EXPECT_TRUE(ecran_->Image3->isVisible());
    // Nothing chosen: the help box.
    ecran_->Commande3[0]->click();
    EXPECT_NE(DernierMessage().find("Pour choisir une inscription"), std::string::npos);
    EXPECT_TRUE(test::BilansOuverts().empty());
    // Rows 4 and 7 are chosen; the report records them when it opens.
    ecran_->Liste3->item(4)->setSelected(true);
    ecran_->Liste3->item(7)->setSelected(true);
    ecran_->Commande3[0]->click();
    ASSERT_EQ(test::BilansOuverts().size(), 1u);
    EXPECT_EQ(test::BilansOuverts().back().lignes, (std::vector<int>{4, 7}));
    EXPECT_EQ(test::BilansOuverts().back().choisies, 2);
    EXPECT_EQ(test::BilansOuverts().back().eleve, 0);
    // With 12 rows, the last index is 11.
    EXPECT_EQ(Etat().DernierRangListe, 11);
    // A click on the background closes the report.
    QTest::mouseClick(ecran_, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_EQ(Etat().BilanOuvert, 0);
    // Commande3[1] hands every row to the report, so 12 rows and 12 chosen registrations.
    ecran_->Commande3[1]->click();
    EXPECT_EQ(test::BilansOuverts().back().lignes.size(), 12u);
    EXPECT_EQ(test::BilansOuverts().back().choisies, 12);
    // Leaving closes the report with the manager.
    ecran_->Commande3[3]->click();
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
}

TEST_F(Inscription, UnloadedBeforeItsStagesNothingRunsAnyMore) {
    RemplitGroupe(2, 3);
    // Unloaded before the group choice's tick.
    MDI1::Instance().gestion_Click(kModifier);
    QPointer<inscription> ecran = ui::Ecrans::Trouve<inscription>("inscription");
    ASSERT_TRUE(ecran);
    // Unloading stops Minuterie1 at once, so advancing the clock later runs nothing.
    ui::Ecrans::Decharge("inscription");
    EXPECT_FALSE(ecran->Minuterie1->isEnabled());
    ui::Horloge::Avance(10);
    // Deferred deletes are processed here; the QPointer becomes null once the screen is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ecran);

    // Unloaded between the OK and the list stage's tick.
    Demarre(1);
    Ouvre(kModifier);
    ecran = ecran_;
    Tape(Boite(0), "2");
    Entree(Boite(0));
    // OK has started Minuterie2, which drives the list stage.
    ASSERT_TRUE(ecran->Minuterie2->isEnabled());
    // Leaving stops Minuterie2 before it fires and brings back the home screen, with
    // ActivitesChoisies set to "NUL".
    ecran->QuitteGestion();
    EXPECT_FALSE(ecran->Minuterie2->isEnabled());
    ui::Horloge::Avance(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ecran);
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_EQ(Etat().ActivitesChoisies, "NUL");
}

}  // namespace
