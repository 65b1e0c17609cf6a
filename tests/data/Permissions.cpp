// A replaced file keeps its permission bits, and only those: never
// set-user-ID, set-group-ID or sticky. A new file or group folder is open to
// the accounts its folder is open to, whatever the umask; a file system that
// keeps no mode never fails a save. A lock file is open to every account
// whatever the umask.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "data/FichierLecons.h"
#include "data/FichierMotPasse.h"
#include "data/FichierParametres.h"
#include "data/TexteFichier.h"
#include "tests/data/Dossier.h"
#include "tests/data/SansModes.h"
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

// The umask of an account that keeps its files to itself, given back
// however the test ends.
struct MasquePrive {
    const mode_t ancien = ::umask(077);
    ~MasquePrive() { ::umask(ancien); }
};

// Every writer of a file or folder the program may make, in the folder
// given (with its final "/"), which is also the data folder.
struct Createur {
    const char* quoi;
    const char* nom;
    bool (*ecrit)(const std::string& dossier);
    bool cree;      // it makes the entry when there is none
    bool remplace;  // it writes the entry when there is one
    mode_t ouvert;  // the bits a new entry takes from its folder's
};

// A lesson of activity 2: twelve items of twelve characters and the sound.
std::string LeconActivite2(const char* mot) {
    std::string lecon = mot;
    lecon.resize(144, ' ');
    return lecon + "son   ";
}

const Createur kCreateurs[] = {
    {"passwords", "motpasse",
     [](const std::string&) { return EcritMotsDePasse(Etat().CheminMotPasse, "111111100000000", "", ""); }, true, true,
     0666},
    {"settings", "defaut",
     [](const std::string& dossier) {
         EcritParametres(dossier + "defaut");
         return Etat().CodeEtat == 0;
     },
     true, true, 0666},
    {"sequence", "sequence.qob",
     [](const std::string&) {
         EcritSequence("101 ");
         return Etat().CodeEtat == 0;
     },
     true, true, 0666},
    // A lesson file comes with the program: it is never made, only rewritten.
    {"lesson", "activite.2QB", [](const std::string&) { return EcritLecon(2, 1, LeconActivite2("CHAT")); }, false,
     true, 0666},
    {"pupil file", "JEAB8DUP.EGK",
     [](const std::string& dossier) { return EcritFichierEleveSansMessage(dossier + "JEAB8DUP.EGK"); }, true, true,
     0666},
    // A new pupil's file never replaces an entry of its name.
    {"new pupil file", "LEABMBA.AXF",
     [](const std::string& dossier) {
         return EcritNouveauFichierEleveSansMessage(dossier + "LEABMBA.AXF") == Creation::Creee;
     },
     true, false, 0666},
    {"group folder", "quobe#07",
     [](const std::string& dossier) {
         Etat().DossierEleves = dossier;
         return PrepareDossierGroupe(dossier + "quobe#07/");
     },
     true, true, 0777},
};

// What is there before a writer rewrites it.
void Prepare(const Createur& createur, const std::string& chemin, mode_t mode) {
    if (createur.ouvert == 0777) {
        ASSERT_EQ(::mkdir(chemin.c_str(), mode), 0) << createur.quoi;
    } else {
        const std::string contenu = createur.nom == std::string("activite.2QB") ? LeconActivite2("ANCIEN") : "ancien\r\n";
        const int fichier = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
        ASSERT_GE(fichier, 0) << createur.quoi;
        EXPECT_EQ(::write(fichier, contenu.data(), contenu.size()), static_cast<ssize_t>(contenu.size()));
        ::close(fichier);
    }
    ASSERT_EQ(::chmod(chemin.c_str(), mode), 0) << createur.quoi;
}

// An account that keeps its files to itself (umask 077) makes a file in a
// folder that other accounts share: they can read and write it as they can
// the folder. An entry that exists keeps its mode.
TEST_F(Permissions, ANewEntryIsOpenToTheAccountsItsFolderIsOpenTo) {
    const MasquePrive masque;
    const mode_t existant = 0750;  // no mode a new entry would take
    int rang = 0;
    for (const mode_t dossier : {0777, 0770, 0755, 0700}) {
        const std::string donnees = Chemin("donnees") + std::to_string(rang++) + "/";
        ASSERT_EQ(::mkdir(donnees.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(donnees.c_str(), dossier), 0);
        Etat().DossierDonnees = donnees;
        Etat().CheminMotPasse = donnees + "motpasse";
        for (const Createur& createur : kCreateurs) {
            const std::string chemin = donnees + createur.nom;
            struct stat etat {};
            if (createur.cree) {
                EXPECT_TRUE(createur.ecrit(donnees)) << createur.quoi << " in " << std::oct << dossier;
                ASSERT_EQ(::lstat(chemin.c_str(), &etat), 0) << createur.quoi;
                EXPECT_EQ(etat.st_mode & 07777, createur.ouvert & dossier)
                    << createur.quoi << " in " << std::oct << dossier << ": " << (etat.st_mode & 07777);
            }
            if (createur.remplace) {
                if (createur.cree) {
                    ASSERT_EQ(::chmod(chemin.c_str(), existant & createur.ouvert), 0);
                } else {
                    Prepare(createur, chemin, existant & createur.ouvert);
                }
                EXPECT_TRUE(createur.ecrit(donnees)) << createur.quoi << " again";
                ASSERT_EQ(::lstat(chemin.c_str(), &etat), 0) << createur.quoi;
                EXPECT_EQ(etat.st_mode & 07777, existant & createur.ouvert)
                    << createur.quoi << " again in " << std::oct << dossier << ": " << (etat.st_mode & 07777);
            }
        }
    }
}

// A FAT key keeps no mode and refuses to set one: a save there still
// succeeds, for a new entry as for one replaced.
TEST_F(Permissions, ASaveNeverFailsOnAModeTheFileSystemCannotKeep) {
    const std::string donnees = dossier_.dossier();
    Etat().DossierDonnees = donnees;
    Etat().CheminMotPasse = donnees + "motpasse";
    const test::SansModes fat;
    ASSERT_NE(::fchmod(0, 0600), 0);
    for (const Createur& createur : kCreateurs) {
        const std::string chemin = donnees + createur.nom;
        if (createur.cree) {
            EXPECT_TRUE(createur.ecrit(donnees)) << createur.quoi << ", new";
            EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(chemin))) << createur.quoi;
            ASSERT_EQ(createur.ouvert == 0777 ? ::rmdir(chemin.c_str()) : ::unlink(chemin.c_str()), 0) << createur.quoi;
        }
        if (createur.remplace) {
            Prepare(createur, chemin, 0644 & createur.ouvert);
            const std::string avant = createur.ouvert == 0777 ? "" : dossier_.Lit(createur.nom);
            EXPECT_TRUE(createur.ecrit(donnees)) << createur.quoi << ", replaced";
            if (createur.ouvert != 0777) {
                EXPECT_NE(dossier_.Lit(createur.nom), avant) << createur.quoi;
            }
        }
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
    const MasquePrive masque;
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
