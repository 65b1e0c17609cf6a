// The guide's page layout on a page of 9000 x 4000 twips where every
// character is 100 twips wide: 60 characters fill the usable width, lines
// start at y = 900 and at most at 2300 (six lines: 900 to 2100).

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "records/MiseEnPageGuide.h"

namespace {

using namespace MiseEnPageGuide;

double Largeur(const std::string& texte) { return 100.0 * static_cast<double>(texte.size()); }

Document Pagine(const std::string& texte) { return MiseEnPageGuide::Pagine(texte, 9000, 4000, Largeur); }

// The texts of each page, in order.
std::vector<std::vector<std::string>> Textes(const Document& document) {
    std::vector<std::vector<std::string>> pages;
    for (const Page& page : document.pages) {
        pages.emplace_back();
        for (const Morceau& m : page.morceaux) pages.back().push_back(m.texte);
    }
    return pages;
}

using Pages = std::vector<std::vector<std::string>>;

TEST(MiseEnPageGuide, AShortTextIsOneLineOnOnePageWithoutNumber) {
    const Document d = Pagine("Bonjour.");
    ASSERT_EQ(d.pages.size(), 1u);
    ASSERT_EQ(d.pages[0].morceaux.size(), 1u);
    EXPECT_EQ(d.pages[0].morceaux[0].x, 1500);
    EXPECT_EQ(d.pages[0].morceaux[0].y, 900);
    EXPECT_EQ(d.pages[0].numero, "");
    EXPECT_EQ(Pagine("").pages.size(), 1u) << "an empty text prints one empty page";
}

TEST(MiseEnPageGuide, PagesAfterTheFirstCarryTheirNumberAtTheBottomCentre) {
    std::string texte;
    for (int i = 1; i <= 14; ++i) texte += "l" + std::to_string(i) + "\n";
    const Document d = Pagine(texte);
    EXPECT_EQ(Textes(d), (Pages{{"l1", "l2", "l3", "l4", "l5", "l6"},
                                {"l7", "l8", "l9", "l10", "l11", "l12"},
                                {"l13", "l14"}}));
    EXPECT_EQ(d.pages[0].numero, "");
    EXPECT_EQ(d.pages[1].numero, " 2");
    EXPECT_EQ(d.pages[2].numero, " 3");
    EXPECT_EQ(d.xNumero, 4400);
    EXPECT_EQ(d.yNumero, 2700);
    EXPECT_EQ(d.pages[1].morceaux.back().y, 2100);
}

TEST(MiseEnPageGuide, PageBreakLinesAreNeverPrintedAndStartANewPage) {
    const Document d = Pagine("avant\n_\napres\n  _ et la suite\nfin\n");
    EXPECT_EQ(Textes(d), (Pages{{"avant"}, {"apres"}, {"fin"}}));
    EXPECT_EQ(d.pages[2].morceaux[0].y, 900);
}

TEST(MiseEnPageGuide, EmptyLinesNearTheBottomStartTheNextPageAndVanishAtItsTop) {
    // An empty line within the last three line heights (at 1860) starts page 2,
    // where it and the next empty line take no room.
    Document d = Pagine("a\nb\nc\nd\n\n\ne\n");
    EXPECT_EQ(Textes(d), (Pages{{"a", "b", "c", "d"}, {"e"}}));
    EXPECT_EQ(d.pages[1].morceaux[0].y, 900);
    // Higher up, an empty line takes its room (at 1380).
    d = Pagine("a\nb\n\nc\n");
    EXPECT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages[0].morceaux[2].y, 1620);
    // An empty line at the top of the first page takes its room too.
    d = Pagine("\nz\n");
    EXPECT_EQ(d.pages[0].morceaux[0].y, 1140);
}

TEST(MiseEnPageGuide, LongLinesWrapAtABlankWithoutCarryingTheBlanks) {
    const std::string mot = "mmmmmmmmm";
    // Five words fill 49 characters; ten blanks more reach 59, the eleventh the width.
    const Document d =
        Pagine(mot + " " + mot + " " + mot + " " + mot + " " + mot + std::string(11, ' ') + "suite " + mot + "\n");
    ASSERT_EQ(d.pages[0].morceaux.size(), 2u);
    EXPECT_EQ(d.pages[0].morceaux[0].texte.substr(0, 49), mot + " " + mot + " " + mot + " " + mot + " " + mot);
    EXPECT_EQ(d.pages[0].morceaux[1].texte, "suite " + mot);
    EXPECT_EQ(d.pages[0].morceaux[1].y, 1140);
}

TEST(MiseEnPageGuide, ANonBreakingSpaceNeverBreaksTheLine) {
    // Windows-1252: guillemets 0xAB and 0xBB, the non-breaking space 0xA0.
    const std::string a(52, 'a');
    const std::string cite = "\xAB\xA0mot\xA0\xBB";
    EXPECT_EQ(Textes(Pagine(a + " " + cite + " fin\n")), (Pages{{a + " ", cite + " fin"}}));
    EXPECT_EQ(Textes(Pagine(a + " le\xA0" "dernier mot\n")), (Pages{{a + " ", "le\xA0" "dernier mot"}}));
}

TEST(MiseEnPageGuide, TheLastWordOfTheTextIsNotMeasured) {
    const std::string mot = "aaaaaaaaa ";
    const std::string texte = mot + mot + mot + mot + mot + std::string(20, 'b');
    const Document d = Pagine(texte);
    EXPECT_EQ(Textes(d), (Pages{{texte}}));
}

TEST(MiseEnPageGuide, AWordWiderThanTheLineStandsWholeAtAParagraphEndAndIsCutElsewhere) {
    const std::string x(80, 'x');
    EXPECT_EQ(Textes(Pagine(x + "\nfin\n")), (Pages{{x, "fin"}}));
    const std::string y(80, 'y');
    EXPECT_EQ(Textes(Pagine(y + " fin\n")), (Pages{{std::string(59, 'y'), std::string(21, 'y') + " fin"}}));
}

TEST(MiseEnPageGuide, TabsMoveToTheNextStopFromTheMargin) {
    struct Cas {
        const char* ligne;
        std::vector<double> x;
        std::vector<std::string> textes;
    };
    const std::vector<Cas> cas = {
        {"\tx", {2700}, {"x"}},
        {"ab\tc\td", {1500, 2700, 3900}, {"ab", "c", "d"}},
        {"abcdefghijklm\tx", {1500, 3900}, {"abcdefghijklm", "x"}},  // past the first stop: the next one
        {"\t\t1.\tTitre", {3900, 5100}, {"1.", "Titre"}},
        {"sans tabulation", {1500}, {"sans tabulation"}},
    };
    for (const Cas& c : cas) {
        const std::vector<Morceau> morceaux = MorceauxLigne(c.ligne, 900, Largeur);
        ASSERT_EQ(morceaux.size(), c.x.size()) << c.ligne;
        for (std::size_t i = 0; i < morceaux.size(); ++i) {
            EXPECT_EQ(morceaux[i].x, c.x[i]) << c.ligne;
            EXPECT_EQ(morceaux[i].texte, c.textes[i]) << c.ligne;
        }
    }
    // A line's width counts its tabs at their stops: 4800, then 300, then 1500 is too wide.
    const Document d = Pagine("\t\t\t\tzz " + std::string(15, 'z') + "\n");
    EXPECT_EQ(Textes(d), (Pages{{"zz ", std::string(15, 'z')}}));
    EXPECT_EQ(d.pages[0].morceaux[0].x, 6300);
}

TEST(MiseEnPageGuide, LineEndsMayBeCarriageReturnsAndLineFeeds) {
    EXPECT_EQ(Textes(Pagine("a\r\nb\r\n")), (Pages{{"a", "b"}}));
    EXPECT_EQ(Textes(Pagine("a\rb\nc")), (Pages{{"a", "b", "c"}}));
}

}  // namespace
