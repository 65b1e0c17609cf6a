/*
 * Tests the help panel that messages::Compose lays out in twips and that ui::Ecrans loads as a
 * screen. With AideMessages at 1 it composes the two-column list of activities. At 2 it composes a
 * heading chosen from the activities entered, followed by the start lessons read from an activity
 * file in the data folder. The tests check the texts, positions and colours of the composed
 * pieces. They then load the real widget to check its place, its width at each layout scale, and
 * that a second load while it is shown changes nothing.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "records/messages.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Echelle.h"

namespace {

class Panneau : public test::ProgrammeTest {
protected:
    // Each test begins from an initialised session with the main window shown; the placement
    // checks measure from that window's design area.
    void SetUp() override {
        ProgrammeTest::SetUp();
        ModuleCommun::InitialiseSession();
        MDI1::Instance().Montre();
    }
    // The piece whose text is that (UTF-8), or null.
    static const messages::Morceau* Trouve(const messages::Panneau& p, const std::string& utf8) {
        // Pieces hold Windows-1252 text, so the UTF-8 literal is converted with Cp1252 before the
        // exact comparison; the first match is returned.
        for (const auto& m : p.morceaux)
            if (m.texte == Cp1252(utf8)) return &m;
        return nullptr;
    }
};

TEST_F(Panneau, ActivitiesPanelListsTheNineActivitiesInTwoColumns) {
    Etat().AideMessages = 1;
    // 240 is the line height in twips: the white line below sits three of them under the first
    // yellow one, 1870 + 3 × 240 = 2590.
    const messages::Panneau p = messages::Compose(240);
    EXPECT_EQ(p.largeur, 8500);
    EXPECT_EQ(p.hauteur, 2950);
    const auto* zero = Trouve(p, " 0 : L'élève choisira lui-même ses leçons");
    const auto* cinq = Trouve(p, " 5 : Trouver le mot qui manque.");
    ASSERT_TRUE(zero && cinq);
    EXPECT_EQ(zero->y, 400);
    EXPECT_EQ(cinq->y, 400);  // same line as 0, right column
    EXPECT_EQ(cinq->x, 4700);
    // Activities 0 to 4 fill the left column at x 100 and 5 to 9 the right one at x 4700, with
    // rows 270 apart from y 400: activity 9, fifth in its column, lands at 400 + 4 × 270 = 1480.
    const auto* un = Trouve(p, " 1 : Identifier un son dans un mot.");
    const auto* neuf = Trouve(p, " 9 : Écrire les mots illustrés.");
    ASSERT_TRUE(un && neuf);
    EXPECT_EQ(un->x, 100);
    EXPECT_EQ(un->y, 670);
    EXPECT_EQ(neuf->x, 4700);
    EXPECT_EQ(neuf->y, 1480);
    // The three yellow lines one under the other, then the white one.
    const auto* lire = Trouve(p, "Les activités 1 à 7 enseignent à lire. ");
    const auto* zeroSeul = Trouve(p, "Pour que l'élève choisisse ses leçons, écrire seulement zéro « 0 ».");
    ASSERT_TRUE(lire && zeroSeul);
    EXPECT_EQ(lire->y, 1870);
    EXPECT_EQ(lire->couleur, QColor(255, 255, 0));
    EXPECT_EQ(zeroSeul->y, 1870 + 3 * 240);
    EXPECT_EQ(zeroSeul->couleur, QColor(255, 255, 255));
    ASSERT_TRUE(Trouve(p, "Les activités 8 et 9 enseignent l'orthographe des mots."));
}

TEST_F(Panneau, StartLessonsPanelChoosesItsFileByTheActivities) {
    struct Cas {
        const char* activites;
        const char* titre;
    };
    // Entries made only of 8 and 9 give the spelling heading; each entry here with a lower
    // activity, such as "18", gives the reading one.
    const Cas cas[] = {
        {"89", "orthographe."}, {"9", "orthographe."}, {"8", "orthographe."},
        {"18", "lecture."},     {"3", "lecture."},     {"123", "lecture."},
    };
    Etat().AideMessages = 2;
    for (const Cas& c : cas) {
        Etat().SaisieActivites = c.activites;
        // Activite is set beforehand so the check below shows that Compose restores it after its
        // look-up.
        Etat().Activite = 6;
        const messages::Panneau p = messages::Compose(240);
        ASSERT_FALSE(p.morceaux.empty());
        EXPECT_EQ(p.morceaux.front().texte,
                  Cp1252(std::string("Écrire le numéro de la leçon de départ en ") + c.titre))
            << c.activites;
        EXPECT_EQ(Etat().Activite, 6);  // put back after the look-up
        EXPECT_EQ(p.largeur, 9400);
        EXPECT_EQ(p.hauteur, 3500);
    }
}

// A lesson file of that many full lessons labelled "l1", "l2"...
void EcritLecons(const test::CopieDonnees& donnees, int activite, int longueur, int nombre) {
    // Each lesson is a fixed record of longueur bytes: 'x' filler, then a six-byte label padded
    // with blanks.
    QFile fichier(donnees.chemin() + QString("/activite.%1QB").arg(activite));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    for (int k = 1; k <= nombre; ++k) {
        const QByteArray etiquette = ("l" + QByteArray::number(k)).leftJustified(6, ' ');
        fichier.write(QByteArray(longueur - 6, 'x') + etiquette);
    }
}

TEST_F(Panneau, StartLessonsFillColumnsOfTwelveUpToNinetySix) {
    test::CopieDonnees donnees;
    Etat().DossierDonnees = donnees.dossier();
    // Activity 3 gets 99 lessons, more than the 96 the panel lists; activity 8 gets 14.
    EcritLecons(donnees, 3, 114, 99);
    EcritLecons(donnees, 8, 456, 14);
    Etat().AideMessages = 2;
    Etat().SaisieActivites = "31";
    messages::Panneau p = messages::Compose(240);
    ASSERT_EQ(p.morceaux.size(), 1u + 2 * 96);  // heading, then number and label of each lesson
    // Lessons fill columns of twelve, 250 twips down and 1170 across from (60, 380). Lesson 13
    // opens the second column, and lesson 96, twelfth of the eighth column, lands at x 7 × 1170 +
    // 60 = 8250, y 11 × 250 + 380 = 3130.
    const auto& premier = p.morceaux[1];
    EXPECT_EQ(premier.texte, "  1. ");
    EXPECT_EQ(premier.x, 60);
    EXPECT_EQ(premier.y, 380);
    EXPECT_EQ(premier.couleur, QColor(255, 255, 255));
    EXPECT_EQ(p.morceaux[2].texte, "l1");
    EXPECT_TRUE(p.morceaux[2].apresPrecedent);
    EXPECT_EQ(p.morceaux[2].couleur, QColor(192, 192, 192));
    const auto& treizieme = p.morceaux[1 + 2 * 12];
    EXPECT_EQ(treizieme.texte, "13. ");
    EXPECT_EQ(treizieme.x, 1170 + 60);
    EXPECT_EQ(treizieme.y, 380);
    const auto& dernier = p.morceaux[1 + 2 * 95];
    EXPECT_EQ(dernier.texte, "96. ");
    EXPECT_EQ(dernier.x, 7 * 1170 + 60);
    EXPECT_EQ(dernier.y, 11 * 250 + 380);

    // With 98 entered, all 14 lessons written for activity 8 are listed, as 14 stays under the cap
    // of 96.
    Etat().SaisieActivites = "98";
    p = messages::Compose(240);
    EXPECT_EQ(p.morceaux.size(), 1u + 2 * 14);
    EXPECT_EQ(p.morceaux.back().texte, "l14");

    // Each load is undone because Charge on a panel already shown returns it unchanged, as the
    // test below checks.
    for (double echelle : {1.0, 3.0}) {
        Etat().EchelleTaille = echelle;
        Etat().SaisieActivites = "12";
        test::Capture(ui::Ecrans::Charge("messages"), QString("messages-lecons-echelle-%1").arg(echelle));
        ui::Ecrans::Decharge("messages");
    }
}

TEST_F(Panneau, AMissingLessonFileShowsOnlyTheHeading) {
    test::CopieDonnees donnees;
    Etat().DossierDonnees = donnees.dossier();
    donnees.Supprime("activite.8QB");
    Etat().AideMessages = 2;
    Etat().SaisieActivites = "9";
    EXPECT_EQ(messages::Compose(240).morceaux.size(), 1u);
}

TEST_F(Panneau, StandsAtTheTopLeftDisabledAndDrawnOnce) {
    Etat().AideMessages = 1;
    auto* panneau = ui::Ecrans::Charge("messages");
    ASSERT_NE(panneau, nullptr);
    // Its place is measured from the design area's top left.
    const QRect place = ui::RectTwips(100, 100, 8500, 2950).translated(ui::Ecrans::ZoneDessin().topLeft());
    EXPECT_EQ(panneau->geometry(), place);
    EXPECT_FALSE(panneau->isEnabled());
    EXPECT_EQ(panneau->focusPolicy(), Qt::NoFocus);
    const QImage dessin = static_cast<messages*>(panneau)->Dessin->Image();
    // Loading it again while shown leaves it as it is, whatever is asked now.
    Etat().AideMessages = 2;
    EXPECT_EQ(ui::Ecrans::Charge("messages"), panneau);
    EXPECT_EQ(panneau->geometry(), place);
    EXPECT_EQ(static_cast<messages*>(panneau)->Dessin->Image(), dessin);
    test::Capture(&MDI1::Instance(), QString("messages-1-echelle-%1").arg(Etat().EchelleTaille));
    ui::Ecrans::Decharge("messages");
    EXPECT_FALSE(ui::Ecrans::EstCharge("messages"));
}

TEST_F(Panneau, LaidOutAtTheLayoutScale) {
    for (double echelle : {1.0, 3.0}) {
        Etat().EchelleTaille = echelle;
        for (int aide : {1, 2}) {
            Etat().AideMessages = aide;
            Etat().SaisieActivites = "12";
            auto* panneau = ui::Ecrans::Charge("messages");
            ASSERT_NE(panneau, nullptr);
            // Position and width follow EchelleTaille through ui::Pixels, while the twip widths
            // stay 8500 for the activities and 9400 for the start lessons.
            EXPECT_EQ(panneau->x(), ui::Ecrans::ZoneDessin().x() + ui::Pixels(100));
            EXPECT_EQ(panneau->width(), ui::Pixels(aide == 1 ? 8500 : 9400));
            test::Capture(panneau, QString("messages-%1-echelle-%2").arg(aide).arg(echelle));
            ui::Ecrans::Decharge("messages");
        }
    }
}

}  // namespace
