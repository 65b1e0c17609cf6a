#pragma once
// The rules of the two writing activities that need no screen: the choice of
// the words (activity 8) and of the sentence (activity 9), the mixed letters,
// the typing rules of the answer boxes, the hints, the scoring and the flow
// of an activity-9 text around its pictures. They read and write the shared
// record; the texts they build are Windows-1252.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "lessons/ReglesActivites67.h"

namespace ReglesActivites89 {

// ---------------------------------------------------------------- typing

// The longest text a box takes from the keyboard: one character more than
// its word in activity 8, two more in activity 9, never more than 16.
int LongueurMaxZone(int activite, int longueurMot);

// What a key press does in an answer box.
struct Frappe {
    bool avalee = false;        // the box does not get the key
    bool cacheIndice = false;   // a character above the blank: the hint goes
};
// tape: the characters the key types (empty for a named key or a dead key);
// debut: the caret, or the start of the selection, in texte.
Frappe JugeFrappe(bool occupe, const QString& tape, const QString& texte, int debut);

// An accent square clicked with the caret at p: the letter goes in there
// (a selection is not replaced, the box's length limit does not apply).
QString InsereLettre(const QString& texte, int p, QChar lettre);

// ---------------------------------------------------------------- items

// Activity 8: the first word (1..12), never the previous first word's text,
// away from the history while it can.
int ChoisitPremierMot8(int precedent);
// Activity 8: the second word (13..30), never the first word's text nor the
// previous second word's.
int ChoisitSecondMot8(int premier, int precedent);
// Activity 9: the sentence (1..10), never one of the two presented last.
int ChoisitPhrase9(int precedent1, int precedent2);

// Activity 8: the letters of the word mixed, each at an odd position of 2L
// blanks; no letter keeps its place but the last one.
std::string MelangeLettres8(const std::string& mot);

// ---------------------------------------------------------------- checking

// A box that Continue refuses without judging: empty, or in activity 9
// holding no more than its given letter.
bool ZoneVide(int activite, const std::string& tape);
// The box text is the word: blanks around it and capitals do not count.
bool MotJuste(const std::string& tape, const std::string& mot);

enum class GenreIndice { PremieresLettres, LettresMelangees, MotEntier };
struct Indice {
    GenreIndice genre = GenreIndice::PremieresLettres;
    std::string texte;  // lines joined by FinLigne
    int poids = 0;      // the word's weight after this error
};
// The hint for a wrong word: tape is its box text, poids its weight so far.
// The hint grows with the errors: first letters, in activity 9 the mixed
// letters when few would stay unshown, the whole word from the fourth on.
Indice ConstruitIndice(int activite, const std::string& tape, const std::string& mot, int poids);

// The lines of a text as the hint box prints them: a carriage return or a
// line feed starts a new line and the character after it is skipped.
std::vector<std::string> LignesIndice(const std::string& texte);

// ---------------------------------------------------------------- scoring

// Points lost for a presentation: 10 x sum / (3 x boxes), rounded half to
// even, at most 10.
int Penalite(int somme, int nbZones);

// Scores a presentation once all its words are right, from the sum of the
// words' weights: Note lowered; a ratio sum / (3 x boxes) of 0.2 or less
// wins a picture and the presentation joins HistoriqueItems (activity 8:
// the texts of its two words, activity 9: the sentence's code); 0.65 or more
// loses one when the card has one. A text without a word to write counts as
// answered without error. premier is Reponse, second ItemPrecedent1.
ReglesFeuille4::SuiteItem NoteMots(int activite, int somme, int nbZones, int premier, int second);

// ---------------------------------------------------------------- activity 9 text

// Design pixels of the player.
struct Place {
    double x = 0;
    double y = 0;
};
struct ZoneTexte {
    bool placee = false;
    Place boite;          // the answer box's top left
    double largeur = 0;   // the box's width
    Place dessin;         // the picture's top left
};
struct CouleeTexte {
    int taille = 18;                  // font size of the words and boxes, in points
    std::vector<Place> etiquettes;    // word label k at etiquettes[k]
    std::vector<ZoneTexte> zones;     // word to write j (1..n) at zones[j - 1]
    double derniereLigne = 0;         // y of the last line
};
// Width in design pixels of a text at a font size in points.
using Mesure = std::function<double(const std::string& texte, int taille)>;

// The smallest size the text is lowered to; a text still too long at that
// size runs lower on the screen.
constexpr int kTailleMin9 = 8;

// Flows the word labels and, in front of label places[j - 1], the picture
// and box of each word j (1..n) of mots, on lines 122 apart from y 147,
// lowering the size by 2 until the last line is at 410 or above. A word
// whose label is missing goes at the end of the text.
CouleeTexte CouleTexte(const std::vector<std::string>& etiquettes, const std::vector<std::string>& mots,
                       const std::vector<int>& places, const Mesure& largeur);

}  // namespace ReglesActivites89
