// The report as the pupil opens it with "&Bilan": his file read, the squares
// of one activity coloured against the criterion, the nine activities, the
// keys, and the retake of the failed lessons through the dispatcher.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MDI1.h"
#include "lessons/PlanLecons.h"
#include "records/resultat.h"
#include "tests/data/Dossier.h"
#include "tests/records/BilanOutils.h"
#include "tests/support/LecteurTemoin.h"
#include "tests/support/Support.h"
#include "ui/Echelle.h"

namespace {

using test::Notes;

std::string Paire(int activite, int lecon) {
    return {static_cast<char>(64 + activite), static_cast<char>(100 + lecon)};
}

class BilanEleve : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        ModuleCommun::InitialiseSession();
        Etat().Critere = 2;
        Etat().RepriseEleve = -1;
        Etat().BilanEleve = 1;  // as the home screen leaves it
        test::EchelleBilan(1);
        MDI1::Instance().Montre();
        test::RemplaceLecteurParTemoin();
        // Every lesson of every activity can be played: no item is blank.
        ModuleCommun::RemplaceLecteurLecons([](int&, int&) {
            Etat().CodeEtat = 0;
            Etat().EnregistrementLu = std::string(1300, 'x') + "  ou  ";
        });
    }
    void TearDown() override {
        ModuleCommun::RemplaceLecteurLecons({});
        EnregistreEcrans();
        ProgrammeTest::TearDown();
    }
    // The pupil's file written and read back, as his identification does.
    void LitEleve(const test::EleveBilan& eleve) {
        const std::string chemin = test::EcritEleve(dossier_.dossier(), eleve);
        ModuleCommun::InitialiseSession();
        ModuleCommun::LitFichierEleve(chemin, 0);
        ASSERT_EQ(Etat().CodeEtat, 0);
        Etat().CheminFichierEleve = chemin;
    }
    // "&Bilan", then the first tick that draws the report.
    static resultat* Ouvre() {
        MDI1::Instance().bilan_Click();
        ui::Horloge::Avance(1);
        return ui::Ecrans::Trouve<resultat>("resultat");
    }
    // The squares on show, in their order on the screen.
    static std::vector<QLabel*> CarresMontres(const resultat& bilan) {
        std::vector<QLabel*> montres;
        for (QLabel* carre : bilan.Etiquette4)
            if (!carre->isHidden()) montres.push_back(carre);
        return montres;
    }
    static void Clique(QWidget* controle) {
        QTest::mouseClick(controle, Qt::LeftButton);
        ui::Horloge::Avance(1);
    }
    // The congratulation screen's part: the lesson is recorded, the list moves on.
    static void LeconFinie() {
        EtatCommun& e = Etat();
        if (e.RepriseEnCours)
            ++e.RangReprise;
        else
            ++e.RangListe;
        ModuleCommun::LeconSuivante();
    }

    test::DossierTemporaire dossier_;
};

const QColor kCyan(0, 255, 255);
const QColor kRouge(255, 0, 0);

// The counts and colours at each criterion are in BilanCas.cpp; here the
// squares' places, the caption, the legend and the focus.
TEST_F(BilanEleve, ShowsTheSquaresOfTheCurrentActivityInPlace) {
    // Lesson 1 at the mark, 2 just below it, 3 not done, 4 at 100, 5 at 0.
    LitEleve({"Jeanne", "Dupré", {{2, {{1, 70}, {2, 69}, {4, 100}, {5, 0}}}}});
    Etat().Activite = 2;
    resultat* bilan = Ouvre();
    ASSERT_NE(bilan, nullptr);
    EXPECT_EQ(Etat().BilanOuvert, 1);
    EXPECT_EQ(bilan->windowTitle(),
              QString::fromUtf8("Bilan des apprentissages  ----  Activité 2 : Découvrir le mot illustré."));
    const std::vector<QLabel*> carres = CarresMontres(*bilan);
    ASSERT_EQ(carres.size(), 4u);
    const struct {
        const char* texte;
        QColor fond;
    } attendus[4] = {{"1", kCyan}, {"2", kRouge}, {"4", kCyan}, {"5", kRouge}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(carres[i]->text(), attendus[i].texte);
        EXPECT_EQ(carres[i]->palette().color(QPalette::Window), attendus[i].fond) << i;
        EXPECT_EQ(carres[i]->x(), ui::Pixels(45 + 240 + 440 * i));
        EXPECT_EQ(carres[i]->y(), ui::Pixels(45 + 285 + 1080));
    }
    EXPECT_EQ(bilan->LeconsNonReussies, Paire(2, 2) + Paire(2, 5));
    EXPECT_TRUE(bilan->Etiquette1[0]->isHidden());
    EXPECT_FALSE(bilan->Etiquette5[1]->isHidden());
    EXPECT_FALSE(bilan->Etiquette5[2]->isHidden());
    EXPECT_TRUE(bilan->Commande1[3]->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), bilan->Commande2);
    bilan->FermeBilan();
    EXPECT_EQ(Etat().BilanOuvert, 0);
}

TEST_F(BilanEleve, NoLessonShowsNoSquareAndAFullActivityShowsNinetyNine) {
    Notes toutes;
    for (int k = 1; k <= 100; ++k) toutes[k] = k % 2 ? 100 : 30;
    LitEleve({"Paul", "Roy", {{9, toutes}}});
    resultat* bilan = Ouvre();  // no current activity: activity 1
    ASSERT_NE(bilan, nullptr);
    EXPECT_EQ(bilan->ActiviteAffichee, 0);
    EXPECT_TRUE(CarresMontres(*bilan).empty());
    EXPECT_EQ(bilan->Etiquette2[1]->text(), "0");
    EXPECT_EQ(bilan->Etiquette2[2]->text(), "0");

    Clique(bilan->Commande1[1]);  // previous from activity 1: activity 9
    EXPECT_EQ(bilan->ActiviteAffichee, 8);
    const std::vector<QLabel*> carres = CarresMontres(*bilan);
    ASSERT_EQ(carres.size(), 99u);
    EXPECT_EQ(carres[98]->text(), "99");
    EXPECT_EQ(carres[98]->y(), ui::Pixels(45 + 285 + 1080 + 300 * 5));
    EXPECT_EQ(bilan->Etiquette2[1]->text(), "50");
    EXPECT_EQ(bilan->Etiquette2[2]->text(), "99");
    EXPECT_EQ(bilan->LeconsNonReussies.size(), 2u * 49);

    Clique(bilan->Commande1[0]);  // next from activity 9: activity 1
    EXPECT_EQ(bilan->ActiviteAffichee, 0);
    EXPECT_TRUE(CarresMontres(*bilan).empty());
    // Nothing to retake: the button closes the report.
    Clique(bilan->Commande1[2]);
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_TRUE(test::LeconsOuvertes().empty());
}

TEST_F(BilanEleve, KeysCloseTheReportAndPageKeysDoNothing) {
    LitEleve({"Jeanne", "Dupré", {{1, {{1, 50}}}}});
    struct Cas {
        const char* quoi;
        Qt::Key cle;
        const char* texte;
        bool ferme;
    };
    const Cas cas[] = {
        {"Space", Qt::Key_Space, " ", true},     {"Escape", Qt::Key_Escape, "", true},
        {"Enter", Qt::Key_Return, "\r", true},   {"PageDown", Qt::Key_PageDown, "", false},
        {"PageUp", Qt::Key_PageUp, "", false},   {"a letter", Qt::Key_A, "a", false},
        {"( is not Down", Qt::Key_ParenLeft, "(", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        resultat* bilan = Ouvre();
        ASSERT_NE(bilan, nullptr);
        QKeyEvent appui(QEvent::KeyPress, c.cle, Qt::NoModifier, QString::fromUtf8(c.texte));
        QApplication::sendEvent(bilan->Commande2, &appui);
        ui::Horloge::Avance(1);
        EXPECT_EQ(ui::Ecrans::EstCharge("resultat"), !c.ferme);
        EXPECT_EQ(Etat().BilanOuvert, c.ferme ? 0 : 1);
        if (!c.ferme) {
            EXPECT_EQ(bilan->ActiviteAffichee, 0);
        }
    }
}

TEST_F(BilanEleve, RetakePlaysTheFailedLessonsOfTheActivityShownThenThePlanGoesOn) {
    LitEleve({"Jeanne", "Dupré", {{2, {{3, 50}, {5, 95}, {8, 40}, {9, 70}}}, {3, {{2, 10}}}}});
    EtatCommun& e = Etat();
    e.ListeLecons = Paire(2, 10) + Paire(2, 11) + Paire(2, 12);
    e.RangListe = 1;
    e.EleveIdentifie = 0;
    // In the middle of lesson 11 with a score and pictures already earned.
    e.Activite = 2;
    e.NumeroLecon = 11;
    e.Note = 60;
    e.DessinsFiche = 4;
    e.HistoriqueItems = "abc";
    ui::Ecrans::Charge("Feuille4");
    test::LeconsOuvertes().clear();

    resultat* bilan = Ouvre();
    ASSERT_NE(bilan, nullptr);
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille4"));  // left as it was beneath
    ASSERT_FALSE(bilan->Commande1[2]->isHidden());
    Clique(bilan->Commande1[2]);
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_EQ(e.BilanOuvert, 0);
    EXPECT_EQ(e.EleveIdentifie, 1);  // his file is written again from now on
    EXPECT_EQ(e.ListeReprise, Paire(2, 3) + Paire(2, 8));
    LeconFinie();
    LeconFinie();
    LeconFinie();
    ASSERT_EQ(test::LeconsOuvertes().size(), 4u);
    // Activity, lesson, retake, score of each lesson opened.
    const int attendues[4][4] = {{2, 3, -1, 100}, {2, 8, -1, 100}, {2, 11, 0, 100}, {2, 12, 0, 100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(test::LeconsOuvertes()[i].activite, attendues[i][0]) << i;
        EXPECT_EQ(test::LeconsOuvertes()[i].lecon, attendues[i][1]) << i;
        EXPECT_EQ(test::LeconsOuvertes()[i].reprise, attendues[i][2]) << i;
        EXPECT_EQ(test::LeconsOuvertes()[i].note, attendues[i][3]) << i;
    }
}

TEST_F(BilanEleve, RetakeButtonIsHiddenWhenThePupilMayNotRetake) {
    LitEleve({"Jeanne", "Dupré", {{1, {{1, 50}}}}});
    Etat().RepriseEleve = 0;
    resultat* bilan = Ouvre();
    ASSERT_NE(bilan, nullptr);
    EXPECT_TRUE(bilan->Commande1[2]->isHidden());
    EXPECT_FALSE(bilan->Commande1[0]->isHidden());
    EXPECT_EQ(bilan->Commande1[0]->text(), QString::fromUtf8("Lire l'activité &suivante"));
    EXPECT_EQ(bilan->Commande1[1]->text(), QString::fromUtf8("Lire l'activité &précédente"));
}

TEST_F(BilanEleve, ClosedBeforeItsFirstTickTheReportDrawsNothingMore) {
    LitEleve({"Jeanne", "Dupré", {{1, {{1, 50}}}}});
    MDI1::Instance().bilan_Click();
    auto* bilan = ui::Ecrans::Trouve<resultat>("resultat");
    ASSERT_NE(bilan, nullptr);
    ui::Minuterie* minuterie = bilan->Minuterie1;
    bilan->FermeBilan();
    EXPECT_FALSE(minuterie->isEnabled());
    ui::Horloge::Avance(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    // "&Bilan" again while it is open builds it afresh.
    resultat* premier = Ouvre();
    resultat* second = Ouvre();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(premier, second);
    EXPECT_EQ(Etat().BilanOuvert, 1);
}

TEST_F(BilanEleve, LooksRightAtBothSizes) {
    Notes notes;
    for (int k = 1; k <= 45; ++k) notes[k] = (k * 37) % 101;
    LitEleve({"Jeanne", "Dupré", {{3, notes}}});
    Etat().Activite = 3;
    for (const double echelle : {1.0, 2.25}) {
        test::EchelleBilan(echelle);
        resultat* bilan = Ouvre();
        ASSERT_NE(bilan, nullptr);
        EXPECT_EQ(bilan->width(), ui::Pixels(9000));
        // Nothing reaches past the window's edges.
        for (QWidget* controle : bilan->findChildren<QWidget*>()) {
            if (controle->isHidden()) continue;
            EXPECT_TRUE(bilan->rect().contains(controle->geometry())) << controle->objectName().toStdString();
        }
        test::VerifieDisposition(bilan);
        const QString taille = echelle == 1.0 ? "640" : "1920";
        test::Capture(bilan, "bilan-eleve-" + taille);
        test::Capture(&MDI1::Instance(), "bilan-eleve-fenetre-" + taille);
        bilan->FermeBilan();
    }
}

}  // namespace
