/*
 * Keeps the box's shown image in memory: each setter only marks it stale and asks for a repaint,
 * and AssureImage rebuilds it from the background colour and the picture when a paint, a drawing
 * or a read next needs it. Drawing calls paint straight onto that kept image, so what they draw
 * lasts until the next rebuild (a change of size, picture, colour or stretching, or Cls). Mouse
 * presses and releases become signals, with Click only for a release inside the box.
 */
#include "ui/BoiteImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace ui {

BoiteImage::BoiteImage(QWidget* parent, const QString& nom) : QWidget(parent) {
    setObjectName(nom);
    // Set from the start to match the default white background, so Qt does not paint what lies
    // under the box first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    RefaitImage();
}

void BoiteImage::DefinitPicture(const QImage& image) {
    picture_ = image;
    RefaitImage();
}

void BoiteImage::DefinitEtirement(bool etire) {
    etire_ = etire;
    RefaitImage();
}

void BoiteImage::DefinitCouleurFond(const QColor& couleur) {
    fond_ = couleur;
    // A transparent background shows what lies under the box.
    setAttribute(Qt::WA_OpaquePaintEvent, fond_.alpha() == 255);
    RefaitImage();
}

void BoiteImage::Cls() { RefaitImage(); }

void BoiteImage::RefaitImage() {
    aRefaire_ = true;
    update();
}

const QImage& BoiteImage::Image() const {
    AssureImage();
    return image_;
}

void BoiteImage::AssureImage() const {
    if (!aRefaire_) return;
    aRefaire_ = false;
    // An empty size such as 0×0 still gives a 1×1 image, so the painters below never draw on a
    // null image.
    const QSize taille = size().isEmpty() ? QSize(1, 1) : size();
    // An opaque colour needs no alpha channel; any alpha below 255 keeps one, premultiplied, so
    // the transparency reaches the screen.
    image_ = QImage(taille, fond_.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image_.fill(fond_);
    if (!picture_.isNull()) {
        QPainter peintre(&image_);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        // Unstretched, the picture sits at its own size in the top-left corner, clipped by the
        // box, with the background around it.
        if (etire_)
            peintre.drawImage(image_.rect(), picture_);
        else
            peintre.drawImage(0, 0, picture_);
    }
}

void BoiteImage::Dessine(const std::function<void(QPainter&)>& dessin) {
    // Rebuilds first if a rebuild is pending: otherwise the next paint would rebuild and wipe this
    // drawing.
    AssureImage();
    {
        QPainter peintre(&image_);
        peintre.setRenderHint(QPainter::Antialiasing);
        dessin(peintre);
    }
    update();
}

void BoiteImage::DessineSvg(QSvgRenderer& rendu, QRect zone) {
    Dessine([&](QPainter& peintre) { rendu.render(&peintre, zone.isEmpty() ? QRectF(rect()) : QRectF(zone)); });
}

void BoiteImage::Inverse(QRect zone) {
    AssureImage();
    {
        QPainter peintre(&image_);
        // The source colour is ignored and each pixel becomes its inverse, so white (255,255,255)
        // turns black and back again on a second pass.
        peintre.setCompositionMode(QPainter::RasterOp_NotDestination);
        peintre.fillRect(zone.isEmpty() ? image_.rect() : zone, Qt::black);
    }
    update();
}

// The other box's drawing comes too, and it is then stretched or placed by this box's own setting.
void BoiteImage::CopieDe(const BoiteImage& autre) { DefinitPicture(autre.Image()); }

void BoiteImage::paintEvent(QPaintEvent*) {
    AssureImage();
    QPainter peintre(this);
    peintre.drawImage(0, 0, image_);
}

void BoiteImage::resizeEvent(QResizeEvent*) {
    // A real change of size also wipes what was drawn, since the rebuild starts again from the
    // background and the picture.
    if (image_.size() != size()) RefaitImage();
}

void BoiteImage::mousePressEvent(QMouseEvent* evenement) { emit MouseDown(evenement); }

void BoiteImage::mouseReleaseEvent(QMouseEvent* evenement) {
    // The handler may unload the screen, and a wait inside it delete the box.
    const QPointer<BoiteImage> presente(this);
    emit MouseUp(evenement);
    // A press dragged out of the box and released outside gives MouseUp but no Click.
    if (presente && rect().contains(evenement->position().toPoint())) emit Click();
}

void BoiteImage::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

}  // namespace ui
