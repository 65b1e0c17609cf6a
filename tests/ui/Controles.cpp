#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/Controles.h"

namespace {

// A screen's filter hears from its boxes while it is still making them: an
// array shorter than the design, or with holes, must never be read past.
TEST(Controles, AControlIsFoundInItsArrayOnlyWhereItStands) {
    QWidget ecran;
    auto* premiere = new QLineEdit(&ecran);
    auto* troisieme = new QLineEdit(&ecran);
    auto* pasEncoreRangee = new QLineEdit(&ecran);
    const ui::TableauControles<QLineEdit> enCours = {premiere};
    const ui::TableauControles<QLineEdit> aTrous = {premiere, nullptr, troisieme};

    EXPECT_EQ(ui::IndiceDans(enCours, premiere), 0);
    EXPECT_EQ(ui::IndiceDans(enCours, troisieme), -1);
    EXPECT_EQ(ui::IndiceDans(aTrous, troisieme), 2);
    EXPECT_EQ(ui::IndiceDans(aTrous, pasEncoreRangee), -1);
    EXPECT_EQ(ui::IndiceDans(aTrous, nullptr), -1);
    EXPECT_EQ(ui::IndiceDans(ui::TableauControles<QLineEdit>{}, premiere), -1);
}

}  // namespace
