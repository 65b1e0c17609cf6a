#pragma once
// The colour and size words of a sentence that describe one of its
// pictures, and the colours that a drawing shows, so that a sentence never
// says of a picture what the picture contradicts.

#include <QColor>
#include <QString>
#include <set>
#include <string>
#include <vector>

namespace Descriptions {

// A word of a sentence: UTF-8, lower case, without its punctuation.
struct Mot {
    std::string texte;
    bool dessine = false;  // the player shows its picture
    bool virgule = false;  // a comma follows it
};

// The words of a sentence cut at blanks and apostrophes. Without motDuDessin
// a word in parentheses is drawn (activities 5 and 9); with it, the words
// that write it, in the singular or the plural, are (activity 6).
std::vector<Mot> MotsDeLaPhrase(const std::string& phrase, const std::string& motDuDessin = "");

// A colour or size word and the drawn word it describes.
struct Qualificatif {
    std::string mot;
    std::string dessine;
};

// The colour and size words that describe a drawn word: right after it (a
// size word also right before it), or after "est" or "sont" whose subject is
// the drawn word before them, or `sujet` when none stands before (the
// picture of activity 6, which its riddles call "il" or "elle"). "Tout" and
// "très" may stand between; words joined by "et", "ou" or a comma describe
// the same word. Other colour words describe a word without a picture (a
// collar, the dark) and are not returned.
std::vector<Qualificatif> Qualificatifs(const std::vector<Mot>& mots, const std::string& sujet = "");

// The colour that a colour word names ("noire" gives "noir"), "" for another word.
std::string CouleurNommee(const std::string& mot);

// The size that a size word names: "petit", "grand", "long" or "court"; "" for another word.
std::string TailleNommee(const std::string& mot);

// The colour of a pixel as a child names it: noir, blanc, gris, rouge, rose,
// orange, jaune, vert, bleu, violet or marron.
std::string CouleurDuPixel(const QColor& pixel);

// The colours that cover at least 15 % of a drawing drawn small.
std::set<std::string> CouleursPrincipales(const QString& cheminSvg);

// Whether a drawing of these principal colours can be said to be of the
// colour that a colour word names (a golden trumpet is yellow, a ginger cat
// orange, brown or amber).
bool CouleurMontree(const std::string& couleurNommee, const std::set<std::string>& couleurs);

// Whether two sizes contradict each other.
bool TaillesContraires(const std::string& a, const std::string& b);

}  // namespace Descriptions
