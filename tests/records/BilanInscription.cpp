// The report with the real registration manager beneath it: opened from the
// results mode on the chosen lines, printed, and each way back to the
// manager or to the home screen.

#include <QProcess>
#include <gtest/gtest.h>

#include "records/resultat.h"
#include "tests/records/BilanOutils.h"
#include "tests/records/Inscription.h"
#include "ui/Imprimante.h"

namespace {

class BilanInscription : public test::EcranInscription {
protected:
    void SetUp() override {
        EcranInscription::SetUp();
        Etat().Critere = 2;
        ui::Ecrans::Enregistre("resultat", [] { return new resultat(); });
        ui::Imprimante::DefinitFichierPdf(donnees_->chemin() + "/bilans.pdf");
        // Group 7: three pupils with results, listed by last name.
        QDir().mkpath(Groupe(7));
        const std::string groupe = ModuleCommun::CheminDossierGroupe(7);
        test::EcritEleve(groupe, {"Chloé", "Dubé", {{9, {{91, 70}, {99, 55}}}}});
        test::EcritEleve(groupe, {"Amélie", "Bélanger", {{1, {{1, 100}, {2, 90}, {11, 40}}}}});
        test::EcritEleve(groupe, {"Bruno", "Côté", {{3, {{21, 95}, {30, 90}}}}});
    }
    void TearDown() override {
        ui::Imprimante::DefinitFichierPdf({});
        EcranInscription::TearDown();
    }
    static resultat* Bilan() { return ui::Ecrans::Trouve<resultat>("resultat"); }
    static std::string Nom() { return Bilan() ? Bilan()->Etiquette2[0]->text().toStdString() : "<none>"; }
    static void Clique(QPushButton* bouton) {
        bouton->click();
        ui::Horloge::Avance(1);
    }
};

TEST_F(BilanInscription, TheManagersChosenRegistrationsAreReadPrintedAndLeft) {
    Ouvre(kResultats);
    ChoisitGroupe("7");
    ASSERT_EQ(ecran_->Liste3->count(), 3);
    ecran_->Liste3->item(0)->setSelected(true);
    ecran_->Liste3->item(2)->setSelected(true);
    Clique(ecran_->Commande3[0]);  // "Visualiser les inscriptions choisies"
    ASSERT_NE(Bilan(), nullptr);
    EXPECT_EQ(Nom(), "Amélie  Bélanger");
    EXPECT_EQ(Bilan()->Etiquette2[2]->text(), "3");
    Clique(Bilan()->Commande1[0]);
    EXPECT_EQ(Nom(), "Chloé  Dubé");
    EXPECT_FALSE(Bilan()->Commande1[0]->isEnabled());

    // Other registrations: the list unselected, in focus, the report gone.
    Clique(Bilan()->Commande1[3]);
    EXPECT_EQ(Bilan(), nullptr);
    EXPECT_TRUE(ecran_->Liste3->selectedItems().isEmpty());
    EXPECT_EQ(Focus(), ecran_->Liste3);

    // The whole group, printed two to a page.
    Clique(ecran_->Commande3[1]);  // "Visualiser tout le groupe"
    ASSERT_NE(Bilan(), nullptr);
    Clique(Bilan()->Commande1[5]);
    QProcess pdftotext;
    pdftotext.start("pdftotext", {donnees_->chemin() + "/bilans.pdf", "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const std::string texte = QString::fromUtf8(pdftotext.readAllStandardOutput()).toStdString();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\f'), 2) << texte;
    for (const char* nom : {"Amélie", "Bruno", "Chloé", "76 %", "92 %", "62 %"})
        EXPECT_NE(texte.find(nom), std::string::npos) << nom << "\n" << texte;

    // Another group: the manager's group choice runs again.
    Clique(Bilan()->Commande1[2]);
    EXPECT_EQ(Bilan(), nullptr);
    EXPECT_EQ(ecran_->Liste3->count(), 0);
    EXPECT_EQ(Focus(), Boite(0));

    // "&Quitter" from the report: the home screen, the manager gone.
    ChoisitGroupe("7");
    Clique(ecran_->Commande3[1]);
    ASSERT_NE(Bilan(), nullptr);
    Clique(Bilan()->Commande1[6]);
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("inscription"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_EQ(Etat().BilanOuvert, 0);
}

TEST_F(BilanInscription, AClickOnTheManagersBackgroundClosesTheReport) {
    Ouvre(kResultats);
    ChoisitGroupe("7");
    Clique(ecran_->Commande3[1]);
    ASSERT_NE(Bilan(), nullptr);
    EXPECT_EQ(Etat().BilanOuvert, 1);
    test::Capture(&MDI1::Instance(), "bilan-inscription-fenetre");
    QTest::mouseClick(ecran_, Qt::LeftButton, {}, QPoint(2, 2));
    ui::Horloge::Avance(1);
    EXPECT_EQ(Bilan(), nullptr);
    EXPECT_EQ(Etat().BilanOuvert, 0);
}

}  // namespace
