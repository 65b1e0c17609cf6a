#include "data/FichierMotPasse.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "commun/EtatCommun.h"
#include "data/FichiersDonnees.h"
#include "data/TexteFichier.h"

namespace ModuleCommun {

namespace {

constexpr std::size_t kLongueurAcces = 15;

// A password the file has lost: no hash, so nothing typed matches it, and
// it still counts as a password that exists.
const char* const kMotPasseIllisible = "?";

// The access string and the two passwords.
constexpr std::size_t kLignes = 3;

// Whether a line is text: no control character. The lines this program
// writes hold none.
bool EstTexte(const std::string& ligne) {
    return std::none_of(ligne.begin(), ligne.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Whether a line can be an access string: the levels 0, 1 and 2 are all this
// program writes there, so anything else (a byte-order mark, a blank, a
// word) is damage, not a level.
bool EstChaineAcces(const std::string& ligne) {
    return !ligne.empty() && std::all_of(ligne.begin(), ligne.end(), [](char c) { return c >= '0' && c <= '2'; });
}

}  // namespace

void LitMotsDePasse() {
    EtatCommun& e = Etat();
    e.CodeEtat = 1;
    e.AccesMenus = std::string(kLongueurAcces, '0');
    e.MotPasseEnseignant.clear();
    e.MotPasseGestionnaire.clear();
    e.MotPasseAbime.clear();
    std::string contenu;
    const std::string chemin = CheminExistantSansCasse(e.CheminMotPasse);
    const Lecture lecture = LitFichierBorne(chemin, kTailleMaxPetitFichier, contenu);
    // Only a missing file leaves every menu open.
    if (lecture == Lecture::Absente) return;
    std::istringstream fichier(contenu);
    LecteurLignes lignes(fichier);
    std::vector<std::string> lues;  // the file's three lines, as far as it holds them
    std::string ligne;
    while (lecture == Lecture::Lue && lues.size() < kLignes && lignes.Ligne(ligne)) lues.push_back(ligne);
    // One that is there but cannot be read whole, is no text, or has no
    // access string of levels is damaged: anyone could spoil it, so it opens
    // nothing. Every item needs the manager, and the passwords it held are
    // set but nobody can give them, until the file is replaced or removed.
    const bool texte = std::all_of(lues.begin(), lues.end(), EstTexte);
    if (lecture != Lecture::Lue || lues.empty() || !EstChaineAcces(lues[0]) || !texte) {
        e.AccesMenus = std::string(kLongueurAcces, '2');
        e.MotPasseEnseignant = kMotPasseIllisible;
        e.MotPasseGestionnaire = kMotPasseIllisible;
        e.MotPasseAbime = chemin;
        return;
    }
    e.AccesMenus = lues[0];
    // A password line that is no hash of this program is kept as it is: the
    // password check refuses every answer to it. A line the file has lost
    // is such a password too.
    e.MotPasseEnseignant = lues.size() > 1 ? lues[1] : kMotPasseIllisible;
    e.MotPasseGestionnaire = lues.size() > 2 ? lues[2] : kMotPasseIllisible;
    if (lues.size() == kLignes) e.CodeEtat = 0;
}

bool EcritMotsDePasse(const std::string& chemin, const std::string& acces, const std::string& enseignant,
                      const std::string& gestionnaire) {
    const std::string fin = "\r\n";
    return RemplaceFichierVerrouille(CheminExistantSansCasse(chemin),
                                     acces + fin + enseignant + fin + gestionnaire + fin, kTailleMaxPetitFichier);
}

}  // namespace ModuleCommun
