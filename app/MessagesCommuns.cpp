/*
 * Checks the values typed into form fields and shows the shared information boxes of the common
 * module. RefusChamp returns a field's refusal text, or an empty string when the value is
 * accepted. VerifieChamp sets ChampValide from that result, and for the two lesson fields it
 * closes the messages screen once the value is accepted. The other functions build Windows-1252
 * texts with the shared line end, and TrieNoms sorts the group's names while moving their files
 * with them.
 */
#include "app/MessagesCommuns.h"

#include <QColor>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "ui/EcranEnfant.h"
#include "ui/Imprimante.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace ModuleCommun {

namespace {

// Only the space counts as blank; tabs and other whitespace are kept.
const char* const kBlancs = " ";

std::string SansBlancsAuxBouts(const std::string& texte) {
    const auto debut = texte.find_first_not_of(kBlancs);
    if (debut == std::string::npos) return {};
    // For example, "  12 " has its first non-blank at 2 and its last at 3, and substr(2, 2) gives
    // "12".
    return texte.substr(debut, texte.find_last_not_of(kBlancs) - debut + 1);
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// The value of the digits at the start of the text (0 when there are none),
// held below any lesson number so a long string of digits cannot overflow.
int ValeurDebut(const std::string& texte) {
    int valeur = 0;
    for (char c : texte) {
        if (!EstChiffre(c)) break;
        // For example, "45x" gives 45, "x45" gives 0, and a long run of digits stops rising at
        // 100000.
        valeur = std::min(valeur * 10 + (c - '0'), 100000);
    }
    return valeur;
}

std::string RefusActivites(const std::string& texte) {
    const std::string s = SansBlancsAuxBouts(texte);
    if (s.empty()) return Cp1252("Écrire un ou plusieurs des numéros ci-dessus.");
    // Each character is tested in the order zero, duplicate, non-digit, and the first failure
    // decides the message: "05" reports the zero, "121" reports the repeated 1, and "3 3" reports
    // that only digits are allowed.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '0' && s.size() > 1)
            return Cp1252("Le numéro zéro « 0 » doit être seul.") + Etat().FinLigne +
                   Cp1252("Effacer les autres numéros.");
        if (s.find(c) < i) return Cp1252("Le numéro « ") + c + Cp1252(" » est écrit plus d'une fois.");
        if (!EstChiffre(c)) return Cp1252("Écrire seulement des chiffres.");
    }
    return {};
}

std::string RefusLeconDepart(const std::string& texte) {
    const std::string s = SansBlancsAuxBouts(texte);
    if (s.empty()) return Cp1252("Écrire le numéro de la leçon de départ.");
    // The start-lessons panel lists only the lessons a pupil may start from.
    const int limite = Etat().AideMessages == 2 ? 87 : 92;
    // Only the leading digits count, so "12a" is read as 12 and accepted.
    const int n = ValeurDebut(s);
    if (n >= 1 && n <= limite) return {};
    return Cp1252("Écrire un des numéros de leçon ci-dessus.");
}

void Information(const std::string& texte) {
    ui::BoiteMessage(texte, ui::Boutons::Ok, ui::Icone::Information, Etat().TitreMessage);
}

}  // namespace

std::string RefusChamp(int champ, const std::string& texte) {
    switch (champ) {
        // A group number only has to be present, while first and last names need at least two
        // bytes; an unknown field number is never refused.
        case 0: return texte.empty() ? Cp1252("Écrire le numéro du groupe.") : std::string();
        case 1: return texte.size() < 2 ? Cp1252("Écrire le prénom de l'élève.") : std::string();
        case 2: return texte.size() < 2 ? Cp1252("Écrire le nom de l'élève.") : std::string();
        case 3: return RefusActivites(texte);
        case 4: return RefusLeconDepart(texte);
        default: return {};
    }
}

void VerifieChamp(int champ, const std::string& texte) {
    EtatCommun& e = Etat();
    // Cleared first, so a refused value leaves ChampValide at 0 after the box.
    e.ChampValide = 0;
    const std::string refus = RefusChamp(champ, texte);
    if (!refus.empty()) {
        Information(refus);
        return;
    }
    e.ChampValide = 1;
    // Only the activity and start-lesson fields close the messages screen, and only once their
    // value is accepted.
    if (champ == 3 || champ == 4) ui::Ecrans::Decharge("messages");
}

std::string TexteAideChoixLecons() {
    const std::string deux = Etat().FinLigne + Etat().FinLigne;
    return Cp1252("Pour choisir une leçon, il faut cliquer sur son numéro avec la souris.") + deux +
           Cp1252("Pour annuler une leçon déjà choisie, il suffit de la sélectionner une seconde fois.") + deux +
           Cp1252("On peut effectuer plusieurs choix.") + deux +
           Cp1252("Pour faire les exercices choisis, cliquer sur le bouton CONTINUE avec la souris.");
}

void AideChoixLecons() { Information(TexteAideChoixLecons()); }

std::string TexteAideChoixListe(const std::string& nom, const std::string& pronom, const std::string& accord,
                                const std::string& ajout) {
    const std::string deux = Etat().FinLigne + Etat().FinLigne;
    std::string texte = "Pour choisir un" + nom + ", " + pronom + " pointer avec la souris" + " ou " + pronom +
                        Cp1252(" placer dans la fenêtre et") + " appuyer sur la barre d'espacement." + deux +
                        "Pour annuler un" + nom + Cp1252(" déjà choisi") + accord + ", " + pronom +
                        Cp1252(" sélectionner une seconde fois.");
    if (!ajout.empty()) texte += deux + ajout;
    return texte;
}

void AideChoixListe(const std::string& nom, const std::string& pronom, const std::string& accord,
                    const std::string& ajout) {
    Information(TexteAideChoixListe(nom, pronom, accord, ajout));
}

std::string TexteHomonyme() {
    const std::string& fin = Etat().FinLigne;
    return Cp1252("Dans ce groupe, un autre élève") + fin + Cp1252("a le même prénom et le même nom.") + fin + fin +
           Cp1252("Ajouter un nombre au prénom ou au nom") + fin + Cp1252("pour distinguer ces deux élèves.");
}

void MessageHomonyme() { Information(TexteHomonyme()); }

std::string TexteGroupePlein() {
    // The figure 40 is fixed in the text, not read from the group.
    return "Le groupe " + std::to_string(Etat().NumeroGroupe) + " contient 40 utilisateurs." + Etat().FinLigne +
           "Choisir un autre groupe.";
}

void MessageGroupePlein() { Information(TexteGroupePlein()); }

void PrepareImprimante(ui::Imprimante& imprimante, int taille, int gras) {
    // Any nonzero gras selects bold; the colour is reset to black each time.
    imprimante.Police("Arial", taille, gras != 0);
    imprimante.Couleur(Qt::black);
}

std::string TexteFichierImprime(const std::string& chemin) {
    return Cp1252("Le document a été enregistré dans le fichier :") + Etat().FinLigne + chemin;
}

void MessageFichierImprime() {
    const QString chemin = ui::Imprimante::DernierFichierPdf();
    // A file that could not be written is never named as if it had been.
    if (!chemin.isEmpty() && QFileInfo(chemin).size() > 0) Information(TexteFichierImprime(ui::VersCp1252(chemin)));
}

void TrieNoms(int nombre) {
    EtatCommun& e = Etat();
    // The count is clamped to the range of NomsGroupe; FichiersGroupe must hold at least as many
    // entries, since it is swapped at the same indices.
    const int n = std::clamp(nombre, 0, static_cast<int>(e.NomsGroupe.size()));
    // std::string compares bytes as unsigned codes: Windows-1252 capitals
    // with accents (192 and up) come after Z.
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (e.NomsGroupe[i] > e.NomsGroupe[j]) {
                // The file moves with its name, so index i still pairs each name with its own file
                // after the sort.
                std::swap(e.NomsGroupe[i], e.NomsGroupe[j]);
                std::swap(e.FichiersGroupe[i], e.FichiersGroupe[j]);
            }
}

}  // namespace ModuleCommun
