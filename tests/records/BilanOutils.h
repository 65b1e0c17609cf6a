#pragma once
// What the report's tests and benchmarks share: pupil files made for the
// purpose, and a registration manager reduced to what the report uses (its
// list of registrations and its group-choice timer), registered under its
// name while a test needs it.

#include <QListWidget>
#include <QVBoxLayout>
#include <map>
#include <string>
#include <vector>

#include "app/Ecrans.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "records/resultat.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

namespace test {

// Scores by lesson (1..100) of one activity; a lesson not listed is not done.
using Notes = std::map<int, int>;

inline std::string ChaineResultats(const Notes& notes) {
    std::string resultats(100, '#');
    for (const auto& [lecon, note] : notes) resultats[static_cast<std::size_t>(lecon) - 1] = static_cast<char>(48 + note);
    return resultats;
}

// A pupil as the report reads him: names (UTF-8) and scores by activity.
struct EleveBilan {
    std::string prenom;
    std::string nom;
    std::map<int, Notes> notes;
};

// The report laid out at that scale (1 for 640 x 480, 2.25 for 1920 x 1080).
inline void EchelleBilan(double echelle) {
    EtatCommun& e = Etat();
    e.EchelleTaille = echelle;
    e.FacteurPolice = 1;
    e.EchellePosition = echelle;
}

// Puts the pupil into the shared record as a read of his file would.
inline void MetEleve(const EleveBilan& eleve) {
    EtatCommun& e = Etat();
    e.PrenomEleve = Cp1252(eleve.prenom);
    e.NomEleve = Cp1252(eleve.nom);
    e.ActivitesChoisies = "123";
    e.LeconDepart = 1;
    for (int a = 1; a <= 10; ++a) {
        const auto notes = eleve.notes.find(a);
        e.Resultats[a] = ChaineResultats(notes == eleve.notes.end() ? Notes{} : notes->second);
    }
}

// Writes the pupil's file in the folder (ending with "/") and returns its path.
inline std::string EcritEleve(const std::string& dossier, const EleveBilan& eleve) {
    MetEleve(eleve);
    Etat().DossierGroupe = dossier;
    ModuleCommun::NomFichierEleve();
    const std::string chemin = Etat().CheminFichierEleve;
    ModuleCommun::EcritFichierEleveSansMessage(chemin);
    return chemin;
}

// The mean drawn on the screen at the end of column c (0..9 the blocks, 10
// "Total") of activity a's row; "" when none is there.
inline std::string MoyenneAffichee(const resultat& bilan, int a, int c) {
    const ReglesBilan::Geometrie g = ReglesBilan::GeometrieEcran();
    const double x = g.x0 + g.largeurNoms + (c + 1) * g.largeurColonne + g.debordDroite;
    const double y = g.y0 + g.decalageRangees + 340 * (a - 1);
    for (const ReglesBilan::TexteTableau& t : bilan.TableauAffiche().textes)
        if (t.aDroite && t.x == x && t.y == y) return t.texte;
    return {};
}

// The registration manager in its results mode: the group's files listed
// in FichiersGroupe and NomsGroupe, the chosen lines selected in Liste3.
class FausseInscription : public ui::EcranEnfant {
public:
    FausseInscription() : EcranEnfant("inscription", 9600, 7200) {
        Liste3 = new QListWidget(this);
        Liste3->setObjectName("Liste3");
        Liste3->setSelectionMode(QAbstractItemView::MultiSelection);
        Liste3->setGeometry(20, 170, 560, 250);
        Minuterie1 = new ui::Minuterie(this, "Minuterie1");
        Minuterie1->setInterval(1);
        connect(Minuterie1, &ui::Minuterie::Timer, this, [this] {
            Minuterie1->setEnabled(false);
            ++choixGroupe;
        });
    }
    void Form_Unload() override { Minuterie1->setEnabled(false); }

    QListWidget* Liste3 = nullptr;
    ui::Minuterie* Minuterie1 = nullptr;
    int choixGroupe = 0;
};

inline void EnregistreFausseInscription() {
    ui::Ecrans::Enregistre("inscription", [] { return new FausseInscription(); });
}

// The group of those files listed, the lines of `choisies` selected, as the
// manager's "Visualiser les inscriptions choisies" leaves it before it
// loads the report.
inline FausseInscription* ListeGroupe(const std::vector<std::string>& fichiers, const std::vector<int>& choisies,
                                      const std::string& codeGroupe = "07") {
    EtatCommun& e = Etat();
    auto* gestion = static_cast<FausseInscription*>(ui::Ecrans::Charge("inscription"));
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        e.FichiersGroupe[i] = fichiers[i];
        e.NomsGroupe[i] = "eleve " + std::to_string(i);
        gestion->Liste3->addItem(QString::fromStdString(e.NomsGroupe[i]));
    }
    for (int i : choisies) gestion->Liste3->item(i)->setSelected(true);
    e.CodeGroupe = codeGroupe;
    e.DernierRangListe = static_cast<int>(fichiers.size()) - 1;
    e.NbInscriptionsChoisies = static_cast<int>(choisies.size());
    e.BilanEleve = 0;
    return gestion;
}

}  // namespace test
