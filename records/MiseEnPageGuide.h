#pragma once
// The guide's printed page layout, apart from the printer: margins, word
// wrap, page-break lines, tab stops and page numbers. Positions are twips
// from the top left of the printable page.

#include <functional>
#include <string>
#include <vector>

namespace MiseEnPageGuide {

constexpr double kMarge = 1500;            // left margin, and as much on the right
constexpr double kPremiereLigne = 900;     // y of a page's first line
constexpr double kHauteurLigne = 240;
constexpr double kFinPage = 1700;          // a line starts at most this far above the page's bottom
constexpr double kTabulation = 1200;       // tab stops, from the left margin
constexpr double kNumeroSousPage = 1300;   // the page number stands this far above the bottom

// A text printed at its place (Windows-1252, without tab characters).
struct Morceau {
    double x = 0;
    double y = 0;
    std::string texte;
};

struct Page {
    std::vector<Morceau> morceaux;
    std::string numero;  // " 2" from the second page on; empty on the first
};

struct Document {
    std::vector<Page> pages;
    double xNumero = 0;
    double yNumero = 0;
};

// The width of a text in twips in the printer's font.
using Mesure = std::function<double(const std::string&)>;

// Lays the text out on pages of the given size. Lines end with a line feed
// (a carriage return before it is dropped). A line whose first character
// after its blanks is "_" is never printed and starts a new page. Words are
// wrapped at blanks within the usable width; a word wider than the whole
// line is cut at the margin, unless a line break follows it. Empty lines
// near the bottom start the next page, and empty lines at the top of a page
// after the first take no room. The last line of a text that does not end
// with a line break is printed as it is.
Document Pagine(const std::string& texte, double largeurPage, double hauteurPage, const Mesure& largeur);

// The pieces of one line printed at y: the line as one text, or, when it
// holds tabs, each run between them, every tab moving to the next stop.
std::vector<Morceau> MorceauxLigne(const std::string& ligne, double y, const Mesure& largeur);

}  // namespace MiseEnPageGuide
