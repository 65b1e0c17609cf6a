// The registration manager at the layout scale of a 1920 x 1080 display:
// from the menu item to the group choice on screen (the grid of groups
// printed), and from the OK of a group of 40 pupils to its list on screen
// (the 40 pupil files read, sorted, listed and painted), in each mode.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include "app/MDI1.h"
#include "bench/support/Programme.h"
#include "data/FichierEleve.h"
#include "records/inscription.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

namespace {

// A pupils' folder with groups 0 to 29, group 7 holding 40 pupils.
void PrepareEleves(const QString& dossier) {
    EtatCommun& e = Etat();
    e.DossierEleves = QFile::encodeName(dossier).toStdString() + "/";
    for (int groupe = 0; groupe < 30; ++groupe) QDir().mkpath(dossier + QString::asprintf("/quobe#%02d", groupe));
    e.DossierGroupe = ModuleCommun::CheminDossierGroupe(7);
    for (int i = 0; i < 40; ++i) {
        e.PrenomEleve = std::string("PRENOM-") + static_cast<char>('A' + i % 26) + static_cast<char>('A' + i / 26);
        e.NomEleve = std::string("NOM-DE-FAMILLE-") + static_cast<char>('Z' - i % 26);
        e.ActivitesChoisies = "13";
        ModuleCommun::NomFichierEleve();
        ModuleCommun::EcritFichierEleveSansMessage(e.CheminFichierEleve);
    }
}

// The manager by its menu item (0 register, 1 delete, 2 modify, 3 results), its group choice on show.
inscription* Ouvre(int item) {
    MDI1::Instance().gestion_Click(item);
    ui::Ecrans::Mosaique();
    ui::Horloge::Avance(1);
    QCoreApplication::processEvents();
    return ui::Ecrans::Trouve<inscription>("inscription");
}

void Ferme() {
    ui::Ecrans::DechargeTout();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DuMenuAuChoixDuGroupe(benchmark::State& etat) {
    test::CopieDonnees donnees;
    bench::PrepareProgramme(static_cast<double>(etat.range(1)) / 100.0);
    PrepareEleves(donnees.chemin() + "/eleves");
    for (auto _ : etat) {
        inscription* ecran = Ouvre(static_cast<int>(etat.range(0)));
        etat.PauseTiming();
        if (!ecran || !ecran->Commande1->isEnabled()) etat.SkipWithError("the group choice is not on show");
        Ferme();
        etat.ResumeTiming();
    }
    test::RemetProgrammeAZero();
}
BENCHMARK(DuMenuAuChoixDuGroupe)->Args({0, 225})->Args({1, 225})->Args({0, 320})->Unit(benchmark::kMillisecond);

void DuGroupeALaListe(benchmark::State& etat) {
    test::CopieDonnees donnees;
    bench::PrepareProgramme(static_cast<double>(etat.range(1)) / 100.0);
    PrepareEleves(donnees.chemin() + "/eleves");
    inscription* ecran = Ouvre(static_cast<int>(etat.range(0)));
    if (!ecran) etat.SkipWithError("the manager did not open");
    for (auto _ : etat) {
        etat.PauseTiming();
        ecran->Minuterie1_Timer();  // the group choice again, the lists empty
        ecran->eleve[0]->setText("7");
        QCoreApplication::processEvents();
        etat.ResumeTiming();
        ecran->Commande1_Click();
        ui::Horloge::Avance(1);  // the list stage
        QCoreApplication::processEvents();
        etat.PauseTiming();
        if (ecran->NbInscriptionsGroupe != 40) etat.SkipWithError("the group is not listed");
        etat.ResumeTiming();
    }
    Ferme();
    test::RemetProgrammeAZero();
}
// Delete (the wide list in two columns), modify, results; register mode
// refuses a group of 40 instead of listing it.
BENCHMARK(DuGroupeALaListe)
    ->Args({1, 225})
    ->Args({2, 225})
    ->Args({3, 225})
    ->Args({3, 320})
    ->Unit(benchmark::kMillisecond);

}  // namespace
