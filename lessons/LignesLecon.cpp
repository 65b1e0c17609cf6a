/*
 * Cuts the lines typed by a teacher into words, captions and determiner flags, all kept in the
 * shared state from Etat(), and reads positions 1-based through Car. DernierMotGroupe and
 * DecoupeMotAEcrire walk a line backwards from its end to take its last word. AnalyseTexte walks
 * forwards, switching between plain text and words in parentheses. Each one passes the position
 * just before a word to EstDeterminant. DernierMotGroupe and AnalyseTexte end by handing their
 * word count to ModuleCommun::TrouveDessinsMots.
 */
#include "lessons/LignesLecon.h"

#include <algorithm>

#include "commun/EtatCommun.h"
#include "data/Dictionnaire.h"

namespace LignesLecon {

namespace {

constexpr int kNbItems4 = 30;

std::string SansBlancsFinaux(std::string texte) {
    while (!texte.empty() && texte.back() == ' ') texte.pop_back();
    return texte;
}

char Car(const std::string& ligne, int p) { return ligne[static_cast<std::size_t>(p - 1)]; }

void Cherche(int nombreMots) { ModuleCommun::TrouveDessinsMots(nombreMots); }

}  // namespace

bool EstSeparateur(char c) { return c == ' ' || c == '\''; }

void EstDeterminant(const std::string& ligne, int p, int i) {
    EtatCommun& e = Etat();
    e.PrefereCategorie[static_cast<std::size_t>(i)] = 0;
    std::string mot;
    // Starting at min(p, size) keeps a p past the end inside the line. With p of 0 or less the
    // loop never runs, the word stays empty and the preference stays 0.
    for (int k = std::min(p, static_cast<int>(ligne.size())); k >= 1; --k) {
        const char c = Car(ligne, k);
        if (EstSeparateur(c)) {
            if (k == p) continue;
            break;
        }
        mot.insert(mot.begin(), c);
    }
    if (!mot.empty() && e.Determinants.find(Dictionnaire::Minuscules(mot) + "*") != std::string::npos)
        e.PrefereCategorie[static_cast<std::size_t>(i)] = -1;
}

void DernierMotGroupe() {
    EtatCommun& e = Etat();
    for (int i = 1; i <= kNbItems4; ++i) {
        const std::string ligne = SansBlancsFinaux(e.ItemsLecon[static_cast<std::size_t>(i)]);
        std::string& mot = e.MotsLecon[static_cast<std::size_t>(i)];
        mot.clear();
        int s = static_cast<int>(ligne.size());
        // For "le chat" (7 characters) s stops at 3, the blank, so mot is "chat" and position 2
        // reaches "le". A line with no separator leaves s at 0, and EstDeterminant then gets -1,
        // which looks at no word.
        for (; s >= 1 && !EstSeparateur(Car(ligne, s)); --s) mot.insert(mot.begin(), Car(ligne, s));
        EstDeterminant(ligne, s - 1, i);
    }
    Cherche(kNbItems4);
}

void DecoupeMotAEcrire(int k, std::string& partieAffichee, int& pointFinal) {
    EtatCommun& e = Etat();
    const std::string ligne = SansBlancsFinaux(partieAffichee);
    std::string& mot = e.MotsLecon[static_cast<std::size_t>(k)];
    partieAffichee.clear();
    mot.clear();
    pointFinal = 0;
    int s = 0;
    for (int p = static_cast<int>(ligne.size()); p >= 1; --p) {
        const char brut = Car(ligne, p);
        if (s == 0 && EstSeparateur(brut)) s = p;
        const char c = Dictionnaire::Minuscules(std::string(1, brut))[0];
        if (c == '.') {
            pointFinal = -1;
        } else if (s == 0 && static_cast<unsigned char>(c) > static_cast<unsigned char>(',')) {
            mot.insert(mot.begin(), c);
            partieAffichee.insert(partieAffichee.begin(), ' ');
        } else {
            partieAffichee.insert(partieAffichee.begin(), c);
        }
    }
    e.EtiquettesLecons[static_cast<std::size_t>(k)] = mot;
    EstDeterminant(ligne, s - 1, k);
}

int AnalyseTexte(const std::string& ligne, ModeAnalyse mode, EtiquettesMots& etiquettes, int motsDemandes) {
    EtatCommun& e = Etat();
    const int demandes = std::clamp(motsDemandes, 0, kMotsEntreParenthesesMax);
    etiquettes = EtiquettesMots{};
    std::fill(e.NumerosChoix.begin(), e.NumerosChoix.end(), -1);
    e.CodeEtat = 0;
    int& L = etiquettes.derniere;
    auto etiquette = [&]() -> std::string& { return etiquettes.textes[static_cast<std::size_t>(L)]; };
    // The next label, once this one holds a word; past the last one every
    // word is added to it.
    auto etiquetteSuivante = [&] {
        if (L < kDerniereEtiquette && !etiquette().empty()) ++L;
    };
    // o is the position just after an open parenthesis while inside one, and 0 outside. n counts
    // the words in parentheses taken so far.
    int o = 0;
    int n = 0;
    const int longueur = static_cast<int>(ligne.size());
    for (int p = 1; p <= longueur; ++p) {
        const char c = Car(ligne, p);
        if (c == '(') {
            // A word shown plain stays with an elided word before it.
            const bool elision = !etiquette().empty() && etiquette().back() == '\'';
            if (n < demandes || !elision) etiquetteSuivante();
            o = p + 1;
            continue;
        }
        if (c == ')' && o == 0) continue;
        if (c == ')' && n >= demandes) {
            // Past the words asked: a plain word, its punctuation after it.
            if (e.CodeEtat == 0)
                etiquette() += ligne.substr(static_cast<std::size_t>(o - 1), static_cast<std::size_t>(p - o));
            o = 0;
            continue;
        }
        // "Le (chat) dort." in sentence mode: caption 0 is "Le", and the parenthesis at 9 gives
        // EtiquettesLecons(1) = "chat". The determiner is looked for from position 3, whose blank
        // is passed over, so "le" is reached. NumerosChoix(1) = 1, caption 1 becomes "dort." and
        // CodeEtat becomes 1.
        if (c == ')') {
            ++n;
            e.EtiquettesLecons[static_cast<std::size_t>(n)] = ligne.substr(static_cast<std::size_t>(o - 1),
                                                                           static_cast<std::size_t>(p - o));
            EstDeterminant(ligne, o - 2, n);
            // Once a period has set CodeEtat, later words in parentheses still fill
            // EtiquettesLecons and MotsLecon, but they get no label and keep NumerosChoix at -1.
            if (e.CodeEtat == 0) {
                etiquetteSuivante();
                e.NumerosChoix[static_cast<std::size_t>(n)] = L;
            }
        }
        if (c == ')' || c == ' ') {
            etiquetteSuivante();
            o = 0;
            continue;
        }
        if (o > 0) continue;
        if (e.CodeEtat == 0) etiquette() += c;
        // A period met before any word in parentheses leaves CodeEtat at 0, so the rest of the
        // sentence is still shown.
        if (mode == ModeAnalyse::Phrase && c == '.' && e.CodeEtat == 0) e.CodeEtat = n;
    }
    for (int j = 1; j <= n; ++j)
        e.MotsLecon[static_cast<std::size_t>(j)] = e.EtiquettesLecons[static_cast<std::size_t>(j)];
    while (L > 0 && etiquette().empty()) --L;
    Cherche(n);
    return n;
}

}  // namespace LignesLecon
