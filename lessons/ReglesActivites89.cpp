/*
 * Holds the rules of writing activities 8 and 9, working on the shared record from Etat() and on
 * plain strings. Items are drawn with ReglesFeuille4::Tirage, refusing repeats and, for a limited
 * number of draws, items already in HistoriqueItems. JugeFrappe filters keys as they are typed.
 * Once boxes are checked with ZoneVide and MotJuste, each wrong word gets a hint from
 * ConstruitIndice whose weight grows, and NoteMots turns the sum of weights into a penalty, a card
 * change and a history entry. CouleTexte lays out the activity-9 text, retrying at smaller font
 * sizes.
 */
#include "lessons/ReglesActivites89.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/Dictionnaire.h"
#include "data/ValidationLecons.h"
#include "lessons/ReglesFeuille4.h"

namespace ReglesActivites89 {

namespace {

// The draws that a lesson of identical items could make endless stop here.
constexpr int kTiragesMax = 1000;

const std::string& Item(int i) { return Etat().ItemsLecon[static_cast<std::size_t>(i)]; }

// Activity 8 keeps the texts of its words answered well, each followed by a blank.
bool MotReussi8(const std::string& texte) { return Etat().HistoriqueItems.find(texte + " ") != std::string::npos; }

// Each letter is followed by a blank, so "abc" gives "a b c ", ending with a blank.
std::string LettresSepareesParBlancs(const std::string& lettres) {
    std::string texte;
    for (char c : lettres) {
        texte += c;
        texte += ' ';
    }
    return texte;
}

}  // namespace

// ---------------------------------------------------------------- typing

int LongueurMaxZone(int activite, int longueurMot) { return std::min(16, longueurMot + (activite == 8 ? 1 : 2)); }

Frappe JugeFrappe(bool occupe, const QString& tape, const QString& texte, int debut) {
    Frappe frappe;
    // A key pressed while busy, or one that types a carriage return or line feed, is swallowed and
    // leaves the hint alone.
    if (occupe || tape.contains(QLatin1Char('\r')) || tape.contains(QLatin1Char('\n'))) {
        frappe.avalee = true;
        return frappe;
    }
    // Any typed character above the blank (code above 32) hides the hint, even when the rule below
    // swallows the key.
    for (QChar c : tape) frappe.cacheIndice = frappe.cacheIndice || c.unicode() > ' ';
    // A box holds at most one blank and never begins with one.
    if (tape.contains(QLatin1Char(' ')) && (texte.contains(QLatin1Char(' ')) || debut == 0)) frappe.avalee = true;
    return frappe;
}

QString InsereLettre(const QString& texte, int p, QChar lettre) {
    // Clamping keeps a caret past the end at the end and a negative caret at the start.
    p = std::clamp(p, 0, static_cast<int>(texte.size()));
    return texte.left(p) + lettre + texte.mid(p);
}

// ---------------------------------------------------------------- items

int ChoisitPremierMot8(int precedent) {
    int item = 1;
    for (int tirage = 1; tirage <= kTiragesMax; ++tirage) {
        item = ReglesFeuille4::Tirage(12);
        // Items are compared by text, so two items with the same word count as one. The history is
        // consulted only for the first 99 draws; after kTiragesMax draws, the last draw stands.
        if (Item(item) == Item(precedent)) continue;
        if (tirage <= 99 && MotReussi8(Item(item))) continue;
        break;
    }
    return item;
}

int ChoisitSecondMot8(int premier, int precedent) {
    int item = 13;
    for (int tirage = 1; tirage <= kTiragesMax; ++tirage) {
        // The draw is offset by 12 so that second words come from the items after the first
        // twelve.
        item = 12 + ReglesFeuille4::Tirage(18);
        if (tirage <= 99 && MotReussi8(Item(item))) continue;
        if (Item(item) == Item(premier) || Item(item) == Item(precedent)) continue;
        break;
    }
    return item;
}

int ChoisitPhrase9(int precedent1, int precedent2) {
    int phrase = 1;
    for (int tirage = 1; tirage <= kTiragesMax; ++tirage) {
        phrase = ReglesFeuille4::Tirage(10);
        if (phrase == precedent1 || phrase == precedent2) continue;
        // The history check stops after 19 draws, while the two sentences presented last stay
        // refused up to kTiragesMax draws.
        if (tirage <= 19 && Etat().HistoriqueItems.find(ReglesFeuille4::CodeItem(phrase)) != std::string::npos)
            continue;
        break;
    }
    return phrase;
}

std::string MelangeLettres8(const std::string& mot) {
    const int longueur = static_cast<int>(mot.size());
    // Letter k goes to slot p (1..L), written at index 2p - 2, so letters fill the even indices
    // and every odd index stays a blank. For "chat", slots 2, 3, 1, 4 give "a c h t ".
    std::string melange(2 * mot.size(), ' ');
    std::vector<bool> prise(mot.size() + 1, false);
    for (int k = 1; k <= longueur; ++k) {
        int p = 0;
        int surPrises = 0;
        for (int tirage = 1; p == 0; ++tirage) {
            const int essai = ReglesFeuille4::Tirage(longueur);
            // A letter's own slot is refused, except for the last letter and once kTiragesMax is
            // reached. After 5 draws that land on taken slots, or at kTiragesMax, the first free
            // slot is taken, so every letter gets a slot.
            if (essai == k && k != longueur && tirage < kTiragesMax) continue;
            if (!prise[static_cast<std::size_t>(essai)]) {
                p = essai;
            } else if (++surPrises >= 5 || tirage >= kTiragesMax) {
                p = 1;
                while (prise[static_cast<std::size_t>(p)]) ++p;
            }
        }
        prise[static_cast<std::size_t>(p)] = true;
        melange[static_cast<std::size_t>(2 * p - 2)] = mot[static_cast<std::size_t>(k - 1)];
    }
    return melange;
}

// ---------------------------------------------------------------- checking

bool ZoneVide(int activite, const std::string& tape) {
    const std::string texte = ModuleCommun::SansBlancs(tape);
    // In activity 9, a trimmed text of one character counts as empty.
    return texte.empty() || (activite == 9 && texte.size() < 2);
}

bool MotJuste(const std::string& tape, const std::string& mot) {
    // Only the box text is trimmed; both sides are lowered to lower case with
    // Dictionnaire::Minuscules.
    return Dictionnaire::Minuscules(ModuleCommun::SansBlancs(tape)) == Dictionnaire::Minuscules(mot);
}

Indice ConstruitIndice(int activite, const std::string& tape, const std::string& mot, int poids) {
    EtatCommun& e = Etat();
    const std::string tapeMin = Dictionnaire::Minuscules(tape);
    // The lower-case word is also stored in the record as MotCourant.
    e.MotCourant = Dictionnaire::Minuscules(mot);
    const std::string& motMin = e.MotCourant;
    const int longueur = static_cast<int>(motMin.size());

    int n = 0;
    while (n < longueur && n < static_cast<int>(tapeMin.size()) && tapeMin[static_cast<std::size_t>(n)] == motMin[static_cast<std::size_t>(n)])
        ++n;
    // n counts the leading letters already right, plus one more to show. Typing "mai" for "maison"
    // gives n = 4 and "Ses 4 premières lettres sont"; with nothing right, n = 1 and the
    // first-letter opening stays.
    n += 1;
    std::string ouverture = Cp1252("Sa première lettre est");
    if (n > 1) {
        n = std::min(n, longueur);
        ouverture = "Ses " + std::to_string(n) + Cp1252(" premières lettres sont");
    }

    Indice indice;
    // In activity 9, the letters come mixed when fewer than 3 would stay unshown: for a 6-letter
    // word, from n = 4 on.
    if (activite == 9 && n > longueur - 3) indice.genre = GenreIndice::LettresMelangees;
    // The weight starts at 2 and rises by one per error: 0 or 1 gives 2, 2 gives 3, and 3 gives 4.
    // From 4, it stays at 4 and the whole word is given.
    indice.poids = poids + 1;
    if (indice.poids == 1) indice.poids = 2;
    if (indice.poids > 4) {
        indice.poids = 4;
        indice.genre = GenreIndice::MotEntier;
    }

    const std::string corrige = Cp1252("Corrige le mot où le curseur clignote.") + e.FinLigne;
    switch (indice.genre) {
    case GenreIndice::PremieresLettres:
        indice.texte = Cp1252("Corriger le mot où le curseur clignote.") + e.FinLigne + ouverture + ":  " +
                       LettresSepareesParBlancs(motMin.substr(0, static_cast<std::size_t>(n))) + ".";
        break;
    case GenreIndice::LettresMelangees: {
        std::string lettres = mot;
        // Melange makes ten random swaps of positions 1..L, so the mixed letters can come out in
        // their original order.
        ReglesFeuille4::Melange(longueur, [&lettres](int a, int b) {
            std::swap(lettres[static_cast<std::size_t>(a - 1)], lettres[static_cast<std::size_t>(b - 1)]);
        });
        indice.texte = corrige + "Voici les lettres de ce mot:  " + LettresSepareesParBlancs(lettres) + ".";
        break;
    }
    case GenreIndice::MotEntier:
        indice.texte = corrige + Cp1252("Écris :  ") + motMin;
        break;
    }
    return indice;
}

std::vector<std::string> LignesIndice(const std::string& texte) {
    // Starts with one empty line, so a text without breaks is a single line. The ++i skips the
    // character after a break, so a CR LF pair makes a single break.
    std::vector<std::string> lignes(1);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            lignes.emplace_back();
            ++i;
            continue;
        }
        lignes.back() += c;
    }
    return lignes;
}

// ---------------------------------------------------------------- scoring

int Penalite(int somme, int nbZones) {
    // With no box there is no penalty, and the division below is never reached.
    if (nbZones <= 0) return 0;
    // 10 x somme / (3 x nbZones) in whole numbers: a half goes to the even side.
    const int numerateur = 10 * somme;
    const int denominateur = 3 * nbZones;
    // For somme 5 and 3 boxes: 50 / 9 is 5, remainder 5, doubled 10 > 9, so the penalty is 6. For
    // somme 3 and 4 boxes: 30 / 12 is 2, remainder 6, doubled 12 equals 12 and 2 is even, so it
    // stays 2.
    int penalite = numerateur / denominateur;
    const int reste = 2 * (numerateur % denominateur);
    if (reste > denominateur || (reste == denominateur && penalite % 2 == 1)) ++penalite;
    return std::min(10, penalite);
}

namespace {

void NoteReussite8(int premier, int second) {
    std::string& historique = Etat().HistoriqueItems;
    // Each text is followed by a blank, the form MotReussi8 searches for. Past 200 characters,
    // everything up to the first blank at or after index 39 is dropped, so only whole words go.
    historique += Item(premier) + " " + Item(second) + " ";
    if (historique.size() <= 200) return;
    const auto blanc = historique.find(' ', 39);
    if (blanc != std::string::npos) historique.erase(0, blanc + 1);
}

void NoteReussite9(int phrase) {
    std::string& historique = Etat().HistoriqueItems;
    historique += ReglesFeuille4::CodeItem(phrase);
    // Only the last 8 sentence codes are kept.
    if (historique.size() > 8) historique.erase(0, historique.size() - 8);
}

}  // namespace

ReglesFeuille4::SuiteItem NoteMots(int activite, int somme, int nbZones, int premier, int second) {
    using ReglesFeuille4::SuiteItem;
    EtatCommun& e = Etat();
    // The penalty is taken before the card is judged, even on a win.
    e.Note -= Penalite(somme, nbZones);
    // 5·somme ≤ 3·nbZones is the ratio 0.2 or less without a division: with 3 boxes, a sum of at
    // most 1 wins.
    if (nbZones <= 0 || 5 * somme <= 3 * nbZones) {
        e.DessinsFiche += 1;
        if (activite == 8)
            NoteReussite8(premier, second);
        else
            NoteReussite9(premier);
        return e.DessinsFiche > 9 ? SuiteItem::FinLecon : SuiteItem::Gain;
    }
    // 20·somme ≥ 39·nbZones is the ratio 0.65 or more: with 3 boxes, a sum of 6 loses a picture.
    // The sums in between change nothing.
    if (20 * somme >= 39 * nbZones && e.DessinsFiche > 0) {
        e.DessinsFiche -= 1;
        return SuiteItem::Perte;
    }
    return SuiteItem::Rien;
}

// ---------------------------------------------------------------- activity 9 text

CouleeTexte CouleTexte(const std::vector<std::string>& etiquettes, const std::vector<std::string>& mots,
                       const std::vector<int>& places, const Mesure& largeur) {
    // Each pass redoes the whole layout 2 points smaller, starting at 18. It returns once the last
    // line is at y 410 or above, or when the next size would drop below kTailleMin9, so 8 is the
    // last size tried.
    for (int taille = 18;; taille -= 2) {
        CouleeTexte coulee;
        coulee.taille = taille;
        coulee.etiquettes.resize(etiquettes.size());
        coulee.zones.resize(mots.size());
        double x = 8;
        double y = 147;
        auto placeMot = [&](std::size_t j) {
            // A box is the text's width plus 18, at least 104 wide. It moves to a new line, 122
            // lower, when it would pass 636 with a 20-pixel margin. Its picture sits 90 above it
            // and is centred over it: w = 140 puts the picture 18 in.
            const double w = std::max(104.0, largeur(mots[j], taille) + 18);
            if (x + w + 20 > 636) {
                x = 8;
                y += 122;
            }
            ZoneTexte& zone = coulee.zones[j];
            zone.placee = true;
            zone.largeur = w;
            zone.boite = {x - 4, y - 3};
            zone.dessin = {w - 104 < 2 ? x : x + std::floor((w - 104) / 2), y - 90};
            x += w + 8;
        };
        for (std::size_t k = 0; k < etiquettes.size(); ++k) {
            for (std::size_t j = 0; j < mots.size(); ++j)
                if (!coulee.zones[j].placee && j < places.size() && places[j] == static_cast<int>(k)) placeMot(j);
            const double wk = largeur(etiquettes[k], taille);
            // An elided word ("l'") keeps room for the picture that follows it.
            const double suite = !etiquettes[k].empty() && etiquettes[k].back() == '\'' ? 135 : 0;
            // A label that would reach 634 starts the next line at x 8.
            if (x + wk + suite < 634) {
                coulee.etiquettes[k] = {x, y};
                x += wk + 15;
            } else {
                y += 122;
                coulee.etiquettes[k] = {8, y};
                x = 8 + wk + 15;
            }
        }
        // Words with no places entry, or one past the last label, go after the text.
        for (std::size_t j = 0; j < mots.size(); ++j)
            if (!coulee.zones[j].placee) placeMot(j);
        coulee.derniereLigne = y;
        if (y <= 410 || taille - 2 < kTailleMin9) return coulee;
    }
}

}  // namespace ReglesActivites89
