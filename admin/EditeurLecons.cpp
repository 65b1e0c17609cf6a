/*
 * Turns an activity number into the layout, writing instructions and typing rules of the lesson
 * editor's item boxes. It also reads back what the editor's widgets hold: the lesson number in the
 * chooser, the word a picture preview should look up, and the boxes to save. DessinPourRegles and
 * EnregistreLecon work through the shared state of Etat() and ModuleCommun. The word goes into
 * slot 1 of MotsLecon, TrouveDessinsMots fills NumerosDessins[1], and ValideLecon then EcritLecon
 * check and write the record. Activities run from 1 to 9, and only activity 6 pairs a word box
 * with a sentence box for each item.
 */
#include "admin/EditeurLecons.h"

#include <algorithm>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/BanquesDessins.h"
#include "data/Dictionnaire.h"
#include "data/FichierLecons.h"

namespace EditeurLecons {

namespace {

using ModuleCommun::LargeurItemActivite;
using ModuleCommun::NbItemsActivite;

// Box width per activity, indexed by the activity number itself; entries 0 and 6 are never read,
// since Place returns early for an invalid activity and for activity 6.
constexpr int kLargeursBoites[10] = {0, 1750, 1750, 1500, 1900, 6620, 0, 6620, 1900, 6620};
constexpr int kHautGrille = 600;
constexpr int kHauteurColonne = 4320;  // the rows of a column share it
// Items past the twelfth start a new column, 2350 twips further right.
constexpr int kLignesParColonne = 12;

// Activity 6: per row the word, then the sentence that suits its picture.
constexpr int kXEtiquetteRangee = 2300;
constexpr int kXMot = 2780;
constexpr int kXPhrase = 4280;
constexpr int kLargeurMot = 1500;
constexpr int kLargeurPhrase = 5200;
constexpr int kLimiteMot = 12;
constexpr int kLimitePhrase = 54;
// Each row of activity 6 stands 360 twips below the previous one, so the twelfth row (index 11) is
// at 600 + 3960 = 4560.
constexpr int kPasRangee = 360;

// Guards every lookup by activity in kLargeursBoites and kConsignes, which are indexed by the
// activity number.
bool ActiviteValide(int activite) { return activite >= 1 && activite <= 9; }

// Odd indexes are the sentence boxes of activity 6; index 3 is the sentence of item 2.
bool EstPhraseActivite6(int activite, int index) { return activite == 6 && index % 2 == 1; }

// Where the determiner test starts: the character just before the separator
// at that index, 0 when there is none.
int AvantSeparateur(std::size_t separateur) {
    return separateur == std::string::npos ? 0 : static_cast<int>(separateur);
}

}  // namespace

// Activity 6 doubles the count: with 12 items there are 24 boxes, indexes 0 to 23.
int NbBoites(int activite) { return NbItemsActivite(activite) * (activite == 6 ? 2 : 1); }

// An invalid activity gets a PlaceBoite of zeros. Example in activity 6: index 5 is row 2, a
// sentence box at x 4280 and y 600 + 360 * 2 = 1320, 5200 twips wide, holding 54 characters,
// numbered 3.
PlaceBoite Place(int activite, int index) {
    PlaceBoite place;
    if (!ActiviteValide(activite)) return place;
    if (activite == 6) {
        const int rangee = index / 2;
        const bool phrase = EstPhraseActivite6(activite, index);
        place.xEtiquette = kXEtiquetteRangee;
        place.xBoite = phrase ? kXPhrase : kXMot;
        place.y = kHautGrille + kPasRangee * rangee;
        place.largeur = phrase ? kLargeurPhrase : kLargeurMot;
        place.limite = phrase ? kLimitePhrase : kLimiteMot;
        place.item = rangee + 1;
        return place;
    }
    // At most twelve rows share the column height: 30 items give 4320 / 12 = 360 twips a row, and
    // 10 items give 432. With 30 items, index 13 lands in the second column: label at 4700, box at
    // 5200, y 600 + 360 = 960, item 14.
    const int pas = kHauteurColonne / std::min(NbItemsActivite(activite), kLignesParColonne);
    place.xEtiquette = 2350 + 2350 * (index / kLignesParColonne);
    place.xBoite = place.xEtiquette + 500;
    place.y = kHautGrille + pas * (index % kLignesParColonne);
    place.largeur = kLargeursBoites[activite];
    // The character limit is the item's field width in the lesson record, as ModuleCommun gives
    // it.
    place.limite = LargeurItemActivite(activite);
    place.item = index + 1;
    return place;
}

// Entry 0 of the table is empty so that the activity number indexes it directly; each line goes
// through Cp1252, so the joined text is Windows-1252.
std::string Consignes(int activite, const std::string& finLigne) {
    static const std::vector<std::vector<const char*>> kConsignes = {
        {},
        {"- Écrire 30 mots ayant une illustration.", "- Seulement les 13 premiers mots contiennent le son choisi.",
         "- Le premier mot sera donné comme exemple.",
         "- Le son étudié doit être indiqué dans le contenu de la leçon."},
        {"- Écrire 12 mots ayant une illustration.", "- Ces mots auront au maximum 12 lettres."},
        {"- Écrire 12 mots ayant une illustration.", "- Ces mots auront au maximum 9 lettres."},
        {"- Écrire 30 mots ayant une illustration.", "- Écrire un déterminant devant les noms.",
         "- Ces mots auront au maximum 15 lettres."},
        {"- Écrire 10 phrases.", "- Placer entre parenthèses le mot qui sera remplacé par un dessin.",
         "- Après le point ajouter les mots de quatre illustrations superflues."},
        {"- Écrire d'abord le mot de l'illustration dans le carreau de gauche.",
         "- Dans le carreau de droite, écrire un texte qui convient au dessin.", "- Rédiger ainsi 12 phrases."},
        {"- Écrire 12 phrases.", "- Séparer la phrase entre 4 et 6 parties avec un trait oblique (/)."},
        {"- Écrire 30 mots ayant une illustration.", "- Écrire un déterminant devant les noms."},
        {"- Écrire 10 phrases.", "- Placer entre parenthèses les mots à remplacer par un dessin.",
         "- L'élève devra bien orthographier les termes illustrés."},
    };
    if (!ActiviteValide(activite)) return {};
    std::string texte;
    for (const char* ligne : kConsignes[static_cast<std::size_t>(activite)]) {
        // finLigne goes only between lines, never after the last one.
        if (!texte.empty()) texte += finLigne;
        texte += Cp1252(ligne);
    }
    return texte;
}

// The tests run in order: line breaks are refused, and other control characters pass untouched so
// editing keys still work. Anything outside Windows-1252 is then refused before any change of
// case.
char32_t CaractereItem(int activite, int index, bool boiteVide, char32_t tape) {
    if (tape == U'\r' || tape == U'\n') return 0;
    if (tape < U' ' || tape == 0x7F) return tape;
    const int octet = Octet1252(tape);
    if (octet < 0) return 0;
    // Activities 1 to 3 hold single words, so a blank is refused there.
    if (activite <= 3 && tape == U' ') return 0;
    char c = static_cast<char>(octet);
    // Activities up to 4 force lower case. Later ones capitalize only the first character of an
    // empty box, except in the word box of activity 6: an "l" typed into empty index 1 of activity
    // 6 becomes "L", while into index 0 it stays "l".
    if (activite <= 4)
        c = Minuscule1252(c);
    else if (boiteVide && (activite != 6 || EstPhraseActivite6(activite, index)))
        c = Majuscule1252(c);
    // Parentheses mark the pictures of activities 5 and 9 (and may stand in
    // the sentences of 7); "/" cuts the sentences of activity 7.
    if ((c == '(' || c == ')') && activite != 5 && activite != 7 && activite != 9) return 0;
    // A backslash is refused in every activity.
    if (c == '\\') return 0;
    if (c == '/' && activite != 7) return 0;
    // The result is converted back from the Windows-1252 byte, so an accented capital comes back
    // as its Unicode code point.
    return CodePoint1252(static_cast<unsigned char>(c));
}

// Uses the same order of tests as CaractereItem but without the activity rules: whatever
// Windows-1252 holds is kept, in lower case.
char32_t CaractereDescription(char32_t tape) {
    if (tape == U'\r' || tape == U'\n') return 0;
    if (tape < U' ' || tape == 0x7F) return tape;
    const int octet = Octet1252(tape);
    if (octet < 0) return 0;
    return CodePoint1252(static_cast<unsigned char>(Minuscule1252(static_cast<char>(octet))));
}

// Lines past the file's last lesson, or without a label, show their number alone: LigneListe(7, 5,
// "ch") gives "7", while LigneListe(3, 5, "ch") gives "3. ch".
std::string LigneListe(int k, int nbLecons, const std::string& etiquette) {
    std::string ligne = std::to_string(k);
    if (k <= nbLecons && !etiquette.empty()) ligne += ". " + etiquette;
    return ligne;
}

// Skips leading blanks, reads an optional sign and then digits, and stops at the first other
// character: "12. chat" gives 12, " -4" gives -4, and "x3" and "" give 0.
int NumeroChoisi(const std::string& champ) {
    const std::string avant = champ.substr(0, champ.find('.'));
    std::size_t i = avant.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    int signe = 1;
    if (avant[i] == '-' || avant[i] == '+') signe = avant[i++] == '-' ? -1 : 1;
    int valeur = 0;
    // Any number above 99 is refused alike: no need to read it further.
    for (; i < avant.size() && avant[i] >= '0' && avant[i] <= '9' && valeur <= 99999; ++i)
        valeur = valeur * 10 + (avant[i] - '0');
    return signe * valeur;
}

// curseur lets activities 5 and 9 preview the bracketed word at or after the caret, not simply the
// first one in the sentence.
MotApercu MotAApercevoir(int activite, int index, const std::string& texte, int curseur) {
    MotApercu apercu;
    if (EstPhraseActivite6(activite, index)) {
        apercu.montre = false;
        return apercu;
    }
    if (activite == 5 || activite == 9) {
        // The first ")" from the character just before the caret on.
        const std::size_t depart = static_cast<std::size_t>(std::max(curseur, 1) - 1);
        const std::size_t fermante = texte.find(')', depart);
        // A ")" at index 0 or 1 gives no word. Example: "le (chat) dort" with curseur 5 starts the
        // search at 4 and finds ")" at 8. The last blank, apostrophe or "(" before it is at 3, so
        // mot is "chat", from 4 up to 8.
        if (fermante != std::string::npos && fermante >= 2) {
            const std::size_t separateur = texte.find_last_of(" '(", fermante - 1);
            const std::size_t debut = separateur == std::string::npos ? 0 : separateur + 1;
            apercu.mot = texte.substr(debut, fermante - debut);
            apercu.prefereCategorie = ModuleCommun::TesteDeterminant(texte, AvantSeparateur(separateur));
        }
    } else {
        const std::string s = ModuleCommun::SansBlancs(texte);
        // Activities 4 and 8 put a determiner before the noun, so the word is what follows the
        // last blank or apostrophe: "l'arbre" gives "arbre", and "le chat" gives "chat".
        if (activite == 4 || activite == 8) {
            const std::size_t separateur = s.find_last_of(" '");
            apercu.mot = separateur == std::string::npos ? s : s.substr(separateur + 1);
            apercu.prefereCategorie = ModuleCommun::TesteDeterminant(s, AvantSeparateur(separateur));
        } else {
            apercu.mot = s;
            apercu.prefereCategorie = -1;  // the look-up prefers nouns in these activities
        }
    }
    // A sentence's final period is no part of the looked-up word: "chat." becomes "chat".
    if (!apercu.mot.empty() && apercu.mot.back() == '.') apercu.mot.pop_back();
    return apercu;
}

// Overwrites slot 1 of MotsLecon and PrefereCategorie in the shared state, the same slot the
// editor's preview uses.
int DessinPourRegles(const std::string& mot, int prefereCategorie) {
    EtatCommun& e = Etat();
    e.MotsLecon[1] = mot;
    e.PrefereCategorie[1] = prefereCategorie;
    int nombreMots = 1;
    ModuleCommun::TrouveDessinsMots(nombreMots);
    return BanquesDessins::PremierNumeroDuDessin(e.NumerosDessins[1]);
}

// ecrit stays false when the rules refuse the lesson, because EcritLecon is not called then; the
// verdict is returned either way, so the caller can show its message and keep its record.
ModuleCommun::VerdictLecon EnregistreLecon(int activite, int numeroLecon, const std::string& description,
                                           const std::vector<std::string>& boites, bool& ecrit) {
    ModuleCommun::VerdictLecon verdict =
        ModuleCommun::ValideLecon(activite, numeroLecon, description, boites, DessinPourRegles);
    ecrit = verdict.accepte && ModuleCommun::EcritLecon(activite, numeroLecon, verdict.enregistrement);
    return verdict;
}

}  // namespace EditeurLecons
