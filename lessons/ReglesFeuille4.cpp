/*
 * Holds the rules of the card and of the item choosers and layouts numbered 1 and 2, all working
 * on the shared record from Etat(). A card draw picks an entry of kListeRecompenses away from
 * HistoriqueRecompense; the blinking, delay and exposure functions are plain arithmetic on their
 * arguments. The item history is a string of CodeItem characters, searched by substring. Each
 * ChoisitItem function advances RangItem and then draws. Each PlaceChoix function puts the answer
 * in slot 1 of EtiquettesLecons and NumerosChoix and fills the later slots with distractors; swaps
 * done through Echange shuffle the slots.
 */
#include "lessons/ReglesFeuille4.h"

#include <QString>
#include <algorithm>
#include <utility>

#include "commun/EtatCommun.h"
#include "ui/Echelle.h"
#include "ui/Hasard.h"

namespace ReglesFeuille4 {

namespace {

// The draws that a damaged lesson could make endless stop here.
constexpr int kTiragesMax = 1000;

bool DansHistorique(int item) {
    return Etat().HistoriqueItems.find(CodeItem(item)) != std::string::npos;
}

// Swaps a label and its picture number together, so NumerosChoix[k] keeps naming the picture of
// EtiquettesLecons[k].
void Echange(int a, int b) {
    EtatCommun& e = Etat();
    std::swap(e.EtiquettesLecons[a], e.EtiquettesLecons[b]);
    std::swap(e.NumerosChoix[a], e.NumerosChoix[b]);
}

}  // namespace

// Each entry takes three characters; NumeroRecompense reads them.
const char* const kListeRecompenses =
    "001024066073127152156168171176175186192220224238262267274298308376405411"
    "425437460458507539554555589592589624628639653554624697716750831873881951";

int NumeroRecompense(int k) {
    // k is clamped to 1..kNbRecompenses, and entry k is the three characters at 3(k - 1): k = 2
    // reads characters 3..5.
    k = std::clamp(k, 1, kNbRecompenses);
    return std::stoi(std::string(kListeRecompenses + 3 * (k - 1), 3));
}

int TireRecompense() {
    std::string& historique = Etat().HistoriqueRecompense;
    const int n = kNbRecompenses;
    int k = n;
    for (int tirage = 1; tirage <= 101; ++tirage) {
        // k is Rnd() * n + 1, rounded by ArrondiPair and capped at n. It is redrawn while its
        // character is in the history, up to 101 draws, after which the last draw stands. The
        // history keeps its last 35 characters.
        k = static_cast<int>(ui::ArrondiPair(ui::Rnd() * n + 1));
        if (k > n) k = n;
        if (historique.find(static_cast<char>(48 + k)) == std::string::npos) break;
    }
    historique += static_cast<char>(48 + k);
    if (historique.size() > 35) historique.erase(0, historique.size() - 35);
    return NumeroRecompense(k);
}

int CelluleClignotee(int perte, int dessinsFiche) {
    // After a loss, the cell is dessinsFiche itself. After a gain, it is one below, never below 0:
    // 3 pictures give cell 2.
    if (perte != 0) return dessinsFiche;
    return std::max(0, dessinsFiche - 1);
}

int EtapesClignotement(int perte) { return perte == 0 ? 5 : 6; }

// Tortue lengthens a delay by 30% up to 5, and Lievre shortens it by 30% down to 1: 2.0 becomes
// 2.6 or 1.4.
double Tortue(double delai) { return std::min(5.0, delai * 1.3); }
double Lievre(double delai) { return std::max(1.0, delai * 0.7); }
// Delays under 0.1, 0 included, fall back to 3.
double DelaiUtilise(double delai) { return delai < 0.1 ? 3.0 : delai; }

// Hexadecimal in capitals: 10 gives "A", and 16 gives the two characters "10".
std::string CodeItem(int item) { return QString::number(item, 16).toUpper().toStdString(); }

void NoteItemReussi(int item) {
    // Only items 0..16 are recorded, and only the last 9 characters are kept.
    if (item < 0 || item > 16) return;
    std::string& historique = Etat().HistoriqueItems;
    historique += CodeItem(item);
    if (historique.size() > 9) historique.erase(0, historique.size() - 9);
}

int Tirage(int n) { return ui::Tire1(n); }

void Melange(int n, const std::function<void(int, int)>& echange) {
    // Ten swaps between random positions 1..n; an n below 1 does nothing.
    if (n < 1) return;
    for (int fois = 0; fois < 10; ++fois) {
        const int a = Tirage(n);
        const int b = Tirage(n);
        echange(a, b);
    }
}

int ChoisitItem1(int precedent1, int precedent2) {
    EtatCommun& e = Etat();
    // On a fresh record, RangItem is raised to 1 and then moved on, so the items given in order
    // start at 2. Past 13, the item is Tirage(12) + 1, redrawn up to 200 times while it is in the
    // history or equals either previous item.
    if (e.RangItem < 1) e.RangItem = 1;
    e.RangItem += 1;
    int item = e.RangItem;
    if (e.RangItem > 13) {
        for (int tirage = 1; tirage <= 200; ++tirage) {
            item = Tirage(12) + 1;
            if (!DansHistorique(item) && item != precedent1 && item != precedent2) break;
        }
    }
    return item;
}

void PlaceChoix1(int item) {
    EtatCommun& e = Etat();
    e.EtiquettesLecons[1] = e.ItemsLecon[item];
    e.NumerosChoix[1] = e.NumerosDessins[item];
    for (int k = 2; k <= 5; ++k) {
        int m = 14;
        // Slots 2..5 get items Tirage(17) + 13 whose texts differ from every label already placed;
        // after kTiragesMax draws, the last draw is kept.
        for (int tirage = 1; tirage <= kTiragesMax; ++tirage) {
            m = Tirage(17) + 13;
            bool deja = false;
            for (int j = 1; j < k; ++j) deja = deja || e.ItemsLecon[m] == e.EtiquettesLecons[j];
            if (!deja) break;
        }
        e.EtiquettesLecons[k] = e.ItemsLecon[m];
        e.NumerosChoix[k] = e.NumerosDessins[m];
    }
    // These swaps do not track the answer's slot.
    for (int fois = 0; fois < 10; ++fois) {
        const int a = Tirage(5);
        const int b = Tirage(5);
        Echange(a, b);
    }
}

int ChoisitItem2() {
    EtatCommun& e = Etat();
    // Ranks 1..12 give items in order. Past that, Tirage(12) is redrawn up to 200 times while the
    // item is in the history.
    if (e.RangItem < 0) e.RangItem = 0;
    e.RangItem += 1;
    int item = e.RangItem;
    if (e.RangItem > 12) {
        for (int tirage = 1; tirage <= 200; ++tirage) {
            item = Tirage(12);
            if (!DansHistorique(item)) break;
        }
    }
    return item;
}

void PlaceChoix2(int item, const int precedents[3]) {
    EtatCommun& e = Etat();
    e.EtiquettesLecons[1] = e.MotsLecon[item];
    e.NumerosChoix[1] = e.NumerosDessins[item];
    for (int k = 2; k <= 3; ++k) {
        auto refuse = [&](int f) {
            const int dessin = e.NumerosDessins[f];
            return dessin == e.NumerosChoix[1] || (k == 3 && dessin == e.NumerosChoix[2]) ||
                   dessin == precedents[0] || dessin == precedents[1] || dessin == precedents[2];
        };
        // Words without pictures (a damaged lesson) make the pictures alike:
        // the words then at least differ, so the item can still be answered.
        auto memeMot = [&](int f) {
            return e.MotsLecon[f] == e.EtiquettesLecons[1] || (k == 3 && e.MotsLecon[f] == e.EtiquettesLecons[2]);
        };
        int f = 1;
        bool trouve = false;
        // A distractor is refused when its picture matches the answer's, slot 2's (for slot 3), or
        // one of the three previous pictures. If kTiragesMax draws find none, a second search asks
        // only that its word differ; if that search also fails, the last draw stands.
        for (int tirage = 1; tirage <= kTiragesMax && !trouve; ++tirage) {
            f = Tirage(12);
            trouve = !refuse(f);
        }
        for (int tirage = 1; tirage <= kTiragesMax && !trouve; ++tirage) {
            f = Tirage(12);
            trouve = !memeMot(f);
        }
        e.EtiquettesLecons[k] = e.MotsLecon[f];
        e.NumerosChoix[k] = e.NumerosDessins[f];
    }
}

int Melange2() {
    int reponse = 1;
    // The answer starts in slot 1 and moves whenever a swap touches its slot, as in
    // MelangePhrases6.
    for (int fois = 0; fois < 10; ++fois) {
        const int a = Tirage(3);
        const int b = Tirage(3);
        if (a == reponse)
            reponse = b;
        else if (b == reponse)
            reponse = a;
        Echange(a, b);
    }
    return reponse;
}

double DureeExposition(int etape, double delai) {
    // Odd steps last the full delay; even steps last a quarter of it, but at least 0.4: a delay of
    // 1.0 gives 1.0, then 0.4.
    if (etape % 2 == 1) return delai;
    return std::max(0.4, delai / 4);
}

}  // namespace ReglesFeuille4
