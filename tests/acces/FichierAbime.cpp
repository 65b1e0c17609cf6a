// A damaged password file never opens the manager's tools: each item needs
// the level its own character gives, and a password line that holds no hash
// this program can check is a password nobody can give. A file that is there
// but cannot be read whole, or holds no access string of levels, closes every
// item to every password until it is replaced or removed, and each refusal
// names it.

#include <QDir>
#include <QFile>
#include <QMenu>
#include <array>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "commun/Texte1252.h"
#include "tests/acces/Acces.h"
#include "tests/support/Processus.h"

namespace {

using namespace std::string_literals;

const char* const kEnseignant = "CLASSE:1";
const char* const kGestionnaire = "GESTION\\2";

// The eight items of the manager menu that a level guards, in the order of
// the access string, then the password item.
constexpr int kItems = 8;
using Niveaux = std::array<int, kItems>;

class FichierAbime : public test::AccesTest {
protected:
    // The password file holds these bytes when the program starts; for
    // "<absent>" there is none, for "<dossier>", "<fifo>" and "<zero>" a
    // folder, a FIFO or a link to /dev/zero has its name. A file that is not
    // lisible has no permission for anyone, and is read as an account of the
    // school reads it, also when the tests run as root.
    void Demarre(const std::string& contenu, bool lisible = true) {
        const QString chemin = donnees_.chemin() + "/motpasse";
        QFile::remove(chemin);
        QDir(chemin).removeRecursively();
        if (contenu == "<dossier>") {
            QDir().mkpath(chemin);
        } else if (contenu == "<fifo>") {
            EXPECT_EQ(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        } else if (contenu == "<zero>") {
            EXPECT_TRUE(QFile::link("/dev/zero", chemin));
        } else if (contenu != "<absent>") {
            QFile fichier(chemin);
            EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write(contenu.data(), static_cast<qint64>(contenu.size()));
            fichier.close();
            if (!lisible) {
                EXPECT_TRUE(fichier.setPermissions({}));
            }
        }
        Redemarre();
        if (!lisible) LitCommeCompteOrdinaire();
    }
    // Root reads a file whatever its permissions: the start's reading is
    // replaced by that of a child that has given up root.
    void LitCommeCompteOrdinaire() {
        EtatCommun& e = Etat();
        const QString dossier = donnees_.chemin();
        const QFileDevice::Permissions avant = QFile::permissions(dossier);
        // Only the file's own rights may keep the account out, not its folder's.
        ASSERT_TRUE(QFile::setPermissions(dossier, avant | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        const std::string chemin = donnees_.dossier();
        const auto lu = test::CommeCompteOrdinaire([&e, &chemin]() -> std::vector<std::string> {
            if (::access(chemin.c_str(), X_OK) != 0) return {};
            ModuleCommun::LitMotsDePasse();
            return {std::to_string(e.CodeEtat), e.AccesMenus, e.MotPasseEnseignant, e.MotPasseGestionnaire,
                    e.MotPasseAbime};
        });
        QFile::setPermissions(dossier, avant);
        ASSERT_TRUE(lu.has_value()) << "no child of another account";
        ASSERT_EQ(lu->size(), 5u) << "the data folder is out of reach of other accounts";
        e.CodeEtat = std::stoi((*lu)[0]);
        e.AccesMenus = (*lu)[1];
        e.MotPasseEnseignant = (*lu)[2];
        e.MotPasseGestionnaire = (*lu)[3];
        e.MotPasseAbime = (*lu)[4];
    }
    static QAction* Item(int item) {
        MDI1& f = MDI1::Instance();
        switch (item) {
            case 5:
                emit f.sousMenuTaches->aboutToShow();
                return f.tache[0];
            case 6: return f.gestion[7];
            case 7: return f.gestion[8];
            default: return f.gestion[item < 4 ? item : 5];
        }
    }
    // The level each item asks for, and whether it asked for a password
    // rather than opening its tool at once.
    static Niveaux NiveauxRequis() {
        Niveaux niveaux{};
        for (int item = 0; item < kItems; ++item) {
            Item(item)->trigger();
            niveaux[item] = Etat().NiveauRequis;
            EXPECT_EQ(Invite() != nullptr, niveaux[item] != 0) << "item " << item;
            EXPECT_EQ(OutilsOuverts().empty() && !ui::Ecrans::EstCharge("motpasse"), niveaux[item] != 0) << item;
            RetourAccueil();
        }
        return niveaux;
    }
    static std::vector<test::OutilOuvert>& OutilsOuverts() { return test::OutilsOuverts(); }
    // The refusal that names a damaged password file of that name.
    std::string RefusAbime(const std::string& nom = "motpasse") const {
        return Cp1252("Le fichier des mots de passe «") + donnees_.dossier() + nom +
               Cp1252("» est endommagé ou ne peut pas être lu.");
    }
};

TEST_F(FichierAbime, EachItemNeedsTheLevelItsOwnCharacterAndThePasswordsGive) {
    const std::string acces = "1201212" "00000000";
    const std::string& ens = test::Empreinte(kEnseignant);
    const std::string& ges = test::Empreinte(kGestionnaire);
    const std::string fin = "\r\n";
    const std::string hachages = fin + ens + fin + ges + fin;
    std::string autresCouts = ges;
    autresCouts.replace(autresCouts.find("m=65536"), 7, "m=4194304");
    struct Cas {
        const char* quoi;
        std::string contenu;
        Niveaux niveaux;  // the seven items of the access string, then the password item
    };
    const Cas cas[] = {
        {"intact", acces + hachages, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"no file", "<absent>", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"both password lines empty", acces + fin + fin + fin, {1, 2, 0, 1, 2, 1, 2, 0}},
        {"the manager's line empty", acces + fin + ens + fin + fin, {1, 2, 0, 1, 2, 1, 2, 1}},
        // An access string of another length: each character for its own item only.
        {"14 characters", "1201212" "0000000" + hachages, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"cut to 5 characters", "12012" + hachages, {1, 2, 0, 1, 2, 0, 0, 2}},
        {"a long access line", std::string(300, '2') + hachages, {2, 2, 2, 2, 2, 2, 2, 2}},
        // A damaged hash: a password that is set, which nobody can give.
        {"the teacher's hash cut", acces + fin + ens.substr(0, 40) + fin + fin, {1, 2, 0, 1, 2, 1, 2, 1}},
        {"the manager's hash cut", acces + fin + ens + fin + ges.substr(0, 40) + fin, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"the manager's hash with a blank", acces + fin + fin + ges + " " + fin, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"a hash of other costs", acces + fin + fin + autresCouts + fin, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"passwords scrambled by an earlier program", "0000000" "00000000\r\n\x5A\x4B\x7D\r\n\x61\x52\x83\x55\r\n",
         {0, 0, 0, 0, 0, 0, 0, 2}},
        {"a teacher's scrambled password only", "0000000" "00000000\r\n\x5A\x4B\x7D\r\n\r\n", {0, 0, 0, 0, 0, 0, 0, 1}},
        // Lost password lines: passwords nobody can give.
        {"cut after the access string", acces + fin, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"cut after the teacher's line", "0000000" "00000000" + fin + fin, {0, 0, 0, 0, 0, 0, 0, 2}},
        // No access string, or a file that cannot be read as text: every
        // item needs the manager.
        {"an empty access line", hachages, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"an empty file", "", {2, 2, 2, 2, 2, 2, 2, 2}},
        {"binary", "\x00\x01\xFF\r\n\x80\r\n\x00"s, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"a folder of that name", "<dossier>", {2, 2, 2, 2, 2, 2, 2, 2}},
        // An access line that holds anything but the levels 0, 1 and 2.
        {"a byte-order mark", "\xEF\xBB\xBF" "0001212" "00000000" + hachages, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"a blank before the levels", " 0201212" "0000000" + hachages, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"a line of text", "bonjour" + fin + fin + fin, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"a 3", "3201212" "00000000" + hachages, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"a trailing blank", acces + " " + hachages, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"a letter and a blank", "1x0 212" "00000000" + hachages, {2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Cas& c : cas) {
        Demarre(c.contenu);
        EXPECT_EQ(NiveauxRequis(), c.niveaux) << c.quoi;
    }
}

TEST_F(FichierAbime, ADamagedManagersLineKeepsThePasswordItemFromTheTeacher) {
    Demarre(std::string(15, '0') + "\r\n" + test::Empreinte(kEnseignant) + "\r\n" +
            test::Empreinte(kGestionnaire).substr(0, 50) + "\r\n");
    for (const char* reponse : {kEnseignant, kGestionnaire, ""}) {
        MDI1::Instance().gestion[8]->trigger();
        Repond(reponse);
        EXPECT_FALSE(ui::Ecrans::EstCharge("motpasse")) << reponse;
        ASSERT_EQ(Boites().size(), 1u) << reponse;
        EXPECT_EQ(Boites()[0].texte, "Mot de passe inexact");
        RetourAccueil();
    }
}

TEST_F(FichierAbime, AStrayCharacterInTheAccessLineStillAsksForThePasswords) {
    struct Cas {
        std::string acces;
        bool enseignantSuffit;  // registration opens with the teacher's password
    };
    for (const Cas& c : {Cas{"3201212" "00000000", false}, Cas{"1201212" "0000000", true},
                         Cas{"1201212" "00000000 ", false}}) {
        Demarre(c.acces + "\r\n" + test::Empreinte(kEnseignant) + "\r\n" + test::Empreinte(kGestionnaire) + "\r\n");
        MDI1::Instance().gestion[0]->trigger();
        ASSERT_NE(Invite(), nullptr) << c.acces;
        Repond(kEnseignant);
        EXPECT_EQ(OutilsOuverts().size(), c.enseignantSuffit ? 1u : 0u) << c.acces;
        RetourAccueil();
        // Nobody but the manager sets new passwords.
        MDI1::Instance().gestion[8]->trigger();
        ASSERT_NE(Invite(), nullptr) << c.acces;
        Repond(kEnseignant);
        EXPECT_FALSE(ui::Ecrans::EstCharge("motpasse")) << c.acces;
        EXPECT_EQ(Boites().size(), 1u) << c.acces;
        RetourAccueil();
    }
}

TEST_F(FichierAbime, AFileThatIsThereButCannotBeReadWholeOpensNothingUntilItIsReplacedOrRemoved) {
    const std::string fin = "\r\n";
    const std::string hachages = fin + test::Empreinte(kEnseignant) + fin + test::Empreinte(kGestionnaire) + fin;
    // A sound file that opens everything and holds both passwords.
    const std::string sain = std::string(15, '0') + hachages;
    std::mt19937 tirage(7);
    std::string hasard(4096, '\0');
    for (char& octet : hasard) octet = static_cast<char>(tirage() & 0xFF);
    struct Cas {
        const char* quoi;
        std::string contenu;  // as Demarre takes it
        bool lisible;
    };
    const Cas cas[] = {
        {"0 bytes: no line at all", "", true},
        {"a line end only", fin, true},
        {"an empty access line before both hashes", hachages, true},
        {"300 KB appended to a sound file", sain + std::string(300 * 1024, 'A'), true},
        {"random bytes", hasard, true},
        {"a folder", "<dossier>", true},
        {"a FIFO", "<fifo>", true},
        {"a link to /dev/zero", "<zero>", true},
        {"a sound file nobody may read", sain, false},
    };
    for (const Cas& c : cas) {
        Demarre(c.contenu, c.lisible);
        // The items guarded by the access string, the password item, the guide.
        for (int item = 0; item <= kItems; ++item) {
            for (const char* reponse : {kEnseignant, kGestionnaire, "AUTRE", ""}) {
                (item < kItems ? Item(item) : MDI1::Instance().infor[1])->trigger();
                EXPECT_EQ(Etat().NiveauRequis, 2) << c.quoi << ", item " << item;
                ASSERT_NE(Invite(), nullptr) << c.quoi << ", item " << item;
                Repond(reponse);
                EXPECT_TRUE(OutilsOuverts().empty()) << c.quoi << ", item " << item << ", " << reponse;
                EXPECT_FALSE(ui::Ecrans::EstCharge("motpasse")) << c.quoi << ", item " << item << ", " << reponse;
                ASSERT_EQ(Boites().size(), 1u) << c.quoi << ", item " << item << ", " << reponse;
                EXPECT_EQ(Boites()[0].texte, RefusAbime()) << c.quoi << ", item " << item << ", " << reponse;
                RetourAccueil();
            }
        }
    }
    // Removed: every item opens at once.
    Demarre("<absent>");
    EXPECT_EQ(NiveauxRequis(), Niveaux{});
    // Replaced by a sound copy: its passwords are asked for and open again.
    Demarre("1201212" "00000000" + hachages);
    MDI1::Instance().gestion[8]->trigger();
    Repond(kGestionnaire);
    EXPECT_TRUE(ui::Ecrans::EstCharge("motpasse"));
}

TEST_F(FichierAbime, EachRefusalThatADamagedFileCausesNamesTheFileAsItIsSpelled) {
    const std::string fin = "\r\n";
    const std::string hachages = fin + test::Empreinte(kEnseignant) + fin + test::Empreinte(kGestionnaire) + fin;
    Demarre("<absent>");
    QFile fichier(donnees_.chemin() + "/MotPasse");
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("bonjour\r\n\r\n\r\n");
    fichier.close();
    Redemarre();
    MDI1& f = MDI1::Instance();
    // The right passwords, a wrong one and a cancel; twice over, and for the
    // guide that says how to get back in too.
    for (int fois = 0; fois < 2; ++fois) {
        for (QAction* item : {f.gestion[0], f.gestion[8], f.infor[1]}) {
            for (const char* reponse : {kGestionnaire, kEnseignant, "AUTRE", "<annuler>"}) {
                item->trigger();
                if (std::string(reponse) == "<annuler>")
                    Annule();
                else
                    Repond(reponse);
                EXPECT_TRUE(OutilsOuverts().empty()) << reponse;
                EXPECT_FALSE(ui::Ecrans::EstCharge("motpasse")) << reponse;
                ASSERT_EQ(Boites().size(), 1u) << reponse;
                EXPECT_EQ(Boites()[0].texte, RefusAbime("MotPasse")) << reponse;
                EXPECT_EQ(Boites()[0].icone, ui::Icone::Exclamation);
                EXPECT_EQ(Boites()[0].titre, Etat().TitreMessage);
                RetourAccueil();
            }
        }
    }
    // A sound file still tells a wrong password as such.
    QFile::remove(donnees_.chemin() + "/MotPasse");
    Demarre("1201212" "00000000" + hachages);
    MDI1::Instance().gestion[1]->trigger();
    Repond(kEnseignant);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte, "Mot de passe inexact");
}

}  // namespace
