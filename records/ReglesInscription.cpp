/*
 * Holds the registration manager's rules that need no widgets: captions and grid places for each
 * mode, and the listing, writing and deleting of a group's pupil files. Most of the work goes
 * through the shared record from Etat(). Names are put into PrenomEleve and NomEleve before
 * NomFichierEleve turns them into CheminFichierEleve, and files are read into that record before
 * their names are copied to FichiersGroupe and NomsGroupe. CodeEtat tells whether a write or a
 * deletion worked. Modifie needs the pupil's file already read into the record, and it writes the
 * new file before it deletes the old one.
 */
#include "records/ReglesInscription.h"

#include <algorithm>
#include <filesystem>

#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "data/FichiersDonnees.h"
#include "data/GroupesEleves.h"
#include "lessons/PlanLecons.h"
#include "pupil/Identification.h"

namespace ReglesInscription {

namespace {

// Only the space character is trimmed, and empty or all-blank text gives an empty string. For "
// ab " debut is 2 and the last non-blank is 3, so substr(2, 2) gives "ab".
std::string SansBlancs(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// Any entry of that name, a file, a folder or a link, takes the name: a
// new pupil's file never replaces it.
bool NomPris(const std::string& chemin) {
    // The error code keeps a failed query from throwing; a status that cannot be read does not
    // count as existing, so the name then counts as free. symlink_status does not follow a link,
    // so a link that leads nowhere still takes its name.
    std::error_code erreur;
    return std::filesystem::exists(std::filesystem::symlink_status(CheminSysteme(chemin), erreur));
}

// The write reports nothing itself, so success is read from CodeEtat afterwards.
Issue Ecrit(const std::string& chemin) {
    ModuleCommun::EcritFichierEleve(chemin);
    return Etat().CodeEtat == 0 ? Issue::Ecrite : Issue::EchecEcriture;
}

// A file under a name that is new for it: created only where no entry of
// that name is at that moment, so that a namesake registered meanwhile on
// another computer is never replaced.
Issue EcritNouveau(const std::string& chemin) {
    // Only Creee counts as written and only NomPris as a namesake; Echec gives EchecEcriture.
    switch (ModuleCommun::EcritNouveauFichierEleve(chemin)) {
        case Creation::Creee: return Issue::Ecrite;
        case Creation::NomPris: return Issue::Homonyme;
        case Creation::Echec: break;
    }
    return Issue::EchecEcriture;
}

}  // namespace

// Every mode other than 1, 2 and 3 gets the registration caption, kInscrire included.
std::string TitreMode(int mode) {
    switch (mode) {
        case kModifier: return "Modifier des inscriptions";
        case kSupprimer: return "Supprimer des inscriptions";
        case kResultats: return Cp1252("Afficher les résultats");
        default: return "Inscrire des utilisateurs";
    }
}

std::string TitreFenetre(int mode) { return "QUOBEL   " + TitreMode(mode); }

int DecalageGrille(int mode) {
    if (mode == kSupprimer) return -250;
    return mode == kResultats ? -80 : 0;
}

// There are twenty groups to a row, 435 twips apart in mode 2 and 310 otherwise, and the rows are
// 230 apart starting at 330. For rang 23 in mode 2, column 3 gives 3 x 435 + 250 + 80 = 1635 and
// row 1 gives 230 + 330 = 560.
Position PlaceNumeroGroupe(int rang, int mode) {
    const double largeur = mode == kSupprimer ? 435 : 310;
    return {(rang % 20) * largeur - DecalageGrille(mode) + 80, (rang / 20) * 230.0 + 330};
}

std::string TexteNumeroGroupe(int numero) { return (numero < 10 ? " " : "") + std::to_string(numero); }

// Mode 2 uses 2950 as it stands; the other modes take 1600 minus the offset, so mode 3 gives 1680
// and modes 0 and 1 give 1600.
Position PlaceAucunGroupe(int mode) { return {mode == kSupprimer ? 2950.0 : 1600.0 - DecalageGrille(mode), 700}; }

// Two zeros go before the trimmed text and the last two characters are kept: "7" gives "007" then
// "07", empty text gives "00", and "123" gives "23".
std::string CodeGroupe(const std::string& texteGroupe) {
    const std::string code = "00" + SansBlancs(texteGroupe);
    return code.substr(code.size() - 2);
}

// The three shared fields are saved and put back around NomFichierEleve, which leaves its result
// in CheminFichierEleve, so the caller's pupil is left as it was.
std::string CheminPour(const std::string& prenom, const std::string& nom) {
    EtatCommun& e = Etat();
    const std::string prenomGarde = e.PrenomEleve, nomGarde = e.NomEleve, cheminGarde = e.CheminFichierEleve;
    e.PrenomEleve = prenom;
    e.NomEleve = nom;
    ModuleCommun::NomFichierEleve();
    const std::string chemin = e.CheminFichierEleve;
    e.PrenomEleve = prenomGarde;
    e.NomEleve = nomGarde;
    e.CheminFichierEleve = cheminGarde;
    return chemin;
}

std::string NomAffiche(const std::string& prenom, const std::string& nom) {
    return SansBlancs(nom) + " " + SansBlancs(prenom);
}

// Both names are cleared before each read so that a file which sets neither is skipped, and they
// are cleared again at the end. Listing stops at kInscriptionsListees even when the folder holds
// more files.
int ListeInscriptions(const std::string& dossierGroupe) {
    EtatCommun& e = Etat();
    std::vector<std::string> chemins;
    if (!ModuleCommun::FichiersElevesGroupe(dossierGroupe, chemins)) return -1;
    int nombre = 0;
    for (const std::string& chemin : chemins) {
        if (nombre == kInscriptionsListees) break;
        e.PrenomEleve.clear();
        e.NomEleve.clear();
        ModuleCommun::LitFichierEleve(chemin, 1);
        if (e.PrenomEleve.empty() && e.NomEleve.empty()) continue;
        e.FichiersGroupe[nombre] = chemin;
        e.NomsGroupe[nombre] = NomAffiche(e.PrenomEleve, e.NomEleve);
        ++nombre;
    }
    e.PrenomEleve.clear();
    e.NomEleve.clear();
    return nombre;
}

std::string TitreListe(int nombre) {
    const std::string compte = nombre > 1 ? " " + std::to_string(nombre) : " ";
    return "Noms des" + compte + Cp1252(" élèves");
}

std::string TitreFiche(int nombreInscrits) { return "Fiche d'inscription #" + std::to_string(nombreInscrits + 1); }

std::string TexteGroupeVide(int numeroGroupe) {
    const std::string& fin = Etat().FinLigne;
    return "Le groupe " + std::to_string(numeroGroupe) + " est vide." + fin + fin + "Choisir un autre groupe.";
}

// RepriseEleve is -1 for yes and 0 for no. The file goes through EcritNouveau, so an existing
// entry of that name gives Homonyme and is left untouched.
Issue Inscrit(const Saisie& saisie) {
    EtatCommun& e = Etat();
    e.PrenomEleve = saisie.prenom;
    e.NomEleve = saisie.nom;
    e.RepriseEleve = saisie.reprise ? -1 : 0;
    Identification::PrepareNouvelEleve(saisie.activites, saisie.leconDepart);
    ModuleCommun::NomFichierEleve();
    return EcritNouveau(e.CheminFichierEleve);
}

Issue Modifie(const Saisie& saisie, const FicheLue& lue, int rang, int nombre) {
    EtatCommun& e = Etat();
    const std::string ancienChemin = e.CheminFichierEleve;
    // The typed names are compared with those of the file read, and a new path is computed only
    // when one of them differs.
    const bool nomsChanges = saisie.prenom != e.PrenomEleve || saisie.nom != e.NomEleve;
    const std::string nouveauChemin = nomsChanges ? CheminPour(saisie.prenom, saisie.nom) : ancienChemin;
    // Names that code to his own file name are his: the file is rewritten.
    if (nouveauChemin != ancienChemin && NomPris(nouveauChemin)) return Issue::Homonyme;

    // Compared with what was read, so that a change refused or not written
    // is still seen as a change the next time.
    bool change = false;
    // The shared record takes the typed fields at once, and each one is then compared with lue,
    // not with the record.
    e.LeconDepart = Identification::Valeur(saisie.leconDepart);
    e.ActivitesChoisies = saisie.activites;
    e.RepriseEleve = saisie.reprise ? -1 : 0;
    if (e.RepriseEleve != lue.reprise) change = true;
    if (e.ActivitesChoisies != lue.activites || e.LeconDepart != lue.leconDepart) {
        change = true;
        ModuleCommun::PrepareListeLecons();
    }
    const std::string anciensPrenom = e.PrenomEleve, ancienNom = e.NomEleve;
    if (nomsChanges) {
        change = true;
        e.PrenomEleve = saisie.prenom;
        e.NomEleve = saisie.nom;
        e.CheminFichierEleve = nouveauChemin;
    }
    if (!change) return Issue::Inchangee;

    // A new path is created exclusively, so a namesake that appeared meanwhile gives Homonyme; the
    // same path is simply overwritten.
    const Issue issue = nouveauChemin != ancienChemin ? EcritNouveau(nouveauChemin) : Ecrit(ancienChemin);
    if (issue != Issue::Ecrite) {
        // His old file stays as it was, under his old names.
        e.PrenomEleve = anciensPrenom;
        e.NomEleve = ancienNom;
        e.CheminFichierEleve = ancienChemin;
        return issue;
    }
    // The old file is deleted only after the new one is written, so a failed write still leaves
    // the pupil his file.
    if (nouveauChemin != ancienChemin) ModuleCommun::SupprimeFichier(ancienChemin);
    // The lists are updated and sorted again only when rang lies within the nombre entries listed.
    if (nomsChanges && rang >= 0 && rang < nombre) {
        e.FichiersGroupe[rang] = nouveauChemin;
        e.NomsGroupe[rang] = NomAffiche(e.PrenomEleve, e.NomEleve);
        ModuleCommun::TrieNoms(nombre);
    }
    // CodeEtat is set back to 0 so that whatever deleting the old file left there does not read as
    // a failed write.
    e.CodeEtat = 0;
    return Issue::Ecrite;
}

int NombreChoisies(const std::vector<bool>& choisies, int dernierRang) {
    const int fin = std::min(dernierRang + 1, static_cast<int>(choisies.size()));
    return static_cast<int>(std::count(choisies.begin(), choisies.begin() + std::max(fin, 0), true));
}

// The first pass deletes each chosen file and marks its entry by clearing the name. Listed names
// come from NomAffiche and always hold at least a blank, so an empty name can only be such a mark.
// The second pass packs the unmarked entries to the front, in their order.
bool SupprimeChoisies(const std::vector<bool>& choisies, int& nombre) {
    EtatCommun& e = Etat();
    for (int j = 0; j < nombre && j < static_cast<int>(choisies.size()); ++j) {
        if (!choisies[j]) continue;
        ModuleCommun::SupprimeFichier(e.FichiersGroupe[j]);
        if (e.CodeEtat != 0) return false;
        e.NomsGroupe[j].clear();
    }
    int restants = 0;
    for (int j = 0; j < nombre; ++j) {
        if (e.NomsGroupe[j].empty()) continue;
        e.FichiersGroupe[restants] = e.FichiersGroupe[j];
        e.NomsGroupe[restants] = e.NomsGroupe[j];
        ++restants;
    }
    nombre = restants;
    return true;
}

// The folder is removed only when deleting its files left CodeEtat at 0.
bool SupprimeGroupe(const std::string& dossierGroupe) {
    ModuleCommun::SupprimeFichier(dossierGroupe + "*.*");
    if (Etat().CodeEtat != 0) return false;
    ModuleCommun::SupprimeDossierGroupe(dossierGroupe);
    return true;
}

// All hundred group numbers are tried whether or not their folder exists, and CodeEtat is never
// checked.
void SupprimeTousLesGroupes() {
    for (int numero = 0; numero <= 99; ++numero) {
        const std::string dossier = ModuleCommun::CheminDossierGroupe(numero);
        ModuleCommun::SupprimeFichier(dossier + "*.*");
        ModuleCommun::SupprimeDossierGroupe(dossier);
    }
}

}  // namespace ReglesInscription
