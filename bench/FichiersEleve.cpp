// Writing and reading back one pupil file; indexing a lesson file of 99 records.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>

#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "data/FichierLecons.h"

namespace {

// Returns the temporary folder with a trailing slash, so file names can be appended directly.
std::string Dossier(const QTemporaryDir& dossier) { return dossier.path().toStdString() + "/"; }

void PrepareEleve() {
    EtatCommun& e = Etat();
    e.PrenomEleve = "JEAN";
    e.NomEleve = "DUPONT";
    e.ActivitesChoisies = "1357";
    e.Note = 85;
    e.HistoriqueItems = "3 7 12";
    // Each lesson adds two bytes, 'B' and 100 plus its number, giving 80 bytes in all.
    for (int lecon = 1; lecon <= 40; ++lecon) e.ListeLecons += std::string{'B', static_cast<char>(100 + lecon)};
    // Ten results of 100 bytes: every k divisible by 3 stores 48 + k (k = 3 gives '3'), and the
    // others store '#'.
    for (int a = 1; a <= 10; ++a)
        for (int k = 0; k < 100; ++k) e.Resultats[a] += static_cast<char>(k % 3 ? '#' : 48 + k);
}

void EcritEtRelitFichierEleve(benchmark::State& state) {
    QTemporaryDir dossier;
    RemetEtatAZero();
    PrepareEleve();
    // The path is fixed before the loop, so every iteration overwrites the same file.
    const std::string chemin = Dossier(dossier) + "JEAB8DUP.EGK";
    for (auto _ : state) {
        if (!ModuleCommun::EcritFichierEleveSansMessage(chemin)) state.SkipWithError("write failed");
        ModuleCommun::LitFichierEleve(chemin, 0);
        // Success of the read is judged only by CodeEtat staying 0.
        if (Etat().CodeEtat != 0) state.SkipWithError("read failed");
    }
}
BENCHMARK(EcritEtRelitFichierEleve);

void IndexeFichierLecons(benchmark::State& state) {
    QTemporaryDir dossier;
    RemetEtatAZero();
    Etat().DossierDonnees = Dossier(dossier);
    Etat().Activite = 7;  // the longest records: 1230 bytes
    {
        std::ofstream fichier(Etat().DossierDonnees + "activite.7QB", std::ios::binary);
        for (int lecon = 1; lecon <= 99; ++lecon) {
            std::string enregistrement(1230, ' ');
            // "Le/chat/" plus one digit is exactly 9 bytes, so each record keeps its 1230 bytes;
            // lesson 10 gives digit 0.
            enregistrement.replace(0, 9, "Le/chat/" + std::to_string(lecon % 10));
            enregistrement.replace(1224, 3, "ch" + std::to_string(lecon % 10));
            // Records are written back to back with no separator, so the file is 99 × 1230 =
            // 121770 bytes.
            fichier << enregistrement;
        }
    }
    for (auto _ : state) {
        int mode = 0;
        int nombre = 0;
        // Both arguments are references; nombre must come back as 99, one per record.
        ModuleCommun::LitLecon(mode, nombre);
        if (nombre != 99) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(Etat().EtiquettesLecons[98]);
    }
}
BENCHMARK(IndexeFichierLecons);

}  // namespace
