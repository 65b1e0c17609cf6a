// What every reader opens and how much it takes: regular files only (a
// FIFO or a device planted under a file's name never holds the program),
// and never more than a bound (a huge file reads as damaged). Each read
// runs in a child process bounded in time, since a reader that waited on a
// FIFO or read a device without end would never return.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "data/FichierLecons.h"
#include "data/FichierMotPasse.h"
#include "data/FichierParametres.h"
#include "data/FichiersDonnees.h"
#include "data/TexteFichier.h"
#include "tests/data/Dossier.h"
#include "tests/support/Processus.h"
#include "tests/support/Support.h"

namespace {

using namespace ModuleCommun;

class Lecteurs : public test::DonneesPrivees {
protected:
    std::string Chemin(const char* nom) const { return dossier_.dossier() + nom; }
};

std::string FichierEleveValide() {
    std::string fichier = "JEAN\r\nDUPONT\r\n 0 \r\n 1 \r\nAe\r\n1\r\n 0 \r\n 0 \r\n 100 \r\n 0 \r\n 3 \r\n 5 \r\n-1 \r\n\r\n";
    for (int a = 1; a <= 10; ++a) fichier += std::string(100, '#') + "\r\n";
    return fichier + "\r\n\r\n\r\n\r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
}

std::string LeconsValides() {
    std::string fichier;
    for (int lecon = 1; lecon <= 99; ++lecon) fichier += "MOT" + std::string(141, ' ') + "son   ";
    return fichier;
}

// In the child: a reader that took no bound would fill the memory before its
// time is up; it fails sooner. (The sanitizers' allocator has a bound of its own.)
void BorneLaMemoire() {
#if !defined(__SANITIZE_ADDRESS__)
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    if (!(statm >> pages)) return;
    const rlim_t borne = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t(512) << 20);
    const rlimit limite{borne, borne};
    ::setrlimit(RLIMIT_AS, &limite);
#endif
}

// Reads in a child process bounded in time and memory; what corps returned,
// -1 when it did not return.
int LitEnfant(const std::function<int()>& corps) {
    return test::EnProcessus(1, [&](int) {
        BorneLaMemoire();
        return corps();
    }, std::chrono::seconds(10)).front();
}

// One reader: the file it reads, what a whole file holds, its bound, and
// whether it took the file as whole.
struct Lecteur {
    const char* quoi;
    const char* nom;
    std::string valide;
    std::size_t borne;
    std::function<bool(const std::string& chemin)> litEntier;
};

std::vector<Lecteur> TousLesLecteurs() {
    return {
        {"pupil file", "JEAB8DUP.EGK", FichierEleveValide(), kTailleMaxPetitFichier,
         [](const std::string& chemin) {
             LitFichierEleve(chemin, 0);
             return Etat().CodeEtat == 0;
         }},
        {"settings", "defaut", "/ELEVES/\r-1 \r 0 \r 0 \r 2 \r-1 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n", kTailleMaxPetitFichier,
         [](const std::string& chemin) {
             LitParametres(chemin);
             return Etat().CodeEtat == 0;
         }},
        {"passwords", "motpasse", "1111111" "00000000\r\n\r\n\r\n", kTailleMaxPetitFichier,
         [](const std::string&) {
             LitMotsDePasse();
             return Etat().CodeEtat == 0 && Etat().AccesMenus == "111111100000000";
         }},
        {"sequence", "sequence.qob", "101 102 \r\n", kTailleMaxPetitFichier,
         [](const std::string&) {
             LitSequence();
             return Etat().LigneSequence == "101 102 ";
         }},
        {"lesson index", "activite.2QB", LeconsValides(), kTailleMaxGrandFichier,
         [](const std::string&) {
             Etat().Activite = 2;
             int mode = 0, nombre = -1;
             LitLecon(mode, nombre);
             return Etat().CodeEtat == 0 && nombre == 99;
         }},
        {"lesson record", "activite.2QB", LeconsValides(), kTailleMaxGrandFichier,
         [](const std::string&) {
             Etat().Activite = 2;
             Etat().NumeroLecon = 5;
             int mode = 2, nombre = 0;
             LitLecon(mode, nombre);
             return Etat().CodeEtat == 0 && Etat().EnregistrementLu.compare(0, 3, "MOT") == 0;
         }},
        {"lesson save", "activite.2QB", LeconsValides(), kTailleMaxGrandFichier,
         [](const std::string&) { return EcritLecon(2, 5, "MAT" + std::string(141, ' ') + "son   "); }},
    };
}

// What is planted under the file's name.
enum class Plante { Valide, Fifo, LienVersZero, ValideEtLongueQueue, ValideJusquALaBorne };

void Prepare(const Lecteur& lecteur, Plante plante, const std::string& chemin) {
    ::unlink(chemin.c_str());
    if (plante == Plante::Fifo) {
        ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
        return;
    }
    if (plante == Plante::LienVersZero) {
        ASSERT_EQ(::symlink("/dev/zero", chemin.c_str()), 0);
        return;
    }
    QFile fichier(QString::fromStdString(chemin));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(lecteur.valide.data(), static_cast<qint64>(lecteur.valide.size()));
    // The tail is NULs without a line end; a file with holes costs no disk.
    qint64 taille = static_cast<qint64>(lecteur.valide.size());
    if (plante == Plante::ValideEtLongueQueue) taille = 200 << 20;
    if (plante == Plante::ValideJusquALaBorne) taille = static_cast<qint64>(lecteur.borne);
    ASSERT_TRUE(fichier.resize(taille));
}

TEST_F(Lecteurs, EveryReaderTakesOnlyARegularFileWithinItsBound) {
    struct Cas {
        const char* quoi;
        Plante plante;
        bool lu;
    };
    const Cas cas[] = {
        {"a whole file", Plante::Valide, true},
        {"a FIFO", Plante::Fifo, false},
        {"a link to /dev/zero", Plante::LienVersZero, false},
        {"a whole file with a 200 MB tail without line end", Plante::ValideEtLongueQueue, false},
        {"a whole file with a tail up to the bound", Plante::ValideJusquALaBorne, true},
    };
    for (const Lecteur& lecteur : TousLesLecteurs()) {
        for (const Cas& c : cas) {
            const std::string chemin = Chemin(lecteur.nom);
            Prepare(lecteur, c.plante, chemin);
            EXPECT_EQ(LitEnfant([&] { return lecteur.litEntier(chemin) ? 1 : 0; }), c.lu ? 1 : 0)
                << lecteur.quoi << ", " << c.quoi << " (-1: no return)";
        }
    }
}

// A pupil file that cannot be opened is no pupil (CodeEtat 1); one far too
// long is damaged (CodeEtat 2): "Le fichier de cet utilisateur est abîmé."
TEST_F(Lecteurs, APupilFileTooLongIsDamagedOneNotRegularIsNone) {
    const Lecteur eleve = TousLesLecteurs().front();
    struct Cas {
        Plante plante;
        int codeEtat;
    };
    for (const Cas& c : {Cas{Plante::Fifo, 1}, Cas{Plante::LienVersZero, 1}, Cas{Plante::ValideEtLongueQueue, 2}}) {
        Prepare(eleve, c.plante, Chemin(eleve.nom));
        const int codeEtat = LitEnfant([&] {
            LitFichierEleve(Chemin(eleve.nom), 0);
            return Etat().CodeEtat;
        });
        EXPECT_EQ(codeEtat, c.codeEtat) << static_cast<int>(c.plante);
    }
}

TEST_F(Lecteurs, PeutOuvrirTakesOnlyRegularFiles) {
    dossier_.Ecrit("fichier", "x");
    ::mkfifo(Chemin("fifo").c_str(), 0600);
    ::symlink("/dev/zero", Chemin("zero").c_str());
    ::symlink(Chemin("fichier").c_str(), Chemin("lien").c_str());
    QDir().mkdir(dossier_.chemin("dossier"));
    EXPECT_TRUE(PeutOuvrir(Chemin("fichier")));
    EXPECT_TRUE(PeutOuvrir(Chemin("lien")));  // a link to a regular file is read as ever
    for (const char* nom : {"fifo", "zero", "dossier", "absent"}) EXPECT_FALSE(PeutOuvrir(Chemin(nom))) << nom;
}

}  // namespace
