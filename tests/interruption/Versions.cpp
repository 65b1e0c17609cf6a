/*
 * Builds, for each of the five files the interrupted writer rewrites, a content that follows from
 * a version number, writes it with the program's own writers and checks that a file reads back as
 * one of a range of versions. Each Met method resets the shared EtatCommun with RemetEtatAZero and
 * then fills it for the version. Ecrit sends that state to the file's writer. Each Lu method first
 * sets the expected state and copies the compared fields into a tuple, then resets the state,
 * reads the file and compares. The copy has to be taken before the read, because the read fills
 * the same global state.
 */
#include "tests/interruption/Versions.h"

#include <fstream>
#include <iterator>
#include <tuple>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "data/FichierLecons.h"
#include "data/FichierMotPasse.h"
#include "data/FichierParametres.h"
#include "data/MotsDePasse.h"

namespace interruption {

namespace {

using namespace ModuleCommun;

constexpr int kActivite = 2;
constexpr int kNumeroLecon = 3;
// Lesson records in the activity 2 file are 150 bytes each, one after another, so lesson 3 starts
// at byte 300.
constexpr std::size_t kLongueur = 150;  // a record of activity 2

std::string Lit(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

// A text whose length and bytes change with the version (bytes above 127 included).
std::string Texte(int version, int longueurMax, char premier) {
    std::string texte;
    // The length is version % longueurMax, and the characters cycle through 20 values from
    // premier. For example, version 5 with '\x81' gives the five bytes 0x86 to 0x8A, while version
    // 0 gives an empty text.
    for (int i = 0; i < version % longueurMax; ++i) texte += static_cast<char>(premier + (version + i) % 20);
    return texte;
}

auto Fiche() {
    const EtatCommun& e = Etat();
    // make_tuple keeps copies of the fields, so the snapshot outlives the reset that comes before
    // a read.
    return std::make_tuple(e.PrenomEleve, e.NomEleve, e.RangListe, e.Activite, e.ListeLecons, e.ActivitesChoisies,
                           e.RangItem, e.ModeAnimation, e.Note, e.DessinsFiche, e.DelaiExposition, e.LeconDepart,
                           e.RepriseEleve, e.HistoriqueItems, e.Resultats);
}

auto Parametres() {
    const EtatCommun& e = Etat();
    return std::make_tuple(e.DossierEleves, e.MenuLecons, e.SansInscription, e.Conservation, e.Critere, e.Reprise,
                           e.Graphie);
}

auto Acces() {
    const EtatCommun& e = Etat();
    return std::make_tuple(e.AccesMenus, e.MotPasseEnseignant, e.MotPasseGestionnaire);
}

}  // namespace

const char* NomFichier(int fichier) {
    // Indexed by the file number, which must be 0 to 4.
    static const char* const noms[] = {"pupil file A", "pupil file B", "settings", "lesson record", "password file"};
    return noms[fichier];
}

Versions::Versions(const std::string& dossierDonnees, const std::array<std::string, 2>& empreintes)
    : dossierDonnees_(dossierDonnees), lecons_(Lit(dossierDonnees + "activite.2QB")) {
    empreintes_[1] = empreintes[0];
    // Slot 0 is left as constructed, so the password choice cycles through three values.
    empreintes_[2] = empreintes[1];
}

std::array<std::string, 2> Versions::Empreintes() {
    return {MotsDePasse::Empreinte("MAITRE1").value_or(""), MotsDePasse::Empreinte("ECOLE:2").value_or("")};
}

std::string Versions::CheminEleve(int fichier) const {
    // Resets the whole state, then lets NomFichierEleve derive the path. The second pupil's name
    // has an accented letter in Windows-1252 and an apostrophe.
    RemetEtatAZero();
    EtatCommun& e = Etat();
    e.DossierGroupe = DossierGroupe();
    e.PrenomEleve = fichier == kEleveA ? "JEAN" : Cp1252("ÉLODIE");
    e.NomEleve = fichier == kEleveA ? "DUPONT" : "O'NEIL";
    NomFichierEleve();
    return e.CheminFichierEleve;
}

void Versions::MetEleve(int fichier, int version) const {
    // The path is computed first because CheminEleve resets the state that the lines below fill
    // in.
    const std::string chemin = CheminEleve(fichier);
    EtatCommun& e = Etat();
    e.CheminFichierEleve = chemin;
    e.Conservation = -1;
    e.RangListe = version;
    // For version 13, this gives activity 5, item 1, mark 87, starting lesson 14, and -1 for
    // RepriseEleve.
    e.Activite = 1 + version % 9;
    e.ListeLecons = Texte(version, 80, '\x81');
    e.ActivitesChoisies = version % 2 ? "0" : "1358";
    e.RangItem = version % 12;
    e.ModeAnimation = version % 7;
    e.Note = 100 - version % 40;
    e.DessinsFiche = version % 9;
    e.DelaiExposition = version % 6;
    e.LeconDepart = 1 + version % 92;
    e.RepriseEleve = -(version % 2);
    e.HistoriqueItems = Texte(version, 150, '0');
    // Result string a begins with a copies of one digit-like character, followed by '#' up to 100
    // characters.
    for (int a = 1; a <= 10; ++a) e.Resultats[a] = std::string(100, '#').replace(0, a, a, static_cast<char>('0' + version % 70));
}

void Versions::MetParametres(int version) const {
    RemetEtatAZero();
    EtatCommun& e = Etat();
    // The folder name grows with the version, so the settings file changes length.
    e.DossierEleves = dossierDonnees_ + "eleves" + Texte(version, 40, 'a') + "/";
    e.MenuLecons = -(version % 2);
    // The low bits of the version choose the flags, with -1 for set: version 13 (binary 01101)
    // sets MenuLecons, Conservation and Reprise, and gives Critere 1.
    e.SansInscription = -(version / 2 % 2);
    e.Conservation = -(version / 4 % 2);
    e.Critere = version % 4;
    e.Reprise = -(version / 8 % 2);
    e.Graphie = -(version / 16 % 2);
}

std::string Versions::Enregistrement(int version) const {
    std::string enregistrement(kLongueur, ' ');
    const std::string mot = "mot" + std::to_string(version);
    enregistrement.replace(0, mot.size(), mot);
    const std::string son = "v" + std::to_string(version % 100000);
    // The version mark starts at byte 144, leaving room for "v99999". Version 7 gives "mot7", then
    // spaces, then "v7".
    enregistrement.replace(kLongueur - 6, son.size(), son);
    return enregistrement;
}

void Versions::MetMotsDePasse(int version) const {
    RemetEtatAZero();
    EtatCommun& e = Etat();
    e.CheminMotPasse = dossierDonnees_ + "motpasse";
    // Characters 8 to 15 number the version in the levels 0, 1 and 2, the
    // only characters an access string holds.
    std::string acces = "0120120";
    // The digits are written in base 3, lowest first: version 5 gives "21000000". They stay
    // distinct up to 3^8 = 6561 versions.
    for (int reste = version, i = 0; i < 8; ++i, reste /= 3) acces += static_cast<char>('0' + reste % 3);
    e.AccesMenus = acces;
    e.MotPasseEnseignant = empreintes_[version % 3];
    // Shifting the index by one keeps the two passwords different in every version.
    e.MotPasseGestionnaire = empreintes_[(version + 1) % 3];
}

bool Versions::Ecrit(int fichier, int version) const {
    switch (fichier) {
        case kEleveA:
        case kEleveB:
            MetEleve(fichier, version);
            return EcritFichierEleveSansMessage(Etat().CheminFichierEleve);
        case kParametres:
            MetParametres(version);
            EcritParametres(dossierDonnees_ + "defaut");
            // The settings writer returns no result, so success is read from CodeEtat.
            return Etat().CodeEtat == 0;
        case kLecon:
            RemetEtatAZero();
            Etat().DossierDonnees = dossierDonnees_;
            return EcritLecon(kActivite, kNumeroLecon, Enregistrement(version));
        // Any number other than the four before it writes the password file.
        default: {
            MetMotsDePasse(version);
            const EtatCommun& e = Etat();
            return EcritMotsDePasse(e.CheminMotPasse, e.AccesMenus, e.MotPasseEnseignant, e.MotPasseGestionnaire);
        }
    }
}

bool Versions::EleveLu(int fichier, int version) const {
    MetEleve(fichier, version);
    const auto attendue = Fiche();
    // CheminEleve also resets the state, so the read starts from zeroed fields.
    const std::string chemin = CheminEleve(fichier);
    LitFichierEleve(chemin, 0);
    return Etat().CodeEtat == 0 && Fiche() == attendue;
}

bool Versions::ParametresLus(int version) const {
    MetParametres(version);
    const auto attendus = Parametres();
    RemetEtatAZero();
    LitParametres(dossierDonnees_ + "defaut");
    return Etat().CodeEtat == 0 && Parametres() == attendus;
}

bool Versions::LeconLue(int version) const {
    // Only the record changed; every other lesson is as shipped.
    std::string attendu = lecons_;
    // The file must match byte for byte: the shipped file with only lesson 3's 150 bytes replaced.
    attendu.replace((kNumeroLecon - 1) * kLongueur, kLongueur, Enregistrement(version));
    if (Lit(dossierDonnees_ + "activite.2QB") != attendu) return false;
    RemetEtatAZero();
    EtatCommun& e = Etat();
    e.DossierDonnees = dossierDonnees_;
    e.Activite = kActivite;
    e.NumeroLecon = kNumeroLecon;
    int mode = kActivite;
    int nombre = 0;
    LitLecon(mode, nombre);
    // The bytes must also come back through the program's lesson reader.
    return e.CodeEtat == 0 && e.EnregistrementLu == Enregistrement(version);
}

bool Versions::MotsDePasseLus(int version) const {
    MetMotsDePasse(version);
    const auto attendus = Acces();
    RemetEtatAZero();
    Etat().CheminMotPasse = dossierDonnees_ + "motpasse";
    LitMotsDePasse();
    return Etat().CodeEtat == 0 && Acces() == attendus;
}

bool Versions::LuCommeUneVersion(int fichier, int premiere, int derniere) const {
    // Tries each version from premiere to derniere and stops at the first that matches. An empty
    // range, with premiere above derniere, gives false.
    for (int version = premiere; version <= derniere; ++version) {
        const bool lue = fichier == kEleveA || fichier == kEleveB ? EleveLu(fichier, version)
                         : fichier == kParametres                 ? ParametresLus(version)
                         : fichier == kLecon                      ? LeconLue(version)
                                                                  : MotsDePasseLus(version);
        if (lue) return true;
    }
    return false;
}

}  // namespace interruption
