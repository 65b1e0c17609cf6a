// The cutting of lesson lines: the words to illustrate, their determiner
// preference and the words to show, line by line.

#include <gtest/gtest.h>

#include <vector>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/Determinants.h"
#include "lessons/LignesLecon.h"

namespace {

using namespace LignesLecon;

class LignesLeconTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemetEtatAZero();
        Etat().Determinants = TableDeterminants();
    }
    void TearDown() override { RemetEtatAZero(); }
};

TEST_F(LignesLeconTest, DeterminerBeforeAPosition) {
    struct Cas {
        const char* ligne;
        int p;
        int attendu;
    };
    const Cas cas[] = {
        {"le chat", 2, -1},     {"le chat", 3, -1},    // a separator at p is passed over
        {"Le chat", 2, -1},     {"LES chats", 3, -1},  // lower case first
        {"l'arbre", 2, -1},     {"l' arbre", 3, 0},    // only one separator is passed over
        {"l' arbre", 2, -1},    {"le  chat", 3, -1},   {"le  chat", 4, 0},
        {"un gros chat", 7, 0}, {"un gros chat", 2, -1}, {"cette fleur", 5, -1},
        {"au lit", 2, -1},      {"des chats", 3, -1},
        // Any end of a cell of the table passes: a, s, eur.
        {"a b", 1, -1},         {"s b", 1, -1},        {"eur b", 3, -1},
        {"chat", 4, 0},         {"le chat", 0, 0},     {"le", -1, 0},
        {"chat' arbre", 5, 0},      {"le chat", 40, 0},
    };
    for (const Cas& c : cas) {
        Etat().PrefereCategorie[5] = 7;
        EstDeterminant(c.ligne, c.p, 5);
        EXPECT_EQ(Etat().PrefereCategorie[5], c.attendu) << c.ligne << " " << c.p;
    }
}

TEST_F(LignesLeconTest, LastWordOfEachGroupOfActivity4) {
    struct Cas {
        const char* item;
        const char* mot;
        int prefere;
    };
    const Cas cas[] = {
        {"chat", "chat", 0},          {"le chat", "chat", -1},       {"un gros chat", "chat", 0},
        {"l'arbre", "arbre", -1},     {"l' arbre", "arbre", -1},     {"le  chat", "chat", -1},
        {"la pomme   ", "pomme", -1}, {"des chats", "chats", -1},    {"Une étoile", "étoile", -1},
        {"mon ami", "ami", -1},       {"deux chats", "chats", 0},    {"", "", 0},
    };
    EtatCommun& e = Etat();
    e.Activite = 4;
    for (std::size_t i = 0; i < std::size(cas); ++i) e.ItemsLecon[i + 1] = Cp1252(cas[i].item);
    for (int i = 1; i <= 30; ++i) e.PrefereCategorie[static_cast<std::size_t>(i)] = 7;
    DernierMotGroupe();
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        EXPECT_EQ(VersUtf8(e.MotsLecon[i + 1]), cas[i].mot) << cas[i].item;
        EXPECT_EQ(e.PrefereCategorie[i + 1], cas[i].prefere) << cas[i].item;
    }
    // Items left empty give no word, and all 30 were cut.
    EXPECT_EQ(e.MotsLecon[30], "");
    EXPECT_EQ(e.PrefereCategorie[30], 0);
}

TEST_F(LignesLeconTest, WordToWriteOfActivity8) {
    struct Cas {
        const char* item;
        const char* mot;
        const char* partie;
        int point;
        int prefere;
    };
    const Cas cas[] = {
        {"Le chat.", "chat", "le     ", -1, -1},
        {"l'arbre", "arbre", "l'     ", 0, -1},
        {"l' arbre", "arbre", "l'      ", 0, -1},
        {"chat,", "chat", "    ,", 0, 0},  // a final comma stays in the shown part
        {"le chat!", "chat", "le     !", 0, -1},
        {"un gros chat", "chat", "un gros     ", 0, 0},
        {"LA POMME.  ", "pomme", "la      ", -1, -1},
        {"Élan", "élan", "    ", 0, 0},
        {"la grand-mère", "grand-mère", "la           ", 0, -1},
        {"le chat..", "chat", "le     ", -1, -1},
    };
    EtatCommun& e = Etat();
    for (const Cas& c : cas) {
        for (int k : {1, 2}) {
            std::string partie = Cp1252(c.item);
            int point = 7;
            e.PrefereCategorie[static_cast<std::size_t>(k)] = 7;
            DecoupeMotAEcrire(k, partie, point);
            EXPECT_EQ(VersUtf8(e.MotsLecon[static_cast<std::size_t>(k)]), c.mot) << c.item;
            EXPECT_EQ(VersUtf8(e.EtiquettesLecons[static_cast<std::size_t>(k)]), c.mot) << c.item;
            EXPECT_EQ(VersUtf8(partie), c.partie) << c.item;
            EXPECT_EQ(point, c.point) << c.item;
            EXPECT_EQ(e.PrefereCategorie[static_cast<std::size_t>(k)], c.prefere) << c.item;
        }
    }
}

struct CasTexte {
    const char* ligne;
    ModeAnalyse mode;
    std::vector<const char*> etiquettes;  // the captions up to DerniereEtiquette
    std::vector<const char*> mots;        // the words in parentheses
    std::vector<int> places;              // NumerosChoix(1..n)
    std::vector<int> preferes;            // PrefereCategorie(1..n)
    int codeEtat;
    int demandes = kMotsEntreParenthesesMax;
};

// Cuts each line of the table and checks its labels, words and places.
void VerifieAnalyses(const std::vector<CasTexte>& cas) {
    EtatCommun& e = Etat();
    e.Activite = 5;
    for (const CasTexte& c : cas) {
        EtiquettesMots etiquettes;
        etiquettes.textes[20] = "reste";
        e.CodeEtat = 9;
        e.NumerosChoix.fill(7);
        const int n = AnalyseTexte(Cp1252(c.ligne), c.mode, etiquettes, c.demandes);
        ASSERT_EQ(n, static_cast<int>(c.mots.size())) << c.ligne;
        EXPECT_EQ(etiquettes.derniere, std::max(0, static_cast<int>(c.etiquettes.size()) - 1)) << c.ligne;
        for (std::size_t k = 0; k < etiquettes.textes.size(); ++k) {
            const std::string attendu = k < c.etiquettes.size() ? c.etiquettes[k] : "";
            EXPECT_EQ(VersUtf8(etiquettes.textes[k]), attendu) << c.ligne << " label " << k;
        }
        for (int j = 1; j <= n; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            EXPECT_EQ(VersUtf8(e.EtiquettesLecons[jj]), c.mots[jj - 1]) << c.ligne;
            EXPECT_EQ(e.MotsLecon[jj], e.EtiquettesLecons[jj]) << c.ligne;
            EXPECT_EQ(e.NumerosChoix[jj], c.places[jj - 1]) << c.ligne << " word " << j;
            EXPECT_EQ(e.PrefereCategorie[jj], c.preferes[jj - 1]) << c.ligne << " word " << j;
        }
        EXPECT_EQ(e.NumerosChoix[0], -1);
        for (std::size_t j = static_cast<std::size_t>(n) + 1; j < e.NumerosChoix.size(); ++j)
            EXPECT_EQ(e.NumerosChoix[j], -1) << c.ligne;
        EXPECT_EQ(e.CodeEtat, c.codeEtat) << c.ligne;
    }
}

TEST_F(LignesLeconTest, SentencesAndTextsOfActivities5And9) {
    const auto P = ModeAnalyse::Phrase;
    const auto T = ModeAnalyse::Texte;
    VerifieAnalyses({
        {"Le (chat) dort. (lapin) (vache) (pomme) (poule)", P, {"Le", "dort."},
         {"chat", "lapin", "vache", "pomme", "poule"}, {1, -1, -1, -1, -1}, {-1, 0, 0, 0, 0}, 1},
        {"Zoé a une (poupée). (village) (soleil)", P, {"Zoé", "a", "une", "."},
         {"poupée", "village", "soleil"}, {3, -1, -1}, {-1, 0, 0}, 1},
        // The same line as a text is shown whole.
        {"Le (chat) dort. Il (pleut) fort.", T, {"Le", "dort.", "Il", "fort."}, {"chat", "pleut"}, {1, 3},
         {-1, 0}, 0},
        {"Le (chat) dort. Il (pleut) fort.", P, {"Le", "dort."}, {"chat", "pleut"}, {1, -1}, {-1, 0}, 1},
        // Nothing between two words in parentheses: the same place.
        {"(le)(chat) dort.", P, {"dort."}, {"le", "chat"}, {0, 0}, {0, 0}, 2},
        // A blank inside parentheses cancels them: "chat" is an ordinary word.
        {"Le (petit chat) dort.", P, {"Le", "chat", "dort."}, {}, {}, {}, 0},
        // A period before any word in parentheses does not end the sentence.
        {"Il dort. Le (chat) joue. (lapin)", P, {"Il", "dort.", "Le", "joue."}, {"chat", "lapin"}, {3, -1},
         {-1, 0}, 1},
        // Without a period the last word's place is a label left empty.
        {"Le chat (dort)", P, {"Le", "chat"}, {"dort"}, {2}, {0}, 0},
        {"Le chat) dort.", P, {"Le", "chat", "dort."}, {}, {}, {}, 0},
        // An apostrophe stays in its label; the determiner before it is seen.
        {"Je vois l'(arbre).", P, {"Je", "vois", "l'", "."}, {"arbre"}, {3}, {-1}, 1},
        // Only the separator just before "(" is passed over.
        {"Je vois l' (arbre).", P, {"Je", "vois", "l'", "."}, {"arbre"}, {3}, {0}, 1},
        {"Il a  deux   (chats).", T, {"Il", "a", "deux", "."}, {"chats"}, {3}, {0}, 0},
        {"", P, {""}, {}, {}, {}, 0},
    });
}

// The words in parentheses past those asked show where they stand, as plain
// words without their parentheses.
TEST_F(LignesLeconTest, WordsPastThoseAskedAreShownAsPlainWords) {
    const auto T = ModeAnalyse::Texte;
    VerifieAnalyses({
        {"Le (chat) et le (chien) voient la (vache), la (poule).", T,
         {"Le", "et", "le", "voient", "la", "vache,", "la", "poule."}, {"chat", "chien"}, {1, 3}, {-1, -1}, 0, 2},
        // An elided word keeps the word after it.
        {"Il voit l'(arbre) et l'(ours).", T, {"Il", "voit", "l'", "et", "l'ours."}, {"arbre"}, {3}, {-1}, 0, 1},
        // Words with nothing between them stay words of their own.
        {"(chat)(chien)(lapin).", T, {"chien", "lapin."}, {"chat"}, {0}, {0}, 0, 1},
        // A blank inside parentheses cancels them, as for a word asked.
        {"(chat) (petit chien).", T, {"chien."}, {"chat"}, {0}, {0}, 0, 1},
        // Seven words asked; the eighth and the ninth are words of the text.
        {"(un) (deux) (trois) (quatre) (cinq) (six) (sept) (huit) (neuf).", T, {"huit", "neuf."},
         {"un", "deux", "trois", "quatre", "cinq", "six", "sept"}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 0, 7},
    });
}

// A line with more words than labels, or more words in parentheses than the
// lists hold, stays within them.
TEST_F(LignesLeconTest, LongLinesStayWithinTheLabelsAndLists) {
    std::string mots;
    for (int i = 0; i < 40; ++i) mots += "m" + std::to_string(i) + " ";
    EtiquettesMots etiquettes;
    EXPECT_EQ(AnalyseTexte(mots + "(chat).", ModeAnalyse::Texte, etiquettes), 1);
    EXPECT_EQ(etiquettes.derniere, 30);
    EXPECT_EQ(etiquettes.textes[29], "m29");
    EXPECT_EQ(etiquettes.textes[30], "m30m31m32m33m34m35m36m37m38m39.");
    EXPECT_EQ(Etat().NumerosChoix[1], 30);

    std::string parentheses;
    for (int i = 0; i < 35; ++i) parentheses += "(m" + std::to_string(i) + ")";
    EXPECT_EQ(AnalyseTexte(parentheses, ModeAnalyse::Texte, etiquettes), 30);
    EXPECT_EQ(Etat().MotsLecon[30], "m29");
    // The words past those the lists hold are shown as words of the text.
    EXPECT_EQ(etiquettes.derniere, 4);
    EXPECT_EQ(etiquettes.textes[0], "m30");
    EXPECT_EQ(etiquettes.textes[4], "m34");
}

}  // namespace
