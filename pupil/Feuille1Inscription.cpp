// The identification card at work: its key filters and hints, the reading of
// the pupil's file, the new-registration prompt and the lesson-choice frame.

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "lessons/PlanLecons.h"
#include "pupil/Feuille1.h"
#include "pupil/Identification.h"
#include "ui/Controles.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/SaisieFiltree.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

using ui::kToucheBas;
using ui::kToucheEntree;
using ui::kToucheHaut;

// Runs the identification card and what follows it: key handling on the boxes, hints in a red
// label, the reading of the pupil's file, a red prompt offering a new registration and a blue
// frame for choosing activities and a start lesson. FiltreInscription receives the focus and key
// events of the card boxes, prompt buttons and frame boxes, and routes them to handlers named
// after each control. The card's "&OK" validates, opens the group's file and either continues a
// known pupil or raises the prompt; "&Oui" opens the frame through a timer, and the frame's "&OK"
// registers the pupil.
const QColor kRouge(255, 0, 0);
const QColor kBleu(0, 0, 255);
const QColor kTitreCadre(192, 192, 0);

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// A frame with its caption on its top edge, in colours of its own; the
// caption is the widget's window title.
class Cadre : public QWidget {
public:
    Cadre(QWidget* parent, const QString& nom, const QColor& fond, const QString& titre) : QWidget(parent) {
        setObjectName(nom);
        setWindowTitle(titre);
        ui::CouleurFond(this, fond);
        setAutoFillBackground(true);
        // Mouse events stop at the frame and do not reach the screen's own mouse handlers.
        setAttribute(Qt::WA_NoMousePropagation);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter peintre(this);
        const QFontMetrics mesure(font());
        // The border starts half a text line down, so the caption, drawn from the top, sits across
        // the top edge.
        const int milieu = mesure.height() / 2;
        peintre.setPen(QColor(128, 128, 128));
        // A grey rectangle and a white one offset by one pixel give the border its two tones.
        peintre.drawRect(QRect(0, milieu, width() - 2, height() - milieu - 2));
        peintre.setPen(Qt::white);
        peintre.drawRect(QRect(1, milieu + 1, width() - 2, height() - milieu - 2));
        const QRect zoneTitre(ui::Pixels(120), 0, mesure.horizontalAdvance(windowTitle()) + 4, mesure.height());
        // Filling the caption box with the frame's colour breaks the border lines behind the
        // words, starting Pixels(120) from the left.
        peintre.fillRect(zoneTitre, palette().color(QPalette::Window));
        peintre.setPen(kTitreCadre);
        peintre.drawText(zoneTitre, Qt::AlignCenter, windowTitle());
    }
};

QLabel* EtiquetteBlanche(QWidget* parent, const QString& nom, const QString& texte) {
    QLabel* etiquette = ui::CreeEtiquette(parent, nom);
    etiquette->setText(texte);
    etiquette->setWordWrap(true);
    etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::CouleurTexte(etiquette, Qt::white);
    return etiquette;
}

// A text of the program with its line breaks as a label shows them.
QString Affichable(const std::string& texte) { return ui::Q(texte).replace("\r\n", "\n"); }

std::string Texte(const QLineEdit* boite) { return ui::VersCp1252(boite->text()); }

// Reads the leading digits after trimming and stops at the first other character, so "12a" gives
// 12, while "" and "x3" give 0. Because the check comes before each digit is added, the value can
// reach five digits (at most 99999), which stays within an int.
int Valeur(const QString& texte) {
    int valeur = 0;
    for (QChar c : texte.trimmed()) {
        if (!c.isDigit() || valeur > 9999) break;
        valeur = valeur * 10 + c.digitValue();
    }
    return valeur;
}

// What the card's box élève(index) and the frame's box Texte1(index) admit.
Identification::Saisie SaisieFiche(int index) {
    // Index 0 is the group box, 1 the first name and 2 the name; the index must be 0 to 2.
    const Identification::Saisie saisies[3] = {Identification::Saisie::Groupe, Identification::Saisie::Prenom,
                                               Identification::Saisie::Nom};
    return saisies[index];
}
Identification::Saisie SaisieChoix(int index) {
    // Box 0 takes the activity numbers and box 1 takes the start lesson.
    return index == 0 ? Identification::Saisie::Activites : Identification::Saisie::LeconDepart;
}

}  // namespace

void Feuille1::CreeInscription() {
    // The hint label starts hidden; AfficheIndice and IndiceCorrection size it, place it and show
    // it.
    Etiquette4 = new QLabel(this);
    Etiquette4->setObjectName("Etiquette4");
    ui::CouleurFond(Etiquette4, kRouge);
    Etiquette4->setAutoFillBackground(true);
    ui::CouleurTexte(Etiquette4, Qt::white);
    Etiquette4->setFrameStyle(QFrame::Box | QFrame::Plain);
    Etiquette4->setAlignment(Qt::AlignCenter);
    Etiquette4->setWordWrap(true);
    Etiquette4->hide();

    Cadre2 = new Cadre(this, "Cadre2", kRouge, T("Nouvelle inscription ?"));
    Cadre1 = new Cadre(this, "Cadre1", kBleu, T("Choix des leçons"));
    Etiquette3 = {EtiquetteBlanche(Cadre1, ui::NomIndice("Etiquette3", 0), T("Numéro(s) des activités à faire :")),
                  EtiquetteBlanche(Cadre2, ui::NomIndice("Etiquette3", 1), {}),
                  EtiquetteBlanche(Cadre1, ui::NomIndice("Etiquette3", 2), T("Numéro de la leçon de départ :"))};
    Commande5 = {ui::CreeBouton(Cadre2, "Commande5", 0, "&Oui"), ui::CreeBouton(Cadre2, "Commande5", 1, "&Non")};
    for (int i = 0; i < 2; ++i) {
        // The prompt buttons stay disabled until ProposeInscription raises the prompt.
        Commande5[i]->setEnabled(false);
        // Installed so that the screen's eventFilter sees the buttons' focus and key events before
        // the buttons do.
        Commande5[i]->installEventFilter(this);
        connect(Commande5[i], &QPushButton::clicked, this, [this, i] { Commande5_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        auto* boite = ui::CreeElement<QLineEdit>(Cadre1, "Texte1", i);
        boite->setMaxLength(Identification::LongueurMax(SaisieChoix(i)));
        boite->setContextMenuPolicy(Qt::NoContextMenu);
        boite->setAcceptDrops(false);
        // A white box with black text, not the frame's blue.
        ui::CouleurFond(boite, Qt::white);
        ui::CouleurTexte(boite, Qt::black);
        boite->installEventFilter(this);
        ui::FiltreSaisie(boite, Identification::RegleSaisie(SaisieChoix(i)));
        connect(boite, &QLineEdit::textChanged, this, [this, i] { Texte1_Change(i); });
        Texte1.push_back(boite);
    }
    Commande4 = {ui::CreeBouton(Cadre1, "Commande4", 0, "&OK"), ui::CreeBouton(Cadre1, "Commande4", 1, "&Annuler")};
    for (int i = 0; i < 2; ++i) connect(Commande4[i], &QPushButton::clicked, this, [this, i] { Commande4_Click(i); });
    Cadre1->hide();
    Cadre2->hide();
    setTabOrder(Texte1[0], Texte1[1]);
    setTabOrder(Texte1[1], Commande4[0]);
    setTabOrder(Commande4[0], Commande4[1]);

    for (int i = 0; i < 3; ++i) {
        QLineEdit* boite = eleve[i];
        boite->setContextMenuPolicy(Qt::NoContextMenu);
        boite->setAcceptDrops(false);
        boite->installEventFilter(this);
        ui::FiltreSaisie(boite, Identification::RegleSaisie(SaisieFiche(i)));
    }
    ui::FaceBouton(Commande1);
    ui::FaceBouton(Commande2);
    connect(Commande1, &QPushButton::clicked, this, [this] { Commande1_Click(); });
    connect(Commande2, &QPushButton::clicked, this, [this] { Commande2_Click(); });
    // Enter starts out pressing the card's "&OK"; focus on a prompt button later changes this to
    // "&Oui".
    boutonDefaut_ = Commande1;

    Minuterie1 = new ui::Minuterie(this, "Minuterie1");
    // Used as a one-shot delay: Commande5_Click starts it, and Minuterie1_Timer stops it at its
    // first tick after showing the frame.
    Minuterie1->setInterval(1);
    connect(Minuterie1, &ui::Minuterie::Timer, this, [this] { Minuterie1_Timer(); });
}

void Feuille1::DisposeInscription() {
    const QFont police = ui::Police("Arial", 10.5, true);
    Etiquette4->setFont(police);
    ui::PlaceTwips(Etiquette4, 6030, 2880, 3345, 375);
    // Both frames occupy the same band below the card; Commande5_Click hides the prompt before the
    // timer shows the choice frame.
    ui::PlaceTwips(Cadre2, 1560, 4200, 4815, 2055);
    ui::PlaceTwips(Cadre1, 3000, 4200, 4935, 2055);
    for (QWidget* cadre : {Cadre1, Cadre2}) cadre->setFont(police);
    ui::PlaceTwips(Etiquette3[1], 120, 360, 4575, 1095);
    ui::PlaceTwips(Commande5[0], 960, 1560, 975, 375);
    ui::PlaceTwips(Commande5[1], 2880, 1560, 975, 375);
    ui::PlaceTwips(Etiquette3[0], 120, 360, 3375, 375);
    ui::PlaceTwips(Texte1[0], 3480, 350, 1335, 372);
    ui::PlaceTwips(Etiquette3[2], 120, 960, 3375, 375);
    ui::PlaceTwips(Texte1[1], 3480, 900, 615, 372);
    ui::PlaceTwips(Commande4[0], 1200, 1560, 975, 375);
    ui::PlaceTwips(Commande4[1], 2640, 1560, 975, 375);
}

void Feuille1::Form_Unload() {
    // Left on show, the panel would cover the next screen and nothing there closes it.
    ui::Ecrans::Decharge("messages");
}

// --- Card boxes

bool Feuille1::FiltreInscription(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    // A negative index means the object is not in that array, so each block handles only its own
    // controls.
    if (const int i = ui::IndiceDans(eleve, objet); i >= 0) {
        if (type == QEvent::FocusIn) eleve_GotFocus(i);
        if (type == QEvent::KeyPress) return eleve_Touche(i, *static_cast<QKeyEvent*>(evenement));
    }
    if (const int i = ui::IndiceDans(Commande5, objet); i >= 0) {
        if (type == QEvent::FocusIn) Commande5_GotFocus(i);
        if (type == QEvent::KeyPress) {
            // Only O and N, in either case, are taken here; any other key returns false and
            // reaches the button as usual.
            const QString lettre = static_cast<QKeyEvent*>(evenement)->text().toUpper();
            if (lettre != "O" && lettre != "N") return false;
            Commande5_KeyPress(i, lettre);
            return true;
        }
    }
    if (const int i = ui::IndiceDans(Texte1, objet); i >= 0) {
        if (type == QEvent::FocusIn) Texte1_GotFocus(i);
        if (type == QEvent::KeyPress) return Texte1_Touche(i, *static_cast<QKeyEvent*>(evenement));
    }
    return false;
}

// isVisibleTo(this) judges visibility relative to the screen, so the answer holds even while the
// screen itself is hidden.
bool Feuille1::BoutonDefautActif() const {
    // A hidden or disabled default button leaves Enter to the box.
    return boutonDefaut_ && boutonDefaut_->isVisibleTo(this) && boutonDefaut_->isEnabled();
}

bool Feuille1::eleve_Touche(int index, const QKeyEvent& touche) {
    const int code = ui::ToucheNommee(touche);
    // Enter presses the default button only when that button can act; otherwise it falls through
    // to eleve_KeyDown, which validates the box and moves the focus.
    if (code == kToucheEntree && BoutonDefautActif()) {
        boutonDefaut_->click();
        return true;
    }
    eleve_KeyDown(index, code);
    // Enter, Down and Up are consumed so that the line edit does not also act on them after
    // eleve_KeyDown has moved the focus.
    if (code == kToucheEntree || code == kToucheBas || code == kToucheHaut) return true;
    return ui::FiltreTouche(eleve[index], touche);
}


// Entering a box closes the help panel and both frames. "&OK" is turned off in the group box, on
// in the name box, and left unchanged in the first-name box.
void Feuille1::eleve_GotFocus(int index) {
    ui::Ecrans::Decharge("messages");
    Cadre1->hide();
    Cadre2->hide();
    Commande2->setEnabled(true);
    if (index == 0) Commande1->setEnabled(false);
    if (index == 2) Commande1->setEnabled(true);
    boutonDefaut_ = Commande1;
}

void Feuille1::eleve_KeyDown(int index, int codeTouche) {
    Etiquette4->hide();
    // Any key hides the hint, and "&OK" stays usable only while the pupil types in the name box,
    // the last one.
    Commande1->setEnabled(index == 2);
    // Codes below kToucheEntree stop here; only Enter, Down and Up lead further.
    if (codeTouche < kToucheEntree) return;
    if (codeTouche == kToucheEntree || codeTouche == kToucheBas) {
        VerifieChampFiche(index);
        // An invalid box keeps the focus, with the hint that VerifieChampFiche has just shown.
        if (!Etat().ChampValide) return;
        if (index < 2) {
            eleve[index + 1]->setFocus();
        } else {
            Commande1->setFocus();
            boutonDefaut_ = Commande1;
        }
    } else if (codeTouche == kToucheHaut && index > 0) {
        eleve[index - 1]->setFocus();
    }
}

void Feuille1::VerifieChampFiche(int index) {
    // The group needs one character and each name needs two, counted on the untrimmed text. For
    // example, "A" in the name box fails and shows "Écris ton nom.".
    const int minimum = index == 0 ? 1 : 2;
    Etat().ChampValide = eleve[index]->text().size() >= minimum ? 1 : 0;
    if (Etat().ChampValide) return;
    const char* const fins[3] = {"le numéro de ton groupe.", "ton prénom.", "ton nom."};
    AfficheIndice(Cp1252(std::string("Écris ") + fins[index]));
}

void Feuille1::AfficheIndice(const std::string& texte) {
    const QFontMetrics mesure(Etiquette4->font());
    // The width is the text's width plus a margin of 200 * EchelleTaille / 15, passed through
    // ui::ArrondiPair. For example, 180 of text at EchelleTaille 15 gives 380, which centres the
    // label on Pixels(7700) with its left edge at Pixels(7700) - 190.
    const int largeur = static_cast<int>(
        ui::ArrondiPair(mesure.horizontalAdvance(Affichable(texte)) + 200 * Etat().EchelleTaille / 15.0));
    const int gauche = ui::Pixels(7700) - largeur / 2;
    const std::string& finLigne = Etat().FinLigne;
    // FinLigne before and after the words leaves an empty line above and below them inside the
    // box.
    Etiquette4->setText(Affichable(finLigne + texte + finLigne));
    // The height follows the wrapped text at the chosen width, while the top stays where
    // DisposeInscription or IndiceCorrection last put it.
    Etiquette4->setGeometry(gauche, Etiquette4->y(), largeur, Etiquette4->heightForWidth(largeur));
    Etiquette4->raise();
    Etiquette4->show();
}

void Feuille1::IndiceCorrection() {
    const std::string texte = Cp1252("Corrige le numéro du groupe") + Etat().FinLigne + "ou l'orthographe de ton nom.";
    Etiquette4->setText(Affichable(texte));
    const int largeur = ui::Pixels(3285);
    Etiquette4->setGeometry(ui::Pixels(3000), ui::Pixels(2450), largeur, Etiquette4->heightForWidth(largeur));
    Etiquette4->raise();
    Etiquette4->show();
}

void Feuille1::MarqueEleveIdentifie() {
    // Besides setting the flag, this turns off the main window's gestionnaire, infor[1] and lecons
    // entries.
    Etat().EleveIdentifie = 1;
    MDI1& fenetre = MDI1::Instance();
    fenetre.gestionnaire->setEnabled(false);
    fenetre.infor[1]->setEnabled(false);
    fenetre.lecons->setEnabled(false);
}

void Feuille1::Commande2_Click() {
    // "&OK" stays off until the name box is reached again, so the pupil passes through all three
    // boxes.
    Commande1->setEnabled(false);
    eleve[0]->setFocus();
}

void Feuille1::FicheNeuve() {
    for (QLineEdit* boite : eleve) boite->clear();
    // Set here as well: the focus may come back only once the box has let
    // the window have it again.
    Commande2->setEnabled(true);
    Commande2_Click();
}

// --- The card's "&OK"

void Feuille1::Commande1_Click() {
    // The boxes are checked in order and the focus goes to the first invalid one, so only one hint
    // shows at a time.
    for (int i = 0; i < 3; ++i) {
        VerifieChampFiche(i);
        if (!Etat().ChampValide) {
            eleve[i]->setFocus();
            return;
        }
    }
    Identification::PrendNoms(Texte(eleve[1]), Texte(eleve[2]));
    MDI1::Instance().bilan->setEnabled(false);
    groupeTape_ = Texte(eleve[0]);
    while (groupeTape_.size() && groupeTape_.front() == ' ') groupeTape_.erase(0, 1);
    while (groupeTape_.size() && groupeTape_.back() == ' ') groupeTape_.pop_back();

    // When the read fails and the pupil does not retry, the focus returns to the group box with
    // nothing else changed.
    if (!OuvreFicheEleve()) {
        eleve[0]->setFocus();
        return;
    }
    EtatCommun& e = Etat();
    // A CodeEtat of 0 after the read means the pupil's file was found; other codes go to
    // ProposeInscription.
    if (e.CodeEtat == 0) {
        e.EleveIdentifie = 1;
        MDI1& fenetre = MDI1::Instance();
        fenetre.gestionnaire->setEnabled(false);
        fenetre.infor[1]->setEnabled(false);
        // With no list to continue, the pupil picks an activity; otherwise MarqueEleveIdentifie
        // also turns off lecons, and the next lesson starts.
        if (!Identification::ContinueSaListe()) {
            AfficheActivites();
            return;
        }
        MarqueEleveIdentifie();
        ModuleCommun::LeconSuivante();
        return;
    }
    ProposeInscription();
}

bool Feuille1::OuvreFicheEleve() {
    EtatCommun& e = Etat();
    for (;;) {
        // Loops until the group folder opens and LitFicheEleve returns zero or more, or until the
        // pupil answers anything other than Reessayer in the error box.
        if (Identification::OuvreDossierGroupe(groupeTape_) && Identification::LitFicheEleve() >= 0) {
            TitreAccueil();
            return true;
        }
        const int reponse = ui::BoiteMessage(Identification::TexteErreurEcriture(e.DossierEleves),
                                             ui::Boutons::ReessayerAnnuler, ui::Icone::Exclamation, e.TitreMessage);
        if (reponse != ui::Reessayer) return false;
    }
}

void Feuille1::ProposeInscription() {
    EtatCommun& e = Etat();
    Commande2->setEnabled(false);
    // CodeEtat 2 shows the damaged-file message, resets the code and clears the card for a fresh
    // start.
    if (e.CodeEtat == 2) {
        ui::BoiteMessage(Cp1252("Le fichier de cet utilisateur est abîmé."), ui::Boutons::Ok, ui::Icone::Exclamation,
                         e.TitreMessage);
        e.CodeEtat = 0;
        FicheNeuve();
        return;
    }
    // SansInscription -1 turns the prompt into a one-button notice: "&Continuer" centred, "&Non"
    // hidden and a new caption. Commande5_Click then never opens the frame.
    if (e.SansInscription == -1) {
        Commande5[1]->hide();
        Commande5[0]->setText(T("&Continuer"));
        ui::PlaceTwips(Commande5[0], 1700, 1560, 1500, 375);
        Cadre2->setWindowTitle(T("Utilisateur inconnu"));
    }
    // A full group ends here, with the prompt still hidden and the focus back on the group box.
    if (Identification::GroupePlein(groupeTape_)) {
        ModuleCommun::MessageGroupePlein();
        eleve[0]->setFocus();
        return;
    }
    // The question is written before the prompt shows, also when the window
    // does not have the keyboard focus to give to its first button.
    AfficheQuestion();
    Cadre2->raise();
    Cadre2->show();
    Commande5[0]->setEnabled(true);
    Commande5[1]->setEnabled(true);
    Commande5[0]->setFocus();
}

// --- The prompt

void Feuille1::Commande5_GotFocus(int) {
    // Focus on either prompt button makes boutonDefaut_ name "&Oui" and rewrites the question.
    boutonDefaut_ = Commande5[0];
    AfficheQuestion();
}

void Feuille1::AfficheQuestion() {
    const EtatCommun& e = Etat();
    const std::string question = e.SansInscription == -1 ? Cp1252("Vérifie la fiche d'identification.")
                                                         : std::string("Est-ce une NOUVELLE inscription?");
    // Joins the group, first name and name, then two FinLigne and the question; with
    // SansInscription -1, the question asks the pupil to check the card instead.
    Etiquette3[1]->setText(Affichable("Dans le groupe " + groupeTape_ + ",  personne ne s'appelle " + e.PrenomEleve +
                                      " " + e.NomEleve + "." + e.FinLigne + e.FinLigne + question));
}

void Feuille1::Commande5_Click(int index) {
    Cadre2->hide();
    // In normal mode, "&Oui" only hides the prompt and starts the timer, which shows the frame at
    // its first tick; "&Non" or "&Continuer" show the correction hint instead.
    if (index == 0 && Etat().SansInscription != -1) {
        Minuterie1->setEnabled(true);
        return;
    }
    IndiceCorrection();
    eleve[0]->setFocus();
}

void Feuille1::Commande5_KeyPress(int, const QString& texte) {
    const QString lettre = texte.toUpper();
    if (lettre != "O" && lettre != "N") return;
    Commande5_Click(lettre == "O" ? 0 : 1);
}

void Feuille1::Minuterie1_Timer() {
    Cadre1->raise();
    Cadre1->show();
    Minuterie1->setEnabled(false);
    Texte1[0]->setFocus();
}

// --- The lesson-choice frame

bool Feuille1::Texte1_Touche(int index, const QKeyEvent& touche) {
    const int code = ui::ToucheNommee(touche);
    Texte1_KeyDown(index, code);
    if (code == kToucheEntree || code == kToucheBas || code == kToucheHaut) return true;
    return ui::FiltreTouche(Texte1[index], touche);
}

void Feuille1::Texte1_Change(int) {
    EtatCommun& e = Etat();
    // Every edit copies the activities box into the shared record, whichever box changed.
    e.SaisieActivites = Texte(Texte1[0]);
    // The start-lesson row shows only while the activities box reads as a number other than zero;
    // "0", "" or "x" hide the row and clear what it held.
    const bool avecLecon = Valeur(Texte1[0]->text()) != 0;
    Etiquette3[2]->setVisible(avecLecon);
    Texte1[1]->setVisible(avecLecon);
    if (!avecLecon && !Texte1[1]->text().isEmpty()) Texte1[1]->clear();
}

void Feuille1::Texte1_GotFocus(int index) {
    EtatCommun& e = Etat();
    ui::Ecrans::Decharge("messages");
    e.SaisieActivites = Texte(Texte1[0]);
    if (Valeur(Texte1[0]->text()) == 0) {
        Etiquette3[2]->hide();
        Texte1[1]->hide();
        Texte1[1]->clear();
    }
    // The panel is unloaded first so that Charge shows the help for this box: 1 for the activities
    // and 2 for the start lesson.
    e.AideMessages = index == 0 ? 1 : 2;
    ui::Ecrans::Charge("messages");
}

void Feuille1::Texte1_KeyDown(int index, int codeTouche) {
    if (codeTouche < kToucheEntree) return;
    EtatCommun& e = Etat();
    if (codeTouche == kToucheEntree || codeTouche == kToucheBas) {
        // VerifieChamp takes field code 3 for the activities and 4 for the start lesson, the same
        // codes that Commande4_Click uses.
        ModuleCommun::VerifieChamp(index == 0 ? 3 : 4, Texte(Texte1[index]));
        if (!e.ChampValide) {
            e.AideMessages = index == 0 ? 1 : 2;
            ui::Ecrans::Charge("messages");
            return;
        }
        // Enter in the lesson box, or in the activities box when it holds no positive number,
        // submits the frame directly; otherwise the start-lesson row opens with its help.
        if (index == 1 || Valeur(Texte1[0]->text()) <= 0) {
            ui::Ecrans::Decharge("messages");
            Commande4_Click(0);
            return;
        }
        Etiquette3[2]->show();
        Texte1[1]->show();
        e.AideMessages = 2;
        ui::Ecrans::Charge("messages");
        Texte1[1]->setFocus();
    } else if (codeTouche == kToucheHaut && index == 1) {
        Texte1[0]->setFocus();
    }
}

void Feuille1::Commande4_Click(int index) {
    Etiquette4->hide();
    if (index == 1) {
        ui::Ecrans::Decharge("messages");
        Cadre1->hide();
        eleve[0]->setFocus();
        return;
    }
    for (int i = 0; i < 2; ++i) {
        // A hidden start-lesson box is not checked and is then passed on as an empty start lesson.
        if (i == 1 && Texte1[1]->isHidden()) break;
        ModuleCommun::VerifieChamp(3 + i, Texte(Texte1[i]));
        if (!Etat().ChampValide) {
            Texte1[i]->setFocus();
            return;
        }
    }
    ui::Ecrans::Decharge("messages");
    Cadre1->hide();
    const std::string leconDepart = Texte1[1]->isHidden() ? std::string() : Texte(Texte1[1]);
    if (!Identification::InscritNouvelEleve(Texte(Texte1[0]), leconDepart)) {
        // What he typed stays: he adds a number to a name and tries again.
        ModuleCommun::MessageHomonyme();
        eleve[1]->setFocus();
        return;
    }
    // An activity choice other than "0" starts the lessons at once, while "0" switches to the
    // activity icons.
    if (Etat().ActivitesChoisies != "0") {
        MarqueEleveIdentifie();
        ModuleCommun::LeconSuivante();
        // Only this screen: a plan with nothing to play has already loaded a fresh one.
        if (ui::Ecrans::Trouve("Feuille1") == this) ui::Ecrans::Decharge("Feuille1");
        return;
    }
    AfficheActivites();
}
