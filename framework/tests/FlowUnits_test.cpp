/*
 * Checks how flows kept in m3/h are converted, formatted and labelled for the unit chosen in the
 * global FlowUnit, and how windows hear of a change. FlowUnit outlives a test, so the fixture and
 * the formatting test put it back to 0.
 */
#include "FlowUnits.h"

#include "MessageEvent.h"
#include "SysUtils.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct FlowCase {
    quint8 unit;
    double in36m3h; // 36 m3/h in the unit
    const char* label;
};

class FlowUnitsTest : public ::testing::TestWithParam<FlowCase> {
protected:
    // Runs after a failed check too, so no later test inherits the unit.
    void TearDown() override { FlowUnit = 0; }
};

constexpr double Tol = 1e-12;

} // namespace

TEST_P(FlowUnitsTest, ConvertsThirtySixCubicMetresPerHourBothWays)
{
    const FlowCase c = GetParam();
    FlowUnit = c.unit;
    EXPECT_NEAR(M3hToFlowUnit(36.0), c.in36m3h, Tol);
    EXPECT_NEAR(FlowUnitToM3h(c.in36m3h), 36.0, Tol);
    EXPECT_EQ(GetFlowUnitLabel(), QString::fromLatin1(c.label));
}

INSTANTIATE_TEST_SUITE_P(AllUnits, FlowUnitsTest, ::testing::Values(
    FlowCase{0, 10.0, "[l/s]"},
    FlowCase{1, 36.0, "[m3/h]"},
    FlowCase{2, 600.0, "[l/min]"},
    FlowCase{3, 0.6, "[m3/min]"},
    FlowCase{4, 0.01, "[m3/s]"},
    FlowCase{7, 36.0, "[m3/h]"}, // an unknown unit behaves as m3/h
    FlowCase{255, 36.0, "[m3/h]"}));

TEST(FlowUnits, FlowToStrRoundsEachUnitToAboutTheSameStep)
{
    // The separator is global as well; fixing it to a point makes the expected texts independent
    // of the locale.
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u'.';
    // 10 m3/h is 10 / 3.6 = 2.777... l/s, shown as 2.78, and 10000 / 60 = 166.66... l/min, shown
    // as 166.7: the larger the unit's numbers, the fewer decimals. Trailing zeros are dropped, so
    // 10 stays "10".
    const struct {
        quint8 unit;
        double qM3h;
        const char* text;
    } cases[] = {
        {0, 10.0, "2.78"}, {1, 10.0, "10"}, {1, 12.346, "12.35"}, {2, 10.0, "166.7"},
        {3, 10.0, "0.1667"}, {4, 10.0, "0.00278"}, {0, 0.0, "0"},
    };
    for (const auto& c : cases) {
        FlowUnit = c.unit;
        EXPECT_EQ(FlowToStr(c.qM3h), QString::fromLatin1(c.text)) << int(c.unit) << " " << c.qM3h;
    }
    FlowUnit = 0;
    FormatSettings() = saved;
}

namespace {

// Counts the unit-change messages it receives.
class UnitsWatcher : public QWidget {
public:
    using QWidget::QWidget;
    int count = 0;
    qintptr wParam = 0, lParam = 0;

protected:
    bool event(QEvent* e) override
    {
        // Other events go on to QWidget; only after this test is the cast below valid.
        if (e->type() != TMessageEvent::TypeOf(WM_UNITSCHANGED))
            return QWidget::event(e);
        auto* m = static_cast<TMessageEvent*>(e);
        ++count;
        wParam = m->WParam;
        lParam = m->LParam;
        return true;
    }
};

} // namespace

TEST(FlowUnits, BroadcastReachesEveryDescendantWindowOnce)
{
    UnitsWatcher top;
    auto* child = new UnitsWatcher(&top);
    auto* grandChild = new UnitsWatcher(child);
    new QObject(&top); // not a window: skipped

    BroadcastUnitsChanged(&top);

    // The root starts the broadcast but gets no message itself. The counts are read without
    // running an event loop, so delivery must be finished when the call returns.
    EXPECT_EQ(top.count, 0);
    EXPECT_EQ(child->count, 1);
    EXPECT_EQ(grandChild->count, 1);
    EXPECT_EQ(grandChild->wParam, 1);
    EXPECT_EQ(grandChild->lParam, 1);
}
