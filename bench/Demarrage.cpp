// The start screen's load and its first tick on the shipped data folder:
// the loading work, without the fixed wait that keeps the screen up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <ctime>

#include "app/Ecrans.h"
#include "app/depart.h"
#include "tests/support/Support.h"
#include "ui/Application.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"

namespace {

void ChargementEtPremierTop(benchmark::State& etat) {
    test::CopieDonnees donnees;
    for (auto _ : etat) {
        etat.PauseTiming();
        test::RemetProgrammeAZero();
        etat.ResumeTiming();
        auto* ecran = new depart();
        if (!ecran->Form_Load()) etat.SkipWithError("the start-up check failed");
        ui::Horloge::Avance(1);  // the first tick: picture banks and dictionaries
        benchmark::DoNotOptimize(ecran->Minuterie1->interval());
    }
    test::RemetProgrammeAZero();
}
BENCHMARK(ChargementEtPremierTop)->Unit(benchmark::kMillisecond);

// A real two-second wait: the share of one core it uses.
void AttenteReelle(benchmark::State& etat) {
    ui::Horloge::DesactiveHorlogeTest();
    for (auto _ : etat) {
        const std::clock_t avant = std::clock();
        QElapsedTimer mur;
        mur.start();
        ui::AttendsEnLaissantVivre(2.0);
        const double processeur = static_cast<double>(std::clock() - avant) / CLOCKS_PER_SEC;
        etat.counters["part_processeur_pct"] = 100.0 * processeur / (mur.elapsed() / 1000.0);
    }
}
BENCHMARK(AttenteReelle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
