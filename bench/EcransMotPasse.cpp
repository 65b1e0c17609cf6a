// Time to open the password screen (its stored values shown) and the
// password prompt, painted, at the layout scale of a 1920 x 1080 display.

#include <QCoreApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "data/MotsDePasse.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

namespace {

void Prepare() {
    test::RemetProgrammeAZero();
    ModuleCommun::InitialiseSession();
    EtatCommun& e = Etat();
    e.FacteurPolice = 1;
    e.EchelleTaille = 2.25;
    e.EchellePosition = 2.25;
    e.AccesMenus = "0120120" "00000000";
    e.MotPasseEnseignant = MotsDePasse::Empreinte("PROF").value_or("");
    e.MotPasseGestionnaire = MotsDePasse::Empreinte("GESTION").value_or("");
    MDI1::Instance().Montre();
}

void OuvreEcran(benchmark::State& etat, const char* nom) {
    Prepare();
    for (auto _ : etat) {
        ui::Ecrans::Charge(nom);
        ui::Ecrans::Mosaique();
        ui::Horloge::Avance(1);  // the password screen shows its stored values
        QCoreApplication::processEvents();
        etat.PauseTiming();
        if (!ui::Ecrans::EstCharge(nom)) etat.SkipWithError("the screen did not open");
        ui::Ecrans::Decharge(nom);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        etat.ResumeTiming();
    }
    test::RemetProgrammeAZero();
}

void EcranMotPasse(benchmark::State& etat) { OuvreEcran(etat, "motpasse"); }
void InviteMotPasse(benchmark::State& etat) { OuvreEcran(etat, "motpasrep"); }
BENCHMARK(EcranMotPasse)->Unit(benchmark::kMillisecond);
BENCHMARK(InviteMotPasse)->Unit(benchmark::kMillisecond);

}  // namespace
