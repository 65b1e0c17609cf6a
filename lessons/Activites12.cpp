// Activities 1 and 2 of the player: find the picture whose word holds the
// lesson's sound; find the picture of a word seen flashing under it.

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/Dictionnaire.h"
#include "lessons/Feuille4.h"
#include "lessons/ReglesFeuille4.h"
#include "ui/Echelle.h"
#include "ui/Texte.h"

namespace {

// Label 100 goes between the quotes of the instruction, so trailing spaces would show before the
// closing quote.
std::string SansBlancsFinaux(std::string texte) {
    while (!texte.empty() && texte.back() == ' ') texte.pop_back();
    return texte;
}

// Left of picture k: activity 1 has five in a row, activity 2 three.
double GaucheImage1(int k) { return 125 * k - 114; }
// The three pictures are 192 apart, at 72, 264 and 456 for k from 1 to 3. Activity 1's five lie at
// 11, 136, 261, 386 and 511.
double GaucheImage2(int k) { return 192 * k - 120; }

}  // namespace

// ---------------------------------------------------------------- activity 1

void Feuille4::ChargeActivite1() {
    // Four labels are added with the first one's font and palette, one for the word under each
    // choice picture. PresenteActivite1 uses Label2 0 to 4.
    EtatCommun& e = Etat();
    for (int i = 1; i <= 4; ++i) {
        auto* mot = ui::CreeElement<QLabel>(this, "Label2", i);
        mot->setFont(Label2[0]->font());
        mot->setAttribute(Qt::WA_TranslucentBackground);
        mot->setPalette(Label2[0]->palette());
        mot->hide();
        Label2.push_back(mot);
    }
    const QFont police = ui::Police(e.PoliceEcran, 24, true);
    for (int i = 0; i <= 2; ++i) {
        Label1[i]->setFont(police);
        Label1[i]->clear();
        Label1[i]->show();
    }
    // Label 100 holds the lesson's sound, which the instruction quotes.
    const std::string son = SansBlancsFinaux(e.EtiquettesLecons[100]);
    Label1[0]->setText(ui::QLignes(Cp1252("Cliquer sur le dessin qui") + e.FinLigne +
                                Cp1252("contient le son « ") + son + Cp1252(" ».")));
    Label1[0]->adjustSize();
    Label1[0]->move(ui::PixelsPosition(190), ui::PixelsPosition(80));

    // Picture 0 is the model at the top left. Pictures 1 to 5 are the choices on the row at 260,
    // each with its mark 40 to the right and 112 below.
    ui::PlacePixels(Picture1[0], 40, 64, 113, 105);
    Picture1[0]->show();
    for (int k = 1; k <= 5; ++k) {
        ui::PlacePixels(Picture1[k], GaucheImage1(k), 260, 113, 105);
        Picture1[k]->show();
        ui::PlacePixels(Image1[k - 1], GaucheImage1(k) + 40, 260 + 112, 33, 33);
    }

    // Items 2 to 30 are copied into MotsLecon and all 30 slots are looked up in one call. The
    // model picture then uses slot 1's number and is captioned in red with item 1.
    for (int i = 2; i <= 30; ++i) e.MotsLecon[i] = e.ItemsLecon[i];
    int nombreMots = 30;
    ModuleCommun::TrouveDessinsMots(nombreMots);

    DessinsDAvance(e.NumerosDessins, 1, 1);
    MetDessin(Picture1[0], e.NumerosDessins[1], true);
    ui::CouleurTexte(Label1[1], Qt::red);
    Label1[1]->setText(ui::Q(e.ItemsLecon[1]));
    CentreEtiquette(Label1[1], 95, 168);
}

void Feuille4::PresenteActivite1() {
    EtatCommun& e = Etat();
    Label1[2]->clear();
    ErreursItem = 0;
    // ChoisitItem1 is given the last two items. The history shifts after the choice, so the next
    // call sees this item and the one before it.
    ItemCourant = ReglesFeuille4::ChoisitItem1(ItemPrecedent1, ItemPrecedent2);
    e.MotsLecon[1] = e.ItemsLecon[ItemCourant];
    ItemPrecedent2 = ItemPrecedent1;
    ItemPrecedent1 = ItemCourant;
    // After PlaceChoix1, the five choices are read from NumerosChoix and EtiquettesLecons 1 to 5.
    // JugeActivite1 compares those labels with MotsLecon[1].
    ReglesFeuille4::PlaceChoix1(ItemCourant);
    DessinsDAvance(e.NumerosChoix, 1, 5);
    for (int k = 1; k <= 5; ++k) {
        MetDessin(Picture1[k], e.NumerosChoix[k], true);
        QLabel* mot = Label2[k - 1];
        mot->setText(ui::Q(e.EtiquettesLecons[k]));
        CentreEtiquette(mot, GaucheImage1(k) + 56, 410);
        mot->show();
    }
    // The next items show the lesson's other pictures.
    DessinsDeLaLeconDAvance(30);
    // Occupe goes back to 0 only when the screen is ready. The judges set it to -1 while they
    // work.
    Occupe = 0;
}

void Feuille4::JugeActivite1(int index) {
    EtatCommun& e = Etat();
    // A label already cleared belongs to a choice already rejected, so clicking it again does
    // nothing.
    if (index < 1 || index > 5 || e.EtiquettesLecons[index].empty()) return;
    Occupe = -1;
    if (e.EtiquettesLecons[index] != e.MotsLecon[1]) {
        e.EtiquettesLecons[index].clear();
        ErreursItem += 1;
        MetMarque(index - 1, true);
        Clignote(Image1[index - 1], 7, 0.3);
        // Only the first two errors of an item cost 5 points each, so an item loses at most 10.
        if (ErreursItem < 3) e.Note -= 5;
        Occupe = 0;
        return;
    }
    for (int i = 0; i <= 4; ++i) {
        MetMarque(i, false);
        Label2[i]->clear();
    }
    if (ErreursItem == 0) {
        QLabel* mot = Label1[2];
        mot->setText(ui::Q(e.MotsLecon[1]));
        mot->adjustSize();
        const int largeur = mot->width();
        // The word is centred under the picture's middle (left + 56), kept at 4 or more from the
        // left, and pulled back if it would pass 636. Picture 5's middle is 567, so a 200-wide
        // word would end at 667 and is moved to start at 434.
        int gauche = std::max(ui::PixelsPosition(GaucheImage1(index) + 56) - largeur / 2, ui::PixelsPosition(4));
        if (gauche + largeur > ui::PixelsPosition(636)) gauche = ui::PixelsPosition(634) - largeur;
        mot->move(gauche, ui::PixelsPosition(260 + 112));
        e.DessinsFiche += 1;
        // The count is tested for above 9 before the item is noted and the sheet blinks, and for
        // exactly 9 after. Reaching 9 ends the lesson after the blinks; reaching 10 ends it before
        // them.
        if (e.DessinsFiche > 9) FinLecon();
        ReglesFeuille4::NoteItemReussi(ItemCourant);
        ClignoteFiche(0);
        ClignoteFiche(0);
        if (e.DessinsFiche == 9) FinLecon();
    } else if (ErreursItem >= 2 && e.DessinsFiche > 0) {
        e.DessinsFiche -= 1;
        ClignoteFiche(1);
    }
    ProchainExercice(1);
}

// ---------------------------------------------------------------- activity 2

void Feuille4::ChargeActivite2() {
    // The three marks are set to the wrong-answer mark and hidden until a miss. Label1 4 is the
    // word to find, in larger blue text, Label1 0 is the instruction, and Label1 1 to 3 are the
    // words under the pictures. Items 1 to 12 are looked up.
    EtatCommun& e = Etat();
    for (int k = 1; k <= 3; ++k) {
        ui::PlacePixels(Picture1[k], GaucheImage2(k), 120, 113, 105);
        ui::PlacePixels(Image1[k], GaucheImage2(k) + 40, 232, 33, 33);
        MetMarque(k, true);
        Image1[k]->hide();
    }
    for (int i = 0; i <= 4; ++i) Label1[i]->setFont(ui::Police(e.PoliceEcran, 24, true));
    Label1[0]->setFont(ui::Police(e.PoliceEcran, 18, true));
    Label1[4]->setFont(ui::Police(e.PoliceEcran, 30, true));
    ui::CouleurTexte(Label1[4], Qt::blue);
    Label1[0]->setText(QStringLiteral("Cliquer sur le dessin du mot ..."));
    Label1[0]->adjustSize();
    Label1[0]->move(ui::PixelsPosition(20), ui::PixelsPosition(280));

    for (int i = 1; i <= 12; ++i) e.MotsLecon[i] = e.ItemsLecon[i];
    int nombreMots = 12;
    ModuleCommun::TrouveDessinsMots(nombreMots);
}

void Feuille4::PresenteActivite2() {
    EtatCommun& e = Etat();
    for (int i = 0; i <= 4; ++i) {
        Picture1[i]->hide();
        Label1[i]->hide();
        Image1[i]->hide();
    }
    ErreursItem = 0;
    ItemCourant = ReglesFeuille4::ChoisitItem2();
    const int precedents[3] = {ItemPrecedent1, ItemPrecedent2, ItemPrecedent3};
    // PlaceChoix2 is given the last three choices. After it, the new NumerosChoix 1 to 3 become
    // that history in reverse order.
    ReglesFeuille4::PlaceChoix2(ItemCourant, precedents);
    ItemPrecedent3 = e.NumerosChoix[1];
    ItemPrecedent2 = e.NumerosChoix[2];
    ItemPrecedent1 = e.NumerosChoix[3];
    // Melange2 gives the position, 1 to 3, of the right picture. JugeActivite2 compares the
    // clicked index with it, and Label1 4 shows its label.
    Reponse = ReglesFeuille4::Melange2();

    DessinsDAvance(e.NumerosChoix, 1, 3);
    for (int k = 1; k <= 3; ++k) {
        MetDessin(Picture1[k], e.NumerosChoix[k], true);
        QLabel* mot = Label1[k];
        mot->setText(ui::Q(" " + e.EtiquettesLecons[k] + " "));
        mot->adjustSize();
        const int largeur = mot->width();
        int gauche = ui::PixelsPosition(GaucheImage2(k) + 56) - largeur / 2;
        // The word is centred under the picture's middle, then kept inside 4 to 637. For k = 3 the
        // middle is 512, so a 260-wide word would start at 382 and is moved to 377.
        gauche = std::min(gauche, ui::PixelsPosition(637) - largeur);
        gauche = std::max(gauche, ui::PixelsPosition(4));
        mot->move(gauche, ui::PixelsPosition(224));
        Picture1[k]->show();
        // With 4 steps, the word is shown, hidden, shown, hidden. The 2 steps after the preload
        // show it once more and leave it hidden.
        MontreMotExpose(k, 4);
    }
    // The next items show the lesson's other pictures.
    DessinsDAvance(e.NumerosDessins, 1, 12);
    for (int k = 1; k <= 3; ++k) MontreMotExpose(k, 2);

    Label1[0]->show();
    Label1[4]->setText(ui::Q(e.EtiquettesLecons[Reponse]));
    CentreEtiquette(Label1[4], 320, 320);
    Label1[4]->show();
    Occupe = 0;
}

// On odd steps the word is shown and on even steps hidden, with each step lasting
// DureeExposition(s, delay). An even count of steps leaves the word hidden.
void Feuille4::MontreMotExpose(int k, int etapes) {
    for (int s = 1; s <= etapes; ++s) {
        Label1[k]->setVisible(s % 2 == 1);
        Pause(ReglesFeuille4::DureeExposition(s, Etat().DelaiExposition));
    }
}

void Feuille4::JugeActivite2(int index) {
    EtatCommun& e = Etat();
    if (index < 1 || index > 3 || e.EtiquettesLecons[index].empty()) return;
    Occupe = -1;
    if (index != Reponse) {
        e.EtiquettesLecons[index].clear();
        ErreursItem += 1;
        // As in activity 1, only the first two errors cost points.
        if (ErreursItem < 3) e.Note -= 5;
        Clignote(Image1[index], 7, 0.3);
        Occupe = 0;
        return;
    }
    // Only the right word stays on screen.
    for (int i = 0; i <= 4; ++i) Label1[i]->hide();
    Label1[Reponse]->show();
    if (ErreursItem == 0) {
        e.DessinsFiche += 1;
        ReglesFeuille4::NoteItemReussi(ItemCourant);
        // The sheet blinks only while the count is below 10. The lesson ends at 9 or more.
        if (e.DessinsFiche < 10) {
            ClignoteFiche(0);
            ClignoteFiche(0);
        }
        if (e.DessinsFiche >= 9) FinLecon();
    } else {
        // PauseOuPerte is told whether the item had exactly one error.
        PauseOuPerte(ErreursItem == 1);
    }
    ProchainExercice(1);
}
