// The congratulation screen: the recorded score, the button, the six
// animations, the timer, the keys and the exit icon.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/Ecrans.h"
#include "tests/lessons/Feuille4Outils.h"
#include "ui/Messages.h"
#include "ui/Echelle.h"

namespace {

using namespace test4;

// Tests that loop over cases call test::RemetProgrammeAZero at the top of each case, so one case's
// state cannot leak into the next.
class Felicite : public test::ProgrammeTest {};

// A finished lesson as the player leaves it, then the screen loaded.
felicite* ChargeFelicite(int note, int animationPrecedente = 6) {
    // DessinsFiche, RangItem and HistoriqueItems start nonzero and non-empty so that the score
    // test can see the screen clear them back to 0 and "".
    EtatCommun& e = Etat();
    e.Activite = 2;
    e.NumeroLecon = 7;
    e.Note = note;
    e.DessinsFiche = 9;
    e.RangItem = 14;
    e.HistoriqueItems = "123";
    // ModeAnimation holds the previous animation, and AnimationSuivante steps from it: passing k-1
    // plays animation k, and passing 6 plays animation 1.
    e.ModeAnimation = animationPrecedente;
    ui::Ecrans::Charge("felicite");
    // Felicitations() is null once the screen has closed itself, which is why the exit-icon test
    // guards against a null result.
    return Felicitations();
}

TEST_F(Felicite, ScoreIsRecordedAndShownOutOf20) {
    struct Cas {
        int note;
        const char* resultat;  // what the result string held
        int caractere;
        const char* bouton;
    };
    // The expected byte at index 6 is 48 plus the note clamped at 0 (-7 gives 48, 97 gives 145).
    // The button shows the note scaled to 20 with the fraction dropped (97 gives 19, 60 gives 12).
    const Cas cas[] = {
        {-7, "", 48, "0  sur  20"},          // an empty result string becomes 100 "#"
        {100, "", 148, "20  sur  20"},
        {97, "", 145, "19  sur  20"},
        {60, "short", 108, "12  sur  20"},
    };
    for (const Cas& c : cas) {
        test::RemetProgrammeAZero();
        PrepareFenetre();
        // Slot 2 matches activity 2. Whether it held nothing or a short string, the result must
        // come back as exactly 100 '#' with only index 6 changed.
        Etat().Resultats[2] = c.resultat;
        felicite* ecran = ChargeFelicite(c.note);
        ASSERT_NE(ecran, nullptr);
        std::string attendu(100, '#');
        attendu[6] = static_cast<char>(c.caractere);
        EXPECT_EQ(Etat().Resultats[2], attendu) << c.note;
        EXPECT_EQ(ecran->Commande1->text().toStdString(), c.bouton);
        // After recording, the day counts one lesson and adds the note, counting a negative note
        // as 0, while the lesson state is reset.
        EXPECT_EQ(Etat().LeconsDuJour, 1);
        EXPECT_EQ(Etat().TotalNotesDuJour, std::max(c.note, 0));
        EXPECT_EQ(Etat().Note, 100);
        EXPECT_EQ(Etat().DessinsFiche, 0);
        EXPECT_EQ(Etat().RangItem, 0);
        EXPECT_EQ(Etat().HistoriqueItems, "");
    }
}

TEST_F(Felicite, RetakeLessonAdvancesTheRetakeList) {
    // RepriseEnCours uses -1 for a retake in progress. During a retake the retake rank goes from 1
    // to 2 and the list rank stays at 3; otherwise the list rank goes from 3 to 4.
    for (int reprise : {0, -1}) {
        test::RemetProgrammeAZero();
        PrepareFenetre();
        Etat().RepriseEnCours = reprise;
        Etat().RangListe = 3;
        Etat().RangReprise = 1;
        ChargeFelicite(80);
        EXPECT_EQ(Etat().RangListe, reprise ? 3 : 4);
        EXPECT_EQ(Etat().RangReprise, reprise ? 2 : 1);
    }
}

TEST_F(Felicite, AnimationsFollowOneAnother) {
    // Modes 1 to 5 step to the next one and 6 wraps to 1. Mode 0 draws at random, and 200 seeds
    // must reach all six animations.
    for (int mode = 1; mode <= 5; ++mode) EXPECT_EQ(felicite::AnimationSuivante(mode), mode + 1);
    EXPECT_EQ(felicite::AnimationSuivante(6), 1);
    std::set<int> vues;
    for (std::uint32_t graine = 1; graine <= 200; ++graine) {
        ui::Graine(graine);
        vues.insert(felicite::AnimationSuivante(0));
    }
    EXPECT_EQ(vues, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Felicite, EachAnimationLastsItsWaitsAndEndsInPlace) {
    struct Cas {
        int animation;
        qint64 duree;
        int boite;      // a box whose last place is checked
        QPoint place;   // in twips of the design
        int montrees;   // boxes shown at the end
    };
    const Cas cas[] = {
        {1, 8700, 20, {15 * 265, 15 * 140}, 21},
        {2, 2400, 13, {15 * 265, 15 * 140}, 14},
        {3, 6900, 11, {4620, 4068}, 19},
        {4, 6300, 8, {15 * 445, 19 * 37}, 9},
        {5, 4800, 3, {4750, 2800}, 4},
        {6, 3150, 1, {30 + 18 * 150, 300}, 13},
    };
    for (const Cas& c : cas) {
        // The end places are given in design twips and converted with ui::Pixels, so at scale 3
        // they must land where the scale puts them.
        for (double echelle : {1.0, 3.0}) {
            test::RemetProgrammeAZero();
            PrepareFenetre(echelle);
            // Pictures as the banks would hand them over, to look at the screen with.
            QImage dessin(400, 400, QImage::Format_RGB32);
            dessin.fill(QColor(255, 220, 0));
            MDI1::Instance().image2[2]->DefinitPicture(dessin);
            dessin.fill(Qt::green);
            MDI1::Instance().Image5->DefinitPicture(dessin);
            const qint64 debut = ui::Horloge::Millisecondes();
            felicite* ecran = ChargeFelicite(85, c.animation == 1 ? 6 : c.animation - 1);
            ASSERT_NE(ecran, nullptr);
            EXPECT_EQ(Etat().ModeAnimation, c.animation);
            // Loading returns only after the animation, so the test clock's advance equals the sum
            // of that animation's waits.
            EXPECT_EQ(ui::Horloge::Millisecondes() - debut, c.duree) << c.animation;
            const QPoint attendu(ui::Pixels(c.place.x()), ui::Pixels(c.place.y()));
            EXPECT_EQ(ecran->Picture1[c.boite]->pos(), attendu) << c.animation;
            int montrees = 0;
            // Every element of Picture1 is counted, index 0 included.
            for (auto* boite : ecran->Picture1) montrees += boite->isVisible();
            EXPECT_EQ(montrees, c.montrees) << c.animation;
            if (c.animation == 5) {
                // Animation 5 ends with the first box resized to 3000 by 2800 design twips.
                EXPECT_EQ(ecran->Picture1[0]->size(), QSize(ui::Pixels(3000), ui::Pixels(2800)));
            }
            test::Capture(ecran, QStringLiteral("felicite-animation%1-echelle%2").arg(c.animation).arg(echelle));
        }
    }
}

TEST_F(Felicite, ButtonWaitsForTheAnimationThenEnterOrEscapeGoesOn) {
    for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Escape}) {
        test::RemetProgrammeAZero();
        PrepareFenetre();
        bool desactive = false;
        bool minuterieArretee = false;
        // The hook runs while the animation waits. There the button is visible but disabled and
        // the timer is stopped, and both keys are sent to check that they change nothing.
        ui::Horloge::SurAttente([&] {
            felicite* ecran = Felicitations();
            ASSERT_NE(ecran, nullptr);
            desactive = ecran->Commande1->isVisible() && !ecran->Commande1->isEnabled();
            minuterieArretee = !ecran->Minuterie1->isEnabled();
            QTest::keyClick(ecran->Commande1, touche);
            QTest::keyClick(ecran, touche);
            ui::Horloge::Avance(0);
        });
        felicite* ecran = ChargeFelicite(90);
        // A non-null screen after loading shows that the keys pressed during the animation did not
        // close it.
        ASSERT_NE(ecran, nullptr) << "a key during the animation does nothing";
        EXPECT_TRUE(desactive);
        EXPECT_TRUE(minuterieArretee);
        EXPECT_TRUE(ecran->Commande1->isEnabled());
        EXPECT_TRUE(ecran->Label1->isVisible());
        EXPECT_TRUE(ecran->Minuterie1->isEnabled());
        QTest::keyClick(ecran->Commande1, touche);
        ui::Horloge::Avance(0);
        EXPECT_EQ(Felicitations(), nullptr);
        // Leaving by Enter or Escape resets the tick count to 0.
        EXPECT_EQ(Etat().TopsFelicite, 0);
    }
}

TEST_F(Felicite, ButtonClickGoesOnAtOnce) {
    PrepareFenetre();
    felicite* ecran = ChargeFelicite(90);
    // With 3000 ms of test clock after the animation, the timer must have counted three ticks in
    // TopsFelicite.
    ui::Horloge::Avance(3000);
    EXPECT_EQ(Etat().TopsFelicite, 3);
    Clique(ecran->Commande1);
    EXPECT_EQ(Felicitations(), nullptr);
}

// The list goes on with a lesson of activity 2 of the shipped file, or ends.
// The pupil presses the button, then 20 s pass while the next lesson's first
// word flashes (or while the end-of-list box is read): the screen's own
// eleven-second close must not start the next lesson a second time.
TEST_F(Felicite, ButtonStartsTheNextLessonOnceWhateverTimePassesAfter) {
    // Builds a lesson-list entry of two characters: 64 plus the activity and 100 plus the lesson.
    // paire(2, 7) is the lesson just finished.
    const auto paire = [](int activite, int lecon) {
        return std::string{static_cast<char>(64 + activite), static_cast<char>(100 + lecon)};
    };
    for (bool finDeListe : {false, true}) {
        test::RemetProgrammeAZero();
        test::CopieDonnees donnees;
        PrepareFenetre();
        int chargements = 0;
        // The counting factory records each load of the player, which is how a second start of the
        // next lesson would show.
        ui::Ecrans::Enregistre("Feuille4", [&chargements] {
            ++chargements;
            return new Feuille4();
        });
        // Either one more lesson follows the finished one, or the list ends with it.
        Etat().ListeLecons = paire(2, 7) + (finDeListe ? "" : paire(2, 2));
        felicite* ecran = ChargeFelicite(90);
        ASSERT_NE(ecran, nullptr);
        // Twenty seconds pass inside each wait and inside each message box, so the screen's
        // eleven-second close falls while the next lesson or the end-of-list box is already
        // underway.
        ui::Horloge::SurAttente([] { ui::Horloge::Avance(20000); });
        ui::MessagesTest::PendantBoite([] { ui::Horloge::Avance(20000); });
        Clique(ecran->Commande1);
        ui::Horloge::Avance(20000);
        // A continuing list loads the player once. An ending list loads none, shows one box and
        // returns to Feuille1, without ending the program.
        EXPECT_EQ(chargements, finDeListe ? 0 : 1) << finDeListe;
        EXPECT_EQ(Felicitations(), nullptr);
        EXPECT_EQ(ui::MessagesTest::Montres().size(), finDeListe ? 1u : 0u) << finDeListe;
        EXPECT_EQ(ui::Ecrans::EstCharge("Feuille1"), finDeListe);
        EXPECT_FALSE(ui::ProgrammeTermine());
        ui::MessagesTest::PendantBoite(nullptr);
        ui::Ecrans::Decharge("Feuille4");
        // Clearing the box hook, unloading the player and registering the screens again lets the
        // next pass, and later tests, use the normal factories.
        EnregistreEcrans();
    }
}

// Every way that leads back to the home screen, taken one second into each
// animation, closes the screen first: a minute later nothing of it has run
// (no next lesson, no box, no screen changed). On a pupil's road only the
// restart is open then; the other items are taken as if their menus were.
TEST_F(Felicite, EveryWayBackDuringTheAnimationClosesTheScreenAndNothingOfItRunsAfter) {
    struct Voie {
        const char* nom;
        void (*choisit)(MDI1&);
        const char* ecran;  // the screen the way opens
    };
    const Voie voies[] = {
        {"restart", [](MDI1& f) { f.quitter[0]->trigger(); }, "Feuille1"},
        {"register", [](MDI1& f) { f.gestion[0]->trigger(); }, "inscription"},
        {"delete", [](MDI1& f) { f.gestion[1]->trigger(); }, "inscription"},
        {"modify", [](MDI1& f) { f.gestion[2]->trigger(); }, "inscription"},
        {"results", [](MDI1& f) { f.gestion[3]->trigger(); }, "inscription"},
        {"settings", [](MDI1& f) { f.gestion[5]->trigger(); }, "parametre"},
        {"lesson content",
         [](MDI1& f) {
             // The task submenu is announced as about to show before its item is triggered, as
             // opening it by hand would do.
             emit f.sousMenuTaches->aboutToShow();
             f.tache[2]->trigger();
         },
         "creerexercice"},
        {"sequence", [](MDI1& f) { f.gestion[7]->trigger(); }, "sequence"},
        {"passwords", [](MDI1& f) { f.gestion[8]->trigger(); }, "motpasse"},
        {"guide", [](MDI1& f) { f.infor[1]->trigger(); }, "document"},
        {"lessons", [](MDI1& f) { f.activite[0]->trigger(); }, "Feuille3"},
    };
    const auto paire = [](int activite, int lecon) {
        return std::string{static_cast<char>(64 + activite), static_cast<char>(100 + lecon)};
    };
    const auto charges = [] {
        std::vector<std::string> noms;
        for (ui::EcranEnfant* ecran : ui::Ecrans::Charges()) noms.push_back(ecran->nom());
        return noms;
    };
    for (int animation = 1; animation <= 6; ++animation) {
        for (const Voie& voie : voies) {
            const std::string cas = std::string(voie.nom) + ", animation " + std::to_string(animation);
            test::RemetProgrammeAZero();
            test::CopieDonnees donnees;
            ModuleCommun::InitialiseSession();
            // The pupils' folder points into the copied data, so the management screens work on
            // the copy.
            Etat().DossierEleves = donnees.dossier() + "eleves/";
            PrepareFenetre();
            EtatCommun& e = Etat();
            e.ListeLecons = paire(2, 7) + paire(2, 2);
            e.ActivitesChoisies = "2";

            std::vector<std::string> apresVoie;
            std::size_t boites = 0;
            // One second into the animation the way is taken, and the loaded screens and shown
            // boxes are recorded at that moment.
            PendantAnimation choix(1000, [&] {
                voie.choisit(MDI1::Instance());
                apresVoie = charges();
                boites = ui::MessagesTest::Montres().size();
            });
            ChargeFelicite(85, animation == 1 ? 6 : animation - 1);
            ASSERT_TRUE(choix.fait()) << cas;
            EXPECT_EQ(e.ModeAnimation, animation);
            // Loading returns with the congratulation screen already closed, and the screen the
            // way opens must be among those recorded.
            EXPECT_EQ(Felicitations(), nullptr) << cas;
            EXPECT_NE(std::find(apresVoie.begin(), apresVoie.end(), voie.ecran), apresVoie.end()) << cas;

            // A minute is well past the eleven-second close: the loaded screens and boxes must
            // stay as they were, and no player may have been started.
            ui::Horloge::Avance(60000);
            EXPECT_EQ(charges(), apresVoie) << cas;
            EXPECT_EQ(ui::MessagesTest::Montres().size(), boites) << cas;
            EXPECT_EQ(Lecteur(), nullptr) << cas;
        }
    }
}

TEST_F(Felicite, ExitIconDuringTheAnimationQuitsWithTheScoreRecorded) {
    PrepareFenetre();
    // The exit icon is clicked while the animation waits.
    ui::Horloge::SurAttente([] { Clique(Felicitations()->Image5); });
    felicite* ecran = ChargeFelicite(45);
    EXPECT_TRUE(ui::ProgrammeTermine());
    // The byte at index 6 holds 48 plus 45, so the score was written before the program ended, and
    // the list rank is still 1.
    EXPECT_EQ(static_cast<unsigned char>(Etat().Resultats[2][6]), 48 + 45);
    EXPECT_EQ(Etat().RangListe, 1);
    // The screen may already be gone when loading returns; if it is still there, its button must
    // still be disabled.
    if (ecran) {
        EXPECT_FALSE(ecran->Commande1->isEnabled());
    }
}

}  // namespace
