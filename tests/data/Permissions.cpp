// A replaced file keeps its permission bits, and only those: never
// set-user-ID, set-group-ID or sticky. A new file gets the process's umask.

#include <sys/stat.h>

#include <QFile>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "data/FichierParametres.h"
#include "data/TexteFichier.h"
#include "tests/data/Dossier.h"
#include "tests/support/Support.h"

namespace {

using namespace ModuleCommun;

class Permissions : public test::ProgrammeTest {
protected:
    void SetUp() override {
        test::ProgrammeTest::SetUp();
        Etat().PrenomEleve = "JEAN";
        Etat().NomEleve = "DUPONT";
        Etat().DossierEleves = "/ELEVES/";
    }
    std::string Chemin(const char* nom) const { return dossier_.dossier() + nom; }
    mode_t Mode(const char* nom) const {
        struct stat etat {};
        return ::lstat(Chemin(nom).c_str(), &etat) == 0 ? etat.st_mode & 07777 : 0;
    }
    test::DossierTemporaire dossier_;
};

// The writers that replace a file whole.
struct Ecrivain {
    const char* nom;
    bool (*ecrit)(const std::string& chemin);
};

const Ecrivain kEcrivains[] = {
    {"JEAB8DUP.EGK", [](const std::string& chemin) { return EcritFichierEleveSansMessage(chemin); }},
    {"defaut",
     [](const std::string& chemin) {
         EcritParametres(chemin);
         return Etat().CodeEtat == 0;
     }},
    {"fichier", [](const std::string& chemin) { return RemplaceFichier(chemin, "texte\r\n"); }},
};

TEST_F(Permissions, AReplacedFileKeepsOnlyItsPermissionBits) {
    struct Cas {
        mode_t avant;
        mode_t apres;
    };
    const Cas cas[] = {
        {0644, 0644}, {0600, 0600}, {0640, 0640}, {0444, 0444},
        {04755, 0755}, {02755, 0755}, {01777, 0777}, {07700, 0700},
    };
    for (const Ecrivain& ecrivain : kEcrivains) {
        for (const Cas& c : cas) {
            dossier_.Ecrit(ecrivain.nom, "ancien");
            ASSERT_EQ(::chmod(Chemin(ecrivain.nom).c_str(), c.avant), 0);
            EXPECT_TRUE(ecrivain.ecrit(Chemin(ecrivain.nom))) << ecrivain.nom;
            EXPECT_EQ(Mode(ecrivain.nom), c.apres) << ecrivain.nom << " " << std::oct << c.avant;
        }
    }
}

TEST_F(Permissions, ANewFileGetsTheProcesssUmask) {
    for (const mode_t masque : {022, 002, 077}) {
        const mode_t ancien = ::umask(masque);
        for (const Ecrivain& ecrivain : kEcrivains) {
            QFile::remove(QString::fromStdString(Chemin(ecrivain.nom)));
            EXPECT_TRUE(ecrivain.ecrit(Chemin(ecrivain.nom))) << ecrivain.nom;
            EXPECT_EQ(Mode(ecrivain.nom), 0666 & ~masque) << ecrivain.nom << " " << std::oct << masque;
        }
        QFile::remove(QString::fromStdString(Chemin("NOUVEAU.AAA")));
        EXPECT_EQ(EcritNouveauFichierEleveSansMessage(Chemin("NOUVEAU.AAA")), Creation::Creee);
        EXPECT_EQ(Mode("NOUVEAU.AAA"), 0666 & ~masque) << std::oct << masque;
        ::umask(ancien);
    }
}

}  // namespace
