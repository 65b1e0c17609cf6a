#pragma once
// Design coordinates to device pixels: the one place where the layout scale
// is applied. Screens are designed in twips for 640 x 480 at 15 twips per
// pixel; the activity player designs in pixels.

#include <QFont>
#include <QRect>
#include <string>

class QWidget;

namespace ui {

constexpr double kTwipsParPixelDesign = 15.0;

// Twips per pixel of this display (15 at 96 dots per inch).
double TwipsParPixel();
// The display's size in pixels.
QSize TailleEcran();

// Shows a top-level window maximised; without a window manager to honour
// that, it is given the screen's working area itself.
void MontreMaximise(QWidget* fenetre);

// Design twips, times EchelleTaille, as device pixels.
int Pixels(double twips);
QRect RectTwips(double gauche, double haut, double largeur, double hauteur);
void PlaceTwips(QWidget* controle, double gauche, double haut, double largeur, double hauteur);

// The 640 x 480 design (9600 x 7200 twips) at the layout scale, centred in
// a space of that size; at the space's left or top where it is smaller.
QRect ZoneCentree(const QSize& espace);

// Design pixels, times EchellePosition, as device pixels.
int PixelsPosition(double pixelsDesign);
QRect RectPixels(double x, double y, double largeur, double hauteur);
void PlacePixels(QWidget* controle, double x, double y, double largeur, double hauteur);

// A font of the design, its size multiplied by EchelleTaille.
QFont Police(const std::string& famille, double points, bool gras = false);
// The same font without the layout scale (the printer's, the probes').
QFont PoliceSansEchelle(const std::string& famille, double points, bool gras = false);

// The font, its pixel size made just small enough for the text to fit the
// width (never below 6 pixels); unchanged when the text fits already.
QFont PoliceQuiTient(const QFont& police, const QString& texte, int largeur);

// The family that stands for a design family on this system.
QString FamilleLocale(const std::string& famille);

// Whether the system has a font of that family. Liberation Sans and
// Liberation Serif, metric twins of Arial and Times New Roman, count as those.
bool PoliceInstallee(const std::string& famille);

// Rounds half to even, as the program's own arithmetic does.
long ArrondiPair(double valeur);

}  // namespace ui
