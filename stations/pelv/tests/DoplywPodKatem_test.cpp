// The inflow angle dialog: the station's angles in and out (clockwise for
// Sedv, counter-clockwise for Pelv), the stub's geometry, the hit test that
// grabs a stub and dragging it round the tank.
#include "DoplywPodKatem.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Dialog = TDoplywPodKatem;
// Centre and radius come from the dialog's own constants, so the probe points below follow any
// change to its layout.
constexpr double kCx = Dialog::kBevelLeft + Dialog::kBevelWidth / 2;
constexpr double kCy = Dialog::kBevelTop + Dialog::kBevelHeight / 2;
constexpr int kR = Dialog::kBevelWidth / 2;

// A point at radius r and angle a (degrees, counter-clockwise on the screen).
QPoint At(double r, double a)
{
    const double rad = a * M_PI / 180;
    // Screen y grows downwards, so the sine is subtracted: 90 lies above the centre and 270 below
    // it. Rounding to whole pixels shifts the angle slightly, so probes should keep off an exact
    // limit.
    return {int(std::lround(kCx + r * std::cos(rad))), int(std::lround(kCy - r * std::sin(rad)))};
}

std::vector<Dialog::TStub> Stubs(QLineEdit* edit = nullptr)
{
    // Stubs are numbered from 1 in this order. The bool says whether the station has the inflow;
    // stub 2 is the one it lacks. Only stub 1 can be given an edit.
    return {{Qt::blue, 45, true, edit}, {Qt::yellow, 90, false, nullptr}, {Qt::green, 270, true, nullptr}};
}

} // namespace

// Angle is counter-clockwise for both stations. With the flag true the station's value is
// mirrored, 360 - 90 = 270, and mirrored back on reading; with false it passes through unchanged.
TEST(DoplywPodKatem, SedvAnglesRunClockwisePelvAnglesCounterClockwise)
{
    Dialog sedv(Stubs(), true);
    sedv.SetKat(1, 90);
    EXPECT_EQ(sedv.Rura(1)->Angle, 270);
    EXPECT_EQ(sedv.GetKat(1), 90);
    // The stub points straight down: below the centre, across its axis.
    const QRect b = sedv.Rura(1)->GetBounds();
    EXPECT_GT(b.top(), kCy + kR - 10);
    EXPECT_NEAR(b.center().x(), kCx, 1);
    Dialog pelv(Stubs(), false);
    pelv.SetKat(3, 270);
    EXPECT_EQ(pelv.Rura(3)->Angle, 270);
    EXPECT_EQ(pelv.GetKat(3), 270);
    EXPECT_EQ(pelv.GetKat(4), 0); // no such stub
}

TEST(DoplywPodKatem, PressGrabsAStubWithinFiveAndAHalfDegreesOnItsRing)
{
    Dialog dialog(Stubs(), false);
    InflowStub::TRura& stub = *dialog.Rura(1);
    stub.Angle = 100;
    // With the stub at 100, the probes at 95 and 105 are 5 degrees off and hit, those at 94 and
    // 106 are 6 off and miss. The last three cases keep the angle and vary the radius across the
    // ring's inner and outer edges.
    const struct {
        double r, a;
        bool grabs;
    } cases[] = {
        {kR + 15, 105, true}, {kR + 15, 95, true}, {kR + 15, 106, false}, {kR + 15, 94, false},
        {kR - 1, 100, false}, {kR + 31, 100, false}, {kR + 2, 100, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stub.HitTest(At(c.r, c.a)), c.grabs) << c.r << " " << c.a;
    // The difference must be taken round the circle: 359 and 2 are 3 degrees apart, while plain
    // subtraction gives 357 and would miss.
    stub.Angle = 359;
    EXPECT_TRUE(stub.HitTest(At(kR + 15, 2)));
    EXPECT_FALSE(stub.HitTest(QPoint(int(kCx), int(kCy))));
    EXPECT_EQ(stub.MouseAngle, 0);
}

TEST(DoplywPodKatem, SetAngleKeepsWholeDegreesAndRepaintsOnlyOnAChange)
{
    Dialog dialog(Stubs(), false);
    InflowStub::TRura& stub = *dialog.Rura(1);
    int repaints = 0;
    // Replacing the callback lets the test count repaint requests.
    stub.Invalidate = [&] { ++repaints; };
    stub.SetAngle(45.4);
    EXPECT_EQ(stub.Angle, 45);
    EXPECT_EQ(repaints, 1);
    stub.SetAngle(45);
    EXPECT_EQ(repaints, 1); // the current value changes nothing
}

TEST(DoplywPodKatem, DraggingAStubTurnsItAndWritesTheStationEdit)
{
    // Declared before the dialog, so it is destroyed after the dialog that was given its address.
    QLineEdit edit;
    Dialog dialog(Stubs(&edit), true);
    dialog.SetKat(1, 315); // internal 45
    dialog.show();
    QTest::mousePress(&dialog, Qt::LeftButton, {}, At(kR + 15, 45));
    // The event is built by hand so that it reports the left button as held during the move.
    // Dragging to 120 must give the station 360 - 120 = 240.
    QMouseEvent move(QEvent::MouseMove, At(kR + 15, 120), At(kR + 15, 120), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, At(kR + 15, 120));
    EXPECT_EQ(dialog.Rura(1)->Angle, 120);
    EXPECT_EQ(dialog.GetKat(1), 240);
    EXPECT_EQ(edit.text(), QStringLiteral("240"));
    // A press on the stub of an inflow the station does not have grabs nothing.
    dialog.Rura(2)->Angle = 200;
    // Stub 1 now stands at 120, far from this press, so no other stub can take the drag.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, At(kR + 15, 200));
    QMouseEvent away(QEvent::MouseMove, At(kR + 15, 170), At(kR + 15, 170), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&dialog, &away);
    EXPECT_EQ(dialog.Rura(2)->Angle, 200);
}

TEST(DoplywPodKatem, NotRecommendedSectorIsShadedAboutTheDischargeWithItsLegend)
{
    Dialog plain(Stubs(), false);
    EXPECT_EQ(plain.findChild<QLabel*>(QStringLiteral("LabKatNiezalecane")), nullptr);
    Dialog pelv(Stubs(), false);
    pelv.ShowNotRecommendedSector();
    const auto* legend = pelv.findChild<QLabel*>(QStringLiteral("LabKatNiezalecane"));
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->text(), QStringLiteral("Kąty niezalecane"));
    EXPECT_NE(pelv.findChild<QLabel*>(QStringLiteral("LabKatKolor")), nullptr);
    // grab() renders the dialog without showing it, and the bare dialog proves that the yellow
    // comes from the sector alone.
    const QImage shown = pelv.grab().toImage(), bare = plain.grab().toImage();
    const struct {
        double angle;
        bool yellow;
    } cases[] = {{10, true}, {-25, true}, {60, false}, {135, false}, {200, false}};
    for (const auto& c : cases) {
        // Stub 2 is yellow as well, but its 90 degrees is at least 30 away from the angles probed
        // here.
        const QPoint p = At(kR + 15, c.angle);
        EXPECT_EQ(shown.pixelColor(p) == QColor(Qt::yellow), c.yellow) << c.angle;
        EXPECT_NE(bare.pixelColor(p), QColor(Qt::yellow)) << c.angle;
    }
}

// Guards the mend: the shaded sector and a stub pointing up reached the
// dialog's edges and were clipped there.
TEST(DoplywPodKatem, RingOfStubsAndSectorLieInsideTheDialogAboveItsLegend)
{
    Dialog pelv(Stubs(), false);
    pelv.ShowNotRecommendedSector();
    pelv.show();
    QCoreApplication::processEvents();
    const QRect inside = pelv.rect().adjusted(2, 2, -2, -2);
    const auto* legend = pelv.findChild<QLabel*>(QStringLiteral("LabKatNiezalecane"));
    ASSERT_NE(legend, nullptr);
    // Angle 270 is the critical one for the legend, since the stub then hangs lowest; 0, 90 and
    // 180 test the other edges.
    for (double angle : {0.0, 30.0, 90.0, 180.0, 270.0, 330.0}) {
        pelv.Rura(1)->Angle = angle;
        const QRect stub = pelv.Rura(1)->GetBounds();
        EXPECT_TRUE(inside.contains(stub)) << angle;
        EXPECT_LT(stub.bottom(), legend->geometry().top()) << angle;
    }
    const QImage shown = pelv.grab().toImage();
    // Two pixels inside the ring's outer edge the sector must still be painted, while the dialog's
    // rightmost column at centre height must stay clear of it.
    EXPECT_EQ(shown.pixelColor(At(kR + Dialog::kStub - 2, 20)), QColor(Qt::yellow));
    EXPECT_NE(shown.pixelColor(QPoint(pelv.width() - 1, int(kCy))), QColor(Qt::yellow));
}
