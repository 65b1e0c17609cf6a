// The look-up on small hand-made tables, so that each rule shows on its own.

#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/Dictionnaire.h"
#include "tests/support/Support.h"

namespace {

// Letter code = 15 + index in this table: 'a' gives 15, and the dash at index 26 gives 41.
const std::string kLettres = "abcdefghijklmnopqrstuvwxyz-";
// Three bytes per cell, so D gives 54 + cell number: "ch" at 0 gives 55, "ou" at 3 gives 56, and
// "on" at 6 gives 57.
const std::string kDigrammes = "ch ou on ";

// The code of one letter (its place in kLettres) and of one two-letter cell.
char L(char lettre) { return static_cast<char>(14 + kLettres.find(lettre) + 1); }
char D(const char* paire) { return static_cast<char>(54 + (kDigrammes.find(paire) + 3) / 3); }

// Stem code, the separator byte 0x0E, the class, then v = categorie × 2000 + dessin in two
// base-208 digits offset by 33. For example, categorie 4 and dessin 95 give v = 8095, so the bytes
// are 33 + 38 = 71 and 33 + 191 = 224. Each entry is its code plus four bytes.
std::string Entree(const std::string& code, int classe, int categorie, int dessin) {
    const int v = categorie * 2000 + dessin;
    return code + '\x0E' + static_cast<char>(classe) + static_cast<char>(33 + v / 208) +
           static_cast<char>(33 + v % 208);
}

// Indices into TerminaisonsClasses. The comments name the endings each class allows.
constexpr int kClasseTTs = 1;     // t, ts
constexpr int kClasseAs = 2;      // as
constexpr int kClasseTe = 3;      // te
constexpr int kClasseEz = 4;      // ez
constexpr int kClasseS = 5;       // s
constexpr int kClasseT = 6;       // t only
constexpr int kClasseVide = 9;    // no ending: a filler never found

class Recherche : public test::ProgrammeTest {
protected:
    void SetUp() override {
        test::ProgrammeTest::SetUp();
        EtatCommun& e = Etat();
        e.TableDigrammes = kDigrammes;
        e.TableLettres = kLettres;
        // Each class lists ending codes, one per two-byte cell. They are the codes
        // SepareTerminaison returns, such as 252 for chat and 241 for chats.
        e.TerminaisonsClasses[kClasseTTs] = "\xFC \xF1 ";
        e.TerminaisonsClasses[kClasseAs] = "\xF2 ";
        e.TerminaisonsClasses[kClasseTe] = "\xF7 ";
        e.TerminaisonsClasses[kClasseEz] = "\xF5 ";
        e.TerminaisonsClasses[kClasseS] = "\xFB ";
        e.TerminaisonsClasses[kClasseT] = "\xFC\xF1";  // ts at an even place does not count
        // Activity 4 leaves each slot's preference as the test sets it.
        e.Activite = 4;
    }

    // One block: everything lies in the first window.
    void UnBloc(const std::string& texte) {
        Etat().TexteDictionnaire = texte;
        // Six spaces sort before any word, so every key lands in block 1.
        Etat().ClesBlocs[1] = "      ";
        Etat().NbCles = 1;
    }

    int Cherche(const std::string& mot, int preference = -1) {
        EtatCommun& e = Etat();
        e.MotsLecon[1] = Cp1252(mot);
        e.PrefereCategorie[1] = preference;
        // The -7 shows whether the look-up wrote nothing. 0 means it found no picture.
        e.NumerosDessins[1] = -7;
        int un = 1;
        ModuleCommun::TrouveDessinsMots(un);
        return e.NumerosDessins[1];
    }
};

// "cha" codes as the pair cell ch followed by the letter a, which is what CodeRadical produces.
const std::string kRadicalCha = {D("ch"), L('a')};
const std::string kRadicalPor = {L('p'), L('o'), L('r')};

// Case is ignored. One trailing mark or digit and any trailing periods are dropped. Words too
// short, or whose ending leaves a different stem, give 0.
TEST_F(Recherche, CleansTheWordBeforeLookingItUp) {
    UnBloc(Entree(kRadicalCha, kClasseTTs, 4, 95));
    struct Cas {
        const char* mot;
        int dessin;
    } const cas[] = {
        {"chat", 95},  {"chats", 95},  {"CHATS", 95}, {"Chat,", 95}, {"chat.", 95}, {"chats..", 95},
        {"chat!", 95}, {"chat9", 95},  {"chas", 0},   // as leaves the stem ch
        {"chat,.", 0},                                 // only one mark is dropped before the period
        {"le", 0},     {"a", 0},       {"il", 0},     {"ch", 0},    {"", 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(Cherche(c.mot), c.dessin) << c.mot;
    // MotCourant holds the cleaned word of the last look-up. The loop ended on "".
    EXPECT_EQ(Etat().MotCourant, "");
    Cherche("CHATS..");
    EXPECT_EQ(Etat().MotCourant, "chats");
}

// Class T does not list ts, so the plural finds no entry.
TEST_F(Recherche, PluralInTsNeedsItsEndingInTheClass) {
    UnBloc(Entree(kRadicalCha, kClasseT, 4, 95));
    EXPECT_EQ(Cherche("chat"), 95);
    EXPECT_EQ(Cherche("chats"), 0);
}

// nez gives 731 in every spelling, whatever picture its entry holds (12 here).
TEST_F(Recherche, NezIsAlways731) {
    UnBloc(Entree({L('n'), L('-')}, kClasseEz, 5, 12));
    for (const char* mot : {"nez", "NEZ", "Nez.", "nez,"}) EXPECT_EQ(Cherche(mot), 731) << mot;
}

// SepareTerminaison turns the one-letter stem of bas into "b-", so only the dashed entry matches
// and the plain b entry is never reached.
TEST_F(Recherche, OneLetterStemIsCodedWithADash) {
    UnBloc(Entree({L('b'), L('-')}, kClasseAs, 5, 42) + Entree({L('b')}, kClasseAs, 5, 43));
    EXPECT_EQ(Cherche("bas"), 42);
    EXPECT_EQ(Cherche("BAS"), 42);
}

// Preference -1 picks the category 5 entry and 0 picks the category 2 one. With 1 neither matches,
// so the first entry wins. Activities 1, 2, 3 and 6 replace the preference with -1 and write it
// back, and activity 5 keeps it.
TEST_F(Recherche, CategoryPreferenceChoosesBetweenHomographs) {
    UnBloc(Entree(kRadicalPor, kClasseTe, 2, 300) + Entree(kRadicalPor, kClasseTe, 5, 500));
    EXPECT_EQ(Cherche("porte", -1), 500);
    EXPECT_EQ(Cherche("porte", 0), 300);
    EXPECT_EQ(Cherche("porte", 1), 300);  // no preference: the first
    for (int activite : {1, 2, 3, 6}) {
        Etat().Activite = activite;
        EXPECT_EQ(Cherche("porte", 0), 500) << activite;
        EXPECT_EQ(Etat().PrefereCategorie[1], -1);
    }
    Etat().Activite = 5;
    EXPECT_EQ(Cherche("porte", 0), 300);
    EXPECT_EQ(Etat().PrefereCategorie[1], 0);
}

// Only the first four matching entries are candidates. The fifth would win with preference -1, but
// it is never considered.
TEST_F(Recherche, KeepsAtMostFourCandidates) {
    std::string texte;
    for (int i = 1; i <= 4; ++i) texte += Entree(kRadicalPor, kClasseTe, 2, 300 + i);
    UnBloc(texte + Entree(kRadicalPor, kClasseTe, 5, 500));
    EXPECT_EQ(Cherche("porte", -1), 301);  // the fifth, a noun, is never reached
}

// The filler keeps por's code off the start of the text. The match of "or" inside por's code
// starts no entry and must be skipped.
TEST_F(Recherche, AnOccurrenceMustBeAWholeEntry) {
    // "or" is the tail of the code of por; the entry of or comes after it.
    const std::string radicalOr = {L('o'), L('r')};
    UnBloc(Entree({L('a')}, kClasseVide, 0, 1) + Entree(kRadicalPor, kClasseTe, 5, 500) +
           Entree(radicalOr, kClasseTe, 5, 600));
    EXPECT_EQ(Cherche("orte"), 600);
}

// Each of these endings takes the whole word and leaves no stem.
TEST_F(Recherche, EndingsThatLeaveNoStemGiveNoPicture) {
    UnBloc(Entree(kRadicalCha, kClasseTTs, 4, 95));
    for (const char* mot : {"ses", "aient", "ions", "ons", "rent", "ient"}) EXPECT_EQ(Cherche(mot), 0) << mot;
}

// Three blocks and more: the search lands on one block and scans its window.
class RechercheBlocs : public Recherche {
protected:
    // Stem a of class 9, which lists no ending, so the filler never matches. Each filler is five
    // bytes.
    const std::string remplissage_ = Entree({L('a')}, kClasseVide, 0, 1);

    // Pads in five-byte steps. The ASSERT fails when the position cannot be hit exactly, and it
    // returns only from this helper.
    void RemplitJusqua(std::string& texte, std::size_t position) {
        while (texte.size() < position) texte += remplissage_;
        ASSERT_EQ(texte.size(), position);
    }
};

// Blocks are 192 bytes, so block 3 begins at 384 and block 4 at 576. "po" lands on block 3, whose
// window must reach back to 370 and forward past 726.
TEST_F(RechercheBlocs, WindowStartsBeforeItsBlockAndReachesIntoTheNext) {
    std::string texte;
    RemplitJusqua(texte, 370);  // starts 14 bytes before block 3
    texte += Entree({L('p'), L('o')}, kClasseTTs, 5, 77);
    RemplitJusqua(texte, 726);  // 150 bytes into block 4
    texte += Entree({L('p'), L('u')}, kClasseS, 5, 78);
    RemplitJusqua(texte, 802);
    Etat().TexteDictionnaire = texte;
    const char* cles[] = {"", "      ", "m     ", "p     ", "q     ", "y     "};
    for (int c = 1; c <= 5; ++c) Etat().ClesBlocs[c] = cles[c];
    Etat().NbCles = 5;
    // "po" sorts after "p     ", the key of block 3, and before "q     ", the key of block 4.
    ASSERT_EQ(Dictionnaire::ChercheBloc("po", Etat().ClesBlocs.data(), 5), 3);
    EXPECT_EQ(Cherche("pots"), 77);
    EXPECT_EQ(Cherche("pus"), 78);
}

// "zoo" and "zut" sort after the last key, so block 2 is searched. Its window reaches the entry at
// 400 but not the one ending at 569.
TEST_F(RechercheBlocs, KeyAfterEveryBlockKeyIsSearchedInTheBlockBeforeTheLast) {
    std::string texte;
    RemplitJusqua(texte, 400);
    texte += Entree({L('z'), L('o'), L('o')}, kClasseS, 4, 88);  // in the window of block 2
    RemplitJusqua(texte, 562);
    texte += Entree({L('z'), L('u'), L('t')}, kClasseS, 4, 89);  // ends beyond it, in the last block
    ASSERT_EQ(texte.size(), 569u);
    Etat().TexteDictionnaire = texte;
    const char* cles[] = {"", "      ", "m     ", "y     "};
    for (int c = 1; c <= 3; ++c) Etat().ClesBlocs[c] = cles[c];
    Etat().NbCles = 3;
    EXPECT_EQ(Cherche("zoos"), 88);
    EXPECT_EQ(Cherche("zuts"), 0);
}

// The longest ending is tried first, so "chats" gives the ts code 241 rather than the s code.
// One-letter stems get a dash. An ending that leaves nothing gives 0 and overwrites the "?" with
// an empty stem.
TEST(EtapesRecherche, EndingsLongestFirst) {
    struct Cas {
        const char* mot;
        int code;
        const char* radical;
    } const cas[] = {
        {"chats", 241, "cha"},  {"chat", 252, "cha"},      {"bas", 242, "b-"},      {"lions", 228, "l-"},
        {"lion", 237, "l-"},    {"maisons", 235, "mais"},  {"pommes", 244, "pomm"}, {"bateaux", 253, "bateau"},
        {"bol", 254, "bol"},    {"mangeaient", 226, "mange"}, {"parlèrent", 227, "parl"},
        {"dents", 229, "d-"},   {"balai", 243, "bal"},      {"ses", 0, ""},        {"ons", 0, ""},
    };
    for (const Cas& c : cas) {
        std::string radical = "?";
        EXPECT_EQ(Dictionnaire::SepareTerminaison(Cp1252(c.mot), radical), c.code) << c.mot;
        EXPECT_EQ(radical, Cp1252(c.radical)) << c.mot;
    }
}

TEST(EtapesRecherche, StemCodeTakesPairsThenLetters) {
    EXPECT_EQ(Dictionnaire::CodeRadical("cha", kDigrammes, kLettres), kRadicalCha);
    EXPECT_EQ(Dictionnaire::CodeRadical("achon", kDigrammes, kLettres),
              std::string({L('a'), L('c'), L('h'), L('o'), L('n')}));  // pairs ac, ho, n: no cell
    EXPECT_EQ(Dictionnaire::CodeRadical("a?cha", kDigrammes, kLettres), std::string({L('a'), D("ch"), L('a')}));
    EXPECT_EQ(Dictionnaire::CodeRadical("??", kDigrammes, kLettres), "");
}

// Lower case covers Windows-1252 capitals such as Œ and Ÿ. The search key drops accents, but œ
// stays as it is.
TEST(EtapesRecherche, LowerCaseAndKeyFoldAccents) {
    EXPECT_EQ(Dictionnaire::Minuscules(Cp1252("ÉLÈVE ŒUF Ÿ À")), Cp1252("élève œuf ÿ à"));
    EXPECT_EQ(Dictionnaire::CleRecherche(Cp1252("éèëêàâäùûüîïôöçœ")), Cp1252("eeeeaaauuuiiooc") + Cp1252("œ"));
}

// The keys are used from index 1. A key lands on the last block whose key it does not sort before,
// and a key past the last block key goes to the block before the last.
TEST(EtapesRecherche, BlockSearch) {
    const std::string cles[] = {"", "      ", "cha   ", "lion  ", "pomme ", "zzzzzz"};
    struct Cas {
        const char* cle;
        int bloc;
    } const cas[] = {{"abc", 1}, {"cha", 1}, {"chat", 2}, {"lion", 2}, {"lion  ", 3}, {"pomm", 3},
                     {"pommes", 4}, {"zzzzzz", 4}, {"zzzzzzz", 4}};
    for (const Cas& c : cas) EXPECT_EQ(Dictionnaire::ChercheBloc(c.cle, cles, 5), c.bloc) << c.cle;
    // With one block, every key lands on it.
    EXPECT_EQ(Dictionnaire::ChercheBloc("zzz", cles, 1), 1);
}

}  // namespace
