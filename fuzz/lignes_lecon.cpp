// The cutting of the lesson lines of activities 4, 5, 8 and 9, over the
// shipped word list: the first byte chooses the step, the rest is the line
// (for the group of words of activity 4, the items, one a line).

#include <algorithm>

#include "commun/EtatCommun.h"
#include "data/Determinants.h"
#include "data/Dictionnaire.h"
#include "fuzz/support/Fuzz.h"
#include "lessons/LignesLecon.h"

namespace {

using namespace LignesLecon;

// Every preference flag the checks accept is -1 or 0; any other value breaks the property.
bool Preference(int valeur) { return valeur == -1 || valeur == 0; }

// Item i takes line i of the text, for i from 1 to 30, and once the text runs out the rest become
// "". For "a\nb", items 1 and 2 are "a" and "b". For "a\n", item 2 is already "", because the next
// start equals the text's size.
void CoupeGroupes(const std::string& texte) {
    EtatCommun& e = Etat();
    std::size_t debut = 0;
    for (int i = 1; i <= 30; ++i) {
        // With no newline left, find gives npos, and the minimum makes the last line run to the
        // end of the text.
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        e.ItemsLecon[static_cast<std::size_t>(i)] = debut < texte.size() ? texte.substr(debut, fin - debut) : "";
        debut = fin + 1;
    }
    // DernierMotGroupe works on the 30 items just set, and each of the 30 flags is checked after
    // it returns.
    DernierMotGroupe();
    for (int i = 1; i <= 30; ++i) fuzz::Exige(Preference(e.PrefereCategorie[static_cast<std::size_t>(i)]), "a flag");
}

// Slots 1 and 2 are each cut from a fresh copy of the whole text, since the call takes partie to
// work on. The part may not grow, the point flag must be 0 or -1, and the word left in
// MotsLecon[k] may hold no space, apostrophe or period.
void CoupeMotAEcrire(const std::string& texte) {
    EtatCommun& e = Etat();
    for (int k = 1; k <= 2; ++k) {
        std::string partie = texte;
        int pointFinal = 0;
        DecoupeMotAEcrire(k, partie, pointFinal);
        const std::string& mot = e.MotsLecon[static_cast<std::size_t>(k)];
        fuzz::Exige(partie.size() <= texte.size() && (pointFinal == 0 || pointFinal == -1), "the item is cut");
        fuzz::Exige(mot.find_first_of(" '.") == std::string::npos, "the word to write is one word without period");
    }
    // The two words just cut are then looked up together.
    int deux = 2;
    ModuleCommun::TrouveDessinsMots(deux);
}

// Besides the count and the labels, CodeEtat is checked: in Phrase mode it must lie in 0 to n, and
// in Texte mode it must stay 0.
void AnalyseLigne(const std::string& texte, ModeAnalyse mode, int demandes) {
    const EtatCommun& e = Etat();
    EtiquettesMots etiquettes;
    const int n = AnalyseTexte(texte, mode, etiquettes, demandes);
    fuzz::Exige(n >= 0 && n <= demandes, "at most the words asked");
    fuzz::Exige(etiquettes.derniere >= 0 && etiquettes.derniere <= kDerniereEtiquette, "the last label is a label");
    for (int j = 0; j <= 30; ++j) {
        const int choix = e.NumerosChoix[static_cast<std::size_t>(j)];
        fuzz::Exige(choix >= -1 && choix <= kDerniereEtiquette, "a word's place is a label or none");
    }
    fuzz::Exige(mode == ModeAnalyse::Phrase ? e.CodeEtat >= 0 && e.CodeEtat <= n : e.CodeEtat == 0,
                "the words to find are among the words in parentheses");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ChargeDictionnairesLivres();
    Etat().Determinants = TableDeterminants();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    // An empty input has no step byte.
    if (taille < 1) return 0;
    const std::string texte(reinterpret_cast<const char*>(octets + 1), taille - 1);
    EtatCommun& e = Etat();
    switch (octets[0] % 5) {
        case 0:
            // The byte's quotient by 5, minus 1, becomes the second argument: byte 0 gives -1,
            // byte 5 gives 0 and byte 255 gives 50.
            EstDeterminant(texte, static_cast<int>(octets[0] / 5) - 1, 1);
            fuzz::Exige(Preference(e.PrefereCategorie[1]), "a flag");
            break;
        case 1: e.Activite = 4; CoupeGroupes(texte); break;
        case 2: e.Activite = 8; CoupeMotAEcrire(texte); break;
        case 3: e.Activite = 5; AnalyseLigne(texte, ModeAnalyse::Phrase, kMotsEntreParenthesesMax); break;
        // Activity 9 asks seven words at most.
        default: e.Activite = 9; AnalyseLigne(texte, ModeAnalyse::Texte, 7); break;
    }
    return 0;
}
