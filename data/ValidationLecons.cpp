/*
 * Checks a lesson typed into the editor's boxes against the rules of its activity and, when every
 * rule holds, packs it into a fixed-width record. ValideLecon pads or trims the boxes to the
 * activity's count and lets an empty lesson above the shipped ones pass as blanks plus
 * description. Otherwise it hands the boxes to one of four per-activity checkers. Each checker
 * appends one fixed-width field per box to a shared items string and returns at the first fault
 * with a refusal naming the box. The record is those items followed by the six-character
 * description. Picture look-ups go through the caller's ChercheDessin, whose preference comes from
 * TesteDeterminant.
 */
#include "data/ValidationLecons.h"

#include <algorithm>

#include "commun/Texte1252.h"
#include "data/Determinants.h"

namespace ModuleCommun {

namespace {

// Tables indexed by activity number 1..9, with slot 0 unused: item field width, items per lesson
// and lessons shipped. For activity 1 a record is 30 × 12 + 6 = 366 characters.
constexpr int kLargeurs[10] = {0, 12, 12, 9, 15, 114, 66, 102, 15, 114};
constexpr int kNbItems[10] = {0, 30, 12, 12, 30, 10, 12, 12, 30, 10};
constexpr int kFournies[10] = {0, 61, 92, 92, 86, 92, 91, 91, 87, 87};
constexpr int kLargeurDescription = 6;
constexpr int kLargeurMotPhrase = 12;
constexpr int kLargeurPhrase = 54;

bool ActiviteValide(int activite) { return activite >= 1 && activite <= 9; }

// A positive number as the editor's messages write it: one blank before it.
std::string Nombre(int n) { return " " + std::to_string(n); }

// Cuts the text to largeur characters or pads it with blanks to that width, so every item takes
// the same room in the record: Champ("chat", 6) gives "chat" and two blanks.
std::string Champ(const std::string& texte, int largeur) {
    std::string champ = texte.substr(0, static_cast<std::size_t>(largeur));
    champ.resize(static_cast<std::size_t>(largeur), ' ');
    return champ;
}

// Converts a UTF-8 literal with Cp1252 so the message matches the Windows-1252 words that may be
// joined to it; accepte stays false.
VerdictLecon Refus(const std::string& messageUtf8, int boite) {
    VerdictLecon verdict;
    verdict.message = Cp1252(messageUtf8);
    verdict.boite = boite;
    return verdict;
}

// A refusal whose message already holds Windows-1252 words of the lesson.
VerdictLecon RefusAvecMots(const std::string& message1252, int boite) {
    VerdictLecon verdict;
    verdict.message = message1252;
    verdict.boite = boite;
    return verdict;
}

// Word boundaries for the determiner look-up, so "l'avion" splits after the apostrophe.
bool EstSeparateur(char c) { return c == ' ' || c == '\''; }

std::string MessageSansIllustration(const std::string& mot) {
    return Cp1252("Le mot « ") + mot + Cp1252(" » n'a pas d'illustration.");
}

std::string MessageMemeIllustration(const std::string& mot1, const std::string& mot2) {
    return Cp1252("Les mots « ") + mot1 + Cp1252(" » et « ") + mot2 + Cp1252(" » ont la même illustration.");
}

// Activities 1, 2, 3, 4 and 8: one illustrated word per box.
VerdictLecon ValideMots(int activite, const std::vector<std::string>& boites, std::string& items,
                        const ChercheDessin& chercheDessin) {
    // Preferences start at -1, the prefer-nouns value, and keep it in activities 1 to 3; later
    // activities replace it with what TesteDeterminant finds.
    const int nbItems = NbItemsActivite(activite);
    std::vector<std::string> mots(static_cast<std::size_t>(nbItems));
    std::vector<int> preferences(static_cast<std::size_t>(nbItems), -1);
    for (int d = 1; d <= nbItems; ++d) {
        const std::string s = SansBlancs(boites[static_cast<std::size_t>(d - 1)]);
        // The field is appended before the box is checked, so on a refusal items holds fields up
        // to the faulty box; items is only used when the lesson is accepted.
        items += Champ(s, LargeurItemActivite(activite));
        if (s.empty()) return Refus("Écrire un mot sur la ligne " + std::to_string(d) + ".", d - 1);
        std::string& mot = mots[static_cast<std::size_t>(d - 1)];
        if (activite <= 3) {
            if (s.find(' ') != std::string::npos) return Refus("Écrire seulement un mot par ligne.", d - 1);
            mot = s;
        } else {
            // The word looked up is the part after the last blank or apostrophe, with its dots
            // removed, and the preference comes from the word ending at that separator: for
            // "l'avion." the separator is at index 1, the word is "avion" and TesteDeterminant(s,
            // 1) examines "l".
            const std::size_t separateur = s.find_last_of(" '");
            const std::string fin = separateur == std::string::npos ? s : s.substr(separateur + 1);
            std::copy_if(fin.begin(), fin.end(), std::back_inserter(mot), [](char c) { return c != '.'; });
            const int position = separateur == std::string::npos ? 0 : static_cast<int>(separateur);
            preferences[static_cast<std::size_t>(d - 1)] = TesteDeterminant(s, position);
        }
    }
    // Every box is looked up first, so the missing-picture check that follows reports the lowest
    // box without a picture.
    std::vector<int> dessins(static_cast<std::size_t>(nbItems));
    for (int d = 0; d < nbItems; ++d) {
        dessins[static_cast<std::size_t>(d)] =
            chercheDessin(mots[static_cast<std::size_t>(d)], preferences[static_cast<std::size_t>(d)]);
    }
    for (int d = 0; d < nbItems; ++d) {
        if (dessins[static_cast<std::size_t>(d)] == 0)
            return RefusAvecMots(MessageSansIllustration(mots[static_cast<std::size_t>(d)]), d);
    }
    // Activity 8 accepts repeated words and shared pictures.
    if (activite == 8) return {};
    // Each word is compared with every later one, first for the same spelling and then for the
    // same picture number, and the refusal points at the earlier box. In activity 1 the first 13
    // words take no part in these comparisons, either as the earlier word or as a later one.
    for (int d = 1; d < nbItems; ++d) {
        if (activite == 1 && d <= 13) continue;  // the words of the sound may repeat
        const auto& motD = mots[static_cast<std::size_t>(d - 1)];
        for (int m = d + 1; m <= nbItems; ++m) {
            const auto& motM = mots[static_cast<std::size_t>(m - 1)];
            if (motM == motD) return RefusAvecMots(Cp1252("Le mot « ") + motD + Cp1252(" » est répété."), d - 1);
            if (dessins[static_cast<std::size_t>(m - 1)] == dessins[static_cast<std::size_t>(d - 1)])
                return RefusAvecMots(MessageMemeIllustration(motD, motM), d - 1);
        }
    }
    return {};
}

// Activities 5 and 9: sentences whose illustrated words stand in parentheses.
VerdictLecon ValidePhrase(int activite, int n, const std::string& t, const ChercheDessin& chercheDessin) {
    // Every refusal in this function points at box n - 1.
    const int boite = n - 1;
    if (t.empty()) return Refus("La phrase" + Nombre(n) + " n'est pas écrite", boite);
    if (std::count(t.begin(), t.end(), '(') != std::count(t.begin(), t.end(), ')'))
        return Refus("Il manque une parenthèse dans le texte" + Nombre(n) + ".", boite);
    // k counts the illustrated words closed so far, and point records that a dot was seen.
    // collecte is true between '(' and ')', while characters go into mot.
    int k = 0;
    bool point = false;
    bool collecte = false;
    std::string mot;
    int derniereParenthese = 0;
    std::vector<std::pair<std::string, int>> illustres;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(') {
            collecte = true;
            // Kept 1-based, so derniereParenthese - 1 is the position just before the '(' and
            // TesteDeterminant reads the word in front of it: in "le (chat)" the '(' is at index
            // 3, position 3 is a blank that is skipped, and "le" is tested.
            derniereParenthese = static_cast<int>(i) + 1;
            continue;
        }
        if (c == ')') {
            // A dot typed inside the parentheses, as in "(chat.)", is collected but left out of
            // the look-up.
            if (!mot.empty() && mot.back() == '.') mot.pop_back();
            const int dessin = chercheDessin(mot, TesteDeterminant(t, derniereParenthese - 1));
            if (dessin == 0) return RefusAvecMots(MessageSansIllustration(mot), boite);
            // A new picture is compared only with those already closed in this sentence, so
            // pictures may repeat across sentences.
            for (const auto& [motAvant, dessinAvant] : illustres) {
                if (dessinAvant == dessin) return RefusAvecMots(MessageMemeIllustration(mot, motAvant), boite);
            }
            ++k;
            illustres.emplace_back(mot, dessin);
            mot.clear();
            collecte = false;
            continue;
        }
        // Each dot is checked against the words closed before it: activity 5 refuses more than
        // one, and every activity refuses none.
        if (c == '.') {
            if (activite == 5 && k > 1) return Refus("Seulement un mot de la phrase doit être entre parenthèses.", boite);
            if (k == 0) return Refus("Le texte" + Nombre(n) + " ne contient pas de mots entre parenthèses.", boite);
            point = true;
        }
        // A dot inside parentheses reaches this line too and joins mot after the checks above.
        if (collecte) mot += c;
    }
    // These two rules are checked once the whole sentence has been read, and only for activity 5.
    if (activite == 5) {
        if (k < 5) return Refus("Au moins 5 mots illustrés doivent être entre parenthèses.", boite);
        if (!point) return Refus("La phrase doit se terminer par un point.", boite);
    }
    return {};
}

VerdictLecon ValidePhrases(int activite, const std::vector<std::string>& boites, std::string& items,
                           const ChercheDessin& chercheDessin) {
    // The ten sentences are checked in box order, and the first refusal ends the lesson.
    for (int n = 1; n <= 10; ++n) {
        const std::string t = SansBlancs(boites[static_cast<std::size_t>(n - 1)]);
        items += Champ(t, LargeurItemActivite(activite));
        VerdictLecon verdict = ValidePhrase(activite, n, t, chercheDessin);
        if (!verdict.message.empty()) return verdict;
    }
    return {};
}

// Activity 6: the word of a picture and a sentence that suits it, per row.
VerdictLecon ValidePhrasesIllustrees(const std::vector<std::string>& boites, std::string& items,
                                     const ChercheDessin& chercheDessin) {
    std::vector<int> dessins;
    for (int r = 1; r <= 12; ++r) {
        // Row r uses box 2(r-1) for the word and the next box for its sentence, so row 3 uses
        // boxes 4 and 5.
        const int boiteMot = 2 * (r - 1);
        const std::string w = SansBlancs(boites[static_cast<std::size_t>(boiteMot)]);
        if (w.empty()) return Refus("Le mot à illustrer de la phrase" + Nombre(r) + " est absent.", boiteMot);
        std::string mot = w;
        // w is not empty here, so back() is defined. The stored field keeps the dot, while the
        // look-up does not.
        if (mot.back() == '.') mot.pop_back();
        const int dessin = chercheDessin(mot, -1);
        if (dessin == 0) return RefusAvecMots(MessageSansIllustration(mot), boiteMot);
        // dessins holds the pictures of earlier rows in row order, so the found position plus one
        // is the earlier row number.
        const auto avant = std::find(dessins.begin(), dessins.end(), dessin);
        if (avant != dessins.end()) {
            const int r0 = static_cast<int>(avant - dessins.begin()) + 1;
            return Refus("Les phrases" + Nombre(r0) + " et" + Nombre(r) + " ont la même illustration.", boiteMot);
        }
        dessins.push_back(dessin);
        items += Champ(w, kLargeurMotPhrase);
        const std::string s = SansBlancs(boites[static_cast<std::size_t>(boiteMot + 1)]);
        // Fewer than 10 characters after trimming counts as no sentence.
        if (s.size() < 10) return Refus("La phrase" + Nombre(r) + " est absente.", boiteMot + 1);
        items += Champ(s, kLargeurPhrase);
    }
    return {};
}

// Activity 7: sentences cut into 4 to 6 parts by "/".
VerdictLecon ValidePhrasesDecoupees(const std::vector<std::string>& boites, std::string& items) {
    for (int n = 1; n <= 12; ++n) {
        const std::string s = SansBlancs(boites[static_cast<std::size_t>(n - 1)]);
        items += Champ(s, LargeurItemActivite(7));
        // This check comes first, so "/ " is reported even when other rules fail too.
        if (s.find("/ ") != std::string::npos) return Refus("Enlever l'espace après le trait oblique.", n - 1);
        const auto traits = std::count(s.begin(), s.end(), '/');
        const auto points = std::count(s.begin(), s.end(), '.');
        std::string message;
        // Later assignments overwrite earlier ones, so an empty box reports its absence first,
        // then a wrong ending outranks a wrong number of parts: "a/b/c." has 2 slashes and one dot
        // and is refused for its parts.
        if (traits < 3 || traits > 5) message = "La phrase doit être divisée entre 4 et 6 parties.";
        if (points != 1 || (!s.empty() && s.back() == '/')) message = "La phrase doit se terminer par un point.";
        if (s.empty()) message = "La phrase" + Nombre(n) + " n'existe pas.";
        if (!message.empty()) return Refus(message, n - 1);
    }
    return {};
}

}  // namespace

// Each accessor returns 0 outside 1..9 instead of reading the tables.
int LargeurItemActivite(int activite) { return ActiviteValide(activite) ? kLargeurs[activite] : 0; }
int NbItemsActivite(int activite) { return ActiviteValide(activite) ? kNbItems[activite] : 0; }
int LongueurEnregistrementActivite(int activite) {
    return ActiviteValide(activite) ? kNbItems[activite] * kLargeurs[activite] + kLargeurDescription : 0;
}
int LeconsFournies(int activite) { return ActiviteValide(activite) ? kFournies[activite] : 0; }

std::string MinusculesCp1252(std::string texte) {
    for (char& c : texte) c = Minuscule1252(c);
    return texte;
}

// Only blank characters are removed, so an empty or all-blank text gives an empty string.
std::string SansBlancs(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

int TesteDeterminant(const std::string& texte, int position) {
    std::string mot;
    // Walks backwards from the character at position, clamped to the text length. It skips
    // separators until a word starts and stops at the separator before it: with "le chat" and
    // position 2 it collects "e" then "l".
    for (int k = std::min(position, static_cast<int>(texte.size())); k >= 1; --k) {
        const char c = texte[static_cast<std::size_t>(k - 1)];
        if (EstSeparateur(c)) {
            if (mot.empty()) continue;
            break;
        }
        mot.insert(mot.begin(), c);
    }
    if (mot.empty()) return 0;
    // The word is lower-cased, followed by '*' and searched as a substring of the determiner
    // table; any match gives -1.
    return TableDeterminants().find(MinusculesCp1252(mot) + "*") != std::string::npos ? -1 : 0;
}

VerdictLecon ValideLecon(int activite, int numeroLecon, const std::string& description,
                         const std::vector<std::string>& boites, const ChercheDessin& chercheDessin) {
    if (!ActiviteValide(activite)) return Refus("Activité inconnue.", -1);
    // Activity 6 takes two boxes per item, 24 in all. resize drops extra boxes and adds empty
    // ones, so the checkers can index every box.
    const std::size_t nbBoites = static_cast<std::size_t>(NbItemsActivite(activite) * (activite == 6 ? 2 : 1));
    std::vector<std::string> cases = boites;
    cases.resize(nbBoites);
    const std::string champDescription = Champ(SansBlancs(description), kLargeurDescription);

    const bool toutesVides =
        std::all_of(cases.begin(), cases.end(), [](const std::string& s) { return SansBlancs(s).empty(); });
    // A lesson numbered above the shipped ones may be saved with all boxes blank. Its record is
    // blanks for every item followed by the description, even a blank description.
    if (numeroLecon > LeconsFournies(activite) && toutesVides) {
        VerdictLecon verdict;
        verdict.accepte = true;
        verdict.enregistrement =
            std::string(static_cast<std::size_t>(LongueurEnregistrementActivite(activite) - kLargeurDescription), ' ') +
            champDescription;
        return verdict;
    }
    // Any other lesson needs a description, and this is checked before the boxes.
    if (champDescription == std::string(kLargeurDescription, ' '))
        return Refus("Indiquer le contenu de la leçon", -1);

    std::string items;
    VerdictLecon verdict;
    switch (activite) {
        case 5:
        case 9: verdict = ValidePhrases(activite, cases, items, chercheDessin); break;
        case 6: verdict = ValidePhrasesIllustrees(cases, items, chercheDessin); break;
        case 7: verdict = ValidePhrasesDecoupees(cases, items); break;
        // Activities 1, 2, 3, 4 and 8 go to the word checker.
        default: verdict = ValideMots(activite, cases, items, chercheDessin); break;
    }
    // A refusal from a checker carries its own box, and items is then discarded.
    if (!verdict.message.empty()) return verdict;
    verdict.accepte = true;
    verdict.enregistrement = items + champDescription;
    return verdict;
}

}  // namespace ModuleCommun
