// Activities 6 and 7 with the lessons shipped in the data folder: every
// sentence and every part fits its row at the design size and on a
// 1920 x 1080 display, and the longest of them are captured to be looked at.

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/ModuleCommun.h"
#include "data/Chargement.h"
#include "data/FichierLecons.h"
#include "lessons/PlanLecons.h"
#include "lessons/ReglesActivites67.h"
#include "tests/lessons/Feuille4Outils.h"
#include "ui/Echelle.h"

namespace {

using namespace test4;

// Used as the scale for the 1920 x 1080 captures: the 480 design height times 2.25 gives 1080.
constexpr double kEchelle1920 = 2.25;

class Activites67Livrees : public DonneesLivrees {
protected:
    // Fixes the screen font to Arial after the window is set up at this scale, so text widths are
    // measured with the same font on every run.
    void Prepare(double echelle) {
        PrepareFenetre(echelle);
        Etat().PoliceEcran = "Arial";
    }
};

// The twelve items of a record, their width given.
std::vector<std::string> Items(const std::string& enregistrement, std::size_t largeur) {
    std::vector<std::string> items;
    // Cuts fixed-width slices at 0, largeur, 2*largeur and so on. With width 66 a full record is
    // 792 characters. substr throws if a start position is past the end, so the record must reach
    // at least 11*largeur characters.
    for (std::size_t k = 0; k < 12; ++k) items.push_back(enregistrement.substr(k * largeur, largeur));
    return items;
}

std::string Trim(const std::string& texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    // Trims spaces only. For "  ab " the first kept index is 2 and the last is 3, which gives
    // "ab". A record of spaces alone gives "".
    return debut == std::string::npos ? "" : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

void VerifieRangs6(Feuille4& ecran, double echelle, const std::string& ou) {
    for (int r = 1; r <= 4; ++r) {
        const QLabel* phrase = ecran.Label1[r];
        EXPECT_LE(phrase->height(), 88 * echelle) << ou << " " << phrase->text().toStdString();
        // Row r may lie only inside its design box at y = 94r - 31, which is 63 for row 1 and 345
        // for row 4. The boxes are 89 high and start 94 apart, so a label held inside its own box
        // cannot reach the next row.
        EXPECT_TRUE(ui::RectPixels(135, 94 * r - 31, 496, 89).contains(phrase->geometry()))
            << ou << " " << phrase->text().toStdString();
    }
}

void VerifieParties7(Feuille4& ecran, double echelle, const std::string& ou) {
    const EtatCommun& e = Etat();
    std::string phrase;
    for (int r = 1; r <= ecran.NbZones; ++r) {
        const QLabel* partie = ecran.Label1[r];
        EXPECT_LE(partie->geometry().right(), ui::PixelsPosition(Feuille4::kLargeur)) << ou;
        EXPECT_LE(partie->height(), 43 * echelle) << ou << " no overlap with the next row";
        // Builds the sentence from the same band texts the screen uses, and flags only the last
        // part.
        phrase += ReglesFeuille4::TexteBande7(e.MotsLecon[r], r == ecran.NbZones);
    }
    // The whole sentence in the band, as it wraps there.
    const QLabel* bande = ecran.Label1[0];
    // Wraps inside a 580-wide column with a practically unbounded height, so the resulting height
    // is the full height the wrapped sentence needs.
    const QRect place = QFontMetrics(bande->font())
                            .boundingRect(QRect(0, 0, ui::PixelsPosition(580), 100000), Qt::TextWordWrap,
                                          ui::Q(phrase));
    EXPECT_LE(place.width(), ui::PixelsPosition(580)) << ou << " " << phrase;
    // The wrapped sentence must end at or above design y 435, which is 315 + 120.
    EXPECT_LE(bande->y() + place.height(), ui::PixelsPosition(315 + 120)) << ou << " " << phrase;
}

// Every item of every shipped lesson of the activity presented in turn by
// one player: each lesson split as the dispatcher splits it.
template <class Verifie>
void PresenteTout(int activite, Verifie verifie) {
    const std::vector<std::string> lecons = LeconsLivrees(activite);
    Feuille4* ecran = LanceLecon(activite, 1, lecons[0]);
    // A failed ASSERT leaves only this function, so a lesson that cannot be launched skips its
    // checks while the calling test goes on.
    ASSERT_NE(ecran, nullptr);
    for (std::size_t l = 0; l < lecons.size(); ++l) {
        Etat().EnregistrementLu = lecons[l];
        ASSERT_TRUE(ModuleCommun::DecoupeEnregistrement()) << l + 1;
        Etat().RangItem = 0;
        for (int item = 1; item <= 12; ++item) {
            ecran->ProchainExercice(1);
            // Labels each failure as "activity.lesson item n", for example "7.3 item 5".
            verifie(*ecran, std::to_string(activite) + "." + std::to_string(l + 1) + " item " + std::to_string(item));
        }
    }
}

TEST_F(Activites67Livrees, EverySentenceAndPartFitsItsRow) {
    for (double echelle : {1.0, kEchelle1920}) {
        Prepare(echelle);
        // Each pair's own sentence is shown at its item.
        PresenteTout(6, [echelle](Feuille4& ecran, const std::string& ou) { VerifieRangs6(ecran, echelle, ou); });
        PresenteTout(7, [echelle](Feuille4& ecran, const std::string& ou) {
            // Activity 7 sentences are expected to split into at least four parts.
            EXPECT_GE(ecran.NbZones, 4) << ou;
            VerifieParties7(ecran, echelle, ou);
        });
    }
}

// A record of the twelve longest items of all shipped lessons.
std::string PlusLongs(const std::vector<std::string>& lecons, std::size_t largeur,
                      const std::function<std::size_t(const std::string&)>& longueur) {
    std::vector<std::string> tous;
    for (const std::string& lecon : lecons)
        for (const std::string& item : Items(lecon, largeur)) tous.push_back(item);
    // Sorts by the given measure, largest first. stable_sort keeps ties in lesson order, so the
    // same twelve items are picked on every run.
    std::stable_sort(tous.begin(), tous.end(),
                     [&](const std::string& a, const std::string& b) { return longueur(a) > longueur(b); });
    std::string enregistrement;
    for (std::size_t k = 0; k < 12; ++k) enregistrement += tous[k];
    return enregistrement + "long  ";
}

std::size_t PartieLaPlusLongue(const std::string& phrase) {
    std::size_t plus = 0;
    for (const std::string& partie : ReglesFeuille4::DecoupePhrase7(Trim(phrase)))
        plus = std::max(plus, partie.size());
    return plus;
}

TEST_F(Activites67Livrees, ScreenshotsWithTheLongestSentencesAndParts) {
    std::string enDefaut;
    ASSERT_TRUE(ModuleCommun::ChargeBanquesDessins());
    ASSERT_TRUE(ModuleCommun::ChargeDictionnaires(enDefaut)) << enDefaut;
    for (double echelle : {1.0, kEchelle1920}) {
        Prepare(echelle);
        const QString taille = echelle == 1.0 ? "640x480" : "1920x1080";

        // Activity 6: the twelve longest sentences, one row marked wrong.
        const std::string phrases = PlusLongs(LeconsLivrees(6), 66, [](const std::string& item) {
            // Measures only the text after the item's first 12 characters.
            return Trim(item.substr(12)).size();
        });
        Feuille4* ecran = LanceLecon(6, 1, phrases);
        ASSERT_NE(ecran, nullptr);
        VerifieRangs6(*ecran, echelle, "longest");
        EXPECT_NE(ecran->Picture1[0]->Picture(), QImage()) << "the word's picture is found";
        // Takes the row after Reponse, with 4 wrapping to 1. For Reponse 2 this is row 3, so the
        // clicked row always differs from Reponse when Reponse is in 1..4.
        const int faux = ecran->Reponse % 4 + 1;
        QTest::mouseClick(ecran->Label1[faux], Qt::LeftButton);
        // Runs the zero-delay timers so the screen's reaction to the click is drawn before the
        // capture.
        ui::Horloge::Avance(0);
        test::Capture(ecran, "activite6-" + taille);

        // Activity 7: the sentences with the longest parts, most of one placed.
        const std::string parties = PlusLongs(LeconsLivrees(7), 102, PartieLaPlusLongue);
        ecran = LanceLecon(7, 1, parties);
        ASSERT_NE(ecran, nullptr);
        VerifieParties7(*ecran, echelle, "longest");
        test::Capture(ecran, "activite7-" + taille + "-debut");
        // Clicks the parts numbered 1 to NbZones - 2 in order, which leaves the last two unplaced
        // for the "-bande" capture.
        for (int cible = 1; cible < ecran->NbZones - 1; ++cible)
            for (int r = 1; r <= ecran->NbZones; ++r)
                if (Etat().NumerosDessins[r] == cible) Clique(ecran->Label1[r]);
        // Clicks one visible part whose number is not Cible, and stops after that one click.
        for (int r = 1; r <= ecran->NbZones; ++r)
            if (ecran->Label1[r]->isVisible() && Etat().NumerosDessins[r] != ecran->Cible) {
                Clique(ecran->Label1[r]);
                break;
            }
        test::Capture(ecran, "activite7-" + taille + "-bande");
        // The longest sentence whole in the band.
        const std::string longues = PlusLongs(LeconsLivrees(7), 102, [](const std::string& item) {
            return Trim(item).size();
        });
        ecran = LanceLecon(7, 1, longues);
        ASSERT_NE(ecran, nullptr);
        // The capture runs from the clock's wait callback, so it is taken while the screen is
        // paused.
        ui::Horloge::SurAttente([&] { test::Capture(ecran, "activite7-" + taille + "-phrase"); });
        // For each number in turn, clicks the first visible part carrying it, so the sentence is
        // rebuilt in order.
        for (int cible = 1; cible <= ecran->NbZones; ++cible)
            for (int r = 1; r <= ecran->NbZones; ++r)
                if (Etat().NumerosDessins[r] == cible && ecran->Label1[r]->isVisible()) {
                    Clique(ecran->Label1[r]);
                    break;
                }
    }
}

}  // namespace
