/*
 * Tests ValideLecon together with the record-shape helpers and TesteDeterminant. The Validation
 * fixture converts each UTF-8 box to CP1252 and validates it with a lookup that logs every call,
 * so tests can check both the verdict and which words were looked up, with which preference. A
 * verdict carries accepte, a CP1252 message that tests read back through VersUtf8, boite (the
 * 0-based box at fault, or -1 for the whole lesson) and the fixed-width enregistrement.
 */
#include "data/ValidationLecons.h"

#include <gtest/gtest.h>

#include <map>

#include "commun/Texte1252.h"

namespace {

using namespace ModuleCommun;

// A small picture bank: "matou" shares the picture of "chat".
const std::map<std::string, int> kDessins = {
    {"chat", 10}, {"matou", 10}, {"chien", 11}, {"lapin", 12}, {"vache", 13}, {"pomme", 14},
    {"poule", 15}, {"arbre", 16}, {"souris", 17}, {"canard", 18}, {"maison", 19}, {"ballon", 20},
    {"fleur", 21}, {"poisson", 22}, {"lune", 23}, {"soleil", 24}, {"bateau", 25}, {"cheval", 26}};

// One logged call to the picture lookup, in call order.
struct Appel {
    std::string mot;
    int preference;
};

class Validation : public ::testing::Test {
protected:
    std::vector<Appel> appels;
    // Appending to appels before the lookup lets tests see calls even for words that have no
    // picture.
    ChercheDessin cherche = [this](const std::string& mot, int preference) {
        appels.push_back({mot, preference});
        const auto trouve = kDessins.find(mot);
        if (trouve != kDessins.end()) return trouve->second;
        // every other word of letters has a picture of its own
        if (mot.size() > 2 && mot.find_first_of(" ().") == std::string::npos)
            return 100 + static_cast<int>(std::hash<std::string>{}(mot) % 10000);
        // 0 is the answer for a word with no picture, and it leads to the "n'a pas d'illustration"
        // messages.
        return 0;
    };

    // Defaults to lesson 1 with the description "son".
    VerdictLecon Valide(int activite, const std::vector<std::string>& boitesUtf8, int lecon = 1,
                        const std::string& description = "son") {
        std::vector<std::string> boites;
        for (const auto& b : boitesUtf8) boites.push_back(Cp1252(b));
        return ValideLecon(activite, lecon, Cp1252(description), boites, cherche);
    }
};

// Distinct words of letters only, each with its own picture.
std::vector<std::string> Mots(int n) {
    std::vector<std::string> mots;
    // Index i gives "mot" plus two letters: 0 gives "motaa", 1 gives "motab" and 26 gives "motba".
    // Each name has five plain letters, so it gets a hashed picture of its own.
    for (int i = 0; i < n; ++i) mots.push_back(std::string("mot") + static_cast<char>('a' + i / 26) +
                                                static_cast<char>('a' + i % 26));
    return mots;
}

std::vector<std::string> PhrasesActivite5() {
    // Each sentence has one parenthesised word before the period and four after it, so five
    // illustrated words in all.
    return std::vector<std::string>(10, "Le (chat) dort. (lapin) (vache) (pomme) (poule)");
}

std::vector<std::string> PhrasesActivite7() {
    // Four parts split by slashes, ending with a period.
    return std::vector<std::string>(12, "Le chat/boit/son lait/dans la cuisine.");
}

std::vector<std::string> LignesActivite6() {
    // Yields 24 boxes: even indexes hold a word and odd indexes a sentence, so row n (1-based) is
    // boxes 2n-2 and 2n-1.
    std::vector<std::string> boites;
    for (const auto& mot : Mots(12)) {
        boites.push_back(mot);
        boites.push_back("Une phrase assez longue.");
    }
    return boites;
}

TEST(FormeLecons, RecordShapesOfTheNineActivities) {
    // Indexed by activity, so slot 0 is unused.
    const int longueurs[10] = {0, 366, 150, 114, 456, 1146, 798, 1230, 456, 1146};
    for (int a = 1; a <= 9; ++a) {
        EXPECT_EQ(LongueurEnregistrementActivite(a), longueurs[a]) << a;
        // The 6 is the trailing description field. For activity 2, 12 items of 12 plus 6 gives
        // 150, so the description starts at 144.
        EXPECT_EQ(NbItemsActivite(a) * LargeurItemActivite(a) + 6, longueurs[a]) << a;
    }
    EXPECT_EQ(LeconsFournies(1), 61);
    EXPECT_EQ(LeconsFournies(9), 87);
}

TEST(Determinant, FoundAsTheTableFindsIt) {
    struct Cas {
        const char* texte;
        int position;
        int attendu;
    } cas[] = {
        {"le chat", 2, -1},     {"un gros chat", 7, 0}, {"l'arbre", 1, -1},  {"l' arbre", 2, -1},
        {"chat", 0, 0},         {"sa chaise", 2, -1},   {"a  chat", 3, -1},  // "a" ends the cell of "sa"
        {"Cette lune", 5, -1},  {"mon  (chat)", 5, -1}, {"Il voit", 2, 0},
    };
    // -1 is expected where the text before the position ends in a determinant or an elided one
    // with its apostrophe. 0 is expected otherwise, including at position 0 and after "gros" or
    // "Il".
    for (const auto& c : cas) EXPECT_EQ(TesteDeterminant(c.texte, c.position), c.attendu) << c.texte;
}

TEST_F(Validation, WordLessonsAccepted) {
    for (int activite : {1, 2, 3, 4, 8}) {
        // Each word activity gets exactly its item count of distinct words.
        auto verdict = Valide(activite, Mots(NbItemsActivite(activite)));
        EXPECT_TRUE(verdict.accepte) << activite << " " << verdict.message;
        EXPECT_EQ(verdict.enregistrement.size(), static_cast<std::size_t>(LongueurEnregistrementActivite(activite)));
    }
}

TEST_F(Validation, RecordIsTrimmedFieldsThenDescription) {
    auto mots = Mots(12);
    mots[0] = "  chat  ";
    // Box 0 is padded with spaces and the description " ou " is trimmed to "ou".
    const auto verdict = Valide(2, mots, 1, " ou ");
    ASSERT_TRUE(verdict.accepte);
    EXPECT_EQ(verdict.enregistrement.substr(0, 24), "chat        motab       ");
    EXPECT_EQ(verdict.enregistrement.substr(144), "ou    ");
}

TEST_F(Validation, EmptyLessonAboveTheSuppliedOnesIsABlankRecord) {
    // Lesson 62 is above the 61 lessons supplied for activity 1, so a blank lesson is accepted as
    // 366 spaces. The same blank boxes in lesson 61 are refused for the whole lesson, with boite
    // -1.
    const auto verdict = Valide(1, std::vector<std::string>(30, " "), 62, "");
    ASSERT_TRUE(verdict.accepte);
    EXPECT_EQ(verdict.enregistrement, std::string(366, ' '));
    const auto refus = Valide(1, std::vector<std::string>(30, ""), 61, "");
    EXPECT_EQ(refus.message, Cp1252("Indiquer le contenu de la leçon"));
    EXPECT_EQ(refus.boite, -1);
}

TEST_F(Validation, EmptyWordNamesItsLineWithoutLookingUp) {
    auto mots = Mots(12);
    mots[4] = "  ";
    const auto verdict = Valide(2, mots);
    // The message counts lines from 1 while boite counts from 0.
    EXPECT_EQ(verdict.message, Cp1252("Écrire un mot sur la ligne 5."));
    EXPECT_EQ(verdict.boite, 4);
    // No lookup happens at all, even for boxes 0 to 3 before the blank one, so blanks are found
    // before any word is looked up.
    EXPECT_TRUE(appels.empty());
}

TEST_F(Validation, WordRules) {
    struct Cas {
        int activite;
        int d;        // 1-based word to change
        const char* mot;
        int m;        // second word to change (0 = none)
        const char* mot2;
        const char* message;
        int boite;
    } cas[] = {
        {2, 3, "gros chat", 0, "", "Écrire seulement un mot par ligne.", 2},
        {3, 7, "zz", 0, "", "Le mot « zz » n'a pas d'illustration.", 6},
        {2, 2, "chat", 9, "chat", "Le mot « chat » est répété.", 1},
        {2, 2, "chat", 9, "matou", "Les mots « chat » et « matou » ont la même illustration.", 1},
        {1, 3, "chat", 10, "chat", "", 0},       // the words of the sound may repeat
        {1, 14, "chat", 20, "chat", "Le mot « chat » est répété.", 13},
        {1, 3, "chat", 20, "chat", "", 0},       // the earlier word of the pair decides
        {4, 1, "le chat", 2, "un chat", "Le mot « chat » est répété.", 0},
        {8, 1, "le chat", 2, "un chat", "", 0},
        {4, 5, "l'arbre.", 0, "", "", 0},
        {4, 5, "le xy", 0, "", "Le mot « xy » n'a pas d'illustration.", 4},
    };
    for (const auto& c : cas) {
        auto mots = Mots(NbItemsActivite(c.activite));
        // d and m are 1-based, and the expected boite is 0-based.
        mots[static_cast<std::size_t>(c.d - 1)] = c.mot;
        if (c.m > 0) mots[static_cast<std::size_t>(c.m - 1)] = c.mot2;
        const auto verdict = Valide(c.activite, mots);
        EXPECT_EQ(VersUtf8(verdict.message), c.message) << c.activite << " " << c.mot;
        // A verdict is accepted exactly when the expected message is empty.
        EXPECT_EQ(verdict.accepte, std::string(c.message).empty());
        if (!verdict.accepte) {
            EXPECT_EQ(verdict.boite, c.boite) << c.mot;
        }
    }
}

TEST_F(Validation, NounAfterDeterminantIsLookedUpAloneWithItsPreference) {
    auto mots = Mots(30);
    mots[0] = "l'arbre.";
    mots[1] = "un gros chien";
    // "l'arbre." is looked up as "arbre", without the apostrophe or the period, and "un gros
    // chien" as "chien". Their preferences agree with what TesteDeterminant gives for "l'arbre"
    // and "un gros chat".
    ASSERT_TRUE(Valide(4, mots).accepte);
    EXPECT_EQ(appels[0].mot, "arbre");
    EXPECT_EQ(appels[0].preference, -1);
    EXPECT_EQ(appels[1].mot, "chien");
    EXPECT_EQ(appels[1].preference, 0);
}

TEST_F(Validation, Activity5And9Sentences) {
    struct Cas {
        int activite;
        const char* phrase;
        const char* message;
    } cas[] = {
        {5, "Le (chat) dort. (lapin) (vache) (pomme) (poule)", ""},
        {5, "Le (chat) (chien) dort. (lapin) (vache) (pomme)", "Seulement un mot de la phrase doit être entre parenthèses."},
        {5, "Le (chat) dort. (lapin) (vache) (pomme) (poule).", "Seulement un mot de la phrase doit être entre parenthèses."},
        {5, "Le (chat) dort (lapin) (vache) (pomme)", "Au moins 5 mots illustrés doivent être entre parenthèses."},
        {5, "Le (chat) dort (lapin) (vache) (pomme) (poule)", "La phrase doit se terminer par un point."},
        {5, "Le (chat) dort. (lapin) (vache) (pomme)", "Au moins 5 mots illustrés doivent être entre parenthèses."},
        {5, "Le chat dort.", "Le texte 3 ne contient pas de mots entre parenthèses."},
        {5, "Le (chat dort. (lapin) (vache) (pomme) (poule)", "Il manque une parenthèse dans le texte 3."},
        {5, "   ", "La phrase 3 n'est pas écrite"},
        {5, "Le (chat) dort. (matou) (vache) (pomme) (poule)", "Les mots « matou » et « chat » ont la même illustration."},
        {5, "Le (zz) dort. (lapin) (vache) (pomme) (poule)", "Le mot « zz » n'a pas d'illustration."},
        {9, "Le chat dort", ""},
        {9, "Le (chat) voit la (souris). Elle a peur.", ""},
        {9, "Il dort. Le (chat) aussi.", "Le texte 3 ne contient pas de mots entre parenthèses."},
        {9, "Le (chat) et le (matou).", "Les mots « matou » et « chat » ont la même illustration."},
    };
    for (const auto& c : cas) {
        // Every other text repeats "(chat)", and these baselines pass, so repeats across boxes are
        // not refused; only the clashes inside box 2 are.
        auto phrases = c.activite == 5 ? PhrasesActivite5() : std::vector<std::string>(10, "Le (chat) dort.");
        phrases[2] = c.phrase;
        const auto verdict = Valide(c.activite, phrases);
        // Box 2 is named as text or sentence 3 in the messages.
        EXPECT_EQ(VersUtf8(verdict.message), c.message) << c.phrase;
        EXPECT_EQ(verdict.accepte, std::string(c.message).empty()) << c.phrase;
        if (!verdict.accepte) {
            EXPECT_EQ(verdict.boite, 2);
        }
    }
}

TEST_F(Validation, ParenthesisedWordTakesThePreferenceOfTheWordBeforeIt) {
    auto phrases = std::vector<std::string>(10, "Le (chat) dort.");
    // "(chat.)" is expected to be looked up as "chat", with the period inside the parentheses
    // dropped.
    phrases[0] = "Il voit l'(arbre) puis (chat.)";
    Valide(9, phrases);
    ASSERT_GE(appels.size(), 2u);
    EXPECT_EQ(appels[0].mot, "arbre");
    EXPECT_EQ(appels[0].preference, -1);
    EXPECT_EQ(appels[1].mot, "chat");
    EXPECT_EQ(appels[1].preference, 0);
}

TEST_F(Validation, Activity6Rows) {
    struct Cas {
        int boite;
        const char* texte;
        int boite2;
        const char* texte2;
        const char* message;
        int enDefaut;
    } cas[] = {
        {6, "", -1, "", "Le mot à illustrer de la phrase 4 est absent.", 6},
        {6, "zz", -1, "", "Le mot « zz » n'a pas d'illustration.", 6},
        {2, "chat", 8, "matou.", "Les phrases 2 et 5 ont la même illustration.", 8},
        {7, "Neuf car.", -1, "", "La phrase 4 est absente.", 7},
        {7, "Dix carac.", -1, "", "", 0},
    };
    for (const auto& c : cas) {
        auto boites = LignesActivite6();
        // Box 6 is row 4's word and box 7 its sentence. For the clash between boxes 2 and 8 (rows
        // 2 and 5), the later box, 8, is the one at fault.
        boites[static_cast<std::size_t>(c.boite)] = c.texte;
        if (c.boite2 >= 0) boites[static_cast<std::size_t>(c.boite2)] = c.texte2;
        const auto verdict = Valide(6, boites);
        EXPECT_EQ(VersUtf8(verdict.message), c.message) << c.texte;
        if (!verdict.accepte) {
            EXPECT_EQ(verdict.boite, c.enDefaut) << c.texte;
        }
    }
}

// The word is padded to 12 and the 24-character sentence to 54, which makes the 66 characters of
// one row.
TEST_F(Validation, Activity6RecordHoldsWordThenSentence) {
    const auto verdict = Valide(6, LignesActivite6());
    ASSERT_TRUE(verdict.accepte);
    EXPECT_EQ(verdict.enregistrement.substr(0, 66), "motaa       " + std::string("Une phrase assez longue.") +
                                                        std::string(30, ' '));
}

TEST_F(Validation, Activity7Sentences) {
    struct Cas {
        const char* phrase;
        const char* message;
    } cas[] = {
        {"Le chat/boit/son lait/dans la cuisine.", ""},
        {"Le chat/boit/son lait.", "La phrase doit être divisée entre 4 et 6 parties."},
        {"Le chat/ boit/son lait/ici.", "Enlever l'espace après le trait oblique."},
        {"Le chat/boit/son lait/ici..", "La phrase doit se terminer par un point."},
        {"Le chat/boit/son lait/ici/", "La phrase doit se terminer par un point."},
        {"Le chat/boit/son lait/ici/.", ""},
        {"Le/chat/boit/du/bon/lait/frais.", "La phrase doit être divisée entre 4 et 6 parties."},
        {"", "La phrase 5 n'existe pas."},
    };
    for (const auto& c : cas) {
        auto phrases = PhrasesActivite7();
        // Box 4 is named as sentence 5.
        phrases[4] = c.phrase;
        const auto verdict = Valide(7, phrases);
        // "/." counts as a fifth part, so "ici/." passes with five parts, while three or seven
        // parts are refused.
        EXPECT_EQ(VersUtf8(verdict.message), c.message) << c.phrase;
        if (!verdict.accepte) {
            EXPECT_EQ(verdict.boite, 4);
        }
    }
}

}  // namespace
