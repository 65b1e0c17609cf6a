// The rules of activities 6 and 7 without a screen: item choice, sentences
// and parts laid out, judging and penalties.

#include "lessons/ReglesActivites67.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "commun/EtatCommun.h"
#include "lessons/ReglesFeuille4.h"
#include "ui/Hasard.h"

namespace {

using namespace ReglesFeuille4;

// The state is reset on both sides of each test, so values written to the shared EtatCommun never
// reach the next test.
class Regles67 : public ::testing::Test {
protected:
    void SetUp() override { RemetEtatAZero(); }
    void TearDown() override { RemetEtatAZero(); }
};

// ------------------------------------------------------------ item choice

TEST_F(Regles67, ItemsComeInRecordOrderThenAwayFromTheHistoryAndTheLastOne) {
    struct Cas {
        const char* quoi;
        // Both choosers take the item just shown and return the next item. Activity 6 counts pairs
        // from 0, activity 7 counts sentences from 1, and 99 matches neither.
        int (*choisit)(int);
        int premier;
    };
    const Cas cas[] = {{"activity 6: pairs 0..11", ChoisitPaire6, 0}, {"activity 7: sentences 1..12", ChoisitPhrase7, 1}};
    for (const Cas& c : cas) {
        EtatCommun& e = Etat();
        e.RangItem = -2;  // as a damaged pupil file may hold it
        // Even from −2, the first twelve calls give the items in record order and leave RangItem
        // at 12.
        for (int k = 0; k < 12; ++k) EXPECT_EQ(c.choisit(99), c.premier + k) << c.quoi;
        EXPECT_EQ(e.RangItem, 12);
        // Nine answered at the first try and the one just shown leave two.
        std::set<int> tires;
        for (std::uint32_t graine = 1; graine <= 200; ++graine) {
            ui::Graine(graine);
            e.RangItem = 12;
            e.HistoriqueItems.clear();
            for (int k = 3; k < 12; ++k) e.HistoriqueItems += CodeItem(c.premier + k);
            // Items premier+3 to premier+11 are in the history and premier+2 was just shown, so
            // over 200 seeds only premier and premier+1 may come out. Each draw still moves
            // RangItem on by one.
            tires.insert(c.choisit(c.premier + 2));
            EXPECT_EQ(e.RangItem, 13);
        }
        EXPECT_EQ(tires, (std::set<int>{c.premier, c.premier + 1})) << c.quoi;
    }
}

// ------------------------------------------------------------ activity 6

void PairesEssai(bool memesPhrases) {
    EtatCommun& e = Etat();
    for (int paire = 0; paire < 12; ++paire) {
        std::string mot = "mot" + std::to_string(paire);
        mot.resize(12, ' ');
        // With memesPhrases every pair gets the same sentence text, which checks that pairs are
        // told apart by number and not by text.
        std::string phrase = memesPhrases ? "La phrase." : "Phrase " + std::to_string(paire) + ".";
        phrase.resize(54, ' ');
        // Words go at 15 + 2p, padded to 12, and sentences at 16 + 2p, padded to 54, the layout
        // DecoupeEnregistrement gives activity 6.
        e.EtiquettesLecons[15 + 2 * paire] = mot;
        e.EtiquettesLecons[16 + 2 * paire] = phrase;
    }
}

TEST_F(Regles67, FourDifferentPairsTheirSentencesAndTheRowOfTheRightOne) {
    EtatCommun& e = Etat();
    for (bool memesPhrases : {false, true}) {
        PairesEssai(memesPhrases);
        for (std::uint32_t graine = 1; graine <= 300; ++graine) {
            ui::Graine(graine);
            // Taking the seed modulo 12 makes every pair 0 to 11 the right one in turn across the
            // seeds.
            const int paire = static_cast<int>(graine % 12);
            PlacePhrases6(paire);
            EXPECT_EQ(e.MotsLecon[1], "mot" + std::to_string(paire));
            EXPECT_EQ(e.NumerosChoix[0], paire);
            // Pairs are told apart by number, also when their sentences read the same.
            const std::set<int> paires(e.NumerosChoix.begin(), e.NumerosChoix.begin() + 4);
            EXPECT_EQ(paires.size(), 4u);
            for (int place = 0; place < 4; ++place) {
                EXPECT_GE(e.NumerosChoix[place], 0);
                EXPECT_LE(e.NumerosChoix[place], 11);
                // Each of the four rows 1 to 4 shows the sentence of the pair chosen for its
                // place.
                EXPECT_EQ(e.ItemsLecon[place + 1], e.EtiquettesLecons[16 + 2 * e.NumerosChoix[place]]);
            }
            std::vector<std::string> avant(e.ItemsLecon.begin() + 1, e.ItemsLecon.begin() + 5);
            // MelangePhrases6 returns the 1-based row that now holds the right pair's sentence.
            // The sorted before and after copies prove the shuffle only reorders the four
            // sentences.
            const int reponse = MelangePhrases6();
            ASSERT_GE(reponse, 1);
            ASSERT_LE(reponse, 4);
            EXPECT_EQ(e.ItemsLecon[reponse], e.EtiquettesLecons[16 + 2 * paire]);
            std::vector<std::string> apres(e.ItemsLecon.begin() + 1, e.ItemsLecon.begin() + 5);
            std::sort(avant.begin(), avant.end());
            std::sort(apres.begin(), apres.end());
            EXPECT_EQ(avant, apres);
        }
    }
}

TEST_F(Regles67, BackgroundClicksJudgeTheRowStrictlyInsideItsBorders) {
    struct Cas {
        double x, y;
        int rang;
    };
    // A row counts only strictly inside its borders, for example row 1 for y between 63 and 150
    // exclusive. x counts from 136 to 629 inclusive, and any point outside a row or the column
    // gives 0.
    const Cas cas[] = {
        {300, 63, 0},    {300, 63.5, 1},  {300, 149.5, 1}, {300, 150, 0},  // row 1: 63 to 150
        {300, 153, 0},   {300, 157, 0},   {300, 158, 2},   {300, 244, 0},  // between, row 2
        {300, 251, 0},   {300, 300, 3},   {300, 345, 0},   {300, 431, 4},  {300, 432, 0},
        {135.9, 100, 0}, {136, 100, 1},   {629, 100, 1},   {629.5, 100, 0},  // the column: 136 to 629
        {300, 10, 0},    {300, 460, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(RangSousClic6(c.x, c.y), c.rang) << c.x << ", " << c.y;
}

TEST_F(Regles67, SentenceRowPenaltiesAndTheCard) {
    struct Cas {
        const char* quoi;
        int faux;        // wrong rows before the right one
        int dessins;     // pictures on the card before
        int note;        // Note after (from 100)
        SuiteItem suite;
        int dessinsApres;
        const char* historique;
    };
    const Cas cas[] = {
        {"first try: a picture more", 0, 3, 100, SuiteItem::Gain, 4, "75"},
        {"first try, ninth picture: the end without a blink", 0, 8, 100, SuiteItem::FinLecon, 9, "75"},
        {"one wrong row: a 2 s wait", 1, 3, 95, SuiteItem::Attente, 3, "7"},
        {"two wrong rows: a picture less", 2, 3, 90, SuiteItem::Perte, 2, "7"},
        {"three wrong rows cost 10, not 15", 3, 3, 90, SuiteItem::Perte, 2, "7"},
        {"two wrong rows, empty card: a 2 s wait", 2, 0, 90, SuiteItem::Attente, 0, "7"},
    };
    for (const Cas& c : cas) {
        EtatCommun& e = Etat();
        e.Note = 100;
        e.DessinsFiche = c.dessins;
        e.HistoriqueItems = "7";
        // Each wrong row costs one try, so kEssaisPhrase starts at 4, as the check on `essais`
        // shows.
        int essais = kEssaisPhrase;
        for (int f = 0; f < c.faux; ++f) RangFaux6(essais);
        EXPECT_EQ(essais, 4 - c.faux) << c.quoi;
        // The cases show 5 points per wrong row, capped at 10. Two or more wrong rows cost a
        // picture, or give a wait on an empty card. A first-try answer adds a picture and appends
        // item 5 to the history, and reaching the ninth picture ends the lesson at once.
        EXPECT_EQ(PhraseTrouvee6(essais, 5), c.suite) << c.quoi;
        EXPECT_EQ(e.Note, c.note) << c.quoi;
        EXPECT_EQ(e.DessinsFiche, c.dessinsApres) << c.quoi;
        EXPECT_EQ(e.HistoriqueItems, c.historique) << c.quoi;
    }
}

// ------------------------------------------------------------ activity 7

TEST_F(Regles67, SentencesAreCutAtTheirSlashesAndTheirFirstPeriod) {
    struct Cas {
        const char* phrase;
        std::vector<std::string> parties;
    };
    // A part ends at a slash or at the first period, and text after the last cut is left out.
    // Parts past the sixth join the sixth, with a blank between them unless the previous part ends
    // in a hyphen, as in "gros-lot".
    const Cas cas[] = {
        {"Le chat/ dort/ sur/ le lit.", {"Le chat", " dort", " sur", " le lit"}},
        {"Viens-/tu/jouer/avec moi.", {"Viens-", "tu", "jouer", "avec moi"}},
        {"Il/part. Puis", {"Il", "part"}},                        // after the last cut: left out
        {"Il/part. Il/revient", {"Il", "part", " Il"}},          // only the first period cuts
        {"M. Dupont/lit/le/journal.", {"M", " Dupont", "lit", "le"}},  // an abbreviation's period cuts
        {"Sans coupe ni point", {"Sans coupe ni point"}},         // one part to place
        {"Un seul mot.", {"Un seul mot"}},
        {"Un/deux/trois/quatre/cinq/six/sept/huit.", {"Un", "deux", "trois", "quatre", "cinq", "six sept huit"}},
        {"a/b/c/d/e/gros-/lot.", {"a", "b", "c", "d", "e", "gros-lot"}},
        {"", {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(DecoupePhrase7(c.phrase), c.parties) << c.phrase;
}

TEST_F(Regles67, PartsAreShuffledWithAtMostOneInItsPlace) {
    EtatCommun& e = Etat();
    const char* phrases[] = {"Un/deux.", "Un/deux/trois.", "Un/deux/trois/quatre.", "Un/deux/trois/quatre/cinq.",
                             "Un/deux/trois/quatre/cinq/six."};
    // Sentence i has i + 1 parts, so item k gives k + 1 parts, from 2 to 6.
    for (int i = 0; i < 5; ++i) e.ItemsLecon[i + 1] = phrases[i];
    for (std::uint32_t graine = 1; graine <= 400; ++graine) {
        ui::Graine(graine);
        const int item = 1 + static_cast<int>(graine % 5);
        for (int k = 1; k <= 6; ++k) e.MotsLecon[k] = "vieux";
        // NumerosDessins[1..n] must be a permutation of 1 to n with at most one part left in its
        // own place. Each label shows the part its number points to, and MotsLecon slots past n
        // are emptied of the "vieux" filler.
        const int n = PrepareParties7(item);
        ASSERT_EQ(n, item + 1);
        int enPlace = 0;
        std::set<int> places;
        for (int r = 1; r <= n; ++r) {
            enPlace += e.NumerosDessins[r] == r;
            places.insert(e.NumerosDessins[r]);
            EXPECT_EQ(e.EtiquettesLecons[r], e.MotsLecon[e.NumerosDessins[r]]);
        }
        EXPECT_LE(enPlace, 1) << graine;
        EXPECT_EQ(places.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(*places.begin(), 1);
        EXPECT_EQ(*places.rbegin(), n);
        for (int k = n + 1; k <= 6; ++k) EXPECT_EQ(e.MotsLecon[k], "") << "emptied past the last part";
    }
}

TEST_F(Regles67, APartPlacedInTheBand) {
    struct Cas {
        const char* partie;
        bool derniere;
        const char* bande;
    };
    // TexteBande7 trims the blanks around a part and appends one blank, with a period first for
    // the last part. A part ending in a hyphen gets no blank, and an empty part becomes a single
    // blank.
    const Cas cas[] = {
        {"Le chat", false, "Le chat "}, {" dort ", false, "dort "}, {"le lit", true, "le lit. "},
        {"Viens-", false, "Viens-"},    {"", false, " "},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteBande7(c.partie, c.derniere), c.bande) << c.partie;
}

TEST_F(Regles67, ErrorsOnASentenceCostFivePointsEachAndAPictureFromHalfTheParts) {
    struct Cas {
        int erreurs;
        int parties;
        int dessins;
        int note;
        SuiteItem suite;
        int dessinsApres;
    };
    // Each error costs 5 points, capped at 10. A picture is lost once errors reach half the parts:
    // 2/4, 3/6 and 3/5 lose one, while 2/5 and 2/6 do not. On an empty card the loss becomes a
    // wait.
    const Cas cas[] = {
        {0, 4, 3, 100, SuiteItem::Gain, 4},
        {0, 5, 8, 100, SuiteItem::Gain, 9},      // the ninth blinks, then the lesson ends
        {0, 5, 9, 100, SuiteItem::FinLecon, 10},  // above nine: at once
        {1, 4, 3, 95, SuiteItem::Rien, 3},
        {2, 4, 3, 90, SuiteItem::Perte, 2},       // 0.5
        {2, 4, 0, 90, SuiteItem::Attente, 0},     // 0.5, empty card
        {2, 5, 3, 90, SuiteItem::Rien, 3},        // 0.4
        {3, 6, 3, 90, SuiteItem::Perte, 2},       // 0.5
        {2, 6, 3, 90, SuiteItem::Rien, 3},        // 0.33
        {3, 5, 3, 90, SuiteItem::Perte, 2},       // 0.6, 10 points at most
        {7, 4, 1, 90, SuiteItem::Perte, 0},
    };
    for (const Cas& c : cas) {
        EtatCommun& e = Etat();
        e.Note = 100;
        e.DessinsFiche = c.dessins;
        e.HistoriqueItems = "123456789";
        EXPECT_EQ(PhraseComplete7(c.erreurs, c.parties, 12), c.suite) << c.erreurs << "/" << c.parties;
        EXPECT_EQ(e.Note, c.note) << c.erreurs << "/" << c.parties;
        EXPECT_EQ(e.DessinsFiche, c.dessinsApres) << c.erreurs << "/" << c.parties;
        // Only an error-free sentence enters the history. The history keeps nine codes, so the
        // oldest drops and the code of item 12 is appended.
        EXPECT_EQ(e.HistoriqueItems, c.erreurs ? "123456789" : "23456789C");
    }
}

}  // namespace
