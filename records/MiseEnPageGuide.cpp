#include "records/MiseEnPageGuide.h"

#include <cmath>

namespace MiseEnPageGuide {

namespace {

constexpr auto npos = std::string::npos;

// The next stop after x, both measured from the left margin.
double TabulationSuivante(double x) { return kTabulation * (std::floor(x / kTabulation) + 1); }

// How far a text reaches from the margin once printed, its tabs moved to their stops.
double LargeurImprimee(const std::string& texte, const Mesure& largeur) {
    if (texte.find('\t') == npos) return largeur(texte);
    double x = 0;
    for (const char c : texte) x = c == '\t' ? TabulationSuivante(x) : x + largeur(std::string(1, c));
    return x;
}

bool BlancsSeulement(const std::string& ligne) { return ligne.find_first_not_of(' ') == npos; }

bool LigneSautPage(const std::string& ligne) {
    const auto premier = ligne.find_first_not_of(' ');
    return premier != npos && ligne[premier] == '_';
}

// One line of the text: it runs from its start to fin; the next one starts
// at suite (past the line break, or past the blanks where it was wrapped).
struct Coupe {
    std::size_t fin = 0;
    std::size_t suite = 0;
    bool derniere = false;  // no blank and no line break left: the rest of the text
};

class Coupeur {
public:
    Coupeur(const std::string& texte, double largeurUtile, const Mesure& largeur)
        : texte_(texte), utile_(largeurUtile), largeur_(largeur) {}

    Coupe Ligne(std::size_t debut) const {
        std::size_t pris = debut;  // the end of the words taken
        for (;;) {
            const std::size_t blanc = texte_.find(' ', pris);
            const std::size_t saut = texte_.find('\n', pris);
            if (saut != npos && (blanc == npos || saut < blanc)) {
                if (pris == debut || Largeur(debut, saut) < utile_) return {saut, saut + 1, false};
                return Enroule(pris);
            }
            if (blanc == npos) return {texte_.size(), texte_.size(), true};
            if (Largeur(debut, blanc + 1) >= utile_) return pris == debut ? CoupeMot(debut) : Enroule(pris);
            pris = blanc + 1;
        }
    }

private:
    double Largeur(std::size_t debut, std::size_t fin) const {
        return LargeurImprimee(texte_.substr(debut, fin - debut), largeur_);
    }
    // The line ends at a blank: the blanks after it start no line.
    Coupe Enroule(std::size_t fin) const {
        const std::size_t suite = texte_.find_first_not_of(' ', fin);
        return {fin, suite == npos ? texte_.size() : suite, false};
    }
    // A word wider than the line: as much of it as the line holds, one character at least.
    Coupe CoupeMot(std::size_t debut) const {
        std::size_t fin = debut + 1;
        while (fin < texte_.size() && texte_[fin] != ' ' && Largeur(debut, fin + 1) < utile_) ++fin;
        return Enroule(fin);
    }

    const std::string& texte_;
    double utile_;
    const Mesure& largeur_;
};

std::string SansRetoursChariot(const std::string& texte) {
    std::string lignes;
    lignes.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '\r') {
            lignes += texte[i];
        } else if (i + 1 >= texte.size() || texte[i + 1] != '\n') {
            lignes += '\n';  // a carriage return alone ends its line too
        }
    }
    return lignes;
}

}  // namespace

std::vector<Morceau> MorceauxLigne(const std::string& ligne, double y, const Mesure& largeur) {
    if (BlancsSeulement(ligne)) return {};
    if (ligne.find('\t') == npos) return {{kMarge, y, ligne}};
    std::vector<Morceau> morceaux;
    double x = 0;
    std::string suite;
    const auto termine = [&] {
        if (!suite.empty()) morceaux.push_back({kMarge + x, y, suite});
        x += LargeurImprimee(suite, largeur);
        suite.clear();
    };
    for (const char c : ligne) {
        if (c != '\t') {
            suite += c;
            continue;
        }
        termine();
        x = TabulationSuivante(x);
    }
    termine();
    return morceaux;
}

Document Pagine(const std::string& texteBrut, double largeurPage, double hauteurPage, const Mesure& largeur) {
    const std::string texte = SansRetoursChariot(texteBrut);
    const double basPage = hauteurPage - kFinPage;
    const Coupeur coupeur(texte, largeurPage - 2 * kMarge, largeur);
    Document document;
    document.xNumero = std::floor(largeurPage / 2) - 100;
    document.yNumero = hauteurPage - kNumeroSousPage;
    document.pages.emplace_back();
    double y = kPremiereLigne;
    const auto imprime = [&](const std::string& ligne) {
        for (Morceau& m : MorceauxLigne(ligne, y, largeur)) document.pages.back().morceaux.push_back(std::move(m));
        y += kHauteurLigne;
    };
    std::size_t debut = 0;
    for (;;) {
        const Coupe coupe = coupeur.Ligne(debut);
        const std::string ligne = texte.substr(debut, coupe.fin - debut);
        if (coupe.derniere) {
            imprime(ligne);
            break;
        }
        const bool sautPage = LigneSautPage(ligne);
        if (sautPage) {
            debut = coupe.suite;
            y = basPage + 1;
        }
        const bool vide = !sautPage && BlancsSeulement(ligne);
        // A page that holds nothing yet takes its line whatever its height.
        const bool pagePleine = y > basPage || (vide && y > basPage - 3 * kHauteurLigne);
        if (pagePleine && y != kPremiereLigne) {
            document.pages.emplace_back();
            y = kPremiereLigne;
            continue;  // the same text, on the new page
        }
        if (sautPage) continue;
        debut = coupe.suite;
        if (vide && y == kPremiereLigne && document.pages.size() > 1) continue;
        imprime(ligne);
    }
    for (std::size_t p = 1; p < document.pages.size(); ++p) document.pages[p].numero = " " + std::to_string(p + 1);
    return document;
}

}  // namespace MiseEnPageGuide
