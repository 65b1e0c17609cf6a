#pragma once
// Control arrays and the small helpers that name and dress controls, so that
// tests find every control by its name with its index ("Commande1(0)").

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QLabel;
class QPushButton;

namespace ui {

// A control array: element i is the control of index i (null where the
// design leaves a hole).
template <class T>
using TableauControles = std::vector<T*>;

// The index of objet in a control array, or -1: an event filter may hear
// from a control while its screen is still making the array.
template <class T>
int IndiceDans(const TableauControles<T>& tableau, const QObject* objet) {
    for (std::size_t i = 0; i < tableau.size(); ++i)
        if (tableau[i] && tableau[i] == objet) return static_cast<int>(i);
    return -1;
}

// "Commande1(0)".
QString NomIndice(const QString& nom, int indice);

// Creates control `nom(indice)` as a child of parent.
template <class T>
T* CreeElement(QWidget* parent, const QString& nom, int indice) {
    auto* controle = new T(parent);
    controle->setObjectName(NomIndice(nom, indice));
    return controle;
}

// A label drawn over its screen's background: it takes its own clicks and
// moves (they are not the background's). texte is shown as it is (UTF-8).
QLabel* CreeEtiquette(QWidget* parent, const QString& nom, const char* texte = "");

// The usual face of a button whatever its screen's colours, greyed out
// while it is disabled; Enter on a button that has the focus presses it.
void FaceBouton(QPushButton* bouton);
// Button `nom(indice)` with that caption (UTF-8) and the usual face.
QPushButton* CreeBouton(QWidget* parent, const QString& nom, int indice, const char* libelle);

// Background colour of a widget (and its own palette).
void CouleurFond(QWidget* controle, const QColor& couleur);
void CouleurTexte(QWidget* controle, const QColor& couleur);

// Buttons nom(0), nom(1)... with these captions (UTF-8) and the usual face;
// a click on element i calls clic(i).
TableauControles<QPushButton> CreeBoutons(QWidget* parent, const QString& nom,
                                          std::initializer_list<const char*> libelles,
                                          const std::function<void(int)>& clic);

// Colour of the program's 0x00BBGGRR values.
QColor CouleurRvb(unsigned int bgr);

}  // namespace ui
