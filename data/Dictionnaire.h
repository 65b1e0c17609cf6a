#pragma once
// The word-to-picture look-up over the word list "mots.dic" and the data
// tables "donnee.dic" held in TablesDictionnaire.

#include <string>

namespace ModuleCommun {

// For each word i of MotsLecon(1..nombreMots) (at most 30), sets
// NumerosDessins(i) to its picture number, 0 when none. In activities 1, 2,
// 3 and 6 it first sets PrefereCategorie(i) to -1. MotCourant is scratch.
void TrouveDessinsMots(int& nombreMots);

}  // namespace ModuleCommun

// The steps of the look-up, shared with the word-list compiler so that the
// list is built the way it is read.
namespace Dictionnaire {

constexpr char kSeparateur = 14;
constexpr int kTailleBloc = 192;
constexpr int kTailleFenetre = 410;
constexpr int kRecul = 36;  // the window starts this many bytes before its block
constexpr int kLongueurCle = 6;
constexpr int kMaxCles = 110;
constexpr int kLignesDonnees = 537;
constexpr std::size_t kTailleMaxDonnees = 32768;  // donnee.dic stays below it
constexpr int kSansTerminaison = 254;
constexpr int kDessinNez = 731;

// A word as the look-up compares it: Windows-1252 lower case, accented
// capitals included.
std::string Minuscules(std::string mot);

// Cuts the grammatical ending off `mot` (already in lower case): returns its
// code (226 to 254) and leaves the stem in `radical`, with "-" after a
// one-letter stem. Returns 0 when the ending leaves no stem.
int SepareTerminaison(const std::string& mot, std::string& radical);

// The stem coded by graphemes: two-letter cells of `digrammes` first, else
// the letters of `lettres`. Empty when no character is in the tables.
std::string CodeRadical(const std::string& radical, const std::string& digrammes, const std::string& lettres);

// The stem with its accents folded, the key of the block search.
std::string CleRecherche(const std::string& radical);

// The block (1 to nbCles) whose window holds the stems of `cle`;
// cles[1..nbCles] are sorted in character-code order.
int ChercheBloc(const std::string& cle, const std::string* cles, int nbCles);

}  // namespace Dictionnaire
