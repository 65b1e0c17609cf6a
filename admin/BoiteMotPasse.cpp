#include "admin/BoiteMotPasse.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "admin/ReglesMotPasse.h"
#include "ui/Touches.h"

namespace BoiteMotPasse {

void Prepare(QLineEdit* boite) {
    boite->setMaxLength(ReglesMotPasse::kLongueurMax);
    boite->setContextMenuPolicy(Qt::NoContextMenu);
    boite->setAcceptDrops(false);
    QObject::connect(boite, &QLineEdit::textEdited, boite, [boite] {
        const QString admis = ReglesMotPasse::TexteAdmis(boite->text());
        if (admis != boite->text()) boite->setText(admis);
    });
}

bool FiltreTouche(QLineEdit* boite, const QKeyEvent& touche) {
    if (touche.matches(QKeySequence::Paste)) return true;
    // Named keys (Backspace, moves, Tab, Delete) are the box's own.
    if (ui::ToucheNommee(touche) != ui::kToucheAucune) return false;
    const QString texte = touche.text();
    if (texte.isEmpty()) return false;
    const char32_t tape = texte.toUcs4().value(0);
    const char32_t admis = ReglesMotPasse::CaractereAdmis(tape);
    if (admis == tape) return false;
    if (admis != 0) boite->insert(QString(QChar(static_cast<char16_t>(admis))));
    return true;
}

}  // namespace BoiteMotPasse
