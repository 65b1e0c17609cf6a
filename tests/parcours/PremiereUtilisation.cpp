// The first run on a copy of the shipped data folder without settings: the
// start screen's "&Continuer", the settings saved, the home screen, a pupil
// who registers; the next start is a normal one.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "admin/parametre.h"
#include "app/MDI1.h"
#include "app/depart.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "pupil/Feuille1.h"
#include "tests/support/Support.h"
#include "ui/Echelle.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

class PremiereUtilisation : public test::ProgrammeTest {};

// The start screen's load and its two ticks.
QPointer<depart> Demarre() {
    QPointer<depart> ecran = new depart();
    EXPECT_TRUE(ecran->Form_Load());
    ui::Horloge::Avance(1);
    ui::Horloge::Avance(4000);
    return ecran;
}

void TapeEtEntree(QWidget* boite, const char* utf8) {
    test::Tape(boite, utf8);
    QTest::keyClick(boite, Qt::Key_Return);
    ui::Horloge::Avance(1);
}

QByteArray Contenu(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return "<absent>";
    return fichier.readAll();
}

TEST_F(PremiereUtilisation, SettingsThenHomeScreenThenARegistrationThenANormalStart) {
    test::CopieDonnees donnees;
    donnees.Supprime("defaut");
    donnees.Supprime("defaut1");
    QPointer<depart> accueil = Demarre();
    ASSERT_FALSE(accueil.isNull());
    ASSERT_TRUE(accueil->Commande1->isVisible());
    accueil->Commande1->click();

    auto* reglages = ui::Ecrans::Trouve<parametre>("parametre");
    ASSERT_NE(reglages, nullptr);
    ui::Horloge::Avance(1);
    EXPECT_EQ(reglages->Texte1->text(), ui::Q(donnees.dossier()));
    reglages->Commande1[0]->click();
    for (const auto& m : ui::MessagesTest::Montres()) ADD_FAILURE() << VersUtf8(m.texte);

    // Both settings files, byte for byte: the data folder holds the pupils.
    const bool lettresEcole = ui::PoliceInstallee("AvantGarde Md Bt") || ui::PoliceInstallee("AvantGarde Bk Bt");
    const QByteArray attendu = QByteArray::fromStdString(donnees.dossier()) + "\r-1 \r 0 \r 0 \r 2 \r-1 \r" +
                               (lettresEcole ? "-1 " : " 0 ") + "\r\n\r\r\r 0 \r 0 \r 0 \r\n";
    EXPECT_EQ(Contenu(donnees.chemin() + "/defaut"), attendu);
    EXPECT_EQ(Contenu(donnees.chemin() + "/defaut1"), attendu);

    auto* ecran = ui::Ecrans::Trouve<Feuille1>("Feuille1");
    ASSERT_NE(ecran, nullptr);
    EXPECT_FALSE(ui::Ecrans::EstCharge("parametre"));
    EXPECT_TRUE(MDI1::Instance().gestionnaire->isEnabled());

    // A pupil registers himself: activities 1 and 2 from lesson 1.
    TapeEtEntree(ecran->findChild<QLineEdit*>(QString::fromUtf8("élève(0)")), "7");
    TapeEtEntree(ecran->findChild<QLineEdit*>(QString::fromUtf8("élève(1)")), "Jeanne");
    TapeEtEntree(ecran->findChild<QLineEdit*>(QString::fromUtf8("élève(2)")), "Dupré");
    ASSERT_TRUE(ecran->Cadre2->isVisible());
    QTest::keyClick(ecran->Commande5[0], Qt::Key_O);
    ui::Horloge::Avance(1);
    TapeEtEntree(ecran->Texte1[0], "12");
    TapeEtEntree(ecran->Texte1[1], "1");
    for (const auto& m : ui::MessagesTest::Montres()) ADD_FAILURE() << VersUtf8(m.texte);
    EXPECT_EQ(Etat().CheminFichierEleve.rfind(donnees.dossier() + "quobe#07/", 0), 0u) << Etat().CheminFichierEleve;
    MDI1::Instance().quitter_Click(1);
    EXPECT_EQ(QDir(donnees.chemin() + "/quobe#07").entryList(QDir::Files).size(), 1);

    // The next start finds the settings and opens the home screen.
    test::RemetProgrammeAZero();
    accueil = Demarre();
    EXPECT_TRUE(accueil.isNull() || !accueil->Commande1->isVisible());
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("parametre"));
    EXPECT_EQ(Etat().DossierEleves, donnees.dossier());
    EXPECT_EQ(Etat().ModeGestion, 0);
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
}

}  // namespace
