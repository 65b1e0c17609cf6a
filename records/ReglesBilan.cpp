/*
 * Derives a pupil's report of results: per-activity grids of squares, a table of block means and
 * totals, the printed heading lines, and stepping between activities or chosen lines. Each
 * activity's results are a string with one character per lesson position: "#" means not done, and
 * from "0" upward the character is a score whose value is its code minus 48. Geometrie supplies
 * the offsets, so the same builders serve both screen and paper.
 */
#include "records/ReglesBilan.h"

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"

namespace ReglesBilan {

namespace {

constexpr int kActivites = 9;
constexpr int kBlocs = 10;
constexpr int kCarresParRangee = 19;
// The lessons a pupil's grid shows; the tables count position 100 too.
constexpr int kLeconsGrille = 99;
constexpr int kPositions = 100;

// Positions are 1-based; outside the string they read as "#", so a short string counts as lessons
// not done. The unsigned cast keeps high bytes positive.
int Code(const std::string& resultats, int position) {
    return position >= 1 && static_cast<std::size_t>(position) <= resultats.size()
               ? static_cast<unsigned char>(resultats[static_cast<std::size_t>(position) - 1])
               : '#';
}

// A table's done lesson: a score character, from "0" on.
bool Terminee(int code) { return code > 47; }

// The column's left edge; column 11 is the right end of "Total".
double X(const Geometrie& g, int colonne) { return g.x0 + g.largeurNoms + colonne * g.largeurColonne; }

std::string TexteMoyenne(int moyenne) { return std::to_string(moyenne) + " %"; }

// Block 0 gives "1-10"; the last block stops at 99 and gives "91-99", since the grid shows 99
// lessons.
std::string TitreBloc(int bloc) {
    const int fin = bloc == kBlocs - 1 ? kLeconsGrille : 10 * bloc + 10;
    return std::to_string(10 * bloc + 1) + "-" + std::to_string(fin);
}

void AjouteLignes(Tableau& t, const Geometrie& g) {
    for (int c = 0; c <= kBlocs + 1; ++c) t.traits.push_back({X(g, c), g.y0, X(g, c), g.y0 + g.longueurVerticales});
    // Under the headings, then after every third activity.
    for (int m = 0; m <= 3; ++m) {
        // Rows are 340 apart, so 1020 spans three activities: the lines fall at y0 plus 500, 1520,
        // 2540 and 3560.
        const double y = g.y0 + 500 + 1020 * m;
        t.traits.push_back({g.x0, y, X(g, kBlocs + 1), y});
    }
}

void AjouteTitresColonnes(Tableau& t, const Geometrie& g) {
    const double y = g.y0 + 140;
    for (int c = 0; c < kBlocs; ++c) t.textes.push_back({X(g, c) + (c == 0 ? 80 : 30), y, TitreBloc(c)});
    t.textes.push_back({X(g, kBlocs) + 30, y, "Total"});
}

void AjouteActivite(Tableau& t, const Geometrie& g, int rangee, const std::string& nom, const std::string& resultats,
                    int codeReussite) {
    const double y = g.y0 + g.decalageRangees + 340 * rangee;
    t.textes.push_back({g.x0, y, nom});
    for (int position = 1; position <= kPositions; ++position) {
        const int code = Code(resultats, position);
        if (!Terminee(code)) continue;
        ++t.terminees;
        // Position 100 counts here even though the grid stops at 99.
        if (code >= codeReussite) ++t.reussies;
    }
    for (int c = 0; c < kBlocs; ++c) {
        const int moyenne = Moyenne(resultats, 10 * c + 1, 10 * c + 10);
        // A block with no done lesson shows no mean; a mean stands at its column's right edge
        // X(c+1), shifted by debordDroite.
        if (moyenne >= 0) t.textes.push_back({X(g, c + 1) + g.debordDroite, y, TexteMoyenne(moyenne), true});
    }
    // Over every done lesson, not the mean of the block means.
    const int moyenne = Moyenne(resultats, 1, kPositions);
    if (moyenne >= 0) t.textes.push_back({X(g, kBlocs + 1) + g.debordDroite, y, TexteMoyenne(moyenne), true});
}

}  // namespace

// Score code for a criterion: criterion 2 gives 118, that is "0" plus 70, which matches
// TexteCritere's "70 et +".
int CodeReussite(int critere) { return 138 - 10 * critere; }

std::string TexteCritere(int critere) { return std::to_string(90 - 10 * critere) + " et +"; }

GrilleActivite Grille(const std::string& resultats, int activite, int critere) {
    GrilleActivite grille;
    const int reussite = CodeReussite(critere);
    for (int lecon = 1; lecon <= kLeconsGrille; ++lecon) {
        const int code = Code(resultats, lecon);
        // Only "#" is skipped here, so i counts the squares drawn.
        if (code == '#') continue;
        const int i = grille.terminees++;
        const bool reussie = code >= reussite;
        if (reussie)
            ++grille.reussies;
        else
            grille.leconsNonReussies += {static_cast<char>(64 + activite), static_cast<char>(100 + lecon)};
        grille.carres.push_back(
            {lecon, 240.0 + 440 * (i % kCarresParRangee), 1080.0 + 300 * (i / kCarresParRangee), reussie});
    }
    return grille;
}

std::string TitreActivite(int activite, const std::string& nomActivite) {
    return Cp1252("Bilan des apprentissages  ----  Activité ") + std::to_string(activite) + " : " + nomActivite;
}

// Activities wrap over 0 to 8: after 8 comes 0, and before 0 comes 8.
int ActiviteSuivante(int activiteAffichee) { return (activiteAffichee + 1) % kActivites; }

int ActivitePrecedente(int activiteAffichee) { return (activiteAffichee + kActivites - 1) % kActivites; }

Geometrie GeometrieEcran() { return {70, 1000, 2700, 560, 3580, 600, 20}; }

Geometrie GeometriePapier(double haut) { return {800, haut + 2000, 3050, 640, 3560, 610, 0}; }

int Moyenne(const std::string& resultats, int debut, int fin) {
    int somme = 0;
    int nombre = 0;
    for (int position = debut; position <= fin; ++position) {
        const int code = Code(resultats, position);
        if (!Terminee(code)) continue;
        somme += code - 48;
        ++nombre;
    }
    // Integer division truncates: scores 7 and 8 give 7. A result of -1 means nothing was done,
    // and callers then print nothing.
    return nombre > 0 ? somme / nombre : -1;
}

Tableau TableauBilan(const EtatCommun& etat, const Geometrie& geometrie) {
    Tableau t;
    AjouteLignes(t, geometrie);
    AjouteTitresColonnes(t, geometrie);
    const int reussite = CodeReussite(etat.Critere);
    // Row a-1 takes Resultats[a] but NomsActivites[a-1], because the results are indexed from 1
    // and the names from 0.
    for (int a = 1; a <= kActivites; ++a)
        AjouteActivite(t, geometrie, a - 1, etat.NomsActivites[a - 1], etat.Resultats[a], reussite);
    return t;
}

std::vector<LigneImprimee> EnTeteImprime(const EtatCommun& etat, double haut, const std::string& date,
                                        int reussies, int terminees) {
    return {
        {15, haut, "QUOBEL (" + date + ")"},
        {110, haut, "Groupe " + etat.CodeGroupe},
        {15, haut + 940, "Nom : " + etat.PrenomEleve + "  " + etat.NomEleve},
        {15, haut + 1300, Cp1252("Leçons réussies : ") + std::to_string(reussies)},
        {50, haut + 1300, Cp1252("Leçons terminées : ") + std::to_string(terminees)},
        {95, haut + 1300, Cp1252("Critère de réussite : ") + TexteCritere(etat.Critere)},
    };
}

// Slot 0 starts at 350 and slot 1 at 8150.
double HautBilanImprime(int emplacement) { return 350 + 7800.0 * emplacement; }

int LigneChoisieSuivante(const std::vector<bool>& choisies, int rang) {
    // A negative rang starts the search at 0; -1 comes back when no later line is chosen.
    for (int i = std::max(rang + 1, 0); i < static_cast<int>(choisies.size()); ++i)
        if (choisies[static_cast<std::size_t>(i)]) return i;
    return -1;
}

int LigneChoisiePrecedente(const std::vector<bool>& choisies, int rang) {
    // A rang past the end is clamped, so the search starts from the last line.
    for (int i = std::min(rang, static_cast<int>(choisies.size())) - 1; i >= 0; --i)
        if (choisies[static_cast<std::size_t>(i)]) return i;
    return -1;
}

}  // namespace ReglesBilan
