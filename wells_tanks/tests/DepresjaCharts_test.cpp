// The charts of the "Depresja" tab: both render to SVG with their titles,
// series and bubbles, and a second filling replaces the first.
#include "Chart.h"
#include "ChartCheck.h"
#include "DepresjaCharts.h"
#include "Stud_ZbOtwVelmZad.h"
#include "VelmSetups.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The permit: 5 m3/h at 2 m; the well 4 m3/h in clean gravel.
void SetPermit(TStudVelmAbstrZad& task)
{
    SetWell(task);
    task.SetQ_wod_praw(5);
    task.SetS_wod_praw(2);
    // Puts the well walls 0.1 m to either side of the axis, where the outline in Series6 is
    // expected.
    task.SetD_stud(0.2);
}

} // namespace

// Compares the chart points with the arrays and radii of the task itself, so the test follows the
// aquifer model and fixes just the values set by the permit and the well.
TEST(DepresjaCharts, SeriesFollowTheTasksCurves)
{
    TStud_ZbOtwVelmZad task;
    SetPermit(task);
    TDepresjaCharts charts;
    charts.Fill(task);

    ASSERT_EQ(charts.Series1->Points().size(), 40u);
    // The task's arrays count from 1 and the chart points from 0, so point 20 belongs to entry 21,
    // the drawdown of 2 m.
    EXPECT_NEAR(charts.Series1->Points()[20].X, task.DepQ[21], 1e-12);
    EXPECT_NEAR(charts.Series1->Points()[20].Y, -2, 1e-12);

    // The first bubble is the permit as entered, 5 m3/h at 2 m. The second is the required 4 m3/h
    // at the drawdown the task calculates for it. Drawdowns are plotted downwards, hence the minus
    // signs.
    const auto& bubbles = charts.Series3->Points();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0].Label, QStringLiteral("Pozwolenie W-P"));
    EXPECT_EQ(bubbles[0].X, 5);
    EXPECT_EQ(bubbles[0].Y, -2);
    EXPECT_EQ(bubbles[1].Label, QStringLiteral("Wymagane"));
    EXPECT_EQ(bubbles[1].X, 4);
    EXPECT_NEAR(bubbles[1].Y, -task.GetSQw(), 1e-12);
    for (const TChartPoint& b : bubbles) {
        EXPECT_EQ(b.Radius, 0.1);
        EXPECT_EQ(b.Color, QColor(Qt::red));
    }

    // The cones on both sides of the axis, sorted by distance.
    for (TChartSeries* cone : {charts.Series2, charts.Series7}) {
        const auto& pts = cone->Points();
        // Forty points for each side of the axis.
        ASSERT_EQ(pts.size(), 80u);
        EXPECT_TRUE(std::is_sorted(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.X < b.X; }));
    }
    // The permit's cone begins at its radius on the negative side, and the cone for Qw ends at its
    // own radius on the positive side.
    EXPECT_NEAR(charts.Series2->Points().front().X, -task.GetRPozwolenia(), 1e-9);
    EXPECT_NEAR(charts.Series7->Points().back().X, task.GetRQw(), 1e-9);
    // Index 39 is the last point of the left half, at the well wall, where the cone is deepest.
    EXPECT_EQ(charts.Series2->Points()[39].Y, -2);

    ASSERT_EQ(charts.Series4->Points().size(), 2u);
    // The line at height 0 runs a fifth beyond the permit's radius, so the cone is seen to end on
    // it.
    EXPECT_NEAR(charts.Series4->Points()[1].X, 1.2 * task.GetRPozwolenia(), 1e-9);
    EXPECT_EQ(charts.Series4->Points()[1].Y, 0);

    std::vector<std::pair<double, double>> well;
    for (const TChartPoint& p : charts.Series6->Points())
        well.emplace_back(p.X, p.Y);
    // The outline rises from -2 at the left wall to 0.4, crosses over and drops back at the right
    // wall. The order of the points matters, since they are joined as stairs.
    EXPECT_EQ(well, (std::vector<std::pair<double, double>>{{-0.1, -2}, {-0.1, 0.4}, {0.1, 0.4}, {0.1, -2}}));
    EXPECT_TRUE(charts.Series6->Stairs);

    // Filling again must leave the counts unchanged; appending would give 80, 4 and 160 points.
    charts.Fill(task);
    EXPECT_EQ(charts.Series1->Points().size(), 40u);
    EXPECT_EQ(charts.Series3->Points().size(), 2u);
    EXPECT_EQ(charts.Series2->Points().size(), 80u);
}

TEST(DepresjaCharts, BothChartsRenderToSvg)
{
    TStud_ZbOtwVelmZad task;
    SetPermit(task);
    TDepresjaCharts charts;
    // The widget is never shown in this test, so its size is given by hand before the charts are
    // drawn.
    charts.resize(700, 800);
    charts.Fill(task);

    const QString svg1 = QString::fromUtf8(charts.Chart1->ToSvg());
    // The titles hold Polish letters in plain char literals, so they are read as UTF-8 before the
    // comparison.
    for (const char* t : {"Depresja S w zależności od wydajności pompy Q", "Wydajność pompy Q [m3/h]",
                          "Depresja S [m]", "Pozwolenie W-P", "Wymagane"})
        EXPECT_TRUE(svg1.contains(QString::fromUtf8(t))) << t;
    // Titles alone would also appear on an empty chart; the colours show that the series are
    // drawn.
    EXPECT_TRUE(svg1.contains(QStringLiteral("stroke=\"#ff0000\""))); // Series1
    EXPECT_TRUE(svg1.contains(QStringLiteral("fill=\"#ff0000\"")));   // the bubbles

    const QString svg2 = QString::fromUtf8(charts.Chart2->ToSvg());
    for (const char* t : {"Krzywa depresji", "Odległość od studni R [m]", "Poziom wody h [m]"})
        EXPECT_TRUE(svg2.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(svg2.contains(QStringLiteral("stroke=\"#ff0000\""))); // Series2
    // Two series share this blue, so the check passes as soon as one of them is drawn.
    EXPECT_TRUE(svg2.contains(QStringLiteral("stroke=\"#0000ff\""))); // Series4 and Series7
    EXPECT_TRUE(svg2.contains(QStringLiteral("fill=\"#00ffff\"")));   // Series6
}

TEST(DepresjaCharts, BothChartsShowTheirTitlesAndReadableScales)
{
    TStud_ZbOtwVelmZad task;
    SetPermit(task);
    TDepresjaCharts charts;
    charts.resize(700, 800);
    charts.Fill(task);
    // Showing the widget and handling the pending events lets the layout settle before the chart
    // sizes are read below.
    charts.show();
    QCoreApplication::processEvents();
    const struct {
        TChart* chart;
        QStringList titles;
    } cases[] = {{charts.Chart1,
                  {QStringLiteral("Depresja S w zależności od wydajności pompy Q"),
                   QStringLiteral("Wydajność pompy Q [m3/h]"), QStringLiteral("Depresja S [m]")}},
                 {charts.Chart2,
                  {QStringLiteral("Krzywa depresji"), QStringLiteral("Odległość od studni R [m]"),
                   QStringLiteral("Poziom wody h [m]")}}};
    for (const auto& c : cases) {
        // Names the chart in a failure message, as both go through the same checks.
        SCOPED_TRACE(c.titles.first().toStdString());
        const QSize size = c.chart->size();
        // Paints the chart over its whole on-screen size and collects the texts, which are then
        // checked against the plot frame and the expected titles.
        const auto texts = PaintedTexts(size, [&](QPainter& p) { c.chart->Paint(p, QRectF(QPointF(0, 0), size)); });
        ExpectReadableChart(texts, c.chart->PlotFrame(), c.titles);
    }
}
