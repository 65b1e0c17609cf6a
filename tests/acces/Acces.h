#pragma once
// What the access tests share: the program on a private data folder, its
// password file read, the home screen loaded, the tools of other screens
// standing in as empty screens that note the mode they were opened with,
// and the prompt answered as a user types.

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "app/Ecrans.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "data/FichierMotPasse.h"
#include "data/MotsDePasse.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Echelle.h"
#include "ui/Horloge.h"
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

// The hash of a password, made once per run: hashing is slow on purpose.
inline const std::string& Empreinte(const std::string& motPasse) {
    static std::map<std::string, std::string> faites;
    auto trouvee = faites.find(motPasse);
    if (trouvee == faites.end()) trouvee = faites.emplace(motPasse, MotsDePasse::Empreinte(motPasse).value_or("")).first;
    return trouvee->second;
}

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
    void Demarre(double echelle = 1) {
        ModuleCommun::InitialiseSession();
        EtatCommun& e = Etat();
        e.EchelleTaille = echelle;
        e.FacteurPolice = 1;
        e.EchellePosition = echelle;
        e.MenuLecons = -1;
        e.CheminMotPasse = e.DossierDonnees + "motpasse";
        ModuleCommun::LitMotsDePasse();
        FenetreDeLEcran(echelle);
        OutilsOuverts().clear();
        for (const char* nom : {"inscription", "parametre", "sequence", "creerexercice", "document", "resultat"})
            ui::Ecrans::Enregistre(nom, [nom] { return new OutilFactice(nom); });
        ui::Ecrans::Charge("Feuille1");
        ui::Ecrans::Mosaique();
    }
    // Starts the program again on the same data folder.
    void Redemarre(double echelle = 1) {
        RemetProgrammeAZero();
        Demarre(echelle);
    }
    // The password file with these passwords (empty: none), read at start.
    void FichierMotsDePasse(const std::string& acces, const std::string& enseignant, const std::string& gestionnaire) {
        ModuleCommun::EcritMotsDePasse(donnees_.dossier() + "motpasse", acces,
                                       enseignant.empty() ? "" : Empreinte(enseignant),
                                       gestionnaire.empty() ? "" : Empreinte(gestionnaire));
        Redemarre();
    }
    // A tool goes back the way every tool does: the home screen loaded afresh.
    static void RetourAccueil() {
        for (ui::EcranEnfant* ecran : ui::Ecrans::Charges())
            if (ecran->nom() != "Feuille1") ui::Ecrans::Decharge(ecran->nom());
        ui::Ecrans::Charge("Feuille1");
        ui::Ecrans::Mosaique();
        OutilsOuverts().clear();
        ui::MessagesTest::Efface();
    }

    // The display the scale stands for: 640 x 480 at 1, 1920 x 1080 at 2.25.
    static void FenetreDeLEcran(double echelle) {
        test::MontreFenetre(echelle > 1 ? 1920 : 640, echelle > 1 ? 1080 : 480);
        ui::Ecrans::Mosaique();
        QApplication::processEvents();
    }

    static ui::EcranEnfant* Invite() { return ui::Ecrans::Trouve("motpasrep"); }
    // Types the password in the prompt and presses Enter.
    static void Repond(const char* motPasse) {
        ui::EcranEnfant* invite = Invite();
        ASSERT_NE(invite, nullptr);
        auto* boite = invite->findChild<QLineEdit*>("Texte1");
        Tape(boite, motPasse);
        QTest::keyClick(boite, Qt::Key_Return);
    }
    static void Annule() {
        ui::EcranEnfant* invite = Invite();
        ASSERT_NE(invite, nullptr);
        QTest::mouseClick(invite->findChild<QPushButton*>("Commande1(1)"), Qt::LeftButton);
    }

    static const std::vector<ui::MessageMontre>& Boites() { return ui::MessagesTest::Montres(); }
    static bool AccueilCharge() { return ui::Ecrans::EstCharge("Feuille1"); }

    CopieDonnees donnees_;
};

}  // namespace test
