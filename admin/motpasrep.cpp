/*
 * Builds the password prompt and turns its answer into a granted level. A click on "&OK" with a
 * non-empty box converts the typed text to CP1252. It then checks that text on a background
 * computation against copies of the stored teacher's and manager's passwords. "&Annuler" or an
 * empty box answers at once with level 0. Either way TransmetReponse records the level, unloads
 * the prompt and passes the management mode and the button index on to
 * ModuleCommun::OuvreOutilGestion.
 */
#include "admin/motpasrep.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <memory>
#include <qdrawutil.h>

#include "admin/BoiteMotPasse.h"
#include "app/AccesGestion.h"
#include "commun/EtatCommun.h"
#include "data/MotsDePasse.h"
#include "ui/Echelle.h"
#include "ui/SaisieFiltree.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

const QColor kFond(0, 0, 192);

// Every character of the box is shown as "*".
class StyleEtoiles : public QProxyStyle {
public:
    int styleHint(StyleHint indice, const QStyleOption* option, const QWidget* controle,
                  QStyleHintReturn* retour) const override {
        // Returns the code of '*', so the password echo mode draws stars instead of the style's
        // own mask character.
        if (indice == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(indice, option, controle, retour);
    }
};

}  // namespace

motpasrep::motpasrep() : EcranEnfant("motpasrep", 4995, 2400) {
    ui::CouleurFond(this, kFond);
    Etiquette2 = ui::CreeEtiquette(this, "Etiquette2", "Pour accéder au menu choisi, il faut écrire un mot de passe.");
    Etiquette2->setWordWrap(true);
    Etiquette2->setAlignment(Qt::AlignCenter);
    ui::CouleurTexte(Etiquette2, QColor(192, 192, 0));
    Etiquette1 = ui::CreeEtiquette(this, "Etiquette1", "Mot de passe :");
    Etiquette1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::CouleurTexte(Etiquette1, QColor(192, 192, 192));
    Texte1 = new QLineEdit(this);
    Texte1->setObjectName("Texte1");
    BoiteMotPasse::Prepare(Texte1);
    ui::CouleurFond(Texte1, Qt::white);
    ui::CouleurTexte(Texte1, Qt::black);
    auto* style = new StyleEtoiles();
    // Parented to the box, the style is deleted with it, because setStyle does not take ownership
    // of the style it is given.
    style->setParent(Texte1);
    Texte1->setStyle(style);
    Texte1->setEchoMode(QLineEdit::Password);
    Texte1->installEventFilter(this);
    const char* libelles[2] = {"&OK", "&Annuler"};
    for (int i = 0; i < 2; ++i) {
        Commande1.push_back(ui::CreeBouton(this, "Commande1", i, libelles[i]));
        connect(Commande1[i], &QPushButton::clicked, this, [this, i] { Commande1_Click(i); });
    }
    // Only marks the button; Enter in the box reaches it through the event filter, which clicks it
    // directly.
    Commande1[0]->setDefault(true);
    setTabOrder(Texte1, Commande1[0]);
    setTabOrder(Commande1[0], Commande1[1]);
    // The menu handler gives the prompt the focus: it goes to the box.
    setFocusProxy(Texte1);
}

void motpasrep::Form_Load() {
    PlaceDansZone(ui::RectTwips(2265, 1620, 4995, 2400));
    ui::PlaceTwips(Etiquette2, 150, 120, 4695, 660);
    ui::PlaceTwips(Etiquette1, 150, 930, 1950, 420);
    ui::PlaceTwips(Texte1, 2220, 900, 2475, 480);
    ui::PlaceTwips(Commande1[0], 780, 1680, 1380, 480);
    ui::PlaceTwips(Commande1[1], 2835, 1680, 1380, 480);
    Etiquette2->setFont(ui::Police("Arial", 10.5, true));
    Etiquette1->setFont(ui::Police("Arial", 12, true));
    Texte1->setFont(ui::Police("Arial", 12, true));
    for (QPushButton* bouton : Commande1) bouton->setFont(ui::Police("Arial", 10.5, true));
}

// A password check still running when the prompt goes is abandoned.
void motpasrep::Form_Unload() { calcul_.Abandonne(); }

void motpasrep::Commande1_Click(int index) {
    if (calcul_.EnCours()) return;
    EtatCommun& e = Etat();
    // The level is reset before anything else, so no earlier level stays granted while a check
    // runs or after a cancel.
    e.NiveauAccorde = 0;
    const std::string motPasse = ui::VersCp1252(Texte1->text());
    // Cancel (index 1) and an empty box both answer with level 0 at once, with no check.
    if (index != 0 || motPasse.empty()) {
        TransmetReponse(0, index);
        return;
    }
    // The check is slow on purpose: it runs away from the screen, which
    // shows that it is busy meanwhile.
    auto niveau = std::make_shared<int>(0);
    // The level lives in a shared int held by both lambdas: the background one writes it and the
    // completion one reads it once that is done. The two stored passwords are copied into the
    // first lambda, so the check reads nothing of the shared state.
    calcul_.Lance(
        [niveau, motPasse, enseignant = e.MotPasseEnseignant, gestionnaire = e.MotPasseGestionnaire] {
            *niveau = MotsDePasse::NiveauDonne(motPasse, enseignant, gestionnaire);
        },
        [this, niveau, index] { TransmetReponse(*niveau, index); });
}

void motpasrep::TransmetReponse(int niveau, int index) {
    EtatCommun& e = Etat();
    e.NiveauAccorde = niveau;
    // The prompt is unloaded before the request is handed on; after this, only the shared state
    // and the local copy of the index are used, nothing of the prompt.
    ui::Ecrans::Decharge("motpasrep");
    int origine = index;
    ModuleCommun::OuvreOutilGestion(e.ModeGestion, origine);
}

bool motpasrep::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == Texte1 && evenement->type() == QEvent::KeyPress) {
        const auto& touche = *static_cast<QKeyEvent*>(evenement);
        // Enter presses the default button.
        if (ui::ToucheNommee(touche) == ui::kToucheEntree) {
            Commande1[0]->click();
            return true;
        }
        // Other keys go to the shared key filter, whose answer says whether the box gets them.
        return ui::FiltreTouche(Texte1, touche);
    }
    return EcranEnfant::eventFilter(objet, evenement);
}

void motpasrep::paintEvent(QPaintEvent* evenement) {
    EcranEnfant::paintEvent(evenement);
    // The raised border of a dialog.
    QPainter peintre(this);
    qDrawWinPanel(&peintre, rect(), palette(), false);
}
