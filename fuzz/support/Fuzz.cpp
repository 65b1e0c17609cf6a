/*
 * Gives each fuzz target a scratch folder of its own, made on first use and removed at normal
 * exit, with helpers to write, read, test and delete files in it. Shipped data is read from
 * QUOBEL_SOURCE_DIR/donnees/. It is read either as whole files, or by pointing the shared state's
 * data folder there for the length of the dictionary load and then putting the old value back.
 * MotsLivres cuts the shipped lesson records of activities 1 to 3 into words once and caches them,
 * and QuelquesMotsLivres takes sixty of them from a spread of places. A broken property ends in
 * Echec, which aborts.
 */
#include "fuzz/support/Fuzz.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "commun/EtatCommun.h"
#include "data/Chargement.h"

namespace fuzz {

namespace {

std::string CreeDossier() {
    // The in-memory /dev/shm is tried first, then TMPDIR, then /tmp. A null result from getenv, or
    // a folder that cannot be written, is skipped.
    const char* candidats[] = {"/dev/shm", std::getenv("TMPDIR"), "/tmp"};
    for (const char* parent : candidats) {
        if (!parent || ::access(parent, W_OK) != 0) continue;
        std::string modele = std::string(parent) + "/quobel-fuzz-XXXXXX";
        // mkdtemp fills in the XXXXXX in place and creates the folder, which is why the buffer
        // must be writable. On failure, the next candidate is tried.
        if (::mkdtemp(modele.data())) return modele + "/";
    }
    std::fprintf(stderr, "no folder for the fuzz files\n");
    // With no folder at all, none of the file helpers can work, so the process stops here.
    std::abort();
}

void SupprimeDossier() {
    std::error_code erreur;
    // The error_code form keeps remove_all from throwing while the process exits.
    std::filesystem::remove_all(Dossier(), erreur);
}

}  // namespace

const std::string& Dossier() {
    // Never destroyed: the removal at exit still needs it.
    static const std::string* dossier = [] {
        auto* cree = new std::string(CreeDossier());
        // The static's initializer runs once, so the removal is registered only once.
        std::atexit(SupprimeDossier);
        return cree;
    }();
    return *dossier;
}

std::string Ecrit(const std::string& nom, const std::uint8_t* octets, std::size_t taille) {
    const std::string chemin = Dossier() + nom;
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier.write(reinterpret_cast<const char*>(octets), static_cast<std::streamsize>(taille));
    // The stream is tested after the write, so a failed open and a short write both count as a
    // broken property.
    if (!fichier) Echec("the fuzz folder can be written");
    return chemin;
}

std::string Ecrit(const std::string& nom, const std::string& octets) {
    return Ecrit(nom, reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
}

std::string Lit(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    // A file that cannot be opened gives "", the same as an empty file.
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

bool Existe(const std::string& chemin) {
    std::error_code erreur;
    return std::filesystem::exists(chemin, erreur);
}

// unlink's result is ignored, so a file that is already gone is not an error here.
void Supprime(const std::string& chemin) { ::unlink(chemin.c_str()); }

std::string Livre(const std::string& nom) {
    const std::string chemin = std::string(QUOBEL_SOURCE_DIR) + "/donnees/" + nom;
    if (!Existe(chemin)) Echec("the shipped data folder is there");
    return Lit(chemin);
}

void ChargeDictionnairesLivres() {
    EtatCommun& e = Etat();
    // The data folder is changed only for the load. On success the old value is put back, so
    // targets that set DossierDonnees themselves keep their own. On failure, Echec aborts first.
    const std::string avant = e.DossierDonnees;
    e.DossierDonnees = std::string(QUOBEL_SOURCE_DIR) + "/donnees/";
    std::string enDefaut;
    if (!ModuleCommun::ChargeDictionnaires(enDefaut)) Echec("the shipped word list and tables load");
    e.DossierDonnees = avant;
}

const std::vector<std::string>& MotsLivres() {
    static const std::vector<std::string> mots = [] {
        // The records of activities 1, 2 and 3: item fields of 12, 12 and 9 characters.
        struct Lecons {
            const char* fichier;
            std::size_t largeur, items;
        };
        const Lecons activites[] = {{"activite.1QB", 12, 30}, {"activite.2QB", 12, 12}, {"activite.3QB", 9, 12}};
        std::vector<std::string> trouves;
        for (const Lecons& a : activites) {
            const std::string octets = Livre(a.fichier);
            // Each record is `items` fixed-width fields followed by 6 more bytes. For activity 1
            // that is 12 × 30 + 6 = 366 bytes. A partial record at the end of the file is not
            // read.
            const std::size_t longueur = a.largeur * a.items + 6;
            for (std::size_t debut = 0; debut + longueur <= octets.size(); debut += longueur)
                for (std::size_t i = 0; i < a.items; ++i) {
                    std::string mot = octets.substr(debut + i * a.largeur, a.largeur);
                    // Trailing padding spaces are dropped. For an all-space field,
                    // find_last_not_of gives npos, and npos + 1 wraps to 0, so the field empties
                    // and is skipped.
                    mot.erase(mot.find_last_not_of(' ') + 1);
                    if (!mot.empty()) trouves.push_back(mot);
                }
        }
        return trouves;
    }();
    return mots;
}

std::vector<std::string> QuelquesMotsLivres(std::size_t choix) {
    const std::vector<std::string>& mots = MotsLivres();
    std::vector<std::string> choisis;
    // With 1000 words and choix 2, the indexes are 122, 159, 196 and so on, modulo 1000. An empty
    // list gives an empty result.
    for (std::size_t i = 0; i < 60 && !mots.empty(); ++i) choisis.push_back(mots[(choix * 61 + i * 37) % mots.size()]);
    return choisis;
}

void Echec(const char* propriete) {
    std::fprintf(stderr, "\n*** property broken: %s\n", propriete);
    std::abort();
}

}  // namespace fuzz
