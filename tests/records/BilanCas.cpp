// The report's counts, colours and means on pupil files made for the
// purpose, read from disk, shown in both modes: the pupil's squares of the
// activity, and the manager's table of means.

#include <QLabel>
#include <gtest/gtest.h>

#include "app/MDI1.h"
#include "records/resultat.h"
#include "tests/data/Dossier.h"
#include "tests/records/BilanOutils.h"
#include "tests/support/Support.h"

namespace {

using test::Notes;

constexpr int kActivite = 4;

// A shown square as "lesson+" (cyan, plain) or "lesson-" (red, underlined);
// any other look reads "lesson?".
std::string Carres(const resultat& bilan) {
    std::string carres;
    for (QLabel* carre : bilan.Etiquette4) {
        if (carre->isHidden()) continue;
        const QColor fond = carre->palette().color(QPalette::Window);
        const bool reussie = fond == QColor(0, 255, 255) && !carre->font().underline();
        const bool ratee = fond == QColor(255, 0, 0) && carre->font().underline();
        carres += carre->text().toStdString() + (reussie ? "+" : ratee ? "-" : "?") + " ";
    }
    return carres;
}

// The means of the activity's row on the screen: blocks 1 to 10, then
// "Total", separated by "|", a cell without mean empty.
std::string Rangee(const resultat& bilan, int activite) {
    std::string rangee;
    for (int c = 0; c <= 10; ++c) rangee += (c ? "|" : "") + test::MoyenneAffichee(bilan, activite, c);
    return rangee;
}

// Every lesson done: odd ones at 100, even ones at 30, lesson 100 at 100.
Notes Toutes() {
    Notes notes;
    for (int k = 1; k <= 100; ++k) notes[k] = k % 2 || k == 100 ? 100 : 30;
    return notes;
}

std::string CarresToutes() {
    std::string carres;
    for (int k = 1; k <= 99; ++k) carres += std::to_string(k) + (k % 2 ? "+ " : "- ");
    return carres;
}

// Lessons 1 at the pass mark, 2 just below it, 3 not done, 4 at 100, 12 at 0.
Notes AutourDeLaMarque(int critere) {
    const int marque = 90 - 10 * critere;
    return {{1, marque}, {2, marque - 1}, {4, 100}, {12, 0}};
}

struct Cas {
    const char* quoi;
    int critere;
    Notes notes;
    // Pupil mode: the squares, lessons passed and done.
    std::string carres;
    int reussiesGrille, termineesGrille;
    // Manager mode: the row of means, lessons passed and done.
    std::string rangee;
    int reussiesTableau, termineesTableau;
};

class BilanCas : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        MDI1::Instance().Montre();
        test::EnregistreFausseInscription();
    }
    void TearDown() override {
        EnregistreEcrans();
        ProgrammeTest::TearDown();
    }
    // The pupil's file on disk, read back as his identification does.
    std::string Fichier(const Notes& notes) {
        ModuleCommun::InitialiseSession();
        const std::string chemin = test::EcritEleve(dossier_.dossier(), {"Léon", "Mercier", {{kActivite, notes}}});
        ModuleCommun::InitialiseSession();
        return chemin;
    }

    test::DossierTemporaire dossier_;
};

TEST_F(BilanCas, CountsColoursAndMeansOfPupilFilesInBothModes) {
    const Cas cas[] = {
        {"criterion 0", 0, AutourDeLaMarque(0), "1+ 2- 4+ 12- ", 2, 4, "93 %|0 %|||||||||69 %", 2, 4},
        {"criterion 1", 1, AutourDeLaMarque(1), "1+ 2- 4+ 12- ", 2, 4, "86 %|0 %|||||||||64 %", 2, 4},
        {"criterion 2", 2, AutourDeLaMarque(2), "1+ 2- 4+ 12- ", 2, 4, "79 %|0 %|||||||||59 %", 2, 4},
        {"criterion 3", 3, AutourDeLaMarque(3), "1+ 2- 4+ 12- ", 2, 4, "73 %|0 %|||||||||54 %", 2, 4},
        {"no lesson", 2, {}, "", 0, 0, "||||||||||", 0, 0},
        // The grid shows lessons 1 to 99; the table counts lesson 100 too.
        {"all 100 lessons", 2, Toutes(), CarresToutes(), 50, 99,
         "65 %|65 %|65 %|65 %|65 %|65 %|65 %|65 %|65 %|72 %|65 %", 51, 100},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::string chemin = Fichier(c.notes);
        const std::string critere = std::to_string(90 - 10 * c.critere) + " et +";

        // The pupil's "&Bilan" on that activity.
        ModuleCommun::LitFichierEleve(chemin, 0);
        ASSERT_EQ(Etat().CodeEtat, 0);
        Etat().CheminFichierEleve = chemin;
        Etat().Critere = c.critere;
        Etat().Activite = kActivite;
        Etat().BilanEleve = 1;
        MDI1::Instance().bilan_Click();
        ui::Horloge::Avance(1);
        resultat* bilan = ui::Ecrans::Trouve<resultat>("resultat");
        ASSERT_NE(bilan, nullptr);
        EXPECT_EQ(Carres(*bilan), c.carres);
        EXPECT_EQ(bilan->Etiquette2[1]->text().toStdString(), std::to_string(c.reussiesGrille));
        EXPECT_EQ(bilan->Etiquette2[2]->text().toStdString(), std::to_string(c.termineesGrille));
        EXPECT_EQ(bilan->Etiquette2[3]->text().toStdString(), critere);
        EXPECT_EQ(bilan->LeconsNonReussies.size(), 2u * (c.termineesGrille - c.reussiesGrille));
        bilan->FermeBilan();

        // The same file chosen in the registration manager.
        ModuleCommun::InitialiseSession();
        Etat().Critere = c.critere;
        test::ListeGroupe({chemin}, {0});
        ui::Ecrans::Charge("resultat");
        ui::Horloge::Avance(1);
        bilan = ui::Ecrans::Trouve<resultat>("resultat");
        ASSERT_NE(bilan, nullptr);
        EXPECT_EQ(bilan->Etiquette2[0]->text(), QString::fromUtf8("Léon  Mercier"));
        EXPECT_EQ(Rangee(*bilan, kActivite), c.rangee);
        EXPECT_EQ(Rangee(*bilan, kActivite + 1), "||||||||||");
        EXPECT_EQ(bilan->Etiquette2[1]->text().toStdString(), std::to_string(c.reussiesTableau));
        EXPECT_EQ(bilan->Etiquette2[2]->text().toStdString(), std::to_string(c.termineesTableau));
        EXPECT_EQ(bilan->Etiquette2[3]->text().toStdString(), critere);
        ui::Ecrans::Decharge("resultat");
        ui::Ecrans::Decharge("inscription");
    }
}

}  // namespace
