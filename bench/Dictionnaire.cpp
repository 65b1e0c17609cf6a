// The start-up's loading of the word list and its tables, and the look-up of
// every form of the readable word list.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/Chargement.h"
#include "data/Dictionnaire.h"

namespace {

void Charge() {
    Etat().DossierDonnees = QUOBEL_SOURCE_DIR "/donnees/";
    std::string enDefaut;
    if (!ModuleCommun::ChargeDictionnaires(enDefaut)) std::abort();
}

std::vector<std::string> FormesSource() {
    std::ifstream fichier(QUOBEL_SOURCE_DIR "/tools/mots/mots.txt");
    std::vector<std::string> formes;
    std::string ligne;
    while (std::getline(fichier, ligne))
        if (!ligne.empty() && ligne[0] != '#') formes.push_back(Cp1252(ligne.substr(0, ligne.find('\t'))));
    return formes;
}

void ChargementDictionnaires(benchmark::State& etat) {
    for (auto _ : etat) {
        Charge();
        benchmark::DoNotOptimize(Etat().NbCles);
    }
}
BENCHMARK(ChargementDictionnaires)->Unit(benchmark::kMillisecond);

// One call per word, as the lesson editor checks a word; "par_mot" is the
// time of one look-up.
void RechercheChaqueMot(benchmark::State& etat) {
    Charge();
    const std::vector<std::string> formes = FormesSource();
    EtatCommun& e = Etat();
    e.Activite = 4;
    e.PrefereCategorie[1] = -1;
    for (auto _ : etat) {
        for (const std::string& forme : formes) {
            e.MotsLecon[1] = forme;
            int un = 1;
            ModuleCommun::TrouveDessinsMots(un);
            benchmark::DoNotOptimize(e.NumerosDessins[1]);
        }
    }
    etat.counters["mots"] = static_cast<double>(formes.size());
    etat.counters["par_mot"] = benchmark::Counter(static_cast<double>(formes.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(RechercheChaqueMot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
