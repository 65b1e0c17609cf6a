#include <QApplication>
#include <gtest/gtest.h>

#include "app/Ecrans.h"
#include "data/TexteFichier.h"
#include "tests/support/Support.h"
#include "ui/Application.h"
#include "ui/Messages.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::InstalleFrancais(application);
    // A save that waits for a lock shows it with the busy cursor.
    FixeSignesAttenteVerrou({ui::MontreAttente, ui::FinitAttente});
    ui::ActiveModeTest(true);
    ui::MessagesTest::Active();
    EnregistreEcrans();
    ::testing::InitGoogleTest(&argc, argv);
    const int resultat = RUN_ALL_TESTS();
    test::RemetProgrammeAZero();
    return resultat;
}
