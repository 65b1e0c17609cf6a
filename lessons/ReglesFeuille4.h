#pragma once
// The activity player's rules that need no screen: the card's picture, the
// blinking of a card cell, the exposure buttons and the choice of the items
// of activities 1 and 2. They read and write the shared record.

#include <functional>
#include <string>

namespace ReglesFeuille4 {

// The 48 reward pictures, three digits each.
extern const char* const kListeRecompenses;
constexpr int kNbRecompenses = 48;

// Draws the card's picture of a lesson, avoiding the entries drawn lately:
// appends the entry to HistoriqueRecompense (its last 35 kept) and returns
// the picture number.
int TireRecompense();
// Picture number of entry k (1..48).
int NumeroRecompense(int k);

// Card cell blinked for a gain (perte 0) or a loss, and the number of steps.
int CelluleClignotee(int perte, int dessinsFiche);
int EtapesClignotement(int perte);

// Exposure time after the tortoise (longer) and the hare (shorter).
double Tortue(double delai);
double Lievre(double delai);
// Exposure time used by a presentation: one below 0.1 s stands for 3 s.
double DelaiUtilise(double delai);

// An item answered without error joins HistoriqueItems (last 9 kept).
void NoteItemReussi(int item);
// The item's code in HistoriqueItems.
std::string CodeItem(int item);

// A draw in 1..n as the activities make it.
int Tirage(int n);
// A shuffle: ten exchanges of two positions drawn in 1..n.
void Melange(int n, const std::function<void(int, int)>& echange);

// Activity 1: the item asked next (2..13), from RangItem, the history and
// the two items asked before; RangItem moves on.
int ChoisitItem1(int precedent1, int precedent2);
// Activity 1: positions 1..5 of EtiquettesLecons / NumerosChoix: the word
// of the item, four different distractors of items 14..30, shuffled.
void PlaceChoix1(int item);

// Activity 2: the item asked next (1..12).
int ChoisitItem2();
// Activity 2: positions 1..3: the item's word and two distractors whose
// pictures differ from each other, from the item's and from the previous
// item's pictures (precedents), in that order.
void PlaceChoix2(int item, const int precedents[3]);
// Activity 2: shuffles positions 1..3; returns where the item's word went.
int Melange2();

// Activity 2: how long a word is shown (odd steps) or hidden (even steps).
double DureeExposition(int etape, double delai);

}  // namespace ReglesFeuille4
