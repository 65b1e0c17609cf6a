/*
 * Gathers, for the items of one activity, each word the lesson code would show along with its
 * picture number. It does this by loading the items into the shared state and calling the lesson's
 * own routines. The current activity is saved and put back, while MotsLecon, ItemsLecon and
 * NumerosDessins are left holding the last item's results. MemesDessins then pairs different words
 * that get the same drawing and can share a screen, as judged by MontresEnsemble.
 */
#include "tests/contenu/DessinsMontres.h"

#include "commun/EtatCommun.h"
#include "data/Dictionnaire.h"
#include "data/ValidationLecons.h"
#include "lessons/LignesLecon.h"

namespace DessinsMontres {

namespace {

// Words 1..n of MotsLecon with their pictures, word i of item premierItem + i - 1.
void Recueille(int n, int premierItem, std::vector<MotIllustre>& mots) {
    // Reads slots 1..n of the shared arrays, so it must run straight after the call that filled
    // them.
    const EtatCommun& e = Etat();
    for (int i = 1; i <= n; ++i)
        mots.push_back({e.MotsLecon[static_cast<std::size_t>(i)], e.NumerosDessins[static_cast<std::size_t>(i)],
                        premierItem + i - 1});
}

void TrouveDessins(int n) { ModuleCommun::TrouveDessinsMots(n); }

}  // namespace

std::vector<MotIllustre> MotsIllustres(int activite, const std::vector<std::string>& items) {
    EtatCommun& e = Etat();
    // Saved so the lookups run under the requested activity, and the caller's activity is restored
    // before returning.
    const int activiteAvant = e.Activite;
    e.Activite = activite;  // activities 1, 2, 3 and 6 prefer nouns
    std::vector<MotIllustre> mots;
    const int nombre = static_cast<int>(items.size());
    switch (activite) {
        case 1:
        case 2:
        case 3:
            // Activities 1–3 load every word at once and find all pictures in one call, so item i
            // lands in slot i.
            for (int i = 1; i <= nombre; ++i) e.MotsLecon[static_cast<std::size_t>(i)] = items[static_cast<std::size_t>(i - 1)];
            TrouveDessins(nombre);
            Recueille(nombre, 1, mots);
            break;
        case 4:
            for (int i = 1; i <= nombre; ++i) e.ItemsLecon[static_cast<std::size_t>(i)] = items[static_cast<std::size_t>(i - 1)];
            // Recueille then reads MotsLecon and NumerosDessins, so the words collected are
            // whatever DernierMotGroupe leaves there.
            LignesLecon::DernierMotGroupe();
            Recueille(nombre, 1, mots);
            break;
        case 8:
            for (int i = 1; i <= nombre; ++i) {
                std::string partie = items[static_cast<std::size_t>(i - 1)];
                int pointFinal = 0;
                // Each item goes through slot 1 alone and is recorded with item number i before
                // the next item overwrites that slot.
                LignesLecon::DecoupeMotAEcrire(1, partie, pointFinal);
                TrouveDessins(1);
                Recueille(1, i, mots);
            }
            break;
        case 6:
            for (int i = 1; i <= nombre; ++i) {
                e.MotsLecon[1] = ModuleCommun::SansBlancs(items[static_cast<std::size_t>(i - 1)]);
                TrouveDessins(1);
                Recueille(1, i, mots);
            }
            break;
        case 5:
        case 9:
            for (int i = 1; i <= nombre; ++i) {
                LignesLecon::EtiquettesMots etiquettes;
                // AnalyseTexte returns how many words it filled in slots 1..n. Every word of
                // sentence i gets item number i, which MontresEnsemble uses to keep sentences
                // apart.
                const int n = LignesLecon::AnalyseTexte(items[static_cast<std::size_t>(i - 1)],
                                                        activite == 5 ? LignesLecon::ModeAnalyse::Phrase
                                                                      : LignesLecon::ModeAnalyse::Texte,
                                                        etiquettes);
                for (int j = 1; j <= n; ++j)
                    mots.push_back({e.MotsLecon[static_cast<std::size_t>(j)], e.NumerosDessins[static_cast<std::size_t>(j)], i});
            }
            break;
        default: break;
    }
    e.Activite = activiteAvant;
    return mots;
}

bool MontresEnsemble(int activite, const MotIllustre& a, const MotIllustre& b) {
    switch (activite) {
        // The example and the word to find stand beside four words of 14..30;
        // words 2..13 are asked one at a time.
        case 1: return a.item == 1 || b.item == 1 || a.item >= 14 || b.item >= 14;
        // One sentence at a time.
        case 5:
        case 9: return a.item == b.item;
        // Any two words may meet on one screen.
        default: return true;
    }
}

std::vector<std::pair<MotIllustre, MotIllustre>> MemesDessins(int activite, const std::vector<MotIllustre>& mots,
                                                             const std::function<std::string(int)>& dessin) {
    std::vector<std::pair<MotIllustre, MotIllustre>> paires;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        for (std::size_t j = i + 1; j < mots.size(); ++j) {
            const MotIllustre& a = mots[i];
            const MotIllustre& b = mots[j];
            // Words that are equal after CP1252 lower-casing are the same word shown twice, not a
            // clash.
            if (ModuleCommun::MinusculesCp1252(a.mot) == ModuleCommun::MinusculesCp1252(b.mot)) continue;
            // a word without a picture is the editor's rules' fault
            if (a.numero == 0 || b.numero == 0 || !MontresEnsemble(activite, a, b)) continue;
            // The dessin callback maps a picture number to what it shows. Two different words
            // whose pictures map to the same value form a pair, whether or not their numbers are
            // equal, and each pair is listed once with the earlier word first.
            if (dessin(a.numero) == dessin(b.numero)) paires.emplace_back(a, b);
        }
    }
    return paires;
}

}  // namespace DessinsMontres
