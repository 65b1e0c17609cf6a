// The whole program driven by a seeded stream of random clicks, keys, menu
// picks, box answers and clock moves, on a copy of the shipped data folder.
// The stream is cut into rounds; each round starts the program afresh and
// enters it by one way in (the home screen, a pupil identified, a lesson
// grid, a menu item: every manager tool among them), so that every screen a
// pupil or a manager can reach gets its share. Nothing may crash, no
// sanitizer may report, and every pupil file must always read back whole.
// QUOBEL_EVENEMENTS sets the number of events (10,000), QUOBEL_GRAINE the seed.

#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <random>
#include <set>

#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "app/depart.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "tests/hasard/Flux.h"
#include "tests/lessons/Feuille4Outils.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Hasard.h"
#include "ui/Horloge.h"
#include "ui/Imprimante.h"
#include "ui/Messages.h"

namespace {

using namespace hasard;

int Nombre(const char* variable, int parDefaut) {
    const char* valeur = std::getenv(variable);
    return valeur ? std::max(1, std::atoi(valeur)) : parDefaut;
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The program started on the current data folder, up to the home screen.
void Demarre() {
    test::RemetProgrammeAZero();
    ui::Graine(7);
    auto* ecran = new depart();
    ecran->Form_Load();
    ui::Horloge::Avance(1);     // the banks and the word list
    ui::Horloge::Avance(4000);  // the settings, then the home screen
    MDI1::Instance().activateWindow();
    QApplication::processEvents();
}

// A box typed, then Enter.
void TapeEtValide(QWidget* controle, const char* utf8) {
    if (!controle || !controle->isVisible() || !controle->isEnabled()) return;
    test::Tape(controle, utf8);
    QTest::keyClick(controle, Qt::Key_Return);
    ui::Horloge::Avance(1);
}

// A pupil of group 7 identifies on the home screen; the first time he
// registers with the activities given, from lesson 1.
void Identifie(const char* prenom, const char* activites) {
    // Looked up each time: a key may have replaced the home screen.
    const auto controle = [](const QString& nom) -> QWidget* {
        ui::EcranEnfant* accueil = ui::Ecrans::Trouve("Feuille1");
        return accueil ? accueil->findChild<QWidget*>(nom) : nullptr;
    };
    TapeEtValide(controle(U("élève(0)")), "7");
    TapeEtValide(controle(U("élève(1)")), prenom);
    TapeEtValide(controle(U("élève(2)")), "Dupré");
    QWidget* cadre = controle("Cadre2");
    QWidget* oui = controle("Commande5(0)");
    if (!cadre || !cadre->isVisible() || !oui) return;
    QTest::keyClick(oui, Qt::Key_O);
    ui::Horloge::Avance(1);
    TapeEtValide(controle("Texte1(0)"), activites);
    TapeEtValide(controle("Texte1(1)"), "1");
}

// The pupil plays his lesson (activity 1) with right answers up to the
// congratulations.
void JoueLecon() {
    for (int item = 0; item < 40 && test4::Lecteur() && Etat().Activite == 1; ++item)
        test4::Clique(test4::Lecteur()->Picture1[test4::PositionJuste1()]);
}

// Every pupil file of the data folder reads back whole; the program's state
// is left as it was.
void FichiersElevesEntiers(const QString& dossier, int evenement) {
    const EtatCommun sauve = Etat();
    QDirIterator fichiers(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        const QFileInfo fichier(fichiers.next());
        if (!fichier.path().contains("quobe#")) continue;
        const std::string nom = QFile::encodeName(fichier.fileName()).toStdString();
        if (!ModuleCommun::NomFichierEleveValide(nom)) continue;
        RemetEtatAZero();
        ModuleCommun::LitFichierEleve(QFile::encodeName(fichier.filePath()).toStdString(), 0);
        EXPECT_EQ(Etat().CodeEtat, 0) << nom << " after event " << evenement;
    }
    Etat() = sauve;
}

class EntreesAuHasard : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        donnees_ = std::make_unique<test::CopieDonnees>();
        ui::Imprimante::DefinitFichierPdf(QDir(donnees_->chemin()).filePath("impression.pdf"));
    }
    void TearDown() override {
        ui::MessagesTest::PendantBoite({});
        ProgrammeTest::TearDown();
        ui::Imprimante::DefinitFichierPdf({});
        donnees_.reset();
    }
    std::unique_ptr<test::CopieDonnees> donnees_;
};

TEST_F(EntreesAuHasard, TheProgramSurvivesRandomClicksAndKeysOnEveryScreen) {
    const int evenements = Nombre("QUOBEL_EVENEMENTS", 10000);
    const unsigned graine = static_cast<unsigned>(Nombre("QUOBEL_GRAINE", 2026));
    SCOPED_TRACE("seed " + std::to_string(graine));
    Flux flux(graine);
    // Every box shown gets one of its own answers, at random.
    ui::MessagesTest::PendantBoite([&flux] { flux.RepondBoite(ui::MessagesTest::Montres().back()); });

    Demarre();
    // The ways in: the home screen, the pupil identified (his lesson), his
    // lesson done (the congratulations, then his report), then each menu
    // item of the home screen but those that end the program.
    std::vector<QString> entrees = {{}, {}, {}, QStringLiteral("&Bilan")};
    for (const QString& chemin : CheminsItems(MDI1::Instance()))
        if (!chemin.startsWith("&Quitter")) entrees.push_back(chemin);
    ASSERT_GT(entrees.size(), 20u);
    const int parEntree = std::max(1, evenements / static_cast<int>(entrees.size()));
    // The program started afresh and entered by the round's way in.
    const auto entre = [&](int entree) {
        // Random keys may have given the manager tools a password: each round
        // finds them open again.
        donnees_->Supprime("motpasse");
        Demarre();
        if (entree == 1) Identifie("Jeanne", "123456789");
        if (entree == 2 || entree == 3) {
            Identifie(entree == 2 ? "Paul" : "Lucie", "1");
            JoueLecon();
        }
        if (!entrees[entree].isEmpty()) Choisit(MDI1::Instance(), entrees[entree]);
    };

    std::set<std::string> ecransVus;
    int redemarrages = 0;
    int entree = 0;
    for (int evenement = 0; evenement < evenements; ++evenement) {
        if (evenement % parEntree == 0 && evenement / parEntree < static_cast<int>(entrees.size())) {
            entree = evenement / parEntree;
            entre(entree);
        }
        flux.Suivant(MDI1::Instance());
        for (ui::EcranEnfant* ecran : ui::Ecrans::Charges()) ecransVus.insert(ecran->nom());
        // The program has ended (quit, or its window closed): it is started again.
        if (ui::ProgrammeTermine() || !MDI1::Instance().isVisible()) {
            ++redemarrages;
            entre(entree);
        }
        if (evenement % 100 == 99) FichiersElevesEntiers(donnees_->chemin(), evenement);
        if (::testing::Test::HasFailure()) break;
    }
    test::RemetProgrammeAZero();
    FichiersElevesEntiers(donnees_->chemin(), evenements);

    std::cout << evenements << " events, " << flux.Compte() << "; " << redemarrages << " restarts; screens seen:";
    for (const std::string& nom : ecransVus) std::cout << ' ' << nom;
    std::cout << '\n';
    // Each reached by a way in; the instruction panel and the password
    // prompt only by chance.
    for (const char* ecran : {"Feuille1", "Feuille3", "Feuille4", "felicite", "resultat", "inscription", "motpasse",
                              "creerexercice", "parametre", "sequence", "document"})
        EXPECT_TRUE(ecransVus.count(ecran)) << ecran << " was never reached";
}

}  // namespace
