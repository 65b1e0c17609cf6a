// Time from loading the activity player, with a lesson's items in the shared
// state, to its first item on screen, at the layout scale of 1920 x 1080.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/Ecrans.h"
#include "app/EtatCommun.h"
#include "app/MDI1.h"
#include "app/Texte1252.h"
#include "lessons/Feuille4.h"
#include "tests/support/Support.h"
#include "ui/Application.h"
#include "ui/EcranEnfant.h"
#include "ui/Hasard.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"

namespace {

const char* const kMots[30] = {"mouton", "ballon", "bonbon", "cochon", "maison", "poisson", "pont",    "lion",
                               "melon",  "camion", "crayon", "savon",  "citron", "chat",    "lune",    "vache",
                               "table",  "pomme",  "arbre",  "fleur",  "poule",  "tortue",  "lapin",   "sapin",
                               "roue",   "bateau", "fusée",  "chapeau", "chemise", "tasse"};

void LeconEnCours() {
    EtatCommun& e = Etat();
    e.Activite = 1;
    e.NumeroLecon = 5;
    e.Note = 100;
    e.DessinsFiche = 4;
    e.RangItem = 0;
    e.HistoriqueItems.clear();
    for (int i = 1; i <= 30; ++i) e.ItemsLecon[i] = Cp1252(kMots[i - 1]);
    e.EtiquettesLecons[100] = "on    ";
    e.MotsLecon[1] = e.ItemsLecon[1];
}

void ChargementJusquAuPremierItem(benchmark::State& etat) {
    test::RemetProgrammeAZero();
    MDI1::Instance().Montre();
    EtatCommun& e = Etat();
    e.EchelleTaille = 3;
    e.FacteurPolice = 1;
    e.EchellePosition = 3;
    ui::Graine(1);
    for (auto _ : etat) {
        etat.PauseTiming();
        LeconEnCours();
        etat.ResumeTiming();
        ui::Ecrans::Charge("Feuille4");
        auto* ecran = ui::Ecrans::Trouve<Feuille4>("Feuille4");
        benchmark::DoNotOptimize(ecran);
        QCoreApplication::processEvents();  // the first item painted
        etat.PauseTiming();
        if (!ecran || ecran->Occupe != 0) etat.SkipWithError("the first item is not waiting for the pupil");
        ui::Ecrans::Decharge("Feuille4");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        etat.ResumeTiming();
    }
}
BENCHMARK(ChargementJusquAuPremierItem)->Unit(benchmark::kMillisecond);

}  // namespace
