#pragma once
// The lesson editor without its widgets: the item boxes of each activity,
// its writing instructions, what a typed character becomes, the chooser's
// lines and number, the word that the picture preview looks up, and the
// saving of a lesson. Texts are Windows-1252.

#include <string>
#include <vector>

#include "data/ValidationLecons.h"

namespace EditeurLecons {

constexpr int kLeconsMax = 99;

// Item boxes of the activity: one per item, two per item in activity 6
// (even indexes the words, odd ones the sentences).
int NbBoites(int activite);

// Where item box `index` stands, in design twips, and how many characters
// it holds. Its number label stands at xEtiquette on the same line; in
// activity 6 the sentence box shares the label of its word.
struct PlaceBoite {
    int xEtiquette = 0;
    int xBoite = 0;
    int y = 0;
    int largeur = 0;
    int limite = 0;
    int item = 0;  // the item's number, from 1
};
PlaceBoite Place(int activite, int index);

// The activity's writing instructions, one line each, joined by finLigne.
std::string Consignes(int activite, const std::string& finLigne);

// What a character typed into item box `index` becomes: itself, its lower
// or capital letter, or 0 when the box refuses it. Enter is refused; other
// control characters (editing keys) pass. boiteVide: the box holds nothing
// yet. A character that Windows-1252 cannot hold is refused: the lesson
// file could not keep it.
char32_t CaractereItem(int activite, int index, bool boiteVide, char32_t tape);
// The same for the description box: lower case, Enter refused.
char32_t CaractereDescription(char32_t tape);

// The chooser's line of lesson k: its number, then ". " and its label when
// the lesson is in the file and has one.
std::string LigneListe(int k, int nbLecons, const std::string& etiquette);
// The lesson number that the chooser's field names: what stands before its
// first ".", read as a whole number (0 when it holds none).
int NumeroChoisi(const std::string& champ);

// The word that the preview of item box `index` shows, and its determiner
// preference. montre is false where the box has no preview (the sentences
// of activity 6). curseur: the characters before the caret.
struct MotApercu {
    bool montre = true;
    std::string mot;
    int prefereCategorie = 0;
};
MotApercu MotAApercevoir(int activite, int index, const std::string& texte, int curseur);

// The picture of one word as the lesson rules compare pictures: through
// the program's look-up (its first slot), and a drawing that several
// numbers share counts as one picture.
int DessinPourRegles(const std::string& mot, int prefereCategorie);

// Checks the lesson typed in the boxes by the rules of its activity and,
// when they accept it, writes its record into the lesson file. ecrit tells
// whether the record reached the file.
ModuleCommun::VerdictLecon EnregistreLecon(int activite, int numeroLecon, const std::string& description,
                                           const std::vector<std::string>& boites, bool& ecrit);

}  // namespace EditeurLecons
