#pragma once
// What the home screen and grid tests share: the program with its main
// window shown, lessons of activity 2 handed to the lesson reader, and an
// activity player that only notes which lesson it was opened with.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/Ecrans.h"
#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "lessons/PlanLecons.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"

namespace test {

inline std::vector<std::pair<int, int>>& LeconsOuvertes() {
    static std::vector<std::pair<int, int>> ouvertes;
    return ouvertes;
}

class FauxLecteur : public ui::EcranEnfant {
public:
    FauxLecteur() : EcranEnfant("Feuille4", 9600, 6645) {}
    void Form_Load() override { LeconsOuvertes().push_back({Etat().Activite, Etat().NumeroLecon}); }
};

class FauxBilan : public ui::EcranEnfant {
public:
    FauxBilan() : EcranEnfant("resultat", 9600, 6645) {}
};

class EcransEleve : public ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        ModuleCommun::InitialiseSession();
        Etat().MenuLecons = -1;
        Etat().Critere = 2;
        DefinitEchelle(1);
        MDI1::Instance().Montre();
        LeconsOuvertes().clear();
        ui::Ecrans::Enregistre("Feuille4", [] { return new FauxLecteur(); });
        ui::Ecrans::Enregistre("resultat", [] { return new FauxBilan(); });
        ModuleCommun::RemplaceLecteurLecons([this](int& mode, int& nombre) { LitLecon(mode, nombre); });
    }
    void TearDown() override {
        ModuleCommun::RemplaceLecteurLecons({});
        EnregistreEcrans();
        ProgrammeTest::TearDown();
    }
    static void DefinitEchelle(double echelle) {
        Etat().EchelleTaille = echelle;
        Etat().FacteurPolice = 1;
        Etat().EchellePosition = echelle;
    }
    // Every activity has `nombreLecons_` lessons labelled "l1", "l2"...;
    // each record is a full lesson of twelve items.
    void LitLecon(int mode, int& nombre) {
        EtatCommun& e = Etat();
        e.CodeEtat = 0;
        if (mode == 0) {
            nombre = nombreLecons_;
            for (int i = 0; i < nombreLecons_; ++i) e.EtiquettesLecons[i] = etiquettes_.empty() ? "l" + std::to_string(i + 1) : etiquettes_[i % etiquettes_.size()];
            return;
        }
        std::string enregistrement;
        for (int k = 0; k < 12; ++k) enregistrement += "mot" + std::string(9, ' ');
        e.EnregistrementLu = enregistrement + "l     ";
    }
    static void Clique(QWidget* controle) { QTest::mouseClick(controle, Qt::LeftButton); }
    // A mouse move without a button over a point of the widget.
    static void Survole(QWidget* controle, QPoint point = {2, 2}) {
        QMouseEvent mouvement(QEvent::MouseMove, point, controle->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(controle, &mouvement);
    }

    int nombreLecons_ = 12;
    std::vector<std::string> etiquettes_;
};

}  // namespace test
