#include "data/FichierLecons.h"

#include <algorithm>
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
bool LitEnregistrement(FichierOrdinaire& fichier, long position, int longueur, std::string& enregistrement) {
    enregistrement.assign(static_cast<std::size_t>(longueur), ' ');
    const std::size_t lus = fichier.LitA(static_cast<std::uint64_t>(position - 1), enregistrement.data(),
                                         enregistrement.size());
    std::fill(enregistrement.begin() + static_cast<std::ptrdiff_t>(lus), enregistrement.end(), ' ');
    std::replace(enregistrement.begin(), enregistrement.end(), '\0', ' ');
    return lus > 0;
}

std::string Etiquette(const std::string& enregistrement) {
    std::string description = enregistrement.substr(enregistrement.size() - kLongueurDescription);
    description.erase(description.find_last_not_of(' ') + 1);
    return description;
}

void LitIndex(FichierOrdinaire& fichier, int longueur, int& nombreLecons) {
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
    // The file comes with the program: it is tested, never created. One far
    // longer than 99 records is no lesson file.
    FichierOrdinaire fichier(CheminLecons(e.Activite));
    if (!fichier.Ouvert() || fichier.Taille() > kTailleMaxGrandFichier) {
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
    // Held from the read to the rename: a record that another editor
    // writes meanwhile is not lost.
    const Verrou verrou(chemin);
    std::string contenu;
    if (!verrou.Tenu() || LitFichierBorne(chemin, kTailleMaxGrandFichier, contenu) != Lecture::Lue) return false;
    const std::size_t debut = static_cast<std::size_t>(numeroLecon - 1) * longueur;
    // Blanks end the list of lessons as NULs do, and read back the same.
    if (contenu.size() < debut + longueur) contenu.resize(debut + longueur, ' ');
    contenu.replace(debut, longueur, enregistrement);
    return RemplaceFichier(chemin, contenu);
}

void LitSequence() {
    EtatCommun& e = Etat();
    e.LigneSequence.clear();
    std::string contenu;
    if (LitFichierBorne(CheminSansCasse(e.DossierDonnees, "sequence.qob"), kTailleMaxPetitFichier, contenu) !=
        Lecture::Lue)
        return;
    std::istringstream fichier(contenu);
    LecteurLignes lecteur(fichier);
    std::string ligne;
    if (lecteur.Ligne(ligne)) e.LigneSequence = ligne;
}

void EcritSequence(const std::string& ligne) {
    EtatCommun& e = Etat();
    // Replaces the existing file whatever the letter case of its name.
    const std::string chemin = CheminSansCasse(e.DossierDonnees, "sequence.qob");
    e.CodeEtat = RemplaceFichierVerrouille(chemin, ligne + "\r\n", kTailleMaxPetitFichier) ? 0 : 1;
}

}  // namespace ModuleCommun
