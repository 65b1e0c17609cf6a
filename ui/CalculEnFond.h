#pragma once
// A slow computation (a password hash: about half a second, more on a busy
// machine) done on a worker thread while its screen shows that it is busy:
// the wait cursor over the screen and its controls, and the keys and clicks
// they get dropped, not kept for later. The menu bar of the main window
// takes nothing either: it is disabled, and given back as it was when the
// answer comes or the computation is abandoned. The answer comes back on the
// interface thread. In a test the computation is done at once, or held
// until the test lets it finish, so the busy screen can be looked at.

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <cstddef>
#include <functional>
#include <vector>

class QWidget;

namespace ui {

// A member of its screen: destroyed before the screen's controls.
class CalculEnFond : public QObject {
public:
    explicit CalculEnFond(QWidget* ecran);
    ~CalculEnFond() override;

    // Runs travail on a worker thread, then reponse on the interface thread.
    // travail owns what it uses (copies: it may outlive the screen) and
    // touches no widget and no shared state. False, and nothing done, while
    // another computation runs.
    bool Lance(std::function<void()> travail, std::function<void()> reponse);
    bool EnCours() const { return enCours_; }
    // The screen is unloaded: the answer will never come, the screen is no
    // longer busy.
    void Abandonne();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void LanceFil(std::function<void()> travail);
    // Hands on the answer of computation numero, unless it was abandoned.
    void Repond(unsigned numero);
    void Occupe();
    void Libere();

    struct CurseurGarde {
        QPointer<QWidget> controle;
        bool propre = false;  // the control had a cursor of its own
        QCursor curseur;
    };

    QWidget* ecran_;
    QPointer<QWidget> barre_;  // the menu bar this computation holds disabled
    bool enCours_ = false;
    unsigned numero_ = 0;
    std::function<void()> reponse_;
    std::vector<CurseurGarde> curseurs_;

    friend struct CalculsRetenus;
};

namespace CalculsTest {
// Immediat: a computation is done inside Lance, its answer too; Retenu: it
// waits for Termine; Fil: on a worker thread, as in the program.
enum class Mode { Immediat, Retenu, Fil };
// Sets the mode of the computations started from now on; those held are dropped.
void Regle(Mode mode);
// Does the computations held, in order, and hands on the answers still awaited.
void Termine();
std::size_t EnAttente();
}  // namespace CalculsTest

}  // namespace ui
