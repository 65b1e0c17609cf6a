#pragma once
// The rules that a lesson of each activity must obey before it is written
// into its lesson file, and the record it then becomes. Plain logic over
// Windows-1252 texts: the lesson editor shows the message and moves the
// focus; the lesson compiler and the content tests call the same rules.

#include <functional>
#include <string>
#include <vector>

namespace ModuleCommun {

// Shape of the lesson records of activity 1..9.
int LargeurItemActivite(int activite);          // characters of one item field
int NbItemsActivite(int activite);              // items per lesson
int LongueurEnregistrementActivite(int activite);  // items x width + 6
// Lessons that come with the program: a lesson above it may be saved empty.
int LeconsFournies(int activite);

// The picture of one word: its number, 0 when it has none. The preference is
// -1 when a determiner stands before the word (prefer nouns), else 0.
using ChercheDessin = std::function<int(const std::string& mot, int prefereCategorie)>;

// -1 when the word that ends at or before `position` (1-based; 0 = none) of
// `texte` is a determiner of the determiner table, else 0.
int TesteDeterminant(const std::string& texte, int position);

// Windows-1252 lower case, accented capitals included.
std::string MinusculesCp1252(std::string texte);
// The text without its blanks at both ends.
std::string SansBlancs(const std::string& texte);

struct VerdictLecon {
    bool accepte = false;
    // The refusal shown to the manager (Windows-1252), empty when accepted.
    std::string message;
    // The box at fault: -1 the description box, else the index of the item
    // box (in activity 6 the even boxes are words, the odd ones sentences).
    int boite = -1;
    // The whole record (items then description) when accepted.
    std::string enregistrement;
};

// Checks lesson `numeroLecon` of `activite` typed in its boxes (NbItems
// boxes, 24 in activity 6: word, sentence, word, ...) and builds its record.
// Stops at the first fault, in the order in which the editor reports them.
VerdictLecon ValideLecon(int activite, int numeroLecon, const std::string& description,
                         const std::vector<std::string>& boites, const ChercheDessin& chercheDessin);

}  // namespace ModuleCommun
