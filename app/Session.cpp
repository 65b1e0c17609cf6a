/*
 * Session-wide operations on Etat(): resetting the session and a lesson, computing layout scales,
 * building the caption, lesson counter and day's summary, and leaving the program. Results are ten
 * strings indexed 1 to 10, whose positions 1 to 99 stand for lessons, with '#' meaning not done.
 * NombreLeconsFaites, ActiveMenuBilan, TexteTotal and TexteBilan all read these strings.
 * QuitteLogiciel saves the pupil, shows the summary, restores the display and ends, in that order.
 */
#include <algorithm>
#include <cmath>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/Determinants.h"
#include "data/FichiersDonnees.h"
#include "ui/Application.h"
#include "ui/EcranEnfant.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace ModuleCommun {

namespace {

const char* const kNomsActivites[9] = {
    "Identifier un son dans un mot.",   "Découvrir le mot illustré.", "Associer un mot à un dessin.",
    "Associer un dessin à un mot.",     "Trouver le mot qui manque.", "Choisir la meilleure phrase.",
    "Ordonner les mots.",               "Trouver l'orthographe d'un mot.", "Écrire les mots illustrés."};

// A results string with all 100 positions at '#'. ActiveMenuBilan compares whole strings against
// it.
const std::string kResultatVierge(100, '#');

// A number as the program writes it: a blank, or a minus sign, before it.
std::string Nombre(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

}  // namespace

void CalculeEchelles(double largeurPixels, double hauteurPixels, double twipsParPixel) {
    // The twips per pixel are rounded first, so a value such as 15.0001 counts as 15.
    const double t = std::round(twipsParPixel);
    const double selonLargeur = largeurPixels * t / 9600.0;
    const double selonHauteur = hauteurPixels * t / 7200.0;
    // The smaller ratio keeps the whole 9600 x 7200 twip design on screen. For example, 1920 x
    // 1080 at 15 twips gives 3.0 by width and 2.25 by height, so the scale is 2.25, then clamped
    // to the range 1 to 3.2.
    Etat().EchelleTaille = std::clamp(std::min(selonLargeur, selonHauteur), 1.0, 3.2);
    // At 15 twips per pixel or more the factor is 1; at 12 it is 1.25.
    Etat().FacteurPolice = std::max(1.0, 15.0 / t);
}

int NombreLeconsFaites() {
    int n = 0;
    for (int activite = 1; activite <= 10; ++activite) {
        const std::string& resultats = Etat().Resultats[activite];
        for (std::size_t position = 1; position <= 99; ++position)
            if (position > resultats.size() || resultats[position - 1] != '#') ++n;
    }
    return n;
}

void InitialiseSession() {
    EtatCommun& e = Etat();
    e.DossierDonnees = DossierCourant();
    e.FinLigne = "\r\n";
    e.CouleurFond = 0x00C0C000;  // red 0, green 192, blue 192
    e.TitreMessage = "Message";
    e.Determinants = TableDeterminants();
    for (int i = 0; i < 9; ++i) e.NomsActivites[i] = Cp1252(kNomsActivites[i]);

    e.RepriseEleve = e.Reprise;
    e.NomEleve.clear();
    e.PrenomEleve.clear();
    // RemiseAZeroLecon keeps the pupil's identity only while ActivitesChoisies is "0"; otherwise
    // it puts "NUL" back, as here.
    e.ActivitesChoisies = "NUL";
    e.CheminFichierEleve.clear();
    e.EleveIdentifie = 0;
    e.RangListe = 0;
    e.ListeLecons.clear();
    e.Note = 100;
    for (int i = 1; i <= 10; ++i) e.Resultats[i] = kResultatVierge;
    e.BilanOuvert = 0;
    e.LeconsDuJour = 0;
    e.TotalNotesDuJour = 0;
    e.ListeReprise.clear();
    e.RangReprise = 0;
    e.RepriseEnCours = 0;

    // Called after the results are blanked, so the counter starts hidden.
    AfficheTotal();
    int indice = 0;
    // Follows Graphie here; the returned position is not used.
    ChoisitPolice(indice, true);
}

void RemiseAZeroLecon() {
    EtatCommun& e = Etat();
    e.RepriseEleve = e.Reprise;
    e.RangListe = 0;
    e.SaisieActivites.clear();
    e.ListeLecons.clear();
    e.Tampon1.clear();
    e.Tampon2.clear();
    e.Note = 100;
    e.NumeroLecon = 0;
    e.LigneSequence.clear();
    e.ListeReprise.clear();
    e.RangReprise = 0;
    e.RepriseEnCours = 0;

    FermeEcransLecon();

    // With "0" the pupil stays identified from one lesson to the next. Any other value, "NUL"
    // included, clears the identity.
    if (e.ActivitesChoisies != "0") {
        e.EleveIdentifie = 0;
        e.NomEleve.clear();
        e.PrenomEleve.clear();
        e.ActivitesChoisies = "NUL";
    }
    e.CodeEtat = 0;
    e.TopsFelicite = 0;
    e.NbInscriptionsChoisies = 0;
    e.ChampValide = 0;
    e.AideMessages = 0;
    e.BilanEleve = 1;
    e.Activite = 0;
}

void FermeEcransLecon() {
    // The congratulation screen too: left loaded, its animation and its timer
    // would go on to a lesson over whatever screen comes next.
    for (const char* nom : {"resultat", "Feuille3", "Feuille4", "felicite"}) ui::Ecrans::Decharge(nom);
}

void ActiveMenuBilan() {
    // Resultats[0] is skipped. One string that differs from the blank one is enough to enable the
    // menu.
    const bool unFait = std::any_of(Etat().Resultats.begin() + 1, Etat().Resultats.end(),
                                    [](const std::string& r) { return r != kResultatVierge; });
    MDI1::Instance().bilan->setEnabled(unFait);
}

std::string TexteTitreFenetre() {
    const EtatCommun& e = Etat();
    // A first name of one character is left out. For example, "Ana", Activite 2 and NumeroLecon 5
    // give "Ana -- QUOBEL -- Activité 2 : Découvrir le mot illustré. -- Leçon 5".
    std::string titre = e.PrenomEleve.size() > 1 ? e.PrenomEleve + " -- QUOBEL" : "QUOBEL";
    if (e.Activite > 0 && e.Activite <= 9)
        titre += Cp1252(" -- Activité") + Nombre(e.Activite) + " : " + e.NomsActivites[e.Activite - 1];
    return titre + Cp1252(" -- Leçon") + Nombre(e.NumeroLecon);
}

void TitreFenetre() { MDI1::Instance().setWindowTitle(ui::Q(TexteTitreFenetre())); }

std::string TexteTotal() {
    const int n = NombreLeconsFaites();
    // 1 gives "Total : 1 leçon" and 3 gives "Total : 3 leçons".
    return "Total :" + Nombre(n) + Cp1252(" leçon") + (n > 1 ? "s" : "");
}

void AfficheTotal() {
    const int n = NombreLeconsFaites();
    QLabel* total = MDI1::Instance().total;
    // The menu bar takes its corner's width when the corner is shown, not
    // when its text changes: hidden meanwhile, it comes back as wide as its text.
    total->hide();
    if (n > 0) total->setText(ui::Q(TexteTotal()));
    // With no lesson done, the counter stays hidden and keeps its previous text.
    total->setVisible(n > 0);
}

std::string TexteBilan() {
    const EtatCommun& e = Etat();
    // Divides by LeconsDuJour, which MessageBilan checks is not 0 first. For example, 180 over 2
    // lessons gives 90.
    const long moyenne = ui::ArrondiPair(static_cast<double>(e.TotalNotesDuJour) / e.LeconsDuJour);
    std::string texte = Cp1252("Aujourd'hui, tu as terminé") + Nombre(e.LeconsDuJour) + Cp1252(" leçon") +
                        (e.LeconsDuJour > 1 ? "s" : "") + "." + e.FinLigne + e.FinLigne + "Tu as obtenu" +
                        Nombre(moyenne) + " sur 100.";
    const int n = NombreLeconsFaites();
    // The overall line appears only when more than one lesson was ever done and more than today's;
    // 3 today out of 7 overall adds it.
    if (n > 1 && e.LeconsDuJour < n)
        texte += e.FinLigne + e.FinLigne + Cp1252("Depuis le début, tu as fait") + Nombre(n) + Cp1252(" leçons différentes.");
    return texte;
}

void MessageBilan() {
    EtatCommun& e = Etat();
    if (e.LeconsDuJour == 0) return;
    ui::BoiteMessage(TexteBilan(), ui::Boutons::Ok, ui::Icone::Exclamation, "BILAN");
    // The day's counters are cleared after the box, so a second call shows nothing.
    e.LeconsDuJour = 0;
    e.TotalNotesDuJour = 0;
}

void QuitteLogiciel() {
    EtatCommun& e = Etat();
    // The pupil is saved only when identified and given a file path.
    if (!e.CheminFichierEleve.empty() && e.EleveIdentifie) EcritFichierEleve(e.CheminFichierEleve);
    MessageBilan();
    // Restores the size measured at load only when ChangeResolution actually switched it.
    if (e.Ecran640) ModuleResolution::ChangeResolution(e.LargeurEcranOrigine, e.HauteurEcranOrigine);
    ui::TermineProgramme();
}

}  // namespace ModuleCommun
