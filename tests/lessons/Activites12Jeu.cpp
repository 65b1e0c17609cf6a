// Activities 1 and 2 played as a pupil plays them, and their choice rules.

#include <gtest/gtest.h>

#include <set>

#include "lessons/ReglesFeuille4.h"
#include "tests/lessons/Feuille4Outils.h"
#include "ui/Messages.h"

namespace {

using namespace test4;

// Each test here runs on the setup and teardown of test::ProgrammeTest; the fixture adds nothing
// of its own.
class Activites12 : public test::ProgrammeTest {};

// One row of what a test expects after an item: JoueItem plays the errors, then the test checks
// Note and DessinsFiche against the row.
struct Item {
    int erreurs;      // wrong pictures clicked before the right one
    int note;         // Note once the item is answered
    int dessins;      // pictures on the card once the item is answered
};

// Plays one item: the wrong clicks, then the right one.
template <class Juste>
void JoueItem(Feuille4& ecran, int erreurs, int nombre, Juste juste) {
    // The right position is asked once, before any wrong click, so every wrong click below is
    // chosen away from the same answer; a failed ASSERT returns from JoueItem only, and the
    // calling test goes on.
    const int bonne = juste();
    ASSERT_GT(bonne, 0);
    for (int n = 0; n < erreurs; ++n) {
        const int fausse = PositionFausse(bonne, nombre);
        ASSERT_GT(fausse, 0);
        Clique(ecran.Picture1[fausse]);
        // With five pictures the mark of picture n is Image1[n - 1], otherwise Image1[n]: a wrong
        // click on picture 3 shows Image1[2] in activity 1 and Image1[3] in activity 2.
        EXPECT_TRUE(ecran.Image1[nombre == 5 ? fausse - 1 : fausse]->isVisible()) << "wrong mark";
        EXPECT_EQ(ecran.Occupe, 0);
    }
    // The right click is not checked here; the caller checks the score and the card after it.
    Clique(ecran.Picture1[bonne]);
}

TEST_F(Activites12, Activity1LessonPenaltiesCardAndRecordedScore) {
    PrepareFenetre();
    LeconActivite1(5);
    Feuille4* ecran = ChargeLecteur();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(Etat().EcranCourant, 4);
    EXPECT_EQ(ecran->Label1[0]->text(), QString::fromUtf8("Cliquer sur le dessin qui\ncontient le son « on »."));
    EXPECT_EQ(ecran->Label1[1]->text(), "mouton");

    // A right click costs nothing and a wrong one 5 points, with the third wrong click free: 90 to
    // 85 for one error, 85 to 75 for three.
    const std::vector<Item> items = {
        {2, 90, 0},  // two errors with an empty card: nothing to lose
        {0, 90, 1},  {1, 85, 1},  // one error: the card stays
        {3, 75, 0},  // the third error is free; two or more lose a picture
        {0, 75, 1},  {0, 75, 2}, {0, 75, 3}, {0, 75, 4}, {0, 75, 5}, {0, 75, 6}, {0, 75, 7}, {0, 75, 8},
    };
    for (std::size_t n = 0; n < items.size(); ++n) {
        ASSERT_EQ(Lecteur(), ecran);
        EXPECT_EQ(ecran->ItemCourant, static_cast<int>(n) + 2) << "items 2 to 13 in order";
        JoueItem(*ecran, items[n].erreurs, 5, PositionJuste1);
        EXPECT_EQ(Etat().Note, items[n].note) << "item " << n;
        EXPECT_EQ(Etat().DessinsFiche, items[n].dessins) << "item " << n;
        // The card's nine pictures are shown in order: exactly the first `dessins` of them are
        // visible.
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(ecran->Image2[i]->isVisible(), i < items[n].dessins);
    }
    // Only items answered without error are kept: items 2, 4 and 5 had errors, so 3 and 6 to 13
    // remain, with 10 to 13 as A to D.
    EXPECT_EQ(Etat().HistoriqueItems, "36789ABCD");
    // The thirteenth item is drawn among 2..13; its right answer fills the card.
    JoueItem(*ecran, 0, 5, PositionJuste1);
    // The score stays at 75, since the last right answer costs nothing.
    VerifieFelicite(1, 5, 75, "15  sur  20");
}

TEST_F(Activites12, Activity2LessonPenaltiesCardAndRecordedScore) {
    PrepareFenetre();
    LeconActivite2(7);
    Feuille4* ecran = ChargeLecteur();
    ASSERT_NE(ecran, nullptr);
    EXPECT_TRUE(ecran->Label1[4]->isVisible());
    EXPECT_EQ(ecran->Label1[0]->text(), "Cliquer sur le dessin du mot ...");

    const std::vector<Item> items = {
        {1, 95, 0},  // one error: 3 s with the right word shown
        {0, 95, 1},  {2, 85, 0},  // two errors lose the picture
        {2, 75, 0},  // two errors, empty card: nothing lost
        {1, 70, 0},  {0, 70, 1},  {0, 70, 2}, {0, 70, 3}, {0, 70, 4}, {0, 70, 5}, {0, 70, 6}, {0, 70, 7},
        {0, 70, 8},
    };
    for (std::size_t n = 0; n < items.size(); ++n) {
        ASSERT_EQ(Lecteur(), ecran);
        // The thirteenth row plays an item that is drawn, so its number is not checked.
        if (n < 12) {
            EXPECT_EQ(ecran->ItemCourant, static_cast<int>(n) + 1) << "items 1 to 12 in order";
        }
        // PositionJuste2 needs the screen, so a lambda wraps it and is called after the item is
        // shown.
        JoueItem(*ecran, items[n].erreurs, 3, [&] { return PositionJuste2(*ecran); });
        EXPECT_EQ(Etat().Note, items[n].note) << "item " << n;
        EXPECT_EQ(Etat().DessinsFiche, items[n].dessins) << "item " << n;
    }
    JoueItem(*ecran, 0, 3, [&] { return PositionJuste2(*ecran); });
    VerifieFelicite(2, 7, 70, "14  sur  20");
}

TEST_F(Activites12, NinthPictureOfAResumedLessonEndsItAtOnce) {
    for (int activite : {1, 2}) {
        // Each activity starts from a freshly reset program, so the first pass leaves no state
        // behind.
        test::RemetProgrammeAZero();
        PrepareFenetre();
        if (activite == 1)
            LeconActivite1(3);
        else
            LeconActivite2(3);
        // The card is preset one picture short of full: 9 pictures in activity 1, 8 in activity 2,
        // so a single right click ends the lesson.
        Etat().DessinsFiche = activite == 1 ? 9 : 8;
        Etat().Note = 80;
        Feuille4* ecran = ChargeLecteur();
        ASSERT_NE(ecran, nullptr);
        Clique(ecran->Picture1[activite == 1 ? PositionJuste1() : PositionJuste2(*ecran)]);
        EXPECT_EQ(Lecteur(), nullptr) << activite;
        ASSERT_NE(Felicitations(), nullptr) << activite;
        // Results are stored per lesson at index lesson - 1 and offset by 48: lesson 3 at index 2
        // holds 48 + 80 = 128, which is read as unsigned char so that it does not turn negative.
        EXPECT_EQ(static_cast<unsigned char>(Etat().Resultats[activite][2]), 48 + 80);
    }
}

TEST_F(Activites12, ClicksThatAreNotAnswersDoNothing) {
    PrepareFenetre();
    LeconActivite1();
    Feuille4* ecran = ChargeLecteur();
    const int bonne = PositionJuste1();
    const int fausse = PositionFausse(bonne, 5);
    Clique(ecran->Picture1[fausse]);
    // One wrong click takes the score from its start to 95; every click after this must leave it
    // there.
    ASSERT_EQ(Etat().Note, 95);
    Clique(ecran->Picture1[fausse]);  // already chosen wrongly
    Clique(ecran->Picture1[0]);       // the example
    Clique(ecran->Label2[bonne - 1]); // a word
    Clique(ecran->Label1[1]);
    EXPECT_EQ(Etat().Note, 95);
    EXPECT_EQ(ecran->ErreursItem, 1);
    EXPECT_EQ(ecran->ItemCourant, 2);
}

// Each expected time is nine showings plus nine hidden steps, in test-clock milliseconds. The
// tortoise makes the delay 3.9 s, which hides for 975 ms; the hare makes it 2.1 s, which hides for
// 525 ms.
TEST_F(Activites12, Activity2ExposureFollowsTheDelayAndTheButtons) {
    struct Cas {
        double delai;
        int bouton;  // 0 none, 1 tortoise, 2 hare, pressed during the first showing
        qint64 duree;
    };
    const Cas cas[] = {
        {0, 0, 9 * 3000 + 9 * 750},             // 0 read from a pupil file stands for 3 s
        {3, 1, 3000 + 8 * 3900 + 9 * 975},       // the tortoise acts on the next step already
        {3, 2, 3000 + 8 * 2100 + 9 * 525},
        {1, 0, 9 * 1000 + 9 * 400},              // hidden at least 0.4 s
    };
    for (const Cas& c : cas) {
        test::RemetProgrammeAZero();
        PrepareFenetre();
        Etat().DelaiExposition = c.delai;
        LeconActivite2();
        if (c.bouton) {
            // The callback is registered once, so the button is pressed a single time, at the
            // player's first wait.
            ui::Horloge::SurAttente([bouton = c.bouton] {
                Feuille4* ecran = Lecteur();
                ASSERT_NE(ecran, nullptr);
                QTest::mouseClick(ecran->Image5[bouton], Qt::LeftButton);
            });
        }
        // ChargeLecteur returns only after the exposure, so the test-clock time it takes is the
        // whole sequence.
        const qint64 debut = ui::Horloge::Millisecondes();
        ASSERT_NE(ChargeLecteur(), nullptr);
        EXPECT_EQ(ui::Horloge::Millisecondes() - debut, c.duree) << c.delai << " " << c.bouton;
    }
}

TEST(ReglesActivite1, ItemsInOrderThenDrawnAwayFromRecentOnes) {
    RemetEtatAZero();
    // From the reset state the first twelve calls give items 2 to 13 in order, whatever the
    // arguments.
    for (int attendu = 2; attendu <= 13; ++attendu) EXPECT_EQ(ReglesFeuille4::ChoisitItem1(0, 0), attendu);
    for (std::uint32_t graine = 1; graine <= 50; ++graine) {
        ui::Graine(graine);
        // With items 2 to 10 in the history and 11 and 12 passed as excluded, only 13 is left for
        // every seed, and RangItem moves one past it.
        Etat().RangItem = 13;
        Etat().HistoriqueItems = "23456789A";
        EXPECT_EQ(ReglesFeuille4::ChoisitItem1(11, 12), 13);
        EXPECT_EQ(Etat().RangItem, 14);
    }
}

TEST(ReglesActivite1, FourDifferentDistractorsNoneTheWordToFind) {
    RemetEtatAZero();
    const auto& mots = MotsActivite1();
    for (int i = 1; i <= 30; ++i) {
        Etat().ItemsLecon[i] = Cp1252(mots[i - 1]);
        Etat().NumerosDessins[i] = 100 + i;
    }
    for (std::uint32_t graine = 1; graine <= 200; ++graine) {
        ui::Graine(graine);
        // The seed picks the item as well: 2 + seed % 12 covers items 2 to 13.
        const int item = 2 + static_cast<int>(graine % 12);
        ReglesFeuille4::PlaceChoix1(item);
        std::set<std::string> vus;
        int trouves = 0;
        for (int k = 1; k <= 5; ++k) {
            const std::string& mot = Etat().EtiquettesLecons[k];
            vus.insert(mot);
            if (mot == Etat().ItemsLecon[item]) {
                ++trouves;
                EXPECT_EQ(Etat().NumerosChoix[k], 100 + item);
            }
        }
        // Five different words with the target among them exactly once, and its slot carries the
        // target's picture number.
        EXPECT_EQ(vus.size(), 5u);
        EXPECT_EQ(trouves, 1);
    }
}

TEST(ReglesActivite2, ItemsInOrderThenDrawnOutsideTheHistory) {
    RemetEtatAZero();
    // After this start value the next twelve draws are items 1 to 12 in order.
    Etat().RangItem = -3;
    for (int attendu = 1; attendu <= 12; ++attendu) EXPECT_EQ(ReglesFeuille4::ChoisitItem2(), attendu);
    std::set<int> tires;
    for (std::uint32_t graine = 1; graine <= 100; ++graine) {
        ui::Graine(graine);
        Etat().HistoriqueItems = "123456789";
        tires.insert(ReglesFeuille4::ChoisitItem2());
    }
    // The history holds items 1 to 9, so across 100 seeds the draws must cover 10, 11 and 12 and
    // nothing else.
    EXPECT_EQ(tires, (std::set<int>{10, 11, 12}));
}

TEST(ReglesActivite2, DistractorsAvoidTheItemsAndThePreviousPictures) {
    RemetEtatAZero();
    for (int i = 1; i <= 12; ++i) {
        Etat().MotsLecon[i] = "mot" + std::to_string(i);
        Etat().NumerosDessins[i] = 100 + i;
    }
    Etat().NumerosDessins[12] = 101;  // a homograph: the picture of item 1
    const int precedents[3] = {103, 104, 105};
    for (std::uint32_t graine = 1; graine <= 200; ++graine) {
        ui::Graine(graine);
        ReglesFeuille4::PlaceChoix2(1, precedents);
        const int d2 = Etat().NumerosChoix[2];
        const int d3 = Etat().NumerosChoix[3];
        EXPECT_EQ(Etat().NumerosChoix[1], 101);
        for (int d : {d2, d3}) {
            // A distractor never shares the answer's picture 101, even through item 12, and never
            // repeats the previous pictures 103 to 105.
            EXPECT_NE(d, 101);
            EXPECT_TRUE(d < 103 || d > 105) << d;
        }
        EXPECT_NE(d2, d3);
        const std::string mot = Etat().EtiquettesLecons[1];
        // Melange2 shuffles the choices and returns the slot where the answer went; its word and
        // picture must move together.
        const int reponse = ReglesFeuille4::Melange2();
        EXPECT_EQ(Etat().EtiquettesLecons[reponse], mot);
        EXPECT_EQ(Etat().NumerosChoix[reponse], 101);
    }
}

TEST(ReglesActivite2, WordsWithoutPicturesStillGiveThreeDifferentWords) {
    RemetEtatAZero();
    for (int i = 1; i <= 12; ++i) Etat().MotsLecon[i] = "mot" + std::to_string(i);
    const int precedents[3] = {0, 0, 0};
    ui::Graine(7);
    // No picture numbers are set after the reset, yet the three choices must still be distinct
    // words.
    ReglesFeuille4::PlaceChoix2(4, precedents);
    const std::set<std::string> mots = {Etat().EtiquettesLecons[1], Etat().EtiquettesLecons[2],
                                        Etat().EtiquettesLecons[3]};
    EXPECT_EQ(mots.size(), 3u);
}

TEST(ReglesActivite2, ExposureTimesAndButtons) {
    // The hidden step is a quarter of the delay with a floor of 0.4 s: 3 gives 0.75, and 1 gives
    // 0.25, which is raised to 0.4.
    EXPECT_DOUBLE_EQ(ReglesFeuille4::DureeExposition(1, 3), 3);
    EXPECT_DOUBLE_EQ(ReglesFeuille4::DureeExposition(2, 3), 0.75);
    EXPECT_DOUBLE_EQ(ReglesFeuille4::DureeExposition(1, 1), 1);
    EXPECT_DOUBLE_EQ(ReglesFeuille4::DureeExposition(2, 1), 0.4);
    EXPECT_DOUBLE_EQ(ReglesFeuille4::DelaiUtilise(0), 3);
    EXPECT_DOUBLE_EQ(ReglesFeuille4::DelaiUtilise(0.1), 0.1);

    // The tortoise multiplies by 1.3 up to 5 (3 gives 3.9, then 5.07 gives 5); the hare multiplies
    // by 0.7 down to 1 (1.029 gives 1, and 1.2 gives 0.84, which becomes 1).
    const double tortue[] = {3.9, 5, 5};
    double delai = 3;
    for (double attendu : tortue) EXPECT_NEAR(delai = ReglesFeuille4::Tortue(delai), attendu, 1e-9);
    const double lievre[] = {2.1, 1.47, 1.029, 1};
    delai = 3;
    for (double attendu : lievre) EXPECT_NEAR(delai = ReglesFeuille4::Lievre(delai), attendu, 1e-9);
    EXPECT_DOUBLE_EQ(ReglesFeuille4::Lievre(1.2), 1);
}

TEST(ReglesActivites12, HistoryKeepsTheLastNineCodes) {
    RemetEtatAZero();
    for (int item = 1; item <= 13; ++item) ReglesFeuille4::NoteItemReussi(item);
    // Thirteen items keep only the last nine codes, items 5 to 13.
    EXPECT_EQ(Etat().HistoriqueItems, "56789ABCD");
    ReglesFeuille4::NoteItemReussi(17);  // beyond 16 nothing is kept
    EXPECT_EQ(Etat().HistoriqueItems, "56789ABCD");
}

}  // namespace
