// Builds the shipped lesson files, the lesson sequence and the guide of the
// data folder from their readable sources (UTF-8):
//   activite1.txt .. activite9.txt -> activite.1QB .. activite.9QB
//   (every lesson)                 -> sequence.qob
//   guide.txt                      -> quobe.txt
// Every lesson is checked by the lesson editor's own rules; with a picture
// list (lines "number<TAB>file<TAB>word") the words must have pictures.
//
// compilelecons SOURCES GUIDE SORTIE [--dessins LISTE] [--compare DOSSIER]
//   --compare: build in memory and tell whether DOSSIER holds the same files.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commun/Texte1252.h"
#include "data/ValidationLecons.h"

namespace {

using namespace ModuleCommun;

struct Lecon {
    int ligne = 0;  // line of the lesson's header in its source
    std::string description;
    std::vector<std::string> boites;  // Windows-1252, as the editor's boxes
};

struct Erreur {
    std::string texte;
};

std::string LitFichier(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) throw Erreur{"impossible de lire " + chemin};
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    std::istringstream flux(texte);
    std::string ligne;
    while (std::getline(flux, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        lignes.push_back(ligne);
    }
    return lignes;
}

// UTF-8 to Windows-1252, refusing what Windows-1252 cannot hold.
std::string En1252(const std::string& utf8, const std::string& ou) {
    const std::string texte = Cp1252(utf8);
    if (VersUtf8(texte) != utf8) throw Erreur{ou + " : caractère hors de Windows-1252 : " + utf8};
    return texte;
}

std::string Lieu(const std::string& chemin, int ligne) { return chemin + ":" + std::to_string(ligne); }

// A lesson source: "#" starts a comment line; "= description" starts a
// lesson; every other non-empty line is one item. In activity 6 an item is
// "word | sentence".
std::vector<Lecon> LitLecons(const std::string& chemin, int activite) {
    std::vector<Lecon> lecons;
    const auto lignes = Lignes(LitFichier(chemin));
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string ligne = SansBlancs(lignes[i]);
        const int numero = static_cast<int>(i) + 1;
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::string lieu = Lieu(chemin, numero);
        if (ligne[0] == '=') {
            lecons.push_back({numero, En1252(SansBlancs(ligne.substr(1)), lieu), {}});
            continue;
        }
        if (lecons.empty()) throw Erreur{lieu + " : item avant la première ligne « = »"};
        auto& boites = lecons.back().boites;
        if (activite != 6) {
            boites.push_back(En1252(ligne, lieu));
            continue;
        }
        const auto barre = ligne.find('|');
        if (barre == std::string::npos) throw Erreur{lieu + " : il faut « mot | phrase »"};
        boites.push_back(En1252(SansBlancs(ligne.substr(0, barre)), lieu));
        boites.push_back(En1252(SansBlancs(ligne.substr(barre + 1)), lieu));
    }
    return lecons;
}

// Items must fit their fields whole: the record would cut them.
void VerifieLongueurs(const Lecon& lecon, int activite, const std::string& lieu) {
    if (lecon.description.size() > 6) throw Erreur{lieu + " : description de plus de 6 caractères"};
    const std::size_t attendues = static_cast<std::size_t>(NbItemsActivite(activite) * (activite == 6 ? 2 : 1));
    if (lecon.boites.size() != attendues)
        throw Erreur{lieu + " : " + std::to_string(lecon.boites.size()) + " items au lieu de " +
                     std::to_string(attendues / (activite == 6 ? 2 : 1))};
    for (std::size_t b = 0; b < lecon.boites.size(); ++b) {
        std::size_t largeur = static_cast<std::size_t>(LargeurItemActivite(activite));
        if (activite == 6) largeur = b % 2 == 0 ? 12 : 54;
        if (lecon.boites[b].size() > largeur)
            throw Erreur{lieu + " : item trop long (" + std::to_string(largeur) + " au plus) : " +
                         VersUtf8(lecon.boites[b])};
    }
}

// The picture list: every word listed has the picture of its line; words
// whose lines name the same drawing file share one number, as the editor
// counts them.
std::map<std::string, int> LitDessins(const std::string& chemin) {
    std::map<std::string, int> dessins;
    std::map<std::string, int> numeroDuFichier;
    for (const auto& ligne : Lignes(LitFichier(chemin))) {
        std::istringstream champs(ligne);
        std::string numero, fichier, mot;
        if (!std::getline(champs, numero, '\t') || !std::getline(champs, fichier, '\t') ||
            !std::getline(champs, mot))
            continue;
        try {
            const int premier = numeroDuFichier.emplace(fichier, std::stoi(numero)).first->second;
            dessins.emplace(MinusculesCp1252(Cp1252(SansBlancs(mot))), premier);
        } catch (const std::exception&) {
            // a heading or a comment line
        }
    }
    return dessins;
}

// The look-up as the lesson editor sees it: the word is cleaned as the
// look-up cleans it; words of one or two letters have no picture.
// Without a list every word of three letters or more counts as illustrated,
// each word with a picture of its own.
ChercheDessin ChercheDansListe(const std::map<std::string, int>* dessins) {
    auto numeros = std::make_shared<std::map<std::string, int>>();
    return [dessins, numeros](const std::string& brut, int) {
        std::string mot = brut;
        if (mot.size() >= 2 && static_cast<unsigned char>(mot.back()) < 'A') mot.pop_back();
        mot = MinusculesCp1252(mot);
        if (!mot.empty() && mot.back() == '.') mot.pop_back();
        if (mot.size() <= 2) return 0;
        if (dessins == nullptr) return numeros->emplace(mot, static_cast<int>(numeros->size()) + 1).first->second;
        const auto trouve = dessins->find(mot);
        return trouve == dessins->end() ? 0 : trouve->second;
    };
}

// Every fault of every lesson, so that one run shows them all.
std::vector<std::string> fautes;

std::string CompileActivite(const std::string& chemin, int activite, const ChercheDessin& chercheDessin,
                            int& nombre) {
    const auto lecons = LitLecons(chemin, activite);
    if (lecons.size() > 99) throw Erreur{chemin + " : plus de 99 leçons"};
    std::string fichier;
    for (std::size_t i = 0; i < lecons.size(); ++i) {
        const auto& lecon = lecons[i];
        const std::string lieu = Lieu(chemin, lecon.ligne) + " (leçon " + std::to_string(i + 1) + ")";
        try {
            VerifieLongueurs(lecon, activite, lieu);
        } catch (const Erreur& erreur) {
            fautes.push_back(erreur.texte);
            continue;
        }
        const auto verdict =
            ValideLecon(activite, static_cast<int>(i) + 1, lecon.description, lecon.boites, chercheDessin);
        if (!verdict.accepte)
            fautes.push_back(lieu + " : " + VersUtf8(verdict.message) + " (case " +
                             std::to_string(verdict.boite + 1) + ")");
        fichier += verdict.enregistrement;
    }
    nombre = static_cast<int>(lecons.size());
    return fichier;
}

// Lesson k of every activity in turn, then lesson k + 1: a pupil assigned
// several activities moves on in all of them together, and a start lesson
// finds its place in each.
std::string Sequence(const int nombres[10]) {
    std::string ligne;
    for (int lecon = 1; lecon <= 99; ++lecon) {
        for (int activite = 1; activite <= 9; ++activite) {
            if (lecon > nombres[activite]) continue;
            char entree[8];
            std::snprintf(entree, sizeof entree, "%d%02d ", activite, lecon);
            ligne += entree;
        }
    }
    return ligne + "\r\n";
}

std::string Guide(const std::string& chemin) {
    std::string texte;
    int numero = 0;
    for (const auto& ligne : Lignes(LitFichier(chemin))) {
        texte += En1252(ligne, Lieu(chemin, ++numero)) + "\r\n";
    }
    return texte;
}

// Through a temporary file, so that a failure never leaves half a file.
bool Ecrit(const std::string& chemin, const std::string& contenu) {
    const std::string temporaire = chemin + ".tmp";
    {
        std::ofstream fichier(temporaire, std::ios::binary | std::ios::trunc);
        fichier << contenu;
        if (!fichier.flush()) return false;
    }
    return std::rename(temporaire.c_str(), chemin.c_str()) == 0;
}

bool MemeContenu(const std::string& chemin, const std::string& contenu) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return false;
    std::ostringstream lu;
    lu << fichier.rdbuf();
    return lu.str() == contenu;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string listeDessins, dossierCompare;
    std::vector<std::string> positions;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--dessins" && i + 1 < arguments.size()) listeDessins = arguments[++i];
        else if (arguments[i] == "--compare" && i + 1 < arguments.size()) dossierCompare = arguments[++i];
        else positions.push_back(arguments[i]);
    }
    if (positions.size() != 3) {
        std::cerr << "usage : compilelecons SOURCES GUIDE SORTIE [--dessins LISTE] [--compare DOSSIER]\n";
        return 2;
    }
    const std::string& sources = positions[0];
    try {
        std::map<std::string, int> dessins;
        if (!listeDessins.empty()) dessins = LitDessins(listeDessins);
        const ChercheDessin chercheDessin = ChercheDansListe(listeDessins.empty() ? nullptr : &dessins);

        std::map<std::string, std::string> fichiers;
        int nombres[10] = {};
        for (int activite = 1; activite <= 9; ++activite) {
            const std::string source = sources + "/activite" + std::to_string(activite) + ".txt";
            fichiers["activite." + std::to_string(activite) + "QB"] =
                CompileActivite(source, activite, chercheDessin, nombres[activite]);
        }
        if (!fautes.empty()) {
            for (const auto& faute : fautes) std::cerr << faute << "\n";
            throw Erreur{std::to_string(fautes.size()) + " leçon(s) refusée(s)"};
        }
        fichiers["sequence.qob"] = Sequence(nombres);
        fichiers["quobe.txt"] = Guide(positions[1]);

        int differents = 0;
        for (const auto& [nom, contenu] : fichiers) {
            if (!dossierCompare.empty()) {
                if (MemeContenu(dossierCompare + "/" + nom, contenu)) continue;
                std::cerr << dossierCompare << "/" << nom << " diffère de ce que ses sources donnent\n";
                ++differents;
            } else if (!Ecrit(positions[2] + "/" + nom, contenu)) {
                throw Erreur{"impossible d'écrire " + positions[2] + "/" + nom};
            }
        }
        if (differents > 0) return 1;
        for (int activite = 1; activite <= 9; ++activite)
            std::cout << "activité " << activite << " : " << nombres[activite] << " leçons\n";
    } catch (const Erreur& erreur) {
        std::cerr << "compilelecons : " << erreur.texte << std::endl;
        return 1;
    }
    return 0;
}
