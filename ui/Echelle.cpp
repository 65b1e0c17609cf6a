/*
 * Converts design measures into device pixels and picks fonts. Twips and design pixels are
 * multiplied by the scales stored in the shared state, and the results are rounded half to even.
 * Fonts get a local family and a pixel size fixed at 96 dots per inch. The list of installed
 * families is read once and shared by FamilleLocale and PoliceInstallee.
 */
#include "ui/Echelle.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "commun/EtatCommun.h"

namespace ui {

namespace {

// A scale of zero or below counts as 1, so an unset scale still lays screens out at design size.
double Echelle(double valeur) { return valeur > 0 ? valeur : 1.0; }

// The fonts of the system, listed once: every font a screen sets asks, and
// listing them costs more than laying a screen out. The program adds none.
const QStringList& FamillesInstallees() {
    static const QStringList familles = QFontDatabase::families();
    return familles;
}

}  // namespace

QString FamilleLocale(const std::string& famille) {
    const QString nom = QString::fromStdString(famille);
    // An installed family is kept as given. Only when it is missing are the design's Windows
    // families swapped for their metric twins; any other unknown name is returned unchanged.
    if (FamillesInstallees().contains(nom, Qt::CaseInsensitive)) return nom;
    if (nom.compare("Arial", Qt::CaseInsensitive) == 0 || nom.compare("MS Sans Serif", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (nom.compare("Times New Roman", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Serif");
    return nom;
}

// nearbyint follows the current rounding mode, which by default is half to even: 2.5 gives 2 and
// 3.5 gives 4.
long ArrondiPair(double valeur) { return std::lrint(std::nearbyint(valeur)); }

double TwipsParPixel() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const double dpi = ecran ? ecran->logicalDotsPerInchX() : 96.0;
    // 1440 twips make an inch, so 96 dots per inch gives 15 and 120 gives 12. With no screen the
    // code assumes 96; a non-positive reading falls back to the design's 15.
    return dpi > 0 ? 1440.0 / dpi : kTwipsParPixelDesign;
}

QSize TailleEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().size() : QSize(640, 480);
}

void MontreMaximise(QWidget* fenetre) {
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) fenetre->setGeometry(ecran->availableGeometry());
    fenetre->showMaximized();
}

int Pixels(double twips) {
    // For example, 9600 twips at scale 1.5 give 9600 × 1.5 / 15 = 960 pixels, and 7 twips at scale
    // 1 give 0.47, which rounds to 0.
    return static_cast<int>(ArrondiPair(twips * Echelle(Etat().EchelleTaille) / kTwipsParPixelDesign));
}

QRect RectTwips(double gauche, double haut, double largeur, double hauteur) {
    return QRect(Pixels(gauche), Pixels(haut), Pixels(largeur), Pixels(hauteur));
}

void PlaceTwips(QWidget* controle, double gauche, double haut, double largeur, double hauteur) {
    controle->setGeometry(RectTwips(gauche, haut, largeur, hauteur));
}

QRect ZoneCentree(const QSize& espace) {
    const QRect zone = RectTwips(0, 0, 9600, 7200);
    // A space of 1280 × 1024 at scale 1 puts the 640 × 480 zone at (320, 272). A space smaller
    // than the zone gives a negative margin, clamped to 0.
    const int gauche = std::max(0, (espace.width() - zone.width()) / 2);
    const int haut = std::max(0, (espace.height() - zone.height()) / 2);
    return zone.translated(gauche, haut);
}

int PixelsPosition(double pixelsDesign) {
    return static_cast<int>(ArrondiPair(pixelsDesign * Echelle(Etat().EchellePosition)));
}

QRect RectPixels(double x, double y, double largeur, double hauteur) {
    return QRect(PixelsPosition(x), PixelsPosition(y), PixelsPosition(largeur), PixelsPosition(hauteur));
}

void PlacePixels(QWidget* controle, double x, double y, double largeur, double hauteur) {
    controle->setGeometry(RectPixels(x, y, largeur, hauteur));
}

QFont PoliceSansEchelle(const std::string& famille, double points, bool gras) {
    QFont police(FamilleLocale(famille));
    // Pixel sizes keep the design's 96 dots per inch whatever the platform says.
    police.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    police.setBold(gras);
    return police;
}

QFont Police(const std::string& famille, double points, bool gras) {
    return PoliceSansEchelle(famille, points * Echelle(Etat().EchelleTaille), gras);
}

QFont PoliceQuiTient(const QFont& police, const QString& texte, int largeur) {
    QFont ajustee = police;
    // The pixel size shrinks one pixel at a time and is measured again after each step, so the
    // result is the largest size that fits, or 6.
    while (ajustee.pixelSize() > 6 && QFontMetrics(ajustee).horizontalAdvance(texte) > largeur)
        ajustee.setPixelSize(ajustee.pixelSize() - 1);
    return ajustee;
}

bool PoliceInstallee(const std::string& famille) {
    return FamillesInstallees().contains(FamilleLocale(famille), Qt::CaseInsensitive);
}

}  // namespace ui
