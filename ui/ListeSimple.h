#pragma once
// A combo box of the simple style: a text field above a list that is always
// shown. Choosing a line puts its text into the field; the Up and Down
// arrows in the field move the choice. The field holds the focus.

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace ui {

class ListeSimple : public QWidget {
    Q_OBJECT
public:
    ListeSimple(QWidget* parent, const QString& nom);

    QLineEdit* Champ() const { return champ_; }
    QListWidget* Lignes() const { return lignes_; }

    void Clear();
    // The lines, added at once and laid out once.
    void AddItems(const QStringList& lignes);
    int ListCount() const;
    QString List(int index) const;
    // The chosen line (-1 none); choosing one puts its text into the field.
    int ListIndex() const;
    void DefinitListIndex(int index);
    QString Text() const;
    void DefinitText(const QString& texte);
    // The field's height; the list takes the rest.
    void DefinitHauteurChamp(int pixels);

signals:
    // A key pressed in the field, before the control acts on it (the
    // window system's code of a named key, see ui/Touches.h).
    void KeyDown(int touche);
    void GotFocus();
    // A line double-clicked: its text is already in the field.
    void DblClick();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Dispose();

    QLineEdit* champ_ = nullptr;
    QListWidget* lignes_ = nullptr;
    int hauteurChamp_ = 22;
};

}  // namespace ui
