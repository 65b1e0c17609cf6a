/*
 * Runs the congratulation screen shown after a lesson. The load records the score, writes it on
 * the button, moves the shared lesson state on and plays one of six picture animations in the
 * Picture1 boxes. Each load step goes through Etape, so a failing step is skipped. The animations'
 * waits throw Interruption once the screen is gone, which ends the load early. After the animation
 * a one-second timer counts ticks and queues FermeFelicite past ten; the button, Enter and Escape
 * queue it too, and it acts only while this screen is still the one registered as felicite.
 */
#include "lessons/felicite.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>
#include <exception>

#include "app/Dessins.h"
#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "lessons/PlanLecons.h"
#include "ui/Echelle.h"
#include "ui/Hasard.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

namespace {

// Background of every picture box: set on box 0 here and on boxes 1..24 at load.
const QColor kGris(192, 192, 192);

// Prefers the box's Picture and falls back to its Image when no Picture is set, so the caller gets
// whichever the box holds.
QImage ContenuBoite(const ui::BoiteImage& boite) {
    return boite.Picture().isNull() ? boite.Image() : boite.Picture();
}

}  // namespace

// Only box 0 of Picture1 is built here; Form_Load adds boxes 1..24 with its geometry. The button
// starts hidden and disabled. It is shown before the animation and enabled after it; the label and
// the timer wait for the animation's end.
felicite::felicite() : ui::EcranEnfant("felicite", 9600, 6645) {
    setFont(ui::Police("Arial", 7.5, true));

    auto* boite = ui::CreeElement<ui::BoiteImage>(this, "Picture1", 0);
    boite->DefinitCouleurFond(kGris);
    boite->hide();
    Picture1.push_back(boite);

    // The quit icon: pressing inverts it, and releasing inverts it back and quits the program.
    Image5 = new ui::BoiteImage(this, "Image5");
    connect(Image5, &ui::BoiteImage::MouseDown, this, [this](QMouseEvent*) { Image5_MouseDown(); });
    connect(Image5, &ui::BoiteImage::DblClick, this, [this] { Image5_DblClick(); });
    connect(Image5, &ui::BoiteImage::MouseUp, this, [this](QMouseEvent*) { Image5_MouseUp(); });

    Commande1 = new QPushButton(this);
    Commande1->setObjectName("Commande1");
    Commande1->setAutoDefault(false);
    // A button's own face, not the screen's background colour.
    QPalette palette = Commande1->palette();
    palette.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
    Commande1->setPalette(palette);
    Commande1->hide();
    Commande1->setEnabled(false);
    connect(Commande1, &QPushButton::clicked, this, [this] { Commande1_Click(); });

    Label1 = new QLabel(QStringLiteral("Pour continuer, cliquer sur le bouton."), this);
    Label1->setObjectName("Label1");
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->hide();

    Minuterie1 = new ui::Minuterie(this, "Minuterie1");
    // One tick per second; Minuterie1_Timer closes on the eleventh, so the screen goes on about
    // eleven seconds after the animation ends.
    Minuterie1->setInterval(1000);
    Minuterie1->setEnabled(false);
    connect(Minuterie1, &ui::Minuterie::Timer, this, [this] { Minuterie1_Timer(); });
}

// Only std::exception is caught. Interruption is no std::exception, so it is never swallowed here
// and still reaches Form_Load.
template <class Action>
void felicite::Etape(Action&& action) {
    try {
        action();
    } catch (const std::exception&) {
        // A step that fails is passed over: the screen always ends its load.
    }
}

// ---------------------------------------------------------------- rules

void felicite::EnregistreNote() {
    EtatCommun& e = Etat();
    if (e.Note < 0) e.Note = 0;
    if (e.Activite >= 1 && e.Activite <= 10) {
        // Resultats[Activite] holds one character per lesson; a string shorter than 100 is
        // replaced whole by 100 '#', dropping what it held.
        std::string& resultats = e.Resultats[e.Activite];
        if (resultats.size() < 100) resultats = std::string(100, '#');
        if (e.NumeroLecon >= 1 && e.NumeroLecon <= 100)
            resultats[e.NumeroLecon - 1] = static_cast<char>(48 + e.Note);
    }
    // The day's counters grow even when the activity or lesson number is out of range and nothing
    // was written.
    e.LeconsDuJour += 1;
    e.TotalNotesDuJour += e.Note;
}

// 0 means no animation played yet, so a random start is drawn first. Then the mode steps on by
// one, and anything reaching 7 wraps to 1: 3 gives 4, 6 gives 1.
int felicite::AnimationSuivante(int modeAnimation) {
    if (modeAnimation == 0) modeAnimation = 1 + ui::Tire(6);
    modeAnimation += 1;
    return modeAnimation >= 7 ? 1 : modeAnimation;
}

// Integer division maps a score out of 100 to 20: 87 gives "17  sur  20", and any score below 5
// gives 0.
std::string felicite::TexteNote(int note) { return std::to_string(note / 5) + "  sur  20"; }

// Resets Note to 100, so it must run after EnregistreNote and after the button text has read Note.
// RangReprise moves on during a reprise, RangListe otherwise.
void felicite::PasseALaLeconSuivante() {
    EtatCommun& e = Etat();
    e.Note = 100;
    e.DessinsFiche = 0;
    e.HistoriqueItems.clear();
    e.RangItem = 0;
    ModuleCommun::AfficheTotal();
    if (e.RepriseEnCours)
        e.RangReprise += 1;
    else
        e.RangListe += 1;
}

// ---------------------------------------------------------------- the load

void felicite::Form_Load() {
    EtatCommun& e = Etat();
    Etape([] {
        MDI1::Instance().bilan->setEnabled(false);
        MDI1::Instance().aide->setEnabled(false);
    });
    // Scaling comes before the extra boxes are made, since they copy box 0's placed geometry.
    Etape([this] { MiseAEchelle(); });
    Etape([] { EnregistreNote(); });
    Etape([this] {
        // With these, Picture1 holds 25 boxes; the animations use indices up to 20.
        for (int i = 1; i <= 24; ++i) {
            auto* boite = ui::CreeElement<ui::BoiteImage>(this, "Picture1", i);
            boite->DefinitCouleurFond(kGris);
            boite->setGeometry(Picture1[0]->geometry());
            boite->hide();
            Picture1.push_back(boite);
        }
    });
    // The mode is kept in the shared record, so successive lessons cycle through the six
    // animations.
    Etape([&e] { e.ModeAnimation = AnimationSuivante(e.ModeAnimation); });
    Etape([this, &e] {
        Image5->DefinitCouleurFond(ui::CouleurRvb(e.CouleurFond));
        // The quit icon takes the main window's Image5 picture on the shared background colour.
        Image5->DefinitPicture(ContenuBoite(*MDI1::Instance().Image5));
    });
    // Reads Note before the next step resets it to 100.
    Etape([this, &e] { Commande1->setText(QString::fromStdString(TexteNote(e.Note))); });
    Etape([] { PasseALaLeconSuivante(); });
    Commande1->show();
    // The tick count restarts before the animation, but the timer runs only once the animation is
    // over.
    e.TopsFelicite = 0;
    // An Interruption means the screen is gone; returning skips every later call on its widgets.
    try {
        Joue(e.ModeAnimation);
    } catch (const Interruption&) {
        // The screen was closed or the program ended during the animation.
        return;
    }
    Minuterie1->setEnabled(true);
    Label1->show();
    Commande1->setEnabled(true);
    Commande1->setFocus();
}

// Positions are design twips placed through ui::PlaceTwips; the background comes from the shared
// CouleurFond.
void felicite::MiseAEchelle() {
    PlaceEnHautAGauche();
    ui::CouleurFond(this, ui::CouleurRvb(Etat().CouleurFond));
    ui::PlaceTwips(Label1, 3240, 6300, 3132, 252);
    Label1->setFont(ui::Police("Arial", 7.5, true));
    ui::PlaceTwips(Commande1, 3480, 5640, 2295, 615);
    Commande1->setFont(ui::Police("Arial", 18, true));
    ui::PlaceTwips(Picture1[0], 360, 120, 1600, 1500);
    ui::PlaceTwips(Image5, 120, 5570, 855, 975);
}

// ---------------------------------------------------------------- going on

void felicite::Form_Unload() { Minuterie1->setEnabled(false); }

void felicite::FermeFelicite() {
    // A click, a key and the last tick may each have asked for it.
    if (ui::Ecrans::Trouve("felicite") != this) return;
    ui::Ecrans::Decharge("felicite");
    ModuleCommun::LeconSuivante();
}

// QPointer notices if this screen is deleted during the wait. Afterwards the screen must still
// exist, still be the one found as felicite, and the program must not have ended; otherwise
// Interruption unwinds the running animation up to Form_Load.
void felicite::Attente(double secondes) {
    QPointer<felicite> moi(this);
    ui::AttendsEnLaissantVivre(secondes);
    if (!ui::ProgrammeTermine()) QCoreApplication::processEvents();
    if (!moi || ui::Ecrans::Trouve("felicite") != moi || ui::ProgrammeTermine()) throw Interruption{};
}

void felicite::Commande1_Click() {
    // Once the click is over: the next lesson's screen takes this one's place.
    QMetaObject::invokeMethod(this, [this] { FermeFelicite(); }, Qt::QueuedConnection);
}

// Each tick counts in the shared TopsFelicite. The eleventh stops the timer before queueing the
// close, so the timer asks for it once only.
void felicite::Minuterie1_Timer() {
    EtatCommun& e = Etat();
    e.TopsFelicite += 1;
    if (e.TopsFelicite > 10) {
        Minuterie1->setEnabled(false);
        QMetaObject::invokeMethod(this, [this] { FermeFelicite(); }, Qt::QueuedConnection);
    }
}

// Enter and Escape act as the button only once it is enabled, after the animation; before that
// they are swallowed. Other keys go to the base screen.
void felicite::keyPressEvent(QKeyEvent* evenement) {
    const ui::CodeTouche touche = ui::ToucheNommee(*evenement);
    if (touche == ui::kToucheEntree || touche == ui::kToucheEchap) {
        if (Commande1->isEnabled() && Commande1->isVisible()) Commande1_Click();
        return;
    }
    ui::EcranEnfant::keyPressEvent(evenement);
}

// Press and release each invert the icon, so it looks pressed while held; a double click inverts
// it once more.
void felicite::Image5_MouseDown() { Image5->Inverse(); }
void felicite::Image5_DblClick() { Image5->Inverse(); }

void felicite::Image5_MouseUp() {
    Image5->Inverse();
    ModuleCommun::QuitteLogiciel();
}

// ---------------------------------------------------------------- animations

int felicite::DessinAuHasard() { return 1 + ui::Tire(1150); }

// Raising puts the box above every box placed before it.
void felicite::PlaceBoite(int b, double x, double y, double largeur, double hauteur) {
    Etape([&] {
        ui::PlaceTwips(Picture1.at(b), x, y, largeur, hauteur);
        Picture1.at(b)->raise();
    });
}

void felicite::MetImage(int b, const QImage& image) {
    Etape([&] {
        ui::BoiteImage* boite = Picture1.at(b);
        boite->DefinitPicture(image);
        // Only the top and left sides of the outline fall inside the box.
        const int largeur = std::max(1, static_cast<int>(ui::ArrondiPair(4 * Etat().EchellePosition)));
        // The lines run as far as largeurCadre_ and hauteurCadre_, the frame size in twips, which
        // Animation5 enlarges to 3000 by 2800.
        const int droite = ui::Pixels(largeurCadre_);
        const int bas = ui::Pixels(hauteurCadre_);
        boite->Dessine([&](QPainter& peintre) {
            peintre.setPen(QPen(Qt::black, largeur));
            peintre.drawLine(0, 0, droite, 0);
            peintre.drawLine(0, 0, 0, bas);
        });
    });
}

// PlaceDessin draws the picture into the main window's image2[2], which is then read back. If that
// step fails, an empty image goes into the box and is returned.
QImage felicite::MetDessin(int b, int numero) {
    QImage image;
    Etape([&] {
        ModuleCommun::PlaceDessin(numero);
        image = ContenuBoite(*MDI1::Instance().image2[2]);
    });
    MetImage(b, image);
    return image;
}

void felicite::MontreBoite(int b) {
    Etape([&] { Picture1.at(b)->show(); });
}

// Any value outside 1..6 plays nothing.
void felicite::Joue(int animation) {
    switch (animation) {
    case 1: Animation1(); break;
    case 2: Animation2(); break;
    case 3: Animation3(); break;
    case 4: Animation4(); break;
    case 5: Animation5(); break;
    case 6: Animation6(); break;
    default: break;
    }
}

// Twenty boxes form five nested rings of four corners, with box 20 holding kDessinCentre in the
// middle; coordinates are scaled by 15 into twips. Twice, the 16 inner boxes 19..4 vanish four at
// a time and then return, while ring 0..3 stays.
void felicite::Animation1() {
    static const int kPlaces[21][2] = {{3, 5},    {530, 5},   {3, 270},   {530, 270}, {33, 25},   {500, 25},
                                       {33, 250}, {500, 250}, {63, 45},   {470, 45},  {63, 230},  {470, 230},
                                       {93, 65},  {440, 65},  {93, 210},  {440, 210}, {123, 85},  {410, 85},
                                       {123, 190}, {410, 190}, {265, 140}};
    for (int b = 0; b <= 20; ++b) {
        PlaceBoite(b, 15 * kPlaces[b][0], 15 * kPlaces[b][1]);
        MetDessin(b, b == 20 ? kDessinCentre : DessinAuHasard());
        MontreBoite(b);
    }
    show();
    Attente(1.5);
    for (int fois = 0; fois < 2; ++fois) {
        int n = 0;
        for (int b = 19; b >= 4; --b) {
            Picture1[b]->hide();
            if (++n % 4 == 0) Attente(0.2);
        }
        Attente(1);
        n = 0;
        for (int b = 4; b <= 19; ++b) {
            Picture1[b]->show();
            if (++n % 4 == 0) Attente(0.2);
        }
        Attente(1);
    }
}

// Boxes 0..12 form a ring whose first and last places coincide, with box 13 in the centre. Each of
// ten turns shifts the 13 pictures one box on, and box 12's picture goes back to box 0. The copy
// debut keeps every move reading the pictures from before the turn.
void felicite::Animation2() {
    static const int kPlaces[14][2] = {{265, 5},   {372, 34}, {479, 62},  {530, 140}, {479, 218},
                                       {372, 243}, {265, 270}, {157, 243}, {49, 218},  {3, 140},
                                       {49, 62},   {157, 34}, {265, 5},   {265, 140}};
    std::vector<QImage> images(13);
    for (int b = 0; b <= 13; ++b) {
        PlaceBoite(b, 15 * kPlaces[b][0], 15 * kPlaces[b][1]);
        const QImage image = MetDessin(b, b == 13 ? kDessinCentre : DessinAuHasard());
        if (b <= 12) images[b] = image;
        MontreBoite(b);
    }
    show();
    for (int tour = 0; tour < 10; ++tour) {
        const std::vector<QImage> debut = images;
        for (int b = 0; b <= 11; ++b) {
            images[b + 1] = debut[b];
            MetImage(b + 1, debut[b]);
            Attente(0.02);
        }
        images[0] = debut[12];
        MetImage(0, debut[12]);
    }
}

// Boxes 1..9 and 11..19 trace two mirrored arcs. For j = 1, t = 0.9 and sin t ≈ 0.783, giving x ≈
// 2907, y ≈ 4068 and xDroite ≈ 4620 before rounding. The blink hides the pairs from 9 down to 2,
// leaving boxes 1 and 11 up, then shows all nine pairs again.
void felicite::Animation3() {
    PlaceBoite(0, 3930, 300);
    MetDessin(0, kDessinCentre);
    MontreBoite(0);
    for (int j = 1; j <= 9; ++j) {
        const double t = (10 - j) / 10.0;
        const double s = std::sin(t);
        const double x = static_cast<double>(ui::ArrondiPair(4190 * s - 375));
        const double y = static_cast<double>(ui::ArrondiPair(6630 * s * s));
        const double xDroite = static_cast<double>(ui::ArrondiPair(8450 - 4890 * s));
        PlaceBoite(j, x, y);
        MetDessin(j, DessinAuHasard());
        MontreBoite(j);
        PlaceBoite(j + 10, xDroite, y);
        MetDessin(j + 10, DessinAuHasard());
        MontreBoite(j + 10);
    }
    show();
    Attente(1.5);
    for (int fois = 0; fois < 2; ++fois) {
        for (int k = 9; k >= 2; --k) {
            Picture1[k]->hide();
            Picture1[k + 10]->hide();
            Attente(0.1);
        }
        for (int k = 1; k <= 9; ++k) {
            Picture1[k]->show();
            Picture1[k + 10]->show();
            Attente(0.1);
        }
        Attente(1);
    }
}

void felicite::Animation4() {
    static const int kPlaces[9][2] = {{109, 5},   {424, 247}, {3, 82},    {109, 82}, {215, 82},
                                      {318, 170}, {424, 170}, {530, 170}, {445, 37}};
    for (int b = 0; b <= 8; ++b) {
        PlaceBoite(b, 15 * kPlaces[b][0], 19 * kPlaces[b][1]);
        MetDessin(b, b == 8 ? kDessinCentre : DessinAuHasard());
        MontreBoite(b);
    }
    show();
    Attente(1.5);
    for (int k = 1; k <= 12; ++k) {
        MetDessin(8, k % 2 == 1 ? kDessinPartenaire : kDessinCentre);
        MetDessin(ui::Tire(8), DessinAuHasard());
        Attente(0.4);
    }
}

// Four large boxes, with the frame enlarged to match their size. On odd turns the left boxes 0 and
// 2 get the partner picture and the right ones the centre picture; even turns swap them.
void felicite::Animation5() {
    static const int kPlaces[4][2] = {{1800, 50}, {4750, 50}, {1800, 2800}, {4750, 2800}};
    largeurCadre_ = 3000;
    hauteurCadre_ = 2800;
    for (int b = 0; b <= 3; ++b) PlaceBoite(b, kPlaces[b][0], kPlaces[b][1], 3000, 2800);
    for (int k = 1; k <= 16; ++k) {
        const bool impair = k % 2 == 1;
        for (int b = 0; b <= 3; ++b) {
            const bool pair = b % 2 == 0;
            MetDessin(b, pair == impair ? kDessinPartenaire : kDessinCentre);
            MontreBoite(b);
        }
        show();
        Attente(0.3);
    }
}

// Pair n uses boxes n and n+8. They climb from y 3900 in 200-twip steps toward a stop of 450 +
// 600(n-1), each step moving 150 twips inward. For n = 6 the stop is 3450, so y takes 3900, 3700
// and 3500, and the boxes land at y 3700, 3500 and 3300 with gauche 180, 330 and 480.
void felicite::Animation6() {
    PlaceBoite(0, 3975, 3150);
    MetDessin(0, kDessinCentre);
    MontreBoite(0);
    for (int n = 1; n <= 6; ++n) {
        const int arret = 450 + 600 * (n - 1);
        MetDessin(n, DessinAuHasard());
        MetDessin(n + 8, DessinAuHasard());
        int gauche = 30;
        int droite = 7905;
        for (int y = 3900; y >= arret; y -= 200) {
            gauche += 150;
            droite -= 150;
            PlaceBoite(n, gauche, y - 200);
            MontreBoite(n);
            PlaceBoite(n + 8, droite, y - 200);
            MontreBoite(n + 8);
            show();
            Attente(0.05);
        }
    }
}
