#pragma once
// The one program-wide record of shared variables. Every screen and shared
// procedure reads and writes its fields directly, on the user-interface thread.
// Texts are single-byte Windows-1252; paths (the folders, the file paths and
// the group's file list) are held as the file system spells them; flags hold 0
// for false, -1 or 1 for true.

#include <array>
#include <cstdint>
#include <string>

struct EtatCommun {
    // --- Affichage
    int LargeurEcranOrigine = 0;
    int HauteurEcranOrigine = 0;
    int Ecran640 = 0;
    double EchelleTaille = 0;
    double FacteurPolice = 0;
    double EchellePosition = 0;
    std::uint32_t CouleurFond = 0;  // blue, green, red bytes (0x00BBGGRR)
    std::string PoliceEcran;

    // --- Dossiers
    std::string DossierDonnees;
    std::string CheminMotPasse;
    std::string DossierGroupe;
    std::string CheminFichierEleve;

    // --- EleveCourant
    int EleveIdentifie = 0;
    int NumeroGroupe = 0;
    std::string CodeGroupe;
    std::string NomEleve;
    std::string PrenomEleve;
    std::string ActivitesChoisies;
    int LeconDepart = 0;
    int RepriseEleve = 0;
    double DelaiExposition = 0;
    int ModeAnimation = 0;
    std::array<std::string, 11> Resultats{};

    // --- PlanLecons
    std::string ListeLecons;
    int RangListe = 0;
    std::string ListeReprise;
    int RangReprise = 0;
    int RepriseEnCours = 0;
    int Activite = 0;
    int NumeroLecon = 0;
    std::string LigneSequence;

    // --- LeconEnCours
    int Note = 0;
    int DessinsFiche = 0;
    int RangItem = 0;
    std::string HistoriqueItems;
    int DessinRecompense = 0;
    std::string HistoriqueRecompense;
    int TopsFelicite = 0;
    int LeconsDuJour = 0;
    int TotalNotesDuJour = 0;

    // --- LeconChargee
    std::string EnregistrementLu;
    std::int32_t PositionLecon = 0;
    int NbItems = 0;
    std::array<std::string, 37> ItemsLecon{};
    std::array<std::string, 101> EtiquettesLecons{};
    std::array<int, 31> NumerosChoix{};

    // --- RechercheDessins
    std::array<std::string, 31> MotsLecon{};
    std::array<int, 31> NumerosDessins{};
    std::array<int, 51> PrefereCategorie{};
    std::string MotCourant;

    // --- TablesDictionnaire
    std::string TexteDictionnaire;
    std::string TableDigrammes;
    std::string TableLettres;
    std::array<std::string, 256> TerminaisonsClasses{};
    std::array<std::string, 111> ClesBlocs{};
    int NbCles = 0;
    std::string Determinants;

    // --- ParametresGestion
    std::string DossierEleves;
    int MenuLecons = 0;
    int SansInscription = 0;
    int Critere = 0;
    int Conservation = 0;
    int Reprise = 0;
    int Graphie = 0;

    // --- ControleAcces
    std::string AccesMenus;
    // The passwords' hashes, never the passwords; empty = no such password.
    std::string MotPasseEnseignant;
    std::string MotPasseGestionnaire;
    // The password file as found when it was read damaged or unreadable;
    // empty when it was read or missing. A refusal then names it.
    std::string MotPasseAbime;
    int NiveauAccorde = 0;
    int NiveauRequis = 0;
    int ModeGestion = 0;

    // --- ListesGroupe
    std::array<std::string, 51> FichiersGroupe{};
    std::array<std::string, 51> NomsGroupe{};
    int NbInscriptionsChoisies = 0;
    int DernierRangListe = 0;

    // --- EtatEcrans
    int EcranCourant = 0;
    int BilanOuvert = 0;
    int BilanEleve = 0;
    int AideMessages = 0;
    int ChampValide = 0;
    std::string SaisieActivites;

    // --- TextesFixes
    std::string TitreMessage;
    std::string FinLigne;
    std::array<std::string, 11> NomsActivites{};

    // --- Travail
    int CodeEtat = 0;
    std::string Tampon1;
    std::string Tampon2;
};

// The record itself, alive for the whole run.
EtatCommun& Etat();

// Puts every field back to its value before anything runs (tests start from it).
void RemetEtatAZero();
