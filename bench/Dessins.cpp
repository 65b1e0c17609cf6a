// The picture banks: the start-up check, and PlaceDessin of a picture the
// first time (decoding its SVG) and once it is decoded.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/Dessins.h"
#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "data/BanquesDessins.h"
#include "data/Chargement.h"
#include "ui/Application.h"

namespace {

void ChargeBanquesDessins(benchmark::State& etat) {
    for (auto _ : etat) benchmark::DoNotOptimize(ModuleCommun::ChargeBanquesDessins());
}
BENCHMARK(ChargeBanquesDessins)->Unit(benchmark::kMillisecond);

// Holding box at layout scale 1 (640 x 480) or 3 (1920 x 1080).
void Prepare(double echelle) {
    MDI1::Instance();
    Etat().EchelleTaille = echelle;
}

// Picture 31 (the congratulation screen's sun), 1 (the gift) and 210 (the
// lizard, the largest drawing of the bank).
void PlaceDessinPremiereFois(benchmark::State& etat) {
    Prepare(static_cast<double>(etat.range(1)));
    for (auto _ : etat) {
        etat.PauseTiming();
        BanquesDessins::Oublie();
        etat.ResumeTiming();
        ModuleCommun::PlaceDessin(static_cast<int>(etat.range(0)));
    }
}
BENCHMARK(PlaceDessinPremiereFois)->Args({31, 1})->Args({1, 1})->Args({1, 3})->Args({210, 1})->Args({210, 3})->Unit(benchmark::kMillisecond);

void PlaceDessinDecode(benchmark::State& etat) {
    Prepare(static_cast<double>(etat.range(1)));
    ModuleCommun::PlaceDessin(static_cast<int>(etat.range(0)));
    for (auto _ : etat) ModuleCommun::PlaceDessin(static_cast<int>(etat.range(0)));
}
BENCHMARK(PlaceDessinDecode)->Args({31, 1})->Args({1, 1})->Args({1, 3})->Args({210, 1})->Args({210, 3})->Unit(benchmark::kMillisecond);

}  // namespace
