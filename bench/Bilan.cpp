// The learning report: from "&Bilan" to the pupil's squares on screen at the
// layout scale of a 1920 x 1080 display, and printing forty chosen reports
// two to a page.

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/MDI1.h"
#include "bench/support/Programme.h"
#include "records/resultat.h"
#include "tests/records/BilanOutils.h"
#include "ui/Imprimante.h"

namespace {

constexpr double kEchelle1920 = 2.25;

std::string Dossier(const QTemporaryDir& dossier) { return dossier.path().toStdString() + "/"; }

// Every lesson of three activities done, one in three failed: the most
// squares and means. The names give each pupil a file of his own.
test::EleveBilan ElevePlein(int n) {
    test::Notes notes;
    for (int k = 1; k <= 100; ++k) notes[k] = k % 3 ? 95 : 40;
    return {std::string("Eleve") + static_cast<char>('A' + n % 26), std::string("Dupont") + static_cast<char>('A' + n / 26),
            {{1, notes}, {5, notes}, {9, notes}}};
}

void OuvreBilanEleve(benchmark::State& etat) {
    bench::PrepareProgramme(kEchelle1920);
    test::MetEleve(ElevePlein(0));
    Etat().Critere = 2;
    Etat().Activite = 1;
    Etat().BilanEleve = 1;  // opened by the pupil
    for (auto _ : etat) {
        MDI1::Instance().bilan_Click();
        ui::Horloge::Avance(1);         // the first tick draws the squares
        QCoreApplication::processEvents();  // and they are painted
        etat.PauseTiming();
        auto* bilan = ui::Ecrans::Trouve<resultat>("resultat");
        if (!bilan || bilan->NbLeconsTerminees != 99) {
            etat.SkipWithError("the squares are not on show");
            break;
        }
        ui::Ecrans::Decharge("resultat");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        etat.ResumeTiming();
    }
    test::RemetProgrammeAZero();
}
BENCHMARK(OuvreBilanEleve)->Unit(benchmark::kMillisecond);

void ImprimeQuaranteBilans(benchmark::State& etat) {
    QTemporaryDir dossier;
    bench::PrepareProgramme(1);
    test::EnregistreFausseInscription();
    std::vector<std::string> fichiers;
    for (int n = 0; n < 40; ++n) fichiers.push_back(test::EcritEleve(Dossier(dossier), ElevePlein(n)));
    std::vector<int> choisies(40);
    for (int n = 0; n < 40; ++n) choisies[n] = n;
    test::ListeGroupe(fichiers, choisies);
    ui::Ecrans::Charge("resultat");
    ui::Horloge::Avance(1);
    auto* bilan = ui::Ecrans::Trouve<resultat>("resultat");
    ui::Imprimante::DefinitFichierPdf(dossier.filePath("bilans.pdf"));
    for (auto _ : etat) bilan->Commande1_Click(5);
    if (QFileInfo(dossier.filePath("bilans.pdf")).size() == 0) etat.SkipWithError("nothing printed");
    ui::Imprimante::DefinitFichierPdf({});
    EnregistreEcrans();
    test::RemetProgrammeAZero();
}
BENCHMARK(ImprimeQuaranteBilans)->Unit(benchmark::kMillisecond);

}  // namespace
