// The player's frame: layout, card, pauses, picture buttons, keys, quitting.

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "lessons/ReglesFeuille4.h"
#include "tests/lessons/Feuille4Outils.h"
#include "ui/Echelle.h"
#include "ui/EspaceTravail.h"

namespace {

using namespace test4;

class Feuille4Cadre : public test::ProgrammeTest {};

// Sends one synthetic mouse event, synchronously, at the centre of the control. A release reports
// no button still held. A press or double click reports the left button held.
void EnvoieSouris(QWidget* controle, QEvent::Type type) {
    const QPointF point = controle->rect().center();
    QMouseEvent evenement(type, point, controle->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(controle, &evenement);
}

// At scale 2 the loaded player becomes screen 4. It disables the lesson, manager and second
// information menus, and leaves help enabled.
TEST_F(Feuille4Cadre, LoadLaysOutTheCardTheButtonsAndTheMenus) {
    PrepareFenetre(2);
    LeconActivite2();
    Feuille4* ecran = ChargeLecteur();
    ASSERT_NE(ecran, nullptr);
    MDI1& fenetre = MDI1::Instance();
    EXPECT_EQ(Etat().EcranCourant, 4);
    EXPECT_FALSE(fenetre.lecons->isEnabled());
    EXPECT_FALSE(fenetre.gestionnaire->isEnabled());
    EXPECT_FALSE(fenetre.infor[1]->isEnabled());
    EXPECT_TRUE(fenetre.aide->isEnabled());

    // The form's design size is 638 by 460, so at scale 2 the expected size is 1276 by 920.
    EXPECT_EQ(ecran->size(), QSize(2 * 638, 2 * 460));
    EXPECT_EQ(ecran->Shape1->geometry(), QRect(12, 12, 746, 90));
    ASSERT_EQ(ecran->Image2.size(), 9u);
    ASSERT_EQ(ecran->Line1.size(), 8u);
    // Each picture cell of the card steps 41 design units to the right; for example, cell 8 sits
    // at x = 2 * (41 * 8 + 10) = 676, y 20, 70 pixels square.
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(ecran->Image2[i]->geometry(), QRect(2 * (41 * i + 10), 20, 70, 70));
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(ecran->Line1[i]->x() + ecran->Line1[i]->width() / 2, 2 * (41 * i + 49)) << i;
        EXPECT_TRUE(ecran->Line1[i]->isVisible());
    }
    ASSERT_EQ(ecran->Image5.size(), 3u);
    // The three picture buttons are listed in design units and doubled for scale 2 in the check
    // below.
    const QPoint places[3] = {{584, 4}, {479, 4}, {532, 4}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ecran->Image5[i]->pos(), 2 * places[i]);
        EXPECT_TRUE(ecran->Image5[i]->isVisible());
    }
    // The accent letters are compared as Windows-1252 bytes, the encoding the shared state holds.
    EXPECT_EQ(ecran->LettresAccents, Cp1252("àâéèêîôùûç'"));
    EXPECT_EQ(ecran->objectName(), "Feuille4");
    // Controls of a control array are found by their name with the index in parentheses.
    EXPECT_NE(ecran->findChild<QWidget*>("Picture1(8)"), nullptr);
    EXPECT_NE(ecran->findChild<QWidget*>("Label1(11)"), nullptr);
}

// At scale 2.25 the window is unmaximised and set to 1920 by 1080. The events run first so the
// work area takes that size before the lesson loads.
TEST_F(Feuille4Cadre, ShowsInTheCentredDesignAreaFromItsFirstWait) {
    PrepareFenetre(2.25);
    MDI1& fenetre = MDI1::Instance();
    fenetre.setWindowState(Qt::WindowNoState);
    fenetre.setGeometry(0, 0, 1920, 1080);
    QCoreApplication::processEvents();
    LeconActivite2();
    QPoint place;
    QColor autour;
    // The first word flashes while the player is still loading, before the tiling.
    ui::Horloge::SurAttente([&] {
        place = Lecteur()->pos();
        autour = static_cast<ui::EspaceTravail*>(fenetre.zone())->Fond();
    });
    ASSERT_NE(ChargeLecteur(), nullptr);
    // A 1440-wide design area centred in 1920 pixels starts at (1920 - 1440) / 2 = 240, at the
    // top.
    EXPECT_EQ(place, QPoint((1920 - 1440) / 2, 0));
    EXPECT_EQ(autour, QColor(0, 192, 192));
}

TEST_F(Feuille4Cadre, ResumedLessonShowsTheEarnedPicturesExceptInActivity3) {
    struct Cas {
        int activite;
        int dessins;
        int montres;
    };
    // In activity 1 a resumed lesson keeps its 4 earned pictures and its item history. In activity
    // 3 both are reset to none.
    for (const Cas& c : {Cas{1, 4, 4}, Cas{3, 4, 0}}) {
        test::RemetProgrammeAZero();
        PrepareFenetre();
        LeconActivite1();
        Etat().Activite = c.activite;
        Etat().DessinsFiche = c.dessins;
        Etat().HistoriqueItems = "234";
        Feuille4* ecran = ChargeLecteur();
        ASSERT_NE(ecran, nullptr);
        // Only the first `montres` cells are visible; every later cell up to index 8 stays hidden.
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(ecran->Image2[i]->isVisible(), i < c.montres) << c.activite;
        EXPECT_EQ(Etat().DessinsFiche, c.montres);
        EXPECT_EQ(Etat().HistoriqueItems, c.activite == 3 ? "" : "234");
    }
}

TEST_F(Feuille4Cadre, CardPictureAvoidsTheLast35Drawn) {
    // The three probes fix the reward numbering at its first, 33rd and 48th entries.
    EXPECT_EQ(ReglesFeuille4::NumeroRecompense(1), 1);
    EXPECT_EQ(ReglesFeuille4::NumeroRecompense(33), 589);
    EXPECT_EQ(ReglesFeuille4::NumeroRecompense(48), 951);
    std::string historique;
    // The history holds one character per drawn index, 48 + k, here indices 1 to 35. Only indices
    // 36 to 48 stay free to draw.
    for (int k = 1; k <= 35; ++k) historique += static_cast<char>(48 + k);
    std::set<int> libres;
    for (int k = 36; k <= 48; ++k) libres.insert(ReglesFeuille4::NumeroRecompense(k));
    // For 100 seeds, each draw lands on a free picture. The history drops its oldest entry and
    // appends the new one, so its length stays 35.
    for (std::uint32_t graine = 1; graine <= 100; ++graine) {
        ui::Graine(graine);
        Etat().HistoriqueRecompense = historique;
        const int dessin = ReglesFeuille4::TireRecompense();
        EXPECT_TRUE(libres.count(dessin)) << dessin;
        const std::string& apres = Etat().HistoriqueRecompense;
        ASSERT_EQ(apres.size(), 35u);
        EXPECT_EQ(apres.substr(0, 34), historique.substr(1));
        EXPECT_GE(apres.back(), 48 + 36);
    }
}

TEST_F(Feuille4Cadre, EachLoadDrawsTheCardPictureAgain) {
    PrepareFenetre();
    LeconActivite1();
    ChargeLecteur();
    ui::Ecrans::Decharge("Feuille4");
    // Advancing the clock by zero lets the pending unload finish before the second load.
    ui::Horloge::Avance(0);
    ChargeLecteur();
    // One draw per load: two loads leave two different entries.
    EXPECT_EQ(Etat().HistoriqueRecompense.size(), 2u);
    EXPECT_NE(Etat().HistoriqueRecompense[0], Etat().HistoriqueRecompense[1]);
}

TEST_F(Feuille4Cadre, GainBlinksTwoSecondsLossTwoPointFour) {
    struct Cas {
        int perte;
        int dessins;
        int cellule;
        qint64 duree;
        bool montre;
    };
    // A gain blinks for 2000 ms and leaves its cell shown. A loss blinks for 2400 ms and leaves it
    // hidden. With no drawings, a gain blinks cell 0.
    const Cas cas[] = {{0, 3, 2, 2000, true}, {1, 2, 2, 2400, false}, {0, 0, 0, 2000, true}};
    PrepareFenetre();
    LeconActivite1();
    Feuille4* ecran = ChargeLecteur();
    for (const Cas& c : cas) {
        EXPECT_EQ(ReglesFeuille4::CelluleClignotee(c.perte, c.dessins), c.cellule);
        Etat().DessinsFiche = c.dessins;
        const qint64 debut = ui::Horloge::Millisecondes();
        ecran->ClignoteFiche(c.perte);
        // The durations are measured on the test clock, so the blink's waits are counted exactly.
        EXPECT_EQ(ui::Horloge::Millisecondes() - debut, c.duree);
        EXPECT_EQ(ecran->Image2[c.cellule]->isVisible(), c.montre);
    }
}

TEST_F(Feuille4Cadre, PauseDisablesTheRestartItemMeanwhile) {
    PrepareFenetre();
    LeconActivite1();
    Feuille4* ecran = ChargeLecteur();
    QAction* redemarrer = MDI1::Instance().quitter[0];
    bool pendant = true;
    ui::Horloge::SurAttente([&] { pendant = redemarrer->isEnabled(); });
    const qint64 debut = ui::Horloge::Millisecondes();
    // A pause of 1.5 seconds advances the test clock by 1500 ms. The hook samples the restart item
    // during that wait.
    ecran->Pause(1.5);
    EXPECT_EQ(ui::Horloge::Millisecondes() - debut, 1500);
    EXPECT_FALSE(pendant);
    EXPECT_TRUE(redemarrer->isEnabled());
}

TEST_F(Feuille4Cadre, QuitDuringTheCardBlinkKeepsTheLessonInProgress) {
    PrepareFenetre();
    LeconActivite1();
    Feuille4* ecran = ChargeLecteur();
    // Item 1 is the example, so the first click answers item 2.
    Clique(ecran->Picture1[PositionJuste1()]);  // item 2, right: one picture
    const int fausse = PositionFausse(PositionJuste1(), 5);
    Clique(ecran->Picture1[fausse]);  // item 3: one error
    Clique(ecran->Picture1[PositionJuste1()]);  // item 3 right: the card does not change, item 4 comes
    // The quit click on Image5[0] is armed for the next wait, which comes during item 4's blink.
    ui::Horloge::SurAttente([&] { Clique(ecran->Image5[0]); });
    Clique(ecran->Picture1[PositionJuste1()]);  // item 4 right: quit while its picture blinks
    EXPECT_TRUE(ui::ProgrammeTermine());
    // Quitting mid-blink leaves the state as it was before item 4's picture was added. The single
    // error on item 3 has cost 5 points.
    EXPECT_EQ(Etat().DessinsFiche, 2);
    EXPECT_EQ(Etat().Note, 95);
    EXPECT_EQ(Etat().RangItem, 4);
    EXPECT_EQ(Etat().HistoriqueItems, "24");
    EXPECT_EQ(ecran->ItemCourant, 4) << "no item after the quit";
}

TEST_F(Feuille4Cadre, AnErrorWhileJudgingEndsTheProgram) {
    PrepareFenetre();
    LeconActivite1();
    Feuille4* ecran = ChargeLecteur();
    // The wrong mark's blink waits: an error raised there ends the program.
    ui::Horloge::SurAttente([] { throw std::runtime_error("panne"); });
    Clique(ecran->Picture1[PositionFausse(PositionJuste1(), 5)]);
    EXPECT_TRUE(ui::ProgrammeTermine());
    // The restart item is enabled again even though the judging ended in an error.
    EXPECT_TRUE(MDI1::Instance().quitter[0]->isEnabled());
}

TEST_F(Feuille4Cadre, PressedLookAndDoubleClickOnTheTortoise) {
    PrepareFenetre();
    LeconActivite2();
    Feuille4* ecran = ChargeLecteur();
    // The tortoise is the middle entry of the three picture buttons.
    ui::BoiteImage* tortue = ecran->Image5[1];
    const QImage normale = tortue->Image();
    EnvoieSouris(tortue, QEvent::MouseButtonPress);
    EXPECT_NE(tortue->Image(), normale);
    EnvoieSouris(tortue, QEvent::MouseButtonRelease);
    EXPECT_EQ(tortue->Image(), normale);
    // PrepareFenetre set the exposure delay to 3; one release on the tortoise brings it to 3.9.
    EXPECT_NEAR(Etat().DelaiExposition, 3.9, 1e-9);

    // A double click: press, release, double click, release; each release acts.
    EnvoieSouris(tortue, QEvent::MouseButtonPress);
    EnvoieSouris(tortue, QEvent::MouseButtonRelease);
    EnvoieSouris(tortue, QEvent::MouseButtonDblClick);
    EnvoieSouris(tortue, QEvent::MouseButtonRelease);
    EXPECT_EQ(tortue->Image(), normale);
    // After the double click's two further releases the delay stands at 5.
    EXPECT_DOUBLE_EQ(Etat().DelaiExposition, 5);
}

TEST_F(Feuille4Cadre, KeysInAnAnswerBoxWaitWhileBusy) {
    PrepareFenetre();
    LeconActivite1();
    Feuille4* ecran = ChargeLecteur();
    QLineEdit* zone = ecran->Text1[0];
    // With Occupe at -1 the box takes neither the letter nor Return. With Occupe at 0, typing
    // reaches it again.
    ecran->Occupe = -1;
    QTest::keyClick(zone, Qt::Key_A);
    QTest::keyClick(zone, Qt::Key_Return);
    EXPECT_EQ(zone->text(), "");
    ecran->Occupe = 0;
    QTest::keyClick(zone, Qt::Key_A);
    EXPECT_EQ(zone->text(), "a");
}

TEST_F(Feuille4Cadre, AnswerBoxTypesPrintedCharactersAndGoesOnWithEnterOrDown) {
    PrepareFenetre();
    // Activity 8, lesson 1, is set up without loading its items. The answer box is shown by hand
    // so it can take keys.
    LeconEnCours(8, 1);
    Feuille4* ecran = ChargeLecteur();
    ASSERT_NE(ecran, nullptr);
    QLineEdit* zone = ecran->Text1[0];
    zone->show();
    ecran->Occupe = 0;
    // "(" and "&" carry the codes of Down and Up on a French keyboard: they
    // are typed, and never taken as the Continue keys.
    test::Tape(zone, "(&");
    ui::Horloge::Avance(0);
    EXPECT_EQ(zone->text(), "(&");
    for (Qt::Key touche : {Qt::Key_ParenLeft, Qt::Key_Ampersand})
        EXPECT_FALSE(ecran->Text1_KeyDown(0, touche)) << touche;
    for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down})
        EXPECT_TRUE(ecran->Text1_KeyDown(0, touche)) << touche;
    ui::Horloge::Avance(0);
}

TEST_F(Feuille4Cadre, ClickOnTheBackgroundClosesTheReport) {
    PrepareFenetre();
    LeconActivite1();
    Feuille4* ecran = ChargeLecteur();
    // BilanOuvert at -1 marks the report as open; a click on the screen's background resets it to
    // 0.
    Etat().BilanOuvert = -1;
    QTest::mouseClick(ecran, Qt::LeftButton, {}, QPoint(600, 200));
    EXPECT_EQ(Etat().BilanOuvert, 0);
    // A press on any of its controls brings the screen to the front as well.
    Etat().BilanOuvert = -1;
    Clique(ecran->Picture1[0]);
    EXPECT_EQ(Etat().BilanOuvert, 0);
}

// A picture as the banks would hand it over, to look at the screens with.
QImage DessinEssai(const QColor& couleur, const QString& texte) {
    // The test picture is a 400-pixel white square holding a filled ellipse with a thick black
    // border and one centred letter.
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setBrush(couleur);
    peintre.setPen(QPen(Qt::black, 8));
    peintre.drawEllipse(QRect(60, 60, 280, 280));
    // The font is taken without the scale, so the test picture looks the same at every scale.
    peintre.setFont(ui::PoliceSansEchelle("Arial", 90, true));
    peintre.drawText(image.rect(), Qt::AlignCenter, texte);
    return image;
}

TEST_F(Feuille4Cadre, ScreenshotsOfBothActivities) {
    for (double echelle : {1.0, 3.0}) {
        for (int activite : {1, 2}) {
            test::RemetProgrammeAZero();
            PrepareFenetre(echelle);
            MDI1& fenetre = MDI1::Instance();
            // Bank pictures are replaced with coloured test pictures before the lesson loads, so
            // the screenshots show them.
            fenetre.image2[2]->DefinitPicture(DessinEssai(Qt::yellow, "?"));
            fenetre.image2[1]->DefinitPicture(DessinEssai(Qt::red, "X"));
            fenetre.Image5->DefinitPicture(DessinEssai(Qt::green, "Q"));
            if (activite == 1)
                LeconActivite1();
            else
                LeconActivite2();
            Etat().DessinsFiche = 3;
            Feuille4* ecran = ChargeLecteur();
            ASSERT_NE(ecran, nullptr);
            // Until the look-up finds the words, the next item gets pictures here.
            for (int i = 1; i <= 30; ++i) Etat().NumerosDessins[i] = i;
            ecran->ProchainExercice(1);
            // Activity 1 offers 5 pictures and activity 2 offers 3. A wrong one is clicked so the
            // capture shows the wrong-answer look.
            const int nombre = activite == 1 ? 5 : 3;
            const int bonne = activite == 1 ? PositionJuste1() : PositionJuste2(*ecran);
            Clique(ecran->Picture1[PositionFausse(bonne, nombre)]);
            // The capture is named after the activity and the scale, for example
            // "Feuille4-activite2-echelle3".
            test::Capture(ecran, QStringLiteral("Feuille4-activite%1-echelle%2").arg(activite).arg(echelle));
        }
    }
}

}  // namespace
