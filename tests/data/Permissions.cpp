// A replaced file keeps its permission bits, and only those: never
// set-user-ID, set-group-ID or sticky. A new file gets the process's umask.
// A lock file is open to every account whatever the umask.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A lock file holds no data: every account that can write the folder must
// be able to open it for writing, whoever made it under whatever umask (a
// network file system locks only files open for writing). It is still
// never reached through a link, nor a FIFO, and a file that has another
// name besides is no lock file of the program's: its mode stays.
TEST_F(Permissions, ALockFileIsOpenToEveryAccountWhateverTheUmask) {
    struct Cas {
        const char* quoi;
        void (*avant)(const std::string& verrou);
        bool tenu;
        mode_t mode;  // of the lock file, or of what its link leads to
    };
    const Cas cas[] = {
        {"none yet", [](const std::string&) {}, true, 0666},
        {"left at 0600 by an older copy",
         [](const std::string& verrou) { ::close(::open(verrou.c_str(), O_CREAT | O_WRONLY, 0600)); }, true, 0666},
        {"left at 0644 by an older copy",
         [](const std::string& verrou) {
             ::close(::open(verrou.c_str(), O_CREAT | O_WRONLY, 0600));
             ::chmod(verrou.c_str(), 0644);
         },
         true, 0666},
        {"a link",
         [](const std::string& verrou) {
             const std::string cible = verrou + "-cible";
             ::close(::open(cible.c_str(), O_CREAT | O_WRONLY, 0600));
             ::symlink(cible.c_str(), verrou.c_str());
         },
         false, 0600},
        {"a FIFO", [](const std::string& verrou) { ::mkfifo(verrou.c_str(), 0600); }, false, 0600},
        // Where the system allows such a link: a second name of a private file.
        {"a second name of a private file",
         [](const std::string& verrou) {
             const std::string prive = verrou + "-prive";
             ::close(::open(prive.c_str(), O_CREAT | O_WRONLY, 0600));
             ::link(prive.c_str(), verrou.c_str());
         },
         true, 0600},
    };
    // Given back however the test ends.
    struct Masque {
        const mode_t ancien = ::umask(077);
        ~Masque() { ::umask(ancien); }
    } masque;
    int rang = 0;
    for (const Cas& c : cas) {
        const std::string chemin = Chemin("fichier") + std::to_string(rang++);
        const std::string verrou = CheminVerrou(chemin);
        c.avant(verrou);
        struct stat avant {};
        const bool existait = ::lstat(verrou.c_str(), &avant) == 0;
        {
            const Verrou tenu(chemin);
            EXPECT_EQ(tenu.Tenu(), c.tenu) << c.quoi;
        }
        struct stat apres {};
        ASSERT_EQ(::stat(verrou.c_str(), &apres), 0) << c.quoi;
        EXPECT_EQ(apres.st_mode & 07777, c.mode) << c.quoi << ": " << std::oct << (apres.st_mode & 07777);
        // The entry itself stays what it was.
        ASSERT_EQ(::lstat(verrou.c_str(), &apres), 0) << c.quoi;
        if (existait) {
            EXPECT_EQ(apres.st_mode & S_IFMT, avant.st_mode & S_IFMT) << c.quoi;
        }
    }
}

}  // namespace
