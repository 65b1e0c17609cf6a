/*
 * Checks MemesDessins, which takes an activity number, a list of illustrated words and a function
 * that turns a picture number into a drawing name, and returns the pairs of words whose drawings
 * match. Dessin gives 23 and 364 the same drawing, so every "mer"/"vague" case is a clash that the
 * activity may or may not report.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/contenu/DessinsMontres.h"

namespace {

using DessinsMontres::MemesDessins;
using DessinsMontres::MotIllustre;

// "mer" and "vague" are two numbers of one drawing.
std::string Dessin(int numero) {
    static const std::map<int, std::string> dessins = {{23, "vague.svg"}, {364, "vague.svg"}, {91, "ancre.svg"}};
    const auto trouve = dessins.find(numero);
    // A number outside the table comes back as its own digits, so 0 gives "0" for both "tasse" and
    // "bol", yet that case expects no pair.
    return trouve == dessins.end() ? std::to_string(numero) : trouve->second;
}

MotIllustre Mer(int item) { return {"mer", 364, item}; }
MotIllustre Vague(int item) { return {"vague", 23, item}; }

TEST(MemesDessins, FoundBetweenThePicturesShownTogether) {
    const struct {
        int activite;
        std::vector<MotIllustre> mots;
        bool trouve;
        const char* cas;
    } cas[] = {
        {1, {Mer(5), Vague(20)}, true, "the word to find and a wrong answer"},
        {1, {Mer(1), Vague(9)}, true, "the example and a word to find"},
        {1, {Mer(16), Vague(30)}, true, "two wrong answers"},
        {1, {Mer(3), Vague(13)}, false, "two words to find, never asked together"},
        {2, {Mer(1), Vague(12)}, true, "any two words of a lesson of words"},
        {6, {Mer(2), Vague(11)}, true, "the words of two rows"},
        {5, {Mer(4), Vague(4)}, true, "one sentence"},
        {9, {Mer(4), Vague(4)}, true, "one text"},
        {9, {Mer(3), Vague(4)}, false, "two texts"},
        {4, {Mer(1), {"ancre", 91, 2}}, false, "two drawings"},
        {8, {Mer(1), {"mer", 364, 13}}, false, "one word twice"},
        {1, {{"tasse", 0, 1}, {"bol", 0, 20}}, false, "words without a picture"},
    };
    for (const auto& c : cas) {
        // Only whether the result is empty is checked here, not which pairs it holds.
        const auto paires = MemesDessins(c.activite, c.mots, Dessin);
        EXPECT_EQ(!paires.empty(), c.trouve) << c.cas;
    }
}

TEST(MemesDessins, NamesEveryPairInTheOrderOfTheLesson) {
    // "flot" shares 23 with "vague" and "ancre" stands alone, so three pairs are expected, ordered
    // by the position of the first word, then of the second.
    const auto paires = MemesDessins(2, {Vague(1), {"ancre", 91, 2}, Mer(3), {"flot", 23, 4}}, Dessin);
    ASSERT_EQ(paires.size(), 3u);
    EXPECT_EQ(paires[0].first.mot + "/" + paires[0].second.mot, "vague/mer");
    EXPECT_EQ(paires[1].first.mot + "/" + paires[1].second.mot, "vague/flot");
    EXPECT_EQ(paires[2].first.mot + "/" + paires[2].second.mot, "mer/flot");
}

}  // namespace
