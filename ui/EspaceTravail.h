#pragma once
// The main window's workspace, where every working screen lives. On a
// display larger than the design, the screens sit in the design area at its
// centre and the workspace around that area takes the colour of the screen
// in front, so that the whole display reads as that screen.

#include <QColor>
#include <QWidget>

namespace ui {

class EspaceTravail : public QWidget {
    Q_OBJECT
public:
    explicit EspaceTravail(QWidget* parent = nullptr);

    // The colour around the design area; an invalid colour gives the
    // workspace back its own.
    void DefinitFond(const QColor& couleur);
    // The colour painted around the design area.
    QColor Fond() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    // The design area stays at the centre of a workspace that changes size.
    void resizeEvent(QResizeEvent* evenement) override;

private:
    QColor fond_;
};

}  // namespace ui
