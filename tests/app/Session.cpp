/*
 * Tests session state and the main window's reactions to it: the session reset, the per-lesson
 * reset, the window title, the lesson total in the menu bar, the Bilan menu, the day's summary
 * box, the font choice and the display scales. Results are held per activity as a string of 100
 * characters, where '#' means not done. The fixture's Fait writes a done lesson into that string
 * directly. Each test begins with InitialiseSession, and the layout tests drive MDI1's single
 * instance.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "tests/support/Support.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

using namespace ModuleCommun;

class Session : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        InitialiseSession();
    }
    // Marks lesson `lecon` of activity `activite` done with `note`.
    static void Fait(int activite, int lecon, int note) {
        // The lesson number is 1-based and the index is 0-based. The note is stored as a character
        // offset from '0': a note of 80 gives character code 128.
        Etat().Resultats[activite][lecon - 1] = static_cast<char>(48 + note);
    }
};

TEST_F(Session, InitialiseSessionStartsAfresh) {
    EtatCommun& e = Etat();
    e.NomEleve = "DUPONT";
    e.EleveIdentifie = 1;
    e.LeconsDuJour = 3;
    e.Activite = 4;
    e.NiveauAccorde = 2;
    e.Reprise = -1;
    // Every field set above holds a value other than its default, so each check below proves the
    // reset wrote it.
    InitialiseSession();
    EXPECT_EQ(e.NomEleve, "");
    EXPECT_EQ(e.EleveIdentifie, 0);
    EXPECT_EQ(e.ActivitesChoisies, "NUL");
    EXPECT_EQ(e.LeconsDuJour, 0);
    EXPECT_EQ(e.Note, 100);
    EXPECT_EQ(e.RepriseEleve, -1);
    // Activities 1 and 10 are the two ends of the range, and both start as 100 '#'.
    EXPECT_EQ(e.Resultats[1], std::string(100, '#'));
    EXPECT_EQ(e.Resultats[10], std::string(100, '#'));
    EXPECT_EQ(e.TitreMessage, "Message");
    EXPECT_EQ(e.FinLigne, "\r\n");
    EXPECT_EQ(e.CouleurFond, 0x00C0C000u);
    EXPECT_EQ(e.NomsActivites[8], Cp1252("Écrire les mots illustrés."));
    // The determiners table holds 32 × 6 = 192 entries.
    EXPECT_EQ(e.Determinants.size(), 32u * 6u);
    EXPECT_EQ(e.DossierDonnees.back(), '/');
    // Left alone: the activity, the level granted.
    EXPECT_EQ(e.Activite, 4);
    EXPECT_EQ(e.NiveauAccorde, 2);
}

TEST_F(Session, RemiseAZeroLeconForgetsAPupilUnlessHeChoosesHisLessons) {
    // Only "0" keeps the pupil. Both "12" and "NUL" forget the pupil and set the choice back to
    // "NUL".
    for (const std::string activites : {"0", "12", "NUL"}) {
        EtatCommun& e = Etat();
        e.ActivitesChoisies = activites;
        e.EleveIdentifie = 1;
        e.NomEleve = "MARTIN";
        e.PrenomEleve = "LEA";
        e.ListeLecons = "AeAf";
        e.RangListe = 1;
        e.Activite = 3;
        e.NumeroLecon = 5;
        e.CheminFichierEleve = "/x/LEAMMAR.AAA";
        e.DessinsFiche = 4;
        RemiseAZeroLecon();
        const bool garde = activites == "0";
        EXPECT_EQ(e.EleveIdentifie, garde ? 1 : 0) << activites;
        EXPECT_EQ(e.NomEleve, garde ? "MARTIN" : "") << activites;
        EXPECT_EQ(e.ActivitesChoisies, garde ? "0" : "NUL") << activites;
        // Whichever value is chosen, the lesson list, rank, activity and lesson are cleared and
        // BilanEleve is set to 1. The file path and DessinsFiche are left as they were.
        EXPECT_EQ(e.ListeLecons, "");
        EXPECT_EQ(e.RangListe, 0);
        EXPECT_EQ(e.Activite, 0);
        EXPECT_EQ(e.NumeroLecon, 0);
        EXPECT_EQ(e.BilanEleve, 1);
        EXPECT_EQ(e.CheminFichierEleve, "/x/LEAMMAR.AAA");
        EXPECT_EQ(e.DessinsFiche, 4);
    }
}

TEST_F(Session, TitreFenetre) {
    struct Cas {
        const char* prenom;
        int activite;
        int lecon;
        const char* attendu;
    };
    const Cas cas[] = {
        {"ANNA", 3, 12, "ANNA -- QUOBEL -- Activité 3 : Associer un mot à un dessin. -- Leçon 12"},
        {"A", 3, 12, "QUOBEL -- Activité 3 : Associer un mot à un dessin. -- Leçon 12"},
        {"LEO", 0, 7, "LEO -- QUOBEL -- Leçon 7"},
    };
    for (const Cas& c : cas) {
        Etat().PrenomEleve = c.prenom;
        Etat().Activite = c.activite;
        Etat().NumeroLecon = c.lecon;
        TitreFenetre();
        EXPECT_EQ(MDI1::Instance().windowTitle(), QString::fromUtf8(c.attendu));
    }
}

TEST_F(Session, AfficheTotalCountsPositionsOneTo99) {
    QLabel* total = MDI1::Instance().total;
    // The label starts hidden in a fresh session.
    EXPECT_TRUE(total->isHidden());

    Fait(2, 5, 80);
    AfficheTotal();
    EXPECT_FALSE(total->isHidden());
    EXPECT_EQ(total->text(), QString::fromUtf8("Total : 1 leçon"));

    Fait(2, 6, 100);
    // A note of 0 still counts as done, because only '#' marks a lesson as not done.
    Fait(9, 99, 0);
    Etat().Resultats[10][99] = 'Z';  // position 100 never counts
    AfficheTotal();
    EXPECT_EQ(total->text(), QString::fromUtf8("Total : 3 leçons"));

    // A 97-character string lacks positions 98 and 99, and both count as done: 3 + 2 = 5.
    Etat().Resultats[4] = std::string(97, '#');  // two missing positions count as done
    EXPECT_EQ(NombreLeconsFaites(), 5);
}

TEST_F(Session, TheTotalStandsWholeAtTheRightEndOfTheMenuBarAtEverySize) {
    MDI1& fenetre = MDI1::Instance();
    fenetre.Montre();
    // 99 lessons give the longest text the label can show, "Total : 99 leçons".
    for (int i = 1; i <= 99; ++i) Fait(3, i, 90);
    for (int largeur : {640, 800, 1920}) {
        // Leaves the maximised state; without this, setGeometry would not set the window's size.
        fenetre.setWindowState(Qt::WindowNoState);
        fenetre.setGeometry(0, 0, largeur, largeur * 3 / 4);
        AfficheTotal();
        // Lets the layout settle before any geometry is read.
        QCoreApplication::processEvents();
        QMenuBar* barre = fenetre.menuBar();
        QLabel* total = fenetre.total;
        ASSERT_TRUE(total->isVisible()) << largeur;
        EXPECT_EQ(total->text(), QString::fromUtf8("Total : 99 leçons"));
        // The label's rectangle is taken in the menu bar's coordinates so it can be compared with
        // the bar.
        const QRect place(total->mapTo(barre, QPoint(0, 0)), total->size());
        EXPECT_TRUE(barre->rect().contains(place)) << largeur;
        EXPECT_GE(total->width(), total->sizeHint().width()) << largeur << ": the text is whole";
        // The label's right edge must lie within 20 pixels of the bar's right end.
        EXPECT_GE(place.right(), barre->width() - 20) << largeur << ": at the right end";
        // The menus keep their own places to its left.
        EXPECT_LE(barre->actionGeometry(fenetre.aide).right(), place.left()) << largeur;
        // Its text stands on the line of the menus' names.
        EXPECT_NEAR(place.center().y(), barre->actionGeometry(fenetre.aide).center().y(), 1) << largeur;
        test::Capture(barre, QStringLiteral("barre-%1").arg(largeur));
    }
}

TEST_F(Session, TheTotalShowsItsWholeTextAfterEachChange) {
    MDI1& fenetre = MDI1::Instance();
    fenetre.Montre();
    for (const QSize taille : {QSize(640, 480), QSize(1920, 1080)}) {
        // The results are reset for each window size, so the count rises again from 0.
        InitialiseSession();
        fenetre.setWindowState(Qt::WindowNoState);
        fenetre.setGeometry(0, 0, taille.width(), taille.height());
        QCoreApplication::processEvents();
        int faites = 0;
        for (const int n : {1, 2, 10}) {
            // Lesson k goes to activity 1 + k % 9, lesson 1 + k / 9. For example, k = 9 gives
            // activity 1, lesson 2, so no position is written twice.
            for (; faites < n; ++faites) Fait(1 + faites % 9, 1 + faites / 9, 90);
            AfficheTotal();
            QCoreApplication::processEvents();
            QMenuBar* barre = fenetre.menuBar();
            QLabel* total = fenetre.total;
            const int largeurTexte = total->fontMetrics().horizontalAdvance(total->text());
            // Checks the room inside the label's margins against the pixel width of its text, so
            // no character is cut.
            EXPECT_GE(total->contentsRect().width(), largeurTexte) << taille.width() << ", " << n << " lessons";
            const QRect place(total->mapTo(barre, QPoint(0, 0)), total->size());
            EXPECT_TRUE(barre->rect().contains(place)) << taille.width() << ", " << n << " lessons";
            EXPECT_LE(barre->actionGeometry(fenetre.aide).right(), place.left()) << taille.width();
            test::Capture(barre, QStringLiteral("barre-total-%1-%2").arg(taille.width()).arg(n));
        }
    }
}

TEST_F(Session, ActiveMenuBilanFollowsTheResults) {
    ActiveMenuBilan();
    EXPECT_FALSE(MDI1::Instance().bilan->isEnabled());
    // Position 100 is not counted by the total, but a result there is enough to enable the Bilan
    // menu.
    Fait(10, 100, 50);
    ActiveMenuBilan();
    EXPECT_TRUE(MDI1::Instance().bilan->isEnabled());
}

TEST_F(Session, MessageBilanTextsAndHalfToEvenMean) {
    struct Cas {
        int lecons;
        int total;
        int faites;  // lessons done in all
        const char* attendu;
    };
    // The mean rounds half to even: 145 / 2 = 72.5 gives 72, and 147 / 2 = 73.5 gives 74.
    const Cas cas[] = {
        {1, 80, 1, "Aujourd'hui, tu as terminé 1 leçon.\r\n\r\nTu as obtenu 80 sur 100."},
        {2, 145, 2, "Aujourd'hui, tu as terminé 2 leçons.\r\n\r\nTu as obtenu 72 sur 100."},
        {2, 147, 2, "Aujourd'hui, tu as terminé 2 leçons.\r\n\r\nTu as obtenu 74 sur 100."},
        {2, 147, 5,
         "Aujourd'hui, tu as terminé 2 leçons.\r\n\r\nTu as obtenu 74 sur 100.\r\n\r\n"
         "Depuis le début, tu as fait 5 leçons différentes."},
        {1, 60, 1, "Aujourd'hui, tu as terminé 1 leçon.\r\n\r\nTu as obtenu 60 sur 100."},
    };
    for (const Cas& c : cas) {
        InitialiseSession();
        for (int k = 1; k <= c.faites; ++k) Fait(1, k, 90);
        Etat().LeconsDuJour = c.lecons;
        Etat().TotalNotesDuJour = c.total;
        ui::MessagesTest::Efface();
        MessageBilan();
        ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
        const auto& boite = ui::MessagesTest::Montres().front();
        EXPECT_EQ(VersUtf8(boite.texte), c.attendu);
        EXPECT_EQ(boite.titre, "BILAN");
        EXPECT_EQ(boite.icone, ui::Icone::Exclamation);
        // Showing the summary also clears the day's lesson count and note total.
        EXPECT_EQ(Etat().LeconsDuJour, 0);
        EXPECT_EQ(Etat().TotalNotesDuJour, 0);
    }
}

TEST_F(Session, NoSummaryWithoutALessonToday) {
    // Lessons done earlier do not count: with LeconsDuJour at 0, quitting shows no box and still
    // ends the program.
    Fait(1, 1, 90);
    Fait(1, 2, 90);
    MessageBilan();
    QuitteLogiciel();
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    EXPECT_TRUE(ui::ProgrammeTermine());
}

TEST_F(Session, ChoisitPoliceFallsBackOnArial) {
    // The index is written by ChoisitPolice. A Graphie of -1 falls back on Arial at index 3, and
    // later calls keep index 3.
    int indice = -1;
    Etat().Graphie = -1;
    ChoisitPolice(indice, true);
    // No AvantGarde font on this system: Arial (or its metric twin).
    EXPECT_EQ(indice, 3);
    EXPECT_EQ(Etat().PoliceEcran, "Arial");
    Etat().Graphie = 0;
    ChoisitPolice(indice, false);
    EXPECT_EQ(indice, 3);
    ChoisitPolice(indice, true);
    EXPECT_EQ(indice, 3);
}

// CalculeEchelles takes a display width, a height and twips per pixel. The cases fit the smaller
// of width / 640 and height / 480, multiplied by twips / 15 and held between 1 and 3.2; the font
// factor is 15 / twips. For example, 800 x 600 at 12 twips gives 1.25 × 12 / 15 = 1.0 for size and
// 15 / 12 = 1.25 for font.
TEST(Echelles, ScalingExamples) {
    struct Cas {
        double largeur;
        double hauteur;
        double twips;
        double taille;
        double police;
    };
    const Cas cas[] = {
        {800, 600, 15, 1.25, 1.0},    // small fonts
        {800, 600, 12, 1.0, 1.25},    // large fonts
        {640, 480, 15, 1.0, 1.0},     {1600, 1200, 15, 2.5, 1.0},
        {1920, 1080, 15, 2.25, 1.0},  // wide: the height decides, nothing is cut
        {6000, 4500, 15, 3.2, 1.0},   // very large: stops at 3.2
        {320, 240, 15, 1.0, 1.0},     // never below 1
    };
    for (const Cas& c : cas) {
        ModuleCommun::CalculeEchelles(c.largeur, c.hauteur, c.twips);
        EXPECT_DOUBLE_EQ(Etat().EchelleTaille, c.taille) << c.largeur << " " << c.twips;
        EXPECT_DOUBLE_EQ(Etat().FacteurPolice, c.police) << c.largeur << " " << c.twips;
    }
}

}  // namespace
