/*
 * Provides the program's clock, its timers and its waits, in a real mode and a test mode. In test
 * mode, time is a millisecond count added to a chosen start and moves only through Avance. Avance
 * fires the registered Minuterie objects in deadline order. In real mode each Minuterie drives a
 * QTimer. AttendsEnLaissantVivre keeps events flowing during a wait and returns at once once the
 * end of the program has been signalled.
 */
#include "ui/Horloge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace ui {

namespace {

struct EtatHorloge {
    bool test = false;
    QDateTime debutTest;
    qint64 maintenantTest = 0;  // ms since debutTest
    std::vector<Minuterie*> minuteries;
    std::function<void()> surAttente;
    bool fin = false;
    int boucles = 0;  // nested loops running
};

EtatHorloge& Etat() {
    static EtatHorloge etat;
    return etat;
}

QElapsedTimer& Chrono() {
    static QElapsedTimer chrono = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return chrono;
}

void TraiteEvenements() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Pending deferred deletes are flushed here only when no BoucleImbriquee is running; inside
    // one, a handler further up the stack may still be using the object.
    if (Etat().boucles == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Minuterie* ProchaineDue(qint64 limite) {
    Minuterie* prochaine = nullptr;
    for (Minuterie* m : Etat().minuteries) {
        // A deadline of −1 means the timer is not armed. Among those due by the limit, the
        // earliest wins.
        if (m->echeance() < 0 || m->echeance() > limite) continue;
        if (!prochaine || m->echeance() < prochaine->echeance()) prochaine = m;
    }
    return prochaine;
}

}  // namespace

double Horloge::SecondesDepuisMinuit() {
    // Test time can cross midnight: a start at 23:59:59.500 plus 1000 ms gives 0.5 seconds.
    const QTime heure = Etat().test ? Etat().debutTest.addMSecs(Etat().maintenantTest).time() : QTime::currentTime();
    return heure.msecsSinceStartOfDay() / 1000.0;
}

QDate Horloge::Aujourdhui() {
    return Etat().test ? Etat().debutTest.addMSecs(Etat().maintenantTest).date() : QDate::currentDate();
}

qint64 Horloge::Millisecondes() { return Etat().test ? Etat().maintenantTest : Chrono().elapsed(); }

void Horloge::ActiveHorlogeTest(const QDateTime& debut) {
    Etat().test = true;
    Etat().debutTest = debut;
    Etat().maintenantTest = 0;
    Etat().fin = false;
}

void Horloge::DesactiveHorlogeTest() {
    Etat().test = false;
    Etat().surAttente = nullptr;
}

bool Horloge::HorlogeTest() { return Etat().test; }

void Horloge::SurAttente(std::function<void()> action) { Etat().surAttente = std::move(action); }

void Horloge::BoucleImbriquee(const std::function<void()>& action) {
    struct Boucle {
        Boucle() { ++Etat().boucles; }
        ~Boucle() { --Etat().boucles; }
    } boucle;
    action();
}

void Horloge::Avance(qint64 millisecondes) {
    const qint64 cible = Etat().maintenantTest + millisecondes;
    TraiteEvenements();
    // Time jumps to each deadline in turn, and a timer re-armed within the target fires again.
    // With an interval of 300 ms, Avance(1000) from 0 fires at 300, 600 and 900, then ends at
    // 1000.
    while (Minuterie* due = ProchaineDue(cible)) {
        Etat().maintenantTest = std::max(Etat().maintenantTest, due->echeance());
        due->declenche();
        TraiteEvenements();
    }
    Etat().maintenantTest = std::max(Etat().maintenantTest, cible);
}

Minuterie::Minuterie(QObject* parent, const QString& nom) : QObject(parent) {
    setObjectName(nom);
    Etat().minuteries.push_back(this);
}

Minuterie::~Minuterie() {
    auto& liste = Etat().minuteries;
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void Minuterie::setInterval(int millisecondes) {
    interval_ = millisecondes;
    Arme();
}

void Minuterie::setEnabled(bool actif) {
    actif_ = actif;
    Arme();
}

void Minuterie::Arme() {
    const bool marche = actif_ && interval_ > 0;
    // In test mode the real timer is stopped and only the deadline counts, measured from the
    // current test time.
    if (Etat().test) {
        if (minuterieReelle_) minuterieReelle_->stop();
        echeance_ = marche ? Etat().maintenantTest + interval_ : -1;
        return;
    }
    echeance_ = -1;
    if (!minuterieReelle_) {
        // The QTimer is created only the first time the timer is armed in real mode.
        minuterieReelle_ = std::make_unique<QTimer>();
        QObject::connect(minuterieReelle_.get(), &QTimer::timeout, this, [this] { emit Timer(); });
    }
    if (marche)
        minuterieReelle_->start(interval_);
    else
        minuterieReelle_->stop();
}

void Minuterie::declenche() {
    // Re-armed before the handler runs, so a handler that changes the timer wins.
    echeance_ = (actif_ && interval_ > 0) ? Etat().maintenantTest + interval_ : -1;
    emit Timer();
}

void AttendsEnLaissantVivre(double secondes) {
    // The duration is rounded to the nearest millisecond and never goes below 0: 1.5 s gives 1500
    // ms.
    const qint64 duree = std::max<qint64>(0, static_cast<qint64>(secondes * 1000.0 + 0.5));
    if (Etat().fin) return;
    if (Etat().test) {
        Horloge::BoucleImbriquee([duree] {
            if (Etat().surAttente) {
                // The action is removed before it runs, so it runs only once and may install a new
                // one; if it signals the end of the program, time does not advance.
                auto action = std::move(Etat().surAttente);
                Etat().surAttente = nullptr;
                action();
            }
            if (!Etat().fin) Horloge::Avance(duree);
        });
        return;
    }
    // A timer wakes the loop at the end: no spinning, and the elapsed-time
    // clock is blind to midnight.
    QEventLoop boucle;
    QTimer::singleShot(static_cast<int>(duree), &boucle, &QEventLoop::quit);
    boucle.exec();
    // Events posted just before the loop quit are handled before the wait returns.
    QCoreApplication::processEvents();
}

void SignaleFinProgramme() { Etat().fin = true; }
bool ProgrammeTermine() { return Etat().fin; }
void OublieFinProgramme() { Etat().fin = false; }

}  // namespace ui
