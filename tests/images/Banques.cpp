/*
 * Tests for the drawing banks: how a picture number maps to a bank and an element, which elements
 * give nothing, that every picture number draws a visible picture, how synonyms share a drawing,
 * that decoding waits until a draw, that pictures drawn ahead on workers match those drawn on
 * demand, and how ModuleCommun::PlaceDessin fills the main window's holding box. Examine and
 * AttendsDessinVisible reject blank or single-colour images. Several tests call
 * BanquesDessins::Oublie before they start or when they end, and the PlaceDessin fixture creates
 * the main window before each of its tests.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGridLayout>
#include <QWidget>
#include <QSvgRenderer>
#include <QTextStream>
#include <map>
#include <vector>

#include "app/Dessins.h"
#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "data/BanquesDessins.h"
#include "data/Chargement.h"
#include "tests/support/Support.h"
#include "ui/BoiteImage.h"

namespace {

using BanquesDessins::Emplacement;

// Share of the image's pixels that are not transparent, and whether they
// hold more than one colour.
struct Contenu {
    double couverture = 0;
    bool plusieursCouleurs = false;
};

// Pixels with alpha below 32 are skipped. The first remaining pixel is the reference, and any
// later one whose QRgb differs from it, alpha included, marks several colours.
Contenu Examine(const QImage& image) {
    Contenu contenu;
    int opaques = 0;
    QRgb premiere = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb point = image.pixel(x, y);
            if (qAlpha(point) < 32) continue;
            if (opaques++ == 0)
                premiere = point;
            else if (point != premiere)
                contenu.plusieursCouleurs = true;
        }
    // For a 40x40 image, 100 opaque pixels give 100 / 1600 = 0.0625.
    contenu.couverture = double(opaques) / (image.width() * image.height());
    return contenu;
}

void AttendsDessinVisible(const QImage& image, const std::string& quoi) {
    // ASSERT ends this helper on a null image, so Examine never divides by a zero pixel count.
    ASSERT_FALSE(image.isNull()) << quoi;
    const Contenu contenu = Examine(image);
    // At 40x40 this needs more than 80 opaque pixels.
    EXPECT_GT(contenu.couverture, 0.05) << quoi;
    EXPECT_TRUE(contenu.plusieursCouleurs) << quoi;
}

// The number of the manifest's word.
int NumeroDuMot(const QString& mot) {
    // Each manifest line is number, file and word, separated by tabs. The first line whose word
    // matches gives its number. An unreadable file or an absent word gives 0, which the caller
    // asserts against.
    QFile fichier(QStringLiteral(QUOBEL_SOURCE_DIR "/images/manifeste.tsv"));
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    QTextStream flux(&fichier);
    flux.setEncoding(QStringConverter::Utf8);
    while (!flux.atEnd()) {
        const QStringList champs = flux.readLine().split('\t');
        if (champs.size() == 3 && champs[2] == mot) return champs[0].toInt();
    }
    return 0;
}

// The size used for most draws: small enough for the test that draws all 1165 numbers.
const QSize Petit(40, 40);

// Each bank holds 470 elements, counted from 0, so the element is the number minus 1 minus 470 per
// earlier bank; for example, 1164 - 1 - 940 = 223 in bank 3. Numbers 1165 to 1409 fall in no bank,
// while 1410 takes bank 3's last element, 469.
TEST(Banques, NumbersFallIntoTheirBankAndElement) {
    const struct {
        int numero, banque, element;
    } cas[] = {{1, 1, 0},       {470, 1, 469},   {471, 2, 0},    {940, 2, 469},
               {941, 3, 0},     {1164, 3, 223},  {1410, 3, 469}, {0, 0, 0},
               {-1, 0, 0},      {1165, 0, 0},    {1409, 0, 0},   {1411, 0, 0},
               {1999, 0, 0},    {32767, 0, 0}};
    for (const auto& c : cas) {
        const Emplacement lieu = BanquesDessins::EmplacementDuNumero(c.numero);
        EXPECT_EQ(lieu.banque, c.banque) << c.numero;
        // When there is no bank, the element is left unchecked.
        if (c.banque != 0) {
            EXPECT_EQ(lieu.element, c.element) << c.numero;
        }
    }
}

TEST(Banques, ElementsWithoutPictureGiveNothing) {
    const struct {
        int banque, element;
    } cas[] = {{3, 224}, {3, 464}, {1, -1}, {1, 470}, {0, 1}, {4, 1}};
    for (const auto& c : cas) {
        EXPECT_TRUE(BanquesDessins::Ressource(c.banque, c.element).isEmpty()) << c.banque << "," << c.element;
        EXPECT_TRUE(BanquesDessins::Dessin(c.banque, c.element, Petit).isNull()) << c.banque << "," << c.element;
    }
    EXPECT_TRUE(BanquesDessins::DessinDuNumero(1165, Petit).isNull());
}

TEST(Banques, EveryPictureNumberDrawsAPicture) {
    // This covers every number from 1 to 1164, plus 1410.
    for (int n = 1; n <= 1164; ++n) AttendsDessinVisible(BanquesDessins::DessinDuNumero(n, Petit), std::to_string(n));
    AttendsDessinVisible(BanquesDessins::DessinDuNumero(1410, Petit), "1410");
    BanquesDessins::Oublie();
}

TEST(Banques, SynonymsThatShareADrawingGiveItsFirstNumber) {
    const struct {
        int numero, premier;
    } cas[] = {{1, 1}, {104, 1}, {235, 1}, {541, 541}, {947, 541}, {2, 2}, {0, 0}, {1165, 1165}};
    for (const auto& c : cas) EXPECT_EQ(BanquesDessins::PremierNumeroDuDessin(c.numero), c.premier) << c.numero;
}

TEST(Banques, TheFourFacesOfTheThirdBankDraw) {
    // Elements 465 to 468 are the four faces, drawn apart from the numbered pictures.
    for (int element = 465; element <= 468; ++element)
        AttendsDessinVisible(BanquesDessins::Dessin(3, element, Petit), "dessins3 " + std::to_string(element));
}

TEST(Banques, ContinueFaceIsGreenAndBoardIsLightInside) {
    const QImage fleche = BanquesDessins::Dessin(3, 465, Petit);
    // At 40x40, (20, 20) is the centre pixel.
    const QColor centreFleche = fleche.pixelColor(20, 20);
    EXPECT_GT(centreFleche.green(), centreFleche.red() + 40);
    EXPECT_GT(centreFleche.green(), centreFleche.blue() + 40);
    const QImage tableau = BanquesDessins::Dessin(3, 466, Petit);
    const QColor centreTableau = tableau.pixelColor(20, 20);
    EXPECT_GT(centreTableau.lightness(), 230);
    EXPECT_EQ(centreTableau.alpha(), 255);
}

TEST(Banques, TortoiseAndHareFacesAreThePicturesOfTheirWords) {
    const int tortue = NumeroDuMot("tortue");
    const int lievre = NumeroDuMot(QString::fromUtf8("lièvre"));
    ASSERT_NE(tortue, 0);
    ASSERT_NE(lievre, 0);
    // QImage equality compares size, format and pixels, so each face must be identical to its
    // word's picture.
    EXPECT_EQ(BanquesDessins::Dessin(3, 467, Petit), BanquesDessins::DessinDuNumero(tortue, Petit));
    EXPECT_EQ(BanquesDessins::Dessin(3, 468, Petit), BanquesDessins::DessinDuNumero(lievre, Petit));
}

TEST(Banques, LoadingDecodesNothingAndADrawDecodesOnce) {
    BanquesDessins::Oublie();
    ASSERT_TRUE(ModuleCommun::ChargeBanquesDessins());
    // Right after loading, no bank has decoded a single picture.
    for (int banque = 1; banque <= 3; ++banque) EXPECT_EQ(BanquesDessins::Numero(banque).NbDecodes(), 0);
    QSvgRenderer* premier = BanquesDessins::dessins2().image1(10);
    ASSERT_NE(premier, nullptr);
    // A second request returns the same renderer pointer, so the element is decoded once and kept.
    EXPECT_EQ(BanquesDessins::dessins2().image1(10), premier);
    // Number 481 is bank 2's element 10 (481 - 1 - 470), the one already decoded, so the decode
    // count stays at 1.
    BanquesDessins::DessinDuNumero(481, Petit);
    EXPECT_EQ(BanquesDessins::dessins2().NbDecodes(), 1);
    EXPECT_EQ(BanquesDessins::dessins1().NbDecodes(), 0);
    BanquesDessins::Oublie();
}

// A picture drawn ahead on a worker is the very picture drawn on demand,
// whether the worker has finished it, is drawing it or has not started it;
// the workers are stopped in any state.
TEST(Banques, PicturesDrawnAheadAreThoseDrawnOnDemand) {
    const QSize taille(113, 105);
    // The list mixes all three banks with 0 and 1165, which have no picture and must come back as
    // null images.
    const std::vector<int> numeros = {683, 210, 1, 31, 1410, 481, 0, 1165, 731};
    std::map<int, QImage> surDemande;
    for (int n : numeros) {
        const Emplacement lieu = BanquesDessins::EmplacementDuNumero(n);
        // Expected images are drawn first, on demand, before any drawing ahead starts.
        surDemande[n] = lieu.banque == 0 ? QImage() : BanquesDessins::Dessin(lieu.banque, lieu.element, taille);
    }
    for (int tour = 0; tour < 3; ++tour) {
        BanquesDessins::Oublie();
        BanquesDessins::DessineDAvance(numeros, taille);
        // Asked in another order than drawn: the last ones are not started yet.
        for (auto n = numeros.rbegin(); n != numeros.rend(); ++n)
            EXPECT_EQ(BanquesDessins::DessinDuNumero(*n, taille), surDemande[*n]) << *n;
    }
    // Pictures drawn ahead at another size must not be returned for `taille` after Oublie.
    BanquesDessins::DessineDAvance(numeros, QSize(300, 280));
    BanquesDessins::Oublie();
    EXPECT_EQ(BanquesDessins::DessinDuNumero(210, taille), surDemande[210]);
    BanquesDessins::Oublie();
}

class PlaceDessin : public test::ProgrammeTest {
protected:
    // The main window's load computes the scale: it comes first.
    void SetUp() override {
        ProgrammeTest::SetUp();
        MDI1::Instance();
    }
    // The holding box is the main window's image2[2].
    static ui::BoiteImage& Boite() { return *MDI1::Instance().image2[2]; }
};

TEST_F(PlaceDessin, PutsThePictureIntoTheHoldingBox) {
    Etat().EchelleTaille = 1;
    ModuleCommun::PlaceDessin(731);
    // At scale 1, the holding box is 200x200.
    EXPECT_EQ(Boite().size(), QSize(200, 200));
    EXPECT_EQ(Boite().Picture(), BanquesDessins::DessinDuNumero(731, QSize(200, 200)));
    AttendsDessinVisible(Boite().Picture(), "731");
    ModuleCommun::PlaceDessin(1410);
    // Number 1410 places bank 3's element 469, as the number mapping gives.
    EXPECT_EQ(Boite().Picture(), BanquesDessins::Dessin(3, 469, QSize(200, 200)));
}

TEST_F(PlaceDessin, HoldingBoxGrowsWithTheLayoutScale) {
    Etat().EchelleTaille = 3;
    ModuleCommun::PlaceDessin(31);
    // The box side is 200 times the scale: 3 gives 600.
    EXPECT_EQ(Boite().size(), QSize(600, 600));
    EXPECT_EQ(Boite().Picture().size(), QSize(600, 600));
}

TEST_F(PlaceDessin, NumbersOutsideTheBanksLeaveTheBoxAsItWas) {
    Etat().EchelleTaille = 1;
    ModuleCommun::PlaceDessin(31);
    const QImage avant = Boite().Picture();
    ASSERT_FALSE(avant.isNull());
    const QSize tailleAvant = Boite().size();
    // Numbers of no bank, on either side of 1410 and negative too, must change neither the picture
    // nor the size.
    for (int n : {0, 1165, 1999, -5, 1409, 1411}) {
        ModuleCommun::PlaceDessin(n);
        EXPECT_EQ(Boite().Picture(), avant) << n;
        EXPECT_EQ(Boite().size(), tailleAvant) << n;
    }
}

// What a screen does: place a picture, copy the holding box into its own
// box. Forty of them make a contact sheet (saved with QUOBEL_CAPTURES).
TEST_F(PlaceDessin, ScreensCopyThePictureFromTheHoldingBox) {
    Etat().EchelleTaille = 1;
    QWidget planche;
    auto* grille = new QGridLayout(&planche);
    grille->setSpacing(4);
    for (int k = 0; k < 40; ++k) {
        // 1 + 29k runs from 1 to 1103 for k up to 38, all below 1164; the fortieth box shows 1410.
        const int numero = k == 39 ? 1410 : 1 + k * 29;
        auto* boite = new ui::BoiteImage(&planche);
        // The box is smaller than the 200x200 holding box, so the copied picture has to be fitted
        // into it.
        boite->setFixedSize(96, 90);
        boite->DefinitCouleurFond(QColor(0, 192, 192));
        // The boxes fill eight columns and five rows.
        grille->addWidget(boite, k / 8, k % 8);
        ModuleCommun::PlaceDessin(numero);
        boite->DefinitPicture(Boite().Picture());
        AttendsDessinVisible(boite->Picture(), std::to_string(numero));
        // The lesson background shows around the picture.
        EXPECT_EQ(boite->Image().pixelColor(1, 1), QColor(0, 192, 192)) << numero;
    }
    planche.adjustSize();
    test::Capture(&planche, "planche-dessins");
}

}  // namespace
