/*
 * Holds the choice and layout rules of activities 3, 4 and 5, working on the shared lists of
 * Etat(). They pick the next grid cell, the six items of a board, the next sentence, and the
 * places of a sentence's words and squares. Succeeded items are kept out through HistoriqueItems,
 * a string of item codes trimmed to its last 18 (activity 4) or 8 (activity 5) characters.
 * Activity 4 also sets their picture number to 0, which the draws refuse. ChoisitTableau4 retries
 * EssaieChoix4 and refreshes the pictures through LignesLecon::DernierMotGroupe.
 */
#include "lessons/ReglesActivites345.h"

#include <stdexcept>

#include "commun/EtatCommun.h"
#include "data/BanquesDessins.h"
#include "lessons/LignesLecon.h"
#include "lessons/ReglesFeuille4.h"
#include "ui/Hasard.h"

namespace ReglesActivites345 {

namespace {

constexpr int kNbMots3 = 12;
constexpr int kNbCellules3 = 9;
constexpr int kNbItems4 = 30;
constexpr int kNbChoix4 = 6;
constexpr int kRejetsMax4 = 400;
constexpr std::size_t kHistorique4 = 18;
constexpr int kNbPhrases5 = 10;
constexpr std::size_t kHistorique5 = 8;
constexpr int kCarresMax5 = 5;

void GardeFin(std::string& texte, std::size_t longueur) {
    if (texte.size() > longueur) texte.erase(0, texte.size() - longueur);
}

bool DansHistorique(const std::string& code) { return Etat().HistoriqueItems.find(code) != std::string::npos; }

bool MotDansListe3(int cellule) {
    const EtatCommun& e = Etat();
    const std::string& mot = e.MotsLecon[static_cast<std::size_t>(cellule)];
    if (mot.empty()) return false;
    for (int j = 1; j <= kNbMots3; ++j)
        if (e.EtiquettesLecons[static_cast<std::size_t>(j)] == mot) return true;
    return false;
}

// Synonyms show one drawing under different numbers.
bool MemeDessin(int a, int b) {
    if (a == b) return true;
    if (a == 0 || b == 0) return false;
    return BanquesDessins::PremierNumeroDuDessin(a) == BanquesDessins::PremierNumeroDuDessin(b);
}

// One attempt at the six choices: false once 400 draws in a row were rejected.
bool EssaieChoix4(int precedent2, int precedent3, bool avecHistorique) {
    EtatCommun& e = Etat();
    for (int k = 1; k <= kNbChoix4; ++k) e.NumerosChoix[static_cast<std::size_t>(k)] = 0;
    int k = 1;
    int rejets = 0;
    while (k <= kNbChoix4) {
        const int m = ui::Tire1(kNbItems4);
        const int dessin = e.NumerosDessins[static_cast<std::size_t>(m)];
        // A draw is refused when the item has no picture. With the history it is also refused when
        // its code is in HistoriqueItems or it shows the drawing of either previous item. It is
        // refused in every case when it repeats the drawing of a choice already made.
        bool refuse = dessin == 0;
        if (avecHistorique)
            refuse = refuse || DansHistorique(std::string(1, CodeItem4(m))) || MemeDessin(dessin, precedent2) ||
                     MemeDessin(dessin, precedent3);
        for (int j = 1; j < k; ++j) refuse = refuse || MemeDessin(e.NumerosChoix[static_cast<std::size_t>(j)], dessin);
        if (refuse) {
            // The count restarts at each accepted choice, so 400 counts rejections in a row only.
            if (++rejets >= kRejetsMax4) return false;
            continue;
        }
        rejets = 0;
        const auto kk = static_cast<std::size_t>(k);
        // Choice k keeps the item's text in both MotsLecon and EtiquettesLecons, and its picture
        // number in NumerosChoix.
        e.MotsLecon[kk] = e.EtiquettesLecons[kk] = e.ItemsLecon[static_cast<std::size_t>(m)];
        e.NumerosChoix[kk] = dessin;
        ++k;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- activity 3

int AllocationGrille(int erreursItem) { return erreursItem == 12 ? 12 : 9; }

bool GrilleARefaire(int erreursItem) { return erreursItem < 8; }

int PrepareListe3() {
    EtatCommun& e = Etat();
    int j = 0;
    // Words are taken from MotsLecon(1) up to the first empty one, at most 12. The remaining
    // captions are cleared and only the j words taken are shuffled.
    while (j < kNbMots3 && !e.MotsLecon[static_cast<std::size_t>(j + 1)].empty()) {
        ++j;
        e.EtiquettesLecons[static_cast<std::size_t>(j)] = e.MotsLecon[static_cast<std::size_t>(j)];
    }
    for (int k = j + 1; k <= kNbMots3; ++k) e.EtiquettesLecons[static_cast<std::size_t>(k)].clear();
    Melange(j, [&e](int a, int b) {
        std::swap(e.EtiquettesLecons[static_cast<std::size_t>(a)], e.EtiquettesLecons[static_cast<std::size_t>(b)]);
    });
    return j;
}

int CelluleSuivante3(int cible) {
    // One round of the nine cells comes back to the cell asked.
    for (int pas = 1; pas <= kNbCellules3; ++pas) {
        // Cells run 1..9 in a ring: 9 is followed by 1, and a cible of 0 starts at cell 1.
        cible = cible % kNbCellules3 + 1;
        if (MotDansListe3(cible)) return cible;
    }
    return 0;
}

// ---------------------------------------------------------------- activity 4

char CodeItem4(int m) { return static_cast<char>(100 + m); }

void ChoisitTableau4(int precedent2, int precedent3) {
    for (int reprise = 0;; ++reprise) {
        // Looked up afresh, the pictures of the items already found come back;
        // a damaged lesson then still plays, without its history.
        if (EssaieChoix4(precedent2, precedent3, reprise < 2)) return;
        // Three attempts are made. The first two use the history, and each failure is followed by
        // a fresh picture lookup. The third runs without the history and throws if it fails.
        if (reprise == 2) throw std::runtime_error("lesson with fewer than six pictures");
        LignesLecon::DernierMotGroupe();
    }
}

void TireTableaux4(int& gauche, int& droite) {
    gauche = ui::Tire1(kNbChoix4);
    do {
        droite = ui::Tire1(kNbChoix4);
    } while (droite == gauche);
}

void RetireItemsReussis4(const std::string& gauche, const std::string& droite) {
    EtatCommun& e = Etat();
    for (int i = 1; i <= kNbItems4; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        // Every item whose text equals either board text is removed, duplicates included.
        if (e.ItemsLecon[ii] != gauche && e.ItemsLecon[ii] != droite) continue;
        e.NumerosDessins[ii] = 0;
        e.HistoriqueItems += CodeItem4(i);
    }
    GardeFin(e.HistoriqueItems, kHistorique4);
}

// ---------------------------------------------------------------- activity 5

int ChoisitPhrase5(int precedent1, int precedent2, int precedent3) {
    int phrase = 1;
    // At most 201 draws are made. When none is free of the history and of the three previous
    // sentences, the last draw is returned anyway.
    for (int tirage = 1; tirage <= 201; ++tirage) {
        phrase = ui::Tire1(kNbPhrases5);
        if (!DansHistorique(ReglesFeuille4::CodeItem(phrase)) && phrase != precedent1 && phrase != precedent2 &&
            phrase != precedent3)
            break;
    }
    return phrase;
}

void NotePhraseReussie5(int phrase) {
    std::string& historique = Etat().HistoriqueItems;
    historique += ReglesFeuille4::CodeItem(phrase);
    GardeFin(historique, kHistorique5);
}

PlacePhrase CoulePhrase(const std::vector<std::string>& textes, const std::vector<double>& largeurs) {
    const auto& choix = Etat().NumerosChoix;
    PlacePhrase place;
    place.etiquettes.resize(textes.size());
    double x = 8;
    double y = 99;
    int l = 1;
    auto nouvelleLigne = [&] {
        x = 8;
        y += 106;
    };
    // Square l stands before label k when NumerosChoix(l) is k. Only squares 1..5 are placed, in
    // order.
    auto carreAvant = [&](int k) { return l <= kCarresMax5 && choix[static_cast<std::size_t>(l)] == k; };
    for (int k = 0; k < static_cast<int>(textes.size()); ++k) {
        // Words in parentheses with nothing between them share a place.
        while (carreAvant(k)) {
            if (x + 135 > 636) nouvelleLigne();
            place.carres[static_cast<std::size_t>(l)] = {x, y - 30};
            x += 123;
            ++l;
        }
        const double largeur = largeurs[static_cast<std::size_t>(k)];
        const std::string& texte = textes[static_cast<std::size_t>(k)];
        // An elided word followed by a square moves to the next line unless both fit, so "l'"
        // stays with its square.
        if (!texte.empty() && texte.back() == '\'' && carreAvant(k + 1) && x + largeur + 151 > 636) nouvelleLigne();
        if (x + largeur >= 634) nouvelleLigne();
        place.etiquettes[static_cast<std::size_t>(k)] = {x, y};
        x += largeur + 15;
    }
    place.derniereLigne = y;
    return place;
}

// Lines fall at y 99, 205, 311 and so on. Only the first two are at most 210, so a sentence fits
// when it takes two lines or fewer.
bool PhraseTient(const PlacePhrase& place) { return place.derniereLigne <= 210; }

}  // namespace ReglesActivites345
