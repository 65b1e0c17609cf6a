// Loading a screen by its name when its own load unloads it.

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"

namespace {

class Ecrans : public test::ProgrammeTest {
protected:
    void TearDown() override {
        ui::Ecrans::Retire("essai");
        ProgrammeTest::TearDown();
    }
};

// How the first load of "essai" ends: a lesson screen started a second time
// from inside its own first wait is unloaded, replaced by a fresh one, and
// deleted while that wait lets the event loop run.
struct Fin {
    bool remplace;
    bool detruit;
};

class EcranEssai : public ui::EcranEnfant {
public:
    EcranEssai(Fin fin, int& chargements) : EcranEnfant("essai", 9600, 6645), fin_(fin), chargements_(chargements) {}
    void Form_Load() override {
        if (++chargements_ > 1) return;
        const Fin fin = fin_;
        ui::Ecrans::Decharge("essai");
        if (fin.remplace) ui::Ecrans::Charge("essai");
        if (fin.detruit) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    Fin fin_;
    int& chargements_;
};

TEST_F(Ecrans, AScreenUnloadedDuringItsOwnLoadIsNeverTouchedAgain) {
    for (const Fin fin : {Fin{false, false}, Fin{false, true}, Fin{true, false}, Fin{true, true}}) {
        int chargements = 0;
        ui::Ecrans::Enregistre("essai", [fin, &chargements] { return new EcranEssai(fin, chargements); });
        EXPECT_EQ(ui::Ecrans::Charge("essai"), nullptr) << fin.remplace << fin.detruit;
        ui::EcranEnfant* present = ui::Ecrans::Trouve("essai");
        EXPECT_EQ(present != nullptr, fin.remplace);
        if (present) {
            EXPECT_FALSE(present->isHidden()) << "the fresh screen is shown";
        }
        EXPECT_EQ(chargements, fin.remplace ? 2 : 1);
        ui::Ecrans::DechargeTout();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
