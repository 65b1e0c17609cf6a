#pragma once
// The program's clock, its timers and its waits. In a test the clock is
// driven by the test (Avance), timers fire on that clock and a wait returns
// at once with the clock moved on, so no test ever sleeps.

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace ui {

class Horloge {
public:
    // Seconds since midnight, as the program's Timer reads it.
    static double SecondesDepuisMinuit();
    static QDate Aujourdhui();
    // Milliseconds on a clock that never goes back (midnight included).
    static qint64 Millisecondes();

    // The test clock: starts at the given moment and moves only by Avance.
    static void ActiveHorlogeTest(const QDateTime& debut);
    static void DesactiveHorlogeTest();
    static bool HorlogeTest();
    // Moves the test clock on, firing every timer that falls due, in order.
    static void Avance(qint64 millisecondes);
    // Runs once at the start of every wait on the test clock: a test's way to
    // click or type while a wait lets the event loop run.
    static void SurAttente(std::function<void()> action);
    // Test clock: runs the action as the inside of a nested event loop (a
    // wait, a modal box). As in Qt's own nested loops, what is unloaded
    // meanwhile is deleted only once the outermost level has it again.
    static void BoucleImbriquee(const std::function<void()>& action);
};

// A timer as the screens use it: an interval in milliseconds and an
// enabled flag; while enabled it fires every interval.
class Minuterie : public QObject {
    Q_OBJECT
public:
    explicit Minuterie(QObject* parent = nullptr, const QString& nom = {});
    ~Minuterie() override;

    void setInterval(int millisecondes);
    int interval() const { return interval_; }
    void setEnabled(bool actif);
    bool isEnabled() const { return actif_; }

    // Test clock: when it falls due next (or -1).
    qint64 echeance() const { return echeance_; }
    void declenche();

signals:
    void Timer();

private:
    void Arme();

    int interval_ = 0;
    bool actif_ = false;
    qint64 echeance_ = -1;
    std::unique_ptr<QTimer> minuterieReelle_;
};

// Lets the event loop run for the given seconds without spinning the
// processor, whatever the time of day.
void AttendsEnLaissantVivre(double secondes);

// A handler that ends the program is at its end: waits return at once.
void SignaleFinProgramme();
bool ProgrammeTermine();
void OublieFinProgramme();

}  // namespace ui
