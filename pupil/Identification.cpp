/*
 * Turns what a pupil types on the home-screen card into the shared session record. Per-box filters
 * keep, capitalise or refuse each typed character, and Valeur and NumeroGroupeTape read numbers
 * back from the text. The OK steps share state through Etat(): GroupePlein reads the DossierGroupe
 * that OuvreDossierGroupe sets, so it has to run after it. Every pupil file path passes
 * CheminEleveSur before it is read or written.
 */
#include "pupil/Identification.h"

#include <QList>

#include "commun/EtatCommun.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "lessons/PlanLecons.h"
#include "ui/Texte.h"

namespace Identification {

namespace {

// Paired by position with the capitals below: a lowercase letter at index i maps to the capital at
// the same index.
const std::u32string kMinusculesAccents = U"âàéèêîôûùç";
const std::u32string kCapitalesAccents = U"ÂÀÉÈÊÎÔÛÙÇ";
// Group folders are named with this prefix followed by two digits, as CheminEleveSur checks.
const std::string kPrefixeGroupe = "quobe#";

bool EstChiffre(char32_t c) { return c >= U'0' && c <= U'9'; }

// Trims spaces only, not tabs; a text made only of spaces gives an empty string.
std::string SansBlancs(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

char32_t CapitaleNom(char32_t c) {
    const auto place = kMinusculesAccents.find(c);
    if (place != std::u32string::npos) return kCapitalesAccents[place];
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    return c;
}

bool AdmisDansNom(char32_t c) {
    return c == U' ' || c == U'\'' || c == U'-' || EstChiffre(c) || (c >= U'A' && c <= U'Z') ||
           kCapitalesAccents.find(c) != std::u32string::npos;
}

}  // namespace

int Valeur(const std::string& texte) {
    const std::string s = SansBlancs(texte);
    int valeur = 0;
    for (char c : s) {
        // Reading stops at the first non-digit, or once the value passes 9999, so the result never
        // exceeds 99999: "123456" gives 12345.
        if (c < '0' || c > '9' || valeur > 9999) break;
        valeur = valeur * 10 + (c - '0');
    }
    return valeur;
}

int LongueurMax(Saisie boite) {
    switch (boite) {
        case Saisie::Groupe: return 2;
        case Saisie::Prenom:
        case Saisie::Nom: return 24;
        case Saisie::Activites: return 9;
        case Saisie::LeconDepart: return 2;
    }
    return 0;
}

char32_t CaractereAdmis(Saisie boite, bool boiteVide, char32_t tape) {
    if (tape == kRetourArriere) return tape;
    if (tape == U'\r') return 0;
    if (boite == Saisie::Groupe || boite == Saisie::Activites || boite == Saisie::LeconDepart)
        return EstChiffre(tape) ? tape : 0;
    // A name cannot start with a blank; later blanks pass.
    if (tape == U' ' && boiteVide) return 0;
    // Letters are capitalised before the check, so "é" becomes "É" and is kept, while "!" has no
    // capital and is refused.
    const char32_t capitale = CapitaleNom(tape);
    return AdmisDansNom(capitale) ? capitale : 0;
}

ui::RegleSaisie RegleSaisie(Saisie boite) {
    return [boite](const ui::EtatBoite& etat, char32_t caractere) {
        return CaractereAdmis(boite, etat.Vide(), caractere);
    };
}

int NumeroGroupeTape(const std::string& texteGroupe) {
    const std::string groupe = SansBlancs(texteGroupe);
    // One or two digits only: "5", "05" and " 7 " give 5, 5 and 7; "123", "" and "a" give -1.
    if (groupe.empty() || groupe.size() > 2) return -1;
    for (char c : groupe)
        if (c < '0' || c > '9') return -1;
    return Valeur(groupe);
}

std::string DossierGroupePour(const std::string& texteGroupe) {
    const int numero = NumeroGroupeTape(texteGroupe);
    return numero < 0 ? std::string() : ModuleCommun::CheminDossierGroupe(numero);
}

bool CheminEleveSur(const std::string& chemin, const std::string& dossierEleves) {
    if (dossierEleves.empty() || chemin.compare(0, dossierEleves.size(), dossierEleves) != 0) return false;
    const std::string reste = chemin.substr(dossierEleves.size());
    const std::size_t longueurDossier = kPrefixeGroupe.size() + 3;  // "quobe#07/"
    // At least one character must follow the group folder part, hence <= rather than <.
    if (reste.size() <= longueurDossier || reste.compare(0, kPrefixeGroupe.size(), kPrefixeGroupe) != 0)
        return false;
    const char dizaine = reste[kPrefixeGroupe.size()];
    const char unite = reste[kPrefixeGroupe.size() + 1];
    if (dizaine < '0' || dizaine > '9' || unite < '0' || unite > '9' || reste[longueurDossier - 1] != '/')
        return false;
    // The remainder must be a bare file name that NomFichierEleveValide accepts.
    return ModuleCommun::NomFichierEleveValide(reste.substr(longueurDossier));
}

int CompteFichiersEleves(const std::string& dossierGroupe) {
    // Counting up to 41 is enough to tell a group at or over 40 from one that still has room.
    return ModuleCommun::CompteFichiersEleves(dossierGroupe, kElevesParGroupe + 1);
}

std::string TexteErreurEcriture(const std::string& chemin) {
    return Cp1252("Impossible d'écrire sur l") + (ModuleCommun::CheminDisquette(chemin) ? "a disquette." : "e disque.");
}

void PrendNoms(const std::string& prenom, const std::string& nom) {
    ModuleCommun::RemiseAZeroLecon();
    ModuleCommun::InitialiseSession();
    EtatCommun& e = Etat();
    e.PrenomEleve = SansBlancs(prenom);
    e.NomEleve = SansBlancs(nom);
}

bool OuvreDossierGroupe(const std::string& texteGroupe) {
    EtatCommun& e = Etat();
    const std::string dossier = DossierGroupePour(texteGroupe);
    if (dossier.empty()) return false;
    // DossierGroupe is set before the folder is made, and it stays set even when making the folder
    // fails.
    e.DossierGroupe = dossier;
    return ModuleCommun::PrepareDossierGroupe(dossier);
}

int LitFicheEleve() {
    EtatCommun& e = Etat();
    ModuleCommun::NomFichierEleve();
    // Checks the path that NomFichierEleve left in CheminFichierEleve; a refused path is cleared
    // so no later step can use it.
    if (!CheminEleveSur(e.CheminFichierEleve, e.DossierEleves)) {
        e.CheminFichierEleve.clear();
        e.CodeEtat = -1;
        return e.CodeEtat;
    }
    ModuleCommun::LitFichierEleve(e.CheminFichierEleve, 0);
    return e.CodeEtat;
}

bool ContinueSaListe() {
    const EtatCommun& e = Etat();
    if (e.ActivitesChoisies != "0") return true;
    // Index 2*RangListe+1 must exist: with RangListe 3, a list of 8 entries passes (7 < 8) and a
    // list of 7 does not.
    const bool resteUnePaire = 2 * static_cast<std::size_t>(e.RangListe) + 1 < e.ListeLecons.size();
    return e.Conservation == -1 && resteUnePaire;
}

bool GroupePlein(const std::string& texteGroupe) {
    EtatCommun& e = Etat();
    // NumeroGroupe is stored before the floppy test, so it is set even when the answer is false.
    e.NumeroGroupe = Valeur(texteGroupe);
    if (ModuleCommun::CheminDisquette(e.DossierEleves)) return false;
    return CompteFichiersEleves(e.DossierGroupe) >= kElevesParGroupe;
}

void PrepareNouvelEleve(const std::string& activites, const std::string& leconDepart) {
    EtatCommun& e = Etat();
    // Slots 1 to 10 each get 100 "#", the mark for a lesson not done; slot 0 is left as it was.
    for (int i = 1; i <= 10; ++i) e.Resultats[i] = std::string(100, '#');
    e.ActivitesChoisies = SansBlancs(activites);
    e.LeconDepart = Valeur(leconDepart);
    // A new pupil does not inherit the last pupil's animation or exposure delay.
    e.ModeAnimation = 0;
    e.DelaiExposition = 0;
    ModuleCommun::PrepareListeLecons();
}

bool InscritNouvelEleve(const std::string& activites, const std::string& leconDepart) {
    EtatCommun& e = Etat();
    PrepareNouvelEleve(activites, leconDepart);
    // The card was filled minutes ago: another computer may have registered
    // a namesake since. His file is never replaced.
    if (CheminEleveSur(e.CheminFichierEleve, e.DossierEleves) &&
        ModuleCommun::EcritNouveauFichierEleve(e.CheminFichierEleve) == Creation::NomPris)
        return false;
    e.EleveIdentifie = 1;
    return true;
}

}  // namespace Identification
