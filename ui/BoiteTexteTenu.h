#pragma once
// A scrolling text box that breaks its lines only at blanks, as a printed
// page does: word joiners hold its words together (CoupeAuxBlancsSeulement).
// They stay inside the box: what is copied or dragged out is the text
// without them, and a key that would only step over one goes on, so that
// the caret moves one shown character at a time.

#include <QPlainTextEdit>

namespace ui {

class BoiteTexteTenu : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit BoiteTexteTenu(QWidget* parent = nullptr);

    // Shows the text, held together between its blanks.
    void AfficheTexte(const QString& texte);
    // The text as the box holds it, without its joiners: non-breaking spaces
    // kept (toPlainText makes them blanks, where a printed line could then
    // break), lines ended by '\n'.
    QString Texte() const;

    // What a copy (keys or menu) or a drag takes out of the selection.
    QMimeData* createMimeDataFromSelection() const override;

protected:
    // A paste or a drop is held together as the shown text is.
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* touche) override;
};

}  // namespace ui
