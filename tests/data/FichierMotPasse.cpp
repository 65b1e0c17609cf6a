/*
 * Tests the password hashes and the three-line password file: the menu access string, the
 * teacher's hash and the manager's hash. MotsDePasse::Empreinte makes a salted hash, EstEmpreinte
 * accepts only this program's exact format, Verifie checks a typed password, and NiveauDonne turns
 * it into level 0, 1 or 2. LitMotsDePasse reads the file at Etat().CheminMotPasse into AccesMenus,
 * the two password fields, MotPasseAbime and CodeEtat. Damage never opens a menu that a password
 * would guard. EcritMotsDePasse writes the three lines back and leaves a lock file beside the
 * password file.
 */
#include "data/FichierMotPasse.h"

#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "data/MotsDePasse.h"
#include "tests/data/Dossier.h"
#include "tests/support/Support.h"

namespace {

using namespace std::string_literals;

// Two hashes made once: hashing is slow on purpose.
const std::string& EmpreinteEnseignant() {
    // A failed hash becomes an empty string, which the first test rejects with ASSERT_FALSE.
    static const std::string empreinte = MotsDePasse::Empreinte("CLASSE:2").value_or("");
    return empreinte;
}
const std::string& EmpreinteGestionnaire() {
    static const std::string empreinte = MotsDePasse::Empreinte("R\\SEAU9").value_or("");
    return empreinte;
}

TEST(MotsDePasse, AHashChecksItsPasswordOnlyAndHoldsNoFormOfIt) {
    const std::string& empreinte = EmpreinteEnseignant();
    ASSERT_FALSE(empreinte.empty());
    EXPECT_TRUE(MotsDePasse::EstEmpreinte(empreinte));
    EXPECT_TRUE(MotsDePasse::Verifie(empreinte, "CLASSE:2"));
    for (const char* autre : {"", "CLASSE:", "CLASSE:22", "classe:2", "R\\SEAU9"})
        EXPECT_FALSE(MotsDePasse::Verifie(empreinte, autre)) << autre;
    // The hash must not carry the password's text.
    EXPECT_EQ(empreinte.find("CLASSE"), std::string::npos);
    // Salted: the same password never gives the same line twice.
    EXPECT_NE(MotsDePasse::Empreinte("CLASSE:2").value_or(""), empreinte);
    // An empty hash verifies nothing, not even an empty password.
    EXPECT_FALSE(MotsDePasse::Verifie("", ""));
}

// NiveauDonne gives 1 for the teacher's password, 2 for the manager's and 0 otherwise. An empty
// hash grants nothing, even to an empty typed password.
TEST(MotsDePasse, ATypedPasswordGrantsTheLevelOfItsHash) {
    const std::string& ens = EmpreinteEnseignant();
    const std::string& ges = EmpreinteGestionnaire();
    struct Cas {
        const char* tape;
        std::string enseignant, gestionnaire;
        int niveau;
    };
    const Cas cas[] = {
        {"CLASSE:2", ens, ges, 1}, {"R\\SEAU9", ens, ges, 2}, {"AUTRE", ens, ges, 0}, {"", ens, ges, 0},
        {"", "", "", 0},           {"CLASSE:2", ens, ens, 2},  // the same for both: the manager's level
        {"CLASSE:2", ens, "", 1},  {"R\\SEAU9", "", ges, 2},
    };
    for (const Cas& c : cas) EXPECT_EQ(MotsDePasse::NiveauDonne(c.tape, c.enseignant, c.gestionnaire), c.niveau) << c.tape;
}

// Only an exact line made by this program counts as a hash. A line with other cost parameters,
// truncation, added characters, a NUL at byte 20, an overlong line or an argon2i line is refused,
// and none of them verifies.
TEST(MotsDePasse, OnlyThisProgramsOwnHashesAreHashes) {
    const std::string& bonne = EmpreinteEnseignant();
    std::string autresCouts = bonne;
    // This relies on the program's own hash carrying "m=65536". Only that parameter is changed, to
    // a larger memory cost.
    autresCouts.replace(autresCouts.find("m=65536"), 7, "m=4194304");
    std::string avecZero = bonne;
    avecZero[20] = '\0';
    const std::string pasDesEmpreintes[] = {
        "",
        "\x5A\x4B\x7D\x5C",  // a password scrambled by shifting its bytes
        bonne.substr(0, bonne.size() - 3),
        bonne + "X",
        " " + bonne,
        autresCouts,
        avecZero,
        std::string(10000, '$'),
        "$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$aGFzaA",
    };
    for (const std::string& ligne : pasDesEmpreintes) {
        EXPECT_FALSE(MotsDePasse::EstEmpreinte(ligne)) << ligne.substr(0, 60);
        EXPECT_FALSE(MotsDePasse::Verifie(ligne, "CLASSE:2")) << ligne.substr(0, 60);
    }
}

// SetUp points CheminMotPasse at "motpasse" in the temporary folder. Lit writes a file under any
// name and reads it through that path.
class FichierMotPasse : public test::ProgrammeTest {
protected:
    void SetUp() override {
        test::ProgrammeTest::SetUp();
        Etat().CheminMotPasse = dossier_.dossier() + "motpasse";
    }
    void Lit(const std::string& contenu, const QString& nom = "motpasse") {
        dossier_.Ecrit(nom, contenu);
        ModuleCommun::LitMotsDePasse();
    }
    test::DossierTemporaire dossier_;
};

// The file is named "MotPasse" but the path says "motpasse", so the lookup ignores letter case.
// Lines end with CR LF.
TEST_F(FichierMotPasse, ReadsTheAccessStringAndBothHashes) {
    const std::string acces = "012210" "2" "20112001";
    Lit(acces + "\r\n" + EmpreinteEnseignant() + "\r\n" + EmpreinteGestionnaire() + "\r\n", "MotPasse");
    const EtatCommun& e = Etat();
    EXPECT_EQ(e.CodeEtat, 0);
    EXPECT_EQ(e.AccesMenus, acces);
    EXPECT_EQ(e.MotPasseEnseignant, EmpreinteEnseignant());
    EXPECT_EQ(e.MotPasseGestionnaire, EmpreinteGestionnaire());
}

// What a password read stands for: none, one of the two hashes, or a
// password nobody can give (a line that holds no hash of a known password).
enum class Lu { Aucun, Enseignant, Gestionnaire, Verrouille };

// Compares a field read back against the two known hashes. Any other non-empty value is taken as a
// password nobody can give.
Lu Nature(const std::string& motPasse) {
    if (motPasse.empty()) return Lu::Aucun;
    if (motPasse == EmpreinteEnseignant()) return Lu::Enseignant;
    if (motPasse == EmpreinteGestionnaire()) return Lu::Gestionnaire;
    return Lu::Verrouille;
}

// The access string is kept as read, whatever its length, when it holds only the digits 0 to 2.
// Otherwise it becomes 15 '2' and both passwords are locked. A missing file opens everything with
// no passwords. A file cut short sets code 1 and locks every password line it did not reach. A
// password line that is not a valid hash locks only that level.
TEST_F(FichierMotPasse, DamageClosesWhatItTouchesAndOnlyAMissingFileOrAnEmptyLineMeansNoPassword) {
    const std::string acces = "1212121" "00000000";
    const std::string& ens = EmpreinteEnseignant();
    const std::string& ges = EmpreinteGestionnaire();
    const std::string fin = "\r\n";
    std::string autresCouts = ges;
    autresCouts.replace(autresCouts.find("m=65536"), 7, "m=4194304");
    const std::string ouvert(15, '0');
    const std::string ferme(15, '2');
    const Lu A = Lu::Aucun, E = Lu::Enseignant, G = Lu::Gestionnaire, V = Lu::Verrouille;
    struct Cas {
        const char* quoi;
        std::string contenu;  // "<absent>": no file; "<dossier>": a folder of that name
        int code;
        std::string acces;
        Lu enseignant, gestionnaire;
    };
    const Cas cas[] = {
        {"intact", acces + fin + ens + fin + ges + fin, 0, acces, E, G},
        {"no file", "<absent>", 1, ouvert, A, A},
        {"both lines empty", acces + fin + fin + fin, 0, acces, A, A},
        {"teacher's line empty", acces + fin + fin + ges + fin, 0, acces, A, G},
        // The access string as it stands, whatever its length.
        {"14 characters", "1212121" "0000000" + fin + ens + fin + ges + fin, 0, "1212121" "0000000", E, G},
        {"long access line", std::string(300, '2') + fin + ens + fin + ges + fin, 0, std::string(300, '2'), E, G},
        {"no final line end", acces + fin + ens + fin + ges, 0, acces, E, G},
        {"line feeds only", acces + "\n\n" + ges + "\n", 0, acces, A, G},
        // A line that is no hash of this program: a password nobody can give.
        {"teacher's hash cut", acces + fin + ens.substr(0, 30) + fin + ges + fin, 0, acces, V, G},
        {"manager's hash with a blank", acces + fin + ens + fin + ges + " " + fin, 0, acces, E, V},
        {"manager's hash of other costs", acces + fin + ens + fin + autresCouts + fin, 0, acces, E, V},
        {"another program's hash", acces + fin + "$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$aGFzaA" + fin + fin, 0, acces,
         V, A},
        {"scrambled passwords of earlier files", acces + "\r\n\x5A\x4B\x7D\r\n\x61\x52\x83\x55\r\n", 0, acces, V, V},
        {"a line of blanks", acces + fin + "  " + fin + fin, 0, acces, V, A},
        {"long password line", acces + fin + std::string(300, 'A') + fin + ges + fin, 0, acces, V, G},
        // Lines the file has lost: passwords nobody can give.
        {"cut in the access string", "12121", 1, "12121", V, V},
        {"access string only", acces + fin, 1, acces, V, V},
        {"cut in the teacher's hash", acces + fin + ens.substr(0, 30), 1, acces, V, V},
        {"cut after the teacher's hash", acces + fin + ens + fin, 1, acces, E, V},
        // No access string, or a file that cannot be read as text: every
        // item needs the manager, whose password nobody can give.
        {"empty", "", 1, ferme, V, V},
        {"access line empty", fin + ens + fin + ges + fin, 1, ferme, V, V},
        {"binary access line", "\x00\xFF\x01\x1A"s + fin + ens + fin + ges + fin, 1, ferme, V, V},
        {"a folder of that name", "<dossier>", 1, ferme, V, V},
        // An access line that holds anything but the levels 0, 1 and 2.
        {"a byte-order mark before the levels", "\xEF\xBB\xBF" + acces + fin + ens + fin + ges + fin, 1, ferme, V, V},
        {"a blank before the levels", " " + acces + fin + ens + fin + ges + fin, 1, ferme, V, V},
        {"a word", "bonjour" + fin + fin + fin, 1, ferme, V, V},
        {"a 3 in the access string", "1232121" "00000000" + fin + ens + fin + ges + fin, 1, ferme, V, V},
        {"a 9 beyond the seventh", "1212121" "00090000" + fin + ens + fin + ges + fin, 1, ferme, V, V},
        {"a trailing blank", acces + " " + fin + ens + fin + ges + fin, 1, ferme, V, V},
        {"a letter", "12x2121" "00000000" + fin + ens + fin + ges + fin, 1, ferme, V, V},
        {"a byte over 127", "1212121" "0000000\xE9" + fin + fin + fin, 1, ferme, V, V},
    };
    // SetUp runs again for each case so that every case starts from a reset Etat().
    for (const Cas& c : cas) {
        SetUp();
        QFile::remove(dossier_.chemin("motpasse"));
        // This clears a folder left by the "<dossier>" case.
        QDir(dossier_.chemin("motpasse")).removeRecursively();
        if (c.contenu == "<dossier>")
            QDir().mkpath(dossier_.chemin("motpasse"));
        else if (c.contenu != "<absent>")
            dossier_.Ecrit("motpasse", c.contenu);
        // The marker checks that the teacher's field is always rewritten. Kept, it would read as
        // locked even where no password is expected.
        Etat().MotPasseEnseignant = "left from before";
        ModuleCommun::LitMotsDePasse();
        const EtatCommun& e = Etat();
        EXPECT_EQ(e.CodeEtat, c.code) << c.quoi;
        EXPECT_EQ(e.AccesMenus, c.acces) << c.quoi;
        EXPECT_EQ(Nature(e.MotPasseEnseignant), c.enseignant) << c.quoi;
        EXPECT_EQ(Nature(e.MotPasseGestionnaire), c.gestionnaire) << c.quoi;
        // A damaged file is noted, so that a refusal can name it.
        EXPECT_EQ(e.MotPasseAbime, c.acces == ferme ? dossier_.dossier() + "motpasse" : "") << c.quoi;
    }
}

// A truncated hash and a non-hash line grant level 0 to any typed password, empty included.
TEST_F(FichierMotPasse, APasswordNobodyCanGiveGrantsNoLevel) {
    Lit("1212121" "00000000\r\n" + EmpreinteEnseignant().substr(0, 40) + "\r\n\x61\x52\x83\x55\r\n");
    const EtatCommun& e = Etat();
    for (const char* tape : {"CLASSE:2", "R\\SEAU9", "", "A"})
        EXPECT_EQ(MotsDePasse::NiveauDonne(tape, e.MotPasseEnseignant, e.MotPasseGestionnaire), 0) << tape;
}

// EcritMotsDePasse takes the path, the access string and the two hashes. It writes three CR LF
// lines, and an empty hash becomes an empty line that reads back as no password.
TEST_F(FichierMotPasse, WritesThreeLinesAndReadsThemBack) {
    const std::string acces = "0120120" "21002112";
    ASSERT_TRUE(ModuleCommun::EcritMotsDePasse(Etat().CheminMotPasse, acces, "", EmpreinteGestionnaire()));
    EXPECT_EQ(dossier_.Lit("motpasse"), acces + "\r\n\r\n" + EmpreinteGestionnaire() + "\r\n");
    ModuleCommun::LitMotsDePasse();
    EXPECT_EQ(Etat().CodeEtat, 0);
    EXPECT_EQ(Etat().AccesMenus, acces);
    EXPECT_EQ(Etat().MotPasseEnseignant, "");
    EXPECT_EQ(Etat().MotPasseGestionnaire, EmpreinteGestionnaire());
    EXPECT_EQ(dossier_.Noms(), QStringList({".motpasse-verrou", "motpasse"}));
}

// An existing file whose name differs only in case is overwritten in place under its own name.
TEST_F(FichierMotPasse, ReplacesTheFileWhateverTheCaseOfItsName) {
    dossier_.Ecrit("MOTPASSE", "2222222" "00000000\r\n\r\n\r\n");
    ASSERT_TRUE(ModuleCommun::EcritMotsDePasse(Etat().CheminMotPasse, std::string(15, '0'), "", ""));
    EXPECT_EQ(dossier_.Noms(), QStringList({".MOTPASSE-verrou", "MOTPASSE"}));
    EXPECT_EQ(dossier_.Lit("MOTPASSE"), std::string(15, '0') + "\r\n\r\n\r\n");
}

TEST_F(FichierMotPasse, AFolderThatCannotBeWrittenIsReported) {
    // A path whose folder does not exist makes the write return false.
    EXPECT_FALSE(ModuleCommun::EcritMotsDePasse(dossier_.dossier() + "absent/motpasse", std::string(15, '0'), "", ""));
}

}  // namespace
