/*
 * Builds the pupil's plan of (activity, lesson) pairs and walks it, with a retake list read first,
 * until a lesson can be played on Feuille4. PrepareListeLecons builds ListeLecons once through
 * PlanDepuisSequence. LeconSuivante reads the pair at RangReprise or RangListe with LitPaire and
 * skips lessons that are out of range, already done or unreadable. PrepareLeconChoisie reads each
 * remaining lesson through the replaceable reader and splits it with DecoupeEnregistrement. When
 * neither list has a pair left, TermineListe saves the pupil file and brings Feuille1 back.
 */
#include "lessons/PlanLecons.h"

#include "commun/EtatCommun.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierLecons.h"
#include "ui/EcranEnfant.h"
#include "ui/Hasard.h"
#include "ui/Messages.h"

namespace ModuleCommun {

namespace {

// Item width and item count of each activity's lesson record.
struct FormeItems {
    int largeur;
    int nombre;
};
// Indexed by activity, with 0 unused. Activity 6, for example, has 12 fields of 66 characters,
// which DecoupeEnregistrement cuts as 12 + 54.
constexpr FormeItems kFormes[10] = {{0, 0},   {12, 30}, {12, 12}, {9, 12},  {15, 30},
                                    {114, 10}, {66, 12}, {102, 12}, {15, 30}, {114, 10}};

LecteurLecons& Lecteur() {
    static LecteurLecons lecteur;
    return lecteur;
}

// The value of the digits at the start of the text, as Val reads them.
int ValeurChiffres(const std::string& texte) {
    int valeur = 0;
    std::size_t i = 0;
    while (i < texte.size() && texte[i] == ' ') ++i;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i) valeur = valeur * 10 + (texte[i] - '0');
    return valeur;
}

std::string SansBlancsFinaux(const std::string& texte) {
    const std::size_t fin = texte.find_last_not_of(' ');
    return fin == std::string::npos ? std::string() : texte.substr(0, fin + 1);
}

bool QueDesBlancs(const std::string& texte) { return texte.find_first_not_of(' ') == std::string::npos; }

// Puts back the state of a lesson not begun yet.
void RemetLeconAZero() {
    EtatCommun& e = Etat();
    e.RangItem = 0;
    e.Note = 100;
    e.HistoriqueItems.clear();
    e.DessinsFiche = 0;
}

// Pair number rang + 1 of a list (the 1-based pair after the rang pairs done)
// as activity and lesson; false when the list has no complete pair there.
bool LitPaire(const std::string& liste, int rang, int& activite, int& lecon) {
    const std::size_t debut = 2 * static_cast<std::size_t>(rang);
    if (rang < 0 || debut + 1 >= liste.size()) return false;
    // Each pair is two characters, activity + 64 then lesson + 100, as PlanDepuisSequence writes
    // them. Characters 67 and 107 give activity 3, lesson 7.
    activite = static_cast<unsigned char>(liste[debut]) - 64;
    lecon = static_cast<unsigned char>(liste[debut + 1]) - 100;
    return true;
}

bool DejaFaiteA100(int activite, int lecon) {
    const std::string& resultats = Etat().Resultats[activite];
    return static_cast<std::size_t>(lecon) <= resultats.size() &&
           static_cast<unsigned char>(resultats[lecon - 1]) >= 148;
}

// Reads and splits the lesson chosen; false when it cannot be played.
bool PrepareLeconChoisie() {
    EtatCommun& e = Etat();
    // Activity 10 has no lesson file.
    if (e.Activite > 9) return false;
    int mode = e.Activite;
    int nombre = 0;
    LitLeconCourante(mode, nombre);
    const std::string& enregistrement = e.EnregistrementLu;
    // QueDesBlancs is true for an empty record, so the test of its first character never reads
    // past the end. A CodeEtat left non-zero by the read also refuses the lesson.
    if (e.CodeEtat != 0 || QueDesBlancs(enregistrement) || enregistrement[0] == '\0') return false;
    TitreFenetre();
    AfficheTotal();
    e.EcranCourant = 0;
    return DecoupeEnregistrement();
}

void TermineListe(int ecranEntree) {
    EtatCommun& e = Etat();
    if (!e.CheminFichierEleve.empty() && e.EleveIdentifie) {
        EcritFichierEleve(e.CheminFichierEleve);
        // With a plan of assigned activities the pupil must identify again; with "0" the
        // identification is kept.
        if (e.ActivitesChoisies != "0") e.EleveIdentifie = 0;
    }
    if (!(ecranEntree == 1 && e.ActivitesChoisies == "0"))
        ui::BoiteMessage(Cp1252("Tu as terminé les leçons choisies."), ui::Boutons::Ok, ui::Icone::Aucune,
                         e.TitreMessage);
    ui::Ecrans::Decharge("Feuille1");
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
}

}  // namespace

void RemplaceLecteurLecons(LecteurLecons lecteur) { Lecteur() = std::move(lecteur); }

void LitLeconCourante(int& modeEnregistrement, int& nombreLecons) {
    if (Lecteur())
        Lecteur()(modeEnregistrement, nombreLecons);
    else
        LitLecon(modeEnregistrement, nombreLecons);
}

std::string PlanDepuisSequence(const std::string& activites, int leconDepart, const std::string& ligneSequence) {
    std::size_t depart = std::string::npos;
    for (int b = 1; b <= 9 && depart == std::string::npos; ++b)
        if (activites.find(static_cast<char>('0' + b)) != std::string::npos)
            depart = ligneSequence.find(std::to_string(b * 100 + leconDepart));
    std::string plan;
    if (depart == std::string::npos) return plan;
    // Entries are read every 4 characters from the start: an activity digit, then two lesson
    // digits. chiffre + 16 turns '1'..'9' into 65..73, which LitPaire reads back as 1..9.
    for (std::size_t i = depart; i < ligneSequence.size(); i += 4) {
        const char chiffre = ligneSequence[i];
        if (activites.find(chiffre) == std::string::npos) continue;
        plan += static_cast<char>(chiffre + 16);
        plan += static_cast<char>(100 + ValeurChiffres(ligneSequence.substr(i + 1, 2)));
    }
    return plan;
}

void PrepareListeLecons() {
    EtatCommun& e = Etat();
    e.RangListe = 0;
    e.Activite = 0;
    RemetLeconAZero();
    e.ListeLecons.clear();
    if (e.ActivitesChoisies == "0") return;
    LitSequence();
    e.ListeLecons = PlanDepuisSequence(e.ActivitesChoisies, e.LeconDepart, e.LigneSequence);
}

bool DecoupeEnregistrement() {
    EtatCommun& e = Etat();
    for (int i = 1; i <= 30; ++i) {
        e.MotsLecon[i].clear();
        e.ItemsLecon[i].clear();
        e.EtiquettesLecons[i].clear();
        e.NumerosDessins[i] = 0;
        e.NumerosChoix[i] = 0;
    }
    if (e.Activite < 1 || e.Activite > 9) return false;
    const FormeItems forme = kFormes[e.Activite];
    const std::string& enregistrement = e.EnregistrementLu;
    // The last 6 characters of a record are not items, so a record of 6 characters or fewer has no
    // items at all.
    const std::string items = enregistrement.size() > 6 ? enregistrement.substr(0, enregistrement.size() - 6) : "";
    bool complet = true;
    for (int k = 1; k <= forme.nombre; ++k) {
        const std::size_t debut = static_cast<std::size_t>(k - 1) * forme.largeur;
        const std::string champ = debut < items.size() ? items.substr(debut, forme.largeur) : "";
        if (champ.empty() || champ[0] == ' ' || champ[0] == '\0') complet = false;
        switch (e.Activite) {
            case 3:
                e.MotsLecon[k] = SansBlancsFinaux(champ);
                break;
            case 6:
                // Field k goes to captions 13 + 2k and 14 + 2k, so field 1 goes to 15 and 16 and
                // field 12 to 37 and 38. These fields keep their trailing blanks.
                e.EtiquettesLecons[13 + 2 * k] = champ.substr(0, 12);
                e.EtiquettesLecons[14 + 2 * k] = champ.size() > 12 ? champ.substr(12) : "";
                break;
            default:
                e.ItemsLecon[k] = SansBlancsFinaux(champ);
        }
    }
    if (e.Activite == 1) {
        e.EtiquettesLecons[100] = enregistrement.size() >= 6 ? enregistrement.substr(enregistrement.size() - 6) : "";
        e.MotsLecon[1] = e.ItemsLecon[1];
    }
    return complet;
}

void LeconSuivante() {
    EtatCommun& e = Etat();
    ui::RandomizeHorloge();
    e.TopsFelicite = 0;
    e.NbInscriptionsChoisies = 0;
    e.ChampValide = 0;
    e.AideMessages = 0;
    ui::Ecrans::Decharge("Feuille1");
    FermeEcransLecon();
    // Taken before the loop because PrepareLeconChoisie sets EcranCourant to 0.
    const int ecranEntree = e.EcranCourant;

    for (;;) {
        e.CodeEtat = 0;
        e.RepriseEnCours = 0;
        int activite = 0;
        int lecon = 0;
        // The retake pair is used only when it is in range; otherwise the plan's pair at RangListe
        // is read.
        if (LitPaire(e.ListeReprise, e.RangReprise, activite, lecon) && activite >= 1 && activite <= 10 &&
            lecon >= 1 && lecon <= 99) {
            e.RepriseEnCours = -1;
        } else if (!LitPaire(e.ListeLecons, e.RangListe, activite, lecon)) {
            TermineListe(ecranEntree);
            return;
        }
        e.Activite = activite;
        e.NumeroLecon = lecon;

        const bool jouable = activite >= 1 && activite <= 10 && lecon >= 1 && lecon <= 99 &&
                             !DejaFaiteA100(activite, lecon) && PrepareLeconChoisie();
        if (jouable) {
            ui::Ecrans::Charge("Feuille4");
            ui::Ecrans::Mosaique();
            return;
        }
        // An unplayable lesson is passed over: its state is reset and the rank of the list it came
        // from moves on.
        RemetLeconAZero();
        if (e.RepriseEnCours)
            ++e.RangReprise;
        else
            ++e.RangListe;
    }
}

}  // namespace ModuleCommun
