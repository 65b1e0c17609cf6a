/*
 * A lesson grid cell that fills its own background, keeps mouse presses from reaching its parent,
 * emits MouseDown on each press and draws a one-pixel black border over the label's content.
 */
#include "pupil/CaseLecon.h"

#include <QMouseEvent>
#include <QPainter>

CaseLecon::CaseLecon(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

void CaseLecon::mousePressEvent(QMouseEvent* evenement) {
    evenement->accept();
    emit MouseDown();
}

void CaseLecon::mouseDoubleClickEvent(QMouseEvent* evenement) { evenement->accept(); }

void CaseLecon::paintEvent(QPaintEvent* evenement) {
    QLabel::paintEvent(evenement);
    QPainter peintre(this);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
}
