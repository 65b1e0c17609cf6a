/*
 * Picks, lays out and judges the items of activities 6 and 7 by reading and writing the shared
 * record returned by Etat(). Both activities first walk the twelve items in order through
 * RangItem, then draw them away from HistoriqueItems and from the item just shown. For activity 6,
 * ChoisitPaire6, PlacePhrases6 and MelangePhrases6 run in that order: the layout fills
 * NumerosChoix and ItemsLecon, and the shuffle reports the row where the right sentence landed.
 * Activity 7 cuts a sentence into parts and shuffles them until at most one sits in its own place;
 * TexteBande7 then rebuilds the sentence part by part.
 */
#include "lessons/ReglesActivites67.h"

#include <algorithm>
#include <utility>

#include "commun/EtatCommun.h"
#include "data/ValidationLecons.h"
#include "lessons/ReglesFeuille4.h"
#include "ui/Hasard.h"

namespace ReglesFeuille4 {

namespace {

// The number of items walked in order before draws begin, and the size of each draw.
constexpr int kItemsLecon = 12;
// Past this many draws the item drawn is kept whatever it is.
constexpr int kTiragesItem = 100;
// The draws that a broken generator could make endless stop here.
constexpr int kTiragesMax = 1000;

// Where the word and the sentence of an activity-6 pair lie.
int IndiceMot6(int paire) { return 15 + 2 * paire; }
// Pair p's word is label 15 + 2p and its sentence is the label right after it: pair 0 uses labels
// 15 and 16, pair 11 uses 37 and 38.
int IndicePhrase6(int paire) { return 16 + 2 * paire; }

// The test is a substring search. Items 0 to 15 each have a one-character code (10 is "A").
bool DansHistorique(int item) { return Etat().HistoriqueItems.find(CodeItem(item)) != std::string::npos; }

// Once the in-order items are done: premier + a draw in 0..nombre - 1, away
// from the items answered at the first try and from the one just shown.
int TireHorsHistorique(int premier, int nombre, int precedent) {
    int item = premier;
    // After kTiragesItem rejected draws, the last draw is returned even if it is in the history or
    // equals precedent, so the choice always ends.
    for (int tirage = 1; tirage <= kTiragesItem; ++tirage) {
        item = premier + ui::Tire(nombre);
        if (!DansHistorique(item) && item != precedent) break;
    }
    return item;
}

// The next rank of the in-order phase of the lesson.
int RangSuivant() {
    EtatCommun& e = Etat();
    // std::max keeps a negative rank from delaying the start: a RangItem of -3 and a RangItem of 0
    // both give rank 1.
    e.RangItem = std::max(e.RangItem, 0) + 1;
    return e.RangItem;
}

// An item answered without error: a picture more on the card.
void Reussite(int item) {
    // The count rises first; NoteItemReussi then records the item, and it ignores items outside
    // 0..16.
    Etat().DessinsFiche += 1;
    NoteItemReussi(item);
}

// An item answered badly: a picture less, or a pause with an empty card.
SuiteItem PerteOuAttente() {
    EtatCommun& e = Etat();
    // An empty card cannot lose a picture, so a pause is asked for instead, and DessinsFiche never
    // goes below 0.
    if (e.DessinsFiche <= 0) return SuiteItem::Attente;
    e.DessinsFiche -= 1;
    return SuiteItem::Perte;
}

int PartiesEnPlace(int n) {
    const EtatCommun& e = Etat();
    int enPlace = 0;
    // Each comparison adds 1 when part r is shown in its own place in the sentence.
    for (int r = 1; r <= n; ++r) enPlace += e.NumerosDessins[r] == r;
    return enPlace;
}

}  // namespace

// ---------------------------------------------------------------- activity 6

int ChoisitPaire6(int precedent) {
    const int rang = RangSuivant();
    // Ranks 1..12 give pairs 0..11 in order; from rank 13 on, the pair is drawn.
    if (rang <= kItemsLecon) return rang - 1;
    return TireHorsHistorique(0, kItemsLecon, precedent);
}

void PlacePhrases6(int paire) {
    EtatCommun& e = Etat();
    e.MotsLecon[1] = ModuleCommun::SansBlancs(e.EtiquettesLecons[IndiceMot6(paire)]);
    e.ItemsLecon[1] = e.EtiquettesLecons[IndicePhrase6(paire)];
    // Slot 0 holds the pair itself, so the draws below refuse it along with every pair already
    // placed.
    e.NumerosChoix[0] = paire;
    for (int place = 1; place < kRangsPhrases; ++place) {
        int m = 0;
        // Looks for a pair that is not yet among NumerosChoix[0..place-1]. After kTiragesMax
        // draws, the last draw is kept even if it repeats a pair.
        for (int tirage = 1; tirage <= kTiragesMax; ++tirage) {
            m = ui::Tire(kItemsLecon);
            const auto debut = e.NumerosChoix.begin();
            if (std::find(debut, debut + place, m) == debut + place) break;
        }
        e.NumerosChoix[place] = m;
        // The place-th other pair's sentence goes to ItemsLecon[place + 1], which leaves
        // ItemsLecon[1] to the right pair's sentence.
        e.ItemsLecon[place + 1] = e.EtiquettesLecons[IndicePhrase6(m)];
    }
}

int MelangePhrases6() {
    EtatCommun& e = Etat();
    int reponse = 1;
    // The loop makes ten random swaps of rows 1..4 and follows the right sentence: it starts in
    // row 1 and moves whenever a swap touches its row. Swapping rows 1 and 3, then rows 3 and 2,
    // leaves it in row 2.
    for (int fois = 0; fois < 10; ++fois) {
        const int a = ui::Tire1(kRangsPhrases);
        const int b = ui::Tire1(kRangsPhrases);
        if (a == reponse)
            reponse = b;
        else if (b == reponse)
            reponse = a;
        std::swap(e.ItemsLecon[a], e.ItemsLecon[b]);
    }
    return reponse;
}

int RangSousClic6(double x, double y) {
    // Row r spans y from 94r - 31 to 94r + 56, both ends excluded. Row 1 is 63..150 and row 2 is
    // 157..244, so a click in the gap between them gives 0.
    if (x < 136 || x > 629) return 0;
    for (int r = 1; r <= kRangsPhrases; ++r)
        if (94 * r - 31 < y && y < 94 * r + 56) return r;
    return 0;
}

void RangFaux6(int& essais) {
    // essais starts at kEssaisPhrase (4), so only the wrong rows chosen with 4 or 3 tries left
    // cost points. After that, a wrong row only lowers essais.
    if (essais > 2) Etat().Note -= 5;
    essais -= 1;
}

SuiteItem PhraseTrouvee6(int essais, int paire) {
    // Only a first-try answer wins a picture, and the lesson ends once the card holds 9. With 3
    // tries left the answer only brings a pause; with fewer, it costs a picture, or brings a pause
    // when the card is empty.
    if (essais >= kEssaisPhrase) {
        Reussite(paire);
        return Etat().DessinsFiche >= 9 ? SuiteItem::FinLecon : SuiteItem::Gain;
    }
    if (essais == kEssaisPhrase - 1) return SuiteItem::Attente;
    return PerteOuAttente();
}

// ---------------------------------------------------------------- activity 7

std::vector<std::string> DecoupePhrase7(const std::string& phrase) {
    std::string texte = phrase;
    const std::size_t point = texte.find('.');
    // Turning the first '.' into a cut makes the text after it be dropped, like any text after the
    // last '/'. "Le chat/dort. Fin" gives the parts "Le chat" and "dort".
    if (point != std::string::npos) texte[point] = '/';
    std::vector<std::string> parties;
    std::size_t debut = 0;
    for (std::size_t barre = texte.find('/'); barre != std::string::npos; barre = texte.find('/', debut)) {
        parties.push_back(texte.substr(debut, barre - debut));
        debut = barre + 1;
    }
    // A text without any cut stays one part, unless it holds only blanks, in which case it gives
    // no part.
    if (parties.empty() && !ModuleCommun::SansBlancs(texte).empty()) parties.push_back(texte);
    // Surplus parts merge from the end. Each last part is trimmed and appended to the one before
    // it, after TexteBande7 has given that part its trailing blank. Eight parts become six.
    while (parties.size() > static_cast<std::size_t>(kPartiesMax)) {
        std::string& avantDerniere = parties[parties.size() - 2];
        avantDerniere = TexteBande7(avantDerniere, false) + ModuleCommun::SansBlancs(parties.back());
        parties.pop_back();
    }
    return parties;
}

int ChoisitPhrase7(int precedent) {
    const int rang = RangSuivant();
    // Unlike activity 6, the items here run 1..12, so rank r gives item r.
    if (rang <= kItemsLecon) return rang;
    return TireHorsHistorique(1, kItemsLecon, precedent);
}

int PrepareParties7(int item) {
    EtatCommun& e = Etat();
    const std::vector<std::string> parties = DecoupePhrase7(e.ItemsLecon[item]);
    const int n = static_cast<int>(parties.size());
    // Clearing MotsLecon past n leaves no part of an earlier, longer sentence behind.
    for (int k = 1; k <= kPartiesMax; ++k) e.MotsLecon[k] = k <= n ? parties[k - 1] : std::string();
    for (int k = 1; k <= n; ++k) {
        e.NumerosDessins[k] = k;
        e.EtiquettesLecons[k] = e.MotsLecon[k];
    }
    if (n == 0) return 0;
    // Labels and place numbers are swapped together, so NumerosDessins[k] keeps telling where
    // label k belongs. Rounds of ten swaps repeat while two or more parts sit in their own place:
    // with n = 2, only the swapped order passes.
    do {
        for (int fois = 0; fois < 10; ++fois) {
            const int a = ui::Tire1(n);
            const int b = ui::Tire1(n);
            std::swap(e.EtiquettesLecons[a], e.EtiquettesLecons[b]);
            std::swap(e.NumerosDessins[a], e.NumerosDessins[b]);
        }
    } while (PartiesEnPlace(n) >= 2);
    return n;
}

std::string TexteBande7(const std::string& partie, bool derniere) {
    std::string texte = ModuleCommun::SansBlancs(partie);
    if (derniere) texte += '.';
    // A part ending in '-' gets no blank, so the next part joins it. A last part gets its '.'
    // before the blank, so "dort" becomes "dort. ".
    if (texte.empty() || texte.back() != '-') texte += ' ';
    return texte;
}

SuiteItem PhraseComplete7(int erreurs, int nbParties, int item) {
    if (erreurs <= 0) {
        Reussite(item);
        // Without error, the lesson ends once the card passes 9 pictures.
        return Etat().DessinsFiche > 9 ? SuiteItem::FinLecon : SuiteItem::Gain;
    }
    // Each wrong part costs 5 points, at most 10 per sentence. When 0.49 or more of the parts are
    // wrong (2 of 4, 3 of 6), the sentence also costs a picture. A sentence with no part never
    // costs one.
    Etat().Note -= std::min(5 * erreurs, 10);
    if (nbParties > 0 && static_cast<double>(erreurs) / nbParties >= 0.49) return PerteOuAttente();
    return SuiteItem::Rien;
}

}  // namespace ReglesFeuille4
