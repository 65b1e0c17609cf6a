#pragma once
// The rules of activities 6 (the best sentence for a picture) and 7 (a
// sentence's parts put back in order) that need no screen: the choice of the
// items, the sentences and parts laid out, the judging and its penalties.
// They read and write the shared record.

#include <string>
#include <vector>

namespace ReglesFeuille4 {

// What the card does once an item is answered, before the next item.
enum class SuiteItem {
    Rien,      // the next item at once
    Attente,   // a 2 s pause first
    Gain,      // the new picture blinks; the lesson ends when the card is full
    Perte,     // the lost picture blinks
    FinLecon,  // the lesson ends at once, without a blink
};

// --- Activity 6

constexpr int kRangsPhrases = 4;
constexpr int kEssaisPhrase = 4;

// The pair presented next (0..11): the twelve in record order, then drawn
// away from the history and from the pair just shown. RangItem moves on.
int ChoisitPaire6(int precedent);
// MotsLecon(1) the pair's word, NumerosChoix(0..3) the pair and three other
// pairs, ItemsLecon(1..4) their sentences in that order.
void PlacePhrases6(int paire);
// Shuffles ItemsLecon(1..4); returns the row of the pair's sentence.
int MelangePhrases6();
// The sentence row (1..4) under a click on the background, in design
// pixels; 0 between the rows and outside their column.
int RangSousClic6(double x, double y);
// A wrong row: the first two of an item cost 5 points each. essais counts
// the tries left.
void RangFaux6(int& essais);
// The right row, found with essais tries left (4 at the first try).
SuiteItem PhraseTrouvee6(int essais, int paire);

// --- Activity 7

constexpr int kPartiesMax = 6;

// The parts of a sentence, in order, blanks kept: the first "." cuts as a
// "/" does, and what follows the last cut is left out. A text without a cut
// is one part; parts beyond the sixth join the sixth.
std::vector<std::string> DecoupePhrase7(const std::string& phrase);
// The sentence presented next (1..12), as for activity 6.
int ChoisitPhrase7(int precedent);
// Lays out sentence `item`: MotsLecon(1..6) its parts (empty past the
// last), EtiquettesLecons(1..n) the parts in display order and
// NumerosDessins(1..n) their places in the sentence, at most one part in its
// own place. Returns n.
int PrepareParties7(int item);
// What a part placed adds to the sentence being built.
std::string TexteBande7(const std::string& partie, bool derniere);
// The sentence is complete, after `erreurs` wrong parts.
SuiteItem PhraseComplete7(int erreurs, int nbParties, int item);

}  // namespace ReglesFeuille4
