#include "data/FichierLecons.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "commun/EtatCommun.h"
#include "data/FichiersDonnees.h"
#include "data/TexteFichier.h"
#include "data/ValidationLecons.h"

namespace ModuleCommun {

namespace {

constexpr int kLeconsMax = 99;
constexpr int kLongueurDescription = 6;

std::string CheminLecons(int activite) {
    return CheminSansCasse(Etat().DossierDonnees, "activite." + std::to_string(activite) + "QB");
}

// R bytes from the 1-based position; bytes past the end of the file read as
// blanks, NULs as blanks. False when nothing at all lies at that position.
bool LitEnregistrement(std::ifstream& fichier, long position, int longueur, std::string& enregistrement) {
    enregistrement.assign(static_cast<std::size_t>(longueur), ' ');
    fichier.clear();
    // Records follow each other: no seek (which drops the read buffer) when already there.
    if (fichier.tellg() != std::streampos(position - 1)) fichier.seekg(position - 1);
    fichier.read(enregistrement.data(), longueur);
    const std::streamsize lus = fichier.gcount();
    std::fill(enregistrement.begin() + lus, enregistrement.end(), ' ');
    std::replace(enregistrement.begin(), enregistrement.end(), '\0', ' ');
    return lus > 0;
}

std::string Etiquette(const std::string& enregistrement) {
    std::string description = enregistrement.substr(enregistrement.size() - kLongueurDescription);
    description.erase(description.find_last_not_of(' ') + 1);
    return description;
}

void LitIndex(std::ifstream& fichier, int longueur, int& nombreLecons) {
    EtatCommun& e = Etat();
    nombreLecons = kLeconsMax;
    std::string enregistrement;
    for (int i = 0; i < kLeconsMax; ++i) {
        e.PositionLecon = static_cast<std::int32_t>(i) * longueur + 1;
        // A NUL also reads as a blank: either ends the list.
        if (!LitEnregistrement(fichier, e.PositionLecon, longueur, enregistrement) || enregistrement[0] == ' ') {
            nombreLecons = i;
            return;
        }
        e.EtiquettesLecons[static_cast<std::size_t>(i)] = Etiquette(enregistrement);
    }
}

}  // namespace

void LitLecon(int& modeEnregistrement, int& nombreLecons) {
    EtatCommun& e = Etat();
    for (int activite = 1; activite <= 9; ++activite) {
        e.NumerosDessins[static_cast<std::size_t>(activite)] = LongueurEnregistrementActivite(activite);
        e.NumerosChoix[static_cast<std::size_t>(activite)] = NbItemsActivite(activite);
    }
    e.CodeEtat = 0;
    if (e.Activite < 1 || e.Activite > 9) {
        e.CodeEtat = 1;
        return;
    }
    const int longueur = LongueurEnregistrementActivite(e.Activite);
    e.NbItems = NbItemsActivite(e.Activite);
    const std::string chemin = CheminLecons(e.Activite);
    std::ifstream fichier;
    // The file comes with the program: it is tested, never created.
    if (PeutOuvrir(chemin)) fichier.open(CheminSysteme(chemin), std::ios::binary);
    if (!fichier.is_open()) {
        e.CodeEtat = 1;
        return;
    }
    if (modeEnregistrement == 0) {
        LitIndex(fichier, longueur, nombreLecons);
        return;
    }
    if (e.NumeroLecon < 1) {
        e.CodeEtat = 1;
        return;
    }
    e.PositionLecon = static_cast<std::int32_t>(e.NumeroLecon - 1) * longueur + 1;
    LitEnregistrement(fichier, e.PositionLecon, longueur, e.EnregistrementLu);
}

bool EcritLecon(int activite, int numeroLecon, const std::string& enregistrement) {
    if (activite < 1 || activite > 9 || numeroLecon < 1 || numeroLecon > kLeconsMax) return false;
    const auto longueur = static_cast<std::size_t>(LongueurEnregistrementActivite(activite));
    if (enregistrement.size() != longueur) return false;
    const std::string chemin = CheminLecons(activite);
    if (!PeutOuvrir(chemin)) return false;
    std::string contenu;
    {
        std::ifstream fichier(CheminSysteme(chemin), std::ios::binary);
        std::ostringstream lu;
        lu << fichier.rdbuf();
        if (fichier.bad()) return false;
        contenu = lu.str();
    }
    const std::size_t debut = static_cast<std::size_t>(numeroLecon - 1) * longueur;
    // Blanks end the list of lessons as NULs do, and read back the same.
    if (contenu.size() < debut + longueur) contenu.resize(debut + longueur, ' ');
    contenu.replace(debut, longueur, enregistrement);
    return RemplaceFichier(chemin, contenu);
}

void LitSequence() {
    EtatCommun& e = Etat();
    e.LigneSequence.clear();
    const std::string chemin = CheminSansCasse(e.DossierDonnees, "sequence.qob");
    if (!PeutOuvrir(chemin)) return;
    std::ifstream fichier(CheminSysteme(chemin), std::ios::binary);
    LecteurLignes lecteur(fichier);
    std::string ligne;
    if (lecteur.Ligne(ligne)) e.LigneSequence = ligne;
}

void EcritSequence(const std::string& ligne) {
    EtatCommun& e = Etat();
    // Replaces the existing file whatever the letter case of its name.
    const std::string chemin = CheminSansCasse(e.DossierDonnees, "sequence.qob");
    e.CodeEtat = RemplaceFichier(chemin, ligne + "\r\n") ? 0 : 1;
}

}  // namespace ModuleCommun
