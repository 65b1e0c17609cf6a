// The whole program driven by a seeded stream of random clicks, keys, menu
// picks, box answers and clock moves. The stream is cut into rounds; each
// round starts the program afresh on a fresh copy of the shipped data folder
// and enters it by one way in (the home screen, a pupil identified, a lesson
// played, the pupil's report, a menu item: every manager tool among them), so
// that every screen a pupil or a manager can reach gets its share, whatever
// the seed. Nothing may crash, no sanitizer may report, and every pupil file
// must always read back whole.
// QUOBEL_EVENEMENTS sets the number of events (10,000), QUOBEL_GRAINE the seed.

#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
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

// The pupil goes on from the congratulations by their button, once the
// animation has enabled it; his next lesson opens.
void QuitteFelicitations() {
    ui::EcranEnfant* felicitations = ui::Ecrans::Trouve("felicite");
    QWidget* bouton = felicitations ? felicitations->findChild<QWidget*>("Commande1") : nullptr;
    if (!bouton || !bouton->isVisible() || !bouton->isEnabled()) return;
    QTest::mouseClick(bouton, Qt::LeftButton);
    QApplication::processEvents();  // the close waits for the click to be over
}

// A way in picks a menu item as the user does; on a fresh copy of the data
// folder the screens must allow it.
void ChoisitItem(const QString& chemin, bool copieFraiche) {
    if (copieFraiche) {
        const std::vector<QString> items = CheminsItems(MDI1::Instance());
        const bool permis = std::find(items.begin(), items.end(), chemin) != items.end();
        EXPECT_TRUE(permis) << chemin.toStdString() << " is disabled when its way in picks it";
    }
    Choisit(MDI1::Instance(), chemin);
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

// The pupils' folder that the shipped settings name, in the data folder.
constexpr char kDossierEleves[] = "eleves";

class EntreesAuHasard : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        NouvelleCopieDonnees();
    }
    void TearDown() override {
        ui::MessagesTest::PendantBoite({});
        ProgrammeTest::TearDown();
        ui::Imprimante::DefinitFichierPdf({});
        donnees_.reset();
    }
    // A fresh copy of the shipped data folder: no round meets the lessons,
    // sequence, settings or passwords that random keys left in an earlier
    // one. The pupils' folder goes on from copy to copy, so that the
    // read-back check keeps every pupil file ever written in sight and the
    // manager tools find pupils with results.
    void NouvelleCopieDonnees() {
        QTemporaryDir garde;
        const QString elevesGardes = garde.filePath(kDossierEleves);
        if (donnees_) QDir().rename(QDir(donnees_->chemin()).filePath(kDossierEleves), elevesGardes);
        donnees_.reset();  // back to the first current folder before the next copy notes it
        donnees_ = std::make_unique<test::CopieDonnees>();
        const QString eleves = QDir(donnees_->chemin()).filePath(kDossierEleves);
        if (QFileInfo::exists(elevesGardes)) {
            QDir(eleves).removeRecursively();
            QDir().rename(elevesGardes, eleves);
        }
        ui::Imprimante::DefinitFichierPdf(QDir(donnees_->chemin()).filePath("impression.pdf"));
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
    // lesson done (the congratulations), his lesson done and then his report
    // over the next one, then each menu item of the home screen but those
    // that end the program.
    enum { kAccueil, kEleve, kFelicitations, kBilan, kPremierItem };
    std::vector<QString> entrees(kPremierItem);
    for (const QString& chemin : CheminsItems(MDI1::Instance()))
        if (!chemin.startsWith("&Quitter")) entrees.push_back(chemin);
    ASSERT_GT(entrees.size(), 20u);
    const int parEntree = std::max(1, evenements / static_cast<int>(entrees.size()));
    std::set<std::string> ecransVus;
    const auto noteEcrans = [&ecransVus] {
        for (ui::EcranEnfant* ecran : ui::Ecrans::Charges()) ecransVus.insert(ecran->nom());
    };
    // The program started afresh and entered by the round's way in.
    const auto entre = [&](int entree, bool copieFraiche) {
        // Random keys may have given the manager tools a password: a restart
        // finds them open again.
        donnees_->Supprime("motpasse");
        Demarre();
        if (entree == kEleve) Identifie("Jeanne", "123456789");
        if (entree == kFelicitations || entree == kBilan) {
            Identifie(entree == kFelicitations ? "Paul" : "Lucie", "1");
            JoueLecon();
        }
        // The congratulations disable the report's menu: the pupil opens it
        // once they have given way to his next lesson.
        if (entree == kBilan) {
            QuitteFelicitations();
            ChoisitItem("&Bilan", copieFraiche);
        }
        if (entree >= kPremierItem) ChoisitItem(entrees[entree], copieFraiche);
        noteEcrans();
    };
    // A round begins on a fresh copy of the data folder, once the last
    // round's pupil files have been read back.
    const auto commenceTour = [&](int entree, int evenement) {
        test::RemetProgrammeAZero();
        FichiersElevesEntiers(donnees_->chemin(), evenement);
        NouvelleCopieDonnees();
        entre(entree, true);
    };

    int redemarrages = 0;
    int entree = 0;
    for (int evenement = 0; evenement < evenements; ++evenement) {
        if (evenement % parEntree == 0 && evenement / parEntree < static_cast<int>(entrees.size())) {
            entree = evenement / parEntree;
            commenceTour(entree, evenement);
        }
        flux.Suivant(MDI1::Instance());
        noteEcrans();
        // The program has ended (quit, or its window closed): it is started again.
        if (ui::ProgrammeTermine() || !MDI1::Instance().isVisible()) {
            ++redemarrages;
            entre(entree, false);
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
