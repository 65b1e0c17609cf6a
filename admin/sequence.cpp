/*
 * Editor for the lesson sequence: one label explains how entries are written, another lists the
 * nine activities, and a text box holds the sequence line. On load, the sequence file is read into
 * LigneSequence and shown in the box. Saving keeps only what ReglesSequence::EntreesGardees
 * accepts and writes it back; if the write fails, the file's path is named and the screen stays.
 * Leaving loads the home screen before this one is unloaded.
 */
#include "admin/sequence.h"

#include "admin/ReglesSequence.h"
#include "app/MDI1.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierLecons.h"
#include "data/FichiersDonnees.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// EcranCourant is set to this value while the editor is loaded.
constexpr int kEcranSequence = 30;

// Lines joined by FinLigne.
std::string Lignes(std::initializer_list<const char*> lignes) {
    std::string texte;
    for (const char* ligne : lignes) texte += Cp1252(ligne) + Etat().FinLigne;
    texte.resize(texte.size() - Etat().FinLigne.size());
    return texte;
}

}  // namespace

sequence::sequence() : ui::EcranEnfant("sequence", 9600, 6645) {
    ui::CouleurFond(this, QColor(0, 128, 128));
    // Label1[0], the explanation of the entries, is white; Label1[1], the list of activities, is
    // yellow.
    const QColor couleurs[2] = {Qt::white, Qt::yellow};
    for (int i = 0; i < 2; ++i) {
        QLabel* etiquette = ui::CreeEtiquette(this, ui::NomIndice("Label1", i));
        etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::CouleurTexte(etiquette, couleurs[i]);
        Label1.push_back(etiquette);
    }
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    // With no horizontal scroll bar, the default wrapping at the box's width keeps a long sequence
    // line in view.
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::CouleurFond(Text1, Qt::white);
    ui::CouleurTexte(Text1, Qt::black);
    Commande3 = ui::CreeBoutons(this, "Commande3", {"&Enregistrer et quitter", "&Quitter sans enregistrer"},
                                [this](int i) { Commande3_Click(i); });
}

std::string sequence::TexteEntrees() {
    return Lignes({"Cette option permet de modifier l'ordre dans laquelle les leçons seront présentées.",
                   "Chaque leçon est indiqué par un nombre supérieur à 100.",
                   "Le chiffre des centaines indique le numéro de l'activité (1 à 9).",
                   "Le chiffre des dizaines et des unités est le numéro de la leçon.", "", "Le nombre 245 signifie :",
                   "la leçon 45 de l'activité 2."});
}

std::string sequence::TexteActivites() {
    return Lignes({"           Numéro des activités", "", "1. Choisir l'illustration du mot qui",
                   "     contient le son indiqué.", "2. Découvrir le mot illustré.",
                   "3. Associer un mot à chacun des neuf", "     dessins d'un quadrillé.",
                   "4. Associer une illustration aux mots", "     écrits sur un tableau.",
                   "5. Identifier le dessin qui complète", "     une phrase.", "6 Trouver la phrase illustrée.",
                   "7. Ordonner les mots d'une phrase.", "8. Écrire un mot illustré dont les",
                   "      lettres sont mélangées.", "9. Écrire les mots illustrés dans un", "      texte."});
}

void sequence::Dispose() {
    PlaceEnHautAGauche();
    setFont(ui::Police("Arial", 10.5));
    ui::PlaceTwips(Label1[0], 240, 120, 9135, 1815);
    // The list of activities needs less than its column: the buttons stand under it.
    ui::PlaceTwips(Label1[1], 240, 1980, 3495, 3660);
    for (QLabel* etiquette : Label1) etiquette->setFont(ui::Police("Arial", 9, true));
    ui::PlaceTwips(Text1, 3840, 1980, 5655, 4575);
    Text1->setFont(ui::Police("Arial", 10.5));
    ui::PlaceTwips(Commande3[0], 240, 5730, 3300, 375);
    ui::PlaceTwips(Commande3[1], 240, 6180, 3300, 375);
    for (QPushButton* bouton : Commande3) bouton->setFont(ui::Police("Arial", 7.5, true));
}

void sequence::Form_Load() {
    EtatCommun& e = Etat();
    // EcranCourant is set before anything else so that the rest of the program sees this screen as
    // the current one.
    e.EcranCourant = kEcranSequence;
    Dispose();
    MDI1& fenetre = MDI1::Instance();
    fenetre.DesactiveMenusOutil();
    fenetre.setWindowTitle(T("Modifier la séquences de leçons"));
    // Plain text: the line shows as it is, with no character taken for a line end.
    Label1[0]->setText(ui::Q(TexteEntrees()));
    Label1[1]->setText(ui::Q(TexteActivites()));
    // LitSequence fills e.LigneSequence, so it must run before the box is filled on the next line.
    ModuleCommun::LitSequence();
    Text1->setPlainText(ui::Q(e.LigneSequence));
    Text1->setFocus();
}

void sequence::Commande3_Click(int index) {
    // A save that failed keeps the screen, so that what was typed is not lost.
    if (index == 0 && !Enregistre()) return;
    Retour();
}

bool sequence::Enregistre() {
    EtatCommun& e = Etat();
    // The typed text is converted to Windows-1252 and filtered before writing, so badly formed
    // entries are dropped rather than saved.
    const std::string ligne = ReglesSequence::EntreesGardees(ui::VersCp1252(Text1->toPlainText()));
    ModuleCommun::EcritSequence(ligne);
    if (e.CodeEtat == 0) return true;
    // The path is built only for the message; the write itself was done by EcritSequence.
    const std::string chemin = CheminSansCasse(e.DossierDonnees, "sequence.qob");
    ui::BoiteMessage(Cp1252("Impossible d'enregistrer le fichier «") + chemin + Cp1252("»."), ui::Boutons::Ok,
                     ui::Icone::Exclamation, e.TitreMessage);
    return false;
}

void sequence::Retour() {
    // The home screen is loaded and the windows tiled before this screen is unloaded.
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("sequence");
}
