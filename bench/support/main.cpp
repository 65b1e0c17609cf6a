// What every benchmark runs in: the program's Qt set-up on the offscreen
// platform, scripted boxes and the screens registered, as in the tests.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/Ecrans.h"
#include "tests/support/Support.h"
#include "ui/Application.h"
#include "ui/Messages.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::ActiveModeTest(true);
    ui::MessagesTest::Active();
    EnregistreEcrans();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    test::RemetProgrammeAZero();
    return 0;
}
