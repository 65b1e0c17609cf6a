/*
 * Shows the data folder's guide in an editable box and prints it. Form_Load places the controls,
 * chooses the font and reads the file, and only then shows the box. Printing reuses the font
 * family chosen at load, measures the text with the printer and draws the pages and page numbers
 * that MiseEnPageGuide works out.
 */
#include "records/document.h"


#include "app/MessagesCommuns.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichiersDonnees.h"
#include "data/TexteFichier.h"
#include "records/MiseEnPageGuide.h"
#include "ui/Echelle.h"
#include "ui/Imprimante.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

// The whole file as bytes; false when it cannot be opened or read, or is too long.
bool LitFichierEntier(const std::string& chemin, std::string& contenu) {
    // Any outcome other than Lue gives false, including a file above kTailleMaxGrandFichier.
    return LitFichierBorne(chemin, kTailleMaxGrandFichier, contenu) == Lecture::Lue;
}

}  // namespace

document::document() : ui::EcranEnfant("document", 9650, 7000) {
    ui::CouleurFond(this, QColor(0, 192, 192));
    Texte1 = new ui::BoiteTexteTenu(this);
    Texte1->setObjectName("Texte1");
    Texte1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Texte1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::CouleurFond(Texte1, QColor(192, 192, 192));
    ui::CouleurTexte(Texte1, Qt::black);
    // The box stays hidden until Form_Load has filled it.
    Texte1->hide();
    Commande1 = ui::CreeBoutons(this, "Commande1", {"Imprimer", "Quitter"}, [this](int i) { Commande1_Click(i); });
}

void document::Dispose() {
    PlaceEnHautAGauche();
    ui::PlaceTwips(Texte1, 120, 120, 6615, 6135);
    ui::PlaceTwips(Commande1[0], 7560, 3960, 1455, 375);
    ui::PlaceTwips(Commande1[1], 7560, 4440, 1455, 375);
    for (QPushButton* bouton : Commande1) bouton->setFont(ui::Police("Arial", 10.5, true));
}

void document::Form_Load() {
    Dispose();
    ChoisitPoliceTexte();
    LitGuide();
    Texte1->show();
    Texte1->setFocus();
}

void document::ChoisitPoliceTexte() {
    const bool arial = ui::PoliceInstallee("Arial");
    policeTexte_ = arial ? "Arial" : "Times New Roman";
    // Arial is used at 11 points when it is installed, otherwise Times New Roman at 12. Imprime
    // takes the same size from the family name, so the paper matches the screen.
    Texte1->setFont(ui::Police(policeTexte_, arial ? 11 : 12));
    // Tab stops as far apart as on the printed page.
    Texte1->setTabStopDistance(ui::Pixels(MiseEnPageGuide::kTabulation));
}

void document::LitGuide() {
    const EtatCommun& e = Etat();
    const std::string chemin = CheminSansCasse(e.DossierDonnees, "quobe.txt");
    std::string guide;
    // On failure the message is shown and the box is left empty, and Form_Load still shows it.
    if (!LitFichierEntier(chemin, guide)) {
        ui::BoiteMessage(Cp1252("Le fichier « ") + chemin + Cp1252(" » est absent ou défecteux."), ui::Boutons::Ok,
                         ui::Icone::Aucune, e.TitreMessage);
        return;
    }
    // Broken only at blanks, as on paper: a file name stays whole.
    Texte1->AfficheTexte(ui::QLignes(guide));
}

void document::Commande1_Click(int index) {
    if (index == 0) {
        // Printed to a file when there is no printer: say where it went.
        if (Imprime()) ModuleCommun::MessageFichierImprime();
        Texte1->setFocus();
        return;
    }
    // Quitter loads the home screen before this one is unloaded.
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("document");
}

bool document::Imprime() {
    ui::Imprimante imprimante;
    // A printer that cannot start (none, no file to write) ends the printing silently.
    if (!imprimante.Prete()) return false;
    imprimante.Police(policeTexte_, policeTexte_ == "Arial" ? 11 : 12);
    imprimante.Couleur(Qt::black);
    // Widths are measured in the printer's font, so the line breaks fit the paper and not the
    // screen.
    const auto largeur = [&imprimante](const std::string& texte) { return imprimante.LargeurTexte(texte); };
    const MiseEnPageGuide::Document guide = MiseEnPageGuide::Pagine(
        ui::VersCp1252(Texte1->Texte()), imprimante.LargeurPage(), imprimante.HauteurPage(), largeur);
    for (std::size_t p = 0; p < guide.pages.size(); ++p) {
        // Every page except the first begins with NouvellePage.
        if (p > 0) imprimante.NouvellePage();
        const MiseEnPageGuide::Page& page = guide.pages[p];
        for (const MiseEnPageGuide::Morceau& morceau : page.morceaux) {
            imprimante.CurrentX = morceau.x;
            imprimante.CurrentY = morceau.y;
            imprimante.Imprime(morceau.texte, false);
        }
        // A page whose number string is empty prints nothing at the shared number place.
        if (page.numero.empty()) continue;
        imprimante.CurrentX = guide.xNumero;
        imprimante.CurrentY = guide.yNumero;
        imprimante.Imprime(page.numero, false);
    }
    imprimante.FinDocument();
    return true;
}
