#pragma once
// A shape control: a filled rounded rectangle, with a border or without.

#include <QColor>
#include <QWidget>

namespace ui {

class FormeArrondie : public QWidget {
public:
    // epaisseurBord in design pixels (times EchelleTaille, at least that many
    // pixels); 0 draws no border.
    FormeArrondie(QWidget* parent, const QString& nom, const QColor& remplissage, double epaisseurBord = 0);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QColor remplissage_;
    double epaisseurBord_;
};

}  // namespace ui
