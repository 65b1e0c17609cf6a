/*
 * Checks the lesson grid screen, Feuille3: first its static helpers that mark a lesson and place
 * its rows, then the screen loaded through the screen registry with lessons from the fixture's
 * fake reader. Each fixture test sets the activity and the lesson count, loads the grid, then acts
 * on its number cells (Etiquette3), title cells (Etiquette2) and icons (Image5: continue, cancel,
 * exit). Scores go into the shared state before loading, because the grid colours its cells while
 * building. Ticks of the test clock drive the timer that draws the icons' words.
 */
#include "commun/Texte1252.h"
#include "pupil/Feuille1.h"
#include "pupil/Feuille3.h"
#include "tests/pupil/EcransEleve.h"
#include "ui/Echelle.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"

namespace {

// Encodes a lesson as the lesson lists hold it: one character 64 + activity, then one 100 +
// lesson, so Paire(2, 1) is "Be" and Paire(2, 2) is "Bf".
std::string Paire(int activite, int lecon) {
    return {static_cast<char>(64 + activite), static_cast<char>(100 + lecon)};
}

class Grille : public test::EcransEleve {
protected:
    // Screen 1 is set first: with another screen in front, the grid does not build its cells.
    Feuille3* Charge(int activite = 2) {
        Etat().Activite = activite;
        Etat().EcranCourant = 1;
        return dynamic_cast<Feuille3*>(ui::Ecrans::Charge("Feuille3"));
    }
    // A score is stored as the character 48 + score at index lesson − 1, so a score of 70 becomes
    // 118.
    static void Note(int activite, int lecon, int note) {
        Etat().Resultats[activite][lecon - 1] = static_cast<char>(48 + note);
    }
};

TEST(MarqueLecon, PassedFromTheCriterionOn) {
    using M = Feuille3::Marque;
    // Lesson k reads index k − 1, and '#' means not done, so lesson 1 (index 0) and lesson 99 stay
    // undone. The cases fit a pass mark of 90 − 10 × criterion: at criterion 2, lesson 2 at 70
    // passes and lesson 3 at 69 fails; at criterion 0, lesson 6 at 90 passes and lesson 2 at 70
    // fails; at criterion 3, the 69 passes.
    std::string resultats(100, '#');
    resultats[1] = static_cast<char>(48 + 70);
    resultats[2] = static_cast<char>(48 + 69);
    resultats[3] = static_cast<char>(48 + 0);
    resultats[4] = static_cast<char>(48 + 100);
    resultats[5] = static_cast<char>(48 + 90);
    struct Cas {
        int lecon, critere;
        M marque;
    };
    const Cas cas[] = {
        {1, 2, M::NonFaite}, {2, 2, M::Reussie},  {3, 2, M::Echouee}, {4, 2, M::Echouee},
        {5, 0, M::Reussie},  {6, 0, M::Reussie},  {2, 0, M::Echouee}, {3, 3, M::Reussie},
        {99, 2, M::NonFaite},
    };
    for (const Cas& c : cas) EXPECT_EQ(Feuille3::MarqueLecon(resultats, c.lecon, c.critere), c.marque) << c.lecon;
    // A result string shorter than the lesson number: not done.
    EXPECT_EQ(Feuille3::MarqueLecon("##", 5, 2), M::NonFaite);
}

TEST(Rangees, FirstRowAndStepFollowTheNumberOfLessons) {
    // Each row holds the lesson count, the first row's y and the step. At seven cells a row, the
    // bands change just past multiples of seven: 92 to 98 lessons need fourteen rows and get 40
    // and 26, 71 to 77 need eleven and get 47 and 31, and 70 or fewer, even none, get 50 and 34.
    const int cas[][3] = {{99, 35, 25}, {98, 40, 26}, {92, 40, 26}, {91, 42, 27}, {85, 42, 27}, {84, 45, 29},
                          {78, 45, 29}, {77, 47, 31}, {71, 47, 31}, {70, 50, 34}, {1, 50, 34},  {0, 50, 34}};
    for (const auto& c : cas) {
        int premiere = 0;
        int pas = 0;
        Feuille3::Rangees(c[0], premiere, pas);
        EXPECT_EQ(premiere, c[1]) << c[0];
        EXPECT_EQ(pas, c[2]) << c[0];
    }
}

TEST_F(Grille, LoadBuildsTheCellsWithTheirMarks) {
    // Four titles repeat over 71 lessons; lessons 1, 2 and 4 are scored, lesson 3 is not.
    etiquettes_ = {"ou", "on", "an", "oi"};
    nombreLecons_ = 71;
    Note(2, 1, 70);
    Note(2, 2, 69);
    Note(2, 4, 0);
    Etat().PrenomEleve = "A";
    Etat().RangListe = 3;
    // A pending list position and a retake list, Paire(2, 2), that loading has to clear.
    Etat().ListeReprise = "Bf";
    Feuille3* grille = Charge();
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(Etat().EcranCourant, 3);
    EXPECT_EQ(Etat().RangListe, 0);
    EXPECT_EQ(Etat().ListeReprise, "");
    EXPECT_EQ(MDI1::Instance().windowTitle(), QString::fromUtf8("QUOBEL -- Découvrir le mot illustré."));
    EXPECT_FALSE(MDI1::Instance().lecons->isEnabled());
    EXPECT_FALSE(MDI1::Instance().gestionnaire->isEnabled());

    EXPECT_EQ(grille->Etiquette3[0]->text(), " 1");
    EXPECT_EQ(grille->Etiquette3[70]->text(), "71");
    EXPECT_EQ(grille->Etiquette2[0]->text(), " ou");
    EXPECT_EQ(grille->Etiquette2[3]->text(), " oi");
    // At criterion 2: lesson 1 at 70 passes (black), lessons 2 at 69 and 4 at 0 fail (red,
    // underlined), lesson 3 is not done (yellow).
    const QColor couleurs[4] = {Qt::black, QColor(255, 0, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grille->Etiquette2[i]->palette().color(QPalette::WindowText), couleurs[i]) << i;
        EXPECT_EQ(grille->Etiquette2[i]->font().underline(), couleurs[i] == QColor(255, 0, 0)) << i;
    }
    EXPECT_FALSE(grille->Etiquette2[70]->isHidden());
    EXPECT_TRUE(grille->Etiquette2[71]->isHidden());
    EXPECT_TRUE(grille->Etiquette3[71]->isHidden());
    // 71 lessons: rows from y 47, step 31; seven a row, number then title.
    EXPECT_EQ(grille->Etiquette3[8]->geometry().topLeft(), QPoint(81 * 1 + 70, 47 + 31));
    // Lesson 71 is index 70: row 70 / 7 = 10, first column.
    EXPECT_EQ(grille->Etiquette2[70]->geometry().topLeft(), QPoint(90, 47 + 31 * 10));
}

TEST_F(Grille, NinetyNineLessonsFillFifteenRowsAtTheLayoutScale) {
    nombreLecons_ = 99;
    DefinitEchelle(2);
    Feuille3* grille = Charge();
    // Index 98 is row 14, first column; with 99 lessons, rows start at 35 and step 25, and the
    // scale of 2 doubles every coordinate and size.
    EXPECT_EQ(grille->Etiquette2[98]->geometry(), QRect(90 * 2, (35 + 25 * 14) * 2, 855 * 2 / 15, 300 * 2 / 15));
}

TEST_F(Grille, LessonsChosenAsThreeThenOneRunAsOneThenThree) {
    Feuille3* grille = Charge(2);
    // The title of lesson 3 is clicked before the number of lesson 1, yet continue lists them in
    // lesson order and opens lesson 1.
    Clique(grille->Etiquette2[2]);
    Clique(grille->Etiquette3[0]);
    EXPECT_TRUE(grille->EstChoisie(0));
    EXPECT_TRUE(grille->EstChoisie(2));
    EXPECT_EQ(grille->Etiquette2[2]->palette().color(QPalette::Window), QColor(192, 0, 192));
    Clique(grille->Image5[0]);
    EXPECT_EQ(Etat().ListeLecons, Paire(2, 1) + Paire(2, 3));
    ASSERT_EQ(test::LeconsOuvertes().size(), 1u);
    EXPECT_EQ(test::LeconsOuvertes()[0], std::make_pair(2, 1));
    EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille3"));
}

TEST_F(Grille, AClickOnTheNumberAndOneOnTheTitleCancelEachOther) {
    Feuille3* grille = Charge();
    // The number and the title of one lesson toggle the same choice, so the second click undoes
    // the first.
    Clique(grille->Etiquette3[4]);
    Clique(grille->Etiquette2[4]);
    EXPECT_FALSE(grille->EstChoisie(4));
    EXPECT_EQ(grille->Etiquette2[4]->palette().color(QPalette::Window), QColor(0, 128, 128));
}

TEST_F(Grille, ADoubleClickOnACellTogglesItOnce) {
    Feuille3* grille = Charge();
    for (bool titre : {true, false}) {
        CaseLecon* cellule = titre ? grille->Etiquette2[5] : grille->Etiquette3[5];
        const bool avant = grille->EstChoisie(5);
        // As widgets receive it: the second press comes as the double click.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const QPointF point = cellule->rect().center();
            QMouseEvent evenement(type, point, cellule->mapToGlobal(point), Qt::LeftButton,
                                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(cellule, &evenement);
        }
        EXPECT_NE(grille->EstChoisie(5), avant) << (titre ? "title" : "number");
    }
}

TEST_F(Grille, ContinueWithNothingChosenShowsTheHelp) {
    // With twelve lessons or none and nothing chosen, continue keeps the grid and opens no lesson.
    for (int lecons : {12, 0}) {
        nombreLecons_ = lecons;
        Feuille3* grille = Charge();
        ui::MessagesTest::Efface();
        Clique(grille->Image5[0]);
        ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u) << lecons;
        const auto& boite = ui::MessagesTest::Montres()[0];
        EXPECT_EQ(boite.icone, ui::Icone::Information);
        EXPECT_EQ(boite.titre, "Message");
        EXPECT_EQ(VersUtf8(boite.texte),
                  "Pour choisir une leçon, il faut cliquer sur son numéro avec la souris.\r\n\r\n"
                  "Pour annuler une leçon déjà choisie, il suffit de la sélectionner une seconde fois.\r\n\r\n"
                  "On peut effectuer plusieurs choix.\r\n\r\n"
                  "Pour faire les exercices choisis, cliquer sur le bouton CONTINUE avec la souris.");
        EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille3"));
        EXPECT_TRUE(test::LeconsOuvertes().empty());
        // Unloaded so that the next pass builds a fresh grid.
        ui::Ecrans::Decharge("Feuille3");
    }
}

TEST_F(Grille, AnnuleBringsTheHomeScreenBack) {
    Feuille3* grille = Charge();
    Clique(grille->Image5[1]);
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille3"));
    EXPECT_EQ(Etat().EcranCourant, 1);
}

TEST_F(Grille, TheExitIconQuits) {
    Feuille3* grille = Charge();
    Clique(grille->Image5[2]);
    EXPECT_TRUE(ui::ProgrammeTermine());
    EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille3"));
}

TEST_F(Grille, NotBuiltWhenThePlayerOrAToolIsInFront) {
    Etat().Activite = 2;
    // Screen 4 in front: the grid is created, but its cells stay hidden and the list position is
    // left alone.
    Etat().EcranCourant = 4;
    Etat().RangListe = 2;
    auto* grille = dynamic_cast<Feuille3*>(ui::Ecrans::Charge("Feuille3"));
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(Etat().EcranCourant, 4);
    EXPECT_EQ(Etat().RangListe, 2);
    EXPECT_TRUE(grille->Etiquette2[0]->isHidden());
}

TEST_F(Grille, TheIconsWordsAreDrawnOnceShownAndAgainWhenTheReportCloses) {
    Feuille3* grille = Charge();
    const QImage sansMots = grille->Image5[0]->Image();
    EXPECT_TRUE(grille->Minuterie1->isEnabled());
    ui::Horloge::Avance(1);
    EXPECT_FALSE(grille->Minuterie1->isEnabled());
    const QImage avecMots = grille->Image5[0]->Image();
    EXPECT_NE(avecMots, sansMots);

    // The report is open over the grid with BilanOuvert at -1; a click on the grid at this point
    // closes it, sets the flag to 0 and rearms the timer, whose next tick draws the same words
    // again.
    ui::Ecrans::Charge("resultat");
    Etat().BilanOuvert = -1;
    QTest::mouseClick(grille, Qt::LeftButton, {}, QPoint(ui::Pixels(9000), ui::Pixels(6500)));
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_EQ(Etat().BilanOuvert, 0);
    EXPECT_TRUE(grille->Minuterie1->isEnabled());
    ui::Horloge::Avance(1);
    EXPECT_EQ(grille->Image5[0]->Image(), avecMots);
}

TEST_F(Grille, EveryTitleFitsItsCellAtEveryScale) {
    // The widest six letters the titles hold, and wider still.
    etiquettes_ = {"méduse", "manège", "homard", "WWWWWW", "ou"};
    // Converted to Windows-1252, the encoding the titles are kept in.
    for (std::string& titre : etiquettes_) titre = Cp1252(titre.c_str());
    nombreLecons_ = 10;
    Note(2, 2, 0);  // a failed lesson's title is underlined
    // Index 4 holds "ou", since the five titles repeat, and is short enough to keep the number
    // cells' font.
    for (double echelle : {1.0, 2.25, 3.0}) {
        DefinitEchelle(echelle);
        Feuille3* grille = Charge();
        for (int i = 0; i < nombreLecons_; ++i) {
            const CaseLecon* titre = grille->Etiquette2[i];
            // Inside the cell's one-pixel outline.
            EXPECT_LE(QFontMetrics(titre->font()).horizontalAdvance(titre->text()), titre->width() - 2)
                << echelle << " " << titre->text().toStdString();
        }
        // A title that fits keeps the design's font.
        EXPECT_EQ(grille->Etiquette2[4]->font(), grille->Etiquette3[4]->font()) << echelle;
        ui::Ecrans::Decharge("Feuille3");
    }
}

TEST_F(Grille, Captures) {
    etiquettes_ = {"ou", "on", "an", "oi", "ch", "gn", "eau", "ain", "ille", "ouille"};
    nombreLecons_ = 99;
    // In activity 1, every third lesson of the first twenty scores 55, below the mark at criterion
    // 2, and the others score 95, so the captures show both marks next to two chosen lessons.
    for (int k = 1; k <= 20; ++k) Note(1, k, k % 3 == 0 ? 55 : 95);
    for (double echelle : {1.0, 3.0}) {
        DefinitEchelle(echelle);
        Feuille3* grille = Charge(1);
        ui::Horloge::Avance(1);
        grille->BasculeLecon(24);
        grille->BasculeLecon(30);
        test::Capture(grille, echelle == 1 ? "grille-640" : "grille-1920");
        ui::Ecrans::Decharge("Feuille3");
    }
    nombreLecons_ = 40;
    DefinitEchelle(1);
    Charge(3);
    ui::Horloge::Avance(1);
    test::Capture(ui::Ecrans::Trouve("Feuille3"), "grille-40-640");
}

}  // namespace
