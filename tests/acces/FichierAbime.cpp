// A damaged password file never opens the manager's tools: each item needs
// the level its own character gives, and a password line that holds no hash
// this program can check is a password nobody can give.

#include <QDir>
#include <QFile>
#include <QMenu>
#include <array>

#include "tests/acces/Acces.h"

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
    // The password file holds these bytes ("<absent>": none; "<dossier>": a
    // folder of that name) when the program starts.
    void Demarre(const std::string& contenu) {
        const QString chemin = donnees_.chemin() + "/motpasse";
        QFile::remove(chemin);
        QDir(chemin).removeRecursively();
        if (contenu == "<dossier>") {
            QDir().mkpath(chemin);
        } else if (contenu != "<absent>") {
            QFile fichier(chemin);
            EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write(contenu.data(), static_cast<qint64>(contenu.size()));
        }
        Redemarre();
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
        // A damaged access string: each character for its own item only.
        {"a 3", "3201212" "00000000" + hachages, {3, 2, 0, 1, 2, 1, 2, 2}},
        {"14 characters", "1201212" "0000000" + hachages, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"a trailing blank", acces + " " + hachages, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"a letter and a blank", "1x0 212" "00000000" + hachages, {1, 0, 0, 0, 2, 1, 2, 2}},
        {"cut to 5 characters", "12012" + hachages, {1, 2, 0, 1, 2, 0, 0, 2}},
        {"an empty access line", hachages, {0, 0, 0, 0, 0, 0, 0, 2}},
        {"a long access line", std::string(300, '2') + hachages, {2, 2, 2, 2, 2, 2, 2, 2}},
        // A damaged hash: a password that is set, which nobody can give.
        {"the teacher's hash cut", acces + fin + ens.substr(0, 40) + fin + fin, {1, 2, 0, 1, 2, 1, 2, 1}},
        {"the manager's hash cut", acces + fin + ens + fin + ges.substr(0, 40) + fin, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"the manager's hash with a blank", acces + fin + fin + ges + " " + fin, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"a hash of other costs", acces + fin + fin + autresCouts + fin, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"passwords scrambled by an earlier program", "0000000" "00000000\r\n\x5A\x4B\x7D\r\n\x61\x52\x83\x55\r\n",
         {0, 0, 0, 0, 0, 0, 0, 2}},
        {"a teacher's scrambled password only", "0000000" "00000000\r\n\x5A\x4B\x7D\r\n\r\n", {0, 0, 0, 0, 0, 0, 0, 1}},
        // Lost lines, or a file that cannot be read: passwords nobody can give.
        {"an empty file", "", {0, 0, 0, 0, 0, 0, 0, 2}},
        {"cut after the access string", acces + fin, {1, 2, 0, 1, 2, 1, 2, 2}},
        {"cut after the teacher's line", "0000000" "00000000" + fin + fin, {0, 0, 0, 0, 0, 0, 0, 2}},
        {"binary", "\x00\x01\xFF\r\n\x80\r\n\x00"s, {0, 0, 0, 0, 0, 0, 0, 2}},
        {"a folder of that name", "<dossier>", {0, 0, 0, 0, 0, 0, 0, 2}},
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
                         Cas{"1201212" "00000000 ", true}}) {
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

}  // namespace
