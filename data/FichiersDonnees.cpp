/*
 * Finds the files of the data folder whatever the letter case of their names, matches file names
 * against "*" and "?" patterns, and picks out the data folder's leftover temporary files for
 * removal. CheminSansCasse tries the exact spelling before it lists the folder. CorrespondMotif
 * makes one retry for a pattern ending in ".*".
 */
#include "data/FichiersDonnees.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>

#include "data/TexteFichier.h"

namespace {
std::string Minuscules(std::string texte) {
    // Each byte goes through unsigned char, so bytes above 0x7F reach tolower as valid values.
    std::transform(texte.begin(), texte.end(), texte.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texte;
}
}  // namespace

std::filesystem::path CheminSysteme(const std::string& chemin) { return std::filesystem::path(chemin); }

std::string DossierCourant() {
    std::error_code erreur;
    const std::string dossier = std::filesystem::current_path(erreur).string();
    // When the current folder cannot be read, the empty string comes back without a "/".
    return dossier.empty() || dossier.back() == '/' ? dossier : dossier + "/";
}

std::string CheminSansCasse(const std::string& dossier, const std::string& nom) {
    const std::string exact = dossier + nom;
    std::error_code erreur;
    // The exact spelling is tried first, so the folder is listed only when that name is absent.
    if (std::filesystem::exists(CheminSysteme(exact), erreur)) return exact;
    const std::string cherche = Minuscules(nom);
    // Listed without exceptions: a folder that cannot be read just finds nothing.
    std::filesystem::directory_iterator entree(CheminSysteme(dossier.empty() ? "." : dossier), erreur);
    for (; !erreur && entree != std::filesystem::directory_iterator(); entree.increment(erreur)) {
        const std::string candidat = entree->path().filename().string();
        // The first entry in listing order wins when several names differ only in case.
        if (Minuscules(candidat) == cherche) return dossier + candidat;
    }
    // With no match, a later write creates the file under nom's own spelling.
    return exact;
}

namespace {

bool MemeCaractere(char nom, char motif) {
    const auto minuscule = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return motif == '?' || minuscule(nom) == minuscule(motif);
}

// One pass over the name: after a mismatch the pattern goes back only to its
// last "*", which then takes one more character of the name.
bool CorrespondEtoiles(const std::string& nom, const std::string& motif) {
    // For nom "abc" and motif "a*c": "a" matches, "*" records etoile 1 and reprise 1, "b" against
    // "c" fails, so m goes back to 2 and n to 2, then "c" matches and m reaches 3.
    std::size_t n = 0, m = 0;
    std::size_t etoile = std::string::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && motif[m] == '*') {
            etoile = m++;
            reprise = n;
        } else if (m < motif.size() && MemeCaractere(nom[n], motif[m])) {
            ++n;
            ++m;
        } else if (etoile != std::string::npos) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == '*') ++m;
    // Trailing stars match the empty rest of the name.
    return m == motif.size();
}

bool FinitPar(const std::string& texte, const std::string& fin) {
    return texte.size() >= fin.size() && texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

bool CorrespondMotif(const std::string& nom, const std::string& motif) {
    if (CorrespondEtoiles(nom, motif)) return true;
    // For "readme" and "*.*", the first pass fails for want of a dot, and the retry with "*"
    // matches.
    return FinitPar(motif, ".*") && CorrespondEtoiles(nom, motif.substr(0, motif.size() - 2));
}

bool PeutOuvrir(const std::string& chemin) { return FichierOrdinaire(chemin).Ouvert(); }

void SupprimeTemporairesDonnees(const std::string& dossierDonnees) {
    const auto fichierDonnees = [](const std::string& nom) {
        static const char* const noms[] = {"activite.1qb", "activite.2qb", "activite.3qb", "activite.4qb",
                                           "activite.5qb", "activite.6qb", "activite.7qb", "activite.8qb",
                                           "activite.9qb", "sequence.qob", "defaut",       "defaut1",
                                           "motpasse"};
        // A lock file's own leftovers too: one is made under a temporary name.
        std::string verrouille;
        // A lock file's name is mapped back to the data file it locks before the comparison.
        const std::string minuscules = Minuscules(NomVerrou(nom, verrouille) ? verrouille : nom);
        return std::any_of(std::begin(noms), std::end(noms), [&](const char* n) { return minuscules == n; });
    };
    SupprimeTemporairesPerimes(dossierDonnees, fichierDonnees);
}
