/*
 * Shows the learning report in one of two modes, chosen from BilanEleve each time the screen
 * loads. In pupil mode it lays out one activity's lessons as coloured squares, with buttons to
 * move between activities and to retake failed lessons. In manager mode it draws a results table
 * for the registrations chosen in the registration manager's Liste3 and steps through them.
 * Buttons and the load only set a direction or an activity and enable Minuterie1; its one-shot
 * tick does the refresh. Keys from the screen and from every filtered child go through
 * Form_KeyDown, and BilanOuvert in the shared record marks the report as open.
 */
#include "records/resultat.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "lessons/PlanLecons.h"
#include "ui/Echelle.h"
#include "ui/Messages.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

const QColor kBleuFonce(0, 0, 128);
const QColor kArgent(192, 192, 192);
const QColor kCyan(0, 255, 255);
const QColor kRouge(255, 0, 0);
const QColor kJaunePale(255, 255, 128);
const QColor kSarcelle(0, 128, 128);

// The window's frame and caption bar around the client area, in design twips.
constexpr double kBord = 45;
// Place adds kBord and kTitre, so every design position below is measured from the top left of the
// client area.
constexpr double kTitre = 285;
// Pupil mode adds these squares to square 0, so a grid may place at most kCarres + 1 squares, as
// RafraichitEleve indexes Etiquette4 directly.
constexpr int kCarres = 100;
constexpr int kBoutons = 7;
constexpr double kHauteurBouton = 375;

const char* const kTitreBilan = "Bilan des apprentissages";

// The design of the seven buttons: caption (manager mode), place, width.
struct Bouton {
    const char* texte;
    double x, y, largeur;
};
// Indices match Commande1_Click: 0 next, 1 previous, 2 another group, 3 other registrations, 4
// print shown, 5 print all, 6 quit. Pupil mode re-captions and moves the first three.
const Bouton kBoutonsGestion[kBoutons] = {
    {"Lire l'inscription &suivante   ", 120, 4680, 3300},
    {"Lire l'inscription &précédente", 3480, 4680, 3300},
    {"&Choisir un autre groupe      ", 120, 5100, 3300},
    {"Choisir d'&autres inscriptions", 3480, 5100, 3300},
    {"&Imprimer le bilan ci-dessus", 120, 5520, 3300},
    {"Imprimer &toutes les inscriptions choisies", 3480, 5520, 4500},
    {"&Quitter", 6840, 4860, 1455},
};

// The registration manager beneath the report in manager mode, and its
// list of registrations.
QAbstractItemView* ListeInscriptions() {
    // Yields null when the manager screen or its Liste3 is not found; callers then treat the list
    // as having no lines.
    ui::EcranEnfant* gestionnaire = ui::Ecrans::Trouve("inscription");
    return gestionnaire ? gestionnaire->findChild<QAbstractItemView*>("Liste3") : nullptr;
}

// Lines 0..DernierRangListe of the list (never more than the group arrays hold).
int NombreLignes(const QAbstractItemView& liste) {
    // With DernierRangListe 5, four group files and ten rows, dernier is 3 and the result is 4;
    // with no group files it is 0. The bound keeps every reported line a valid FichiersGroupe
    // index.
    const int dernier = std::min(Etat().DernierRangListe, static_cast<int>(Etat().FichiersGroupe.size()) - 1);
    return std::clamp(std::min(dernier + 1, liste.model() ? liste.model()->rowCount() : 0), 0,
                      static_cast<int>(Etat().FichiersGroupe.size()));
}

void DeselectionneListe() {
    QAbstractItemView* liste = ListeInscriptions();
    if (!liste || !liste->selectionModel()) return;
    // Only the counted lines are deselected, and then the focus goes back to the list.
    for (int i = 0; i < NombreLignes(*liste); ++i)
        liste->selectionModel()->select(liste->model()->index(i, 0), QItemSelectionModel::Deselect);
    liste->setFocus();
}

void DemarreChoixGroupe() {
    ui::EcranEnfant* gestionnaire = ui::Ecrans::Trouve("inscription");
    // Enables the manager's Minuterie1, the same step the manager's own option 2 takes.
    if (auto* minuterie = gestionnaire ? gestionnaire->findChild<ui::Minuterie*>("Minuterie1") : nullptr)
        minuterie->setEnabled(true);
}

// For UTF-8 literals only; strings held in Windows-1252 go through ui::Q.
QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// The design font, made just small enough for the caption to fit the button.
void AjustePolice(QPushButton* bouton, const QFont& police) {
    // The '&' is removed because the mnemonic marker takes no width, and 180 twips are kept as a
    // margin inside the button.
    bouton->setFont(ui::PoliceQuiTient(police, bouton->text().remove('&'), bouton->width() - ui::Pixels(180)));
}

// A label drawn over the screen's background.
QLabel* Etiquette(QWidget* parent, const QString& nom, int indice, const char* texte, const QColor& couleur) {
    QLabel* etiquette = ui::CreeEtiquette(parent, ui::NomIndice(nom, indice), texte);
    ui::CouleurTexte(etiquette, couleur);
    return etiquette;
}

// A label on a background of its own, black text.
QLabel* EtiquetteColoree(QWidget* parent, const QString& nom, const QColor& fond, const char* texte = "") {
    auto* etiquette = new QLabel(T(texte), parent);
    etiquette->setObjectName(nom);
    ui::CouleurFond(etiquette, fond);
    ui::CouleurTexte(etiquette, Qt::black);
    etiquette->setAlignment(Qt::AlignCenter);
    return etiquette;
}

// A failed lesson's square is red and its number underlined; a passed
// one's is cyan. Only what changes is set: each change lays the square out again.
void MarqueCarre(QLabel* carre, bool reussie) {
    // The background is set only when it differs from the wanted colour.
    const QColor fond = reussie ? kCyan : kRouge;
    if (carre->palette().color(QPalette::Window) != fond) ui::CouleurFond(carre, fond);
    // The underline is wrong exactly when it equals reussie: a failed square (reussie false) with
    // no underline passes this test and gets one.
    if (carre->font().underline() == reussie) {
        QFont police = carre->font();
        police.setUnderline(!reussie);
        carre->setFont(police);
    }
}

}  // namespace

resultat::resultat() : EcranEnfant("resultat", 8895, 5955) {
    ui::CouleurFond(this, kBleuFonce);
    setWindowTitle(T(kTitreBilan));
    // Strong focus lets keys reach keyPressEvent when no child holds the focus.
    setFocusPolicy(Qt::StrongFocus);
    CreeControles();
}

void resultat::CreeControles() {
    // Draws the caption bar; the surrounding frame comes from paintEvent.
    Legende = new QLabel(T(kTitreBilan), this);
    Legende->setObjectName("Legende");
    // The caption bar of a dialog: dark blue fading to light blue, white text.
    QLinearGradient degrade(0, 0, 1, 0);
    // Bounding-box coordinates make the 0..1 gradient stretch across the label's whole width.
    degrade.setCoordinateMode(QGradient::ObjectBoundingMode);
    degrade.setColorAt(0, kBleuFonce);
    degrade.setColorAt(1, QColor(16, 132, 208));
    QPalette palette = Legende->palette();
    palette.setBrush(QPalette::Window, degrade);
    palette.setColor(QPalette::WindowText, Qt::white);
    Legende->setPalette(palette);
    Legende->setAutoFillBackground(true);

    Dessin = new ui::BoiteImage(this, "Dessin");
    Dessin->DefinitCouleurFond(kBleuFonce);

    const char* const noms[4] = {"Nom :", "Leçons réussies :", "Leçons terminées :", "Critère de réussite :"};
    for (int i = 0; i < 4; ++i) {
        // Index 0 is the name, 1 the passed count, 2 the finished count and 3 the criterion; the
        // value labels are filled by the refresh methods.
        Etiquette1.push_back(Etiquette(this, "Etiquette1", i, noms[i], kArgent));
        Etiquette2.push_back(Etiquette(this, "Etiquette2", i, "", kCyan));
    }

    // Only square 0 exists until pupil mode; CreeCarres adds the rest.
    Etiquette4.push_back(CreeCarre(0));

    // Slot 0 is null, so indices 1 and 2 match the controls' names; both stay hidden until pupil
    // mode.
    Etiquette5 = {nullptr, EtiquetteColoree(this, ui::NomIndice("Etiquette5", 1), kCyan, "Leçon terminée et réussie"),
                  EtiquetteColoree(this, ui::NomIndice("Etiquette5", 2), kRouge, "Leçon terminée mais pas réussie")};
    for (int i = 1; i <= 2; ++i) {
        Etiquette5[i]->setWordWrap(true);
        Etiquette5[i]->hide();
    }

    Etiquette3 = EtiquetteColoree(this, "Etiquette3", kSarcelle);
    ui::CouleurTexte(Etiquette3, Qt::white);
    Etiquette3->hide();

    for (int i = 0; i < kBoutons; ++i) {
        QPushButton* bouton = ui::CreeBouton(this, "Commande1", i, kBoutonsGestion[i].texte);
        connect(bouton, &QPushButton::clicked, this, [this, i] { Commande1_Click(i); });
        Commande1.push_back(bouton);
    }
    // Hidden and disabled until pupil mode, where it closes the report.
    Commande2 = new QPushButton(T("&Continuer"), this);
    Commande2->setObjectName("Commande2");
    ui::FaceBouton(Commande2);
    Commande2->hide();
    Commande2->setEnabled(false);
    connect(Commande2, &QPushButton::clicked, this, [this] { Commande2_Click(); });

    Minuterie1 = new ui::Minuterie(this, "Minuterie1");
    Minuterie1->setInterval(1);
    // Enabled here, so the first refresh comes from a timer tick rather than from the constructor
    // or the load.
    Minuterie1->setEnabled(true);
    connect(Minuterie1, &ui::Minuterie::Timer, this, [this] { Minuterie1_Timer(); });

    // Covers the children existing now; squares made later install the filter in CreeCarre.
    for (QWidget* controle : findChildren<QWidget*>()) controle->installEventFilter(this);
}

void resultat::Place(QWidget* controle, double x, double y, double largeur, double hauteur) {
    // With the 45-twip frame and 285-twip caption, design point (120, 240) lands at (165, 570)
    // from the window's corner.
    ui::PlaceTwips(controle, kBord + x, kBord + kTitre + y, largeur, hauteur);
}

void resultat::Dispose() {
    setFont(ui::Police("Arial", 7.5, true));
    Legende->setFont(ui::Police("Arial", 8, true));
    Legende->setIndent(ui::Pixels(60));
    const double positions[4][2] = {{120, 240}, {120, 600}, {2760, 600}, {5520, 600}};
    const double valeurs[4][3] = {{960, 240, 7800}, {2040, 600, 700}, {4800, 600, 700}, {7680, 600, 1200}};
    for (int i = 0; i < 4; ++i) {
        // Each name label ends 40 twips before its value: label 0 spans 120 to 920, and label 1
        // spans 120 to 2000 because its value starts at 2040.
        Place(Etiquette1[i], positions[i][0], positions[i][1], valeurs[i][0] - positions[i][0] - 40, 300);
        Etiquette1[i]->setFont(ui::Police("Arial", 7.5, true));
        // Values sit 40 twips higher and are 330 twips tall to fit their larger 10.5-point font.
        Place(Etiquette2[i], valeurs[i][0], valeurs[i][1] - 40, valeurs[i][2], 330);
        Etiquette2[i]->setFont(ui::Police("Arial", 10.5, true));
    }
    Place(Etiquette5[1], 2640, 3600, 1455, 450);
    Place(Etiquette5[2], 4560, 3600, 1455, 450);
    for (int i = 1; i <= 2; ++i) Etiquette5[i]->setFont(ui::Police("Arial", 7.5, true));
    Place(Etiquette3, 2400, 4680, 4215, 1215);
    Etiquette3->setFont(ui::Police("System", 9.75, true));
    for (int i = 0; i < kBoutons; ++i) {
        const Bouton& b = kBoutonsGestion[i];
        Place(Commande1[i], b.x, b.y, b.largeur, kHauteurBouton);
        // Called after Place, because the fitting uses the button's new width.
        AjustePolice(Commande1[i], ui::Police("Arial", 9.75, true));
    }
    Place(Commande2, 3360, 2160, 1455, 495);
    Commande2->setFont(ui::Police("Arial", 10.5, true));
}

void resultat::DefinitTitre(const std::string& titre) {
    setWindowTitle(ui::Q(titre));
    Legende->setText(ui::Q(titre));
}

void resultat::Form_Load() {
    EtatCommun& e = Etat();
    // The mode is fixed for this load; the navigation state is reset before the mode-specific
    // setup.
    modeEleve_ = e.BilanEleve != 0;
    RangInscription = 0;
    SuivanteExiste = 0;
    PrecedenteExiste = 0;
    e.BilanOuvert = 1;
    if (modeEleve_)
        ChargeEleve();
    else
        ChargeGestion();
    // Done after ChargeEleve or ChargeGestion, since their PlaceDansZone sets the window size
    // these geometries use.
    Legende->setGeometry(ui::Pixels(kBord), ui::Pixels(kBord), width() - 2 * ui::Pixels(kBord), ui::Pixels(kTitre));
    Dessin->setGeometry(ui::Pixels(kBord), ui::Pixels(kBord + kTitre), width() - 2 * ui::Pixels(kBord),
                        height() - ui::Pixels(kTitre + 2 * kBord));
    // Lowered so the labels, squares and buttons stay above the drawing.
    Dessin->lower();
    // Only the table is drawn; the pupil's squares are controls.
    Dessin->setVisible(!modeEleve_);
    raise();
}

void resultat::paintEvent(QPaintEvent*) {
    // The window's frame around the caption and the client area.
    QPainter peintre(this);
    const int bord = ui::Pixels(kBord);
    // Four strips of the frame width paint the border around the caption and the client area.
    peintre.fillRect(0, 0, width(), bord, kArgent);
    peintre.fillRect(0, height() - bord, width(), bord, kArgent);
    peintre.fillRect(0, 0, bord, height(), kArgent);
    peintre.fillRect(width() - bord, 0, bord, height(), kArgent);
}

void resultat::Form_Unload() {
    // The timer stops, so no refresh runs after unload.
    Minuterie1->setEnabled(false);
    Etat().BilanOuvert = 0;
}

void resultat::Minuterie1_Timer() {
    // Disabled first, so each enabling gives exactly one refresh.
    Minuterie1->setEnabled(false);
    if (modeEleve_)
        RafraichitEleve();
    else
        RafraichitGestion();
}

void resultat::Commande1_Click(int index) {
    if (modeEleve_) {
        switch (index) {
            case 0:
                // ActiviteAffichee is 0-based; the timer tick redraws the grid for the new
                // activity.
                ActiviteAffichee = ReglesBilan::ActiviteSuivante(ActiviteAffichee);
                Minuterie1->setEnabled(true);
                break;
            case 1:
                ActiviteAffichee = ReglesBilan::ActivitePrecedente(ActiviteAffichee);
                Minuterie1->setEnabled(true);
                break;
            case 2:
                Reprend();
                break;
            default:
                break;
        }
        return;
    }
    switch (index) {
        case 0:
        case 1:
            Parcourt(index == 1);
            break;
        case 2:
            // The report is unloaded before the manager's timer is enabled.
            ui::Ecrans::Decharge("resultat");
            DemarreChoixGroupe();
            break;
        case 3:
            ui::Ecrans::Decharge("resultat");
            DeselectionneListe();
            break;
        case 4:
            ImprimeAffiche();
            break;
        case 5:
            ImprimeTout();
            break;
        default:
            // Index 6 (Quitter) and any other index leave the report and the manager.
            QuitteBilan();
    }
}

void resultat::Commande2_Click() { FermeBilan(); }

void resultat::FermeBilan() {
    // Cleared before unloading; Form_Unload clears it again.
    Etat().BilanOuvert = 0;
    ui::Ecrans::Decharge("resultat");
}

// --------------------------------------------------------------- pupil mode

void resultat::ChargeEleve() {
    PlaceDansZone(ui::RectTwips(300, 300, 9000, 6000));
    Dispose();
    // Every manager button is hidden; RafraichitEleve shows the three it re-captions.
    for (QPushButton* bouton : Commande1) bouton->hide();
    Etiquette5[1]->show();
    Etiquette5[2]->show();
    CreeCarres();
    const int activite = Etat().Activite;
    // Turns the 1-based Activite into 0-based: Activite 5 gives 4, and anything outside 1..9 gives
    // 0.
    ActiviteAffichee = activite >= 1 && activite <= 9 ? activite - 1 : 0;
    Place(Commande2, 7250, 4900, 1455, 495);
    Commande2->show();
    Commande2->setEnabled(true);
    Commande2->setFocusPolicy(Qt::StrongFocus);
    // As the default button, Continuer is pressed by Enter.
    Commande2->setDefault(true);
}

QLabel* resultat::CreeCarre(int indice) {
    QLabel* carre = EtiquetteColoree(this, ui::NomIndice("Etiquette4", indice), kJaunePale);
    carre->setFrameStyle(QFrame::Box | QFrame::Plain);
    carre->hide();
    carre->installEventFilter(this);
    return carre;
}

void resultat::CreeCarres() {
    const QFont police = ui::Police("Arial", 10.5, true);
    // Squares 1..100 are appended after square 0 and share one font and size.
    for (int i = 1; i <= kCarres; ++i) Etiquette4.push_back(CreeCarre(i));
    for (QLabel* carre : Etiquette4) {
        carre->setFont(police);
        carre->resize(ui::Pixels(420), ui::Pixels(280));
    }
}

void resultat::RafraichitEleve() {
    const EtatCommun& e = Etat();
    // Resultats is indexed by the 1-based activity, while NomsActivites is 0-based.
    const int activite = ActiviteAffichee + 1;
    const ReglesBilan::GrilleActivite grille = ReglesBilan::Grille(e.Resultats[activite], activite, e.Critere);

    // Every square is hidden first, so squares left from a longer grid do not remain.
    for (QLabel* carre : Etiquette4) carre->hide();
    DefinitTitre(ReglesBilan::TitreActivite(activite, e.NomsActivites[activite - 1]));
    Etiquette1[0]->hide();
    // Kept for Reprend, which copies it into ListeReprise.
    LeconsNonReussies = grille.leconsNonReussies;
    Etiquette2[3]->setText(ui::Q(ReglesBilan::TexteCritere(e.Critere)));

    for (std::size_t i = 0; i < grille.carres.size(); ++i) {
        const ReglesBilan::Carre& c = grille.carres[i];
        QLabel* carre = Etiquette4[i];
        Place(carre, c.x, c.y, 420, 280);
        carre->setText(QString::number(c.lecon));
        MarqueCarre(carre, c.reussie);
        carre->show();
    }
    NbLeconsReussies = grille.reussies;
    NbLeconsTerminees = grille.terminees;

    // Moved and re-captioned on each refresh, because Dispose placed them at their manager-mode
    // design.
    Place(Commande1[0], 100, 4440, 2850, kHauteurBouton);
    Commande1[0]->setText(T("Lire l'activité &suivante"));
    Place(Commande1[1], 3000, 4440, 2750, kHauteurBouton);
    Commande1[1]->setText(T("Lire l'activité &précédente"));
    Place(Commande1[2], 100, 4900, 5000, kHauteurBouton);
    Commande1[2]->setText(T("&Reprendre les leçons qui ne sont pas réussies"));
    for (int i = 0; i < 3; ++i) {
        AjustePolice(Commande1[i], ui::Police("Arial", 9.75, true));
        Commande1[i]->show();
    }
    // Hidden after the loop showed it, so the retake button appears only when RepriseEleve is
    // nonzero.
    if (e.RepriseEleve == 0) Commande1[2]->hide();

    Etiquette2[1]->setText(QString::number(NbLeconsReussies));
    Etiquette2[2]->setText(QString::number(NbLeconsTerminees));
    update();
    Commande2->setFocus();
}

void resultat::Reprend() {
    // With no failed lesson the button only closes the report.
    if (LeconsNonReussies.empty()) {
        FermeBilan();
        return;
    }
    EtatCommun& e = Etat();
    e.RangReprise = 0;
    if (e.CheminFichierEleve.size() > 9) e.EleveIdentifie = 1;
    // A lesson in progress is dropped.
    e.RangItem = 0;
    e.Note = 100;
    e.HistoriqueItems.clear();
    e.DessinsFiche = 0;
    e.ListeReprise = LeconsNonReussies;
    // The report is closed, clearing BilanOuvert, before LeconSuivante starts.
    FermeBilan();
    ModuleCommun::LeconSuivante();
}

// ------------------------------------------------------------- manager mode

std::vector<bool> resultat::LignesChoisies() {
    // One flag per counted line; empty when the manager, its list or its selection model is
    // missing.
    std::vector<bool> choisies;
    const QAbstractItemView* liste = ListeInscriptions();
    if (!liste || !liste->selectionModel()) return choisies;
    for (int i = 0; i < NombreLignes(*liste); ++i) choisies.push_back(liste->selectionModel()->isRowSelected(i, {}));
    return choisies;
}

void resultat::ChargeGestion() {
    PlaceDansZone(ui::RectTwips(50, 150, 9500, 6450));
    Dispose();
    DefinitTitre(kTitreBilan);
    // -1 marks that no registration is shown yet; the first tick searches forward from it, since
    // rechercheArriere_ is false.
    RangInscription = -1;
    rechercheArriere_ = false;
    // With at most one line there is nothing else to choose, so Commande1[3] is disabled.
    if (Etat().DernierRangListe < 1) Commande1[3]->setEnabled(false);
}

void resultat::Parcourt(bool enArriere) {
    // Only the direction is stored; the timer tick does the search and redraw.
    rechercheArriere_ = enArriere;
    Minuterie1->setEnabled(true);
}

void resultat::RafraichitGestion() {
    EtatCommun& e = Etat();
    const std::vector<bool> choisies = LignesChoisies();
    const int trouvee = rechercheArriere_ ? ReglesBilan::LigneChoisiePrecedente(choisies, RangInscription)
                                          : ReglesBilan::LigneChoisieSuivante(choisies, RangInscription);
    // When no chosen line lies in that direction, RangInscription stays and the same registration
    // is read again.
    if (trouvee >= 0) RangInscription = trouvee;
    // The flags use -1 for true and 0 for false; they decide the buttons' enabled state, the
    // PageUp/PageDown handling and where the focus goes.
    SuivanteExiste = ReglesBilan::LigneChoisieSuivante(choisies, RangInscription) >= 0 ? -1 : 0;
    PrecedenteExiste = ReglesBilan::LigneChoisiePrecedente(choisies, RangInscription) >= 0 ? -1 : 0;
    Commande1[0]->setEnabled(SuivanteExiste != 0);
    Commande1[1]->setEnabled(PrecedenteExiste != 0);

    LitInscription();
    for (int i = 0; i <= 2; ++i) Etiquette2[i]->clear();
    Etiquette2[0]->setText(ui::Q(e.PrenomEleve + "  " + e.NomEleve));
    TraceBilan(nullptr, 0);
    if (e.CodeEtat != 0)
        ui::BoiteMessage(Cp1252("Le fichier de cet utilisateur est abîmé."), ui::Boutons::Ok, ui::Icone::Exclamation,
                         e.TitreMessage);
    if (SuivanteExiste)
        Commande1[0]->setFocus();
    else if (PrecedenteExiste)
        Commande1[1]->setFocus();
    else
        Commande1[2]->setFocus();
}

void resultat::LitInscription() {
    EtatCommun& e = Etat();
    // No registration gives an empty path.
    e.CheminFichierEleve = RangInscription >= 0 ? e.FichiersGroupe[static_cast<std::size_t>(RangInscription)] : "";
    // "?" stays as the name when the file read does not replace it.
    e.PrenomEleve = "?";
    e.NomEleve = "?";
    ModuleCommun::LitFichierEleve(e.CheminFichierEleve, 0);
    if (e.CodeEtat != 0)
        for (int a = 1; a <= 10; ++a) e.Resultats[a] = std::string(100, '#');
}

void resultat::QuitteBilan() {
    // The lesson and session are reset and Feuille1 is shown before both report screens are
    // unloaded.
    ModuleCommun::RemiseAZeroLecon();
    ModuleCommun::InitialiseSession();
    ui::Ecrans::Charge("Feuille1");
    ui::Ecrans::Mosaique();
    ui::Ecrans::Decharge("inscription");
    ui::Ecrans::Decharge("resultat");
}

// ------------------------------------------------------------- the table

void resultat::TraceBilan(ui::Imprimante* imprimante, double haut) {
    const EtatCommun& e = Etat();
    // haut is used only for paper geometry; the screen has a fixed one.
    const ReglesBilan::Tableau tableau =
        ReglesBilan::TableauBilan(e, imprimante ? ReglesBilan::GeometriePapier(haut) : ReglesBilan::GeometrieEcran());
    NbLeconsReussies = tableau.reussies;
    NbLeconsTerminees = tableau.terminees;
    Etiquette2[3]->setText(ui::Q(ReglesBilan::TexteCritere(e.Critere)));
    // Printing updates the counts and the criterion but leaves the screen drawing and its count
    // labels as they were.
    if (imprimante) {
        DessineSurPapier(*imprimante, tableau);
        return;
    }
    tableauAffiche_ = tableau;
    DessineSurEcran(tableau);
    Etiquette2[1]->setText(QString::number(NbLeconsReussies));
    Etiquette2[2]->setText(QString::number(NbLeconsTerminees));
}

void resultat::DessineSurEcran(const ReglesBilan::Tableau& tableau) {
    Dessin->Cls();
    const QFont police = font();
    Dessin->Dessine([&](QPainter& peintre) {
        // Antialiasing is off so one-pixel table lines stay sharp.
        peintre.setRenderHint(QPainter::Antialiasing, false);
        peintre.setPen(Qt::white);
        for (const ReglesBilan::Trait& t : tableau.traits)
            peintre.drawLine(ui::Pixels(t.x1), ui::Pixels(t.y1), ui::Pixels(t.x2), ui::Pixels(t.y2));
        peintre.setFont(police);
        peintre.setPen(kArgent);
        const QFontMetrics mesures(police);
        for (const ReglesBilan::TexteTableau& t : tableau.textes) {
            const QString texte = ui::Q(t.texte);
            // For right-aligned text, x is its right edge.
            const int x = ui::Pixels(t.x) - (t.aDroite ? mesures.horizontalAdvance(texte) : 0);
            peintre.drawText(x, ui::Pixels(t.y) + mesures.ascent(), texte);
        }
    });
}

// ------------------------------------------------------------------ keys

bool resultat::Form_KeyDown(const QKeyEvent& touche) {
    // Returns true when the key is consumed. PageUp and PageDown move only when a line exists in
    // that direction; Escape and space close the report only when Continuer is available; every
    // other key is swallowed.
    switch (ui::ToucheNommee(touche)) {
        case ui::kTouchePagePrecedente:
            if (PrecedenteExiste) Parcourt(true);
            return true;
        case ui::kTouchePageSuivante:
            if (SuivanteExiste) Parcourt(false);
            return true;
        // The default and cancel buttons and the moves between controls
        // come before the screen sees the key.
        case ui::kToucheEntree:
        case ui::kToucheTab:
            return false;
        case ui::kToucheEchap:
            if (Commande2->isVisible() && Commande2->isEnabled()) FermeBilan();
            return true;
        default:
            if (touche.text() == QStringLiteral(" ") && Commande2->isVisible()) FermeBilan();
            return true;
    }
}

bool resultat::eventFilter(QObject* objet, QEvent* evenement) {
    // Returning true stops the key reaching the child, so only Enter and Tab get through to it.
    if (evenement->type() == QEvent::KeyPress) return Form_KeyDown(*static_cast<QKeyEvent*>(evenement));
    return EcranEnfant::eventFilter(objet, evenement);
}

void resultat::keyPressEvent(QKeyEvent* evenement) {
    // Reached by Enter and Tab, which Form_KeyDown leaves unhandled.
    if (Form_KeyDown(*evenement)) return;
    // Enter with no button in focus presses the default button.
    if (ui::ToucheNommee(*evenement) == ui::kToucheEntree && Commande2->isVisible() && Commande2->isEnabled())
        FermeBilan();
}
