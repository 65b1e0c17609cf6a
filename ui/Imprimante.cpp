/*
 * Sets up a high-resolution A4 QPrinter on the system's default printer or on a PDF file, and
 * opens a QPainter on it at once so that drawing can follow without a separate start call.
 * Positions stay in twips (1440 per inch) in CurrentX and CurrentY and are turned into device
 * pixels only when drawn; every measure is turned back into twips. Imprime and Ligne move the
 * current position, and NouvellePage resets it to the top left. FinDocument or the destructor ends
 * the painter, which finishes the output.
 */
#include "ui/Imprimante.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <utility>

#include "ui/Echelle.h"
#include "ui/Horloge.h"
#include "ui/Texte.h"

namespace ui {

namespace {
// Function-local static, so a path set by DefinitFichierPdf holds for every Imprimante made
// afterwards.
QString& FichierImpose() {
    static QString chemin;
    return chemin;
}
QString& DernierFichier() {
    static QString chemin;
    return chemin;
}
}  // namespace

void Imprimante::DefinitFichierPdf(const QString& chemin) { FichierImpose() = chemin; }
QString Imprimante::DernierFichierPdf() { return DernierFichier(); }

Imprimante::Imprimante() : imprimante_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    imprimante_->setPageSize(QPageSize(QPageSize::A4));
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    // A real printer is used only when no PDF path is imposed, a default printer exists and the
    // test clock is off; any other case writes a PDF.
    if (FichierImpose().isEmpty() && !defaut.isNull() && !Horloge::HorlogeTest()) {
        imprimante_->setPrinterName(defaut.printerName());
    } else {
        fichier_ = FichierImpose();
        if (fichier_.isEmpty()) {
            QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            // An empty or missing documents folder falls back to the home folder.
            if (dossier.isEmpty() || !QDir(dossier).exists()) dossier = QDir::homePath();
            const QString base = QDir(dossier).filePath(
                QStringLiteral("QUOBEL-%1").arg(QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss")));
            // Two documents in the same second each keep a file of their own.
            fichier_ = base + ".pdf";
            // If base.pdf exists, base-2.pdf, base-3.pdf and so on are tried until a name is free.
            for (int n = 2; QFileInfo::exists(fichier_); ++n) fichier_ = QStringLiteral("%1-%2.pdf").arg(base).arg(n);
        }
        imprimante_->setOutputFormat(QPrinter::PdfFormat);
        imprimante_->setOutputFileName(fichier_);
    }
    // fichier_ stays empty on the printer branch, so DernierFichierPdf then reports "".
    DernierFichier() = fichier_;
    // The painter begins here; if it cannot, Prete returns false and the caller must not draw.
    Commence();
}

Imprimante::~Imprimante() {
    // Ending the painter finishes the page or file; the isActive check covers a document
    // FinDocument already ended.
    if (peintre_ && peintre_->isActive()) peintre_->end();
}

void Imprimante::Commence() {
    peintre_ = std::make_unique<QPainter>(imprimante_.get());
    Police("Arial", 10);
}

bool Imprimante::Prete() const { return peintre_ && peintre_->isActive(); }

// One inch is 1440 twips and resolution() pixels: at 1200 dpi, 720 twips give 600 pixels.
double Imprimante::VersPixels(double twips) const { return twips * imprimante_->resolution() / 1440.0; }

void Imprimante::Police(const std::string& famille, double points, bool gras) {
    QFont police(FamilleLocale(famille));
    police.setPointSizeF(points);
    police.setBold(gras);
    // Binding the font to the printer makes its metrics match the printer's resolution rather than
    // the screen's.
    peintre_->setFont(QFont(police, imprimante_.get()));
}

void Imprimante::Couleur(const QColor& couleur) { peintre_->setPen(couleur); }

double Imprimante::LargeurPage() const {
    // The printable rectangle in device pixels, turned back into twips.
    return imprimante_->pageLayout().paintRectPixels(imprimante_->resolution()).width() * 1440.0 /
           imprimante_->resolution();
}

double Imprimante::HauteurPage() const {
    return imprimante_->pageLayout().paintRectPixels(imprimante_->resolution()).height() * 1440.0 /
           imprimante_->resolution();
}

double Imprimante::LargeurTexte(const std::string& texte) const {
    return QFontMetricsF(peintre_->font(), imprimante_.get()).horizontalAdvance(Q(texte)) * 1440.0 /
           imprimante_->resolution();
}

double Imprimante::HauteurTexte() const {
    return QFontMetricsF(peintre_->font(), imprimante_.get()).height() * 1440.0 / imprimante_->resolution();
}

void Imprimante::Imprime(const std::string& texte, bool finDeLigne) {
    const QFontMetricsF mesures(peintre_->font(), imprimante_.get());
    // drawText places the baseline, so adding the ascent makes CurrentY the top of the line.
    peintre_->drawText(QPointF(VersPixels(CurrentX), VersPixels(CurrentY) + mesures.ascent()), Q(texte));
    if (finDeLigne) {
        CurrentX = 0;
        CurrentY += HauteurTexte();
    } else {
        CurrentX += LargeurTexte(texte);
    }
}

double Imprimante::LargeurColonne() const {
    // The average of the letters as they occur in text, weighted as the
    // fonts' tables used to weigh them: the average of a font's own table
    // is taken over all its glyphs, and wide accented and symbol glyphs
    // would push the columns far to the right.
    static const std::pair<char, int> kPoids[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
        {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
        {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166}};
    const QFontMetricsF mesures(peintre_->font(), imprimante_.get());
    double somme = 0;
    // The weights add up to 1000, so the sum divided by 1000 is the weighted average advance in
    // pixels, then turned into twips.
    for (const auto& [lettre, poids] : kPoids) somme += mesures.horizontalAdvance(QChar(lettre)) * poids;
    return somme / 1000.0 * 1440.0 / imprimante_->resolution();
}

void Imprimante::ImprimeColonne(int colonne, const std::string& texte, bool finDeLigne) {
    // Column 1 starts at x = 0; with columns 120 twips wide, column 3 starts at 240.
    CurrentX = (colonne - 1) * LargeurColonne();
    Imprime(texte, finDeLigne);
}

void Imprimante::Ligne(double x1, double y1, double x2, double y2) {
    // As wide as a pixel of the 640 x 480 design: a device's thinnest line
    // would print light grey, or not at all.
    constexpr double kEpaisseurTrait = 15;
    QPen plume = peintre_->pen();
    plume.setWidthF(VersPixels(kEpaisseurTrait));
    // A square cap extends each end by half the width, so lines that meet close their corners.
    plume.setCapStyle(Qt::SquareCap);
    peintre_->setPen(plume);
    peintre_->drawLine(QPointF(VersPixels(x1), VersPixels(y1)), QPointF(VersPixels(x2), VersPixels(y2)));
    // The position ends at the line's far end.
    CurrentX = x2;
    CurrentY = y2;
}

void Imprimante::NouvellePage() {
    imprimante_->newPage();
    CurrentX = 0;
    CurrentY = 0;
}

void Imprimante::FinDocument() {
    // Guarded because the destructor also ends the painter.
    if (peintre_->isActive()) peintre_->end();
}

}  // namespace ui
