// The Kvz dialogs: the tank choice with the pump counts each tank takes and
// the station's position, and the inflow angles dragged round the tank.
#include "DoplywPodKatemKvz.h"
#include "KvzSample.h"
#include "PPS_KvzZad.h"
#include "PSZbiornik.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kCx = TDoplywPodKatem::kBevelLeft + TDoplywPodKatem::kBevelWidth / 2;
constexpr double kCy = TDoplywPodKatem::kBevelTop + TDoplywPodKatem::kBevelHeight / 2;
// The drag tests give their radii as distances outside this circle.
constexpr int kR = TDoplywPodKatem::kBevelWidth / 2;

// A point at radius r and angle a (degrees, counter-clockwise on the screen).
QPoint At(double r, double a)
{
    const double rad = a * M_PI / 180;
    // Screen y grows downwards, hence the minus: an angle of 90 lies straight above the centre.
    return {int(std::lround(kCx + r * std::cos(rad))), int(std::lround(kCy - r * std::sin(rad)))};
}

bool Checked(const QAbstractButton* b)
{
    // A button that was not found counts as unchecked, so an EXPECT_FALSE on it also passes when
    // the dialog has no such button.
    return b && b->isChecked();
}

} // namespace

TEST(KvzDialogs, SmallSteelTankTakesOnePump)
{
    TPSZbiornik dialog;
    dialog.NazwaZb = QStringLiteral("Stal800");
    // More than this tank takes: showing the dialog must already check 1, and OK must hand back 1
    // instead of 3.
    dialog.LiPomp = 3;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Wybór zbiornika");
    EXPECT_TRUE(Checked(dialog.RadioOf(QStringLiteral("Stal800"))));
    EXPECT_TRUE(Checked(dialog.PumpButton(1)));
    EXPECT_FALSE(dialog.PumpButton(2)->isEnabled());
    EXPECT_FALSE(dialog.PumpButton(3)->isEnabled());
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.LiPomp, 1);
}

TEST(KvzDialogs, TankChoiceButtonsReadPolishNotCancel)
{
    TPSZbiornik dialog;
    dialog.NazwaZb = QStringLiteral("Stal1400");
    dialog.show();
    QStringList captions;
    for (const QPushButton* b : dialog.findChildren<QPushButton*>())
        captions << b->text();
    // Compares the whole list, so an additional push button or a changed creation order fails here
    // too.
    EXPECT_EQ(captions, (QStringList{"OK", "Anuluj"}));
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    dialog.CancelBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(KvzDialogs, TankClicksLowerThePumpCountAndNeverRaiseIt)
{
    TPSZbiornik dialog;
    dialog.NazwaZb = QStringLiteral("Stal2000");
    dialog.LiPomp = 3;
    dialog.show();
    EXPECT_TRUE(Checked(dialog.PumpButton(3)));
    // Pol1200 takes two pumps at most, so the click cuts the count from 3 to 2 and disables the
    // third button.
    dialog.RadioOf(QStringLiteral("Pol1200"))->click();
    EXPECT_EQ(dialog.NazwaZb, "Pol1200");
    EXPECT_EQ(dialog.LiPomp, 2);
    EXPECT_TRUE(Checked(dialog.PumpButton(2)));
    EXPECT_FALSE(dialog.PumpButton(3)->isEnabled());
    EXPECT_FALSE(Checked(dialog.RadioOf(QStringLiteral("Stal2000"))));
    // Pol1500 allows three pumps again, but the count stays at the lowered 2 until the user clicks
    // 3 himself.
    dialog.RadioOf(QStringLiteral("Pol1500"))->click();
    EXPECT_TRUE(dialog.PumpButton(3)->isEnabled());
    EXPECT_EQ(dialog.LiPomp, 2);
    dialog.PumpButton(3)->click();
    EXPECT_EQ(dialog.LiPomp, 3);
}

TEST(KvzDialogs, TypeOutsideTheTableChecksNothingAndLimitsNothing)
{
    TPSZbiornik dialog;
    // A type with no radio button of its own: no limit is known for it, so the count of 3 must
    // survive and every pump button stay enabled.
    dialog.NazwaZb = QStringLiteral("Lam800");
    dialog.LiPomp = 3;
    dialog.show();
    for (const char* typ : {"Stal600", "Stal2800", "Pol1000", "Pol3000"})
        EXPECT_FALSE(Checked(dialog.RadioOf(QLatin1String(typ)))) << typ;
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(dialog.PumpButton(n)->isEnabled()) << n;
    EXPECT_EQ(dialog.LiPomp, 3);
}

TEST(KvzDialogs, PositionFollowsTheChoice)
{
    TPSZbiornik dialog;
    dialog.NazwaZb = QStringLiteral("Pol1500");
    dialog.Teren = false;
    dialog.show();
    EXPECT_TRUE(dialog.WCiagu->isChecked());
    EXPECT_EQ(dialog.PozaCiagiem->text(), "Poza ciągiem komunikacyjnym");
    // The click writes Teren at once; the dialog is not accepted anywhere in this test.
    dialog.PozaCiagiem->click();
    EXPECT_TRUE(dialog.Teren);
    dialog.WCiagu->click();
    EXPECT_FALSE(dialog.Teren);
}

TEST(KvzDialogs, InflowAngleDraggedUpShowsTheTaskAngle)
{
    TPPS_KvzZad task;
    QLineEdit edit1;
    // Inflows 2 and 3 get no edit; only the first one is dragged here.
    TDoplywPodKatemKvz dialog(task, &edit1, nullptr, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Kąty dopływu");
    dialog.SetAngle(1, task.KatNapl_1);
    EXPECT_DOUBLE_EQ(dialog.Rura(1)->Angle, 180) << "to the left of the centre";
    dialog.show();
    QTest::mousePress(&dialog, Qt::LeftButton, {}, At(kR + 15, 180));
    QTest::mouseMove(&dialog, At(kR + 15, 90));
    // Sent by hand so that the move surely carries the left button as held, which a drag needs;
    // QTest::mouseMove takes no button argument.
    QMouseEvent move(QEvent::MouseMove, At(kR + 15, 90), dialog.mapToGlobal(At(kR + 15, 90)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &move);
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, At(kR + 15, 90));
    // Task angles run clockwise and those of At counter-clockwise, so a stub dropped at 90 on the
    // screen reads 360 - 90 = 270. The starting 180 is the same in both.
    EXPECT_EQ(edit1.text(), "270");
    EXPECT_DOUBLE_EQ(dialog.GetAngle(1), 270);
}

TEST(KvzDialogs, PressBesideAStubOrWithoutItsInflowGrabsNothing)
{
    TPPS_KvzZad task; // no second or third inflow
    QLineEdit edit1, edit3;
    TDoplywPodKatemKvz dialog(task, &edit1, nullptr, &edit3);
    dialog.SetAngle(1, 180);
    dialog.SetAngle(3, 123);
    EXPECT_DOUBLE_EQ(dialog.GetAngle(3), 123) << "kept although the task has no third inflow";
    dialog.show();
    // Three misses: too far out along the first stub, 6 degrees beside it at the radius where the
    // drag above does grab, and exactly on the place of inflow 3, which the task does not have.
    // The last turns the task angle 123 into the screen's 237.
    const struct {
        double r, a;
    } presses[] = {{kR + 40, 180}, {kR + 15, 186}, {kR + 15, 360 - 123}};
    for (const auto& p : presses) {
        QTest::mousePress(&dialog, Qt::LeftButton, {}, At(p.r, p.a));
        // Drags to 45 on the screen, so a stub grabbed by mistake would show up as a task angle of
        // 315.
        QMouseEvent move(QEvent::MouseMove, At(kR + 15, 45), dialog.mapToGlobal(At(kR + 15, 45)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &move);
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, At(kR + 15, 45));
    }
    EXPECT_DOUBLE_EQ(dialog.GetAngle(1), 180);
    EXPECT_DOUBLE_EQ(dialog.GetAngle(3), 123);
    // SetAngle alone leaves the edits empty, so any text in them would come from a drag.
    EXPECT_TRUE(edit1.text().isEmpty());
    EXPECT_TRUE(edit3.text().isEmpty());
}

using KvzTankChoiceSample = KvzSampleTest;

TEST_F(KvzTankChoiceSample, TankPicturesComeFromTheMakersFolder)
{
    TPSZbiornik dialog;
    for (const char* group : {"Cienkoscienne", "Gruboscienne"}) {
        const auto* box = dialog.findChild<QGroupBox*>(QLatin1String(group));
        // Asserted, not expected, because the next line looks for the label through this box.
        ASSERT_NE(box, nullptr) << group;
        const QLabel* picture = box->findChild<QLabel*>();
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull()) << group;
    }
}
