#pragma once
// The program as a benchmark starts it: a fresh session on the current data
// folder, the picture banks and the word list loaded, the main window shown
// at the given layout scale.

#include <string>

#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "data/Chargement.h"
#include "tests/support/Support.h"

namespace bench {

inline void PrepareProgramme(double echelle) {
    test::RemetProgrammeAZero();
    ModuleCommun::InitialiseSession();
    std::string enDefaut;
    ModuleCommun::ChargeBanquesDessins();
    ModuleCommun::ChargeDictionnaires(enDefaut);
    EtatCommun& e = Etat();
    e.FacteurPolice = 1;
    e.EchelleTaille = echelle;
    e.EchellePosition = echelle;
    MDI1::Instance().Montre();
}

// A fresh session on the current data folder, its screens laid out for a
// 1920 x 1080 display.
inline void PrepareEcran1920() {
    test::RemetProgrammeAZero();
    ModuleCommun::InitialiseSession();
    ModuleCommun::CalculeEchelles(1920, 1080, 15);
    EtatCommun& e = Etat();
    e.EchellePosition = e.EchelleTaille * e.FacteurPolice;
    e.DossierEleves = e.DossierDonnees + "eleves/";
    test::MontreFenetre(1920, 1080);
}

}  // namespace bench
