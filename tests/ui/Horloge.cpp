/*
 * Exercises the program's clock, timers and waits on a test clock that only moves when a test
 * moves it, along with seeded random draws and the text helpers that carry bytes and line breaks
 * through the screens; each TEST_F starts from the state that test::ProgrammeTest sets up.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "tests/support/Support.h"
#include "ui/Hasard.h"
#include "ui/Horloge.h"
#include "ui/Texte.h"

namespace {

class Horloge : public test::ProgrammeTest {};

TEST_F(Horloge, TimersFireInOrderOnTheTestClock) {
    std::vector<std::string> ordre;
    ui::Minuterie lente(nullptr, "lente");
    ui::Minuterie rapide(nullptr, "rapide");
    QObject::connect(&lente, &ui::Minuterie::Timer, [&] { ordre.push_back("lente"); });
    QObject::connect(&rapide, &ui::Minuterie::Timer, [&] {
        ordre.push_back("rapide");
        rapide.setEnabled(false);  // one-shot, as the screens use them
    });
    lente.setInterval(300);
    lente.setEnabled(true);
    rapide.setInterval(1);
    rapide.setEnabled(true);
    // Over 650 ms, rapide fires at 1 ms and then disables itself, and lente fires at 300 and at
    // 600, which gives the order rapide, lente, lente.
    ui::Horloge::Avance(650);
    EXPECT_EQ(ordre, (std::vector<std::string>{"rapide", "lente", "lente"}));
}

TEST_F(Horloge, AWaitLetsEventsRunAndEndsAfterItsDuration) {
    // 23:59:59: the wait spans midnight and still lasts two seconds.
    ui::Horloge::ActiveHorlogeTest(QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59)));
    bool clique = false;
    // The callback runs while the wait is in progress, standing in for a click that the wait must
    // let through.
    ui::Horloge::SurAttente([&] { clique = true; });
    const qint64 avant = ui::Horloge::Millisecondes();
    ui::AttendsEnLaissantVivre(2.0);
    EXPECT_TRUE(clique);
    EXPECT_EQ(ui::Horloge::Millisecondes() - avant, 2000);
    // The wait starts at 23:59:59 and lasts 2000 ms, so it ends at 00:00:01: one second past
    // midnight, on the next day.
    EXPECT_NEAR(ui::Horloge::SecondesDepuisMinuit(), 1.0, 1e-9);
    EXPECT_EQ(ui::Horloge::Aujourdhui(), QDate(2026, 12, 15));
}

TEST_F(Horloge, AWaitAfterTheEndReturnsAtOnce) {
    // Once the end has been signalled, a wait returns without moving the clock at all.
    ui::SignaleFinProgramme();
    const qint64 avant = ui::Horloge::Millisecondes();
    ui::AttendsEnLaissantVivre(5.0);
    EXPECT_EQ(ui::Horloge::Millisecondes(), avant);
}

TEST(Hasard, DrawsStayInRangeAndRepeatWithTheSeed) {
    // Reseeding with the same value must replay the same first ten draws; Tire(9) stays in 0..8
    // and Tire1(3) in 1..3.
    ui::Graine(7);
    std::vector<int> premiers;
    for (int i = 0; i < 10; ++i) premiers.push_back(ui::Tire(9));
    for (int i = 0; i < 1000; ++i) {
        const int tirage = ui::Tire(9);
        ASSERT_GE(tirage, 0);
        ASSERT_LE(tirage, 8);
        const int tirage1 = ui::Tire1(3);
        ASSERT_GE(tirage1, 1);
        ASSERT_LE(tirage1, 3);
    }
    ui::Graine(7);
    for (int attendu : premiers) EXPECT_EQ(ui::Tire(9), attendu);
}

TEST(Texte, EveryByteSurvivesTheScreens) {
    std::string tous;
    // Every byte from 1 to 255 goes to a QString and back unchanged.
    for (int octet = 1; octet < 256; ++octet) tous += static_cast<char>(octet);
    EXPECT_EQ(ui::VersCp1252(ui::Q(tous)), tous);
    EXPECT_EQ(ui::Q("\x80\xC9\x9C"), QString::fromUtf8("€Éœ"));
}

// A box breaks the text only where the printed page would: at a blank.
TEST(Texte, HeldTogetherBetweenBlanksAndGivenBackWhole) {
    const QString j(QChar(0x2060));
    struct Cas {
        const char* texte;
        QString tenu;
    };
    // A period or a hyphen followed by a non-blank gets j after it so that the box cannot break
    // there; blanks, doubled blanks and line breaks stay as they are, and SansJoncteurs gives the
    // input back.
    const Cas cas[] = {
        {"« activite.9QB »", QString::fromUtf8("« activite.") + j + "9QB »"},
        {"peut-être", QString::fromUtf8("peut-") + j + QString::fromUtf8("être")},
        {"deux mots\nsuite", "deux mots\nsuite"},
        {"a  b", "a  b"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        EXPECT_EQ(ui::CoupeAuxBlancsSeulement(texte), c.tenu) << c.texte;
        EXPECT_EQ(ui::SansJoncteurs(ui::CoupeAuxBlancsSeulement(texte)), texte) << c.texte;
    }
}

}  // namespace
