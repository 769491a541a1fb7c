// The Halv starts chart: its scale, the flow labels in the user's unit and
// the allowed-starts line.
#include "LiczbaWlaczenHalv.h"

#include "ChartCheck.h"
#include "FlowUnits.h"
#include "PPS_HalvZad.h"
#include "SavedGlobal.h"
#include "UserNumber.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace TLiczbaWlaczenHalv;

TEST(LiczbaWlaczenHalv, AllowedStartsOfAFiveAndAHalfKilowattPumpLieAtY209)
{
    const double max = TPPS_HalvZad::AllowedStartsPerHour(5.5);
    EXPECT_NEAR(max, 21.2, 1e-12);
    EXPECT_EQ(qRound(StartsChartY(max, Axes())), 209);
    EXPECT_EQ(StartsChartY(0, Axes()), 400);
    EXPECT_EQ(StartsChartY(40, Axes()), 40);
}

TEST(LiczbaWlaczenHalv, FlowLabelsInTheUsersUnit)
{
    const quint8 kept = FlowUnit;
    FlowUnit = 0; // l/s
    EXPECT_EQ(FlowLabels(36), (QStringList{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}));
    FlowUnit = 1; // steps of 7,2 m3/h read 7,2 14,4 ..., not 7 14 22
    EXPECT_EQ(FlowLabels(36).mid(1, 2), UserNumbers({"7.2", "14.4"}));
    EXPECT_EQ(FlowLabels(36).last(), UserNumbers({"72.0"}).first());
    FlowUnit = kept;
}

TEST(LiczbaWlaczenHalv, FlowLabelsOfASmallInflowTakeDecimalsInsteadOfRepeating)
{
    const quint8 kept = FlowUnit;
    FlowUnit = 0;        // l/s
    const double qs = 7.2; // 2 l/s: whole litres would read 0, 0, 1, 1 ...
    EXPECT_EQ(FlowLabels(qs),
              UserNumbers({"0.0", "0.4", "0.8", "1.2", "1.6", "2.0", "2.4", "2.8", "3.2", "3.6", "4.0"}));
    FlowUnit = kept;
}

// Guards the mend: past three decimals the labels stopped taking more, so a
// small inflow in m3/s read 0,000 0,000 0,000 0,001 under the percents.
TEST(LiczbaWlaczenHalv, FlowLabelsReadTheirFlowsInEveryUnitFromTheLeastToTheLargestInflow)
{
    const TSavedGlobal<quint8> kept(FlowUnit);
    for (const quint8 unit : {0, 1, 2, 3, 4}) {
        FlowUnit = unit;
        for (const double qsInUnit : {0.0001, 0.0125, 0.5, 12.5, 99999.0}) {
            SCOPED_TRACE(GetFlowUnitLabel().toStdString() + " Qs " + std::to_string(qsInUnit));
            std::vector<double> flows;
            for (int a = 0; a <= 20; a += 2)
                flows.push_back(qsInUnit * a / 10);
            ExpectScaleReadsItsValues(FlowLabels(FlowUnitToM3h(qsInUnit)), flows, "flow labels");
        }
    }
}

TEST(LiczbaWlaczenHalv, ChartWithoutPumpIsTheGridAlone)
{
    TPPS_HalvZad task;
    task.Qs = 10;
    const TStartsChartSpec spec = Spec(task, {});
    EXPECT_TRUE(spec.curves.empty());
    EXPECT_EQ(spec.maxStarts, 0);
    QImage img(kStartsChartSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintStartsChart(p, spec);
    p.end();
    // Grid lines at the bottom row and the top row of the Halv scale.
    EXPECT_EQ(img.pixelColor(300, 400), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(300, 40), QColor(Qt::black));
}
