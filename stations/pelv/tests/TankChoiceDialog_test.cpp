// The tank choice dialog: the station's code selects its radio button only,
// a code it does not offer selects none and comes back unchanged, a click
// takes the clicked tank.
#include "TankChoiceDialog.h"

#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Two groups of two tanks, each code used once, so a code points to a single button.
std::vector<TTankChoiceGroup> Groups()
{
    return {{"GroupBoxPoli", "Polimerobeton", "ZPelvPolmin.bmp", {{"D = 1000", "Pol1000"}, {"D = 1500", "Pol1500"}}},
            {"GroupBoxStal", "Stal", "ZSedvStmin.bmp", {{"D = 2000", "Stal2000"}, {"D = 2500", "Stal2500"}}}};
}

// Counts over both groups, so a button left checked in the other group would give 2 instead of 1.
// Qt by itself unchecks only radio buttons that share a parent.
int CheckedCount(const TTankChoiceDialog& d)
{
    int n = 0;
    // The search is recursive; a checked button adds 1 only if its direct parent's object name
    // begins with GroupBox, which leaves out radio buttons placed elsewhere in the dialog.
    for (QRadioButton* r : d.findChildren<QRadioButton*>())
        n += r->isChecked() && r->parentWidget()->objectName().startsWith(QStringLiteral("GroupBox"));
    return n;
}

} // namespace

TEST(TankChoiceDialog, CodeSelectsItsButtonOnly)
{
    TTankChoiceDialog d(Groups(), 3);
    d.SetKodZbior(QStringLiteral("Stal2500"));
    EXPECT_TRUE(d.RadioOf(QStringLiteral("Stal2500"))->isChecked());
    EXPECT_EQ(CheckedCount(d), 1);
    d.SetPumpCount(3);
    EXPECT_EQ(d.PumpCount(), 3);
}

TEST(TankChoiceDialog, CodeNotOfferedSelectsNothingAndComesBackUnchanged)
{
    TTankChoiceDialog d(Groups(), 3);
    d.SetKodZbior(QStringLiteral("ZelBB1000"));
    EXPECT_EQ(CheckedCount(d), 0);
    // No button carries this code, so it cannot be read back from the checked one.
    EXPECT_EQ(d.KodZbior(), QStringLiteral("ZelBB1000"));
}

TEST(TankChoiceDialog, ClickTakesTheClickedTank)
{
    TTankChoiceDialog d(Groups(), 2);
    d.SetKodZbior(QStringLiteral("Pol1000"));
    // Showing lays the dialog out first; the click lands on the button's centre.
    d.show();
    QTest::mouseClick(d.RadioOf(QStringLiteral("Pol1500")), Qt::LeftButton);
    EXPECT_EQ(d.KodZbior(), QStringLiteral("Pol1500"));
    EXPECT_FALSE(d.RadioOf(QStringLiteral("Pol1000"))->isChecked());
    EXPECT_EQ(CheckedCount(d), 1);
}
