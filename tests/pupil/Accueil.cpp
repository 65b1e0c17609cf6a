/*
 * Tests for the pupil home screen (Feuille1) cover which parts show for each choice of activities
 * and menu setting, the window caption, the layout at a scale, the tooltip, the icons, the exit
 * and the closing of the report. Each test sets fields of the shared Etat() before loading the
 * screen, because the load reads them. Tests that load it again in a loop unload it first, so each
 * case starts on a fresh screen.
 */
#include "commun/Texte1252.h"
#include "pupil/Feuille1.h"
#include "pupil/Feuille3.h"
#include "tests/pupil/EcransEleve.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

class Accueil : public test::EcransEleve {
protected:
    // Loads the screen by its registered name and casts it; the result is null if that name yields
    // no Feuille1.
    Feuille1* Charge() { return dynamic_cast<Feuille1*>(ui::Ecrans::Charge("Feuille1")); }
};

TEST_F(Accueil, ShowsTheCardOrTheIconsAsTheActivitiesAndTheSettingSay) {
    struct Cas {
        const char* activites;
        int menuLecons;
        bool fiche, icones, gestionnaire, lecons;
    };
    // Each row sets ActivitesChoisies and MenuLecons, then gives whether the card, the nine
    // activity icons, the manager menu items and the lessons menu are expected to show or be
    // enabled.
    const Cas cas[] = {
        {"NUL", -1, true, true, true, true},    // nobody, icons allowed: card and icons together
        {"NUL", 0, true, false, true, false},   // nobody, icons not offered
        {"12", 0, true, false, true, false},    // an assigned pupil still in memory
        {"0", 0, false, true, false, true},     // a self-choosing pupil is identified
    };
    MDI1& fenetre = MDI1::Instance();
    for (const Cas& c : cas) {
        Etat().ActivitesChoisies = c.activites;
        Etat().MenuLecons = c.menuLecons;
        Feuille1* ecran = Charge();
        ASSERT_NE(ecran, nullptr);
        // Labels each failure with its case, for example "NUL -1".
        const std::string quoi = std::string(c.activites) + " " + std::to_string(c.menuLecons);
        EXPECT_EQ(Etat().EcranCourant, 1);
        EXPECT_EQ(Etat().BilanEleve, 1);
        // isHidden is used rather than isVisible, so the check does not depend on whether the
        // screen itself is shown.
        EXPECT_EQ(!ecran->Forme1->isHidden(), c.fiche) << quoi;
        EXPECT_EQ(!ecran->eleve[0]->isHidden(), c.fiche) << quoi;
        EXPECT_EQ(!ecran->Commande1->isHidden(), c.fiche) << quoi;
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(!ecran->Image5[i]->isHidden(), c.icones) << quoi << " icon " << i;
            EXPECT_EQ(!ecran->Label1[i]->isHidden(), c.icones) << quoi << " number " << i;
            EXPECT_EQ(ecran->Label1[i]->text(), QString::number(i + 1));
        }
        // Image5[12] is the exit icon; it shows in every case, unlike icons 0 to 8.
        EXPECT_FALSE(ecran->Image5[12]->isHidden()) << quoi;
        EXPECT_EQ(fenetre.gestionnaire->isEnabled(), c.gestionnaire) << quoi;
        EXPECT_EQ(fenetre.infor[1]->isEnabled(), c.gestionnaire) << quoi;
        EXPECT_EQ(fenetre.lecons->isEnabled(), c.lecons) << quoi;
        EXPECT_TRUE(fenetre.quitte->isEnabled());
        EXPECT_TRUE(fenetre.aide->isEnabled());
        // The activity choice display turns the card's first label into its title.
        EXPECT_EQ(ecran->etiquette2[0]->text() == QString::fromUtf8("Choisir une des activités."), !c.fiche) << quoi;
        // The first label shows in both displays; only its text changes.
        EXPECT_EQ(!ecran->etiquette2[0]->isHidden(), true) << quoi;
        ui::Ecrans::Decharge("Feuille1");
    }
}

TEST_F(Accueil, CaptionHasTheFirstNameFromTwoLetters) {
    const std::pair<const char*, const char*> cas[] = {
        {"", "QUOBEL"}, {"A", "QUOBEL"}, {"LE", "LE -- QUOBEL"}, {"ÉLODIE", "ÉLODIE -- QUOBEL"}};
    // Per the table, a first name of zero or one letter leaves the caption bare, and from two
    // letters it goes in front of " -- QUOBEL".
    for (const auto& [prenom, titre] : cas) {
        Etat().PrenomEleve = Cp1252(prenom);
        Charge();
        EXPECT_EQ(MDI1::Instance().windowTitle(), QString::fromUtf8(titre));
        ui::Ecrans::Decharge("Feuille1");
    }
}

TEST_F(Accueil, NumbersStandBesideTheirIconsAtTheLayoutScale) {
    DefinitEchelle(2);
    Feuille1* ecran = Charge();
    // The expectations divide layout units by 15: Label1[5] sits at 18000 / 15 = 1200, and at
    // scale 2 the width is 9600 x 2 / 15 = 1280.
    EXPECT_EQ(ecran->Label1[5]->x(), 18000 / 15);
    EXPECT_EQ(ecran->Label1[5]->y(), ui::Pixels(120 + 440));  // 440 x 2 below the icon's top
    EXPECT_EQ(ecran->Label1[0]->x(), 120 / 15);
    EXPECT_EQ(ecran->Image5[1]->height(), ui::Pixels(1215));
    EXPECT_EQ(ecran->width(), 9600 * 2 / 15);
}

TEST_F(Accueil, TooltipsFollowThePointer) {
    // TexteBulle can be called without a loaded screen; index 12 is the exit icon and indexes 0 to
    // 8 are activities 1 to 9.
    EXPECT_EQ(Feuille1::TexteBulle(12), "Quitter le logiciel.");
    EXPECT_EQ(VersUtf8(Feuille1::TexteBulle(1)), "Activité 2 :\r\nDécouvrir le mot illustré.\r\n");
    EXPECT_EQ(VersUtf8(Feuille1::TexteBulle(0)),
              "Activité 1 :\r\nParmi les mots illustrés,\r\nchoisir celui qui contient le son indiqué.");

    Feuille1* ecran = Charge();
    EXPECT_TRUE(ecran->Label2->isHidden());
    Survole(ecran->Image5[3]);
    EXPECT_FALSE(ecran->Label2->isHidden());
    EXPECT_EQ(ecran->Label2->text(),
              QString::fromUtf8("Activité 4 :\r\nAssocier une illustration à chacun\r\ndes deux mots écrits sur un tableau."));
    // Over another icon, a number or the card it stays; over the bare background it goes.
    Survole(ecran->Image5[12]);
    EXPECT_EQ(ecran->Label2->text(), QString::fromUtf8("Quitter le logiciel."));
    Survole(ecran->Label1[0]);
    Survole(ecran->etiquette2[3]);
    EXPECT_FALSE(ecran->Label2->isHidden());
    // This point, 3000 by 1400 layout units, is taken as bare background, where no icon, number or
    // card lies.
    Survole(ecran, QPoint(ui::Pixels(3000), ui::Pixels(1400)));
    EXPECT_TRUE(ecran->Label2->isHidden());
}

TEST_F(Accueil, AnIconOpensTheGridOfItsActivity) {
    Etat().ActivitesChoisies = "NUL";
    Feuille1* ecran = Charge();
    ui::BoiteImage* icone = ecran->Image5[3];
    const QImage face = icone->Image();
    // The right button is used, so the test shows that any button press gives the pressed look.
    QTest::mousePress(icone, Qt::RightButton);
    EXPECT_NE(icone->Image(), face);  // pressed look
    EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille3"));
    // Released off the icon: it acts all the same, its face given back first.
    QTest::mouseRelease(icone, Qt::RightButton, {}, QPoint(-30, -30));
    // The release happens at a point outside the icon, yet Image5[3] still opens activity 4 and
    // the home screen is unloaded.
    EXPECT_EQ(icone->Image(), face);
    EXPECT_EQ(Etat().Activite, 4);
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille3"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille1"));
    // With the grid open, the manager menu and its information item are disabled.
    EXPECT_FALSE(MDI1::Instance().gestionnaire->isEnabled());
    EXPECT_FALSE(MDI1::Instance().infor[1]->isEnabled());
}

TEST_F(Accueil, TheExitIconQuitsFromBothDisplays) {
    for (const char* activites : {"NUL", "0"}) {
        // Clears the end flag left by the previous case; otherwise ProgrammeTermine would pass
        // without the second click doing anything.
        ui::OublieFinProgramme();
        Etat().ActivitesChoisies = activites;
        Feuille1* ecran = Charge();
        Clique(ecran->Image5[12]);
        EXPECT_TRUE(ui::ProgrammeTermine()) << activites;
        ui::Ecrans::Decharge("Feuille1");
    }
}

TEST_F(Accueil, ABackgroundClickClosesTheReport) {
    Feuille1* ecran = Charge();
    const QPoint fond(ui::Pixels(3000), ui::Pixels(1400));
    QTest::mouseClick(ecran, Qt::LeftButton, {}, fond);  // no report: nothing
    EXPECT_EQ(Etat().BilanOuvert, 0);

    ui::Ecrans::Charge("resultat");
    // Marks the report as open, as the report screen would; the background click resets the mark
    // to 0.
    Etat().BilanOuvert = -1;
    Clique(ecran->Label1[2]);  // a number is no background
    EXPECT_TRUE(ui::Ecrans::EstCharge("resultat"));
    QTest::mouseClick(ecran, Qt::LeftButton, {}, fond);
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_EQ(Etat().BilanOuvert, 0);

    ui::Ecrans::Charge("resultat");
    Etat().BilanOuvert = -1;
    // A double click on the background closes the report as well.
    QTest::mouseDClick(ecran, Qt::LeftButton, {}, fond);
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
}

TEST_F(Accueil, Captures) {
    for (double echelle : {1.0, 3.0}) {
        DefinitEchelle(echelle);
        // Each display is captured at scales 1 and 3, under names ending in "-640" and "-1920".
        const QString suffixe = echelle == 1 ? "-640" : "-1920";
        Etat().ActivitesChoisies = "NUL";
        Feuille1* ecran = Charge();
        test::Capture(ecran, "accueil-fiche-et-icones" + suffixe);
        ui::Ecrans::Decharge("Feuille1");
        Etat().ActivitesChoisies = "0";
        Etat().PrenomEleve = "LEA";
        ecran = Charge();
        Survole(ecran->Image5[5]);
        test::Capture(ecran, "accueil-activites" + suffixe);
        ui::Ecrans::Decharge("Feuille1");
    }
}

}  // namespace
