// The report on paper: the one shown, or every chosen registration two to a
// page. Printing runs inside the button's handler.

#include <QLocale>
#include <memory>

#include "app/MessagesCommuns.h"
#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "records/resultat.h"
#include "ui/Imprimante.h"
#include "ui/Texte.h"

namespace {

constexpr double kHautBilan = 350;

// Today in the system's short date form.
std::string DateCourte() {
    return ui::VersCp1252(QLocale().toString(ui::Horloge::Aujourdhui(), QLocale::ShortFormat));
}

}  // namespace

void resultat::DessineSurPapier(ui::Imprimante& imprimante, const ReglesBilan::Tableau& tableau) {
    imprimante.Police("Arial", 9, false);
    imprimante.Couleur(Qt::black);
    for (const ReglesBilan::Trait& t : tableau.traits) imprimante.Ligne(t.x1, t.y1, t.x2, t.y2);
    for (const ReglesBilan::TexteTableau& t : tableau.textes) {
        imprimante.CurrentX = t.aDroite ? t.x - imprimante.LargeurTexte(t.texte) : t.x;
        imprimante.CurrentY = t.y;
        imprimante.Imprime(t.texte, false);
    }
}

void resultat::ImprimeBilan(ui::Imprimante& imprimante, double haut) {
    TraceBilan(&imprimante, haut);
    for (const ReglesBilan::LigneImprimee& ligne :
         ReglesBilan::EnTeteImprime(Etat(), haut, DateCourte(), NbLeconsReussies, NbLeconsTerminees)) {
        imprimante.CurrentY = ligne.y;
        imprimante.ImprimeColonne(ligne.colonne, ligne.texte, false);
    }
}

void resultat::ImprimeAffiche() {
    {
        ui::Imprimante imprimante;
        ModuleCommun::PrepareImprimante(imprimante, 11, 0);
        ImprimeBilan(imprimante, kHautBilan);
        imprimante.FinDocument();
    }
    ModuleCommun::MessageFichierImprime();
}

void resultat::ImprimeTout() {
    EtatCommun& e = Etat();
    const bool panneau = e.NbInscriptionsChoisies > 2;
    if (panneau) {
        Etiquette3->setText(ui::Q(e.FinLigne + "Impression du bilan" + e.FinLigne + "des " +
                                  std::to_string(e.NbInscriptionsChoisies) + " inscriptions choisies")
                                .replace("\r\n", "\n"));
        MontrePanneau(true);
    }
    // The document begins with the first report that can be read: no
    // empty page, and no document at all when none can.
    std::unique_ptr<ui::Imprimante> imprimante;
    int imprimes = 0;
    const std::vector<bool> choisies = LignesChoisies();
    for (std::size_t j = 0; j < choisies.size(); ++j) {
        if (!choisies[j]) continue;
        ModuleCommun::LitFichierEleve(e.FichiersGroupe[j], 0);
        if (e.CodeEtat != 0) continue;
        const int emplacement = imprimes % ReglesBilan::kBilansParPage;
        if (!imprimante) {
            imprimante = std::make_unique<ui::Imprimante>();
            ModuleCommun::PrepareImprimante(*imprimante, 11, 0);
        } else if (emplacement == 0) {
            imprimante->NouvellePage();
        }
        ImprimeBilan(*imprimante, ReglesBilan::HautBilanImprime(emplacement));
        ++imprimes;
    }
    if (imprimante) imprimante->FinDocument();
    imprimante.reset();
    if (panneau) MontrePanneau(false);
    // The shared record holds the registration on show again, so that
    // "&Imprimer le bilan ci-dessus" prints what the screen shows.
    LitInscription();
    TraceBilan(nullptr, 0);
    if (imprimes > 0) ModuleCommun::MessageFichierImprime();
}

void resultat::MontrePanneau(bool montre) {
    for (int i = 0; i <= 5; ++i) Commande1[i]->setVisible(!montre);
    Etiquette3->setVisible(montre);
    // Printing keeps the event loop waiting: the panel is painted now.
    if (montre) Etiquette3->repaint();
}
