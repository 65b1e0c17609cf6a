// The identification card on the home screen, typed as a pupil types.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/Ecrans.h"
#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "lessons/PlanLecons.h"
#include "pupil/Feuille1.h"
#include "tests/support/Saisie.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Echelle.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

// Builds a QString from UTF-8 so that accented control names and texts reach Qt intact.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Records the (activity, lesson) pairs opened by LecteurNoteur. As a function-local static it
// outlives each screen; Demarre clears it.
std::vector<std::pair<int, int>>& LeconsOuvertes() {
    static std::vector<std::pair<int, int>> ouvertes;
    return ouvertes;
}

// The activity player as the dispatcher opens it: notes the lesson.
class LecteurNoteur : public ui::EcranEnfant {
public:
    // Registered under the name Feuille4, with the size 9600 by 6645 that the home screen's window
    // also uses.
    LecteurNoteur() : EcranEnfant("Feuille4", 9600, 6645) {}
    // The lesson is recorded when the screen loads, from Activite and NumeroLecon as they stand in
    // the shared state at that moment.
    void Form_Load() override { LeconsOuvertes().push_back({Etat().Activite, Etat().NumeroLecon}); }
};

class Inscription : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        ASSERT_TRUE(eleves_.isValid());
        // donnees_ gives the data folder whose sequence.qob is written next, so the plans built in
        // the tests come from a known sequence.
        donnees_ = std::make_unique<test::CopieDonnees>();
        QFile sequence(donnees_->chemin() + "/sequence.qob");
        ASSERT_TRUE(sequence.open(QIODevice::WriteOnly));
        sequence.write("101 201 102 202 301 103 \r\n");
        sequence.close();
        // Demarre runs last, once the pupils' folder and the sequence file exist.
        Demarre();
    }
    void TearDown() override {
        // The lesson reader is reset with an empty function before the screens and the fixture are
        // torn down.
        ModuleCommun::RemplaceLecteurLecons({});
        EnregistreEcrans();
        ProgrammeTest::TearDown();
        // The data folder goes last, after the program no longer uses it.
        donnees_.reset();
    }

    // A fresh run of the program on the same folders (a new day).
    void Demarre(double echelle = 1) {
        // Everything is reset and the session is read again, so a second Demarre within one test
        // acts as a new day on the same files.
        test::RemetProgrammeAZero();
        EtatCommun& e = Etat();
        e.Reprise = -1;
        ModuleCommun::InitialiseSession();
        e.DossierEleves = eleves_.path().toStdString() + "/";
        e.MenuLecons = 0;
        // Conservation 0 means a self-chosen list is not kept, and SansInscription 0 lets an
        // unknown pupil register himself; tests set -1 to change that.
        e.Conservation = 0;
        e.SansInscription = 0;
        e.Critere = 2;
        e.EchelleTaille = echelle;
        e.FacteurPolice = 1;
        e.EchellePosition = echelle;
        // The whole home screen in the window, whatever the scale.
        test::MontreFenetre(ui::Pixels(9600), ui::Pixels(6645) + MDI1::Instance().menuBar()->sizeHint().height());
        // Forgets the lessons opened in an earlier run within the same test.
        LeconsOuvertes().clear();
        // From here on, opening Feuille4 gives a LecteurNoteur, so opening a lesson only records
        // it.
        ui::Ecrans::Enregistre("Feuille4", [] { return new LecteurNoteur(); });
        // Every lesson is full: no item field begins with a blank.
        ModuleCommun::RemplaceLecteurLecons([](int&, int&) {
            // Lengths are indexed by Etat().Activite from 1 to 9, and index 0 is unused. The
            // record read is that many x's followed by "lecon ", with CodeEtat set to 0.
            constexpr int kLongueursItems[10] = {0, 360, 144, 108, 450, 1140, 792, 1224, 450, 1140};
            Etat().EnregistrementLu = std::string(kLongueursItems[Etat().Activite], 'x') + "lecon ";
            Etat().CodeEtat = 0;
        });
        // The home screen is loaded by its name; the cast gives null if Feuille1 is another type,
        // and the assertion stops the test then.
        ecran_ = dynamic_cast<Feuille1*>(ui::Ecrans::Charge("Feuille1"));
        ASSERT_NE(ecran_, nullptr);
        ui::Ecrans::Mosaique();
    }

    // Finds a control of the home screen by its object name, which carries the array index, as in
    // "élève(0)"; the result is null if the name is absent or the type differs.
    template <class T = QWidget>
    T* Controle(const char* nom) const {
        return ecran_->findChild<T*>(U(nom));
    }
    QLineEdit* Boite(const char* nom) const { return Controle<QLineEdit>(nom); }
    QPushButton* Bouton(const char* nom) const { return Controle<QPushButton>(nom); }

    // Typed text goes through the boxes' filters, as the tests below rely on.
    static void Tape(QWidget* controle, const char* utf8) { test::Tape(controle, utf8); }
    static void Entree(QWidget* controle) { QTest::keyClick(controle, Qt::Key_Return); }

    // Fills the card as a pupil does: each box then Enter.
    void Identifie(const char* groupe, const char* prenom, const char* nom) {
        // The card is expected to open with the focus in the group box. Enter in each box moves on
        // to the next one.
        EXPECT_TRUE(Boite("élève(0)")->hasFocus());
        Tape(Boite("élève(0)"), groupe);
        Entree(Boite("élève(0)"));
        Tape(Boite("élève(1)"), prenom);
        Entree(Boite("élève(1)"));
        Tape(Boite("élève(2)"), nom);
        Entree(Boite("élève(2)"));  // "&OK" is the default button there
    }
    // Answers "&Oui" and fills the lesson-choice frame.
    void Inscrit(const char* activites, const char* depart) {
        // Cadre2 is the question put to an unknown pupil; O is the key of "&Oui" on Commande5(0).
        ASSERT_TRUE(Controle("Cadre2")->isVisible());
        QTest::keyClick(Bouton("Commande5(0)"), Qt::Key_O);
        // The lesson-choice frame opens only on the next tick of the timer, so the clock moves one
        // step.
        ui::Horloge::Avance(1);
        ASSERT_TRUE(Controle("Cadre1")->isVisible());
        Tape(Boite("Texte1(0)"), activites);
        Entree(Boite("Texte1(0)"));
        // An empty depart leaves the start-lesson box untouched.
        if (*depart) {
            Tape(Boite("Texte1(1)"), depart);
            Entree(Boite("Texte1(1)"));
        }
    }

    // Group folders are named on two digits, so callers pass "07", not "7".
    QString DossierGroupe(const char* deuxChiffres) const { return eleves_.path() + "/quobe#" + deuxChiffres; }
    QStringList FichiersGroupe(const char* deuxChiffres) const {
        return QDir(DossierGroupe(deuxChiffres)).entryList(QDir::Files);
    }
    // Returns the lines of a pupil file without their CR LF ends, and an empty list if the file
    // cannot be opened. The empty piece after the final newline is dropped, so the size is the
    // number of written lines.
    static QList<QByteArray> Lignes(const QString& chemin) {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> lignes = fichier.readAll().split('\n');
        if (!lignes.isEmpty() && lignes.back().isEmpty()) lignes.pop_back();
        for (QByteArray& ligne : lignes) ligne.chop(ligne.endsWith('\r') ? 1 : 0);
        return lignes;
    }
    // Text of the last message box shown, in UTF-8; empty when none was shown.
    static std::string DernierMessage() {
        const auto& montres = ui::MessagesTest::Montres();
        return montres.empty() ? std::string() : VersUtf8(montres.back().texte);
    }

    QTemporaryDir eleves_;
    std::unique_ptr<test::CopieDonnees> donnees_;
    Feuille1* ecran_ = nullptr;
};

TEST_F(Inscription, BoxesKeepOnlyWhatTheyAdmit) {
    struct Cas {
        const char* boite;
        const char* tape;
        const char* garde;
    };
    const Cas cas[] = {
        {"élève(0)", "a7-x3", "73"},     {"élève(0)", "123", "12"},
        {"élève(1)", "élodie", "ÉLODIE"}, {"élève(1)", " ë_léa", "LÉA"},
        {"élève(2)", "o'neil-2 jr", "O'NEIL-2 JR"}, {"élève(2)", "../x\\y", "XY"},
        {"élève(2)", "çàùâêîôûè", "ÇÀÙÂÊÎÔÛÈ"},
    };
    for (const Cas& c : cas) {
        // Each row starts from a cleared box, so rows do not add up.
        QLineEdit* boite = Boite(c.boite);
        boite->clear();
        Tape(boite, c.tape);
        EXPECT_EQ(boite->text(), U(c.garde)) << c.boite << " " << c.tape;
    }
    QLineEdit* nom = Boite("élève(2)");
    nom->clear();
    Tape(nom, "ab");
    // Backspace passes the filter and deletes the last character, "B", leaving "A".
    QTest::keyClick(nom, Qt::Key_Backspace);
    EXPECT_EQ(nom->text(), "A");
    // The box limits match the filter lengths: 24 for the name, 2 for the group, 9 for the
    // activities and 2 for the start lesson.
    EXPECT_EQ(nom->maxLength(), 24);
    EXPECT_EQ(Boite("élève(0)")->maxLength(), 2);
    EXPECT_EQ(Boite("Texte1(0)")->maxLength(), 9);
    EXPECT_EQ(Boite("Texte1(1)")->maxLength(), 2);
    EXPECT_EQ(Boite("élève(2)")->contextMenuPolicy(), Qt::NoContextMenu);  // nothing pasted past the filter
}

TEST_F(Inscription, PastedTextKeepsOnlyWhatTheKeysLetIn) {
    // The clipboard holds signs the boxes refuse, an underscore and a lower-case accented letter,
    // so the paste shows both dropping and capitals; the blank passes because the box is no longer
    // empty by then.
    QApplication::clipboard()->setText(U("../é_x 1"));
    QLineEdit* nom = Boite("élève(2)");
    // The paste keys paste, through the same filter as the keys.
    QTest::keyClick(nom, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nom->text(), U("ÉX 1"));
    nom->clear();
    // Shift+Insert is the other paste key and gives the same text.
    QTest::keyClick(nom, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(nom->text(), U("ÉX 1"));
    nom->clear();
    nom->paste();  // as the mouse's middle button does
    EXPECT_EQ(nom->text(), U("ÉX 1"));
    QLineEdit* groupe = Boite("élève(0)");
    QApplication::clipboard()->setText("/7");
    // The slash is refused, leaving only the digit.
    groupe->paste();
    EXPECT_EQ(groupe->text(), "7");
    // Tab still moves on.
    QTest::keyClick(groupe, Qt::Key_Tab);
    EXPECT_TRUE(Boite("élève(1)")->hasFocus());
}

TEST_F(Inscription, WhatAnInputMethodPastesOrDropsKeepsOnlyWhatTheKeysLetIn) {
    struct Cas {
        const char* boite;
        const char* avant;
        const char* texte;
        const char* garde;
    };
    const Cas cas[] = {
        {"élève(0)", "", "a7-x3", "73"},
        {"élève(1)", "", " jé/..;x", "JÉX"},
        {"élève(1)", "L", " éa", "L ÉA"},  // a blank once the box holds something
        {"élève(2)", "", "o'neil-2 jr", "O'NEIL-2 JR"},
        {"élève(2)", "", "ë_ç", "Ç"},
        {"élève(2)", "ABCDEFGHIJKLMNOPQRSTUVW", "xyz", "ABCDEFGHIJKLMNOPQRSTUVWX"},  // 24 at most
        {"Texte1(0)", "", "1a3", "13"},
        {"Texte1(1)", "", "b45c6", "45"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.boite) + " " + c.texte);
        // The start lesson takes text only beside an activity list.
        if (std::string(c.boite) == "Texte1(1)") Boite("Texte1(0)")->setText("3");
        // Each row starts from avant and must end at garde, whichever way the text comes in; a
        // 23-letter name takes only the "X" of "xyz".
        test::VerifieVoies(Boite(c.boite), U(c.avant), U(c.texte), U(c.garde));
    }
}

TEST_F(Inscription, EditingKeysWorkInEveryBox) {
    // The start-lesson box admits text only beside an activity list, so Texte1(0) is given one
    // first.
    Boite("Texte1(0)")->setText("3");
    const std::pair<const char*, const char*> exemples[] = {
        {"élève(0)", "12"}, {"élève(1)", "LÉA"}, {"élève(2)", "LE GALL"}, {"Texte1(0)", "13"}, {"Texte1(1)", "45"}};
    for (const auto& [boite, exemple] : exemples) {
        SCOPED_TRACE(boite);
        // Each box is checked with an example of text it admits.
        test::VerifieRaccourcis(Boite(boite), U(exemple));
    }
}

TEST_F(Inscription, ShortBoxesGiveTheirHintAndKeepTheFocus) {
    QLabel* indice = Controle<QLabel>("Etiquette4");
    EXPECT_FALSE(Bouton("Commande1")->isEnabled());  // not while the focus is in the group box
    // Enter in the empty group box does not move on: it shows the hint and keeps the focus.
    Entree(Boite("élève(0)"));
    EXPECT_TRUE(indice->isVisible());
    EXPECT_EQ(indice->text(), U("\nÉcris le numéro de ton groupe.\n"));
    EXPECT_TRUE(Boite("élève(0)")->hasFocus());
    // The centre of the hint stands at x 7700.
    EXPECT_NEAR(indice->x() + indice->width() / 2.0, 7700 / 15.0, 1);
    test::Capture(&MDI1::Instance(), "carte-indice-echelle-1");
    Tape(Boite("élève(0)"), "7");  // the next key hides it
    EXPECT_FALSE(indice->isVisible());
    Entree(Boite("élève(0)"));
    // With one letter in the first-name box, Enter still gives the first-name hint and keeps the
    // focus.
    Tape(Boite("élève(1)"), "a");
    Entree(Boite("élève(1)"));
    EXPECT_EQ(indice->text(), U("\nÉcris ton prénom.\n"));
    EXPECT_TRUE(Boite("élève(1)")->hasFocus());
    // One letter and a blank pass; the name is stored trimmed.
    Tape(Boite("élève(1)"), " ");
    Entree(Boite("élève(1)"));
    EXPECT_TRUE(Boite("élève(2)")->hasFocus());
    EXPECT_TRUE(Bouton("Commande1")->isEnabled());  // only in the name box
    // Up goes back to the first-name box; typing there disables Commande1 again.
    QTest::keyClick(Boite("élève(2)"), Qt::Key_Up);
    EXPECT_TRUE(Boite("élève(1)")->hasFocus());
    Tape(Boite("élève(1)"), "x");
    EXPECT_FALSE(Bouton("Commande1")->isEnabled());
}

TEST_F(Inscription, NewPupilOfGroup7RegistersHimselfAndStartsHisPlan) {
    Identifie("7", "jean", "dupont");
    EXPECT_EQ(VersUtf8(ui::VersCp1252(Controle<QLabel>("Etiquette3(1)")->text())),
              "Dans le groupe 7,  personne ne s'appelle JEAN DUPONT.\n\nEst-ce une NOUVELLE inscription?");
    EXPECT_EQ(Controle("Cadre2")->windowTitle(), "Nouvelle inscription ?");
    // The focus lands on Commande5(0), the yes button, and Commande2 is disabled while the
    // question stands.
    EXPECT_TRUE(Bouton("Commande5(0)")->hasFocus());
    EXPECT_FALSE(Bouton("Commande2")->isEnabled());
    test::Capture(&MDI1::Instance(), "carte-question-echelle-1");

    QTest::keyClick(Bouton("Commande5(0)"), Qt::Key_O);
    EXPECT_FALSE(Controle("Cadre1")->isVisible());  // opens on the timer's tick
    ui::Horloge::Avance(1);
    EXPECT_TRUE(Controle("Cadre1")->isVisible());
    EXPECT_TRUE(Boite("Texte1(0)")->hasFocus());
    // The messages screen opens with the frame, with AideMessages at 1 for the activity box; it
    // moves to 2 when Enter reaches the start-lesson box.
    EXPECT_TRUE(ui::Ecrans::EstCharge("messages"));
    EXPECT_EQ(Etat().AideMessages, 1);
    EXPECT_FALSE(Boite("Texte1(1)")->isVisible());
    Tape(Boite("Texte1(0)"), "12");
    // The start-lesson box appears as soon as an activity list is typed.
    EXPECT_TRUE(Boite("Texte1(1)")->isVisible());
    test::Capture(&MDI1::Instance(), "carte-choix-echelle-1");
    Entree(Boite("Texte1(0)"));
    EXPECT_TRUE(Boite("Texte1(1)")->hasFocus());
    EXPECT_EQ(Etat().AideMessages, 2);
    EXPECT_TRUE(ui::Ecrans::EstCharge("messages"));
    Tape(Boite("Texte1(1)"), "1");
    Entree(Boite("Texte1(1)"));

    // His file, in his group's folder, with his names, activities and plan.
    ASSERT_EQ(FichiersGroupe("07"), QStringList{"JEAB8DUP.EGK"});
    const QList<QByteArray> lignes = Lignes(DossierGroupe("07") + "/JEAB8DUP.EGK");
    ASSERT_EQ(lignes.size(), 34);
    EXPECT_EQ(lignes[0], "JEAN");
    EXPECT_EQ(lignes[1], "DUPONT");
    EXPECT_EQ(lignes[4], "AeBeAfBfAg");
    EXPECT_EQ(lignes[5], "12");
    EXPECT_EQ(lignes[11], " 1 ");
    EXPECT_EQ(lignes[14], QByteArray(100, '#'));
    // The dispatcher has his plan and opened its first lesson; the home screen is closed.
    EXPECT_EQ(Etat().ListeLecons, "AeBeAfBfAg");
    EXPECT_EQ(Etat().EleveIdentifie, 1);
    EXPECT_EQ(LeconsOuvertes(), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("messages"));
    // The manager menu is disabled while a pupil is identified.
    EXPECT_FALSE(MDI1::Instance().gestionnaire->isEnabled());
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());

    // The next day he types his names differently and goes on where he stopped.
    Etat().RangListe = 2;
    ModuleCommun::EcritFichierEleve(Etat().CheminFichierEleve);
    Demarre();
    // The group on two digits, mixed case and a trailing blank still find the same file.
    Identifie("07", "Jean ", "Dupont");
    // This time activity 1, lesson 2 opens, from the rank saved.
    EXPECT_EQ(LeconsOuvertes(), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(Etat().ListeLecons, "AeBeAfBfAg");
    EXPECT_EQ(Etat().RangListe, 2);
    EXPECT_EQ(Etat().EleveIdentifie, 1);
    EXPECT_EQ(FichiersGroupe("07").size(), 1);
    // The window title starts with his first name.
    EXPECT_EQ(MDI1::Instance().windowTitle().left(8), "JEAN -- ");
}

TEST_F(Inscription, APupilWhosePlanIsDoneIsToldSoAndGetsTheCardBack) {
    Identifie("7", "jean", "dupont");
    Inscrit("12", "1");
    Etat().RangListe = 5;  // the five lessons of his plan are done
    // The file is written so that the next run reads the finished plan.
    ModuleCommun::EcritFichierEleve(Etat().CheminFichierEleve);
    Demarre();
    Identifie("7", "jean", "dupont");
    EXPECT_EQ(DernierMessage(), "Tu as terminé les leçons choisies.");
    EXPECT_TRUE(LeconsOuvertes().empty());
    auto* accueil = dynamic_cast<Feuille1*>(ui::Ecrans::Trouve("Feuille1"));
    ASSERT_NE(accueil, nullptr);
    EXPECT_NE(accueil, ecran_);  // loaded afresh
    // The card, Forme1, is shown again within the new screen.
    EXPECT_TRUE(accueil->Forme1->isVisibleTo(accueil));
    EXPECT_EQ(Etat().EleveIdentifie, 0);
}

// Another computer registers a namesake while this pupil chooses his
// lessons: its file is never replaced; he is told of the namesake and keeps
// what he typed, adds a number to his name and registers.
TEST_F(Inscription, ANamesakeRegisteredMeanwhileElsewhereIsNeverOverwritten) {
    Identifie("7", "jean", "dupont");
    QTest::keyClick(Bouton("Commande5(0)"), Qt::Key_O);
    ui::Horloge::Avance(1);
    Tape(Boite("Texte1(0)"), "12");
    Entree(Boite("Texte1(0)"));
    Tape(Boite("Texte1(1)"), "3");
    // The file he would get is created now, after his choice of lessons and before his Enter, as
    // another computer would create it.
    QFile autre(DossierGroupe("07") + "/JEAB8DUP.EGK");
    ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
    autre.write("ecrit ailleurs");
    autre.close();
    // Enter in the start-lesson box tries to register him and meets the existing file.
    Entree(Boite("Texte1(1)"));

    EXPECT_EQ(DernierMessage(), VersUtf8(ModuleCommun::TexteHomonyme()));
    EXPECT_EQ(ui::MessagesTest::Montres().size(), 1u);
    // The other file keeps its content.
    ASSERT_TRUE(autre.open(QIODevice::ReadOnly));
    EXPECT_EQ(autre.readAll(), "ecrit ailleurs");
    EXPECT_EQ(FichiersGroupe("07"), QStringList{"JEAB8DUP.EGK"});
    EXPECT_EQ(Etat().EleveIdentifie, 0);
    EXPECT_TRUE(LeconsOuvertes().empty());
    // ecran_ stays the home screen and keeps every value typed, so only the first name needs
    // changing.
    EXPECT_EQ(ui::Ecrans::Trouve("Feuille1"), ecran_);
    EXPECT_TRUE(Boite("élève(1)")->hasFocus());
    EXPECT_EQ(Boite("élève(0)")->text(), "7");
    EXPECT_EQ(Boite("élève(1)")->text(), "JEAN");
    EXPECT_EQ(Boite("élève(2)")->text(), "DUPONT");
    EXPECT_EQ(Boite("Texte1(0)")->text(), "12");
    EXPECT_EQ(Boite("Texte1(1)")->text(), "3");

    // End puts the cursor after JEAN, so the 2 lands at the end: JEAN2.
    QTest::keyClick(Boite("élève(1)"), Qt::Key_End);
    Tape(Boite("élève(1)"), "2");
    Entree(Boite("élève(1)"));
    // Enter in the name box submits the card again, now for JEAN2, who is unknown.
    Entree(Boite("élève(2)"));
    QTest::keyClick(Bouton("Commande5(0)"), Qt::Key_O);
    ui::Horloge::Avance(1);
    // The frame reopens with the activities he typed before.
    EXPECT_EQ(Boite("Texte1(0)")->text(), "12");
    // A click on Commande4(0) registers him with the start lesson 3 kept from the first try,
    // giving a second file in the group.
    QTest::mouseClick(Bouton("Commande4(0)"), Qt::LeftButton);
    EXPECT_EQ(FichiersGroupe("07").size(), 2);
    EXPECT_EQ(Etat().PrenomEleve, "JEAN2");
    EXPECT_EQ(Etat().LeconDepart, 3);
    EXPECT_EQ(Etat().EleveIdentifie, 1);
    EXPECT_EQ(LeconsOuvertes(), (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST_F(Inscription, APupilWhoChoosesHimselfGetsTheActivities) {
    Identifie("05", "léa", "bâ");
    // Group "05" is shown as typed, on two digits.
    EXPECT_EQ(VersUtf8(ui::VersCp1252(Controle<QLabel>("Etiquette3(1)")->text())).substr(0, 18),
              "Dans le groupe 05,");
    // Activities "0" with no start lesson: a pupil who chooses for himself.
    Inscrit("0", "");
    EXPECT_FALSE(Boite("Texte1(1)")->isVisible());
    ASSERT_EQ(FichiersGroupe("05"), QStringList{"LEABMBA.AXF"});
    const QList<QByteArray> lignes = Lignes(DossierGroupe("05") + "/LEABMBA.AXF");
    ASSERT_EQ(lignes.size(), 34);
    EXPECT_EQ(lignes[4], "");
    EXPECT_EQ(lignes[5], "0");
    // The home screen stays, showing the activity icons instead of the card.
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_EQ(ecran_->etiquette2[0]->text(), U("Choisir une des activités."));
    EXPECT_TRUE(ecran_->Image5[0]->isVisible());
    EXPECT_FALSE(ecran_->Forme1->isVisible());
    EXPECT_EQ(Etat().EleveIdentifie, 1);
    EXPECT_TRUE(LeconsOuvertes().empty());

    // Known the next day: the activities again, without a word.
    Demarre();
    // Names typed without accents still find his file, and the names taken are those stored in it.
    Identifie("5", "lea", "ba");
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_EQ(ecran_->etiquette2[0]->text(), U("Choisir une des activités."));
    EXPECT_EQ(Etat().NomEleve, ui::VersCp1252(U("BÂ")));  // the names of his file
    EXPECT_EQ(Etat().EleveIdentifie, 1);
    EXPECT_FALSE(MDI1::Instance().gestionnaire->isEnabled());
}

TEST_F(Inscription, CharactersWithTheCodesOfArrowsAreNotArrows) {
    // On a French keyboard "1" and "5" without Shift type "&" and "(", whose
    // codes are those of Up and Down.
    Identifie("7", "zoe", "martin");
    QTest::keyClick(Bouton("Commande5(0)"), Qt::Key_O);
    ui::Horloge::Avance(1);
    Tape(Boite("Texte1(0)"), "12");
    Entree(Boite("Texte1(0)"));
    // "(" is refused and neither moves the focus nor submits.
    Tape(Boite("Texte1(1)"), "1(");
    EXPECT_EQ(Boite("Texte1(1)")->text(), "1");
    EXPECT_TRUE(Boite("Texte1(1)")->hasFocus());
    EXPECT_TRUE(FichiersGroupe("07").isEmpty());
    // "&" leaves the focus in place too.
    Tape(Boite("Texte1(1)"), "&");
    EXPECT_TRUE(Boite("Texte1(1)")->hasFocus());
    // 5 after 1 gives start lesson 15, and Enter registers him.
    Tape(Boite("Texte1(1)"), "5");
    Entree(Boite("Texte1(1)"));
    ASSERT_EQ(FichiersGroupe("07").size(), 1);
    EXPECT_EQ(Etat().LeconDepart, 15);
}

TEST_F(Inscription, AFrameBoxThatFailsKeepsThePanelAndTheFocus) {
    Identifie("7", "zoe", "martin");
    // Activities "11" repeat a number, so Enter in the activity box gives a message and keeps the
    // focus there.
    Inscrit("11", "");
    EXPECT_EQ(DernierMessage(), "Le numéro « 1 » est écrit plus d'une fois.");
    EXPECT_TRUE(Boite("Texte1(0)")->hasFocus());
    EXPECT_TRUE(ui::Ecrans::EstCharge("messages"));
    EXPECT_EQ(Etat().AideMessages, 1);
    // Backspace leaves "1", which passes; start lesson 95 is then refused with its own message.
    QTest::keyClick(Boite("Texte1(0)"), Qt::Key_Backspace);
    Entree(Boite("Texte1(0)"));
    Tape(Boite("Texte1(1)"), "95");
    Entree(Boite("Texte1(1)"));
    EXPECT_EQ(DernierMessage(), "Écrire un des numéros de leçon ci-dessus.");
    EXPECT_TRUE(Boite("Texte1(1)")->hasFocus());
    EXPECT_TRUE(FichiersGroupe("07").isEmpty());
    // "&Annuler": back to the card, the panel closed, nothing written.
    QTest::mouseClick(Bouton("Commande4(1)"), Qt::LeftButton);
    EXPECT_FALSE(Controle("Cadre1")->isVisible());
    EXPECT_FALSE(ui::Ecrans::EstCharge("messages"));
    EXPECT_TRUE(Boite("élève(0)")->hasFocus());
    EXPECT_TRUE(FichiersGroupe("07").isEmpty());
}

TEST_F(Inscription, ANoGivesTheCorrectionHint) {
    // "dupond" is a misspelt name; Commande5(1) is the no button.
    Identifie("7", "jean", "dupond");
    QTest::mouseClick(Bouton("Commande5(1)"), Qt::LeftButton);
    QLabel* indice = Controle<QLabel>("Etiquette4");
    EXPECT_TRUE(indice->isVisible());
    EXPECT_EQ(indice->text(), U("Corrige le numéro du groupe\nou l'orthographe de ton nom."));
    // The hint is placed at 3000, 2450 twips, 15 twips to the pixel.
    EXPECT_EQ(indice->x(), 3000 / 15);
    EXPECT_EQ(indice->y(), 2450 / 15);
    EXPECT_FALSE(Controle("Cadre2")->isVisible());
    EXPECT_TRUE(Boite("élève(0)")->hasFocus());
    // Even ten ticks later the frame has not opened, so answering no writes nothing.
    ui::Horloge::Avance(10);
    EXPECT_FALSE(Controle("Cadre1")->isVisible());
    EXPECT_TRUE(FichiersGroupe("07").isEmpty());
}

TEST_F(Inscription, WithoutSelfRegistrationNothingIsWritten) {
    // -1 turns self-registration off, so the question offers no way to register.
    Etat().SansInscription = -1;
    Identifie("7", "jean", "dupont");
    EXPECT_EQ(Controle("Cadre2")->windowTitle(), "Utilisateur inconnu");
    EXPECT_FALSE(Bouton("Commande5(1)")->isVisibleTo(ecran_));
    EXPECT_EQ(Bouton("Commande5(0)")->text(), "&Continuer");
    EXPECT_EQ(Bouton("Commande5(0)")->x(), 1700 / 15);
    EXPECT_TRUE(Controle<QLabel>("Etiquette3(1)")->text().endsWith(U("\n\nVérifie la fiche d'identification.")));
    test::Capture(&MDI1::Instance(), "carte-inconnu-echelle-1");
    // O, the key of "&Oui", counts as "&Non" too.
    QTest::keyClick(Bouton("Commande5(0)"), Qt::Key_O);
    EXPECT_TRUE(Controle("Etiquette4")->isVisible());
    EXPECT_TRUE(Boite("élève(0)")->hasFocus());
    ui::Horloge::Avance(10);
    EXPECT_FALSE(Controle("Cadre1")->isVisible());
    EXPECT_TRUE(FichiersGroupe("07").isEmpty());
    EXPECT_EQ(Etat().EleveIdentifie, 0);
}

TEST_F(Inscription, ADamagedFileGivesItsMessage) {
    QDir().mkpath(DossierGroupe("07"));
    QFile fichier(DossierGroupe("07") + "/JEAB8DUP.EGK");
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // Only three lines, far short of the 34 a pupil file holds.
    fichier.write("JEAN\r\nDUPONT\r\n 0 \r\n");
    fichier.close();
    Identifie("7", "jean", "dupont");
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    const auto& boite = ui::MessagesTest::Montres().front();
    EXPECT_EQ(VersUtf8(boite.texte), "Le fichier de cet utilisateur est abîmé.");
    EXPECT_EQ(boite.icone, ui::Icone::Exclamation);
    EXPECT_EQ(boite.titre, "Message");
    EXPECT_EQ(Etat().EleveIdentifie, 0);
    // CodeEtat is back at 0 after the message.
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_TRUE(Boite("élève(0)")->hasFocus());
    EXPECT_FALSE(Controle("Cadre2")->isVisible());
    EXPECT_TRUE(LeconsOuvertes().empty());
    EXPECT_EQ(Lignes(DossierGroupe("07") + "/JEAB8DUP.EGK").size(), 3);  // left as it was
    // The card is fresh: empty, "&Corriger" usable, the next pupil types his group.
    for (const char* nom : {"élève(0)", "élève(1)", "élève(2)"}) EXPECT_EQ(Boite(nom)->text(), "") << nom;
    EXPECT_TRUE(Bouton("Commande2")->isEnabled());
    EXPECT_FALSE(Bouton("Commande1")->isEnabled());
    Tape(Boite("élève(0)"), "3");
    EXPECT_EQ(Boite("élève(0)")->text(), "3");
}

TEST_F(Inscription, AFortyFirstPupilIsRefused) {
    QDir().mkpath(DossierGroupe("07"));
    // Forty files fill group 7 before the pupil types.
    for (int i = 0; i < 40; ++i) {
        QFile fichier(DossierGroupe("07") + QString("/ELEVE%1.AAA").arg(i));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    Identifie("7", "jean", "dupont");
    // The message puts CR LF between its lines.
    EXPECT_EQ(DernierMessage(), "Le groupe 7 contient 40 utilisateurs.\r\nChoisir un autre groupe.");
    EXPECT_FALSE(Controle("Cadre2")->isVisible());
    EXPECT_TRUE(Boite("élève(0)")->hasFocus());
    EXPECT_EQ(FichiersGroupe("07").size(), 40);
}

TEST_F(Inscription, APupilWithAFileInAFullGroupIsIdentified) {
    EtatCommun& e = Etat();
    // His file is written first through the program's own functions, then 39 others: 40 files, a
    // full group.
    e.DossierGroupe = e.DossierEleves + "quobe#07/";
    QDir().mkpath(DossierGroupe("07"));
    e.PrenomEleve = "JEAN";
    e.NomEleve = "DUPONT";
    e.ActivitesChoisies = "12";
    e.ListeLecons = "AeBe";
    ModuleCommun::NomFichierEleve();
    ModuleCommun::EcritFichierEleve(e.CheminFichierEleve);
    for (int i = 0; i < 39; ++i) {
        QFile fichier(DossierGroupe("07") + QString("/ELEVE%1.AAA").arg(i));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    Demarre();
    Identifie("7", "jean", "dupont");
    // A known pupil is let in without any message, even though the group is full.
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    EXPECT_EQ(LeconsOuvertes(), (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(Inscription, AMissingPupilsFolderOffersRetry) {
    Etat().DossierEleves = eleves_.path().toStdString() + "/absent/";
    // Scripted answers: Retry to the first box and Cancel to the second, which is why two boxes
    // are shown.
    ui::MessagesTest::Reponses({ui::Reessayer, ui::Annuler});
    Identifie("7", "jean", "dupont");
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 2u);
    EXPECT_EQ(VersUtf8(ui::MessagesTest::Montres().back().texte), "Impossible d'écrire sur le disque.");
    EXPECT_EQ(ui::MessagesTest::Montres().back().boutons, ui::Boutons::ReessayerAnnuler);
    EXPECT_TRUE(Boite("élève(0)")->hasFocus());
    EXPECT_FALSE(Controle("Cadre2")->isVisible());
}

TEST_F(Inscription, ClickingIntoTheCardClosesTheFrameAndThePanel) {
    Identifie("7", "jean", "dupont");
    Inscrit("3", "");
    EXPECT_TRUE(ui::Ecrans::EstCharge("messages"));
    // A click in the first-name box closes the frame and the messages screen, and enables
    // Commande2 again.
    QTest::mouseClick(Boite("élève(1)"), Qt::LeftButton);
    EXPECT_FALSE(Controle("Cadre1")->isVisible());
    EXPECT_FALSE(ui::Ecrans::EstCharge("messages"));
    EXPECT_TRUE(Bouton("Commande2")->isEnabled());
}

TEST_F(Inscription, ThePanelClosesWithTheHomeScreen) {
    Etat().MenuLecons = -1;
    Demarre();
    Identifie("7", "jean", "dupont");
    Inscrit("12", "");
    ASSERT_TRUE(ui::Ecrans::EstCharge("messages"));
    // The icons stand beside the card: one opens the lesson grid.
    QTest::mouseClick(ecran_->Image5[4], Qt::LeftButton);
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille3"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("messages"));
}

TEST_F(Inscription, CardAtTheLayoutScales) {
    for (double echelle : {1.0, 3.0}) {
        // Each scale restarts the program with its own window size.
        Demarre(echelle);
        test::Capture(&MDI1::Instance(), QString("carte-echelle-%1").arg(echelle));
        Identifie("7", "jean", "dupont");
        test::Capture(&MDI1::Instance(), QString("carte-question-echelle-%1").arg(echelle));
        Inscrit("12", "");
        Entree(Boite("Texte1(0)"));
        // The frame and the activity box are compared with RectTwips values, the same twips at
        // both scales.
        EXPECT_EQ(Controle("Cadre1")->geometry(), ui::RectTwips(3000, 4200, 4935, 2055));
        EXPECT_EQ(Boite("Texte1(0)")->geometry(), ui::RectTwips(3480, 350, 1335, 372));
        // The boxes must stay tall enough for their font at each scale.
        EXPECT_LE(Boite("élève(1)")->fontMetrics().height(), Boite("élève(1)")->height());
        EXPECT_LE(Boite("Texte1(1)")->fontMetrics().height(), Boite("Texte1(1)")->height());
        test::Capture(&MDI1::Instance(), QString("carte-lecon-depart-echelle-%1").arg(echelle));
    }
}

}  // namespace
