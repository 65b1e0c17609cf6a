// The lesson editor's rules without its screen: what a typed character
// becomes, where the boxes stand, the chooser's number and lines, and the
// word the preview looks up.

#include <gtest/gtest.h>

#include "admin/EditeurLecons.h"
#include "commun/Texte1252.h"

namespace {

using namespace EditeurLecons;

// Each row gives the activity, the box index, whether the box is still empty, the typed character
// and what the box should receive. Emptiness decides capitals in some activities: in activity 5,
// 'l' becomes 'L' only in an empty box. Activity 4 lowers 'L' even when empty. Backspace (8) is
// expected back unchanged, since it edits the box rather than adding to it.
TEST(SaisieEditeur, TypedCharactersFollowTheRulesOfTheActivity) {
    struct Cas {
        int activite;
        int boite;
        bool vide;
        char32_t tape;
        char32_t attendu;  // 0: refused
    } cas[] = {
        {2, 0, true, U' ', 0},      {2, 0, false, U'C', U'c'},  {1, 3, false, U'É', U'é'},
        {3, 0, false, U'(', 0},     {2, 0, false, U'/', 0},     {2, 0, false, U'\\', 0},
        {2, 0, false, U'\r', 0},    {2, 0, false, 8, 8},        // Backspace edits the box
        {4, 0, false, U' ', U' '},  {4, 0, true, U'L', U'l'},   {4, 0, false, U')', 0},
        {5, 0, true, U'l', U'L'},   {5, 0, false, U'l', U'l'},  {5, 0, true, U'é', U'É'},
        {5, 0, true, U'œ', U'Œ'},   {9, 0, true, U'ÿ', U'Ÿ'},   {5, 0, false, U'(', U'('},
        {5, 0, false, U'/', 0},     {9, 0, false, U'\\', 0},    {9, 0, false, U')', U')'},
        {6, 0, true, U'c', U'c'},   // a word box keeps the letter as typed
        {6, 1, true, U'l', U'L'},   {6, 1, false, U'(', 0},     {6, 2, true, U'C', U'C'},
        {7, 0, true, U'l', U'L'},   {7, 0, false, U'/', U'/'},  {7, 0, false, U'(', U'('},
        {8, 0, true, U'l', U'L'},   {8, 0, false, U'(', 0},     {8, 0, false, U'/', 0},
        {5, 0, false, U'中', 0},    // the lesson file could not hold it
    };
    // Many rows expect the same result, so the streamed activity, box and character code are what
    // tell a failing row apart.
    for (const auto& c : cas) {
        EXPECT_EQ(CaractereItem(c.activite, c.boite, c.vide, c.tape), c.attendu)
            << "activité " << c.activite << " boîte " << c.boite << " caractère " << static_cast<int>(c.tape);
    }
    // Description boxes are held to their own rule: a capital comes back lowered, and a carriage
    // return is refused with 0.
    EXPECT_EQ(CaractereDescription(U'O'), U'o');
    EXPECT_EQ(CaractereDescription(U'\r'), 0u);
}

// Rows check the label's x, the box's x, y, width, character limit and item number. For activity
// 1, index 13 moves to the second column (2350 to 4700) with item 14. In activity 6, indexes 4 and
// 5 share item 3.
TEST(SaisieEditeur, BoxesOfEachActivity) {
    struct Cas {
        int activite;
        int index;
        PlaceBoite attendue;
    } cas[] = {
        {1, 0, {2350, 2850, 600, 1750, 12, 1}},    {1, 13, {4700, 5200, 960, 1750, 12, 14}},
        {1, 29, {7050, 7550, 2400, 1750, 12, 30}}, {2, 11, {2350, 2850, 4560, 1750, 12, 12}},
        {3, 1, {2350, 2850, 960, 1500, 9, 2}},     {4, 24, {7050, 7550, 600, 1900, 15, 25}},
        {5, 9, {2350, 2850, 4488, 6620, 114, 10}}, {7, 1, {2350, 2850, 960, 6620, 102, 2}},
        {8, 12, {4700, 5200, 600, 1900, 15, 13}},  {9, 1, {2350, 2850, 1032, 6620, 114, 2}},
        {6, 4, {2300, 2780, 1320, 1500, 12, 3}},   {6, 5, {2300, 4280, 1320, 5200, 54, 3}},
    };
    for (const auto& c : cas) {
        const PlaceBoite p = Place(c.activite, c.index);
        const PlaceBoite& a = c.attendue;
        // The six fields are compared as vectors so that one failure prints every field of the
        // place at once.
        EXPECT_EQ(std::vector<int>({p.xEtiquette, p.xBoite, p.y, p.largeur, p.limite, p.item}),
                  std::vector<int>({a.xEtiquette, a.xBoite, a.y, a.largeur, a.limite, a.item}))
            << "activité " << c.activite << " boîte " << c.index;
    }
    // Slot 0 only pads the table so that it can be indexed by activity number 1 to 9.
    const int boites[10] = {0, 30, 12, 12, 30, 10, 24, 12, 30, 10};
    for (int a = 1; a <= 9; ++a) EXPECT_EQ(NbBoites(a), boites[a]) << a;
}

// The second argument joins the two lines. The word lengths named here, 12 for activity 2 and 9
// for activity 3, match the limits the box table expects for those activities.
TEST(SaisieEditeur, InstructionsNameTheLengthOfTheWords) {
    EXPECT_EQ(VersUtf8(Consignes(2, "|")),
              "- Écrire 12 mots ayant une illustration.|- Ces mots auront au maximum 12 lettres.");
    EXPECT_EQ(VersUtf8(Consignes(3, "|")),
              "- Écrire 12 mots ayant une illustration.|- Ces mots auront au maximum 9 lettres.");
    EXPECT_EQ(VersUtf8(Consignes(7, "\r\n")),
              "- Écrire 12 phrases.\r\n- Séparer la phrase entre 4 et 6 parties avec un trait oblique (/).");
}

// Only the number at the start of the field counts: a leading space and a minus sign are accepted,
// and a field with no leading digit, such as ". 5", gives 0.
TEST(ChoixLecon, NumberOfTheField) {
    struct Cas {
        const char* champ;
        int numero;
    } cas[] = {{"7. ou", 7}, {"7", 7},   {"07", 7},  {" 12", 12}, {"0", 0},
               {"100", 100}, {"-3", -3}, {"abc", 0}, {"", 0},     {". 5", 0}};
    for (const auto& c : cas) EXPECT_EQ(NumeroChoisi(c.champ), c.numero) << c.champ;
    // A number too long for an int is only expected to land above 99, not at any particular value.
    EXPECT_GT(NumeroChoisi("99999999999999"), 99);
}

// A label follows its number as "7. ou". An empty label leaves the bare number, and a number above
// the second argument drops its label.
TEST(ChoixLecon, LinesOfTheList) {
    EXPECT_EQ(LigneListe(7, 61, "ou"), "7. ou");
    EXPECT_EQ(LigneListe(5, 61, ""), "5");
    EXPECT_EQ(LigneListe(62, 61, "ou"), "62");  // a label left from another file
}

// In activities 5 and 9 the preview takes a word in parentheses. At caret 6 it takes "chat", which
// holds the caret; at caret 31, behind the last ")", it takes "vache" with preference 0. In
// activities 4 and 8 it takes the last word. Box 1 of activity 6 shows nothing.
TEST(Apercu, WordThePreviewLooksUp) {
    struct Cas {
        int activite;
        int index;
        const char* texte;
        int curseur;
        bool montre;
        const char* mot;
        int preference;
    } cas[] = {
        {5, 0, "Le (chat) dort. (lapin) (vache)", 6, true, "chat", -1},   // caret inside the word
        {5, 0, "Le (chat) dort. (lapin) (vache)", 31, true, "vache", 0},  // behind the last ")"
        {5, 0, "Le (chat) dort. (lapin) (vache)", 0, true, "chat", -1},
        {9, 0, "Il voit l'(arbre).", 12, true, "arbre", -1},
        {9, 0, "(chat.) dort", 3, true, "chat", 0},
        {9, 0, "()", 0, true, "", 0},
        {5, 0, "Le chat dort.", 3, true, "", 0},
        {4, 0, "le chat.", 0, true, "chat", -1},
        {8, 0, "un gros chien", 0, true, "chien", 0},
        {8, 0, "l'arbre", 0, true, "arbre", -1},
        {2, 3, " ballon ", 0, true, "ballon", -1},
        {6, 0, "chat", 0, true, "chat", -1},
        {6, 1, "Le chat dort.", 0, false, "", 0},
    };
    for (const auto& c : cas) {
        const MotApercu apercu = MotAApercevoir(c.activite, c.index, c.texte, c.curseur);
        EXPECT_EQ(apercu.montre, c.montre) << c.texte;
        EXPECT_EQ(apercu.mot, c.mot) << c.texte << " " << c.curseur;
        // Rows without a word carry 0 only as filler, so the category preference is checked only
        // where a word is expected.
        if (!std::string(c.mot).empty()) {
            EXPECT_EQ(apercu.prefereCategorie, c.preference) << c.texte;
        }
    }
}

}  // namespace
