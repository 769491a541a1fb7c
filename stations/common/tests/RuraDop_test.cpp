// The draggable inflow stub: snapping to 5 degrees, its rectangle on the
// hosting panel, the grab test across the 0/360 seam and the angle edits.
#include "RuraDop.h"

#include <gtest/gtest.h>

TEST(RuraDop, SnapsToFiveDegreesAndRepaintsOnlyOnChange)
{
    TRuraDop stub(60, 30, 100, 100);
    int repaints = 0;
    stub.BeforeChange = [&repaints] { ++repaints; };
    const struct {
        double in, out;
    } cases[] = {{182, 180}, {183, 185}, {12.5, 10}, {17.5, 20}};
    for (const auto& c : cases) {
        stub.SetAngle(c.in);
        EXPECT_EQ(stub.Angle, c.out) << c.in;
    }
    const int before = repaints;
    stub.SetAngle(stub.Angle);
    EXPECT_EQ(repaints, before);
}

TEST(RuraDop, BoundsOnTheHostingPanel)
{
    TRuraDop stub(60, 30, 100, 100);
    stub.SetAngle(0);
    const QRect b = stub.GetBounds();
    EXPECT_EQ(b.topLeft(), QPoint(163, 114));
    EXPECT_EQ(b.bottomRight(), QPoint(203, 144));
}

TEST(RuraDop, GrabsOnItsRingWithinFiveAndAHalfDegrees)
{
    TRuraDop stub(60, 30, 100, 100);
    stub.SetAngle(0);
    const auto at = [](double deg, double r) {
        const double a = deg * M_PI / 180;
        return QPointF(100 + r * std::cos(a), 100 - r * std::sin(a));
    };
    EXPECT_TRUE(stub.HitTest(at(357, 75)));
    EXPECT_NEAR(stub.MouseAngle, 357, 1e-9);
    EXPECT_TRUE(stub.HitTest(at(5, 75)));
    EXPECT_FALSE(stub.HitTest(at(6, 75)));
    EXPECT_FALSE(stub.HitTest(at(0, 60))); // the ring is open at both ends
    EXPECT_FALSE(stub.HitTest(at(0, 95)));
    // Dragging: the stub follows the mouse in steps of 5 degrees.
    stub.HitTest(at(33, 75));
    stub.SetAngle(stub.MouseAngle);
    EXPECT_EQ(stub.Angle, 35);
}

TEST(RuraDop, AngleEditShowsThreeSixtyMinusTheStoredAngle)
{
    EXPECT_EQ(InflowAngleStored(47), 315);
    EXPECT_EQ(InflowAngleShown(315), 45);
    EXPECT_EQ(InflowAngleShown(180), 180);
}
