#include "data/FichierEleve.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichiersDonnees.h"
#include "data/TexteFichier.h"

namespace ModuleCommun {

namespace {

// ---- The file name coded from the two names

// Windows-1252 capitals, accented letters included.
unsigned char Majuscule(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return c;
    }
}

// The character kept for c (an accented capital becomes its plain letter);
// 0 when c is dropped.
char CaractereGarde(unsigned char c) {
    static const std::string accentuees = Cp1252("ÂÀÉÈÊÎÔÛÙÇ");
    static const std::string simples = "AAEEEIOUUC";
    const auto place = accentuees.find(static_cast<char>(c));
    if (place != std::string::npos) return simples[place];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<char>(c);
    return 0;
}

// "0" is 1, "9" is 10, "A" is 11, "Z" is 36.
int ValeurCaractere(char c) { return c <= '9' ? c - 47 : c - 54; }

struct PartieNom {
    std::string debut;  // the first three kept characters
    int somme = 0;      // the values of every kept character
};

// Looks at the first 24 characters of the name; gardes counts the kept ones.
PartieNom AnalyseNom(const std::string& nom, int& gardes) {
    PartieNom partie;
    const std::size_t regardes = std::min<std::size_t>(nom.size(), 24);
    for (std::size_t i = 0; i < regardes; ++i) {
        const char garde = CaractereGarde(Majuscule(static_cast<unsigned char>(nom[i])));
        if (garde == 0) continue;
        ++gardes;
        partie.somme += ValeurCaractere(garde);
        if (partie.debut.size() < 3) partie.debut += garde;
    }
    return partie;
}

bool EstCapitaleOuChiffre(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

char ChiffreCode(int valeur) { return static_cast<char>(valeur < 26 ? 'A' + valeur : '0' + (valeur - 26)); }

std::string CodeSomme(int somme) { return {ChiffreCode(somme / 36), ChiffreCode(somme % 36)}; }

// ---- Reading

bool LitTexte(LecteurLignes& lecteur, std::string& champ) {
    std::string ligne;
    if (!lecteur.Ligne(ligne)) return false;
    champ = SansBlancsDebut(ligne);
    return true;
}

// The writer writes no file for a pupil without a name: such a file is damaged.
bool LitNom(LecteurLignes& lecteur, std::string& champ) { return LitTexte(lecteur, champ) && !champ.empty(); }

bool LitLigneEntiere(LecteurLignes& lecteur, std::string& champ) {
    std::string ligne;
    if (!lecteur.Ligne(ligne)) return false;
    champ = ligne;
    return true;
}

bool LitEntier(LecteurLignes& lecteur, int& champ) {
    std::string ligne;
    return lecteur.Ligne(ligne) && LitEntier16(ligne, champ);
}

// The exposure delays a pupil file holds, in seconds; the reader and the
// writer take any other value as the usual delay, so what is read can always
// be written back.
double DelaiExpositionValide(double delai) {
    constexpr double kMinimum = 0;  // 0: the usual delay, chosen when the lesson starts
    constexpr double kMaximum = 5;  // the longest the tortoise allows
    constexpr double kUsuel = 3;
    return delai >= kMinimum && delai <= kMaximum ? delai : kUsuel;
}

bool LitDelai(LecteurLignes& lecteur, double& champ) {
    std::string ligne;
    double delai = 0;
    if (!lecteur.Ligne(ligne) || !::LitSimple(ligne, delai)) return false;
    champ = DelaiExpositionValide(delai);
    return true;
}

bool LitResultats(LecteurLignes& lecteur) {
    for (int activite = 1; activite <= 10; ++activite)
        if (!LitLigneEntiere(lecteur, Etat().Resultats[activite])) return false;
    return true;
}

// Lines 25 to 34: five empty texts then five numbers, checked and dropped.
bool LitReserves(LecteurLignes& lecteur) {
    std::string texte;
    int nombre = 0;
    for (int i = 0; i < 5; ++i)
        if (!LitTexte(lecteur, texte)) return false;
    for (int i = 0; i < 5; ++i)
        if (!LitEntier(lecteur, nombre)) return false;
    return true;
}

// Lines 3 to 34.
bool LitProgression(LecteurLignes& lecteur) {
    EtatCommun& e = Etat();
    return LitEntier(lecteur, e.RangListe) && LitEntier(lecteur, e.Activite) && LitTexte(lecteur, e.ListeLecons) &&
           LitTexte(lecteur, e.ActivitesChoisies) && LitEntier(lecteur, e.RangItem) &&
           LitEntier(lecteur, e.ModeAnimation) && LitEntier(lecteur, e.Note) && LitEntier(lecteur, e.DessinsFiche) &&
           LitDelai(lecteur, e.DelaiExposition) && LitEntier(lecteur, e.LeconDepart) &&
           LitEntier(lecteur, e.RepriseEleve) && LitLigneEntiere(lecteur, e.HistoriqueItems) &&
           LitResultats(lecteur) && LitReserves(lecteur);
}

// ---- Writing

bool EstEntier16(long valeur) { return valeur >= -32768 && valeur <= 32767; }

// The finished lesson can be recorded: its character and the counters fit.
bool PeutEnregistrerLecon() {
    const EtatCommun& e = Etat();
    const int note = std::max(e.Note, 0);
    return e.Activite <= 10 && static_cast<std::size_t>(e.NumeroLecon) <= e.Resultats[e.Activite].size() &&
           48 + note <= 255 && EstEntier16(e.LeconsDuJour + 1L) && EstEntier16(e.TotalNotesDuJour + long(note)) &&
           EstEntier16(e.RangListe + 1L);
}

// Records the lesson whose card is full, as the congratulation screen does.
void EnregistreLeconFinie() {
    EtatCommun& e = Etat();
    if (e.Note < 0) e.Note = 0;
    e.Resultats[e.Activite][e.NumeroLecon - 1] = static_cast<char>(48 + e.Note);
    e.LeconsDuJour += 1;
    e.TotalNotesDuJour += e.Note;
    e.RangItem = 0;
    e.Note = 100;
    e.HistoriqueItems.clear();
    e.DessinsFiche = 0;
    e.RangListe += 1;
}

// The group folder of a path on a floppy: up to the first "/" after the drive.
bool CreeDossierDisquette(const std::string& chemin) {
    const auto barre = chemin.find('/', 3);
    const std::string dossier = barre == std::string::npos ? chemin : chemin.substr(0, barre);
    if (CreeDossierPartage(CheminSysteme(dossier).string())) return true;
    std::error_code erreur;
    return std::filesystem::is_directory(CheminSysteme(dossier), erreur);
}

// The 34 lines.
std::string ContenuFichierEleve() {
    const EtatCommun& e = Etat();
    // A half goes to the even neighbour.
    const double delai = std::nearbyint(DelaiExpositionValide(e.DelaiExposition));
    std::vector<std::string> lignes = {
        e.PrenomEleve,           e.NomEleve,          TexteNombre(e.RangListe),    TexteNombre(e.Activite),
        e.ListeLecons,           e.ActivitesChoisies, TexteNombre(e.RangItem),     TexteNombre(e.ModeAnimation),
        TexteNombre(e.Note),     TexteNombre(e.DessinsFiche), TexteNombre(static_cast<long long>(delai)),
        TexteNombre(e.LeconDepart), TexteNombre(e.RepriseEleve), e.HistoriqueItems};
    for (int activite = 1; activite <= 10; ++activite) lignes.push_back(e.Resultats[activite]);
    for (int i = 0; i < 5; ++i) lignes.emplace_back();
    for (int i = 0; i < 5; ++i) lignes.push_back(TexteNombre(0));
    std::string contenu;
    for (const std::string& ligne : lignes) contenu += ligne + "\r\n";
    return contenu;
}

// ---- Deleting: only what the program names, inside the pupils' folder

namespace fs = std::filesystem;

// The folder absolute and without "." or "..", without a final "/".
fs::path DossierAbsolu(const std::string& dossier) {
    std::error_code erreur;
    fs::path chemin = fs::absolute(CheminSysteme(dossier), erreur).lexically_normal();
    if (erreur) return {};
    if (!chemin.has_filename() && chemin.has_relative_path()) chemin = chemin.parent_path();
    return chemin;
}

bool NomDossierGroupe(const std::string& nom) {
    return nom.size() == 8 && nom.compare(0, 6, "quobe#") == 0 && nom[6] >= '0' && nom[6] <= '9' && nom[7] >= '0' &&
           nom[7] <= '9';
}

// The folder when it is a group folder (not a link) straight inside the
// pupils' folder; empty otherwise.
fs::path DossierGroupeDesEleves(const std::string& dossier) {
    if (dossier.empty() || Etat().DossierEleves.empty()) return {};
    const fs::path groupe = DossierAbsolu(dossier);
    const fs::path eleves = DossierAbsolu(Etat().DossierEleves);
    if (groupe.empty() || eleves.empty() || groupe.parent_path() != eleves || !NomDossierGroupe(groupe.filename().string()))
        return {};
    std::error_code erreur;
    return fs::is_directory(fs::symlink_status(groupe, erreur)) ? groupe : fs::path();
}

// A regular file itself, not a link to one.
bool EstFichierOrdinaire(const fs::path& chemin) {
    std::error_code erreur;
    return fs::is_regular_file(fs::symlink_status(chemin, erreur));
}

// A pupil file: named as the program names them.
bool EstFichierEleve(const fs::path& chemin) {
    return NomFichierEleveValide(chemin.filename().string()) && EstFichierOrdinaire(chemin);
}

// The lock file that making a new pupil's file may leave beside its name
// (CreeFichierExclusif).
bool EstNomVerrouEleve(const std::string& nom) {
    std::string eleve;
    return NomVerrou(nom, eleve) && NomFichierEleveValide(eleve);
}

bool EstVerrouEleve(const fs::path& chemin) {
    return EstNomVerrouEleve(chemin.filename().string()) && EstFichierOrdinaire(chemin);
}

// The files that the writes of a group folder name: a pupil's file, or the
// lock file of his name (a write stopped while it made one leaves its
// temporary file).
bool EstNomEcritDansGroupe(const std::string& nom) { return NomFichierEleveValide(nom) || EstNomVerrouEleve(nom); }

// The entries of the folder whose name `garde` keeps; false when the folder
// cannot be listed whole.
template <typename Filtre>
bool Entrees(const fs::path& dossier, Filtre garde, std::vector<fs::path>& trouvees) {
    std::error_code erreur;
    fs::directory_iterator entree(dossier, erreur);
    for (; !erreur && entree != fs::directory_iterator(); entree.increment(erreur))
        if (garde(entree->path().filename().string())) trouvees.push_back(entree->path());
    return !erreur;
}

bool SupprimeFichierEleve(const fs::path& chemin) {
    std::error_code erreur;
    return EstFichierEleve(chemin) && fs::remove(chemin, erreur) && !erreur;
}

bool SupprimeFichiersMotif(const fs::path& groupe, const std::string& motif) {
    std::vector<fs::path> trouves;
    const auto correspond = [&motif](const std::string& nom) { return CorrespondMotif(nom, motif); };
    bool reussi = Entrees(groupe, correspond, trouves);
    trouves.erase(std::remove_if(trouves.begin(), trouves.end(), [](const fs::path& c) { return !EstFichierEleve(c); }),
                  trouves.end());
    reussi = reussi && !trouves.empty();
    for (const auto& chemin : trouves) reussi = SupprimeFichierEleve(chemin) && reussi;
    return reussi;
}

// ---- Writing, step by step

enum class Preparation { Ecrire, Rien, Echec };

// Steps 1 to 6 of a write: the shared fields as the file will hold them.
Preparation PrepareEcriture(const std::string& chemin) {
    EtatCommun& e = Etat();
    if (!e.ListeReprise.empty() && e.NumeroLecon > 0) {
        // While a retake list exists the lesson in progress is neither kept nor recorded.
        e.RangItem = 0;
        e.Note = 100;
        e.HistoriqueItems.clear();
        e.DessinsFiche = 0;
    }
    if (chemin.empty()) return Preparation::Rien;
    if (CheminDisquette(chemin) && !CreeDossierDisquette(chemin)) return Preparation::Echec;
    if (e.PrenomEleve.empty() || e.NomEleve.empty()) return Preparation::Rien;
    if (e.ActivitesChoisies == "0" && e.Conservation == 0) e.ListeLecons.clear();
    if (e.DessinsFiche >= 9 && e.NumeroLecon > 0 && e.Activite > 0) {
        if (!PeutEnregistrerLecon()) return Preparation::Echec;
        EnregistreLeconFinie();
    }
    e.CodeEtat = 0;
    return Preparation::Ecrire;
}

}  // namespace

std::string CheminDossierGroupe(int numeroGroupe) {
    const std::string numero = std::to_string(numeroGroupe);
    return Etat().DossierEleves + "quobe#" + (numeroGroupe >= 0 && numeroGroupe < 10 ? "0" : "") + numero + "/";
}

void NomFichierEleve() {
    EtatCommun& e = Etat();
    int gardes = 0;
    const PartieNom prenom = AnalyseNom(e.PrenomEleve, gardes);
    const PartieNom nom = AnalyseNom(e.NomEleve, gardes);
    e.CheminFichierEleve = e.DossierGroupe + prenom.debut + CodeSomme(prenom.somme) + nom.debut + "." +
                           CodeSomme(nom.somme) + static_cast<char>('A' + gardes % 26);
}

bool NomFichierEleveValide(const std::string& nom) {
    // The parts of the first name and of the last name (0 to 3 characters
    // each) around the first name's code, then the last name's code and the
    // letter of the count.
    const auto point = nom.find('.');
    if (point == std::string::npos || point < 2 || point > 8 || nom.size() != point + 4) return false;
    for (std::size_t i = 0; i < nom.size(); ++i)
        if (i != point && !EstCapitaleOuChiffre(nom[i])) return false;
    return nom.back() >= 'A' && nom.back() <= 'Z';
}

bool PrepareDossierGroupe(const std::string& dossierGroupe) {
    if (dossierGroupe.empty()) return false;
    const fs::path dossier = CheminSysteme(dossierGroupe.substr(0, dossierGroupe.size() - 1));
    std::error_code erreur;
    if (!fs::is_directory(dossier.parent_path(), erreur)) return false;
    // Another computer may make the folder at the same moment: what counts is that it is there.
    if (!fs::exists(fs::symlink_status(dossier, erreur))) CreeDossierPartage(dossier.string());
    // A link would lead the pupils' files out of the pupils' folder.
    if (!fs::is_directory(fs::symlink_status(dossier, erreur))) return false;
    SupprimeTemporairesPerimes(dossierGroupe, EstNomEcritDansGroupe);
    return true;
}

int CompteFichiersEleves(const std::string& dossierGroupe, int limite) {
    std::vector<fs::path> eleves;
    Entrees(CheminSysteme(dossierGroupe), NomFichierEleveValide, eleves);
    int nombre = 0;
    for (const auto& chemin : eleves) {
        if (nombre == limite) break;
        std::error_code erreur;
        if (fs::is_regular_file(chemin, erreur)) ++nombre;
    }
    return nombre;
}

void LitFichierEleve(const std::string& chemin, int nomsSeulement) {
    EtatCommun& e = Etat();
    std::string contenu;
    const Lecture lecture = LitFichierBorne(chemin, kTailleMaxPetitFichier, contenu);
    // No regular file there is no pupil; one far too long is a damaged file.
    e.CodeEtat = lecture == Lecture::Absente || lecture == Lecture::Illisible ? 1 : 2;
    if (lecture != Lecture::Lue) return;
    std::istringstream fichier(contenu);
    LecteurLignes lecteur(fichier);
    if (!LitNom(lecteur, e.PrenomEleve) || !LitNom(lecteur, e.NomEleve)) return;
    if (!nomsSeulement && !LitProgression(lecteur)) return;
    e.CodeEtat = 0;
}

bool CheminDisquette(const std::string& chemin) {
    if (chemin.size() < 2 || chemin[1] != ':') return false;
    const unsigned char lecteur = Majuscule(static_cast<unsigned char>(chemin[0]));
    return lecteur == 'A' || lecteur == 'B';
}

bool EcritFichierEleveSansMessage(const std::string& chemin) {
    switch (PrepareEcriture(chemin)) {
        case Preparation::Rien: return true;
        case Preparation::Echec: return false;
        case Preparation::Ecrire: break;
    }
    return RemplaceFichier(chemin, ContenuFichierEleve(), LienDossier::Refuse);
}

Creation EcritNouveauFichierEleveSansMessage(const std::string& chemin) {
    switch (PrepareEcriture(chemin)) {
        case Preparation::Rien: return Creation::Creee;
        case Preparation::Echec: return Creation::Echec;
        case Preparation::Ecrire: break;
    }
    return CreeFichierExclusif(chemin, ContenuFichierEleve(), LienDossier::Refuse);
}

void SupprimeFichier(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? std::string() : chemin.substr(0, barre + 1);
    const std::string nom = chemin.substr(dossier.size());
    const fs::path groupe = DossierGroupeDesEleves(dossier);
    bool reussi = false;
    if (!groupe.empty())
        reussi = nom.find_first_of("*?") == std::string::npos ? SupprimeFichierEleve(groupe / nom)
                                                               : SupprimeFichiersMotif(groupe, nom);
    Etat().CodeEtat = reussi ? 0 : 1;
}

bool SupprimeDossierGroupe(const std::string& dossierGroupe) {
    const fs::path groupe = DossierGroupeDesEleves(dossierGroupe);
    std::vector<fs::path> entrees;
    if (groupe.empty() || !Entrees(groupe, [](const std::string&) { return true; }, entrees)) return false;
    // The lock files of pupils' names go with the folder, and only then: a
    // folder that holds anything else stays as it is.
    if (!std::all_of(entrees.begin(), entrees.end(), EstVerrouEleve)) return false;
    std::error_code erreur;
    for (const auto& verrou : entrees) fs::remove(verrou, erreur);
    // Removing a folder that still holds anything fails: it stays.
    return fs::remove(groupe, erreur) && !erreur;
}

void CreeDossierEleves() {
    const std::string& dossier = Etat().DossierEleves;
    // The root is never touched: past "X:/" on a drive, past the first "/" here.
    const std::size_t debut = dossier.size() >= 2 && dossier[1] == ':' ? 4 : 1;
    for (auto barre = dossier.find('/', debut); barre != std::string::npos; barre = dossier.find('/', barre + 1)) {
        std::error_code erreur;
        std::filesystem::create_directory(CheminSysteme(dossier.substr(0, barre)), erreur);
    }
}

}  // namespace ModuleCommun
