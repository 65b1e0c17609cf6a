/*
 * A text field above a list, both children of this widget, with the field as focus proxy so the
 * widget's focus goes to it. Choosing a row copies its text into the field, and a double-click
 * also emits DblClick. Dispose lays out the field and the list on every resize or field-height
 * change. An event filter on the field reports focus and keys and turns Up and Down into moves of
 * the chosen row.
 */
#include "ui/ListeSimple.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include "ui/Touches.h"

namespace ui {

ListeSimple::ListeSimple(QWidget* parent, const QString& nom) : QWidget(parent) {
    setObjectName(nom);
    champ_ = new QLineEdit(this);
    champ_->setObjectName(nom + QStringLiteral(".champ"));
    // The filter sees the field's keys before the field acts on them, which is how KeyDown comes
    // first.
    champ_->installEventFilter(this);
    lignes_ = new QListWidget(this);
    lignes_->setObjectName(nom + QStringLiteral(".lignes"));
    // A click chooses a line; the typing stays in the field.
    lignes_->setFocusPolicy(Qt::NoFocus);
    lignes_->setSelectionMode(QAbstractItemView::SingleSelection);
    lignes_->setUniformItemSizes(true);
    setFocusProxy(champ_);
    connect(lignes_, &QListWidget::currentRowChanged, this, [this](int rang) {
        // A row of -1 (list cleared or nothing chosen) leaves the field's text as it is.
        if (rang >= 0) champ_->setText(lignes_->item(rang)->text());
    });
    connect(lignes_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* ligne) {
        champ_->setText(ligne->text());
        emit DblClick();
    });
}

void ListeSimple::Clear() {
    lignes_->clear();
    champ_->clear();
}

void ListeSimple::AddItems(const QStringList& lignes) { lignes_->addItems(lignes); }

int ListeSimple::ListCount() const { return lignes_->count(); }

QString ListeSimple::List(int index) const {
    const QListWidgetItem* ligne = lignes_->item(index);
    // An index out of range gives an empty string.
    return ligne ? ligne->text() : QString();
}

int ListeSimple::ListIndex() const { return lignes_->currentRow(); }

void ListeSimple::DefinitListIndex(int index) {
    // setCurrentRow sends currentRowChanged, which fills the field.
    lignes_->setCurrentRow(index);
    if (QListWidgetItem* ligne = lignes_->item(index)) lignes_->scrollToItem(ligne);
}

QString ListeSimple::Text() const { return champ_->text(); }

void ListeSimple::DefinitText(const QString& texte) { champ_->setText(texte); }

void ListeSimple::DefinitHauteurChamp(int pixels) {
    hauteurChamp_ = pixels;
    Dispose();
}

void ListeSimple::resizeEvent(QResizeEvent*) { Dispose(); }

void ListeSimple::Dispose() {
    // The field is capped at the widget's height so the list's height is never negative: at 15
    // pixels high, the field takes 15 and the list 0.
    const int champ = std::min(hauteurChamp_, height());
    champ_->setGeometry(0, 0, width(), champ);
    lignes_->setGeometry(0, champ, width(), height() - champ);
}

bool ListeSimple::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet != champ_) return QWidget::eventFilter(objet, evenement);
    if (evenement->type() == QEvent::FocusIn) emit GotFocus();
    // Only key presses go further; returning false lets the field get every other event.
    if (evenement->type() != QEvent::KeyPress) return false;
    const int touche = ToucheNommee(*static_cast<QKeyEvent*>(evenement));
    // The handler may unload the screen, and a wait inside it delete the
    // list with its field: the key then goes no further.
    const QPointer<ListeSimple> presente(this);
    emit KeyDown(touche);
    // Consumed: the field may no longer exist.
    if (!presente) return true;
    // Any other key reaches the field after KeyDown.
    if (touche != kToucheBas && touche != kToucheHaut) return false;
    const int rang = lignes_->currentRow() + (touche == kToucheBas ? 1 : -1);
    // Down with no row chosen gives row 0; Up on row 0 gives -1 and is ignored, yet the key is
    // still consumed.
    if (rang >= 0 && rang < lignes_->count()) DefinitListIndex(rang);
    return true;
}

}  // namespace ui
