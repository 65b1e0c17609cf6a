// Activities 3, 4 and 5 of the player: a target blinks and the pupil fills
// it. A cell of the grid asks for its word in the list on the right; the
// square of a board asks for the picture of its word; the square of a
// sentence asks for the picture of the missing word.

#include <QPainter>
#include <algorithm>

#include "commun/EtatCommun.h"
#include "data/BanquesDessins.h"
#include "data/Dictionnaire.h"
#include "lessons/Feuille4.h"
#include "lessons/LignesLecon.h"
#include "lessons/ReglesActivites345.h"
#include "ui/Echelle.h"
#include "ui/Texte.h"

using namespace ReglesActivites345;

namespace {

// The pen colour of the board's square in the hidden phase of its blink.
const QColor kGris(192, 192, 192);
// The fill of a cell that is not being asked.
const QColor kCyanPale(192, 255, 255);

// Activity 3: the word list starts at 475; a word moved into the grid
// lies left of it and is no longer an answer.
constexpr double kGaucheListe3 = 475;
// The list's column runs from 475 to 630.
constexpr double kLargeurListe3 = 155;
constexpr int kTailleListeMax3 = 18;
// The smallest size the fitting loops try. If nothing fits, size 6 is the one left on the labels.
constexpr int kTailleMin = 6;
// The red phase of a cell lasts 700 ms and the pale phase 400 ms. ClignoteCellule reads this
// interval to tell which phase has just ended.
constexpr int kClignoteCellule3 = 700;
// Activity 4: the board's face in the third bank, and its texts' width.
constexpr int kFaceTableau4 = 466;
constexpr double kLargeurTexteTableau4 = 250;
constexpr int kTailleTableauMax4 = 24;

// Cell t of the 3×3 grid: t = 4 gives column 156 and row 127, and t = 8 gives 312 and 254.
double GaucheColonne3(int t) { return 156 * (t % 3); }
double HautRangee3(int t) { return 127 * (t / 3); }
double GaucheTableau4(int tableau) { return tableau == 1 ? 3 : 323; }
// Choices 1 to 6 lie at 0, 106, 212, 318, 424 and 530.
double GaucheChoix4(int l) { return 106 * (l - 1); }
double GaucheChoix5(int k) { return 125 * k - 114; }

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// A width on screen in pixels of the design.
double LargeurDesign(int pixels) {
    // A scale of zero or below counts as 1. A 310-pixel label at scale 2 is 155 design pixels
    // wide, which fills the list's column exactly.
    const double echelle = Etat().EchellePosition > 0 ? Etat().EchellePosition : 1.0;
    return pixels / echelle;
}

// sizeHint is used because the labels have not been resized to their new text yet.
int LargeurTexte(QLabel* etiquette) { return etiquette->sizeHint().width(); }

}  // namespace

// ---------------------------------------------------------------- activity 3

void Feuille4::ChargeActivite3() {
    EtatCommun& e = Etat();
    // NouvelleForme is called for 1 to 8 only, so Shape2[0] must already exist.
    for (int t = 1; t <= 8; ++t) NouvelleForme(t);
    for (int t = 0; t <= 8; ++t) {
        const double x = GaucheColonne3(t);
        const double y = HautRangee3(t);
        // Each cell is a 158×129 shape lowered behind its 100×93 picture. Its mark, 33 wide, sits
        // under the picture at 64 to the right and 147 down.
        ui::PlacePixels(Shape2[t], x + 3, y + 54, 158, 129);
        Shape2[t]->lower();
        Shape2[t]->show();
        ui::PlacePixels(Picture1[t], x + 31, y + 54, 100, 93);
        Picture1[t]->show();
        ui::PlacePixels(Image1[t], x + 64, y + 147, 33, 33);
        // The mark lies on the cell, whatever its colour.
        Image1[t]->DefinitCouleurFond(Qt::transparent);
        MetMarque(t, false);
        Image1[t]->raise();
    }
    const QFont police = ui::Police(e.PoliceEcran, kTailleListeMax3, true);
    for (int k = 0; k <= 11; ++k) Label1[k]->setFont(police);
    PoseConsigne(385, "Cliquer sur le mot illustré", "dans le carreau qui clignote.");
    // Every lesson of this activity starts afresh.
    e.Note = 100;
    e.DessinsFiche = 0;
    e.HistoriqueItems.clear();
}

void Feuille4::PresenteActivite3() {
    EtatCommun& e = Etat();
    Timer1->setEnabled(false);
    for (int t = 0; t <= 8; ++t) Shape2[t]->DefinitRemplissage(kCyanPale);
    NbZones = 0;
    // AllocationGrille gives the grid's starting error count from the previous one. JugeActivite3
    // lowers it and FinGrille3 tests it.
    ErreursItem = AllocationGrille(ErreursItem);
    // Slots 1 to 12 of MotsLecon are shuffled in pairs before the look-up, so the pictures follow
    // the new order.
    Melange(12, [&e](int a, int b) { std::swap(e.MotsLecon[U(a)], e.MotsLecon[U(b)]); });
    int douze = 12;
    ModuleCommun::TrouveDessinsMots(douze);
    DessinsDAvance(e.NumerosDessins, 1, 9, 1445, 1345);
    // Cell t shows the picture of slot t + 1, so only 9 of the 12 words get a cell.
    for (int t = 0; t <= 8; ++t) MetDessin(Picture1[t], e.NumerosDessins[U(t + 1)], true, 1445, 1345);
    PrepareListe3();
    ListeMots3();
    // Target 1 is cell 0, which is red from the start and then blinks.
    Cible = 1;
    Shape2[0]->DefinitRemplissage(Qt::red);
    RelanceCible(kClignoteCellule3);
}

// The list of words on the right, at the largest size from 18 down at
// which the widest word fits, centred on the list's column.
void Feuille4::ListeMots3() {
    EtatCommun& e = Etat();
    int plusLarge = 0;
    // From size 18 down, the widest of the 12 words must fit in 155. If it is 180 at 18, then 17
    // is tried, and so on. The loop stops at the first size that fits.
    for (int taille = kTailleListeMax3; taille >= kTailleMin; --taille) {
        const QFont police = ui::Police(e.PoliceEcran, taille, true);
        plusLarge = 0;
        for (int k = 0; k <= 11; ++k) {
            Label1[k]->setFont(police);
            Label1[k]->setText(ui::Q(e.EtiquettesLecons[U(k + 1)]));
            plusLarge = std::max(plusLarge, LargeurTexte(Label1[k]));
        }
        if (LargeurDesign(plusLarge) <= kLargeurListe3) break;
    }
    // All words share one left edge, which centres the widest. A widest of 135 gives 475 + 10 =
    // 485.
    const int gauche = ui::PixelsPosition(kGaucheListe3 + (kLargeurListe3 - LargeurDesign(plusLarge)) / 2);
    for (int k = 0; k <= 11; ++k) {
        QLabel* mot = Label1[k];
        // Rows are 30 apart, from 63 to 393, and each label is at least 31 high.
        mot->resize(LargeurTexte(mot), std::max(mot->sizeHint().height(), ui::PixelsPosition(31)));
        mot->move(gauche, ui::PixelsPosition(30 * k + 63));
        ui::CouleurTexte(mot, Qt::black);
        mot->show();
    }
}

void Feuille4::JugeActivite3(int index) {
    EtatCommun& e = Etat();
    if (index < 0 || index > 11) return;
    QLabel* mot = Label1[index];
    // A word already placed in the grid is no answer.
    if (mot->x() < ui::PixelsPosition(kGaucheListe3)) return;
    Occupe = -1;
    Timer1->setEnabled(false);
    // Cell t is the one asked, one below the target's number.
    const int t = Cible - 1;
    Shape2[t]->DefinitRemplissage(kCyanPale);
    if (e.EtiquettesLecons[U(index + 1)] != e.MotsLecon[U(Cible)]) {
        e.Note -= 3;
        // A wrong word costs 3 points. If the cell's mark is hidden, it costs 2 more and the error
        // count drops by one.
        if (Image1[t]->isHidden()) {
            ErreursItem -= 1;
            e.Note -= 2;
        }
        MetMarque(t, true);
        Clignote(Image1[t], 7, 0.3);
    } else {
        MetMarque(t, false);
        ui::CouleurTexte(mot, Qt::black);
        // The word is centred on the 33-wide mark (its middle at 16), 2 below the mark's top, and
        // never left of 0.
        const int gauche = Image1[t]->x() + ui::PixelsPosition(16) - mot->width() / 2;
        mot->move(std::max(0, gauche), Image1[t]->y() + ui::PixelsPosition(2));
        mot->raise();
        // The label slot is emptied once the word sits in the grid.
        e.EtiquettesLecons[U(index + 1)].clear();
        NbZones += 1;
        e.DessinsFiche += 1;
        ClignoteFiche(0);
        // Nine placed words fill the grid and end it at once.
        if (NbZones >= 9) return FinGrille3();
    }
    // A missed cell comes back once the others have been asked.
    const int suivante = CelluleSuivante3(Cible);
    // CelluleSuivante3 gives 0 when no cell is left to ask, which ends the grid.
    if (suivante == 0) return FinGrille3();
    Cible = suivante;
    Shape2[Cible - 1]->DefinitRemplissage(Qt::red);
    RelanceCible(kClignoteCellule3);
}

void Feuille4::FinGrille3() {
    EtatCommun& e = Etat();
    // A grid to redo starts again with an error count of 12 and an empty sheet. Otherwise a grid
    // with fewer than 9 placed words also empties the sheet before the lesson ends.
    if (GrilleARefaire(ErreursItem)) {
        ErreursItem = 12;
        e.DessinsFiche = 0;
        MontreFiche();
        ProchainExercice(1);
        return;
    }
    if (NbZones < 9) e.DessinsFiche = 0;
    FinLecon();
}

void Feuille4::ClignoteCellule() {
    // A target beyond the shapes draws nothing.
    if (Cible < 1 || Cible > static_cast<int>(Shape2.size())) return;
    FormePleine* cellule = Shape2[Cible - 1];
    // An interval of 700 means the red phase has just ended, so the cell turns pale for 400. Any
    // other interval turns it red for 700.
    if (Timer1->interval() == kClignoteCellule3) {
        cellule->DefinitRemplissage(kCyanPale);
        Timer1->setInterval(400);
    } else {
        cellule->DefinitRemplissage(Qt::red);
        Timer1->setInterval(kClignoteCellule3);
    }
}

// ---------------------------------------------------------------- activity 4

void Feuille4::ChargeActivite4() {
    EtatCommun& e = Etat();
    QImage face;
    for (int tableau = 1; tableau <= 2; ++tableau) {
        // The two boards are Image1 7 and 8. Both are 312×215, so the face drawn for the first
        // fits the second.
        ui::BoiteImage* planche = Image1[tableau + 6];
        ui::PlacePixels(planche, GaucheTableau4(tableau), 64, 312, 215);
        // Drawn once, at the boards' size, straight from the third bank.
        if (face.isNull()) face = BanquesDessins::Dessin(3, kFaceTableau4, planche->size());
        planche->DefinitPicture(face);
        planche->show();
        Label1[tableau - 1]->setFont(ui::Police(e.PoliceEcran, kTailleTableauMax4, true));
    }
    for (int l = 1; l <= 6; ++l) ui::PlacePixels(Picture1[l], GaucheChoix4(l), 290, 108, 101);
    MetMarque(0, false);
    // The square's line width before scaling, used by ClignoteTableau.
    LargeurTrait = 7;
    PoseConsigne(380, "Cliquer sur le dessin à placer", "dans le carré qui clignote.");
}

void Feuille4::PresenteActivite4(int mode) {
    EtatCommun& e = Etat();
    MetMarque(0, true);
    Image1[0]->hide();
    Image1[7]->Cls();
    Image1[8]->Cls();
    // The 30 items are cut and looked up once per screen.
    if (mode != 1200) LignesLecon::DernierMotGroupe();
    // There is one mark per board, and it becomes '1' at that board's first miss.
    MarquesErreurs = "  ";
    for (int l = 1; l <= 6; ++l) Picture1[l]->hide();
    ChoisitTableau4(ItemPrecedent2, ItemPrecedent3);
    // After these calls, Reponse and ItemPrecedent1 are the right choices, 1 to 6, for boards 1
    // and 2. Their picture numbers become the history for the next ChoisitTableau4.
    TireTableaux4(Reponse, ItemPrecedent1);
    ItemPrecedent2 = e.NumerosChoix[U(Reponse)];
    ItemPrecedent3 = e.NumerosChoix[U(ItemPrecedent1)];
    DessinsDAvance(e.NumerosChoix, 1, 6, 1570, 1470);
    for (int l = 1; l <= 6; ++l) {
        ui::PlacePixels(Picture1[l], GaucheChoix4(l), 290, 108, 101);
        MetDessin(Picture1[l], e.NumerosChoix[U(l)], true, 1570, 1470);
        Picture1[l]->show();
    }
    // The next boards show the lesson's other pictures.
    DessinsDeLaLeconDAvance(30, 1570, 1470);
    TextesTableaux4();
    Cible = 1;
    // Interval 1 makes the first blink come at once. PlumeClignotement treats it as the start of
    // the hidden phase.
    RelanceCible(1);
}

// The two boards' texts share the largest size from 24 down at which both fit.
void Feuille4::TextesTableaux4() {
    EtatCommun& e = Etat();
    // Both boards' texts are sized together, so they share one font size.
    const std::string textes[2] = {e.EtiquettesLecons[U(Reponse)], e.EtiquettesLecons[U(ItemPrecedent1)]};
    for (int taille = kTailleTableauMax4; taille >= kTailleMin; --taille) {
        int plusLarge = 0;
        for (int i = 0; i <= 1; ++i) {
            Label1[i]->setFont(ui::Police(e.PoliceEcran, taille, true));
            Label1[i]->setText(ui::Q(textes[i]));
            plusLarge = std::max(plusLarge, LargeurTexte(Label1[i]));
        }
        if (LargeurDesign(plusLarge) <= kLargeurTexteTableau4) break;
    }
    for (int i = 0; i <= 1; ++i) {
        Label1[i]->adjustSize();
        // Each text starts 35 from its board's left, at height 88.
        Label1[i]->move(ui::PixelsPosition(GaucheTableau4(i + 1) + 35), ui::PixelsPosition(88));
        ui::CouleurTexte(Label1[i], Qt::black);
        Label1[i]->show();
        Label1[i]->raise();
    }
}

void Feuille4::JugeActivite4(int index) {
    EtatCommun& e = Etat();
    if (index < 1 || index > 6 || Cible < 1 || Cible > 2) return;
    Occupe = -1;
    Image1[0]->hide();
    Timer1->setEnabled(false);
    // Board 1 wants choice Reponse and board 2 wants ItemPrecedent1.
    const int juste = Cible == 1 ? Reponse : ItemPrecedent1;
    if (index != juste) {
        char& marque = MarquesErreurs[U(Cible - 1)];
        // Only a board's first miss costs its 4 points.
        if (marque == ' ') {
            marque = '1';
            e.Note -= 4;
        }
        // The mark moves under the picture clicked, 37 from its left, at 394.
        Image1[0]->move(Picture1[index]->x() + ui::PixelsPosition(37), ui::PixelsPosition(394));
        Image1[0]->raise();
        Clignote(Image1[0], 7, 0.3);
        Occupe = 0;
        RelanceCible(1);
        return;
    }
    // The picture moves into its board's square, 100 from the board's left and 140 down.
    Picture1[index]->move(ui::PixelsPosition(GaucheTableau4(Cible) + 100), ui::PixelsPosition(140));
    Picture1[index]->raise();
    // The picture covers the square; no edge of it is left around.
    Image1[Cible + 6]->Cls();
    if (Cible == 1) {
        Cible = 2;
        Occupe = 0;
        RelanceCible(1);
        return;
    }
    FinTableau4();
}

void Feuille4::FinTableau4() {
    EtatCommun& e = Etat();
    // If both boards were missed, one drawing is lost, provided there is one. If only one was
    // missed, there is a pause. A clean screen adds a drawing, can end the lesson as in activity
    // 1, and hands both labels to RetireItemsReussis4.
    if (MarquesErreurs == "11") {
        if (e.DessinsFiche > 0) {
            e.DessinsFiche -= 1;
            ClignoteFiche(1);
        }
    } else if (MarquesErreurs != "  ") {
        Pause(3);
    } else {
        e.DessinsFiche += 1;
        if (e.DessinsFiche > 9) FinLecon();
        ClignoteFiche(0);
        if (e.DessinsFiche == 9) FinLecon();
        RetireItemsReussis4(e.EtiquettesLecons[U(Reponse)], e.EtiquettesLecons[U(ItemPrecedent1)]);
    }
    // The mode 1200 is passed on here, and PresenteActivite4 treats mode 1200 apart.
    ProchainExercice(1200);
}

void Feuille4::ClignoteTableau() {
    if (Cible < 1 || Cible > 2) return;
    ui::BoiteImage* planche = Image1[Cible + 6];
    const double x = GaucheTableau4(Cible) + 103;
    // The square runs from board left + 103, 143 to board left + 204, 235 in design pixels.
    const QRectF carre(QPointF(ui::PixelsPosition(x), ui::PixelsPosition(143)),
                       QPointF(ui::PixelsPosition(x + 101), ui::PixelsPosition(235)));
    const QColor plume = PlumeClignotement(kGris);
    // The width is LargeurTrait scaled, rounded by ArrondiPair, and never below 1.
    const int largeur = std::max(1, static_cast<int>(ui::ArrondiPair(LargeurTrait * Etat().EchellePosition)));
    // Drawn on the board itself, so that it shows over the board's face.
    planche->Dessine([&](QPainter& peintre) {
        peintre.setPen(QPen(plume, largeur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        peintre.setBrush(Qt::NoBrush);
        // The square is in form coordinates and is moved by the board's position so that it lands
        // on the board's own drawing.
        peintre.drawRect(carre.translated(-planche->pos()));
    });
}

// ---------------------------------------------------------------- activity 5

void Feuille4::ChargeActivite5() {
    EtatCommun& e = Etat();
    // Labels are added up to the last label index, so each word of a sentence has one.
    AjouteEtiquettes(LignesLecon::kDerniereEtiquette);
    const QFont police = ui::Police(e.PoliceEcran, kTaillePhraseMax, true);
    for (QLabel* mot : Label1) mot->setFont(police);
    LargeurTrait = 7;
    PoseConsigne(380, "Cliquer sur le dessin à placer", "dans le carré qui clignote.");
}

void Feuille4::PresenteActivite5() {
    EtatCommun& e = Etat();
    EffaceEcran();
    for (QLabel* mot : Label1) {
        mot->hide();
        mot->clear();
    }
    for (int k = 1; k <= 5; ++k) {
        Picture1[k]->hide();
        ui::PlacePixels(Picture1[k], GaucheChoix5(k), 289, 113, 105);
        // Each mark is 40 to the right of its picture (125k − 114 + 40), just under the picture,
        // at 395.
        ui::PlacePixels(Image1[k], 125 * k - 74, 395, 33, 33);
        MetMarque(k, true);
        Image1[k]->hide();
    }
    // ChoisitPhrase5 is given the last three sentences, and the history shifts after it as in
    // activity 1.
    PhraseCourante = ChoisitPhrase5(ItemPrecedent1, ItemPrecedent2, ItemPrecedent3);
    ItemPrecedent3 = ItemPrecedent2;
    ItemPrecedent2 = ItemPrecedent1;
    ItemPrecedent1 = PhraseCourante;
    ErreursItem = 0;

    LignesLecon::EtiquettesMots mots;
    // AnalyseTexte gives the count n and the labels of the sentence's words, and sets CodeEtat to
    // the number of words to find.
    int n = LignesLecon::AnalyseTexte(e.ItemsLecon[U(PhraseCourante)], LignesLecon::ModeAnalyse::Phrase, mots);
    DessinsDAvance(e.NumerosDessins, 1, std::min(n, 5));
    for (int k = 0; k <= mots.derniere; ++k) Label1[k]->setText(ui::Q(mots.textes[U(k)]));
    CoulePhrase5(mots.derniere);

    n = std::min(n, 5);
    // Labels and picture numbers are swapped together, so each label stays with its picture while
    // their order on screen changes.
    Melange(n, [&e](int a, int b) {
        std::swap(e.EtiquettesLecons[U(a)], e.EtiquettesLecons[U(b)]);
        std::swap(e.NumerosDessins[U(a)], e.NumerosDessins[U(b)]);
    });
    for (int k = 1; k <= n; ++k) {
        MetDessin(Picture1[k], e.NumerosDessins[U(k)], true);
        Picture1[k]->show();
    }
    for (int k = n + 1; k <= 12; ++k) e.EtiquettesLecons[U(k)].clear();
    // MotsLecon keeps only the words to find, 1 to CodeEtat, with a negative count taken as 0.
    // Cible runs through them in order.
    for (int k = std::max(0, e.CodeEtat) + 1; k <= 12; ++k) e.MotsLecon[U(k)].clear();
    Cible = 1;
    RelanceCible(1);
    Occupe = 0;
}

// Writes the sentence at the largest size from 24 down, two by two, at
// which it fits on two lines, with room for the square of each word to find.
void Feuille4::CoulePhrase5(int derniere) {
    EtatCommun& e = Etat();
    std::vector<std::string> textes(U(derniere + 1));
    // The on-screen texts are turned back into code page 1252 for CoulePhrase.
    for (int k = 0; k <= derniere; ++k) textes[U(k)] = ui::VersCp1252(Label1[k]->text());
    std::vector<double> largeurs(textes.size());
    PlacePhrase place;
    // The sizes go 24, 22 and so on down to kTaillePhraseMin. If none fits, the last layout
    // computed is used.
    for (int taille = kTaillePhraseMax; taille >= kTaillePhraseMin; taille -= 2) {
        const QFont police = ui::Police(e.PoliceEcran, taille, true);
        for (int k = 0; k <= derniere; ++k) {
            Label1[k]->setFont(police);
            largeurs[U(k)] = LargeurDesign(LargeurTexte(Label1[k]));
        }
        place = CoulePhrase(textes, largeurs);
        if (PhraseTient(place)) break;
    }
    for (int k = 0; k <= derniere; ++k) {
        Label1[k]->adjustSize();
        Label1[k]->move(ui::PixelsPosition(place.etiquettes[U(k)].x), ui::PixelsPosition(place.etiquettes[U(k)].y));
        ui::CouleurTexte(Label1[k], Qt::black);
        Label1[k]->show();
    }
    for (int l = 1; l <= 5; ++l) {
        // Slots 1 to 5 keep the top left of each word's square. JugeActivite5 and ClignoteCarres
        // read them.
        CarresX[U(l)] = static_cast<int>(ui::ArrondiPair(place.carres[U(l)].x));
        CarresY[U(l)] = static_cast<int>(ui::ArrondiPair(place.carres[U(l)].y));
    }
}

void Feuille4::JugeActivite5(int index) {
    EtatCommun& e = Etat();
    // A picture already in its square has no word any more: it is judged
    // wrong, as a placed picture is in activity 4.
    if (index < 1 || index > 5 || Picture1[index]->isHidden()) return;
    Timer1->setEnabled(false);
    Occupe = -1;
    if (e.EtiquettesLecons[U(index)] != e.MotsLecon[U(Cible)]) {
        Clignote(Image1[index], 7, 0.3);
        // The limit is tested before the count rises, so errors 1, 2 and 3 cost 5 points each.
        if (ErreursItem < 3) e.Note -= 5;
        ErreursItem += 1;
        // The sentence is dropped once the errors pass the words to find plus one. With 2 words to
        // find, the fourth error moves on.
        if (ErreursItem > e.CodeEtat + 1) return ProchainExercice(1);
        Occupe = 0;
        RelanceCible(1);
        return;
    }
    Picture1[index]->move(ui::PixelsPosition(CarresX[U(Cible)]), ui::PixelsPosition(CarresY[U(Cible)]));
    Picture1[index]->raise();
    e.MotsLecon[U(Cible)].clear();
    e.EtiquettesLecons[U(index)].clear();
    // While words remain, the marks are hidden and the next square is asked. After the last, the
    // sentence ends.
    if (Cible < e.CodeEtat) {
        for (int i = 0; i <= 5; ++i) Image1[i]->hide();
        Cible += 1;
        RelanceCible(1);
        return;
    }
    FinPhrase5();
}

void Feuille4::FinPhrase5() {
    EtatCommun& e = Etat();
    // The drawings are counted as in activity 1. With errors, PauseOuPerte is told whether there
    // was exactly one.
    if (ErreursItem == 0) {
        e.DessinsFiche += 1;
        if (e.DessinsFiche > 9) FinLecon();
        NotePhraseReussie5(PhraseCourante);
        ClignoteFiche(0);
        if (e.DessinsFiche == 9) FinLecon();
    } else {
        PauseOuPerte(ErreursItem == 1);
    }
    ProchainExercice(1);
}

void Feuille4::RelanceCible(int intervalle) {
    // The interval also tells the blink handlers which phase they are in.
    Timer1->setInterval(intervalle);
    Timer1->setEnabled(true);
}

QColor Feuille4::PlumeClignotement(const QColor& cachee) {
    const int intervalle = Timer1->interval();
    // Interval 1 or 1600 means red was on, or nothing has been drawn yet, so the hidden colour is
    // drawn for 600. Otherwise red is drawn for 1600.
    if (intervalle == 1 || intervalle == 1600) {
        Timer1->setInterval(600);
        return cachee;
    }
    Timer1->setInterval(1600);
    return Qt::red;
}

void Feuille4::ClignoteCarres() {
    // The squares are limited to the words to find and to the slots of CarresX, whose slot 0 is
    // unused.
    const int carres = std::min(Etat().CodeEtat, static_cast<int>(CarresX.size()) - 1);
    if (Cible < 1 || Cible > carres) return;
    auto carre = [this](int l, const QColor& couleur) {
        // Each square is drawn 3 in from its slot, 103 wide and 97 high.
        RectangleEcran(CarresX[U(l)] + 3, CarresY[U(l)] + 3, CarresX[U(l)] + 106, CarresY[U(l)] + 100, couleur);
    };
    // On the first tick (interval 1), the squares after the target are drawn red once. Only the
    // target then alternates with the background colour.
    if (Timer1->interval() == 1)
        for (int l = Cible + 1; l <= carres; ++l) carre(l, Qt::red);
    carre(Cible, PlumeClignotement(ui::CouleurRvb(Etat().CouleurFond)));
}
