/*
 * Creates controls, names them so tests can find them, and sets their looks. Each colour helper
 * copies the control's palette, changes it and sets it back. CreeBoutons builds a whole array
 * through CreeBouton, which names each button through NomIndice and styles it through FaceBouton.
 */
#include "ui/Controles.h"

#include <QLabel>
#include <QPushButton>

namespace ui {

QString NomIndice(const QString& nom, int indice) { return QStringLiteral("%1(%2)").arg(nom).arg(indice); }

QLabel* CreeEtiquette(QWidget* parent, const QString& nom, const char* texte) {
    auto* etiquette = new QLabel(QString::fromUtf8(texte), parent);
    etiquette->setObjectName(nom);
    // The label paints no background, so the screen shows through it, and a press on it stops here
    // instead of reaching the screen underneath.
    etiquette->setAttribute(Qt::WA_TranslucentBackground);
    etiquette->setAttribute(Qt::WA_NoMousePropagation);
    return etiquette;
}

void FaceBouton(QPushButton* bouton) {
    QPalette palette = bouton->palette();
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    // Only the active and inactive groups get black text; the disabled group gets grey next, and
    // that grey is what marks a disabled button.
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive})
        palette.setColor(groupe, QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    bouton->setPalette(palette);
    bouton->setAutoDefault(true);
}

QPushButton* CreeBouton(QWidget* parent, const QString& nom, int indice, const char* libelle) {
    auto* bouton = new QPushButton(QString::fromUtf8(libelle), parent);
    bouton->setObjectName(NomIndice(nom, indice));
    FaceBouton(bouton);
    return bouton;
}

void CouleurFond(QWidget* controle, const QColor& couleur) {
    QPalette palette = controle->palette();
    palette.setColor(QPalette::Window, couleur);
    // Setting Window, Base and Button covers plain widgets, input fields and buttons alike;
    // auto-fill is what makes a plain widget actually paint that colour.
    palette.setColor(QPalette::Base, couleur);
    palette.setColor(QPalette::Button, couleur);
    controle->setPalette(palette);
    controle->setAutoFillBackground(true);
}

void CouleurTexte(QWidget* controle, const QColor& couleur) {
    QPalette palette = controle->palette();
    palette.setColor(QPalette::WindowText, couleur);
    palette.setColor(QPalette::Text, couleur);
    palette.setColor(QPalette::ButtonText, couleur);
    controle->setPalette(palette);
}

TableauControles<QPushButton> CreeBoutons(QWidget* parent, const QString& nom,
                                          std::initializer_list<const char*> libelles,
                                          const std::function<void(int)>& clic) {
    TableauControles<QPushButton> boutons;
    for (const char* libelle : libelles) {
        // An element's index is its position at creation, so the captions become elements 0, 1, 2
        // in list order; the parent is the connection's context, so a click stops calling clic
        // once the parent is gone.
        const int indice = static_cast<int>(boutons.size());
        QPushButton* bouton = CreeBouton(parent, nom, indice, libelle);
        QObject::connect(bouton, &QPushButton::clicked, parent, [clic, indice] { clic(indice); });
        boutons.push_back(bouton);
    }
    return boutons;
}

// The low byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor CouleurRvb(unsigned int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace ui
