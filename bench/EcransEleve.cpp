// Time to open the pupil's screens at the layout scale of a 1920 x 1080
// display: the home screen, and the grid of the lessons of activity 1 read
// from the shipped lesson file; the load, the tiling and the first paint.
// The time to read is the processor's: the wall clock also counts the other
// programs of a busy machine.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "bench/support/Programme.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"

namespace {

void OuvreEcran(benchmark::State& etat, const char* nom, int ecranCourant) {
    test::CopieDonnees donnees;
    bench::PrepareEcran1920();
    for (auto _ : etat) {
        etat.PauseTiming();
        Etat().Activite = 1;
        Etat().EcranCourant = ecranCourant;
        etat.ResumeTiming();
        if (!ui::Ecrans::Charge(nom)) etat.SkipWithError("the screen did not load");
        ui::Ecrans::Mosaique();
        QCoreApplication::processEvents();  // painted
        etat.PauseTiming();
        ui::Ecrans::Decharge(nom);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        etat.ResumeTiming();
    }
    test::RemetProgrammeAZero();
}

void OuvreAccueil(benchmark::State& etat) { OuvreEcran(etat, "Feuille1", 0); }
void OuvreGrille(benchmark::State& etat) { OuvreEcran(etat, "Feuille3", 1); }
BENCHMARK(OuvreAccueil)->Unit(benchmark::kMillisecond);
BENCHMARK(OuvreGrille)->Unit(benchmark::kMillisecond);

}  // namespace
