#pragma once
// The cutting of the free lines that a teacher types for activities 4, 5, 8
// and 9: the words to illustrate, whether a determiner stands before each,
// and the words to show. Plain logic over the shared lists; the player
// copies the word captions into its labels.

#include <array>
#include <string>

namespace LignesLecon {

// Words are cut at a blank or an apostrophe ("l'arbre" gives "l" and "arbre").
bool EstSeparateur(char c);

// PrefereCategorie(i) = -1 when the word that ends at position p (1-based)
// of the line is a determiner, else 0. A separator at p itself is passed
// over, so that "l' arbre" or a double blank still reach the word before;
// p = 0 or less looks at no word.
void EstDeterminant(const std::string& ligne, int p, int i);

// Activity 4: MotsLecon(i) = the last word of ItemsLecon(i), with the
// determiner preference of the word before it, for i = 1..30; then the
// pictures of the 30 words are looked up.
void DernierMotGroupe();

// Activity 8, item k (1 or 2) held in partieAffichee: MotsLecon(k) and
// EtiquettesLecons(k) get its last word in lower case, without a period;
// partieAffichee becomes the item in lower case with that word replaced by
// as many blanks; pointFinal is -1 when the item had a period, else 0. The
// caller looks the pictures up once both items are cut.
void DecoupeMotAEcrire(int k, std::string& partieAffichee, int& pointFinal);

// Activity 5 reads a sentence: what follows its first period after a word
// in parentheses is not shown. Activity 9 reads a text and shows it whole.
enum class ModeAnalyse { Phrase, Texte };

constexpr int kDerniereEtiquette = 30;

// The words shown outside the parentheses, one caption per word label
// (Label1(0..30)), with the punctuation attached to it.
struct EtiquettesMots {
    std::array<std::string, kDerniereEtiquette + 1> textes{};
    // DerniereEtiquette: the last caption that is not empty (0 when none is).
    int derniere = 0;
};

// MotsLecon and NumerosChoix hold 30 words in parentheses.
constexpr int kMotsEntreParenthesesMax = 30;

// Cuts a line of activity 5 or 9. The first n words in parentheses (at most
// motsDemandes, at most 30) go to EtiquettesLecons(1..n) and MotsLecon(1..n)
// with their determiner preference and their pictures; NumerosChoix(j) is
// the label before which word j stands (-1 for the others of 0..30). A word
// in parentheses after those is shown as a plain word of the line, without
// its parentheses (joined to an elided word before it, as in "l'arbre"). In
// sentence mode CodeEtat becomes the number of words in parentheses met
// before the first period (the words to find); in text mode it is 0.
// Returns n.
int AnalyseTexte(const std::string& ligne, ModeAnalyse mode, EtiquettesMots& etiquettes,
                 int motsDemandes = kMotsEntreParenthesesMax);

}  // namespace LignesLecon
