// What a writer saves, its reader reads back: a file that its reader's
// bound would refuse is refused when it is saved, and the old one stays.

#include <functional>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "data/FichierLecons.h"
#include "data/FichierMotPasse.h"
#include "data/FichierParametres.h"
#include "data/TexteFichier.h"
#include "tests/data/Dossier.h"

namespace {

using namespace ModuleCommun;

// A sequence of n entries: "101 " n times, the line then ended by CR LF.
std::string LigneSequence(std::size_t entrees) {
    std::string ligne;
    ligne.reserve(entrees * 4);
    for (std::size_t i = 0; i < entrees; ++i) ligne += "101 ";
    return ligne;
}

// One writer: the file it writes, what it writes given a length of its
// free text, how long its file is for that length, and whether the reader
// gave that text back.
struct Ecrivain {
    const char* quoi;
    const char* nom;
    std::function<bool(std::size_t longueur)> ecrit;    // true when it reported success
    std::function<std::size_t(std::size_t longueur)> taille;
    std::function<bool(std::size_t longueur)> relu;
};

std::string Dossier(std::size_t longueur) { return "/" + std::string(longueur - 2, 'E') + "/"; }
std::string Hachage(std::size_t longueur) { return std::string(longueur, 'h'); }
const std::string kAcces = "111111100000000";

std::vector<Ecrivain> TousLesEcrivains(const std::string& dossier) {
    const std::string parametres = dossier + "defaut";
    const std::size_t resteParametres = 41;  // the options and the reserved values
    return {
        {"sequence (entries)", "sequence.qob",
         [](std::size_t n) {
             EcritSequence(LigneSequence(n));
             return Etat().CodeEtat == 0;
         },
         [](std::size_t n) { return 4 * n + 2; },
         [](std::size_t n) {
             LitSequence();
             return Etat().LigneSequence == LigneSequence(n);
         }},
        {"settings (pupils' folder)", "defaut",
         [parametres](std::size_t n) {
             Etat().DossierEleves = Dossier(n);
             EcritParametres(parametres);
             return Etat().CodeEtat == 0;
         },
         [](std::size_t n) { return n + 1 + resteParametres; },
         [parametres](std::size_t n) {
             Etat().DossierEleves.clear();
             LitParametres(parametres);
             return Etat().CodeEtat == 0 && Etat().DossierEleves == Dossier(n);
         }},
        {"passwords (a hash)", "motpasse",
         [](std::size_t n) { return EcritMotsDePasse(Etat().CheminMotPasse, kAcces, Hachage(n), "g"); },
         [](std::size_t n) { return kAcces.size() + n + 1 + 6; },
         [](std::size_t n) {
             LitMotsDePasse();
             return Etat().AccesMenus == kAcces && Etat().MotPasseEnseignant == Hachage(n);
         }},
    };
}

class Ecrivains : public test::DonneesPrivees {};

// The longest text whose file the reader still takes, found from the
// writer's own sizes.
std::size_t PlusLongueLue(const Ecrivain& ecrivain) {
    std::size_t longueur = 2;
    while (ecrivain.taille(longueur + 1) <= kTailleMaxPetitFichier) ++longueur;
    return longueur;
}

TEST_F(Ecrivains, WhatTheReaderWouldRefuseIsRefusedWhenSavedAndTheOldFileStays) {
    for (const Ecrivain& ecrivain : TousLesEcrivains(dossier_.dossier())) {
        // Sizes as the writer makes them, checked on a small file first.
        ASSERT_TRUE(ecrivain.ecrit(10)) << ecrivain.quoi;
        ASSERT_EQ(dossier_.Lit(ecrivain.nom).size(), ecrivain.taille(10)) << ecrivain.quoi;

        const std::size_t longueur = PlusLongueLue(ecrivain);
        EXPECT_TRUE(ecrivain.ecrit(longueur)) << ecrivain.quoi << ": the longest file the reader takes";
        EXPECT_TRUE(ecrivain.relu(longueur)) << ecrivain.quoi << ": read back whole";

        const std::string avant = dossier_.Lit(ecrivain.nom);
        EXPECT_FALSE(ecrivain.ecrit(longueur + 1)) << ecrivain.quoi << ": one longer is refused";
        EXPECT_EQ(dossier_.Lit(ecrivain.nom), avant) << ecrivain.quoi << ": the old file stays";
        EXPECT_TRUE(ecrivain.relu(longueur)) << ecrivain.quoi;
    }
}

// The case that was seen: a sequence of 65,536 entries was saved as done
// and read back empty.
TEST_F(Ecrivains, ASequenceOf65536EntriesIsRefusedNotSavedToReadBackEmpty) {
    dossier_.Ecrit("sequence.qob", "101 102 \r\n");
    EcritSequence(LigneSequence(65535));
    EXPECT_EQ(Etat().CodeEtat, 0);
    LitSequence();
    EXPECT_EQ(Etat().LigneSequence.size(), 4u * 65535);
    EcritSequence(LigneSequence(65536));
    EXPECT_EQ(Etat().CodeEtat, 1);
    LitSequence();
    EXPECT_EQ(Etat().LigneSequence.size(), 4u * 65535);
}

}  // namespace
