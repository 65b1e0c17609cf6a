// A control whose own handler deletes it, as a screen unloaded from that
// handler is deleted when a wait inside it lets the event loop run: the
// control touches nothing of itself once the handler returns.

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/Support.h"
#include "ui/BoiteImage.h"
#include "ui/EcranEnfant.h"
#include "ui/ListeSimple.h"

namespace {

class ControleDecharge : public test::ProgrammeTest {};

// The click that follows the release is not emitted by a deleted control.
template <class Controle, class Relache, class Clic>
void RelacheDetruit(Controle* controle, Relache relache, Clic clic) {
    controle->resize(100, 100);
    QPointer<Controle> present(controle);
    int clics = 0;
    QObject::connect(controle, relache, [controle] { delete controle; });
    QObject::connect(controle, clic, [&clics] { ++clics; });
    QTest::mouseRelease(controle, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(present.isNull());
    EXPECT_EQ(clics, 0);
}

TEST_F(ControleDecharge, AControlDeletedByItsOwnHandlerIsNotTouchedAgain) {
    RelacheDetruit(new ui::BoiteImage(nullptr), &ui::BoiteImage::MouseUp, &ui::BoiteImage::Click);
    RelacheDetruit(new ui::EcranEnfant("essai", 1500, 1500), &ui::EcranEnfant::Form_MouseUp, &ui::EcranEnfant::Form_Click);

    // A key in the list's field: the list and its field are gone, the key goes no further.
    auto* liste = new ui::ListeSimple(nullptr, "Liste1");
    liste->AddItems({"un", "deux"});
    QPointer<QLineEdit> champ(liste->Champ());
    QObject::connect(liste, &ui::ListeSimple::KeyDown, [liste] { delete liste; });
    QTest::keyPress(champ, Qt::Key_Down);
    EXPECT_TRUE(champ.isNull());
}

}  // namespace
