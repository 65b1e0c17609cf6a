// Activities 8 and 9 of the player: write two words whose letters are shown
// mixed beside their pictures; write the illustrated words of a short text,
// each under its picture. Continue checks the boxes and gives a hint for the
// first wrong word, a hint that grows with the errors on it.

#include <QFontMetrics>
#include <QPainter>

#include "app/Dessins.h"
#include "app/MDI1.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/Dictionnaire.h"
#include "data/ValidationLecons.h"
#include "lessons/Feuille4.h"
#include "lessons/LignesLecon.h"
#include "lessons/ReglesActivites89.h"
#include "ui/Echelle.h"
#include "ui/Texte.h"
#include "ui/Touches.h"

using namespace ReglesActivites89;

namespace {

// Turns an int index into the size_t that the vectors and arrays are indexed with.
std::size_t U(int i) { return static_cast<std::size_t>(i); }

double EchellePosition() { return Etat().EchellePosition > 0 ? Etat().EchellePosition : 1.0; }

// The width of a text in a font, in design pixels.
double LargeurDesign(const QFont& police, const std::string& texte) {
    // horizontalAdvance is in screen pixels, and dividing by the scale gives design pixels: 120
    // pixels at scale 1.5 is 80.
    return QFontMetrics(police).horizontalAdvance(ui::Q(texte)) / EchellePosition();
}

// A box's top left in design pixels.
QPointF PlaceDesign(const QWidget* controle) { return QPointF(controle->pos()) / EchellePosition(); }

const QColor kBleuFonce(0, 0, 192);

// Activity 8: the accent squares (the apostrophe's last); the board, the
// picture and the mixed letters of word 1 and word 2.
constexpr int kPremierCarre8 = 9;
// These are squares 9 to 19 of Label1.
constexpr int kCarres8 = 11;
constexpr int kTableau8 = 466;
// Index 0 of these arrays is unused so they can be indexed by word number; each of word 2's
// positions is word 1's plus 314.
constexpr double kGaucheTableau8[3] = {0, 3, 317};
constexpr double kGaucheDessin8[3] = {0, 42, 356};
constexpr double kGaucheLettres8[3] = {0, 166, 480};
constexpr double kHautTableau8 = 112;
constexpr double kHauteurTableau8 = 219;
// Activity 9: ten squares (the apostrophe is left out), seven words at most.
constexpr int kPremierCarre9 = 31;
// These are squares 31 to 40, with boxes Text1[1] to Text1[8] and Text1[0] kept apart.
constexpr int kCarres9 = 10;
constexpr int kMotsMax9 = 7;
constexpr int kZones9 = 8;

// Text1(1..derniere), made like element 0, 18 points of the display font.
void AjouteZones(Feuille4& ecran, int derniere) {
    // Text1[0] is the model. Only boxes from the vector's current size up to derniere are made,
    // each copying its font, palette and length limit, so a second call keeps the boxes already
    // there.
    QLineEdit& modele = *ecran.Text1[0];
    modele.setFont(ui::Police(Etat().PoliceEcran, 18, true));
    for (int i = static_cast<int>(ecran.Text1.size()); i <= derniere; ++i) {
        auto* zone = ui::CreeElement<QLineEdit>(&ecran, "Text1", i);
        zone->setFont(modele.font());
        zone->setPalette(modele.palette());
        zone->setMaxLength(modele.maxLength());
        zone->hide();
        ecran.Text1.push_back(zone);
    }
    // Whatever reaches a box, typed or not, goes through its typing rules.
    for (int i = 0; i <= derniere; ++i) {
        // The lambda holds ecran by reference and the box index by value, so each box hands its
        // keys to Text1_KeyPress with its own index.
        ui::FiltreSaisie(ecran.Text1[U(i)], [&ecran, i](const ui::EtatBoite& boite, char32_t tape) {
            return ecran.Text1_KeyPress(i, boite, tape);
        });
    }
    // Shown above the screen: it holds the focus while the card blinks, and
    // Tab never brings the pupil there.
    ui::PlacePixels(&modele, 0, -60, 100, 30);
    modele.setFocusPolicy(Qt::ClickFocus);
    modele.show();
}

// The accent squares: the letters of LettresAccents from the first, dark
// blue with white letters, in front of everything.
void PoseCarres(Feuille4& ecran, int premier, int nombre, bool bordure,
                const std::function<QPointF(int)>& place, QSizeF taille) {
    const QString lettres = ui::Q(ecran.LettresAccents);
    for (int n = 0; n < nombre; ++n) {
        QLabel* carre = ecran.Label1[U(premier + n)];
        // Turning off translucent and no-background drawing and turning on auto fill lets the dark
        // blue fill show.
        carre->setAttribute(Qt::WA_TranslucentBackground, false);
        carre->setAttribute(Qt::WA_NoSystemBackground, false);
        carre->setAutoFillBackground(true);
        ui::CouleurFond(carre, kBleuFonce);
        ui::CouleurTexte(carre, Qt::white);
        carre->setFont(ui::Police(Etat().PoliceEcran, 18, true));
        carre->setAlignment(Qt::AlignCenter);
        if (bordure) {
            carre->setFrameShape(QFrame::Box);
            carre->setLineWidth(1);
        }
        // Square n shows the n-th character of LettresAccents; past the end of that text, mid
        // gives an empty text.
        carre->setText(lettres.mid(n, 1));
        // place gives the design top left. In activity 8, square 0 is at (20, 385) and square 10
        // at (470, 385); in activity 9 the squares run five to a row, with square 7 at (500, 29).
        const QPointF coin = place(n);
        ui::PlacePixels(carre, coin.x(), coin.y(), taille.width(), taille.height());
        carre->show();
        carre->raise();
    }
}

// A box's length limit, changed without moving its caret or selection
// (a new limit puts the box's text in again).
void DefinitLimite(QLineEdit& zone, int limite) {
    // When the limit is unchanged nothing is done, and the caret is left alone.
    if (zone.maxLength() == limite) return;
    const int curseur = zone.cursorPosition();
    const int debut = zone.selectionStart();
    const int longueur = static_cast<int>(zone.selectedText().size());
    zone.setMaxLength(limite);
    // If the caret was at the selection's start, the selection is set from its end with a negative
    // length so the caret lands back at the start: with bc of abcd selected leftward, start and
    // caret are both 1, and setSelection(3, -2) restores it. With no selection, only the caret
    // position is put back.
    if (debut >= 0)
        zone.setSelection(debut == curseur ? debut + longueur : debut, debut == curseur ? -longueur : longueur);
    else
        zone.setCursorPosition(curseur);
}

// A box of one line of its font.
int HauteurZone(const QLineEdit& zone) { return zone.sizeHint().height(); }

}  // namespace

// ---------------------------------------------------------------- activity 8

void Feuille4::ChargeActivite8() {
    EtatCommun& e = Etat();
    // Labels up to 19 must exist before the squares are styled.
    AjouteEtiquettes(kPremierCarre8 + kCarres8 - 1);
    // Makes boxes 1 and 2 for the two words, plus the model box 0.
    AjouteZones(*this, 2);
    const QFont police18 = ui::Police(e.PoliceEcran, 18, true);

    Label1[0]->setFont(police18);
    Label1[0]->setText(ui::QLignes(Cp1252("Les lettres des mots sont mélangées.") + e.FinLigne + Cp1252("Écris ces mots.")));
    Label1[0]->adjustSize();
    Label1[0]->move(ui::PixelsPosition(10), ui::PixelsPosition(52));
    Label1[0]->show();

    ModuleCommun::PlaceImageDessins3(kTableau8);
    for (int j = 1; j <= 2; ++j) {
        // For word j: the board is Image1[j+6], the picture Picture1[j], the mixed letters
        // Label1[j+5], the determiner Label1[j], the final period Label1[j+2] and the right-answer
        // mark Image1[j+2].
        ui::BoiteImage* tableau = Image1[U(j + 6)];
        tableau->DefinitPicture(MDI1::Instance().image2[2]->Picture());
        ui::PlacePixels(tableau, kGaucheTableau8[j], kHautTableau8, 317, kHauteurTableau8);
        // Lowered so the picture, letters and box drawn over the board stay in front of it.
        tableau->lower();
        tableau->show();

        ui::PlacePixels(Picture1[U(j)], kGaucheDessin8[j], 139, 113, 105);

        QLabel* lettres = Label1[U(j + 5)];
        lettres->setFont(police18);
        lettres->setWordWrap(true);
        ui::CouleurTexte(lettres, kBleuFonce);
        ui::PlacePixels(lettres, kGaucheLettres8[j], 146, 121, 109);
        lettres->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        Label1[U(j)]->setFont(ui::Police(e.PoliceEcran, 24, true));
        Label1[U(j + 2)]->setFont(ui::Police(e.PoliceEcran, 24, true));
        Label1[U(j + 2)]->setText(QStringLiteral("."));
        Label1[U(j + 2)]->adjustSize();
        // The mark is only sized here; MarqueMotJuste places it beside the picture.
        ui::PlacePixels(Image1[U(j + 2)], 0, 0, 33, 33);
        Image1[U(j + 2)]->CopieDe(*MDI1::Instance().image2[0]);
    }

    PoseCarres(*this, kPremierCarre8, kCarres8, true, [](int n) { return QPointF(45 * (n + kPremierCarre8) - 385, 385); },
               QSizeF(24, 28));

    QLabel* indice = Label2[0];
    indice->setFont(ui::Police(e.PoliceEcran, 16, true));
    ui::CouleurTexte(indice, Qt::red);
    indice->setWordWrap(true);
    indice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its first line starts under the boards' lower edge, not across it.
    ui::PlacePixels(indice, 10, kHautTableau8 + kHauteurTableau8, 555, 74);
    indice->clear();
    indice->show();
}

void Feuille4::PresenteActivite8() {
    EtatCommun& e = Etat();
    // Reponse is the first word's item and ItemPrecedent1 the second's. ItemPrecedent2 and
    // ItemPrecedent3 keep them for the next picks, and Reponse and ItemPrecedent1 are later handed
    // to NoteMots.
    Reponse = ChoisitPremierMot8(ItemPrecedent2);
    ItemPrecedent2 = Reponse;
    ItemPrecedent1 = ChoisitSecondMot8(Reponse, ItemPrecedent3);
    ItemPrecedent3 = ItemPrecedent1;

    // Element 0 of both arrays is unused, so the indices match word numbers.
    std::array<std::string, 3> partieAffichee = {"", e.ItemsLecon[U(Reponse)], e.ItemsLecon[U(ItemPrecedent1)]};
    std::array<int, 3> pointFinal{};
    Label2[0]->clear();
    for (int j = 1; j <= 2; ++j) {
        // Hides the right-answer mark left from the previous item.
        Image1[U(j + 2)]->hide();
        LignesLecon::DecoupeMotAEcrire(j, partieAffichee[U(j)], pointFinal[U(j)]);
    }
    int nombreMots = 2;
    ModuleCommun::TrouveDessinsMots(nombreMots);
    DessinsDAvance(e.NumerosDessins, 1, 2);
    for (int j = 1; j <= 2; ++j) PresenteMot8(j, partieAffichee[U(j)], pointFinal[U(j)]);

    NbZones = 2;
    Image5[1]->show();
    // From here on NumerosDessins[j] holds word j's hint weight, not its picture: MontreIndice
    // stores each hint's weight there, and VerifieMots sums the weights for NoteMots.
    for (int j = 1; j <= 2; ++j) e.NumerosDessins[U(j)] = 0;
    Text1[1]->setFocus();
    Occupe = 0;
}

void Feuille4::PresenteMot8(int j, const std::string& partieAffichee, int pointFinal) {
    EtatCommun& e = Etat();
    const std::string& mot = e.MotsLecon[U(j)];
    MetDessin(Picture1[U(j)], e.NumerosDessins[U(j)], true);
    Picture1[U(j)]->show();

    // The determiner, then the box: wide enough for the word, within the board.
    QLabel* determinant = Label1[U(j)];
    const std::string d = ModuleCommun::SansBlancs(partieAffichee);
    // The box is meant to be 70 design pixels wider than the word in the determiner's 24-point
    // font.
    const double w = LargeurDesign(determinant->font(), mot) + 70;
    determinant->setText(ui::Q(d));
    determinant->adjustSize();
    determinant->move(ui::PixelsPosition(kGaucheDessin8[j]), ui::PixelsPosition(259));
    determinant->setVisible(!d.empty());
    // With no determiner, wd is -10 and the box starts at the picture's left: word 1 starts at 42
    // and is at most 235 wide. A 40-pixel determiner puts the box at 92 and caps its width at 185.
    const double wd = d.empty() ? -10 : determinant->width() / EchellePosition();

    QLineEdit* zone = Text1[U(j)];
    const double gauche = kGaucheDessin8[j] + wd + 10;
    const double largeur = std::min(w, 225 - wd);
    zone->setGeometry(ui::PixelsPosition(gauche), ui::PixelsPosition(256), ui::PixelsPosition(largeur),
                      HauteurZone(*zone));
    // The limit is kept in limitesZones_ so Text1_KeyPress can bring it back after an accent
    // square has pushed it up.
    limitesZones_[U(j)] = LongueurMaxZone(8, static_cast<int>(mot.size()));
    zone->setMaxLength(limitesZones_[U(j)]);
    zone->clear();
    zone->show();

    QLabel* point = Label1[U(j + 2)];
    if (pointFinal) {
        // The period follows the box, 6 pixels past its right edge.
        point->move(ui::PixelsPosition(gauche + largeur + 6), ui::PixelsPosition(259));
        point->show();
        point->raise();
    } else {
        point->hide();
    }

    Label1[U(j + 5)]->setText(ui::Q(MelangeLettres8(mot)));
    Label1[U(j + 5)]->show();
}

// ---------------------------------------------------------------- activity 9

void Feuille4::ChargeActivite9() {
    AjouteEtiquettes(kPremierCarre9 + kCarres9 - 1);
    AjouteZones(*this, kZones9);
    ui::PlacePixels(Image5[0], 584, 0, 49, 57);
    PoseCarres(*this, kPremierCarre9, kCarres9, false,
               [](int n) { return QPointF(450 + 25 * (n % 5), 1 + 28 * (n / 5)); }, QSizeF(23, 27));
    for (int j = 0; j <= kZones9; ++j) {
        ui::PlacePixels(Picture1[U(j)], 0, 0, 96, 91);
        ui::PlacePixels(Image1[U(j)], 0, 0, 33, 33);
        // Each word gets its own copy of the right-answer mark, which MarqueMotJuste places later.
        Image1[U(j)]->CopieDe(*MDI1::Instance().image2[0]);
    }
}

void Feuille4::PresenteActivite9() {
    EtatCommun& e = Etat();
    // Every word label from the last text is hidden and emptied.
    for (int k = 0; k <= LignesLecon::kDerniereEtiquette; ++k) {
        Label1[U(k)]->hide();
        Label1[U(k)]->clear();
    }
    for (int j = 1; j <= kZones9; ++j) Text1[U(j)]->hide();
    for (int j = 0; j <= kZones9; ++j) {
        Picture1[U(j)]->hide();
        Image1[U(j)]->hide();
    }

    Reponse = ChoisitPhrase9(ItemPrecedent1, ItemPrecedent2);
    ItemPrecedent2 = ItemPrecedent1;
    ItemPrecedent1 = Reponse;

    std::string ligne = e.ItemsLecon[U(Reponse)];
    // The text always ends with a period, so an empty one becomes just a period.
    if (ligne.empty() || ligne.back() != '.') ligne += '.';
    NbZones = 0;
    LignesLecon::EtiquettesMots etiquettes;
    // Words past the seventh are not asked: they show as words of the text.
    NbZones = LignesLecon::AnalyseTexte(ligne, LignesLecon::ModeAnalyse::Texte, etiquettes, kMotsMax9);
    // Pictures 1 to NbZones are readied with the same two extra arguments that MetDessin gets in
    // CouleTexte9.
    DessinsDAvance(e.NumerosDessins, 1, NbZones, 1395, 1320);
    // Labels 0 to derniere take the text pieces, and CouleTexte9 reads them back from the labels.
    for (int k = 0; k <= etiquettes.derniere; ++k) Label1[U(k)]->setText(ui::Q(etiquettes.textes[U(k)]));
    CouleTexte9(etiquettes.derniere + 1);

    Image5[1]->show();
    for (int j = 1; j <= NbZones; ++j) e.NumerosDessins[U(j)] = 0;
    // When there is no word to write, focus goes to the model box above the screen.
    Text1[NbZones > 0 ? 1 : 0]->setFocus();
    Occupe = 0;
}

// Lays the text out at the largest size at which it ends above 410: the
// word labels, and before its label the picture and box of each word.
void Feuille4::CouleTexte9(int nbEtiquettes) {
    EtatCommun& e = Etat();
    std::vector<std::string> textes(U(nbEtiquettes));
    // The label texts are turned back into Code Page 1252 std::string for the layout rules.
    for (int k = 0; k < nbEtiquettes; ++k) textes[U(k)] = ui::VersCp1252(Label1[U(k)]->text());
    std::vector<std::string> mots;
    std::vector<int> places;
    for (int j = 1; j <= NbZones; ++j) {
        mots.push_back(e.MotsLecon[U(j)]);
        places.push_back(e.NumerosChoix[U(j)]);
    }
    // The layout is measured with real font widths: the lambda gives a text's width in design
    // pixels at a given size.
    const CouleeTexte coulee = CouleTexte(textes, mots, places, [&e](const std::string& texte, int taille) {
        return LargeurDesign(ui::Police(e.PoliceEcran, taille, true), texte);
    });

    const QFont police = ui::Police(e.PoliceEcran, coulee.taille, true);
    for (int k = 0; k < nbEtiquettes; ++k) {
        QLabel* etiquette = Label1[U(k)];
        etiquette->setFont(police);
        etiquette->adjustSize();
        etiquette->move(ui::PixelsPosition(coulee.etiquettes[U(k)].x), ui::PixelsPosition(coulee.etiquettes[U(k)].y));
        ui::CouleurTexte(etiquette, Qt::black);
        etiquette->show();
    }
    for (int j = 1; j <= NbZones; ++j) {
        // Zones are numbered from 0, so word j's picture and box are in zones[j - 1].
        const ZoneTexte& place = coulee.zones[U(j - 1)];
        const std::string& mot = e.MotsLecon[U(j)];
        ui::BoiteImage* dessin = Picture1[U(j)];
        ui::PlacePixels(dessin, place.dessin.x, place.dessin.y, 96, 91);
        MetDessin(dessin, e.NumerosDessins[U(j)], true, 1395, 1320);
        dessin->show();

        QLineEdit* zone = Text1[U(j)];
        zone->setFont(police);
        zone->setGeometry(ui::PixelsPosition(place.boite.x), ui::PixelsPosition(place.boite.y),
                          ui::PixelsPosition(place.largeur), HauteurZone(*zone));
        // Activity 9 gives 9 as the first argument of LongueurMaxZone where activity 8 gives 8.
        limitesZones_[U(j)] = LongueurMaxZone(9, static_cast<int>(mot.size()));
        zone->setMaxLength(limitesZones_[U(j)]);
        // Each box starts with the word's first letter typed in; an empty word leaves the box
        // empty.
        zone->setText(ui::Q(mot.substr(0, 1)));
        zone->show();
        zone->raise();
    }
}

// ---------------------------------------------------------------- typing

char32_t Feuille4::Text1_KeyPress(int index, const ui::EtatBoite& boite, char32_t tape) {
    const int activite = Etat().Activite;
    // Keys in other activities, or from a box index outside Text1, pass through unchanged.
    if ((activite != 8 && activite != 9) || index < 0 || index >= static_cast<int>(Text1.size())) return tape;
    // JugeFrappe is given whether the screen is busy, the key as text, and the box's text and
    // caret.
    const Frappe frappe = JugeFrappe(Occupe != 0, QString::fromUcs4(&tape, 1), boite.texte, boite.position);
    // Typing hides the hint: the label in activity 8, and the red box Picture1[0] in activity 9.
    if (frappe.cacheIndice) {
        if (activite == 8)
            Label2[0]->clear();
        else
            Picture1[0]->hide();
    }
    // Returning 0 instead of the key keeps the key out of the box.
    if (frappe.avalee) return 0;
    // Past an accent square the box's limit holds again.
    QLineEdit* zone = Text1[U(index)];
    // The limit becomes the larger of the stored one and the current length: a limit of 10 with 11
    // letters after an accent becomes 11, so the text is not cut.
    if (index < static_cast<int>(limitesZones_.size()) && limitesZones_[U(index)] > 0)
        DefinitLimite(*zone, std::max(limitesZones_[U(index)], static_cast<int>(zone->text().size())));
    return tape;
}

void Feuille4::CarreAccent(int index) {
    const int premier = Etat().Activite == 8 ? kPremierCarre8 : kPremierCarre9;
    // The clicked label's index minus the activity's first square gives the letter's place in
    // LettresAccents.
    const int lettre = index - premier;
    const QString lettres = ui::Q(LettresAccents);
    const int nombre = Etat().Activite == 8 ? kCarres8 : kCarres9;
    // Nothing happens while busy, for an index outside the squares or the letters, or with no box
    // active; box 0 counts as no box.
    if (Occupe || lettre < 0 || lettre >= nombre || lettre >= lettres.size() || ZoneActive <= 0 ||
        ZoneActive >= static_cast<int>(Text1.size()))
        return;
    QLineEdit* zone = Text1[U(ZoneActive)];
    // The letter goes in at the selection's start when text is selected, and otherwise at the
    // caret.
    const int p = zone->hasSelectedText() ? zone->selectionStart() : zone->cursorPosition();
    const QString texte = InsereLettre(zone->text(), p, lettres[lettre]);
    // The box's limit is for the keyboard: the letter goes in all the same.
    DefinitLimite(*zone, std::max(zone->maxLength(), static_cast<int>(texte.size())));
    zone->setText(texte);
    // setText moves the caret to the end; the keys sent to the focused box bring it back to just
    // after the new letter, at p + 1.
    ui::EnvoieToucheAuFocus(ui::kToucheDebut);
    ui::EnvoieToucheAuFocus(ui::kToucheDroite, p + 1);
}

// ---------------------------------------------------------------- checking

void Feuille4::VerifieMots() {
    EtatCommun& e = Etat();
    const int activite = e.Activite;
    auto tape = [this](int j) { return ui::VersCp1252(Text1[U(j)]->text()); };
    for (int j = 1; j <= NbZones; ++j) {
        // The first box that ZoneVide finds empty takes the focus, and nothing is judged.
        if (!ZoneVide(activite, tape(j))) continue;
        Text1[U(j)]->setFocus();
        Occupe = 0;
        return;
    }
    int faux = 0;
    for (int j = 1; j <= NbZones; ++j) {
        // A word already found was cleared by MarqueMotJuste, so its box is skipped on later
        // checks.
        if (e.MotsLecon[U(j)].empty()) continue;
        // Right words are marked as they are met, but only the first wrong one, faux, gets a hint.
        if (MotJuste(tape(j), e.MotsLecon[U(j)]))
            MarqueMotJuste(j);
        else if (faux == 0)
            faux = j;
    }
    if (faux != 0) {
        MontreIndice(faux);
        Occupe = 0;
        return;
    }
    int somme = 0;
    // The hint weights stored in NumerosDessins add up to the score given to NoteMots.
    for (int j = 1; j <= NbZones; ++j) somme += e.NumerosDessins[U(j)];
    const ReglesFeuille4::SuiteItem suite = NoteMots(activite, somme, NbZones, Reponse, ItemPrecedent1);
    // Unless the rules return Rien, focus goes to the model box above the screen and away from
    // every answer box.
    if (suite != ReglesFeuille4::SuiteItem::Rien) Text1[0]->setFocus();
    SuiteCarte(suite);
}

void Feuille4::MarqueMotJuste(int j) {
    EtatCommun& e = Etat();
    // The mark is placed from the picture's position. In activity 8, a picture at (42, 139) puts
    // it at (212, 169), beside the mixed letters it clears; in activity 9 it covers the picture,
    // which is hidden.
    const QPointF dessin = PlaceDesign(Picture1[U(j)]);
    ui::BoiteImage* marque = nullptr;
    if (e.Activite == 8) {
        Label1[U(j + 5)]->clear();
        marque = Image1[U(j + 2)];
        ui::PlacePixels(marque, dessin.x() + 170, dessin.y() + 30, 33, 33);
    } else {
        Picture1[U(j)]->hide();
        marque = Image1[U(j)];
        ui::PlacePixels(marque, dessin.x() + 30, dessin.y() + 30, 33, 33);
    }
    marque->show();
    marque->raise();
    // Emptying the word marks it as done for VerifieMots.
    e.MotsLecon[U(j)].clear();
}

void Feuille4::MontreIndice(int j) {
    EtatCommun& e = Etat();
    QLineEdit* zone = Text1[U(j)];
    // ConstruitIndice is given the typed text, the word and the weight so far, and its new weight
    // replaces the old one.
    const Indice indice = ConstruitIndice(e.Activite, ui::VersCp1252(zone->text()), e.MotsLecon[U(j)],
                                          e.NumerosDessins[U(j)]);
    e.NumerosDessins[U(j)] = indice.poids;
    if (e.Activite == 8) {
        Label2[0]->setText(ui::QLignes(indice.texte));
        zone->setFocus();
        return;
    }
    zone->setFocus();

    // A red box with the hint in white, as wide as its longest line, under
    // the text or above a box of the last line.
    ui::BoiteImage* boite = Picture1[0];
    boite->raise();
    const QFont police = ui::Police(e.PoliceEcran, 14, true);
    const QFontMetrics mesure(police);
    // This is 200 twips in pixels at the layout scale: at scale 1 and 15 twips per pixel it is
    // about 13.3.
    const double marge = 200 * EchellePosition() / ui::TwipsParPixel();
    // FinLigne is added before splitting so the last line ends like the others.
    const std::vector<std::string> lignes = LignesIndice(indice.texte + e.FinLigne);
    int plusLongue = 0;
    for (const std::string& ligne : lignes) plusLongue = std::max(plusLongue, mesure.horizontalAdvance(ui::Q(ligne)));
    // A box below 300, on the text's last line, puts the hint above it at 188; any other box puts
    // it at 350.
    const double haut = zone->y() > ui::PixelsPosition(300) ? 188 : 350;
    boite->setGeometry(ui::PixelsPosition(100), ui::PixelsPosition(haut), plusLongue + static_cast<int>(2 * marge),
                       ui::PixelsPosition(75));
    boite->DefinitCouleurFond(Qt::red);
    // The picture is emptied so that Cls leaves only the red fill to draw on.
    boite->DefinitPicture(QImage());
    boite->Cls();
    boite->Dessine([&](QPainter& peintre) {
        peintre.setFont(police);
        peintre.setPen(Qt::white);
        // Line i's baseline is the margin, plus i line heights, plus the ascent.
        for (std::size_t i = 0; i < lignes.size(); ++i)
            peintre.drawText(QPointF(marge, marge + static_cast<double>(i) * mesure.height() + mesure.ascent()),
                             ui::Q(lignes[i]));
    });
    boite->show();
}
