// The shipped word list and data tables: how they load, how they fail, and
// the round trip from the readable word list.

#include <QFile>
#include <fstream>
#include <functional>
#include <set>
#include <gtest/gtest.h>
#include <sstream>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "app/depart.h"
#include "data/Chargement.h"
#include "data/Dictionnaire.h"
#include "tests/support/Support.h"
#include "ui/Application.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

// A missing or unreadable file gives an empty string, because the stream fails without throwing.
std::string LitOctets(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

void EcritOctets(const std::string& chemin, const std::string& octets) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file.
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}

std::string Livre(const char* nom) { return test::DossierDonneesLivre().toStdString() + "/" + nom; }

// The lines of a data tables file, without their line ends.
std::vector<std::string> Lignes(const std::string& octets) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    // Splits on CRLF only. Bytes after the last CRLF are dropped, and a lone LF stays inside its
    // line. Joint puts a CRLF after every line, so Joint(Lignes(x)) gives x back only when x ends
    // with CRLF.
    for (std::size_t fin; (fin = octets.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(octets.substr(debut, fin - debut));
    return lignes;
}

std::string Joint(const std::vector<std::string>& lignes) {
    std::string texte;
    for (const std::string& ligne : lignes) texte += ligne + "\r\n";
    return texte;
}

// The shipped files must match, byte for byte, what the word compiler built into
// QUOBEL_MOTS_CONSTRUITS. The failure message says which file to copy over.
TEST(DictionnaireLivre, IsWhatTheCompilerBuildsFromTheWordList) {
    for (const char* nom : {"mots.dic", "donnee.dic"}) {
        const std::string livre = LitOctets(Livre(nom));
        EXPECT_FALSE(livre.empty()) << nom;
        EXPECT_TRUE(livre == LitOctets(std::string(QUOBEL_MOTS_CONSTRUITS) + "/" + nom))
            << nom << " differs from the compiler's: copy build/mots/" << nom << " into donnees/";
    }
}

TEST(DictionnaireLivre, StaysWithinItsLimits) {
    const std::string donnees = LitOctets(Livre("donnee.dic"));
    EXPECT_LT(donnees.size(), Dictionnaire::kTailleMaxDonnees);
    const std::vector<std::string> lignes = Lignes(donnees);
    ASSERT_GE(lignes.size(), 537u);
    // Integer division: a trailing piece shorter than six bytes is no key, as LimitsThatStillLoad
    // shows.
    EXPECT_LE(lignes[535].size() / 6, 110u);
    EXPECT_LE(LitOctets(Livre("mots.dic")).size(), 110u * 192u);
}

// Each test loads from a fresh copy of the shipped data. TexteDictionnaire is preset to "avant",
// so a failed load can be seen to leave it untouched.
class Chargement : public test::ProgrammeTest {
protected:
    void SetUp() override {
        test::ProgrammeTest::SetUp();
        donnees_ = std::make_unique<test::CopieDonnees>();
        Etat().DossierDonnees = donnees_->dossier();
        Etat().TexteDictionnaire = "avant";
    }
    void TearDown() override {
        donnees_.reset();
        test::ProgrammeTest::TearDown();
    }
    std::string Chemin(const char* nom) const { return donnees_->dossier() + nom; }

    // Rewrites line `numero` (from 1) of the data tables.
    void ChangeLigne(int numero, const std::string& texte) const {
        std::vector<std::string> lignes = Lignes(LitOctets(Chemin("donnee.dic")));
        // numero is not checked: the line must exist. Rewriting through Lignes and Joint drops any
        // bytes after the last CRLF.
        lignes[numero - 1] = texte;
        EcritOctets(Chemin("donnee.dic"), Joint(lignes));
    }

    std::unique_ptr<test::CopieDonnees> donnees_;
};

TEST_F(Chargement, LoadsTheShippedTables) {
    std::string enDefaut;
    // On failure, enDefaut receives the path of the file at fault.
    ASSERT_TRUE(ModuleCommun::ChargeDictionnaires(enDefaut));
    const EtatCommun& e = Etat();
    EXPECT_EQ(e.TexteDictionnaire, LitOctets(Livre("mots.dic")));
    const std::vector<std::string> lignes = Lignes(LitOctets(Livre("donnee.dic")));
    EXPECT_EQ(e.TableDigrammes, lignes[0] + lignes[1] + lignes[2]);
    EXPECT_EQ(e.TableLettres, lignes[3]);
    for (int k = 1; k <= 255; ++k) EXPECT_EQ(e.TerminaisonsClasses[k], lignes[278 + k]) << k;
    EXPECT_EQ(e.NbCles, static_cast<int>(lignes[535].size() / 6));
    EXPECT_EQ(e.ClesBlocs[1], lignes[535].substr(0, 6));
    EXPECT_EQ(e.ClesBlocs[e.NbCles], lignes[535].substr(6 * (e.NbCles - 1), 6));
    // The keys are strictly ascending, which the block search needs.
    for (int c = 2; c <= e.NbCles; ++c) EXPECT_LT(e.ClesBlocs[c - 1], e.ClesBlocs[c]);
}

TEST_F(Chargement, FileNamesMatchWithoutLetterCase) {
    // The file is found although its name differs in letter case.
    QFile::rename(donnees_->chemin() + "/mots.dic", donnees_->chemin() + "/Mots.DIC");
    std::string enDefaut;
    EXPECT_TRUE(ModuleCommun::ChargeDictionnaires(enDefaut));
    EXPECT_EQ(Etat().TexteDictionnaire, LitOctets(Livre("mots.dic")));
}

TEST_F(Chargement, LimitsThatStillLoad) {
    std::string donnees = LitOctets(Chemin("donnee.dic"));
    // Padding with spaces after the last CRLF reaches 32767 bytes, the largest size that loads,
    // and leaves the lines as they were. At 32768 the load fails, as below.
    EcritOctets(Chemin("donnee.dic"), donnees + std::string(32767 - donnees.size(), ' '));
    std::string enDefaut;
    EXPECT_TRUE(ModuleCommun::ChargeDictionnaires(enDefaut));

    std::string cles;
    for (int c = 0; c < 110; ++c) cles += "cle" + std::to_string(100 + c);
    // Keys "cle100" to "cle209" are 110 keys of 6 bytes each, plus 5 bytes: 665 / 6 = 110 keys.
    ChangeLigne(536, cles + "12345");  // the 5 bytes after the last key are no key
    EXPECT_TRUE(ModuleCommun::ChargeDictionnaires(enDefaut));
    EXPECT_EQ(Etat().NbCles, 110);
    EXPECT_EQ(Etat().ClesBlocs[110], "cle209");
}

// Each case damages one file and expects a failed load with that file's path in enDefaut. The
// shared state must stay as it was: TexteDictionnaire still "avant" and NbCles still 0.
TEST_F(Chargement, FailureNamesTheFileAndKeepsTheTables) {
    struct Cas {
        const char* quoi;
        const char* fichier;
        std::function<void()> abime;
    };
    const std::string valide = LitOctets(Chemin("donnee.dic"));
    const Cas cas[] = {
        {"mots.dic absent", "mots.dic", [&] { donnees_->Supprime("mots.dic"); }},
        {"donnee.dic absent", "donnee.dic", [&] { donnees_->Supprime("donnee.dic"); }},
        {"32 768 octets", "donnee.dic",
         [&] { EcritOctets(Chemin("donnee.dic"), valide + std::string(32768 - valide.size(), ' ')); }},
        {"536 lignes", "donnee.dic",
         [&] {
             std::vector<std::string> lignes = Lignes(valide);
             lignes.resize(536);
             EcritOctets(Chemin("donnee.dic"), Joint(lignes));
         }},
        {"111 clés", "donnee.dic", [&] { ChangeLigne(536, std::string(111 * 6, 'a')); }},
        {"aucune clé", "donnee.dic", [&] { ChangeLigne(536, "abcde"); }},
        {"table trop longue", "donnee.dic", [&] { ChangeLigne(3, std::string(700, 'x')); }},
    };
    for (const Cas& c : cas) {
        // Both files are restored first, because the previous case damaged one of them.
        EcritOctets(Chemin("donnee.dic"), valide);
        EcritOctets(Chemin("mots.dic"), LitOctets(Livre("mots.dic")));
        c.abime();
        std::string enDefaut;
        EXPECT_FALSE(ModuleCommun::ChargeDictionnaires(enDefaut)) << c.quoi;
        EXPECT_EQ(enDefaut, Chemin(c.fichier)) << c.quoi;
        EXPECT_EQ(Etat().TexteDictionnaire, "avant") << c.quoi;
        EXPECT_EQ(Etat().NbCles, 0) << c.quoi;
    }
}

// With tables one byte too large, Form_Load still returns true. After one tick of the test clock,
// exactly one message names the damaged file, and the program is marked as ended.
TEST_F(Chargement, StartScreenStopsOnDamagedTables) {
    const std::string valide = LitOctets(Chemin("donnee.dic"));
    EcritOctets(Chemin("donnee.dic"), valide + std::string(32768 - valide.size(), ' '));
    auto* ecran = new depart();
    ASSERT_TRUE(ecran->Form_Load());
    ui::Horloge::Avance(1);
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    EXPECT_EQ(VersUtf8(ui::MessagesTest::Montres().front().texte),
              "Le fichier «" + Chemin("donnee.dic") + "» est absent ou défectueux.");
    EXPECT_TRUE(ui::ProgrammeTermine());
}

// The readable word list: spelling, picture, word class, category.
struct Forme {
    // Converted from the source's UTF-8 at reading, so it compares with the program's own text.
    std::string mot;  // Windows-1252
    int dessin;
    std::string classe;
    int categorie;
};

// Reads tab-separated lines and skips blank lines and lines starting with '#'. std::stoi throws
// when the picture or category field is not a number. A missing file gives an empty list, which
// the tests check for.
std::vector<Forme> FormesSource() {
    std::ifstream fichier(QUOBEL_MOTS_SOURCE);
    std::vector<Forme> formes;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::stringstream flux(ligne);
        std::string mot, dessin, classe, categorie;
        std::getline(flux, mot, '\t');
        std::getline(flux, dessin, '\t');
        std::getline(flux, classe, '\t');
        std::getline(flux, categorie, '\t');
        formes.push_back({Cp1252(mot), std::stoi(dessin), classe, std::stoi(categorie)});
    }
    return formes;
}

// Upper case through Qt, so accented letters such as é become É before the conversion back to
// Windows-1252.
std::string Capitales(const std::string& mot) { return ui::VersCp1252(ui::Q(mot).toUpper()); }

class ListeDeMots : public test::ProgrammeTest {
protected:
    void SetUp() override {
        test::ProgrammeTest::SetUp();
        // Uses the shipped folder itself, which these tests only read.
        Etat().DossierDonnees = test::DossierDonneesLivre().toStdString() + "/";
        std::string enDefaut;
        ASSERT_TRUE(ModuleCommun::ChargeDictionnaires(enDefaut));
    }
};

TEST_F(ListeDeMots, EveryPictureHasAWord) {
    std::set<int> dessins;
    for (const Forme& forme : FormesSource()) dessins.insert(forme.dessin);
    // The picture numbers are exactly 1 to 1164 plus 1410, 1165 in all.
    for (int n = 1; n <= 1164; ++n) EXPECT_EQ(dessins.count(n), 1u) << n;
    EXPECT_EQ(dessins.count(1410), 1u);
    EXPECT_EQ(dessins.size(), 1165u);
}

TEST_F(ListeDeMots, EveryWordOfThePictureManifestIsListedWithItsNumber) {
    // Manifest lines hold number, file and word. Lines without a word are not counted, and there
    // must be exactly 1165 words, each listed with its number.
    std::ifstream manifeste(QUOBEL_SOURCE_DIR "/images/manifeste.tsv");
    if (!manifeste) GTEST_SKIP() << "no picture manifest in this tree";
    std::set<std::pair<std::string, int>> listes;
    for (const Forme& forme : FormesSource()) listes.insert({forme.mot, forme.dessin});
    std::string ligne;
    int lignes = 0;
    while (std::getline(manifeste, ligne)) {
        std::stringstream flux(ligne);
        std::string numero, fichier, mot;
        std::getline(flux, numero, '\t');
        std::getline(flux, fichier, '\t');
        std::getline(flux, mot, '\t');
        if (mot.empty()) continue;
        ++lignes;
        EXPECT_EQ(listes.count({Cp1252(mot), std::stoi(numero)}), 1u) << numero << " " << mot;
    }
    EXPECT_EQ(lignes, 1165);
}

// The picture of a noun of the word list (UTF-8), whatever its number.
int DessinDuNom(const std::string& nom) {
    // The first entry with that spelling that is not a verb. An absent noun records a test failure
    // and gives -1.
    for (const Forme& forme : FormesSource())
        if (forme.mot == Cp1252(nom) && forme.classe != "verbe") return forme.dessin;
    ADD_FAILURE() << nom << " is not listed";
    return -1;
}

// Each row gives a word, the preference for its slot, and the noun whose picture it should get.
// Preferences -1 and 0 choose between homographs such as rame and rameur, or lit and lecture.
TEST_F(ListeDeMots, HomographsStemsAndPlurals) {
    struct Cas {
        const char* mot;
        int preference;
        const char* dessin;  // the noun whose picture it gets; "" for none
    } const cas[] = {
        {"rame", -1, "rame"},   {"rame", 0, "rameur"},   {"rames", -1, "rame"},  {"rament", -1, "rameur"},
        {"lit", -1, "lit"},     {"lit", 0, "lecture"},   {"lits", 0, "lit"},     {"lis", -1, "lecture"},
        {"chat", -1, "chat"},   {"chats", 0, "chat"},    {"chatte", -1, "chatte"},  // t, ts, te
        {"ami", -1, "ami"},     {"amis", -1, "amis"},                               // each its own picture
        {"lion", -1, "lion"},   {"lions", -1, "lion"},   {"ponts", -1, "pont"},  {"dents", -1, "dent"},
        {"lait", -1, "lait"},   {"pion", -1, "pion"},                               // one-letter stems
        {"chevaux", -1, "cheval"}, {"bateaux", -1, "bateau"}, {"œufs", -1, "œuf"}, {"NŒUD", -1, "nœud"},
        {"piñata", -1, "piñata"}, {"canoë", -1, "canoë"}, {"maïs", -1, "maïs"},  {"maison", -1, "maison"},
        {"pomme de terre", -1, "pomme-de-terre"}, {"Pommes de terre.", -1, "pomme-de-terre"},  // blanks or hyphens
        {"pomme", -1, "pomme"},
        {"nez", -1, "nez"},     {"NEZ", 0, "nez"},       {"le", -1, ""},         {"il", -1, ""},
    };
    // Pins the number that Recherche's NezIsAlways731 expects.
    EXPECT_EQ(DessinDuNom("nez"), 731);
    EtatCommun& e = Etat();
    e.Activite = 7;
    for (const Cas& c : cas) {
        e.MotsLecon[1] = Cp1252(c.mot);
        e.PrefereCategorie[1] = c.preference;
        // TrouveDessinsMots takes the count by non-const reference, so a variable is passed.
        int un = 1;
        ModuleCommun::TrouveDessinsMots(un);
        // An empty noun ("") means no picture, which TrouveDessinsMots reports as 0.
        EXPECT_EQ(e.NumerosDessins[1], *c.dessin ? DessinDuNom(c.dessin) : 0) << c.mot << " " << c.preference;
    }
}

// Each form of the list comes back with its picture in five spellings: as it is, in capitals, with
// a comma, with a period, and with a capital initial plus a period.
TEST_F(ListeDeMots, EveryFormComesBackWithItsPicture) {
    const std::vector<Forme> formes = FormesSource();
    ASSERT_FALSE(formes.empty());
    EtatCommun& e = Etat();
    e.Activite = 4;
    int fautes = 0;
    for (const Forme& forme : formes) {
        const std::string capitales = Capitales(forme.mot);
        const std::string variantes[] = {forme.mot, capitales, forme.mot + ",", forme.mot + ".",
                                         capitales.substr(0, 1) + forme.mot.substr(1) + "."};
        int n = 0;
        for (const std::string& variante : variantes) {
            ++n;
            e.MotsLecon[n] = variante;
            // Categories 4 to 8 ask for preference -1, the others for 0.
            e.PrefereCategorie[n] = forme.categorie >= 4 && forme.categorie <= 8 ? -1 : 0;
        }
        ModuleCommun::TrouveDessinsMots(n);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(e.NumerosDessins[i], forme.dessin) << VersUtf8(e.MotsLecon[i]);
            // Stops the test after more than 20 mismatches, so a broken look-up does not flood the
            // output.
            if (e.NumerosDessins[i] != forme.dessin && ++fautes > 20) FAIL() << "too many";
        }
    }
}

}  // namespace
