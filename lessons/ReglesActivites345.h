#pragma once
// The rules of activities 3, 4 and 5 that need no screen: the shuffles, the
// next cell of the grid, the choice of the pictures of a board and of the
// sentence, the items kept out once answered, and the flow of a sentence
// over the screen. They read and write the shared record.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "lessons/ReglesFeuille4.h"

namespace ReglesActivites345 {

using ReglesFeuille4::Melange;

// --- Activity 3: the grid of nine pictures and its list of twelve words.

// The allowance of a grid: 12 for a grid given again, else 9.
int AllocationGrille(int erreursItem);
// A grid whose allowance fell below 8 is given again.
bool GrilleARefaire(int erreursItem);
// Copies MotsLecon(1..12) into EtiquettesLecons, up to the first empty
// word, and shuffles them; returns how many were copied.
int PrepareListe3();
// The cell asked after `cible`: the next one, wrapping from 9 to 1, whose
// word is still in the list; 0 when three passes find none.
int CelluleSuivante3(int cible);

// --- Activity 4: two boards, six pictures.

// The six choices of a board: items drawn among the 30 outside the
// history, with a picture, none of the previous board's two pictures,
// all drawings different (synonyms share a drawing). After 400 draws rejected in a row the pictures
// are looked up again and the choice starts over. A damaged lesson that
// still has too few pictures is then played without its history; one with
// fewer than six pictures at all throws.
void ChoisitTableau4(int precedent2, int precedent3);
// The choice numbers (1..6) written on the left and right boards, different.
void TireTableaux4(int& gauche, int& droite);
// After a board without error: its two items are not offered again in the
// lesson and join HistoriqueItems (its last 18 characters kept).
void RetireItemsReussis4(const std::string& gauche, const std::string& droite);
// The character of item m (1..30) in HistoriqueItems.
char CodeItem4(int m);

// --- Activity 5: the sentence with its squares and five pictures.

// The sentence asked next (1..10), outside the history and the three asked
// before; the 201st draw stands.
int ChoisitPhrase5(int precedent1, int precedent2, int precedent3);
// A sentence answered without error joins HistoriqueItems (last 8 kept).
void NotePhraseReussie5(int phrase);

// Where the words and squares of a sentence go, in design pixels.
struct PlacePhrase {
    struct Point {
        double x = 0;
        double y = 0;
    };
    std::vector<Point> etiquettes;  // label k, k = 0..derniere
    std::array<Point, 6> carres{};  // square l, l = 1..5 (left and top of its picture)
    double derniereLigne = 0;       // top of the last line
};

// Flows labels 0..textes.size()-1 of the given widths from (8, 99) on lines
// 106 apart, reserving before label NumerosChoix(l) the square of word l,
// l = 1..5; an elided word ("l'") stays with the square after it.
PlacePhrase CoulePhrase(const std::vector<std::string>& textes, const std::vector<double>& largeurs);
// The sentence fits when its last line starts at 210 or above (two lines).
bool PhraseTient(const PlacePhrase& place);
// The font sizes tried: 24, 22, 20, ... down to the smallest.
constexpr int kTaillePhraseMax = 24;
constexpr int kTaillePhraseMin = 8;

}  // namespace ReglesActivites345
