// Builds the word list "mots.dic" and its data tables "donnee.dic" from the
// readable word list (UTF-8, one form a line: spelling, picture number, word
// class, category), then looks every form up in what it wrote: a form that
// would not be found with its own picture stops the build.
//
//   compilemots <mots.txt> <output folder>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/Chargement.h"
#include "data/Dictionnaire.h"

namespace {

using Dictionnaire::kTailleBloc;

// The two-letter graphemes of French, in cells of three characters, over the
// three lines of the table: vowels, consonants, doubled consonants.
const char* const kDigrammes[3] = {
    "ai ei au eu ou oi on om an am en em in im un um yn ym œu ay oy uy ey er ez et ",
    "ch ph gn qu gu ge gi th rh sc ck ",
    "ll ss rr tt mm nn pp ff cc gg bb dd zz ",
};
// The single letters of the words; "-" also follows a one-letter stem.
// Forty letters keep their codes (15 to 54) apart from those of the
// two-letter cells (55 on): ù, only in "où", has no place.
const char* const kLettres = "abcdefghijklmnopqrstuvwxyzàâçéèêëîïôûœñ-";

const std::set<std::string> kNatures = {"nom", "verbe", "nombre"};
constexpr int kClasseBourrage = 255;  // no ending allowed: never found
constexpr int kPremiereLigneClasses = 280;
constexpr int kLigneCles = 536;

struct Forme {
    std::string mot;  // Windows-1252
    int dessin = 0;
    int categorie = 0;
    int ligne = 0;
};

struct Entree {
    std::string cle;
    std::string code;
    int dessin = 0;
    int categorie = 0;
    std::set<int> terminaisons;
    int classe = 0;
};

struct Groupe {  // the entries of one search key, one after the other
    std::string cle;
    std::size_t debut = 0;
    std::size_t fin = 0;
};

std::runtime_error Erreur(const std::string& message) { return std::runtime_error(message); }

std::string TableDigrammes() { return Cp1252(kDigrammes[0]) + Cp1252(kDigrammes[1]) + Cp1252(kDigrammes[2]); }

bool NumeroDessinValide(int n) { return (n >= 1 && n <= 1164) || n == 1410; }

int Entier(const std::string& texte, const std::string& lieu) {
    std::size_t fin = 0;
    int valeur = 0;
    try {
        valeur = std::stoi(texte, &fin);
    } catch (const std::exception&) {
        fin = 0;
    }
    if (fin == 0 || fin != texte.size()) throw Erreur(lieu + " : nombre attendu, lu « " + texte + " »");
    return valeur;
}

std::vector<std::string> Champs(const std::string& ligne) {
    std::vector<std::string> champs;
    std::stringstream flux(ligne);
    std::string champ;
    while (std::getline(flux, champ, '\t')) champs.push_back(champ);
    return champs;
}

std::vector<Forme> LitSource(const std::string& chemin) {
    std::ifstream fichier(chemin);
    if (!fichier) throw Erreur("impossible de lire " + chemin);
    std::vector<Forme> formes;
    std::string ligne;
    for (int numero = 1; std::getline(fichier, ligne); ++numero) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::string lieu = chemin + ":" + std::to_string(numero);
        const std::vector<std::string> champs = Champs(ligne);
        if (champs.size() != 4) throw Erreur(lieu + " : quatre champs attendus (mot, dessin, classe, catégorie)");
        Forme forme;
        forme.mot = Cp1252(champs[0]);
        forme.dessin = Entier(champs[1], lieu);
        forme.categorie = Entier(champs[3], lieu);
        forme.ligne = numero;
        if (forme.mot != Dictionnaire::Minuscules(forme.mot)) throw Erreur(lieu + " : mot à écrire en minuscules");
        if (!NumeroDessinValide(forme.dessin)) throw Erreur(lieu + " : numéro de dessin hors de 1 à 1164 et de 1410");
        if (forme.categorie < 0 || forme.categorie > 15) throw Erreur(lieu + " : catégorie hors de 0 à 15");
        if (!kNatures.count(champs[2])) throw Erreur(lieu + " : classe inconnue « " + champs[2] + " »");
        formes.push_back(forme);
    }
    return formes;
}

// One entry per stem, picture and category; its class is the set of the
// endings that its forms take.
std::vector<Entree> Entrees(const std::vector<Forme>& formes, const std::string& digrammes,
                            const std::string& lettres, const std::string& source) {
    std::map<std::tuple<std::string, int, int>, Entree> parRadical;
    for (const Forme& forme : formes) {
        const std::string lieu = source + ":" + std::to_string(forme.ligne) + " « " + VersUtf8(forme.mot) + " »";
        if (forme.mot.size() <= 2) throw Erreur(lieu + " : un mot de une ou deux lettres n'a jamais de dessin");
        std::string radical;
        const int terminaison = Dictionnaire::SepareTerminaison(forme.mot, radical);
        if (terminaison == 0) throw Erreur(lieu + " : la terminaison ne laisse pas de radical");
        // A blank, in a name of several words, is coded as the look-up codes it.
        if (radical.find_first_not_of(lettres + ' ') != std::string::npos)
            throw Erreur(lieu + " : lettre absente de la table des lettres");
        const std::string code = Dictionnaire::CodeRadical(radical, digrammes, lettres);
        Entree& entree = parRadical[{code, forme.dessin, forme.categorie}];
        entree.cle = Dictionnaire::CleRecherche(radical);
        entree.code = code;
        entree.dessin = forme.dessin;
        entree.categorie = forme.categorie;
        entree.terminaisons.insert(terminaison);
    }
    std::vector<Entree> entrees;
    for (auto& [cle, entree] : parRadical) entrees.push_back(entree);
    std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) {
        return std::tie(a.cle, a.code, a.categorie, a.dessin) < std::tie(b.cle, b.code, b.categorie, b.dessin);
    });
    return entrees;
}

std::string Terminaisons(const std::set<int>& codes) {
    std::string texte;
    for (int code : codes) texte += {static_cast<char>(code), ' '};  // codes at the odd positions
    return texte;
}

// Numbers the sets of endings; 14, the separator, is never a class.
std::vector<std::string> NumeroteClasses(std::vector<Entree>& entrees) {
    std::map<std::string, int> classes;
    for (const Entree& entree : entrees) classes[Terminaisons(entree.terminaisons)] = 0;
    std::vector<std::string> lignes(256);
    int numero = 0;
    for (auto& [texte, classe] : classes) {
        if (++numero == Dictionnaire::kSeparateur) ++numero;
        if (numero >= kClasseBourrage) throw Erreur("plus de 253 classes de terminaisons");
        classe = numero;
        lignes[numero] = texte;
    }
    for (Entree& entree : entrees) entree.classe = classes[Terminaisons(entree.terminaisons)];
    return lignes;
}

std::string OctetsEntree(const std::string& code, int classe, int valeur) {
    return code + Dictionnaire::kSeparateur + static_cast<char>(classe) + static_cast<char>(33 + valeur / 208) +
           static_cast<char>(33 + valeur % 208);
}

// The last byte that the window of block c holds.
std::size_t FinFenetre(int c) {
    return c == 1 ? Dictionnaire::kTailleFenetre
                  : static_cast<std::size_t>(kTailleBloc) * (c - 1) - Dictionnaire::kRecul +
                        Dictionnaire::kTailleFenetre;
}

int NombreBlocs(std::size_t taille) { return static_cast<int>((taille + kTailleBloc - 1) / kTailleBloc); }

// The search never lands on the last block: what it holds must lie in the
// window of the block before. Entries that no ending reaches fill the list
// until a new, short last block begins.
void AjouteBourrage(std::string& mots, const std::string& lettres) {
    const std::string bourrage = OctetsEntree(std::string(1, static_cast<char>(14 + lettres.find('-') + 1)),
                                              kClasseBourrage, 0);
    const std::size_t tailleReelle = mots.size();
    while (NombreBlocs(mots.size()) >= 2 && tailleReelle > FinFenetre(NombreBlocs(mots.size()) - 1))
        mots += bourrage;
}

bool Visible(const std::string& mots, const Groupe& groupe, int c) {
    if (groupe.fin > FinFenetre(c)) return false;
    if (c == 1) return true;
    const std::size_t separateur = mots.find(Dictionnaire::kSeparateur, FinFenetre(c) - Dictionnaire::kTailleFenetre);
    return separateur != std::string::npos && groupe.debut >= separateur + 4;
}

// A six-character key s with a < s <= b: every key up to a searches an
// earlier block, every key from b on this one or a later one.
bool Separe(const std::string& a, const std::string& b, std::string& s) {
    std::vector<std::string> essais;
    if (b.size() >= 6) essais.push_back(b.substr(0, 6));
    if (a.size() < 6) essais.push_back(a + std::string(6 - a.size(), ' '));
    if (a.size() >= 6 && static_cast<unsigned char>(a[5]) < 255)
        essais.push_back(a.substr(0, 5) + static_cast<char>(a[5] + 1));
    for (const std::string& essai : essais)
        if (a < essai && essai <= b) {
            s = essai;
            return true;
        }
    return false;
}

std::vector<Groupe> Groupes(const std::vector<Entree>& entrees) {
    std::vector<Groupe> groupes;
    std::size_t position = 0;
    for (const Entree& entree : entrees) {
        const std::size_t taille = entree.code.size() + 4;
        if (groupes.empty() || groupes.back().cle != entree.cle) groupes.push_back({entree.cle, position, position});
        position += taille;
        groupes.back().fin = position;
    }
    return groupes;
}

// The block keys: each block's key lies between the last search key of the
// block before and the first of its own, chosen so that every group of
// entries lies whole in the window of the block that its key finds.
std::vector<std::string> ClesBlocs(const std::string& mots, const std::vector<Groupe>& groupes) {
    const int nbBlocs = NombreBlocs(mots.size());
    if (nbBlocs > Dictionnaire::kMaxCles) throw Erreur("la liste dépasse " + std::to_string(Dictionnaire::kMaxCles) + " blocs");
    const std::string plusGrande(7, '\xFF');
    std::vector<std::string> cles(1);
    std::string cle;
    if (!Separe("", groupes.front().cle, cle)) throw Erreur("pas de clé pour le premier bloc");
    cles.push_back(cle);
    std::size_t premier = 0;  // first group of the block before
    for (int c = 2; c <= nbBlocs; ++c) {
        std::size_t naturel = premier + 1;
        while (naturel < groupes.size() && groupes[naturel].debut < static_cast<std::size_t>(kTailleBloc) * (c - 1))
            ++naturel;
        bool trouve = false;
        for (int ecart : {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6}) {
            const long j = static_cast<long>(naturel) + ecart;
            if (j <= static_cast<long>(premier) || j > static_cast<long>(groupes.size())) continue;
            // The groups before j go to block c - 1; block c begins with group j.
            bool tousVisibles = c == nbBlocs || j == static_cast<long>(groupes.size()) || Visible(mots, groupes[j], c);
            for (long g = premier; g < j && c < nbBlocs; ++g) tousVisibles = tousVisibles && Visible(mots, groupes[g], c - 1);
            const std::string& apres = j < static_cast<long>(groupes.size()) ? groupes[j].cle : plusGrande;
            if (tousVisibles && Separe(groupes[j - 1].cle, apres, cle) && cles.back() < cle) {
                cles.push_back(cle);
                if (c < nbBlocs) premier = j;
                trouve = true;
                break;
            }
        }
        if (!trouve) throw Erreur("pas de clé pour le bloc " + std::to_string(c));
    }
    const int dernier = std::max(1, nbBlocs - 1);  // the search never yields the last block
    for (std::size_t g = premier; g < groupes.size(); ++g)
        if (!Visible(mots, groupes[g], dernier))
            throw Erreur("« " + VersUtf8(groupes[g].cle) + " » hors de la fenêtre du bloc " + std::to_string(dernier));
    return cles;
}

std::string Donnees(const std::string& lettres,
                    const std::vector<std::string>& classes, const std::vector<std::string>& cles) {
    std::vector<std::string> lignes(Dictionnaire::kLignesDonnees + 1);
    lignes[1] = Cp1252(kDigrammes[0]);
    lignes[2] = Cp1252(kDigrammes[1]);
    lignes[3] = Cp1252(kDigrammes[2]);
    lignes[4] = lettres;
    for (int k = 1; k <= 255; ++k) lignes[kPremiereLigneClasses - 1 + k] = classes[k];
    for (std::size_t c = 1; c < cles.size(); ++c) lignes[kLigneCles] += cles[c];
    std::string texte;
    for (int i = 1; i <= Dictionnaire::kLignesDonnees; ++i) texte += lignes[i] + "\r\n";
    if (texte.size() >= Dictionnaire::kTailleMaxDonnees) throw Erreur("donnee.dic atteint 32 768 octets");
    return texte;
}

void Ecrit(const std::filesystem::path& chemin, const std::string& octets) {
    const std::filesystem::path temporaire = chemin.string() + ".tmp";
    {
        std::ofstream fichier(temporaire, std::ios::binary | std::ios::trunc);
        fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        if (!fichier.flush()) throw Erreur("impossible d'écrire " + temporaire.string());
    }
    std::filesystem::rename(temporaire, chemin);
}

// Every form must come back with its own picture: nouns with a determiner
// before them, the other words without.
int VerifieRetour(const std::vector<Forme>& formes, const std::string& dossier, const std::string& source) {
    EtatCommun& e = Etat();
    e.DossierDonnees = dossier;
    std::string enDefaut;
    if (!ModuleCommun::ChargeDictionnaires(enDefaut)) throw Erreur("relecture impossible de " + enDefaut);
    int erreurs = 0;
    for (const Forme& forme : formes) {
        e.Activite = 4;
        e.MotsLecon[1] = forme.mot;
        e.PrefereCategorie[1] = forme.categorie >= 4 && forme.categorie <= 8 ? -1 : 0;
        int un = 1;
        ModuleCommun::TrouveDessinsMots(un);
        if (e.NumerosDessins[1] != forme.dessin) {
            std::cerr << source << ":" << forme.ligne << ": « " << VersUtf8(forme.mot) << " » donne le dessin "
                      << e.NumerosDessins[1] << " au lieu de " << forme.dessin << "\n";
            ++erreurs;
        }
    }
    return erreurs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage : compilemots <mots.txt> <dossier de sortie>\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::filesystem::path dossier = argv[2];
    try {
        const std::string digrammes = TableDigrammes();
        const std::string lettres = Cp1252(kLettres);
        const std::vector<Forme> formes = LitSource(source);
        if (formes.empty()) throw Erreur(source + " : aucun mot");
        std::vector<Entree> entrees = Entrees(formes, digrammes, lettres, source);
        const std::vector<std::string> classes = NumeroteClasses(entrees);
        std::string mots;
        for (const Entree& entree : entrees)
            mots += OctetsEntree(entree.code, entree.classe, entree.categorie * 2000 + entree.dessin);
        const std::vector<Groupe> groupes = Groupes(entrees);
        AjouteBourrage(mots, lettres);
        const std::vector<std::string> cles = ClesBlocs(mots, groupes);
        const std::string donnees = Donnees(lettres, classes, cles);

        std::filesystem::create_directories(dossier);
        Ecrit(dossier / "mots.dic", mots);
        Ecrit(dossier / "donnee.dic", donnees);
        const int erreurs = VerifieRetour(formes, dossier.string() + "/", source);
        if (erreurs > 0) {
            std::filesystem::remove(dossier / "mots.dic");
            std::filesystem::remove(dossier / "donnee.dic");
            throw Erreur(std::to_string(erreurs) + " forme(s) sans leur dessin");
        }
        std::cout << "compilemots : " << formes.size() << " formes, " << entrees.size() << " entrées, "
                  << mots.size() << " octets, " << cles.size() - 1 << " blocs\n";
    } catch (const std::exception& erreur) {
        std::cerr << "compilemots : " << erreur.what() << "\n";
        return 1;
    }
    return 0;
}
