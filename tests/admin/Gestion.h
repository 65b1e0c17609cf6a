#pragma once
// What the manager-tool tests share: the program on a private copy of the
// data folder, the main window at the size of a display, and a manager tool
// loaded by its name as the menu dispatch opens it (the pupil forgotten, the
// home screen closed, the pending request cleared).

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "app/Ecrans.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"

namespace test {

class OutilGestion : public ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        donnees_ = std::make_unique<CopieDonnees>();
        ModuleCommun::InitialiseSession();
        Ecran(640, 480);
    }
    void TearDown() override {
        ProgrammeTest::TearDown();
        donnees_.reset();
    }

    // The layout scale and the main window of a display of that size.
    static void Ecran(int largeur, int hauteur) {
        ModuleCommun::CalculeEchelles(largeur, hauteur, 15);
        EtatCommun& e = Etat();
        e.EchellePosition = e.EchelleTaille * e.FacteurPolice;
        MontreFenetre(largeur, hauteur);
    }

    // Opens a tool as the dispatch does (action code in ModeGestion before it
    // is cleared; -99 stands for the first run, which keeps it).
    static ui::EcranEnfant* Ouvre(const std::string& nom, int modeGestion = 0) {
        EtatCommun& e = Etat();
        e.RangListe = 0;
        e.EleveIdentifie = 0;
        e.CheminFichierEleve.clear();
        e.ModeGestion = modeGestion;
        MDI1& fenetre = MDI1::Instance();
        if (modeGestion != -99) {
            fenetre.DesactiveMenusOutil();
        }
        ui::EcranEnfant* ecran = ui::Ecrans::Charge(nom);
        ui::Ecrans::Mosaique();
        return ecran;
    }

    std::string Dossier() const { return donnees_->dossier(); }
    QString Chemin(const QString& nom) const { return donnees_->chemin() + "/" + nom; }
    QByteArray Lit(const QString& nom) const {
        QFile fichier(Chemin(nom));
        if (!fichier.open(QIODevice::ReadOnly)) return "<absent>";
        return fichier.readAll();
    }
    void Ecrit(const QString& nom, const QByteArray& octets) const {
        QFile fichier(Chemin(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }

    std::unique_ptr<CopieDonnees> donnees_;
};

}  // namespace test
