#pragma once
// A cell of the lesson grid: a label with a thin black border that reports
// a mouse button pressed on it.

#include <QLabel>

class CaseLecon : public QLabel {
    Q_OBJECT
public:
    explicit CaseLecon(QWidget* parent = nullptr);

signals:
    void MouseDown();

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    // The second press of a double click is no new press.
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
};
