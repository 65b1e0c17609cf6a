/*
 * Runs the lesson screen, which loads, presents and judges the items of one of nine activities by
 * switching on the shared state's activity number. Form_Load resets shared counters, builds the
 * widgets (the frame, nine card cells, picture boxes, labels and a text box), prepares the reward
 * card, and then asks for the first item. Clicks and keys arrive through Qt signals and an event
 * filter. Most are deferred through Differe, so they run after the current event and only while
 * this screen is still the one found as "Feuille4". Waits go through Pause, which throws
 * Interruption once the screen is gone. Occupe is set to -1 before each item and cleared by the
 * timer, and clicks are ignored while it is nonzero.
 */
#include "lessons/Feuille4.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

#include "app/Dessins.h"
#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/BanquesDessins.h"
#include "lessons/ReglesFeuille4.h"
#include "ui/Echelle.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

const QColor kGris(192, 192, 192);
const QColor kCyanPale(192, 255, 255);

// A line, border or draw width of the design, at the layout scale.
int Largeur(double pixelsDesign) {
    // Scales design pixels by EchellePosition and rounds the result with ui::ArrondiPair. The
    // floor of 1 keeps a thin line visible at small scales: for example, 4 design pixels at a
    // scale of 0.2 would give 0.8 and is kept at 1.
    return std::max(1, static_cast<int>(ui::ArrondiPair(pixelsDesign * Etat().EchellePosition)));
}

QColor Fond() { return ui::CouleurRvb(Etat().CouleurFond); }

// What a holding box carries: its picture, or what was drawn on it.
QImage ContenuBoite(const ui::BoiteImage& boite) {
    // A picture set on the box wins. The drawn image is used only when no picture is set.
    return boite.Picture().isNull() ? boite.Image() : boite.Picture();
}

// The pupil's keys and clicks.
bool EstSaisie(QEvent::Type type) {
    // eventFilter uses this list to drop pupil input once the screen is unloaded. Focus, move and
    // paint events still pass.
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// Only 1 to 1164 and 1410 pass. Other numbers give an empty image in DessinTenu and MetDessin and
// are skipped by DessinsDAvance.
bool NumeroValide(int numero) { return (numero >= 1 && numero <= 1164) || numero == 1410; }

}  // namespace

// A square shape paints every one of its pixels, so Qt need not paint the parent beneath it first.
FormePleine::FormePleine(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void FormePleine::DefinitRemplissage(const QColor& couleur) {
    remplissage_ = couleur;
    update();
}

void FormePleine::DefinitBordure(const QColor& couleur, int largeur) {
    bordure_ = couleur;
    largeurBordure_ = largeur;
    update();
}

void FormePleine::DefinitArrondi(bool arrondi) {
    arrondi_ = arrondi;
    // The corners show the screen behind.
    setAttribute(Qt::WA_OpaquePaintEvent, !arrondi);
    update();
}

void FormePleine::paintEvent(QPaintEvent*) {
    // Rounded: the pen is centred on the outline, so the rectangle is inset by half the border to
    // keep the stroke inside the widget. The radius is an eighth of the shorter side, so 80 by 40
    // gives 5. Square: the whole rectangle takes the border colour, then an inset of one border
    // width takes the fill. With no border, everything takes the fill.
    QPainter peintre(this);
    if (arrondi_) {
        const double b = largeurBordure_;
        const double rayon = std::min(width(), height()) / 8.0;
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setPen(b > 0 ? QPen(bordure_, b) : QPen(Qt::NoPen));
        peintre.setBrush(remplissage_);
        peintre.drawRoundedRect(QRectF(rect()).adjusted(b / 2, b / 2, -b / 2, -b / 2), rayon, rayon);
        return;
    }
    peintre.fillRect(rect(), largeurBordure_ > 0 ? bordure_ : remplissage_);
    const int b = largeurBordure_;
    if (b > 0) peintre.fillRect(rect().adjusted(b, b, -b, -b), remplissage_);
}

template <class Action>
void Feuille4::Protege(Action&& action) {
    // Wraps every handler that can reach Pause or FinLecon, since both throw. Any exception other
    // than Interruption quits the program.
    try {
        action();
    } catch (const Interruption&) {
        // The screen is gone or the program has ended: nothing more to do.
    } catch (...) {
        ModuleCommun::QuitteLogiciel();
    }
}

template <class Action>
void Feuille4::Differe(Action&& action) {
    // Queued, so the action runs only after the current event has returned to the loop. The action
    // is copied into the lambda and still runs under Protege.
    QMetaObject::invokeMethod(
        this,
        [this, action] {
            // The screen may have been unloaded meanwhile: it is not touched again.
            if (ui::Ecrans::Trouve("Feuille4") == this) Protege(action);
        },
        Qt::QueuedConnection);
}

// Mouse tracking lets mouseMoveEvent reach Form_MouseMove without a button held, for activity 3's
// hover colouring.
Feuille4::Feuille4() : ui::EcranEnfant("Feuille4", kLargeur * 15.0, kHauteur * 15.0) {
    setMouseTracking(true);
    Timer1 = new ui::Minuterie(this, "Timer1");
    connect(Timer1, &ui::Minuterie::Timer, this, [this] { Protege([this] { Timer1_Timer(); }); });
    connect(this, &ui::EcranEnfant::Form_Click, this, [this] { Form_Click(); });
    connect(this, &ui::EcranEnfant::Form_MouseUp, this, [this](QMouseEvent* evenement) {
        // The click position is divided back to design units. The fallback of 1 avoids dividing by
        // a zero scale.
        const double echelle = Etat().EchellePosition > 0 ? Etat().EchellePosition : 1.0;
        const QPointF point = evenement->position() / echelle;
        Differe([this, point] { Form_MouseUp(point.x(), point.y()); });
    });
}

// ---------------------------------------------------------------- the load

void Feuille4::Form_Load() {
    // The order matters. Counters are reset before anything reads them, and widgets exist before
    // they are placed and drawn. The filter is installed after ChargeActivite, so the controls it
    // creates are filtered too. The first item is asked for only once the screen is shown.
    // Activity 3 starts with an empty card and no item history on each load.
    Protege([this] {
        EtatCommun& e = Etat();
        e.CodeEtat = 0;
        e.TopsFelicite = 0;
        e.NbInscriptionsChoisies = 0;
        e.ChampValide = 0;
        e.AideMessages = 0;
        Reponse = ItemPrecedent1 = ItemPrecedent2 = ItemPrecedent3 = 0;
        PhraseCourante = ErreursItem = Cible = NbZones = 0;
        MarquesErreurs.clear();

        e.EcranCourant = 4;
        MiseAEchelle();
        PrepareMenus();
        BoutonsImages();
        CreeElements();
        DisposeFiche();
        DessineFiche();
        if (e.Activite == 3) {
            e.DessinsFiche = 0;
            e.HistoriqueItems.clear();
        }
        MontreFiche();
        LettresAccents = Cp1252("àâéèêîôùûç'");
        ChargeActivite();
        for (QWidget* controle : findChildren<QWidget*>()) controle->installEventFilter(this);
        show();
        ProchainExercice(0);
    });
}

// Stops the timer so no blink step runs on a screen being removed.
void Feuille4::Form_Unload() { Timer1->setEnabled(false); }

void Feuille4::MiseAEchelle() {
    PlaceDansZone(ui::RectPixels(0, 0, kLargeur, kHauteur));
    setFont(ui::Police("Arial", 12, true));
    ui::CouleurFond(this, Fond());

    // Shape1 is the grey frame with a red border that surrounds the nine card cells.
    Shape1 = new FormePleine(this);
    Shape1->setObjectName("Shape1");
    Shape1->DefinitRemplissage(kGris);
    // The border is centred on the frame's edge: the cells meet its inner side.
    const int bordure = Largeur(4);
    Shape1->DefinitBordure(Qt::red, bordure);
    const QRect cadre = ui::RectPixels(8, 8, 369, 41);
    // With a 4-pixel border, the frame grows by 2 on each side of the design rectangle at 8,8
    // sized 369 by 41.
    Shape1->setGeometry(cadre.adjusted(-bordure / 2, -bordure / 2, bordure / 2, bordure / 2));
    Shape1->show();
}

void Feuille4::PrepareMenus() {
    // The lessons, manager and first information menu stay off for the whole lesson, and the
    // previous screen "Feuille3" is unloaded.
    MDI1& fenetre = MDI1::Instance();
    fenetre.aide->setEnabled(true);
    ModuleCommun::ActiveMenuBilan();
    fenetre.lecons->setEnabled(false);
    fenetre.gestionnaire->setEnabled(false);
    fenetre.infor[1]->setEnabled(false);
    ui::Ecrans::Decharge("Feuille3");
}

namespace {

// Boxes start hidden. Callers show the ones an activity uses.
ui::BoiteImage* NouvelleBoite(QWidget* parent, const char* nom, int indice) {
    auto* boite = ui::CreeElement<ui::BoiteImage>(parent, nom, indice);
    boite->hide();
    return boite;
}

QLabel* NouvelleEtiquette(QWidget* parent, const char* nom, int indice, const QFont& police) {
    auto* etiquette = ui::CreeElement<QLabel>(parent, nom, indice);
    etiquette->setFont(police);
    // The translucent background lets anything drawn on the screen show through around the text.
    // Mouse tracking sends hover moves to the event filter as MouseMove.
    etiquette->setAttribute(Qt::WA_TranslucentBackground);
    etiquette->setMouseTracking(true);
    ui::CouleurTexte(etiquette, Qt::black);
    etiquette->hide();
    return etiquette;
}

}  // namespace

void Feuille4::BoutonsImages() {
    MDI1& fenetre = MDI1::Instance();
    const int activite = Etat().Activite;
    // Activity 2 gets 3 buttons (quit, tortoise, hare), activities 8 and 9 get 2 (quit, continue),
    // and any other activity gets only the quit button at index 0.
    const int nombre = activite == 2 ? 3 : (activite == 8 || activite == 9) ? 2 : 1;
    for (int i = 0; i < nombre; ++i) {
        auto* bouton = NouvelleBoite(this, "Image5", i);
        bouton->setFont(ui::Police("Arial", 7.5));
        bouton->DefinitCouleurFond(Fond());
        connect(bouton, &ui::BoiteImage::MouseDown, this,
                [this, i](QMouseEvent*) { Protege([this, i] { Image5_MouseDown(i); }); });
        connect(bouton, &ui::BoiteImage::MouseUp, this, [this, i](QMouseEvent* evenement) {
            // The Qt button value is passed as an int. Image5_MouseUp reserves -99 for the
            // keyboard's Continue.
            const int souris = static_cast<int>(evenement->button());
            Protege([this, i, souris] { Image5_MouseUp(i, souris); });
        });
        connect(bouton, &ui::BoiteImage::DblClick, this, [this, i] { Image5_DblClick(i); });
        Image5.push_back(bouton);
    }
    ui::PlacePixels(Image5[0], 584, 4, 49, 57);
    // The quit face is copied from MDI1's own Image5 box.
    Image5[0]->DefinitPicture(ContenuBoite(*fenetre.Image5));
    Image5[0]->show();

    // Drawn at the size shown, straight from the third bank: not a large
    // square shrunk into the button.
    auto face = [&](int i, int element) { Image5[i]->DefinitPicture(BanquesDessins::Dessin(3, element, Image5[i]->size())); };
    if (activite == 2) {
        ui::PlacePixels(Image5[1], 479, 4, 49, 57);
        ui::PlacePixels(Image5[2], 532, 4, 49, 57);
        face(1, kFaceTortue);
        face(2, kFaceLievre);
        Image5[1]->show();
        Image5[2]->show();
    } else if (activite == 8 || activite == 9) {
        const bool huit = activite == 8;
        if (huit)
            ui::PlacePixels(Image5[1], 568, 350, 64, 68);
        else
            ui::PlacePixels(Image5[1], 385, 0, 54, 57);
        face(1, kFaceContinue);
        // Activity 8 uses 8 points times EchelleTaille. Activity 9 rounds 7 times EchelleTaille
        // and never goes below 8 points.
        const double points = huit ? 8 * Etat().EchelleTaille
                                   : std::max(8.0, static_cast<double>(ui::ArrondiPair(7 * Etat().EchelleTaille)));
        const QFont police = ui::PoliceSansEchelle("Arial", points, true);
        const QString mot = huit ? QStringLiteral("Continuer") : QStringLiteral("continue");
        ui::BoiteImage* bouton = Image5[1];
        bouton->Dessine([&](QPainter& peintre) {
            peintre.setFont(police);
            peintre.setPen(Qt::black);
            // The word is centred horizontally, plus 2 pixels. Its baseline is the scaled y plus
            // the ascent, so the tops of the letters sit at design y 48 or 40.
            const int x = (bouton->width() - peintre.fontMetrics().horizontalAdvance(mot)) / 2 + 2;
            const int y = ui::PixelsPosition(huit ? 48 : 40);
            peintre.drawText(x, y + peintre.fontMetrics().ascent(), mot);
        });
        bouton->show();
    }
}

void Feuille4::CreeElements() {
    const QFont policeMots = ui::Police("Arial", 24, true);
    const QFont policeTextes = ui::Police("Arial", 10.5, true);
    // Nine each of card cells, picture boxes and marks. Cell i sits at 41·i + 10 and is 35 wide,
    // so cell 8 starts at 338 and ends at 373, inside the frame.
    for (int i = 0; i <= 8; ++i) {
        auto* cellule = NouvelleBoite(this, "Image2", i);
        ui::PlacePixels(cellule, 41 * i + 10, 10, 35, 35);
        Image2.push_back(cellule);

        auto* dessin = NouvelleBoite(this, "Picture1", i);
        dessin->DefinitCouleurFond(kGris);
        ui::PlacePixels(dessin, 0, 0, 113, 105);
        // Picture clicks are deferred, because judging can pause or end the lesson.
        connect(dessin, &ui::BoiteImage::MouseUp, this,
                [this, i](QMouseEvent*) { Differe([this, i] { Picture1_MouseUp(i); }); });
        Picture1.push_back(dessin);

        auto* marque = NouvelleBoite(this, "Image1", i);
        marque->DefinitCouleurFond(Fond());
        ui::PlacePixels(marque, 0, 0, 33, 33);
        Image1.push_back(marque);
    }
    // Eight red separators go between the nine cells.
    for (int i = 0; i <= 7; ++i) {
        auto* ligne = ui::CreeElement<FormePleine>(this, "Line1", i);
        ligne->DefinitRemplissage(Qt::red);
        Line1.push_back(ligne);
    }
    // Twelve word labels, indices 0 to 11. Only these get the filter here; AjouteEtiquettes adds
    // more later.
    for (int i = 0; i <= 11; ++i) {
        QLabel* mot = NouvelleEtiquette(this, "Label1", i, policeMots);
        mot->installEventFilter(this);
        Label1.push_back(mot);
    }
    Label2.push_back(NouvelleEtiquette(this, "Label2", 0, policeTextes));

    auto* cellule = ui::CreeElement<FormePleine>(this, "Shape2", 0);
    cellule->DefinitRemplissage(kCyanPale);
    cellule->DefinitBordure(Qt::black, Largeur(3));
    cellule->hide();
    Shape2.push_back(cellule);

    auto* ligne = ui::CreeElement<FormePleine>(this, "Line2", 0);
    ligne->DefinitRemplissage(Qt::black);
    ligne->hide();
    Line2.push_back(ligne);

    auto* zone = ui::CreeElement<QLineEdit>(this, "Text1", 0);
    // The answer box takes at most 16 characters.
    zone->setMaxLength(16);
    zone->setFont(ui::Police("Arial", 18, true));
    ui::CouleurFond(zone, Qt::white);
    zone->installEventFilter(this);
    zone->hide();
    Text1.push_back(zone);
}

void Feuille4::AjouteEtiquettes(int derniere) {
    // Grows Label1 up to index derniere inclusive, with the font of Label1[0]. With 12 labels and
    // derniere 15, it adds labels 12 to 15. It does nothing if the list is already long enough.
    for (int i = static_cast<int>(Label1.size()); i <= derniere; ++i)
        Label1.push_back(NouvelleEtiquette(this, "Label1", i, Label1[0]->font()));
}

void Feuille4::DisposeFiche() {
    // Each separator is centred on design x 41·i + 49, in the gap after cell i. Cells and then
    // lines are raised, so the lines stay on top.
    const int epaisseur = Largeur(4);
    for (int i = 0; i <= 8; ++i) Image2[i]->raise();
    for (int i = 0; i <= 7; ++i) {
        const int x = ui::PixelsPosition(41 * i + 49);
        Line1[i]->setGeometry(x - epaisseur / 2, ui::PixelsPosition(8), epaisseur, ui::PixelsPosition(40));
        Line1[i]->show();
        Line1[i]->raise();
    }
}

void Feuille4::DessineFiche() {
    EtatCommun& e = Etat();
    // The reward picture for this card is chosen once per load and drawn ahead of time.
    e.DessinRecompense = ReglesFeuille4::TireRecompense();
    // The cells get their picture when one is first shown: the first item
    // does not wait for it, a worker draws it meanwhile.
    FicheDessinee = false;
    ModuleCommun::DessineDAvance(e.DessinRecompense);
}

void Feuille4::PoseDessinFiche() {
    // FicheDessinee keeps the holding box from being used again for the same card.
    if (FicheDessinee) return;
    // Drawn once into the holding box, copied into the nine cells.
    const QImage dessin = DessinTenu(Etat().DessinRecompense);
    for (int i = 0; i <= 8; ++i) Image2[i]->DefinitPicture(dessin);
    FicheDessinee = true;
}

void Feuille4::MontreFiche() {
    // With DessinsFiche at 3, cells 0 to 2 are visible. The picture is set only when at least one
    // cell shows.
    if (Etat().DessinsFiche > 0) PoseDessinFiche();
    for (int i = 0; i <= 8; ++i) Image2[i]->setVisible(i < Etat().DessinsFiche);
}

void Feuille4::ChargeActivite() {
    // Any other activity number loads nothing.
    switch (Etat().Activite) {
    case 1:
        ChargeActivite1();
        break;
    case 2:
        ChargeActivite2();
        break;
    case 3:
        ChargeActivite3();
        break;
    case 4:
        ChargeActivite4();
        break;
    case 5:
        ChargeActivite5();
        break;
    case 6:
        ChargeActivite6();
        break;
    case 7:
        ChargeActivite7();
        break;
    case 8:
        ChargeActivite8();
        break;
    case 9:
        ChargeActivite9();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- items

void Feuille4::ProchainExercice(int mode) {
    // The delay is passed through the rules before each item. Occupe at -1 blocks clicks until
    // Timer1_Timer clears it. The mode is used only by activity 4.
    EtatCommun& e = Etat();
    e.DelaiExposition = ReglesFeuille4::DelaiUtilise(e.DelaiExposition);
    Occupe = -1;
    switch (e.Activite) {
    case 1:
        PresenteActivite1();
        break;
    case 2:
        PresenteActivite2();
        break;
    case 3:
        PresenteActivite3();
        break;
    case 4:
        PresenteActivite4(mode);
        break;
    case 5:
        PresenteActivite5();
        break;
    case 6:
        PresenteActivite6();
        break;
    case 7:
        PresenteActivite7();
        break;
    case 8:
        PresenteActivite8();
        break;
    case 9:
        PresenteActivite9();
        break;
    default:
        break;
    }
}

void Feuille4::FinLecon() {
    // Throws after unloading, so every remaining step of the caller is abandoned. It must run
    // inside Protege, which catches Interruption.
    ui::Ecrans::Decharge("Feuille4");
    ui::Ecrans::Charge("felicite");
    ui::Ecrans::Mosaique();
    throw Interruption{};
}

// ---------------------------------------------------------------- card and waits

void Feuille4::ClignoteFiche(int perte) {
    // A cell outside 0 to 8 blinks nothing, but the pauses still happen. Odd steps show the cell
    // and even steps hide it, so an even count leaves it hidden: 4 steps take 1.6 seconds and end
    // hidden.
    const int cellule = ReglesFeuille4::CelluleClignotee(perte, Etat().DessinsFiche);
    const int etapes = ReglesFeuille4::EtapesClignotement(perte);
    PoseDessinFiche();
    for (int s = 1; s <= etapes; ++s) {
        if (cellule >= 0 && cellule <= 8) Image2[cellule]->setVisible(s % 2 == 1);
        Pause(0.4);
    }
}

void Feuille4::PauseOuPerte(bool uneErreur) {
    EtatCommun& e = Etat();
    // An error, or an empty card, only waits 3 seconds. Otherwise the card loses one picture and
    // the lost cell blinks.
    if (uneErreur || e.DessinsFiche == 0) {
        Pause(3);
        return;
    }
    e.DessinsFiche -= 1;
    ClignoteFiche(1);
}

void Feuille4::Pause(double secondes) {
    // The guarded pointer detects the screen being deleted while the event loop runs during the
    // wait.
    QPointer<Feuille4> moi(this);
    // The restart item is off while the event loop runs, and on again
    // however the wait ends.
    struct Redemarrage {
        QPointer<QAction> item;
        explicit Redemarrage(QAction* action) : item(action) {
            if (item) item->setEnabled(false);
        }
        ~Redemarrage() {
            if (item) item->setEnabled(true);
        }
    };
    {
        Redemarrage redemarrage(MDI1::Existe() ? MDI1::Instance().quitter[0] : nullptr);
        ui::AttendsEnLaissantVivre(secondes);
    }
    // Throws if the screen was deleted, replaced or the program ended, so no caller continues on a
    // dead screen.
    if (!moi || ui::Ecrans::Trouve("Feuille4") != moi || ui::ProgrammeTermine()) throw Interruption{};
}

void Feuille4::Clignote(QWidget* controle, int etapes, double secondes) {
    // Odd steps show the control and even steps hide it, with a Pause after each step.
    for (int s = 1; s <= etapes; ++s) {
        controle->setVisible(s % 2 == 1);
        Pause(secondes);
    }
}

// ---------------------------------------------------------------- pictures

QImage Feuille4::DessinTenu(int numero) {
    // PlaceDessin fills MDI1's image2[2], and the picture is read back from there. An invalid
    // number gives a null image.
    if (!NumeroValide(numero)) return {};
    ModuleCommun::PlaceDessin(numero);
    return ContenuBoite(*MDI1::Instance().image2[2]);
}

namespace {

// The frame of a clicked picture (its size in twips) and the drawing inside it.
QRectF BordCadre(double largeurCadre, double hauteurCadre) {
    // ui::Pixels converts the frame's width and height to pixels.
    return QRectF(0, 0, ui::Pixels(largeurCadre), ui::Pixels(hauteurCadre));
}

QRect DedansCadre(double largeurCadre, double hauteurCadre) {
    // The drawing is inset by the frame's line width on each side, so the stroke does not cover
    // it.
    const int largeur = Largeur(3);
    return BordCadre(largeurCadre, hauteurCadre).adjusted(largeur, largeur, -largeur, -largeur).toRect();
}

}  // namespace

void Feuille4::DessinsDAvance(const std::array<int, 31>& numeros, int premier, int dernier, double largeurCadre,
                              double hauteurCadre) {
    std::vector<int> choisis;
    // Indices are clamped to the array's 0 to 30. With premier 1 and dernier 40, entries 1 to 30
    // are scanned. Invalid numbers are skipped, and the inner frame size matches what MetDessin
    // later asks for.
    for (int i = std::max(premier, 0); i <= std::min(dernier, static_cast<int>(numeros.size()) - 1); ++i)
        if (NumeroValide(numeros[static_cast<size_t>(i)])) choisis.push_back(numeros[static_cast<size_t>(i)]);
    BanquesDessins::DessineDAvance(choisis, DedansCadre(largeurCadre, hauteurCadre).size());
}

void Feuille4::DessinsDeLaLeconDAvance(int dernier, double largeurCadre, double hauteurCadre) {
    // Deferred, so loading finishes first. NumerosDessins is read when the action runs, not when
    // it is queued.
    Differe([this, dernier, largeurCadre, hauteurCadre] {
        DessinsDAvance(Etat().NumerosDessins, 1, dernier, largeurCadre, hauteurCadre);
    });
}

void Feuille4::MetDessin(ui::BoiteImage* boite, int numero, bool cadre, double largeurCadre, double hauteurCadre) {
    // Without a frame, the box takes the picture from the holding box.
    if (!cadre) {
        boite->DefinitPicture(DessinTenu(numero));
        return;
    }
    const int largeur = Largeur(3);
    const QRectF bord = BordCadre(largeurCadre, hauteurCadre);
    // The drawing stands inside its frame, whatever its margins. It is drawn
    // at the size shown, straight from its bank: one scaling the less.
    const QRect dedans = DedansCadre(largeurCadre, hauteurCadre);
    // The canvas is the box's size, at least 1 by 1. An invalid number leaves only the frame, and
    // the frame is stroked over the picture.
    QImage encadre(boite->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    encadre.fill(Qt::transparent);
    const QImage dessin = NumeroValide(numero) ? BanquesDessins::DessinDuNumero(numero, dedans.size()) : QImage();
    if (!dessin.isNull()) QPainter(&encadre).drawImage(dedans.topLeft(), dessin);
    boite->DefinitPicture(encadre);
    boite->Dessine([&](QPainter& peintre) {
        peintre.setPen(QPen(Qt::black, largeur));
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRect(bord);
    });
}

void Feuille4::MetMarque(int i, bool erreur) {
    // An error shows the mark taken from MDI1's image2[1]. Otherwise the picture is cleared and
    // the mark hidden.
    Image1[i]->DefinitPicture(erreur ? ContenuBoite(*MDI1::Instance().image2[1]) : QImage());
    Image1[i]->setVisible(erreur);
}

void Feuille4::CentreEtiquette(QLabel* etiquette, double x, double y) {
    // Centres the label on design x, with the left edge kept at design 4 or beyond, and its top at
    // design y.
    etiquette->adjustSize();
    const int largeur = etiquette->width();
    int gauche = ui::PixelsPosition(x) - largeur / 2;
    gauche = std::max(gauche, ui::PixelsPosition(4));
    etiquette->move(gauche, ui::PixelsPosition(y));
}

// ---------------------------------------------------------------- picture buttons

void Feuille4::Image5_MouseDown(int index) {
    // enfonce_ records the inverted look, so the release inverts it back exactly once.
    if (index < 0 || index >= static_cast<int>(Image5.size())) return;
    Image5[index]->Inverse();
    enfonce_[index] = true;
}

void Feuille4::Image5_DblClick(int) {
    // The press of a double click comes without MouseDown: the face is left
    // in its normal look and the release only acts.
}

void Feuille4::Image5_MouseUp(int index, int bouton) {
    if (index < 0 || index >= static_cast<int>(Image5.size())) return;
    // -99 comes from the keyboard, where there was no press to undo.
    if (bouton != -99 && enfonce_[index]) {
        Image5[index]->Inverse();
        enfonce_[index] = false;
    }
    EtatCommun& e = Etat();
    // Index 0 quits. Index 1 is the tortoise in activity 2 and Continue in activities 8 and 9.
    // Index 2, the hare, exists only in activity 2.
    if (index == 0) {
        ModuleCommun::QuitteLogiciel();
    } else if (index == 1 && e.Activite == 2) {
        e.DelaiExposition = ReglesFeuille4::Tortue(e.DelaiExposition);
    } else if (index == 2) {
        e.DelaiExposition = ReglesFeuille4::Lievre(e.DelaiExposition);
    } else if (index == 1 && (e.Activite == 8 || e.Activite == 9)) {
        // A check already under way is not started again. Occupe at -1 blocks clicks until the
        // next timer tick.
        if (Occupe) return;
        Occupe = -1;
        // The check may end the lesson, which unloads the screen: it runs
        // once the release is over (Continue from the keyboard comes so).
        if (bouton == -99)
            VerifieMots();
        else
            Differe([this] { VerifieMots(); });
    }
}

// ---------------------------------------------------------------- clicks and keys

void Feuille4::Picture1_MouseUp(int index) {
    // Only activities 1, 2, 4 and 5 judge picture clicks.
    if (Occupe) return;
    switch (Etat().Activite) {
    case 1:
        JugeActivite1(index);
        break;
    case 2:
        JugeActivite2(index);
        break;
    case 4:
        JugeActivite4(index);
        break;
    case 5:
        JugeActivite5(index);
        break;
    default:
        break;
    }
}

void Feuille4::Label1_MouseUp(int index) {
    // Only activities 3, 6, 7, 8 and 9 judge label clicks.
    if (Occupe) return;
    switch (Etat().Activite) {
    case 3:
        JugeActivite3(index);
        break;
    case 6:
        JugePhrase(index);
        break;
    case 7:
        JugePartie7(index);
        break;
    case 8:
    case 9:
        CarreAccent(index);
        break;
    default:
        break;
    }
}

bool Feuille4::Text1_KeyDown(int, int touche) {
    // Returning true swallows the key. While an item is busy, every key is swallowed.
    if (Occupe) return true;
    const ui::CodeTouche code = ui::ToucheNommee(touche);
    // Enter or Down acts as Continue, by calling the release handler with -99.
    if (code == ui::kToucheEntree || code == ui::kToucheBas) {
        Differe([this] { Image5_MouseUp(1, -99); });
        return true;
    }
    return false;
}

void Feuille4::Text1_GotFocus(int index) {
    // ZoneActive records which answer box holds the focus.
    ZoneActive = index;
    // The caret goes after the given first letter.
    if (Etat().Activite == 9) ui::EnvoieToucheAuFocus(ui::kToucheFin);
}

void Feuille4::Text1_LostFocus(int) { ZoneActive = 0; }

void Feuille4::Form_Click() {
    // A click anywhere closes the "resultat" screen if it is open.
    EtatCommun& e = Etat();
    if (!e.BilanOuvert) return;
    ui::Ecrans::Decharge("resultat");
    e.BilanOuvert = 0;
}

void Feuille4::Form_Activate() { Form_Click(); }

void Feuille4::mouseDoubleClickEvent(QMouseEvent*) { Form_Click(); }

void Feuille4::Form_MouseUp(double x, double y) {
    // Only activity 6 judges a click on the background (its sentence rows).
    if (Etat().Activite != 6) return;
    // RangSousClic6 gives 0 when the click is on no row, and then nothing is judged.
    if (const int rang = ReglesFeuille4::RangSousClic6(x, y)) JugePhrase(rang);
}

void Feuille4::Timer1_Timer() {
    // Clears Occupe so clicks are judged again, then runs the activity's blink step.
    Occupe = 0;
    switch (Etat().Activite) {
    case 3:
        ClignoteCellule();
        break;
    case 4:
        ClignoteTableau();
        break;
    case 5:
        ClignoteCarres();
        break;
    default:
        break;
    }
}

void Feuille4::RectangleEcran(double x1, double y1, double x2, double y2, const QColor& couleur) {
    // The drawing layer is created or resized at the first stroke. Design coordinates become
    // pixels, and the square cap and miter join close the corners.
    if (dessinEcran_.size() != size()) AgranditDessinEcran();
    {
        QPainter peintre(&dessinEcran_);
        peintre.setPen(QPen(couleur, Largeur(LargeurTrait), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRect(QRectF(QPointF(ui::PixelsPosition(x1), ui::PixelsPosition(y1)),
                                QPointF(ui::PixelsPosition(x2), ui::PixelsPosition(y2))));
    }
    // The painter is closed by the scope above before the repaint is asked for.
    update();
}

void Feuille4::EffaceEcran() {
    // With no layer yet there is nothing to clear.
    if (dessinEcran_.isNull()) return;
    dessinEcran_.fill(Qt::transparent);
    update();
}

void Feuille4::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    // The drawing layer is painted over the background, beneath the child widgets.
    if (!dessinEcran_.isNull()) peintre.drawImage(0, 0, dessinEcran_);
}

// The drawing on the screen itself is made at the first stroke: most
// activities draw none, and a whole screen of memory is slow to clear.
void Feuille4::resizeEvent(QResizeEvent*) {
    // Only an existing layer follows the size. Otherwise it waits for the first stroke.
    if (!dessinEcran_.isNull()) AgranditDessinEcran();
}

void Feuille4::AgranditDessinEcran() {
    // On any size change the image is replaced and its content kept at the top-left, cropped when
    // the screen shrinks.
    if (dessinEcran_.size() == size()) return;
    // What was drawn stays where it was when the screen grows.
    QImage nouveau(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    nouveau.fill(Qt::transparent);
    if (!dessinEcran_.isNull()) QPainter(&nouveau).drawImage(0, 0, dessinEcran_);
    dessinEcran_ = nouveau;
}

void Feuille4::Form_MouseMove() {
    // In activity 3, leaving the labels turns every word label black again.
    if (Etat().Activite != 3) return;
    for (int i = 0; i <= 11 && i < static_cast<int>(Label1.size()); ++i) ui::CouleurTexte(Label1[i], Qt::black);
}

void Feuille4::Label1_MouseMove(int index) {
    if (Etat().Activite != 3 || Occupe) return;
    // Only labels placed at design x 475 or beyond are highlighted. All others are turned black
    // first, then this one red.
    if (Label1[index]->x() < ui::PixelsPosition(475)) return;
    Form_MouseMove();
    ui::CouleurTexte(Label1[index], Qt::red);
}

void Feuille4::mouseMoveEvent(QMouseEvent*) { Form_MouseMove(); }

bool Feuille4::eventFilter(QObject* objet, QEvent* evenement) {
    // Unloaded, the screen waits for its deletion: keys sent to its boxes
    // before the unload reach them no more.
    if (EstSaisie(evenement->type()) && ui::Ecrans::Trouve("Feuille4") != this) return true;
    // A button press while the report is open closes the report first, then goes on.
    if (evenement->type() == QEvent::MouseButtonPress && Etat().BilanOuvert) Form_Activate();
    for (int i = 0; i < static_cast<int>(Label1.size()); ++i) {
        if (objet != Label1[i]) continue;
        if (evenement->type() == QEvent::MouseButtonRelease) {
            // A label release is deferred to Label1_MouseUp and consumed.
            Differe([this, i] { Label1_MouseUp(i); });
            return true;
        }
        if (evenement->type() == QEvent::MouseMove) {
            // The pointer over a label is not over the background.
            Label1_MouseMove(i);
            return true;
        }
        return false;
    }
    for (int i = 0; i < static_cast<int>(Text1.size()); ++i) {
        if (objet != Text1[i]) continue;
        switch (evenement->type()) {
        case QEvent::KeyPress: {
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            // The screen's own key handling comes first. Keys it does not take go to
            // ui::FiltreTouche.
            return Text1_KeyDown(i, touche->key()) || ui::FiltreTouche(Text1[i], *touche);
        }
        case QEvent::FocusIn:
            Text1_GotFocus(i);
            break;
        case QEvent::FocusOut: {
            // A box keeps the focus while another window is in front.
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) Text1_LostFocus(i);
            break;
        }
        default:
            break;
        }
        return false;
    }
    // Events on any other object go to the base screen's filter.
    return ui::EcranEnfant::eventFilter(objet, evenement);
}
