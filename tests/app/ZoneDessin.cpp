// On a display larger than the design, the screens sit in the design area at
// the centre of the workspace, and the workspace around that area takes the
// colour of the screen in front.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "pupil/Feuille1.h"
#include "pupil/Feuille3.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Echelle.h"
#include "ui/EspaceTravail.h"

namespace {

const QColor kSarcelle(0, 128, 128);  // the home screen
const QColor kGris(192, 192, 192);     // the lesson grid

// The fixture opens screens on a given display size and reads their places and the colours around
// them.
class ZoneDessin : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        ModuleCommun::InitialiseSession();
        // Each test starts in activity 3.
        Etat().Activite = 3;
    }
    // The main window filling a display of that size, at the scale the
    // program computes for it.
    static void Affichage(int largeur, int hauteur) {
        MDI1& fenetre = MDI1::Instance();
        // 15 twips per pixel gives a font factor of 1, so only the display size sets the scale.
        ModuleCommun::CalculeEchelles(largeur, hauteur, 15);
        // Positions are scaled by the same factor as sizes, so the layout keeps the design's
        // proportions.
        Etat().EchellePosition = Etat().EchelleTaille;
        fenetre.Montre();
        // A display of any size: the window is given it rather than maximised.
        fenetre.setWindowState(Qt::WindowNoState);
        fenetre.setGeometry(0, 0, largeur, hauteur);
        // Lets the workspace take its new size before any measurement.
        QCoreApplication::processEvents();
    }
    // The static_cast relies on the main window's workspace being a ui::EspaceTravail.
    static ui::EspaceTravail* Espace() { return static_cast<ui::EspaceTravail*>(MDI1::Instance().zone()); }
    static ui::EcranEnfant* Ouvre(const std::string& nom) {
        ui::EcranEnfant* ecran = ui::Ecrans::Charge(nom);
        // Arranges the open screens, which places the screen just loaded.
        ui::Ecrans::Mosaique();
        return ecran;
    }
    // Takes a fresh image of the workspace on each call, so every reading shows its current
    // colour.
    static QColor Pixel(QPoint point) { return Espace()->grab().toImage().pixelColor(point); }

    test::CopieDonnees donnees_;
};

TEST_F(ZoneDessin, ScreensSitInTheCentredAreaAndTheWorkspaceAroundTakesTheirColour) {
    struct Cas {
        int largeur, hauteur;        // the display
        int largeurZone, hauteurZone;  // the 640 x 480 design at the layout scale
    };
    // 1920 x 1080 gives a scale of min(3, 2.25) = 2.25, so the area is 1440 x 1080. 1280 x 1024
    // gives min(2, 2.13) = 2, so the area is 1280 x 960 and touches both sides.
    const Cas cas[] = {{1920, 1080, 1440, 1080}, {640, 480, 640, 480}, {1280, 1024, 1280, 960}};
    struct Ecran {
        const char* nom;
        QColor fond;
    };
    const Ecran ecrans[] = {{"Feuille1", kSarcelle}, {"Feuille3", kGris}};
    for (const Cas& c : cas) {
        for (const Ecran& e : ecrans) {
            // Each pair of display and screen starts from a reset program, so no screen from the
            // previous pair is left in front.
            test::RemetProgrammeAZero();
            ModuleCommun::InitialiseSession();
            Etat().Activite = 3;
            Affichage(c.largeur, c.hauteur);
            const QString quoi = QStringLiteral("%1 at %2 x %3").arg(e.nom).arg(c.largeur).arg(c.hauteur);
            ui::EcranEnfant* ecran = Ouvre(e.nom);
            ASSERT_NE(ecran, nullptr) << quoi.toStdString();
            const QWidget* espace = Espace();
            ASSERT_EQ(espace->width(), c.largeur);
            // The vertical offset uses the workspace height, which may be less than the display's;
            // it is held at 0 when the area is the taller of the two.
            const QPoint coin((c.largeur - c.largeurZone) / 2, std::max(0, (espace->height() - c.hauteurZone) / 2));
            EXPECT_EQ(ecran->pos(), coin) << quoi.toStdString();
            EXPECT_EQ(ecran->width(), c.largeurZone) << quoi.toStdString();
            // Inside the area the design's places are unchanged.
            if (auto* accueil = dynamic_cast<Feuille1*>(ecran)) {
                EXPECT_EQ(accueil->Forme1->pos(), QPoint(ui::Pixels(2040), ui::Pixels(2580)));
            }
            if (auto* grille = dynamic_cast<Feuille3*>(ecran)) {
                EXPECT_EQ(grille->Etiquette1->pos(), QPoint(ui::Pixels(120), ui::Pixels(120)));
            }
            EXPECT_EQ(Espace()->Fond(), e.fond) << quoi.toStdString();
            // The margin pixels are sampled only when there is a side margin: halfway into each,
            // at mid-height.
            if (coin.x() > 0) {
                EXPECT_EQ(Pixel({coin.x() / 2, espace->height() / 2}), e.fond) << quoi.toStdString();
                EXPECT_EQ(Pixel({espace->width() - coin.x() / 2, espace->height() / 2}), e.fond) << quoi.toStdString();
            }
            test::Capture(&MDI1::Instance(), QStringLiteral("zone-%1-%2x%3").arg(e.nom).arg(c.largeur).arg(c.hauteur));
        }
    }
}

TEST_F(ZoneDessin, TheWorkspaceFollowsTheScreenInFront) {
    Affichage(1920, 1080);
    // The workspace's own colour, with no screen open, must differ from the home screen's colour.
    const QColor propre = Espace()->Fond();
    EXPECT_NE(propre, kSarcelle);
    Ouvre("Feuille1");
    EXPECT_EQ(Espace()->Fond(), kSarcelle);
    Ouvre("Feuille3");
    // After the front screen closes, the workspace keeps the colour of the one still open, and
    // returns to its own once none is left.
    ui::Ecrans::Decharge("Feuille1");
    EXPECT_EQ(Espace()->Fond(), kGris);
    ui::Ecrans::Decharge("Feuille3");
    EXPECT_EQ(Espace()->Fond(), propre);
}

TEST_F(ZoneDessin, AFloatingPanelIsPlacedFromTheAreaAndEveryScreenFollowsAResize) {
    Affichage(1920, 1080);
    ui::EcranEnfant* accueil = Ouvre("Feuille1");
    Etat().AideMessages = 1;
    ui::EcranEnfant* panneau = ui::Ecrans::Charge("messages");
    ASSERT_NE(panneau, nullptr);
    // 240 = (1920 - 1440) / 2, the area's left edge, where the panel's offset starts.
    EXPECT_EQ(panneau->pos(), QPoint(240 + ui::Pixels(100), ui::Pixels(100)));

    // Only the width changes, so the scale stays 2.25 and the area stays 1440 wide; its left edge
    // becomes (1600 - 1440) / 2 = 80.
    MDI1::Instance().setGeometry(0, 0, 1600, 1080);
    QCoreApplication::processEvents();
    EXPECT_EQ(accueil->x(), (1600 - 1440) / 2);
    EXPECT_EQ(panneau->pos(), QPoint(80 + ui::Pixels(100), ui::Pixels(100)));
}

}  // namespace
