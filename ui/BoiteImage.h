#pragma once
// A picture box that keeps what is drawn on it (its image is redrawn from
// memory), with an optional picture laid under the drawing, drawing in
// invert mode (the pressed look of picture buttons) and mouse signals.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

class QSvgRenderer;

namespace ui {

class BoiteImage : public QWidget {
    Q_OBJECT
public:
    explicit BoiteImage(QWidget* parent = nullptr, const QString& nom = {});

    // The picture under the drawing, stretched to the box when etire is set.
    void DefinitPicture(const QImage& image);
    const QImage& Picture() const { return picture_; }
    void DefinitEtirement(bool etire);
    // A transparent colour lets what lies under the box show around its picture.
    void DefinitCouleurFond(const QColor& couleur);
    QColor CouleurFond() const { return fond_; }

    // Clears the drawing back to the background and the picture.
    void Cls();
    // Draws on the kept image; the box repaints itself afterwards.
    void Dessine(const std::function<void(QPainter&)>& dessin);
    // Draws an SVG picture stretched into the rectangle (whole box when empty).
    void DessineSvg(QSvgRenderer& rendu, QRect zone = {});
    // A filled box in invert mode over the rectangle (whole box when empty):
    // drawing it twice gives the face back.
    void Inverse(QRect zone = {});
    // What the box shows now (the picture and the drawing on it).
    const QImage& Image() const;
    // Copies another box's shown image as this box's picture.
    void CopieDe(const BoiteImage& autre);

signals:
    void MouseDown(QMouseEvent* evenement);
    void MouseUp(QMouseEvent* evenement);
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    // The kept image is rebuilt from the background and the picture only
    // when it is next needed: a box is often resized, given a colour and a
    // picture in a row, and each rebuild stretches the picture again.
    void RefaitImage();
    void AssureImage() const;

    QImage picture_;
    mutable QImage image_;
    mutable bool aRefaire_ = true;
    QColor fond_ = Qt::white;
    bool etire_ = true;
};

}  // namespace ui
