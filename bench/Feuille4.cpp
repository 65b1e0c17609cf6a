// Time from the dispatcher to the first item on screen: LeconSuivante reads
// the lesson from its file, looks its words up, loads the activity player
// and draws the pictures, at the layout scale of a 1920 x 1080 display.

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "data/BanquesDessins.h"
#include "data/Chargement.h"
#include "lessons/Feuille4.h"
#include "lessons/PlanLecons.h"
#include "bench/support/Programme.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"

namespace {

void Prepare(double echelle) {
    bench::PrepareProgramme(echelle);
    Etat().DelaiExposition = 3;
}

void DuDispatcheurAuPremierItem(benchmark::State& etat) {
    test::CopieDonnees donnees;
    Prepare(static_cast<double>(etat.range(1)) / 100.0);
    const int activite = static_cast<int>(etat.range(0));
    for (auto _ : etat) {
        etat.PauseTiming();
        // Cold pictures each time: the worst case of a new lesson.
        BanquesDessins::Oublie();
        Etat().ListeLecons = {static_cast<char>(64 + activite), static_cast<char>(100 + 3)};
        Etat().RangListe = 0;
        Etat().Resultats[activite] = std::string(100, '#');
        etat.ResumeTiming();
        ModuleCommun::LeconSuivante();
        QCoreApplication::processEvents();  // the first item painted
        etat.PauseTiming();
        auto* ecran = ui::Ecrans::Trouve<Feuille4>("Feuille4");
        // Activities 3 and 4 take answers from the first blink of the target on.
        const bool presente = ecran && (ecran->Occupe == 0 || ecran->Timer1->isEnabled());
        if (!presente) etat.SkipWithError("the first item is not waiting for the pupil");
        ui::Ecrans::Decharge("Feuille4");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        etat.ResumeTiming();
    }
    test::RemetProgrammeAZero();
}
// Activities 1 to 9 at the scale of 1920 x 1080 (2.25) and at the largest (3.2).
BENCHMARK(DuDispatcheurAuPremierItem)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {225, 320}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
