// A computation on a worker thread while its screen is busy: the wait cursor
// on the screen and every control, input dropped, cursors back with the
// answer, and no answer to a screen that has gone.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <future>
#include <memory>
#include <thread>

#include "tests/support/Support.h"
#include "ui/CalculEnFond.h"

namespace {

using ui::CalculsTest::Mode;

// Each test has a screen with a text box and a pointing-hand button whose clicks are counted, plus
// a computation made for that screen.
class CalculEnFond : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        ecran_ = std::make_unique<QWidget>();
        boite_ = new QLineEdit(ecran_.get());
        bouton_ = new QPushButton("&OK", ecran_.get());
        bouton_->setCursor(Qt::PointingHandCursor);
        QObject::connect(bouton_, &QPushButton::clicked, [this] { ++clics_; });
        calcul_ = std::make_unique<ui::CalculEnFond>(ecran_.get());
    }
    void TearDown() override {
        // The mode goes back to immediate, then the computation is destroyed before the screen it
        // was made for.
        ui::CalculsTest::Regle(Mode::Immediat);
        calcul_.reset();
        ecran_.reset();
        ProgrammeTest::TearDown();
    }
    // The worker threads have ended; what they sent back is handled.
    static void AttendsLesFils() {
        // waitForDone lets every pool thread finish, and processEvents then handles what they
        // queued back to this thread.
        QThreadPool::globalInstance()->waitForDone();
        QApplication::processEvents();
    }
    std::vector<Qt::CursorShape> Curseurs() const {
        return {ecran_->cursor().shape(), boite_->cursor().shape(), bouton_->cursor().shape()};
    }

    std::unique_ptr<QWidget> ecran_;
    QLineEdit* boite_ = nullptr;
    QPushButton* bouton_ = nullptr;
    int clics_ = 0;
    std::unique_ptr<ui::CalculEnFond> calcul_;
};

TEST_F(CalculEnFond, TheWorkRunsOnAWorkerThreadWhileTheScreenIsBusyAndDropsInput) {
    ui::CalculsTest::Regle(Mode::Fil);
    const std::vector<Qt::CursorShape> avant = Curseurs();
    const auto interface = std::this_thread::get_id();
    // The work stores its own thread id here. It starts as the interface thread's id, so a work
    // run on this thread would fail the EXPECT_NE.
    auto fil = std::make_shared<std::thread::id>(interface);
    // The work goes on until the test has looked at the busy screen.
    std::promise<void> feu;
    std::shared_future<void> vert = feu.get_future().share();
    int reponses = 0;
    ASSERT_TRUE(calcul_->Lance(
        [fil, vert] {
            // Blocks the worker until feu is set, keeping the computation running while the test
            // looks at the busy screen.
            vert.wait();
            *fil = std::this_thread::get_id();
        },
        [&reponses] { ++reponses; }));
    EXPECT_TRUE(calcul_->EnCours());
    EXPECT_EQ(Curseurs(), std::vector<Qt::CursorShape>(3, Qt::WaitCursor));
    // Typing, a click and the space key all reach the busy screen; the checks after the answer
    // show each was dropped.
    test::Tape(boite_, "AB");
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QTest::keyClick(bouton_, Qt::Key_Space);
    // A second launch while one runs is refused, and its answer (10) must never be counted.
    EXPECT_FALSE(calcul_->Lance([] {}, [&reponses] { reponses += 10; }));
    // Queued events get handled, so reponses still at 0 shows the answer waits for the work.
    QApplication::processEvents();
    EXPECT_EQ(reponses, 0);

    feu.set_value();
    AttendsLesFils();
    EXPECT_NE(*fil, interface);
    EXPECT_EQ(reponses, 1);
    EXPECT_FALSE(calcul_->EnCours());
    // Each control gets its own cursor back, the button's pointing hand included.
    EXPECT_EQ(Curseurs(), avant);
    EXPECT_EQ(boite_->text(), "");
    EXPECT_EQ(clics_, 0);
    // Free again: input is taken.
    test::Tape(boite_, "AB");
    QTest::mouseClick(bouton_, Qt::LeftButton);
    EXPECT_EQ(boite_->text(), "AB");
    EXPECT_EQ(clics_, 1);
}

TEST_F(CalculEnFond, AnAbandonedOrDestroyedCalculationNeverAnswers) {
    ui::CalculsTest::Regle(Mode::Fil);
    int reponses = 0;
    calcul_->Lance([] {}, [&reponses] { ++reponses; });
    // Abandoning ends the busy state without waiting for the worker, so the box is back to its
    // I-beam at once.
    calcul_->Abandonne();
    EXPECT_FALSE(calcul_->EnCours());
    EXPECT_EQ(Curseurs()[1], Qt::IBeamCursor);
    // A new calculation after an abandoned one: only its own answer comes.
    calcul_->Lance([] {}, [&reponses] { reponses += 10; });
    AttendsLesFils();
    EXPECT_EQ(reponses, 10);

    calcul_->Lance([] {}, [&reponses] { ++reponses; });
    // Destroying the computation mid-run gives back the cursors, and its answer is never delivered
    // afterwards.
    calcul_.reset();
    EXPECT_EQ(Curseurs()[2], Qt::PointingHandCursor);
    AttendsLesFils();
    EXPECT_EQ(reponses, 10);
}

TEST_F(CalculEnFond, AHeldCalculationWaitsForTheTest) {
    ui::CalculsTest::Regle(Mode::Retenu);
    int travaux = 0;
    int reponses = 0;
    // In held mode the work waits until Termine, which has run both the work and its answer by the
    // time it returns.
    calcul_->Lance([&travaux] { ++travaux; }, [&reponses] { ++reponses; });
    EXPECT_EQ(ui::CalculsTest::EnAttente(), 1u);
    EXPECT_EQ(travaux, 0);
    ui::CalculsTest::Termine();
    EXPECT_EQ(travaux, 1);
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(ui::CalculsTest::EnAttente(), 0u);
    EXPECT_EQ(Curseurs()[0], Qt::ArrowCursor);
}

TEST_F(CalculEnFond, TheMenuBarOfTheMainWindowTakesNothingUntilTheLastComputationEnds) {
    ui::CalculsTest::Regle(Mode::Retenu);
    QMainWindow fenetre;
    QMenuBar* barre = fenetre.menuBar();
    auto* zone = new QWidget(&fenetre);
    fenetre.setCentralWidget(zone);
    auto* invite = new QWidget(zone);
    auto* outil = new QWidget(zone);
    // How a computation ends: its answer, abandoned, or its screen gone.
    using Fin = void (*)(std::unique_ptr<ui::CalculEnFond>&);
    const std::pair<const char*, Fin> fins[] = {
        {"answered", [](std::unique_ptr<ui::CalculEnFond>&) { ui::CalculsTest::Termine(); }},
        {"abandoned", [](std::unique_ptr<ui::CalculEnFond>& calcul) { calcul->Abandonne(); }},
        {"destroyed", [](std::unique_ptr<ui::CalculEnFond>& calcul) { calcul.reset(); }},
    };
    for (const bool active : {true, false}) {
        for (const auto& [quoi, fin] : fins) {
            barre->setEnabled(active);
            // Both computations are made for widgets inside the main window. After each ending the
            // bar must return to the state set before the launch, enabled or not.
            auto calcul = std::make_unique<ui::CalculEnFond>(invite);
            calcul->Lance([] {}, [] {});
            EXPECT_FALSE(barre->isEnabled()) << quoi;
            // Another screen's computation meanwhile: the bar waits for both.
            auto autre = std::make_unique<ui::CalculEnFond>(outil);
            autre->Lance([] {}, [] {});
            // autre is abandoned at once, yet the bar stays off because calcul still runs.
            autre->Abandonne();
            EXPECT_FALSE(barre->isEnabled()) << quoi;
            fin(calcul);
            EXPECT_EQ(barre->isEnabled(), active) << quoi << (active ? "" : ", disabled before");
        }
    }
}

}  // namespace
