#include "ui/SaisieFiltree.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

#include "ui/Touches.h"

namespace ui {

namespace {

// A character that no key types: the keys that send one are editing keys.
bool EstControle(char32_t c) { return QChar::category(c) == QChar::Other_Control; }

// Where a character typed now goes: the caret, or the start of the selection.
int Position(const QLineEdit& boite) { return boite.hasSelectedText() ? boite.selectionStart() : boite.cursorPosition(); }

// A key that types its text, as a box takes it: Ctrl with a key is an
// editing key whatever text it carries, and so is a control character.
bool TapeDuTexte(const QKeyEvent& touche) {
    const QString texte = touche.text();
    if (texte.isEmpty()) return false;
    const Qt::KeyboardModifiers modificateurs = touche.modifiers();
    if (modificateurs == Qt::ControlModifier || modificateurs == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    return !EstControle(texte.front().unicode());
}

// What an edit did to a text: from debut, longueurOtee characters gave way
// to inseree. The edit ends at the caret when it can.
struct Modification {
    int debut = 0;
    int longueurOtee = 0;
    QString inseree;
};

Modification Compare(const QString& avant, const QString& apres, int curseur) {
    const int tailleAvant = static_cast<int>(avant.size());
    const int tailleApres = static_cast<int>(apres.size());
    const int finMax = std::max(0, std::min({tailleAvant, tailleApres, tailleApres - curseur}));
    int fin = 0;
    while (fin < finMax && avant[tailleAvant - 1 - fin] == apres[tailleApres - 1 - fin]) ++fin;
    const int debutMax = std::min(tailleAvant, tailleApres) - fin;
    int debut = 0;
    while (debut < debutMax && avant[debut] == apres[debut]) ++debut;
    return {debut, tailleAvant - fin - debut, apres.mid(debut, tailleApres - fin - debut)};
}

class SaisieFiltree;

// The boxes that have a rule. Kept beside the boxes rather than as their
// children: a child added sends its box an event, which the screens' own
// filters would get while they are still making their boxes. Never freed:
// a box may go after the program's statics.
QHash<const QLineEdit*, SaisieFiltree*>& Saisies() {
    static auto* saisies = new QHash<const QLineEdit*, SaisieFiltree*>();
    return *saisies;
}

// A box's rule, and the ways text comes into the box that are no key. It
// lives as long as its box.
class SaisieFiltree : public QObject {
public:
    SaisieFiltree(QLineEdit* boite, RegleSaisie regle) : boite_(boite), regle_(std::move(regle)), texte_(boite->text()) {
        Saisies().insert(boite, this);
        boite->installEventFilter(this);
        connect(boite, &QLineEdit::textEdited, this, [this] { EditeAilleurs(); });
        connect(boite, &QLineEdit::textChanged, this, [this] { texte_ = boite_->text(); });
        connect(boite, &QObject::destroyed, this, [this] { delete this; });
    }
    ~SaisieFiltree() override { Saisies().remove(boite_); }
    SaisieFiltree(const SaisieFiltree&) = delete;
    SaisieFiltree& operator=(const SaisieFiltree&) = delete;

    void DefinitRegle(RegleSaisie regle) { regle_ = std::move(regle); }

    // A text that reaches the box at once: its characters go in one after
    // the other, each judged by the rule with the box as the ones before it
    // left it, as typing them in turn would. Those refused are dropped.
    void Arrive(const QString& texte) {
        if (boite_->isReadOnly()) return;
        const Garde garde(this);
        const QPointer<SaisieFiltree> presente(this);
        for (char32_t c : texte.toUcs4()) {
            if (EstControle(c)) continue;
            const char32_t admis = regle_(EtatBoite{boite_->text(), Position(*boite_)}, c);
            if (!presente) return;
            if (admis != 0 && !EstControle(admis)) boite_->insert(QString::fromUcs4(&admis, 1));
            // The box went with its screen, or nothing more fits.
            if (!presente || Pleine()) return;
        }
    }

    // Undo or redo, as the box does them: what comes back was already
    // judged when it first came in.
    void Retablit(bool annule) {
        if (boite_->isReadOnly()) return;
        const Garde garde(this);
        if (annule)
            boite_->undo();
        else
            boite_->redo();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (objet != boite_) return false;
        switch (evenement->type()) {
        case QEvent::InputMethod:
            return MethodeSaisie(*static_cast<QInputMethodEvent*>(evenement));
        case QEvent::Drop:
            return Depot(*static_cast<QDropEvent*>(evenement));
        case QEvent::MouseButtonRelease:
            return CollageSouris(*static_cast<QMouseEvent*>(evenement));
        default:
            return false;
        }
    }

private:
    // Marks the edits made here, so that they are not judged again; the
    // box, and this with it, may go while a rule runs.
    class Garde {
    public:
        explicit Garde(SaisieFiltree* saisie) : saisie_(saisie) { saisie_->enCours_ = true; }
        ~Garde() {
            if (saisie_) saisie_->enCours_ = false;
        }
        Garde(const Garde&) = delete;
        Garde& operator=(const Garde&) = delete;

    private:
        QPointer<SaisieFiltree> saisie_;
    };

    bool Pleine() const { return boite_->text().size() >= boite_->maxLength() && !boite_->hasSelectedText(); }

    // The letters an input method composed (a dead key then a letter, an
    // accent) come in through the rule; what it is still composing stays
    // the box's to show.
    bool MethodeSaisie(QInputMethodEvent& evenement) {
        if (evenement.commitString().isEmpty()) return false;
        if (evenement.replacementStart() != 0 || evenement.replacementLength() > 0) Remplace(evenement);
        Arrive(evenement.commitString());
        QInputMethodEvent enCours(evenement.preeditString(), evenement.attributes());
        QCoreApplication::sendEvent(boite_, &enCours);
        evenement.accept();
        return true;
    }

    // The characters around the caret that the composed letters replace.
    void Remplace(const QInputMethodEvent& evenement) {
        if (boite_->hasSelectedText()) boite_->del();
        const int taille = static_cast<int>(boite_->text().size());
        const int debut = std::clamp(boite_->cursorPosition() + evenement.replacementStart(), 0, taille);
        const int longueur = std::clamp(evenement.replacementLength(), 0, taille - debut);
        if (longueur > 0)
            boite_->setSelection(debut, longueur);
        else
            boite_->setCursorPosition(debut);
    }

    // A text dropped on the box goes in where it was dropped.
    bool Depot(QDropEvent& depot) {
        if (boite_->isReadOnly() || !depot.mimeData()->hasText()) return false;
        boite_->deselect();
        boite_->setCursorPosition(boite_->cursorPositionAt(depot.position().toPoint()));
        Arrive(depot.mimeData()->text());
        depot.acceptProposedAction();
        return true;
    }

    // The mouse's middle button pastes the text selected elsewhere.
    bool CollageSouris(const QMouseEvent& clic) {
        QClipboard* pressePapiers = QGuiApplication::clipboard();
        if (clic.button() != Qt::MiddleButton || !pressePapiers->supportsSelection() || boite_->isReadOnly())
            return false;
        boite_->deselect();
        Arrive(pressePapiers->text(QClipboard::Selection));
        return true;
    }

    // Any other edit of the user's that put text in (the box's own paste,
    // its menu): what it put in is taken back and comes in through the rule.
    void EditeAilleurs() {
        if (enCours_) return;
        Modification modification = Compare(texte_, boite_->text(), boite_->cursorPosition());
        if (modification.inseree.isEmpty()) return;
        modification.inseree = TexteColle(modification.inseree);
        const QString avant = texte_;
        const QPointer<SaisieFiltree> presente(this);
        boite_->setText(avant);
        if (!presente) return;
        if (modification.longueurOtee > 0)
            boite_->setSelection(modification.debut, modification.longueurOtee);
        else
            boite_->setCursorPosition(modification.debut);
        Arrive(modification.inseree);
    }

    // The box's own paste cuts the text to the box's limit before the rule
    // could drop anything: what came in is then the start of the text pasted,
    // which comes in whole.
    QString TexteColle(const QString& inseree) const {
        if (boite_->text().size() < boite_->maxLength()) return inseree;
        const QClipboard* pressePapiers = QGuiApplication::clipboard();
        for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
            if (mode == QClipboard::Selection && !pressePapiers->supportsSelection()) continue;
            const QString colle = pressePapiers->text(mode);
            if (colle.size() > inseree.size() && colle.startsWith(inseree)) return colle;
        }
        return inseree;
    }

    QLineEdit* boite_;
    RegleSaisie regle_;
    QString texte_;  // the box's text after its last change
    bool enCours_ = false;
};

SaisieFiltree* SaisieDe(const QLineEdit* boite) { return Saisies().value(boite, nullptr); }

}  // namespace

void FiltreSaisie(QLineEdit* boite, RegleSaisie regle) {
    if (SaisieFiltree* saisie = SaisieDe(boite))
        saisie->DefinitRegle(std::move(regle));
    else
        new SaisieFiltree(boite, std::move(regle));
}

bool FiltreTouche(QLineEdit* boite, const QKeyEvent& touche) {
    SaisieFiltree* saisie = SaisieDe(boite);
    if (!saisie) return false;
    if (touche.matches(QKeySequence::Paste)) {
        saisie->Arrive(QGuiApplication::clipboard()->text());
        return true;
    }
    if (touche.matches(QKeySequence::Undo) || touche.matches(QKeySequence::Redo)) {
        saisie->Retablit(touche.matches(QKeySequence::Undo));
        return true;
    }
    // Enter types nothing in any box.
    if (ToucheNommee(touche) == kToucheEntree) return true;
    if (!TapeDuTexte(touche)) return false;
    saisie->Arrive(touche.text());
    return true;
}

bool RaccourciLecture(const QKeyEvent& touche) {
    return touche.matches(QKeySequence::SelectAll) || touche.matches(QKeySequence::Copy);
}

}  // namespace ui
