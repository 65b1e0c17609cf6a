// The rules of activities 8 and 9 that need no screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "lessons/ReglesActivites89.h"
#include "lessons/ReglesFeuille4.h"
#include "ui/Hasard.h"

namespace {

using namespace ReglesActivites89;
using ReglesFeuille4::SuiteItem;

class ReglesActivites89Test : public ::testing::Test {
protected:
    void SetUp() override {
        RemetEtatAZero();
        // Hint texts break their lines with FinLigne, and the expected texts below use "\r\n".
        Etat().FinLigne = "\r\n";
    }
};

TEST_F(ReglesActivites89Test, PenaltiesAndCardOfAPresentation) {
    struct Cas {
        const char* nom;
        int activite;
        int somme;
        int zones;
        int dessinsAvant;
        int note;
        int dessins;
        SuiteItem suite;
    };
    // The cases fit a penalty of 10 × somme / (3 × zones), rounded half to even and capped at 10.
    // For example, activity 8 with 2 boxes and a sum of 4 gives 4/6, so 6.67 → 7 and a score of
    // 93. For activity 9, 9/12 gives 7.5 → 8, while 3/12 gives 2.5 → 2.
    const Cas cas[] = {
        {"8: both right at the first Continue", 8, 0, 2, 3, 100, 4, SuiteItem::Gain},
        {"8: one word wrong once (ratio 1/3)", 8, 2, 2, 3, 97, 3, SuiteItem::Rien},
        {"8: one wrong three times, or both once (2/3)", 8, 4, 2, 3, 93, 2, SuiteItem::Perte},
        {"8: 2/3 with an empty card", 8, 4, 2, 0, 93, 0, SuiteItem::Rien},
        {"8: the fourth error and more", 8, 8, 2, 1, 90, 0, SuiteItem::Perte},
        {"9: five words, one error (2/15)", 9, 2, 5, 3, 99, 4, SuiteItem::Gain},
        {"9: four words, one wrong twice (2.5 goes to 2)", 9, 3, 4, 3, 98, 3, SuiteItem::Rien},
        {"9: 7.5 goes to 8", 9, 9, 4, 3, 92, 2, SuiteItem::Perte},
        {"9: ratio 0.2 still wins", 9, 3, 5, 3, 98, 4, SuiteItem::Gain},
        {"9: eight boxes, 2.5 goes to 2", 9, 6, 8, 3, 98, 3, SuiteItem::Rien},
        {"9: a text without a word to write", 9, 0, 0, 3, 100, 4, SuiteItem::Gain},
        {"the ninth picture", 8, 0, 2, 8, 100, 9, SuiteItem::Gain},
        {"a card already full", 9, 0, 1, 9, 100, 10, SuiteItem::FinLecon},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        RemetEtatAZero();
        EtatCommun& e = Etat();
        e.Note = 100;
        e.DessinsFiche = c.dessinsAvant;
        EXPECT_EQ(NoteMots(c.activite, c.somme, c.zones, 1, 13), c.suite);
        EXPECT_EQ(e.Note, c.note);
        EXPECT_EQ(e.DessinsFiche, c.dessins);
    }
}

TEST_F(ReglesActivites89Test, HistoryOfThePresentationsAnsweredWell) {
    EtatCommun& e = Etat();
    e.ItemsLecon[3] = "Le chat";
    e.ItemsLecon[20] = "L'arbre";
    // The last two arguments are the items of the two words. A good answer appends each item's
    // text and a blank to the history.
    NoteMots(8, 0, 2, 3, 20);
    EXPECT_EQ(e.HistoriqueItems, "Le chat L'arbre ");
    NoteMots(8, 2, 2, 3, 20);  // not answered well: not kept
    EXPECT_EQ(e.HistoriqueItems, "Le chat L'arbre ");

    // Past 200 characters, it is cut after the first blank from the 40th on.
    e.HistoriqueItems = std::string(38, 'a') + " b " + std::string(150, 'c') + " ";
    NoteMots(8, 0, 2, 3, 20);
    EXPECT_EQ(e.HistoriqueItems, std::string(150, 'c') + " Le chat L'arbre ");

    e.HistoriqueItems = "1234567";
    // For activity 9 the history holds item codes and keeps eight of them: appending item 2 to
    // eight codes drops the oldest.
    NoteMots(9, 0, 3, 10, 0);
    EXPECT_EQ(e.HistoriqueItems, "1234567A");
    NoteMots(9, 0, 3, 2, 0);
    EXPECT_EQ(e.HistoriqueItems, "234567A2");
}

TEST_F(ReglesActivites89Test, HintsGrowWithTheErrors) {
    struct Cas {
        int activite;
        const char* mot;
        const char* tape;
        int poids;
        GenreIndice genre;
        const char* texte;  // "" for mixed letters, checked below
        int poidsApres;
    };
    using G = GenreIndice;
    // The weight picks the hint: 0 shows one letter and gives 2, then 2 shows three letters, 3
    // shows four, and 4 shows the whole word and stays at 4. For activity 9, "poupée" at weight 0
    // already shows three letters.
    const Cas cas[] = {
        {8, "chat", "zut", 0, G::PremieresLettres,
         "Corriger le mot où le curseur clignote.\r\nSa première lettre est:  c .", 2},
        {8, "chat", "CHien", 2, G::PremieresLettres,
         "Corriger le mot où le curseur clignote.\r\nSes 3 premières lettres sont:  c h a .", 3},
        {8, "chat", "chats", 3, G::PremieresLettres,
         "Corriger le mot où le curseur clignote.\r\nSes 4 premières lettres sont:  c h a t .", 4},
        {8, "chat", "chien", 4, G::MotEntier, "Corrige le mot où le curseur clignote.\r\nÉcris :  chat", 4},
        {9, "Léo", "Lxx", 4, G::MotEntier, "Corrige le mot où le curseur clignote.\r\nÉcris :  léo", 4},
        // Activity 9 shows the letters mixed when fewer than three would stay unshown.
        {9, "poupée", "pox", 0, G::PremieresLettres,
         "Corriger le mot où le curseur clignote.\r\nSes 3 premières lettres sont:  p o u .", 2},
        {9, "poupée", "poup", 2, G::LettresMelangees, "", 3},
        {9, "chat", "cxx", 0, G::LettresMelangees, "", 2},
        {9, "bol", "x", 0, G::LettresMelangees, "", 2},
        {9, "Léo", "Lxo", 0, G::LettresMelangees, "", 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.mot) + " " + c.tape);
        // Typed text and word are converted to CP1252 first, so letter counts are in single bytes,
        // and VersUtf8 converts back for the comparison.
        const Indice indice = ConstruitIndice(c.activite, Cp1252(c.tape), Cp1252(c.mot), c.poids);
        EXPECT_EQ(indice.genre, c.genre);
        EXPECT_EQ(indice.poids, c.poidsApres);
        EXPECT_EQ(Etat().MotCourant, Cp1252(c.activite == 9 && std::string(c.mot) == "Léo" ? "léo" : c.mot));
        if (c.genre != G::LettresMelangees) {
            EXPECT_EQ(VersUtf8(indice.texte), c.texte);
            continue;
        }
        // The letters as the lesson has them, each once, a blank after each.
        const std::string debut = Cp1252("Corrige le mot où le curseur clignote.\r\nVoici les lettres de ce mot:  ");
        ASSERT_EQ(indice.texte.substr(0, debut.size()), debut);
        std::string lettres = indice.texte.substr(debut.size());
        ASSERT_EQ(lettres.back(), '.');
        lettres.pop_back();
        const std::string mot = Cp1252(c.mot);
        ASSERT_EQ(lettres.size(), 2 * mot.size());
        std::string sansBlancs;
        for (std::size_t i = 0; i < lettres.size(); i += 2) {
            sansBlancs += lettres[i];
            EXPECT_EQ(lettres[i + 1], ' ');
        }
        std::string attendu = mot;
        std::sort(sansBlancs.begin(), sansBlancs.end());
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(sansBlancs, attendu);
    }
}

TEST_F(ReglesActivites89Test, HintLinesAsTheHintBoxPrintsThem) {
    using L = std::vector<std::string>;
    // Lines split at "\r\n", and a trailing separator leaves an empty last line.
    EXPECT_EQ(LignesIndice("un\r\ndeux\r\n"), (L{"un", "deux", ""}));
    // A bare "\r" still takes the character after it as part of the separator, so "x" is dropped.
    EXPECT_EQ(LignesIndice("un\rxdeux"), (L{"un", "deux"}));
    EXPECT_EQ(LignesIndice("un"), (L{"un"}));
}

TEST_F(ReglesActivites89Test, TypedAndAccentedLetters) {
    struct Cas {
        bool occupe;
        const char* tape;
        const char* texte;
        int debut;
        bool avalee;
        bool cacheIndice;
    };
    // Letters, accented or not, pass and hide the hint. Backspace and named or dead keys pass and
    // keep it. Enter is swallowed, and while the box is busy every key is swallowed. A blank
    // passes or is swallowed depending on the text and the start given.
    const Cas cas[] = {
        {false, "a", "ch", 2, false, true},   {false, "é", "ch", 2, false, true},
        {false, " ", "ch", 2, false, false},  {false, " ", "ch", 0, true, false},
        {false, " ", "c h", 3, true, false},  {false, "", "ch", 2, false, false},  // a named or dead key
        {false, "\b", "ch", 2, false, false}, {false, "\r", "ch", 2, true, false},
        {true, "a", "ch", 2, true, false},
    };
    for (const Cas& c : cas) {
        const Frappe frappe = JugeFrappe(c.occupe, QString::fromUtf8(c.tape), QString::fromUtf8(c.texte), c.debut);
        EXPECT_EQ(frappe.avalee, c.avalee) << c.tape << "|" << c.texte;
        EXPECT_EQ(frappe.cacheIndice, c.cacheIndice) << c.tape << "|" << c.texte;
    }
    // The letter goes in at the position, and a position past the end appends it.
    EXPECT_EQ(InsereLettre("chat", 2, QChar(0xE2)), QString::fromUtf8("châat"));
    EXPECT_EQ(InsereLettre("chat", 9, 'e'), "chate");
    // A box takes one character more than its word in activity 8 and two more in activity 9, never
    // above 16.
    EXPECT_EQ(LongueurMaxZone(8, 4), 5);
    EXPECT_EQ(LongueurMaxZone(9, 4), 6);
    EXPECT_EQ(LongueurMaxZone(9, 15), 16);
    EXPECT_EQ(LongueurMaxZone(8, 16), 16);
}

TEST_F(ReglesActivites89Test, EmptyBoxesAndRightWords) {
    EXPECT_TRUE(ZoneVide(8, "   "));
    EXPECT_FALSE(ZoneVide(8, "c"));
    // In activity 9 a box with one letter among blanks still counts as empty, while in activity 8
    // any letter fills it.
    EXPECT_TRUE(ZoneVide(9, " c "));
    EXPECT_FALSE(ZoneVide(9, "ch"));
    // Blanks around the text and letter case, including CP1252 accented capitals, are ignored, but
    // a blank inside the word makes it wrong.
    EXPECT_TRUE(MotJuste(" Chat ", "chat"));
    EXPECT_TRUE(MotJuste(Cp1252("ÉLÉPHANT"), Cp1252("éléphant")));
    EXPECT_FALSE(MotJuste("cha t", "chat"));
}

TEST_F(ReglesActivites89Test, MixedLettersOfActivity8) {
    for (std::uint32_t graine = 1; graine <= 200; ++graine) {
        ui::Graine(graine);
        for (const std::string mot : {"chat", "ver", "hippopotame", "ou"}) {
            const std::string melange = MelangeLettres8(mot);
            // Each letter is followed by one blank, so the result is twice the word's length.
            ASSERT_EQ(melange.size(), 2 * mot.size());
            std::string lettres;
            for (std::size_t i = 0; i < melange.size(); i += 2) {
                lettres += melange[i];
                EXPECT_EQ(melange[i + 1], ' ');
            }
            std::string a = lettres, b = mot;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << melange;
            // The first letter never keeps its place; two letters are swapped.
            EXPECT_NE(lettres[0], mot[0]) << melange;
            if (mot.size() == 2) {
                // With two letters, the only order that moves the first letter is the swap.
                EXPECT_EQ(lettres, "uo");
            }
        }
    }
    EXPECT_EQ(MelangeLettres8("a"), "a ");
}

TEST_F(ReglesActivites89Test, ChoiceOfTheWordsOfActivity8) {
    EtatCommun& e = Etat();
    for (int i = 1; i <= 30; ++i) e.ItemsLecon[i] = "Mot " + std::to_string(i);
    // These repeats show that exclusion goes by text: the previous first word 1 also rules out 2.
    // For the second word, 13 rules out 14, and the first word 4 rules out 15, so second words
    // start at 16.
    e.ItemsLecon[2] = e.ItemsLecon[1];    // the same word twice among the first ones
    e.ItemsLecon[14] = e.ItemsLecon[13];  // and among the second ones
    e.ItemsLecon[15] = e.ItemsLecon[4];   // a second word that is also a first one
    int libres[2] = {0, 0};
    for (std::uint32_t graine = 1; graine <= 200; ++graine) {
        ui::Graine(graine);
        e.HistoriqueItems.clear();
        const int premier = ChoisitPremierMot8(1);
        EXPECT_GE(premier, 3) << "never the previous first word, whatever its number";
        EXPECT_LE(premier, 12);
        const int second = ChoisitSecondMot8(4, 13);
        EXPECT_GE(second, 16) << "never the first word nor the previous second word";
        EXPECT_LE(second, 30);

        // Words answered well are avoided for 99 draws.
        for (int i = 1; i <= 30; ++i)
            if (i != 7 && i != 25) e.HistoriqueItems += e.ItemsLecon[i] + " ";
        libres[0] += ChoisitPremierMot8(1) == 7;
        libres[1] += ChoisitSecondMot8(7, 13) == 25;
    }
    // Only 7 and 25 are outside the history, yet they come out in at least 195 and 190 of 200
    // draws, not in every draw.
    EXPECT_GE(libres[0], 195);
    EXPECT_GE(libres[1], 190);
}

TEST_F(ReglesActivites89Test, ChoiceOfTheSentenceOfActivity9) {
    std::map<int, int> tirees;
    int libre = 0;
    for (std::uint32_t graine = 1; graine <= 300; ++graine) {
        ui::Graine(graine);
        Etat().HistoriqueItems = "12456789";  // all but 3 and 10 answered well
        // 3 and 10 are excluded even though every other sentence is in the history, and the draw
        // still gives more than one value.
        const int phrase = ChoisitPhrase9(3, 10);
        EXPECT_NE(phrase, 3);
        EXPECT_NE(phrase, 10);
        ++tirees[phrase];
        // The history is avoided for 19 draws.
        Etat().HistoriqueItems = "1245678";
        // With only 3, 9 and 10 outside the history and 3 and 10 excluded, 9 must come out in more
        // than 230 of 300 draws.
        libre += ChoisitPhrase9(3, 10) == 9;
    }
    EXPECT_GT(tirees.size(), 1u) << "with every sentence in the history, the draw goes on";
    EXPECT_GT(libre, 230);
}

// Each character 10 pixels wide at 18 points, in proportion at other sizes.
double Mesure10(const std::string& texte, int taille) { return 10.0 * static_cast<double>(texte.size()) * taille / 18; }

TEST_F(ReglesActivites89Test, FlowOfATextAroundItsPictures) {
    // "Le (chat) dort." : the label "Le", then the picture and box of "chat", then "dort."
    CouleeTexte c = CouleTexte({"Le", "dort."}, {"chat"}, {1}, Mesure10);
    EXPECT_EQ(c.taille, 18);
    ASSERT_EQ(c.etiquettes.size(), 2u);
    // "Le" ends at 28, and the picture of "chat" starts 15 later at 43.
    EXPECT_DOUBLE_EQ(c.etiquettes[0].x, 8);
    EXPECT_DOUBLE_EQ(c.etiquettes[0].y, 147);
    const ZoneTexte& chat = c.zones[0];
    EXPECT_TRUE(chat.placee);
    EXPECT_DOUBLE_EQ(chat.largeur, 104);  // at least 104
    EXPECT_DOUBLE_EQ(chat.boite.x, 43 - 4);
    EXPECT_DOUBLE_EQ(chat.boite.y, 147 - 3);
    EXPECT_DOUBLE_EQ(chat.dessin.x, 43);
    EXPECT_DOUBLE_EQ(chat.dessin.y, 147 - 90);
    EXPECT_DOUBLE_EQ(c.etiquettes[1].x, 43 + 104 + 8);
    EXPECT_DOUBLE_EQ(c.derniereLigne, 147);

    // A long word: its box is wider and its picture centred above it.
    c = CouleTexte({"."}, {"hippopotames"}, {0}, Mesure10);
    // "hippopotames" measures 120, and its box is 138 wide. The 104-wide picture is centred over
    // it, (138 − 104) / 2 = 17 from the box.
    EXPECT_DOUBLE_EQ(c.zones[0].largeur, 138);
    EXPECT_DOUBLE_EQ(c.zones[0].dessin.x, 8 + 17);

    // A picture that does not fit starts a new line (523 + 104 + 20 > 636).
    c = CouleTexte({std::string(50, 'x'), "."}, {"arbre"}, {1}, Mesure10);
    EXPECT_DOUBLE_EQ(c.zones[0].boite.x, 8 - 4);
    // Lines are 122 apart, so the second baseline is at 269.
    EXPECT_DOUBLE_EQ(c.zones[0].boite.y, 147 + 122 - 3);
    EXPECT_DOUBLE_EQ(c.etiquettes[1].x, 8 + 104 + 8);
    EXPECT_DOUBLE_EQ(c.etiquettes[1].y, 147 + 122);
    // An elided word keeps room for the picture after it (503 + 20 + 135 >= 634).
    c = CouleTexte({std::string(48, 'x'), "l'", "."}, {"arbre"}, {2}, Mesure10);
    EXPECT_DOUBLE_EQ(c.etiquettes[1].x, 8);
    EXPECT_DOUBLE_EQ(c.etiquettes[1].y, 147 + 122);
    EXPECT_DOUBLE_EQ(c.zones[0].boite.y, 147 + 122 - 3);
    c = CouleTexte({std::string(48, 'x'), "le", "."}, {"arbre"}, {2}, Mesure10);
    // After 480 of "x" at 8, "le" stays on the first line at 503, because its word's picture still
    // fits after it.
    EXPECT_DOUBLE_EQ(c.etiquettes[1].x, 8 + 480 + 15);
    EXPECT_DOUBLE_EQ(c.etiquettes[1].y, 147);

    // Four lines at 18, 16 and 14 points, three at 12.
    c = CouleTexte(std::vector<std::string>(32, "motmot"), {}, {}, Mesure10);
    // Thirty-two labels of 60 need four lines at 18, 16 and 14 points, while at 12 they fit in
    // three, ending at the third baseline.
    EXPECT_EQ(c.taille, 12);
    EXPECT_DOUBLE_EQ(c.derniereLigne, 147 + 2 * 122);
    // Never below 8 points: a text too long then runs lower.
    c = CouleTexte(std::vector<std::string>(200, "motmot"), {}, {}, Mesure10);
    EXPECT_EQ(c.taille, kTailleMin9);
    EXPECT_GT(c.derniereLigne, 410);

    // A word whose label is missing ends the text.
    c = CouleTexte({"Le", "chat."}, {"bol"}, {7}, Mesure10);
    EXPECT_TRUE(c.zones[0].placee);
    EXPECT_GT(c.zones[0].boite.x, c.etiquettes[1].x);
}

}  // namespace
