/*
 * Runs a piece of work off the window's thread and calls its answer back on that thread, while the
 * screen shows a wait cursor and drops input. Lance marks the object busy, numbers the request and
 * holds the menu bar and the cursors (Occupe), then starts the work on Qt's global thread pool,
 * keeps it for a test, or runs it at once. Repond accepts only the answer whose number is the
 * latest, releases everything (Libere) and then calls the answer; Abandonne moves the number on so
 * that a late answer is ignored.
 */
#include "ui/CalculEnFond.h"

#include <QEvent>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QPromise>
#include <QThreadPool>
#include <QWidget>
#include <memory>

#include "ui/Application.h"

namespace ui {

namespace {

// Only input from keys, mouse, wheel, touch, tablet, context menus and drag and drop is dropped;
// paint, focus and other events still pass.
bool EstSaisie(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

// The menu bar held by computations under way: how many, and whether it
// was enabled before the first. Several may hold it; the last gives it back.
const char* const kRetenues = "calculsEnCours";
const char* const kActiveAvant = "activeAvantCalculs";

void RetientBarre(QWidget* barre) {
    const int retenues = barre->property(kRetenues).toInt();
    // Only the first hold records the earlier state. With two holds the count goes 1, 2 and back
    // 1, 0, and the bar is restored only at 0.
    if (retenues == 0) barre->setProperty(kActiveAvant, !barre->testAttribute(Qt::WA_ForceDisabled));
    barre->setProperty(kRetenues, retenues + 1);
    barre->setEnabled(false);
}

void RelacheBarre(QWidget* barre) {
    // The count lives on the bar itself, so separate calculations sharing one window share it.
    const int retenues = barre->property(kRetenues).toInt() - 1;
    barre->setProperty(kRetenues, retenues);
    if (retenues == 0) barre->setEnabled(barre->property(kActiveAvant).toBool());
}

}  // namespace

// The computations a test holds, and their mode.
struct CalculsRetenus {
    // The pointer skips a calculation destroyed before Termine; the number lets Repond ignore a
    // request abandoned or replaced meanwhile.
    struct Retenu {
        QPointer<CalculEnFond> calcul;
        unsigned numero;
        std::function<void()> travail;
    };
    CalculsTest::Mode mode = CalculsTest::Mode::Immediat;
    std::vector<Retenu> retenus;

    static CalculsRetenus& Instance() {
        static CalculsRetenus calculs;
        return calculs;
    }
    // Outside test mode work always goes to a thread; in test mode it runs at once unless Regle
    // chose otherwise.
    static CalculsTest::Mode ModeCourant() { return ModeTest() ? Instance().mode : CalculsTest::Mode::Fil; }
    static void Repond(CalculEnFond* calcul, unsigned numero) { calcul->Repond(numero); }
};

CalculEnFond::CalculEnFond(QWidget* ecran) : ecran_(ecran) {}

// The screen's controls are still there: they get their cursors back.
CalculEnFond::~CalculEnFond() { Abandonne(); }

bool CalculEnFond::Lance(std::function<void()> travail, std::function<void()> reponse) {
    // While busy, a second request is refused and its work never runs.
    if (enCours_) return false;
    enCours_ = true;
    // After an abandon at 3 the number is 4, so the next request gets 5 and a late answer for 3 is
    // dropped.
    const unsigned numero = ++numero_;
    reponse_ = std::move(reponse);
    Occupe();
    switch (CalculsRetenus::ModeCourant()) {
        case CalculsTest::Mode::Fil:
            LanceFil(std::move(travail));
            break;
        case CalculsTest::Mode::Retenu:
            CalculsRetenus::Instance().retenus.push_back({this, numero, std::move(travail)});
            break;
        case CalculsTest::Mode::Immediat:
            // The work and the answer both run before Lance returns, after Occupe, so Libere
            // undoes it straight away.
            travail();
            Repond(numero);
            break;
    }
    return true;
}

void CalculEnFond::LanceFil(std::function<void()> travail) {
    auto promesse = std::make_shared<QPromise<void>>();
    // A child: gone with this object, and its answer with it.
    auto* observateur = new QFutureWatcher<void>(this);
    // If Abandonne or a new request moves the number on, this watcher still finishes but Repond
    // drops the answer.
    const unsigned numero = numero_;
    connect(observateur, &QFutureWatcher<void>::finished, this, [this, observateur, numero] {
        observateur->deleteLater();
        Repond(numero);
    });
    observateur->setFuture(promesse->future());
    QThreadPool::globalInstance()->start([promesse, travail = std::move(travail)] {
        promesse->start();
        travail();
        promesse->finish();
    });
}

void CalculEnFond::Repond(unsigned numero) {
    if (!enCours_ || numero != numero_) return;
    // Cleared before the answer runs, so the answer may start a new request.
    enCours_ = false;
    Libere();
    // The answer may unload the screen: nothing is touched after it.
    const std::function<void()> reponse = std::move(reponse_);
    reponse_ = nullptr;
    reponse();
}

void CalculEnFond::Abandonne() {
    if (!enCours_) return;
    enCours_ = false;
    ++numero_;
    reponse_ = nullptr;
    Libere();
}

void CalculEnFond::Occupe() {
    // A menu chosen meanwhile would take the place of the request the answer
    // is for.
    if (auto* fenetre = qobject_cast<QMainWindow*>(ecran_->window()); fenetre && fenetre->menuWidget()) {
        barre_ = fenetre->menuWidget();
        RetientBarre(barre_);
    }
    // Only the controls present now get the cursor and filter; the flag kept for each lets Libere
    // unset a cursor that was only inherited rather than fix it.
    QList<QWidget*> controles = ecran_->findChildren<QWidget*>();
    controles.prepend(ecran_);
    for (QWidget* controle : controles) {
        curseurs_.push_back({controle, controle->testAttribute(Qt::WA_SetCursor), controle->cursor()});
        controle->setCursor(Qt::WaitCursor);
        controle->installEventFilter(this);
    }
}

void CalculEnFond::Libere() {
    if (barre_) RelacheBarre(barre_);
    barre_ = nullptr;
    for (const CurseurGarde& garde : curseurs_) {
        if (!garde.controle) continue;
        garde.controle->removeEventFilter(this);
        if (garde.propre)
            garde.controle->setCursor(garde.curseur);
        else
            garde.controle->unsetCursor();
    }
    curseurs_.clear();
}

bool CalculEnFond::eventFilter(QObject* objet, QEvent* evenement) {
    // Dropped, not kept: what was typed or clicked while busy never runs.
    if (enCours_ && EstSaisie(evenement->type())) return true;
    return QObject::eventFilter(objet, evenement);
}

namespace CalculsTest {

// Held work is dropped unanswered, and its calculations stay busy until abandoned or destroyed.
void Regle(Mode mode) {
    CalculsRetenus::Instance().mode = mode;
    CalculsRetenus::Instance().retenus.clear();
}

void Termine() {
    std::vector<CalculsRetenus::Retenu> retenus;
    // Swapped out first, so work launched by an answer here is held for the next Termine rather
    // than run in this loop.
    retenus.swap(CalculsRetenus::Instance().retenus);
    for (CalculsRetenus::Retenu& retenu : retenus) {
        retenu.travail();
        if (retenu.calcul) CalculsRetenus::Repond(retenu.calcul, retenu.numero);
    }
}

std::size_t EnAttente() { return CalculsRetenus::Instance().retenus.size(); }

}  // namespace CalculsTest

}  // namespace ui
