#include "data/Dictionnaire.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "commun/EtatCommun.h"
#include "data/Chargement.h"
#include "data/FichiersDonnees.h"
#include "data/TexteFichier.h"

namespace Dictionnaire {

namespace {

// The ending lists, longest endings first; each ending is followed by a blank.
struct ListeTerminaisons {
    const char* terminaisons;
    int longueur;
    int premierCode;
};
const ListeTerminaisons kListes[] = {
    {"aient \xE8rent ", 5, 226},
    {"ions ents onts aits ", 4, 228},
    {"iez ent ait ons ont ion ais tes ses ", 3, 232},
    {"ts as ai es ez on te se ", 2, 241},
};
const std::string_view kTerminaisonsUneLettre = "aestx";

char Minuscule(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char>(c + 0x20);
    switch (c) {
        case 0x8A: return static_cast<char>(0x9A);  // Š
        case 0x8C: return static_cast<char>(0x9C);  // Œ
        case 0x8E: return static_cast<char>(0x9E);  // Ž
        case 0x9F: return static_cast<char>(0xFF);  // Ÿ
        default: return static_cast<char>(c);
    }
}

char SansAccent(unsigned char c) {
    switch (c) {
        case 0xE9: case 0xE8: case 0xEB: case 0xEA: return 'e';  // é è ë ê
        case 0xE0: case 0xE2: case 0xE4: return 'a';             // à â ä
        case 0xF9: case 0xFB: case 0xFC: return 'u';             // ù û ü
        case 0xEE: case 0xEF: return 'i';                        // î ï
        case 0xF4: case 0xF6: return 'o';                        // ô ö
        case 0xE7: return 'c';                                   // ç
        default: return static_cast<char>(c);
    }
}

}  // namespace

std::string Minuscules(std::string mot) {
    for (char& c : mot) c = Minuscule(static_cast<unsigned char>(c));
    return mot;
}

int SepareTerminaison(const std::string& mot, std::string& radical) {
    const int longueurMot = static_cast<int>(mot.size());
    int code = kSansTerminaison;
    int longueurRadical = longueurMot;
    bool trouve = false;
    for (const ListeTerminaisons& liste : kListes) {
        // The word's last letters and a blank, without building a string for them.
        const int prises = std::min(liste.longueur, longueurMot);
        char cherche[8];
        std::copy_n(mot.data() + (longueurMot - prises), prises, cherche);
        cherche[prises] = ' ';
        const std::size_t position =
            std::string_view(liste.terminaisons).find(std::string_view(cherche, static_cast<std::size_t>(prises) + 1));
        if (position == std::string_view::npos) continue;
        code = liste.premierCode + static_cast<int>(position + 1) / (liste.longueur + 1);
        longueurRadical = longueurMot - liste.longueur;
        trouve = true;
        break;
    }
    if (!trouve && longueurMot > 0) {
        const std::size_t position = kTerminaisonsUneLettre.find(mot.back());
        if (position != std::string_view::npos) {
            code = 248 + static_cast<int>(position + 1);
            longueurRadical = longueurMot - 1;
        }
    }
    // A word that is nothing but an ending, or the tail of a longer one, has no stem.
    if (longueurRadical <= 0) {
        radical.clear();
        return 0;
    }
    radical = mot.substr(0, longueurRadical);
    if (longueurRadical == 1) radical += '-';
    return code;
}

std::string CodeRadical(const std::string& radical, const std::string& digrammes, const std::string& lettres) {
    std::string code;
    code.reserve(radical.size());
    const std::string_view mot(radical);
    const std::string_view tableDigrammes(digrammes);
    for (std::size_t debut = 0; debut < mot.size(); debut += 2) {
        const std::string_view paire = mot.substr(debut, 2);
        if (paire.size() == 2) {
            const std::size_t p = tableDigrammes.find(paire);
            if (p != std::string::npos) {
                code += static_cast<char>(54 + (p + 1 + 2) / 3);
                continue;
            }
        }
        for (char lettre : paire) {
            const std::size_t q = lettres.find(lettre);
            if (q == std::string::npos) break;
            code += static_cast<char>(14 + q + 1);
        }
    }
    return code;
}

std::string CleRecherche(const std::string& radical) {
    std::string cle = radical;
    for (char& c : cle) c = SansAccent(static_cast<unsigned char>(c));
    return cle;
}

int ChercheBloc(const std::string& cle, const std::string* cles, int nbCles) {
    int c = 1;
    int d = nbCles;
    for (;;) {
        const int m = (c + d) / 2;
        const int ordre = cle.compare(cles[m]);
        if (ordre == 0) c = m;
        if (m == c) break;
        if (ordre < 0)
            d = m;
        else
            c = m;
    }
    return c;
}

}  // namespace Dictionnaire

namespace {

using namespace Dictionnaire;

struct Candidat {
    int dessin;
    int categorie;
};

// The window of block `bloc`: the first bytes of the list for block 1, else
// from 36 bytes before the block, starting at its first separator.
std::string_view Fenetre(const std::string& texte, int bloc) {
    const std::string_view tout(texte);
    if (bloc <= 1) return tout.substr(0, kTailleFenetre);
    const std::size_t debut = static_cast<std::size_t>(kTailleBloc) * (bloc - 1) - kRecul;
    if (debut >= tout.size()) return {};
    const std::string_view fenetre = tout.substr(debut, kTailleFenetre);
    const std::size_t separateur = fenetre.find(kSeparateur);
    if (separateur == std::string_view::npos) return {};
    return fenetre.substr(separateur);
}

// Whether the occurrence of the stem code at `position` (its length
// `longueur`) is an entry that takes `terminaison`; fills `candidat` if so.
bool EstCandidat(std::string_view fenetre, std::size_t position, std::size_t longueur, int terminaison,
                 Candidat& candidat) {
    const std::size_t fin = position + longueur;
    if (fin + 3 >= fenetre.size()) return false;
    if (fenetre[fin] != kSeparateur) return false;
    if (position >= 4 && fenetre[position - 4] != kSeparateur) return false;
    const auto classe = static_cast<unsigned char>(fenetre[fin + 1]);
    const std::size_t trouvee = Etat().TerminaisonsClasses[classe].find(static_cast<char>(terminaison));
    if (trouvee == std::string::npos || trouvee % 2 != 0) return false;
    const int x = static_cast<unsigned char>(fenetre[fin + 2]);
    const int y = static_cast<unsigned char>(fenetre[fin + 3]);
    if (x < 33 || y < 33) return false;
    const int valeur = (x - 33) * 208 + (y - 33);
    candidat = {valeur % 2000, valeur / 2000};
    return true;
}

bool CategorieNom(int categorie) { return categorie >= 4 && categorie <= 8; }

int ChoisitDessin(const std::array<Candidat, 4>& candidats, int nombre, int preference) {
    if (nombre == 0) return 0;
    if (nombre >= 2) {
        for (int i = 0; i < nombre; ++i) {
            const bool nom = CategorieNom(candidats[i].categorie);
            if ((preference == -1 && nom) || (preference == 0 && !nom)) return candidats[i].dessin;
        }
    }
    return candidats[0].dessin;
}

int DessinDuMot(const std::string& motCourant, int preference) {
    if (motCourant.size() <= 2) return 0;
    if (motCourant == "nez") return kDessinNez;
    const EtatCommun& e = Etat();
    std::string radical;
    const int terminaison = SepareTerminaison(motCourant, radical);
    if (terminaison == 0) return 0;
    const std::string code = CodeRadical(radical, e.TableDigrammes, e.TableLettres);
    if (code.empty() || e.NbCles < 1) return 0;
    const int bloc = ChercheBloc(CleRecherche(radical), e.ClesBlocs.data(), e.NbCles);
    const std::string_view fenetre = Fenetre(e.TexteDictionnaire, bloc);

    // Only an occurrence of the stem code that a separator follows can be an
    // entry; any other fails the entry tests anyway.
    const std::string motif = code + kSeparateur;
    std::array<Candidat, 4> candidats{};
    int nombre = 0;
    std::size_t depuis = 0;
    while (nombre < 4) {
        const std::size_t position = fenetre.find(motif, depuis);
        if (position == std::string_view::npos) break;
        if (EstCandidat(fenetre, position, code.size(), terminaison, candidats[nombre])) {
            ++nombre;
            depuis = position + code.size() + 1;
        } else {
            depuis = position + 1;
        }
    }
    return ChoisitDessin(candidats, nombre, preference);
}

// The word as it is looked up: a trailing blank, digit or punctuation mark
// dropped, in lower case, then a trailing period dropped too.
std::string NettoieMot(std::string mot) {
    if (mot.size() >= 2 && static_cast<unsigned char>(mot.back()) < 'A') mot.pop_back();
    mot = Minuscules(std::move(mot));
    if (!mot.empty() && mot.back() == '.') mot.pop_back();
    return mot;
}

}  // namespace

namespace ModuleCommun {

void TrouveDessinsMots(int& nombreMots) {
    EtatCommun& e = Etat();
    const int n = std::min(nombreMots, static_cast<int>(e.MotsLecon.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        if (e.Activite < 4 || e.Activite == 6) e.PrefereCategorie[i] = -1;
        e.MotCourant = NettoieMot(e.MotsLecon[i]);
        e.NumerosDessins[i] = DessinDuMot(e.MotCourant, e.PrefereCategorie[i]);
    }
}

}  // namespace ModuleCommun

namespace {

// The tables that "donnee.dic" gives, kept apart until the whole file is read.
struct TablesLues {
    std::string digrammes;
    std::string lettres;
    std::array<std::string, 256> terminaisons{};
    std::array<std::string, kMaxCles + 1> cles{};
    int nbCles = 0;
};

// The file whole when it holds fewer than tailleMax bytes.
bool LitOctets(const std::string& chemin, std::size_t tailleMax, std::string& octets) {
    return LitFichierBorne(chemin, tailleMax - 1, octets) == Lecture::Lue;
}

bool LitCles(const std::string& ligne, TablesLues& tables) {
    tables.nbCles = static_cast<int>(ligne.size() / kLongueurCle);
    if (tables.nbCles < 1 || tables.nbCles > kMaxCles) return false;
    for (int c = 1; c <= tables.nbCles; ++c) tables.cles[c] = ligne.substr((c - 1) * kLongueurCle, kLongueurCle);
    return true;
}

// Lines 1 to 537 of the data tables, each ended by a carriage return and a
// line feed. False when lines are missing or a table cannot be used.
bool DecoupeDonnees(const std::string& octets, TablesLues& tables) {
    std::size_t debut = 0;
    for (int i = 1; i <= kLignesDonnees; ++i) {
        const std::size_t retour = octets.find('\r', debut);
        if (retour == std::string::npos) return false;
        const std::string ligne = octets.substr(debut, retour - debut);
        debut = retour + 2;
        if (i <= 3)
            tables.digrammes += ligne;
        else if (i == 4)
            tables.lettres = ligne;
        else if (i >= 280 && i <= 534)
            tables.terminaisons[i - 279] = ligne;
        else if (i == 536 && !LitCles(ligne, tables))
            return false;
    }
    // Every grapheme must get a one-byte code.
    return tables.digrammes.size() <= 3 * (255 - 54) && tables.lettres.size() <= 255 - 14;
}

}  // namespace

namespace ModuleCommun {

bool ChargeDictionnaires(std::string& cheminEnDefaut) {
    EtatCommun& e = Etat();
    const std::string cheminMots = CheminSansCasse(e.DossierDonnees, "mots.dic");
    std::string mots;
    if (!LitOctets(cheminMots, kTailleMaxGrandFichier, mots)) {
        cheminEnDefaut = cheminMots;
        return false;
    }
    const std::string cheminDonnees = CheminSansCasse(e.DossierDonnees, "donnee.dic");
    std::string donnees;
    TablesLues tables;
    if (!LitOctets(cheminDonnees, kTailleMaxDonnees, donnees) || !DecoupeDonnees(donnees, tables)) {
        cheminEnDefaut = cheminDonnees;
        return false;
    }
    e.TexteDictionnaire = std::move(mots);
    e.TableDigrammes = std::move(tables.digrammes);
    e.TableLettres = std::move(tables.lettres);
    e.TerminaisonsClasses = std::move(tables.terminaisons);
    e.ClesBlocs = std::move(tables.cles);
    e.NbCles = tables.nbCles;
    return true;
}

}  // namespace ModuleCommun
