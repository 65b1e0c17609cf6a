/*
 * Tests the rules behind the results review, which read a result string holding one character per
 * lesson, a score being stored as char(48 + score). ReglesBilan builds from that string a grid of
 * squares for one activity. It also builds a table of means by blocks of ten lessons, with counts
 * of lessons done and passed against the chosen criterion. Both are plain data of positions and
 * texts in twips, laid out by a screen or a paper geometry, so the tests find the texts by their
 * coordinates. Further tests cover the printed header, the page heights, and stepping through
 * chosen lines and activities.
 */
#include "records/ReglesBilan.h"

#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "tests/records/BilanOutils.h"

namespace {

using namespace ReglesBilan;
using test::ChaineResultats;
using test::Notes;

// The text of the table drawn at (x, y), or "" when none is there.
std::string TexteEn(const Tableau& t, double x, double y) {
    // Coordinates are compared exactly, so the helpers below must reproduce the layout's sums; an
    // absent text reads as an empty one.
    for (const TexteTableau& texte : t.textes)
        if (texte.x == x && texte.y == y) return texte.texte;
    return {};
}

// Right end of the mean of block c (10 = "Total") on the screen.
double FinColonneEcran(int c) { return 70 + 2700 + (c + 1) * 560 + 20; }
// Height of activity a's row on the screen.
double RangeeEcran(int a) { return 1000 + 600 + 340 * (a - 1); }

TEST(ReglesBilan, EachCriterionPassesItsMarkAndFailsTheScoreBelow) {
    struct Cas {
        int critere;
        const char* texte;
        int marque;
    };
    const Cas cas[] = {{0, "90 et +", 90}, {1, "80 et +", 80}, {2, "70 et +", 70}, {3, "60 et +", 60}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.critere);
        EXPECT_EQ(TexteCritere(c.critere), c.texte);
        // Lesson 1 exactly at the mark, 2 just below, 3 not done, 4 at 100, 5 at 0.
        const std::string resultats = ChaineResultats({{1, c.marque}, {2, c.marque - 1}, {4, 100}, {5, 0}});
        const GrilleActivite g = Grille(resultats, 4, c.critere);
        ASSERT_EQ(g.carres.size(), 4u);
        EXPECT_TRUE(g.carres[0].reussie);
        EXPECT_FALSE(g.carres[1].reussie);
        EXPECT_EQ(g.carres[2].lecon, 4);
        EXPECT_TRUE(g.carres[2].reussie);
        EXPECT_FALSE(g.carres[3].reussie);
        EXPECT_EQ(g.reussies, 2);
        EXPECT_EQ(g.terminees, 4);
        // leconsNonReussies gives two characters to each lesson not passed, here lessons 2 and 5.
        EXPECT_EQ(g.leconsNonReussies, std::string("D") + char(102) + "D" + char(105));

        EtatCommun e;
        e.Critere = c.critere;
        e.Resultats[4] = resultats;
        // TableauBilan counts the same lessons from EtatCommun, taking the criterion from
        // e.Critere.
        const Tableau t = TableauBilan(e, GeometrieEcran());
        EXPECT_EQ(t.reussies, 2);
        EXPECT_EQ(t.terminees, 4);
    }
}

TEST(ReglesBilan, SquaresArePackedInLessonOrderNineteenToARow) {
    // Squares are packed left to right, 440 twips apart from x 240 at y 1080, whatever the lesson
    // numbers.
    const GrilleActivite peu = Grille(ChaineResultats({{3, 95}, {40, 20}, {99, 80}}), 1, 2);
    ASSERT_EQ(peu.carres.size(), 3u);
    const int lecons[3] = {3, 40, 99};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(peu.carres[i].lecon, lecons[i]);
        EXPECT_EQ(peu.carres[i].x, 240 + 440 * i);
        EXPECT_EQ(peu.carres[i].y, 1080);
    }
    Notes toutes;
    for (int k = 1; k <= 100; ++k) toutes[k] = 50 + k % 50;
    const GrilleActivite pleine = Grille(ChaineResultats(toutes), 9, 0);
    ASSERT_EQ(pleine.carres.size(), 99u);  // the grid shows lessons 1 to 99
    // Index 19 opens the second row, 300 lower; index 98 = 5 × 19 + 3 lands at column 3 of row 5:
    // x 240 + 1320 = 1560, y 1080 + 1500 = 2580.
    EXPECT_EQ(pleine.carres[19].x, 240);
    EXPECT_EQ(pleine.carres[19].y, 1380);
    EXPECT_EQ(pleine.carres[98].x, 240 + 440 * 3);
    EXPECT_EQ(pleine.carres[98].y, 1080 + 300 * 5);
    EXPECT_EQ(pleine.leconsNonReussies.size(), 2u * 99 - 2u * pleine.reussies);
}

TEST(ReglesBilan, APupilWithNoLessonShowsNothing) {
    // '#' throughout means no lesson done.
    const GrilleActivite g = Grille(std::string(100, '#'), 1, 2);
    EXPECT_TRUE(g.carres.empty());
    EXPECT_EQ(g.reussies, 0);
    EXPECT_EQ(g.terminees, 0);
    EXPECT_EQ(g.leconsNonReussies, "");

    EtatCommun e;
    for (int a = 1; a <= 10; ++a) e.Resultats[a] = std::string(100, '#');
    const Tableau t = TableauBilan(e, GeometrieEcran());
    EXPECT_EQ(t.reussies, 0);
    EXPECT_EQ(t.terminees, 0);
    // Lines, eleven headings and nine names: no mean anywhere.
    EXPECT_EQ(t.traits.size(), 12u + 4u);
    EXPECT_EQ(t.textes.size(), 11u + 9u);
    // No text is right-aligned, as the means at the column ends would be.
    for (const TexteTableau& texte : t.textes) EXPECT_FALSE(texte.aDroite) << texte.texte;
}

TEST(ReglesBilan, MeansTruncateAndTheTotalIsOverEveryLesson) {
    EtatCommun e;
    e.Critere = 2;
    e.NomsActivites[0] = "un";
    e.NomsActivites[2] = "trois";
    e.Resultats[1] = ChaineResultats({{1, 100}, {2, 90}, {11, 40}});
    e.Resultats[3] = ChaineResultats({{21, 95}, {30, 90}});
    const Tableau t = TableauBilan(e, GeometrieEcran());
    struct Cas {
        int activite, colonne;
        const char* texte;
    };
    const Cas cas[] = {
        {1, 0, "95 %"}, {1, 1, "40 %"}, {1, 2, ""},       {1, 10, "76 %"},  // 230 div 3, not (95 + 40) / 2
        {3, 2, "92 %"}, {3, 0, ""},     {3, 10, "92 %"},  {2, 10, ""},      // no lesson, no "Total"
    };
    // Block 0 ends at 70 + 2700 + 560 + 20 = 3350 and activity 1's row lies at 1000 + 600 = 1600.
    // Its first block gives (100 + 90) / 2 = 95, and activity 3's block gives (95 + 90) / 2 =
    // 92.5, shown as 92.
    for (const Cas& c : cas)
        EXPECT_EQ(TexteEn(t, FinColonneEcran(c.colonne), RangeeEcran(c.activite)), c.texte)
            << c.activite << " " << c.colonne;
    EXPECT_EQ(TexteEn(t, 70, RangeeEcran(3)), "trois");
    // Criterion 2 passes 70 and up: 100, 90, 95 and 90 pass, 40 fails, out of five lessons done.
    EXPECT_EQ(t.reussies, 4);
    EXPECT_EQ(t.terminees, 5);
}

TEST(ReglesBilan, AllHundredLessonsOfAnActivityCountInTheTable) {
    EtatCommun e;
    e.Critere = 0;
    Notes toutes;
    for (int k = 1; k <= 100; ++k) toutes[k] = k <= 50 ? 100 : 80;
    e.Resultats[5] = ChaineResultats(toutes);
    const Tableau t = TableauBilan(e, GeometrieEcran());
    EXPECT_EQ(t.terminees, 100);
    EXPECT_EQ(t.reussies, 50);
    EXPECT_EQ(TexteEn(t, FinColonneEcran(0), RangeeEcran(5)), "100 %");
    // The table's last block takes lessons 91 to 100, though the grid stops at 99; the total is
    // (50 × 100 + 50 × 80) / 100 = 90.
    EXPECT_EQ(TexteEn(t, FinColonneEcran(9), RangeeEcran(5)), "80 %");  // 91 to 100
    EXPECT_EQ(TexteEn(t, FinColonneEcran(10), RangeeEcran(5)), "90 %");
}

TEST(ReglesBilan, AShortOrDamagedResultStringCountsWhatIsMissingAsNotDone) {
    EtatCommun e;
    e.Critere = 2;
    e.Resultats[2] = std::string(1, char(48 + 75)) + " " + std::string(1, char(48 + 60));  // 75, a blank, 60
    const Tableau t = TableauBilan(e, GeometrieEcran());
    EXPECT_EQ(t.terminees, 2);
    EXPECT_EQ(t.reussies, 1);
    // The blank counts as not done, so two lessons are done; 75 passes criterion 2 and 60 fails,
    // and (75 + 60) / 2 = 67.5 truncates to 67.
    EXPECT_EQ(TexteEn(t, FinColonneEcran(0), RangeeEcran(2)), "67 %");
    // Moyenne returns -1 when asked with 4 and 100 on this three-character string.
    EXPECT_EQ(Moyenne(e.Resultats[2], 4, 100), -1);
}

TEST(ReglesBilan, TheTableLiesWhereScreenAndPaperPutIt) {
    EtatCommun e;
    const Tableau ecran = TableauBilan(e, GeometrieEcran());
    // Paper columns are 640 wide against 560 on screen, starting at x 3850 instead of 2770.
    const Tableau papier = TableauBilan(e, GeometriePapier(8150));
    // First and last vertical lines; first and last horizontal lines.
    const Trait attendus[2][4] = {
        {{2770, 1000, 2770, 4580}, {8930, 1000, 8930, 4580}, {70, 1500, 8930, 1500}, {70, 4560, 8930, 4560}},
        {{3850, 10150, 3850, 13710}, {10890, 10150, 10890, 13710}, {800, 10650, 10890, 10650},
         {800, 13710, 10890, 13710}}};
    const Tableau* tableaux[2] = {&ecran, &papier};
    for (int i = 0; i < 2; ++i) {
        const auto& traits = tableaux[i]->traits;
        ASSERT_EQ(traits.size(), 16u);
        // The first twelve lines are the verticals and the last four the horizontals, so indices
        // 0, 11, 12 and 15 are the first and last of each kind.
        const Trait trouves[4] = {traits[0], traits[11], traits[12], traits[15]};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(trouves[k].x1, attendus[i][k].x1) << i << " " << k;
            EXPECT_EQ(trouves[k].y1, attendus[i][k].y1) << i << " " << k;
            EXPECT_EQ(trouves[k].x2, attendus[i][k].x2) << i << " " << k;
            EXPECT_EQ(trouves[k].y2, attendus[i][k].y2) << i << " " << k;
        }
    }
    // The first heading is indented 80 from the first vertical line and the others 30 from their
    // own; the block headed 91-99 also counts lesson 100 in the table.
    EXPECT_EQ(TexteEn(ecran, 2770 + 80, 1140), "1-10");
    EXPECT_EQ(TexteEn(ecran, 2770 + 560 + 30, 1140), "11-20");
    EXPECT_EQ(TexteEn(ecran, 2770 + 9 * 560 + 30, 1140), "91-99");
    EXPECT_EQ(TexteEn(ecran, 2770 + 10 * 560 + 30, 1140), "Total");
    EXPECT_EQ(TexteEn(papier, 3850 + 10 * 640 + 30, 10290), "Total");
    // Index 11 comes right after the eleven headings; the name lies 610 below the table's top.
    EXPECT_EQ(papier.textes[11].y, 10150 + 610.0);  // the first activity's name on paper
}

TEST(ReglesBilan, PrintedHeaderAndPlacesOnThePage) {
    EtatCommun e;
    e.CodeGroupe = "07";
    e.PrenomEleve = Cp1252("Léa");
    e.NomEleve = "MARTIN";
    e.Critere = 1;
    // The date string is printed as given, and 12 and 30 as the counts. The rows lie at the top
    // passed in, 8150, then at 9090 and 9450, and each text is placed at column 15, 50, 95 or 110.
    const auto lignes = EnTeteImprime(e, 8150, "14/12/2026", 12, 30);
    ASSERT_EQ(lignes.size(), 6u);
    const LigneImprimee attendues[6] = {
        {15, 8150, "QUOBEL (14/12/2026)"},
        {110, 8150, "Groupe 07"},
        {15, 9090, Cp1252("Nom : Léa  MARTIN")},
        {15, 9450, Cp1252("Leçons réussies : 12")},
        {50, 9450, Cp1252("Leçons terminées : 30")},
        {95, 9450, Cp1252("Critère de réussite : 80 et +")},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lignes[i].colonne, attendues[i].colonne) << i;
        EXPECT_EQ(lignes[i].y, attendues[i].y) << i;
        EXPECT_EQ(lignes[i].texte, attendues[i].texte) << i;
    }
    // For 1 the printed review starts at 8150, the same top passed to EnTeteImprime above.
    EXPECT_EQ(HautBilanImprime(0), 350);
    EXPECT_EQ(HautBilanImprime(1), 8150);
}

TEST(ReglesBilan, WalkThroughTheChosenLines) {
    const std::vector<bool> choisies = {false, true, false, false, true, true, false};
    struct Cas {
        int rang, suivante, precedente;
    };
    const Cas cas[] = {{-1, 1, -1}, {1, 4, -1}, {4, 5, 1}, {5, -1, 4}, {6, -1, 5}};
    for (const Cas& c : cas) {
        EXPECT_EQ(LigneChoisieSuivante(choisies, c.rang), c.suivante) << c.rang;
        EXPECT_EQ(LigneChoisiePrecedente(choisies, c.rang), c.precedente) << c.rang;
    }
    EXPECT_EQ(LigneChoisieSuivante({}, -1), -1);
    // Activities 0 to 8 wrap around in both directions.
    EXPECT_EQ(ActiviteSuivante(8), 0);
    EXPECT_EQ(ActivitePrecedente(0), 8);
    EXPECT_EQ(ActiviteSuivante(3), 4);
    EXPECT_EQ(TitreActivite(3, Cp1252("Associer un mot à un dessin.")),
              Cp1252("Bilan des apprentissages  ----  Activité 3 : Associer un mot à un dessin."));
}

}  // namespace
