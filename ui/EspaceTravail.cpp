/*
 * Paints the background behind the screens and keeps the design area centred. ColoreZone sets the
 * colour through DefinitFond, and a resize moves every loaded screen through
 * Ecrans::SuitZoneDessin.
 */
#include "ui/EspaceTravail.h"

#include <QPainter>
#include <QResizeEvent>

#include "ui/EcranEnfant.h"

namespace ui {

EspaceTravail::EspaceTravail(QWidget* parent) : QWidget(parent) {
    setObjectName("zone");
    setBackgroundRole(QPalette::Dark);
    // paintEvent fills every rectangle it is asked to paint, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EspaceTravail::DefinitFond(const QColor& couleur) {
    // Setting the same colour again skips the repaint.
    if (couleur == fond_) return;
    fond_ = couleur;
    update();
}

// An invalid colour falls back to the palette's Dark role set in the constructor.
QColor EspaceTravail::Fond() const { return fond_.isValid() ? fond_ : palette().color(backgroundRole()); }

void EspaceTravail::paintEvent(QPaintEvent* evenement) {
    QPainter peintre(this);
    peintre.fillRect(evenement->rect(), Fond());
}

void EspaceTravail::resizeEvent(QResizeEvent* evenement) {
    Ecrans::SuitZoneDessin(evenement->oldSize());
}

}  // namespace ui
