// Wait cursor nesting, enabling controls, menu items with a string.
#include "ZX_Ctrls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Without an override cursor Qt returns null, which counts as no hourglass.
bool ShowsHourglass()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Two begins need two ends: after the first end the depth is still 1 and the hourglass stays. The
// surplus end must not take the depth below 0, or the next begin would show nothing.
TEST(ZX_Ctrls, WaitCursorNests)
{
    BeginWaitCursor();
    BeginWaitCursor();
    EXPECT_TRUE(ShowsHourglass());
    EndWaitCursor();
    EXPECT_TRUE(ShowsHourglass());
    EndWaitCursor();
    EXPECT_FALSE(ShowsHourglass());
    EndWaitCursor(); // one End too many changes nothing
    EXPECT_EQ(WaitCursorDepth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ZX_Ctrls, SetControlsEnabledSetsEveryControl)
{
    QPushButton button;
    QLineEdit edit;
    // The null entry is passed over, and the edit after it is still set.
    SetControlsEnabled({&button, nullptr, &edit}, false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(edit.isEnabled());
    SetControlsEnabled({&button, &edit}, true);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(edit.isEnabled());
}

TEST(ZX_Ctrls, MenuItemCarriesItsString)
{
    TMenuItemWithString item("Filtr");
    item.Str = "F01";
    EXPECT_EQ(item.text(), "Filtr");
    EXPECT_EQ(item.Str, "F01");
}

} // namespace
