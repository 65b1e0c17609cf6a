#pragma once
// What the registration manager's screen tests share: the program on a
// private data folder and pupils' folder, its main window shown at a layout
// scale, the manager opened through its "&Gestionnaire" item, and a report
// that notes the registrations it was opened with.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/Ecrans.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "records/inscription.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Echelle.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"

namespace test {

// The lines of Liste3 chosen when the report was opened, and its count.
struct BilanOuvert {
    std::vector<int> lignes;
    int choisies = 0;
    int eleve = -1;
};

inline std::vector<BilanOuvert>& BilansOuverts() {
    static std::vector<BilanOuvert> ouverts;
    return ouverts;
}

class FauxBilanGestion : public ui::EcranEnfant {
public:
    FauxBilanGestion() : EcranEnfant("resultat", 9600, 6645) {}
    void Form_Load() override {
        BilanOuvert bilan;
        if (auto* gestion = ui::Ecrans::Trouve<inscription>("inscription"))
            for (int i = 0; i < gestion->Liste3->count(); ++i)
                if (gestion->Liste3->item(i)->isSelected()) bilan.lignes.push_back(i);
        bilan.choisies = Etat().NbInscriptionsChoisies;
        bilan.eleve = Etat().BilanEleve;
        BilansOuverts().push_back(bilan);
        Etat().BilanOuvert = 1;
    }
};

class EcranInscription : public ProgrammeTest {
protected:
    // The menu items of the four modes.
    enum Item { kInscrire = 0, kSupprimer = 1, kModifier = 2, kResultats = 3 };

    void SetUp() override {
        ProgrammeTest::SetUp();
        donnees_ = std::make_unique<CopieDonnees>();
        eleves_ = donnees_->chemin() + "/classe";
        QDir().mkpath(eleves_);
        Demarre(1);
    }
    void TearDown() override {
        EnregistreEcrans();
        ProgrammeTest::TearDown();
        donnees_.reset();
    }

    // A run of the program at that layout scale, the home screen on show.
    void Demarre(double echelle) {
        RemetProgrammeAZero();
        EtatCommun& e = Etat();
        e.Reprise = -1;
        ModuleCommun::InitialiseSession();
        e.DossierEleves = QFile::encodeName(eleves_).toStdString() + "/";
        e.EchelleTaille = echelle;
        e.FacteurPolice = 1;
        e.EchellePosition = echelle;
        e.MenuLecons = 0;
        ui::MessagesTest::Active();
        MDI1& fenetre = MDI1::Instance();
        fenetre.Montre();
        fenetre.showNormal();
        fenetre.setGeometry(0, 0, ui::Pixels(9600), ui::Pixels(6645) + fenetre.menuBar()->sizeHint().height());
        fenetre.activateWindow();
        QApplication::processEvents();
        BilansOuverts().clear();
        ui::Ecrans::Enregistre("resultat", [] { return new FauxBilanGestion(); });
        ui::Ecrans::Charge("Feuille1");
        ui::Ecrans::Mosaique();
    }

    // Opens the manager by its menu item; its group choice runs.
    inscription* Ouvre(Item item) {
        MDI1::Instance().gestion_Click(item);
        ecran_ = ui::Ecrans::Trouve<inscription>("inscription");
        EXPECT_NE(ecran_, nullptr);
        ui::Horloge::Avance(1);
        return ecran_;
    }

    template <class T = QWidget>
    T* Controle(const char* nom) const {
        return ecran_->findChild<T*>(QString::fromUtf8(nom));
    }
    QLineEdit* Boite(int i) const { return ecran_->eleve[static_cast<std::size_t>(i)]; }

    static void Tape(QWidget* controle, const char* utf8) { test::Tape(controle, utf8); }
    static void Entree(QWidget* controle) { QTest::keyClick(controle, Qt::Key_Return); }
    static QWidget* Focus() { return QApplication::focusWidget(); }

    // Types the group number and Enter; the list stage follows.
    void ChoisitGroupe(const char* groupe) {
        Tape(Boite(0), groupe);
        Entree(Boite(0));
        ui::Horloge::Avance(1);
    }
    // Types one registration as a teacher does: each box then Enter, the
    // retake answer then Enter, and Enter on "Inscription suivante".
    void TapeInscription(const char* prenom, const char* nom, const char* activites = nullptr,
                         const char* lecon = nullptr) {
        Tape(Boite(1), prenom);
        Entree(Boite(1));
        Tape(Boite(2), nom);
        Entree(Boite(2));
        if (activites) {
            Boite(3)->clear();
            Tape(Boite(3), activites);
        }
        Entree(Boite(3));
        if (!Boite(4)->isHidden()) {
            if (lecon) {
                Boite(4)->clear();
                Tape(Boite(4), lecon);
            }
            Entree(Boite(4));
        }
        Entree(Focus());  // the retake answer: the focus goes to the button
        Entree(Focus());  // "Inscription &suivante"
        ui::Horloge::Avance(1);
    }

    QString Groupe(int numero) const { return eleves_ + QString::asprintf("/quobe#%02d", numero); }
    // The names in a folder, sorted, joined by commas.
    static std::string Noms(const QString& dossier) {
        return QDir(dossier)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)
            .join(",")
            .toStdString();
    }
    // Pupils written straight into a group folder, their names from a list.
    void RemplitGroupe(int numero, int nombre) const {
        static const char* const prenoms[] = {"LÉA",   "JULES", "ZOÉ",    "HUGO",   "CHLOÉ", "LOUIS", "INÈS", "GABRIEL",
                                              "JADE",  "RAPHAËL", "MANON", "ARTHUR", "LOUISE", "ADAM", "EMMA", "NOLAN"};
        static const char* const noms[] = {"MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT", "RICHARD", "PETIT",
                                           "DURAND", "LEROY",   "MOREAU", "SIMON",  "LAURENT", "LEFÈVRE", "MICHEL",
                                           "GARCIA", "DAVID",   "BERTRAND", "ROUX", "VINCENT", "FOURNIER"};
        EtatCommun& e = Etat();
        QDir().mkpath(Groupe(numero));
        e.DossierGroupe = ModuleCommun::CheminDossierGroupe(numero);
        for (int i = 0; i < nombre; ++i) {
            e.PrenomEleve = Cp1252(prenoms[i % 16]);
            e.NomEleve = Cp1252(noms[(i * 7) % 20]);
            if (i >= 16) e.NomEleve += "-" + Cp1252(noms[i % 20]);
            e.ActivitesChoisies = "13";
            e.LeconDepart = 5;
            for (int a = 1; a <= 10; ++a) e.Resultats[a] = std::string(100, '#');
            ModuleCommun::NomFichierEleve();
            EXPECT_TRUE(ModuleCommun::EcritFichierEleveSansMessage(e.CheminFichierEleve));
        }
        e.PrenomEleve.clear();
        e.NomEleve.clear();
        e.CheminFichierEleve.clear();
    }
    static void Ecrit(const QString& chemin, const QByteArray& octets = "à garder") {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }
    static std::string DernierMessage() {
        const auto& montres = ui::MessagesTest::Montres();
        return montres.empty() ? std::string() : VersUtf8(montres.back().texte);
    }

    std::unique_ptr<CopieDonnees> donnees_;
    QString eleves_;
    inscription* ecran_ = nullptr;
};

}  // namespace test
