// Activities 6 and 7 of the player: click the sentence that goes best with
// the picture; click the parts of a sentence in their order, and the
// sentence builds up in the red band.

#include "app/MDI1.h"
#include "commun/EtatCommun.h"
#include "data/Dictionnaire.h"
#include "data/ValidationLecons.h"
#include "lessons/Feuille4.h"
#include "lessons/ReglesActivites67.h"
#include "ui/Echelle.h"
#include "ui/Texte.h"

namespace {

using ReglesFeuille4::SuiteItem;

// The design's fill of the rows.
const QColor kCyanPale(192, 255, 255);

// Activity 6: the four sentence rows, and the column of the sentences.
double HautRang6(int r) { return 94.0 * r - 31; }
constexpr double kHauteurRang6 = 89;
constexpr double kGauchePhrases6 = 150;
constexpr double kLargeurPhrases6 = 470;
constexpr double kHauteurPhraseMax6 = 88;

// Activity 7: the rows of the parts, and the band below them.
double HautPartie7(int r) { return 43.0 * r + 13; }
constexpr double kGauchePartie7 = 55;
constexpr double kGaucheBande7 = 15;
constexpr double kHautBande7 = 314;
constexpr double kLargeurBande7 = 580;

// A border width of the design, at the layout scale.
int Epaisseur(double pixelsDesign) {
    // The design width times the layout scale, rounded by ArrondiPair, and never under 1 pixel, so
    // a border stays visible at small scales.
    return std::max(1, static_cast<int>(ui::ArrondiPair(pixelsDesign * Etat().EchellePosition)));
}

// Falls back to 1 when the scale is zero or negative, so the divisions by it below stay finite and
// keep their sign.
double EchellePosition() { return Etat().EchellePosition > 0 ? Etat().EchellePosition : 1.0; }

// A word-wrapped label: its width fixed, its height that of its text.
void PlaceEnColonne(QLabel* etiquette, int gauche, int haut, int largeur) {
    etiquette->setWordWrap(true);
    // heightForWidth gives the height the wrapped text needs at exactly that width, so the label
    // grows downward with its text and does not clip it.
    etiquette->setGeometry(gauche, haut, largeur, etiquette->heightForWidth(largeur));
}

}  // namespace

// ---------------------------------------------------------------- shared

void Feuille4::PoseConsigne(double x, const char* ligne1, const char* ligne2) {
    // Label2[0] serves as the instruction label: two lines joined by a newline, sized to its text
    // by adjustSize, then placed at design x with a top of 6.
    QLabel* consigne = Label2[0];
    consigne->setFont(ui::Police(Etat().PoliceEcran, 10.5, true));
    consigne->setText(QString::fromUtf8(ligne1) + '\n' + QString::fromUtf8(ligne2));
    consigne->adjustSize();
    consigne->move(ui::PixelsPosition(x), ui::PixelsPosition(6));
    consigne->show();
}

// Makes the shape for slot indice and grows Shape2 with null entries so any index can be
// addressed; a pointer already in that slot is overwritten. The shape starts hidden with the pale
// cyan fill and a 3-pixel border, and callers restyle and place it.
FormePleine* Feuille4::NouvelleForme(int indice) {
    auto* forme = ui::CreeElement<FormePleine>(this, "Shape2", indice);
    forme->DefinitRemplissage(kCyanPale);
    forme->DefinitBordure(Qt::black, Epaisseur(3));
    forme->hide();
    if (static_cast<int>(Shape2.size()) <= indice) Shape2.resize(static_cast<std::size_t>(indice) + 1, nullptr);
    Shape2[static_cast<std::size_t>(indice)] = forme;
    return forme;
}

// Turns the rules' verdict into feedback: a gain blinks card 0 and ends the lesson once
// DessinsFiche reaches 9, a loss blinks card 1, and a wait pauses. The call after the switch asks
// for the next exercise.
void Feuille4::SuiteCarte(SuiteItem suite) {
    switch (suite) {
    case SuiteItem::FinLecon:
        FinLecon();
    case SuiteItem::Gain:
        ClignoteFiche(0);
        if (Etat().DessinsFiche >= 9) FinLecon();
        break;
    case SuiteItem::Perte:
        ClignoteFiche(1);
        break;
    case SuiteItem::Attente:
        Pause(2);
        break;
    case SuiteItem::Rien:
        break;
    }
    ProchainExercice(1);
}

// ---------------------------------------------------------------- activity 6

void Feuille4::ChargeActivite6() {
    // Row r spans 89 pixels from HautRang6(r), so rows step by 94 with a 5-pixel gap: row 1 runs
    // from 63 to 152 and row 2 from 157 to 246.
    for (int r = 1; r <= ReglesFeuille4::kRangsPhrases; ++r) {
        FormePleine* rang = NouvelleForme(r);
        rang->DefinitArrondi(true);
        rang->DefinitBordure(Qt::black, Epaisseur(2));
        ui::PlacePixels(rang, 135, HautRang6(r), 496, kHauteurRang6);
        rang->show();
        // The mark's top at 94r - 5 (89 for row 1) lies inside its row, and from x 120 it overlaps
        // the row's left edge at 135.
        ui::PlacePixels(Image1[r], 120, 94 * r - 5, 33, 33);
        Label1[r]->setWordWrap(true);
        // The sentence and the mark are in front of the row.
        Label1[r]->raise();
        Image1[r]->raise();
    }
    // The three picture boxes stack at tops 72, 192 and 312.
    for (int p = 0; p <= 2; ++p) ui::PlacePixels(Picture1[p], 4, 72 + 120 * p, 113, 105);
    PoseConsigne(385, "Cliquer sur la phrase qui", "va le mieux avec le dessin.");
}

void Feuille4::PresenteActivite6() {
    EtatCommun& e = Etat();
    // Index 0 is hidden as well as the sentence rows.
    for (int i = 0; i <= ReglesFeuille4::kRangsPhrases; ++i) {
        Image1[i]->hide();
        Label1[i]->hide();
    }
    // The pick is kept in ItemPrecedent3 so that the next call of ChoisitPaire6 is given it.
    ItemCourant = ReglesFeuille4::ChoisitPaire6(ItemPrecedent3);
    ItemPrecedent3 = ItemCourant;
    ReglesFeuille4::PlacePhrases6(ItemCourant);
    int nombreMots = 1;
    // Asks for the picture of one word, which is then read from NumerosDessins[1].
    ModuleCommun::TrouveDessinsMots(nombreMots);
    // The three boxes show the same picture: it is drawn once.
    MetDessin(Picture1[0], e.NumerosDessins[1], true);
    for (int p = 0; p <= 2; ++p) {
        if (p > 0) Picture1[p]->CopieDe(*Picture1[0]);
        Picture1[p]->show();
    }
    // Reponse is the row that holds the right sentence after shuffling; JugePhrase compares each
    // clicked row with it.
    Reponse = ReglesFeuille4::MelangePhrases6();
    for (int r = 1; r <= ReglesFeuille4::kRangsPhrases; ++r)
        Label1[r]->setText(ui::Q(ModuleCommun::SansBlancs(e.ItemsLecon[r])));
    // Must come after setText, because the fitting measures the sentences' wrapped heights.
    AjustePhrases6();
    Occupe = 0;
    // ErreursItem starts at kEssaisPhrase and is handed to RangFaux6 on each wrong row and to
    // PhraseTrouvee6 on the right one.
    ErreursItem = ReglesFeuille4::kEssaisPhrase;
}

void Feuille4::AjustePhrases6() {
    const int largeur = ui::PixelsPosition(kLargeurPhrases6);
    const double hauteurMax = kHauteurPhraseMax6 * EchellePosition();
    // The largest size at which every sentence fits its row, 10 points at least.
    for (int points = 24;; points -= 2) {
        const QFont police = ui::Police(Etat().PoliceEcran, points, true);
        bool tient = true;
        for (int r = 1; r <= ReglesFeuille4::kRangsPhrases; ++r) {
            Label1[r]->setFont(police);
            tient = tient && Label1[r]->heightForWidth(largeur) <= hauteurMax;
        }
        if (tient || points <= 10) break;
    }
    for (int r = 1; r <= ReglesFeuille4::kRangsPhrases; ++r) {
        // The height is turned back into design pixels to centre the sentence in its row: at scale
        // 1, a 40-pixel sentence in row 2 gets a top of 157 + (89 - 40) / 2 = 181.5.
        const double hauteur = Label1[r]->heightForWidth(largeur) / EchellePosition();
        const int haut = ui::PixelsPosition(HautRang6(r) + (kHauteurRang6 - hauteur) / 2);
        PlaceEnColonne(Label1[r], ui::PixelsPosition(kGauchePhrases6), haut, largeur);
        Label1[r]->show();
    }
}

void Feuille4::JugePhrase(int rang) {
    if (rang < 1 || rang > ReglesFeuille4::kRangsPhrases) return;
    // A row already judged wrong, an item not ready, or a pause running.
    if (Image1[rang]->isVisible() || Occupe || !MDI1::Instance().quitter[0]->isEnabled()) return;
    // Occupe at -1 blocks further clicks while a row is judged. A wrong row clears it at once;
    // after the right row it stays set, and PresenteActivite6 clears it for the next item.
    Occupe = -1;
    if (rang != Reponse) {
        ReglesFeuille4::RangFaux6(ErreursItem);
        // The wrong row gets its mark and blinks; with the mark now visible, later clicks on that
        // row return at the guard above.
        MetMarque(rang, true);
        Clignote(Image1[rang], 7, 0.3);
        Occupe = 0;
        return;
    }
    // The right row shows a copy of the picture of image2[0] as its mark.
    Image1[rang]->CopieDe(*MDI1::Instance().image2[0]);
    Image1[rang]->show();
    SuiteCarte(ReglesFeuille4::PhraseTrouvee6(ErreursItem, ItemCourant));
}

// ---------------------------------------------------------------- activity 7

void Feuille4::ChargeActivite7() {
    // Shape2[0] is not made by NouvelleForme here; it becomes the red band behind the sentence
    // being built.
    FormePleine* bande = Shape2[0];
    bande->DefinitRemplissage(Qt::red);
    ui::PlacePixels(bande, 10, 315, 618, 120);
    bande->show();
    // Label1[0] holds the sentence in the band, white on red at 24 points, and the parts take its
    // font.
    QLabel* phrase = Label1[0];
    phrase->setFont(ui::Police(Etat().PoliceEcran, 24, true));
    ui::CouleurTexte(phrase, Qt::white);
    for (int r = 1; r <= ReglesFeuille4::kPartiesMax; ++r) {
        FormePleine* fond = NouvelleForme(r);
        fond->DefinitArrondi(true);
        fond->DefinitBordure(Qt::black, Epaisseur(1));
        Label1[r]->setFont(phrase->font());
        // Each part's mark sits at x 20, 4 pixels below its row top, for example at 60 for row 1;
        // it starts hidden.
        ui::PlacePixels(Image1[r], 20, HautPartie7(r) + 4, 33, 33);
        MetMarque(r, true);
        Image1[r]->hide();
        Label1[r]->raise();
    }
    // Raised after the loop so the sentence stays in front of the band.
    phrase->raise();
    PoseConsigne(385, "Cliquer sur les mots pour", "les placer en ordre.");
}

void Feuille4::PresenteActivite7() {
    EtatCommun& e = Etat();
    for (int r = 1; r <= ReglesFeuille4::kPartiesMax; ++r) {
        Shape2[r]->hide();
        Image1[r]->hide();
        Label1[r]->hide();
    }
    Label1[0]->clear();
    ItemCourant = ReglesFeuille4::ChoisitPhrase7(ItemPrecedent3);
    ItemPrecedent3 = ItemCourant;
    ErreursItem = 0;
    // NbZones is the number of parts. For each part r, EtiquettesLecons[r] is its text and
    // NumerosDessins[r] is its place in the sentence, which JugePartie7 compares with Cible.
    NbZones = ReglesFeuille4::PrepareParties7(ItemCourant);
    for (int r = 1; r <= NbZones; ++r) {
        QLabel* partie = Label1[r];
        // The spaces pad the label, so its background shape is a little wider than the word.
        partie->setText(ui::Q(" " + e.EtiquettesLecons[r] + " "));
        partie->adjustSize();
        partie->move(ui::PixelsPosition(kGauchePartie7), ui::PixelsPosition(HautPartie7(r) - 1));
        // The background takes the label's left and width and is 38 high, which leaves 5 pixels
        // between rows that are 43 apart.
        Shape2[r]->setGeometry(partie->x(), ui::PixelsPosition(HautPartie7(r)), partie->width(),
                               ui::PixelsPosition(38));
        Shape2[r]->show();
        partie->show();
    }
    // The band label, emptied above, is placed again at its fixed column; its height then follows
    // the text appended to it.
    PlaceEnColonne(Label1[0], ui::PixelsPosition(kGaucheBande7), ui::PixelsPosition(kHautBande7),
                   ui::PixelsPosition(kLargeurBande7));
    // Cible is the place of the part expected next, starting at the first.
    Cible = 1;
    Occupe = 0;
}

void Feuille4::JugePartie7(int index) {
    // Only the rows of the sentence's parts are judged (not the band).
    if (index < 1 || index > NbZones) return;
    if (Image1[index]->isVisible() || Occupe) return;
    Occupe = -1;
    EtatCommun& e = Etat();
    // A part clicked out of order blinks its mark and counts one error, and nothing is added to
    // the sentence.
    if (e.NumerosDessins[index] != Cible) {
        Clignote(Image1[index], 7, 0.3);
        ErreursItem += 1;
        Occupe = 0;
        return;
    }
    Shape2[index]->hide();
    Label1[index]->hide();
    QLabel* phrase = Label1[0];
    // TexteBande7 is told whether this is the last part, which is when Cible equals NbZones.
    phrase->setText(phrase->text() + ui::Q(ReglesFeuille4::TexteBande7(e.EtiquettesLecons[index], Cible == NbZones)));
    // Wraps again at the same place and width, so the label's height grows with the added text.
    PlaceEnColonne(phrase, phrase->x(), phrase->y(), phrase->width());
    phrase->show();
    for (int r = 1; r <= ReglesFeuille4::kPartiesMax; ++r) Image1[r]->hide();
    Cible += 1;
    Occupe = 0;
    // With NbZones at 3, the third right click takes Cible to 4 and the sentence is complete; the
    // earlier clicks return here.
    if (Cible <= NbZones) return;
    SuiteCarte(ReglesFeuille4::PhraseComplete7(ErreursItem, NbZones, ItemCourant));
}
