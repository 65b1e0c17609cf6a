// The lesson editor at the layout scale of a 1920 x 1080 display: from the
// manager's dispatch to the chooser on screen (the screen loaded with its
// item boxes, the lesson file counted, the 99 lines listed and painted),
// and from the chooser to a lesson open in its boxes with its preview.

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "admin/creerexercice.h"
#include "bench/support/Programme.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

namespace {

creerexercice* OuvreEditeur(int activite) {
    Etat().Activite = activite;
    ui::Ecrans::Charge("creerexercice");
    ui::Ecrans::Mosaique();
    ui::Horloge::Avance(1);  // the chooser
    QCoreApplication::processEvents();
    return ui::Ecrans::Trouve<creerexercice>("creerexercice");
}

void Ferme() {
    ui::Ecrans::Decharge("creerexercice");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DuDispatcheurAuChoix(benchmark::State& etat) {
    test::CopieDonnees donnees;
    bench::PrepareProgramme(static_cast<double>(etat.range(1)) / 100.0);
    const int activite = static_cast<int>(etat.range(0));
    for (auto _ : etat) {
        creerexercice* ecran = OuvreEditeur(activite);
        etat.PauseTiming();
        if (!ecran || !ecran->Liste1->isVisible()) etat.SkipWithError("the chooser is not on show");
        Ferme();
        etat.ResumeTiming();
    }
    test::RemetProgrammeAZero();
}
// Activity 1 has the most boxes (30), activity 6 the most box pairs (24).
BENCHMARK(DuDispatcheurAuChoix)->Args({1, 225})->Args({6, 225})->Args({1, 320})->Unit(benchmark::kMillisecond);

void DuChoixALaLecon(benchmark::State& etat) {
    test::CopieDonnees donnees;
    bench::PrepareProgramme(2.25);
    const int activite = static_cast<int>(etat.range(0));
    for (auto _ : etat) {
        etat.PauseTiming();
        creerexercice* ecran = OuvreEditeur(activite);
        if (!ecran) etat.SkipWithError("the editor did not open");
        etat.ResumeTiming();
        ecran->OuvreLecon();  // the chooser's first line: lesson 1
        QCoreApplication::processEvents();
        etat.PauseTiming();
        if (ecran->Liste1->isVisible()) etat.SkipWithError("the lesson did not open");
        Ferme();
        etat.ResumeTiming();
    }
    test::RemetProgrammeAZero();
}
BENCHMARK(DuChoixALaLecon)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
