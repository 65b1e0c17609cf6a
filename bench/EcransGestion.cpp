// Time to open each of the settings, the sequence editor and the guide at
// the layout scale of a 1920 x 1080 display: the load (which shows the
// stored values), the tiling and the screen's first picture. The time to
// read is the processor's: the wall clock also counts the other programs of
// a busy machine.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "bench/support/Programme.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

namespace {

void OuvreEcran(benchmark::State& etat, const char* nom) {
    test::CopieDonnees donnees;
    bench::PrepareEcran1920();
    for (auto _ : etat) {
        ui::EcranEnfant* ecran = ui::Ecrans::Charge(nom);
        if (!ecran) etat.SkipWithError("the screen did not load");
        ui::Ecrans::Mosaique();
        ecran->repaint();  // the first picture, drawn at once
        etat.PauseTiming();
        ui::Horloge::Avance(1);  // the ticks that follow
        ui::Ecrans::Decharge(nom);
        ui::Ecrans::Decharge("Feuille1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        etat.ResumeTiming();
    }
    test::RemetProgrammeAZero();
}

void OuvreParametres(benchmark::State& etat) { OuvreEcran(etat, "parametre"); }
void OuvreSequence(benchmark::State& etat) { OuvreEcran(etat, "sequence"); }
void OuvreGuide(benchmark::State& etat) { OuvreEcran(etat, "document"); }
BENCHMARK(OuvreParametres)->Unit(benchmark::kMillisecond);
BENCHMARK(OuvreSequence)->Unit(benchmark::kMillisecond);
BENCHMARK(OuvreGuide)->Unit(benchmark::kMillisecond);

}  // namespace
