// The settings, the sequence editor and the guide opened from their menu
// items on the home screen, without password file, and each way back.

#include <QPlainTextEdit>
#include <QPushButton>

#include "admin/parametre.h"
#include "admin/sequence.h"
#include "records/document.h"
#include "tests/admin/Gestion.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"

namespace {

class Menus : public test::OutilGestion {};

TEST_F(Menus, EachItemOpensItsScreenWhichComesBackToTheHomeScreen) {
    struct Cas {
        const char* ecran;
        QAction* (*item)(MDI1&);
        const char* retour;  // the button that goes back to the home screen
    };
    const Cas cas[] = {
        {"parametre", [](MDI1& f) { return f.gestion[5]; }, "Commande1(0)"},
        {"sequence", [](MDI1& f) { return f.gestion[7]; }, "Commande3(1)"},
        {"document", [](MDI1& f) { return f.infor[1]; }, "Commande1(1)"},
    };
    Etat().DossierEleves = Dossier() + "eleves/";
    for (const Cas& c : cas) {
        ui::Ecrans::Charge("Feuille1");
        ui::Ecrans::Mosaique();
        MDI1& fenetre = MDI1::Instance();
        c.item(fenetre)->trigger();
        ui::Horloge::Avance(1);
        EXPECT_TRUE(ui::MessagesTest::Montres().empty()) << c.ecran;
        ui::EcranEnfant* ecran = ui::Ecrans::Trouve(c.ecran);
        ASSERT_NE(ecran, nullptr) << c.ecran;
        EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille1")) << c.ecran;
        EXPECT_FALSE(fenetre.gestionnaire->isEnabled()) << c.ecran;
        auto* retour = ecran->findChild<QPushButton*>(c.retour);
        ASSERT_NE(retour, nullptr) << c.ecran;
        retour->click();
        EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1")) << c.ecran;
        EXPECT_FALSE(ui::Ecrans::EstCharge(c.ecran)) << c.ecran;
        EXPECT_TRUE(fenetre.gestionnaire->isEnabled()) << c.ecran;
    }
}

}  // namespace
