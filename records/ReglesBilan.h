#pragma once
// The learning report's rules that need no screen: which lessons pass
// against the success criterion, the pupil's squares of one activity, the
// results table of nine activities by ten blocks with its means, the header
// of a printed report, the walk through the chosen registrations and the
// places of the reports on paper. Positions are twips of the design (screen)
// or of the printable page (paper).

#include <array>
#include <string>
#include <vector>

struct EtatCommun;

namespace ReglesBilan {

// Lowest result-character code that passes: 138 - 10 x Critere (a score of
// 90, 80, 70 or 60 and more).
int CodeReussite(int critere);
// "70 et +".
std::string TexteCritere(int critere);

// ----------------------------------------------------------- pupil mode

// A lesson done, as a square of the grid.
struct Carre {
    int lecon = 0;
    double x = 0;
    double y = 0;
    bool reussie = false;
};

struct GrilleActivite {
    // The lessons done, in lesson order, packed 19 to a row.
    std::vector<Carre> carres;
    int reussies = 0;
    int terminees = 0;
    // The failed lessons as pairs (64 + activity, 100 + lesson), in lesson order.
    std::string leconsNonReussies;
};

// Lessons 1 to 99 of activity (1..9) from its result string; a position
// missing from a short string is not done.
GrilleActivite Grille(const std::string& resultats, int activite, int critere);

// "Bilan des apprentissages  ----  Activité 3 : Associer un mot à un dessin."
std::string TitreActivite(int activite, const std::string& nomActivite);

// The activity after and before the one shown (0..8, round the nine).
int ActiviteSuivante(int activiteAffichee);
int ActivitePrecedente(int activiteAffichee);

// -------------------------------------------------------- results table

struct Geometrie {
    double x0;                // left edge, start of the activity names
    double y0;                // top
    double largeurNoms;       // the names' column
    double largeurColonne;    // a block's column, and "Total"
    double longueurVerticales;
    double decalageRangees;   // from the top to the first activity's text
    double debordDroite;      // the means end this far right of their column
};

// On the screen (before the layout scale); on paper, for a report whose top
// lies haut twips below the top of the page.
Geometrie GeometrieEcran();
Geometrie GeometriePapier(double haut);

struct Trait {
    double x1, y1, x2, y2;
};

struct TexteTableau {
    double x;  // left end, or right end when aDroite
    double y;  // top of the text
    std::string texte;
    bool aDroite = false;
};

struct Tableau {
    std::vector<Trait> traits;
    std::vector<TexteTableau> textes;
    int reussies = 0;
    int terminees = 0;
};

// Mean score (sum div count, truncated) of the done lessons (codes above 47)
// of positions debut..fin (1-based) of a result string; -1 when none is done.
int Moyenne(const std::string& resultats, int debut, int fin);

// The table of the pupil held in the shared record (Resultats, NomsActivites,
// Critere): lines, headings, names, block means and activity means, and the
// lessons passed and done.
Tableau TableauBilan(const EtatCommun& etat, const Geometrie& geometrie);

// ------------------------------------------------------- printed report

struct LigneImprimee {
    int colonne;  // character column, 1 at the left edge
    double y;
    std::string texte;
};

// The header of a printed report whose top is haut: title and date, group,
// name, counts and criterion.
std::vector<LigneImprimee> EnTeteImprime(const EtatCommun& etat, double haut, const std::string& date,
                                        int reussies, int terminees);

// Reports printed on one page, and the top of report slot s of a page.
constexpr int kBilansParPage = 2;
double HautBilanImprime(int emplacement);

// ------------------------------------------- walk through the registrations

// The first chosen line after rang, or before it; -1 when there is none.
int LigneChoisieSuivante(const std::vector<bool>& choisies, int rang);
int LigneChoisiePrecedente(const std::vector<bool>& choisies, int rang);

}  // namespace ReglesBilan
