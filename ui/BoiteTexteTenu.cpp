#include "ui/BoiteTexteTenu.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include "ui/Texte.h"

namespace ui {

namespace {

// A text of the box as it leaves it.
QString TexteSorti(const QString& brut) {
    QString texte = SansJoncteurs(brut);
    texte.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return texte;
}

// The box as it is held, and as it is seen (the joiners left out).
struct Etat {
    int revision = 0;
    int position = 0;
    int ancre = 0;
    QString texteVu;
    int positionVue = 0;
    int ancreVue = 0;

    bool MemeTenue(const Etat& autre) const {
        return revision == autre.revision && position == autre.position && ancre == autre.ancre;
    }
    bool MemeVue(const Etat& autre) const {
        return texteVu == autre.texteVu && positionVue == autre.positionVue && ancreVue == autre.ancreVue;
    }
};

Etat EtatDe(const QPlainTextEdit& boite) {
    const QTextCursor curseur = boite.textCursor();
    const QString brut = boite.document()->toRawText();
    Etat etat;
    etat.revision = boite.document()->revision();
    etat.position = curseur.position();
    etat.ancre = curseur.anchor();
    etat.texteVu = SansJoncteurs(brut);
    etat.positionVue = static_cast<int>(SansJoncteurs(brut.left(etat.position)).size());
    etat.ancreVue = static_cast<int>(SansJoncteurs(brut.left(etat.ancre)).size());
    return etat;
}

// Joiners come one at a time between two characters; a few more turns
// cover any that a paste brought together.
constexpr int kToursMax = 8;

}  // namespace

BoiteTexteTenu::BoiteTexteTenu(QWidget* parent) : QPlainTextEdit(parent) {}

void BoiteTexteTenu::AfficheTexte(const QString& texte) { setPlainText(CoupeAuxBlancsSeulement(texte)); }

QString BoiteTexteTenu::Texte() const { return TexteSorti(document()->toRawText()); }

QMimeData* BoiteTexteTenu::createMimeDataFromSelection() const {
    auto* donnees = new QMimeData;
    donnees->setText(TexteSorti(textCursor().selectedText()));
    return donnees;
}

void BoiteTexteTenu::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData tenu;
    tenu.setText(CoupeAuxBlancsSeulement(SansJoncteurs(source->text())));
    QPlainTextEdit::insertFromMimeData(&tenu);
}

void BoiteTexteTenu::keyPressEvent(QKeyEvent* touche) {
    // A key that only stepped over a joiner, or deleted one, showed nothing:
    // it is done again from there.
    for (int tour = 0; tour < kToursMax; ++tour) {
        const Etat avant = EtatDe(*this);
        QPlainTextEdit::keyPressEvent(touche);
        const Etat apres = EtatDe(*this);
        if (apres.MemeTenue(avant) || !apres.MemeVue(avant)) return;
    }
}

}  // namespace ui
