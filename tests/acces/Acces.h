#pragma once
// What the access tests share: the program on a private data folder, its
// password file read, the home screen loaded, and the tools of other screens
// standing in as empty screens that note the mode they were opened with.

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/Ecrans.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "data/FichierMotPasse.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Messages.h"

namespace test {

// A tool opened: its screen, and ModeGestion and Activite at its load.
struct OutilOuvert {
    std::string ecran;
    int mode = 0;
    int activite = 0;
};

inline std::vector<OutilOuvert>& OutilsOuverts() {
    static std::vector<OutilOuvert> ouverts;
    return ouverts;
}

class OutilFactice : public ui::EcranEnfant {
public:
    explicit OutilFactice(const std::string& nom) : EcranEnfant(nom, 9600, 6645) {}
    void Form_Load() override { OutilsOuverts().push_back({nom(), Etat().ModeGestion, Etat().Activite}); }
};

class AccesTest : public ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        Demarre();
    }
    void TearDown() override {
        EnregistreEcrans();
        ProgrammeTest::TearDown();
    }
    // A run from its start: the password file read, the home screen shown.
    void Demarre() {
        ModuleCommun::InitialiseSession();
        EtatCommun& e = Etat();
        e.EchelleTaille = 1;
        e.FacteurPolice = 1;
        e.EchellePosition = 1;
        e.MenuLecons = -1;
        e.CheminMotPasse = e.DossierDonnees + "motpasse";
        ModuleCommun::LitMotsDePasse();
        MDI1::Instance().Montre();
        OutilsOuverts().clear();
        for (const char* nom : {"inscription", "parametre", "sequence", "creerexercice", "document", "resultat"})
            ui::Ecrans::Enregistre(nom, [nom] { return new OutilFactice(nom); });
        if (!ui::Ecrans::Existe("motpasse")) ui::Ecrans::Enregistre("motpasse", [] { return new OutilFactice("motpasse"); });
        ui::Ecrans::Charge("Feuille1");
        ui::Ecrans::Mosaique();
    }
    // Starts the program again on the same data folder.
    void Redemarre() {
        RemetProgrammeAZero();
        Demarre();
    }

    static const std::vector<ui::MessageMontre>& Boites() { return ui::MessagesTest::Montres(); }
    static bool AccueilCharge() { return ui::Ecrans::EstCharge("Feuille1"); }

    CopieDonnees donnees_;
};

}  // namespace test
