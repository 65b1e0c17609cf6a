/*
 * Checks how menu items reach their tools on a run with no password file, what an item does when
 * its tool is not registered, and how ReglesAcces derives levels. Each routing case restarts the
 * program, triggers an MDI1 action, then reads the boxes shown, the screens loaded, what
 * OutilFactice noted and the shared state.
 */
#include <QMenu>

#include "app/ReglesAcces.h"
#include "tests/acces/Acces.h"

namespace {

using test::OutilsOuverts;

class Aiguillage : public test::AccesTest {};

// The menus a tool disables while it is open.
std::vector<QAction*> MenusDesOutils() {
    // The actions a loaded tool disables; three of them must stay enabled when no tool loads.
    MDI1& f = MDI1::Instance();
    return {f.bilan, f.lecons->menuAction(), f.quitte->menuAction(), f.gestionnaire->menuAction(), f.aide, f.infor[1]};
}

TEST_F(Aiguillage, WithoutPasswordFileEveryItemOpensItsToolAtOnce) {
    struct Cas {
        const char* item;
        int indice;
        const char* ecran;
        int mode;      // ModeGestion when the tool loads
        int activite;  // Activite for the lesson editor
    };
    // Index and mode differ: gestion 1 loads inscription in mode 2, gestion 2 in mode 1. Task
    // items set Activite to their index plus one, so tache 4 gives 5.
    const Cas cas[] = {
        {"gestion", 0, "inscription", 0, 0},  {"gestion", 1, "inscription", 2, 0},
        {"gestion", 2, "inscription", 1, 0},  {"gestion", 3, "inscription", 3, 0},
        {"gestion", 5, "parametre", 0, 0},    {"gestion", 7, "sequence", 0, 0},
        {"gestion", 8, "motpasse", 0, 0},     {"tache", 0, "creerexercice", 0, 1},
        {"tache", 4, "creerexercice", 0, 5},  {"tache", 8, "creerexercice", 0, 9},
        {"infor", 1, "document", 99, 0},
    };
    for (const Cas& c : cas) {
        Redemarre();
        const std::string quoi = std::string(c.item) + std::to_string(c.indice);
        // Set before the item so the checks below see the tool's opening clear them.
        Etat().RangListe = 4;
        Etat().EleveIdentifie = 1;
        MDI1& f = MDI1::Instance();
        const std::string item = c.item;
        if (item == "tache") {
            emit f.sousMenuTaches->aboutToShow();
            f.tache[c.indice]->trigger();
        } else {
            (item == "gestion" ? f.gestion : f.infor)[c.indice]->trigger();
        }
        EXPECT_TRUE(Boites().empty()) << quoi;
        ASSERT_TRUE(ui::Ecrans::EstCharge(c.ecran)) << quoi;
        // motpasse is not among the names registered as OutilFactice, so only the shared mode is
        // checked for it.
        if (ui::Ecrans::Trouve<test::OutilFactice>(c.ecran)) {
            ASSERT_EQ(OutilsOuverts().size(), 1u) << quoi;
            EXPECT_EQ(OutilsOuverts()[0].mode, c.mode) << quoi;
            // An activite of 0 means the item leaves Activite alone.
            EXPECT_EQ(OutilsOuverts()[0].activite, c.activite ? c.activite : Etat().Activite) << quoi;
        }
        EXPECT_EQ(Etat().ModeGestion, c.mode) << quoi;
        EXPECT_FALSE(AccueilCharge()) << quoi;
        EXPECT_EQ(Etat().EleveIdentifie, 0);
        EXPECT_EQ(Etat().CheminFichierEleve, "");
        EXPECT_EQ(Etat().RangListe, 0);
        for (QAction* menu : MenusDesOutils()) EXPECT_FALSE(menu->isEnabled()) << quoi << " " << menu->text().toStdString();
    }
}

TEST_F(Aiguillage, AToolNotInThisBuildLeavesTheHomeScreenAndItsMenus) {
    for (const char* nom : {"inscription", "document"}) {
        Redemarre();
        ui::Ecrans::Retire(nom);
        MDI1& f = MDI1::Instance();
        (std::string(nom) == "document" ? f.infor[1] : f.gestion[0])->trigger();
        EXPECT_TRUE(Boites().empty()) << nom;
        EXPECT_TRUE(AccueilCharge()) << nom;
        EXPECT_FALSE(ui::Ecrans::EstCharge(nom));
        EXPECT_TRUE(f.gestionnaire->isEnabled()) << nom;
        EXPECT_TRUE(f.quitte->isEnabled()) << nom;
        EXPECT_TRUE(f.infor[1]->isEnabled()) << nom;
    }
}

TEST(ReglesAcces, ItemLevelsComeFromTheirDigitAndThePasswords) {
    const std::string acces = "012x2" "1" "2" "99999999";
    // Positions 1 to 7 read 0, 1, 2, x, 2, 1, 2: a digit gives its level, the x gives 0.
    const int attendus[] = {0, 1, 2, 0, 2, 1, 2};
    for (int position = 1; position <= 7; ++position)
        EXPECT_EQ(ReglesAcces::NiveauPosition(acces, position), attendus[position - 1]) << position;
    EXPECT_EQ(ReglesAcces::NiveauPosition("01", 7), 0);  // past the end
    EXPECT_EQ(ReglesAcces::NiveauSelonMotsDePasse(false, false), 0);
    EXPECT_EQ(ReglesAcces::NiveauSelonMotsDePasse(true, false), 1);
    // The manager's password gives 2 whether or not the teacher's is set.
    EXPECT_EQ(ReglesAcces::NiveauSelonMotsDePasse(false, true), 2);
    EXPECT_EQ(ReglesAcces::NiveauSelonMotsDePasse(true, true), 2);
}

}  // namespace
