/*
 * Draws a rounded rectangle that fills the whole widget, with an outline whose width follows the
 * layout scale.
 */
#include "ui/Forme.h"

#include <QPainter>
#include <cmath>

#include "commun/EtatCommun.h"

namespace ui {

FormeArrondie::FormeArrondie(QWidget* parent, const QString& nom, const QColor& remplissage, double epaisseurBord)
    : QWidget(parent), remplissage_(remplissage), epaisseurBord_(epaisseurBord) {
    setObjectName(nom);
}

void FormeArrondie::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    const double bord =
        epaisseurBord_ > 0 ? std::max(epaisseurBord_, std::round(epaisseurBord_ * Etat().EchelleTaille)) : 0;
    peintre.setPen(bord > 0 ? QPen(Qt::black, bord) : QPen(Qt::NoPen));
    peintre.setBrush(remplissage_);
    // The corner radius is an eighth of the shorter side; an 80 × 40 shape gets 5.
    const double rayon = std::min(width(), height()) / 8.0;
    // A pen strokes half inside and half outside the outline, so the rectangle is inset by half
    // the border to keep the whole stroke inside the widget.
    peintre.drawRoundedRect(QRectF(rect()).adjusted(bord / 2, bord / 2, -bord / 2, -bord / 2), rayon, rayon);
}

}  // namespace ui
