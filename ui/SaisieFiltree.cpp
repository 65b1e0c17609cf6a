#include "ui/SaisieFiltree.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/Touches.h"

namespace ui {

namespace {

constexpr char32_t kRetourArriere = 8;

}  // namespace

bool FiltreTouche(QLineEdit* boite, const QKeyEvent& touche, const RegleSaisie& regle) {
    if (touche.matches(QKeySequence::Paste)) return true;
    const QString texte = touche.text();
    const CodeTouche nommee = ToucheNommee(touche);
    // Moves, Tab and Delete are the box's own.
    if (texte.isEmpty() || nommee == kToucheTab || nommee == kToucheSuppr) return false;
    const char32_t tape = texte.toUcs4().value(0);
    const char32_t admis = regle(boite->text().isEmpty(), tape);
    if (admis == 0) return true;
    if (admis == tape) return false;
    boite->insert(QString::fromUcs4(&admis, 1));
    return true;
}

void NettoieSaisie(QLineEdit* boite, const RegleSaisie& regle) {
    QString garde;
    for (char32_t c : boite->text().toUcs4()) {
        const char32_t admis = regle(garde.isEmpty(), c);
        if (admis != 0 && admis != kRetourArriere) garde += QString::fromUcs4(&admis, 1);
    }
    if (garde != boite->text()) boite->setText(garde.left(boite->maxLength()));
}

}  // namespace ui
