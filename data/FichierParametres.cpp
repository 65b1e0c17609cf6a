#include "data/FichierParametres.h"

#include <sstream>

#include "commun/EtatCommun.h"
#include "data/FichiersDonnees.h"
#include "data/TexteFichier.h"

namespace ModuleCommun {

void ParametresParDefaut() {
    EtatCommun& e = Etat();
    e.Conservation = 0;
    e.Critere = 2;
    e.Graphie = -1;
    e.MenuLecons = -1;
    e.SansInscription = 0;
    e.Reprise = -1;
}

namespace {

// Values are ended by a carriage return; a group's last by CR LF.
bool LitNombre(LecteurLignes& valeurs, int& champ) {
    std::string valeur;
    return valeurs.Ligne(valeur) && LitEntier16(valeur, champ);
}

// Group 2: three empty texts and three zeros, checked and dropped.
bool LitReserves(LecteurLignes& valeurs) {
    std::string texte;
    int nombre = 0;
    return valeurs.Ligne(texte) && valeurs.Ligne(texte) && valeurs.Ligne(texte) && LitNombre(valeurs, nombre) &&
           LitNombre(valeurs, nombre) && LitNombre(valeurs, nombre);
}

// The pupils' folder ends with "/": the group folders are made inside it,
// never beside it under a longer name.
bool LitDossierEleves(LecteurLignes& valeurs) {
    std::string& dossier = Etat().DossierEleves;
    if (!valeurs.Ligne(dossier)) return false;
    if (!dossier.empty() && dossier.back() != '/') dossier += '/';
    return true;
}

bool LitValeurs(LecteurLignes& valeurs) {
    EtatCommun& e = Etat();
    return LitDossierEleves(valeurs) && LitNombre(valeurs, e.MenuLecons) &&
           LitNombre(valeurs, e.SansInscription) && LitNombre(valeurs, e.Conservation) &&
           LitNombre(valeurs, e.Critere) && LitNombre(valeurs, e.Reprise) && LitNombre(valeurs, e.Graphie) &&
           LitReserves(valeurs);
}

std::string ContenuParametres() {
    const EtatCommun& e = Etat();
    const char cr = '\r';
    std::string contenu = e.DossierEleves + cr;
    for (int option : {e.MenuLecons, e.SansInscription, e.Conservation, e.Critere, e.Reprise}) contenu += TexteNombre(option) + cr;
    contenu += TexteNombre(e.Graphie) + "\r\n";
    contenu += "\r\r\r";
    contenu += TexteNombre(0) + cr + TexteNombre(0) + cr + TexteNombre(0) + "\r\n";
    return contenu;
}

}  // namespace

void LitParametres(const std::string& chemin) {
    EtatCommun& e = Etat();
    e.CodeEtat = 0;
    std::string contenu;
    const Lecture lecture = LitFichierBorne(CheminExistantSansCasse(chemin), kTailleMaxPetitFichier, contenu);
    std::istringstream fichier(contenu);
    LecteurLignes valeurs(fichier);
    // The values read before a failure keep their new values.
    if (lecture != Lecture::Lue || !LitValeurs(valeurs)) e.CodeEtat = 1;
}

void EcritParametres(const std::string& chemin) {
    // Replaces the existing file whatever the letter case of its name.
    Etat().CodeEtat = RemplaceFichierVerrouille(CheminExistantSansCasse(chemin), ContenuParametres(), kTailleMaxPetitFichier) ? 0 : 1;
}

}  // namespace ModuleCommun
