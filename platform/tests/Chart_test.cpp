// The chart: series keep their points sorted by X, an empty chart still
// paints, and the SVG holds the titles, round scale ends and each series
// in its colour.
#include "Chart.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Reads the points in stored order, so comparing one vector checks both the values and the order
// the series keeps.
std::vector<double> Xs(const TChartSeries& s)
{
    std::vector<double> x;
    for (const TChartPoint& p : s.Points())
        x.push_back(p.X);
    return x;
}

// The numbers an SVG prints as text, in their order.
QStringList SvgTexts(const QByteArray& svg)
{
    QStringList texts;
    // The lazy capture leaves out the spaces around a text, and excluding < and > keeps a match
    // inside one element: "> 1000 </text>" gives "1000".
    static const QRegularExpression text(QStringLiteral(">\\s*([^<>]+?)\\s*</text>"));
    for (auto it = text.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        texts << it.next().captured(1);
    return texts;
}

} // namespace

TEST(Chart, LinesSortByXAndBubblesKeepTheirOrder)
{
    TChartSeries line(QStringLiteral("L"), TChartSeriesKind::FastLine, Qt::red);
    // -1 comes twice, so the sort must keep points of equal X and not merge them: four go in and
    // four come out.
    for (double x : {3.0, -1.0, 2.0, -1.0})
        line.AddXY(x, x);
    EXPECT_EQ(Xs(line), (std::vector<double>{-1, -1, 2, 3}));
    TChartSeries bubbles(QStringLiteral("B"), TChartSeriesKind::Bubble, Qt::green);
    bubbles.AddBubble(5, 1, 0.1, QStringLiteral("a"));
    bubbles.AddBubble(1, 1, 0.1, QStringLiteral("b"));
    EXPECT_EQ(Xs(bubbles), (std::vector<double>{5, 1}));
    line.Clear();
    EXPECT_TRUE(line.Points().empty());
}

TEST(Chart, SvgHoldsTitlesScalesAndSeriesColours)
{
    TChart chart;
    chart.resize(500, 350);
    chart.Title = QStringLiteral("Krzywa depresji");
    chart.BottomAxis.Title = QStringLiteral("Odległość od studni R [m]");
    chart.LeftAxis.Title = QStringLiteral("Poziom wody h [m]");
    TChartSeries* line = chart.AddSeries(QStringLiteral("S1"), TChartSeriesKind::FastLine, QColor(255, 0, 0));
    // X runs from 0 to 1000 and Y from 0 down to -sqrt(100) = -10, which sets the scale ends
    // checked below.
    for (int i = 0; i <= 100; ++i)
        line->AddXY(i * 10.0, -std::sqrt(double(i)));
    TChartSeries* area = chart.AddSeries(QStringLiteral("S2"), TChartSeriesKind::Area, QColor(0, 255, 255));
    area->Stairs = true;
    area->AddXY(400, -5);
    area->AddXY(600, -5);
    TChartSeries* bubble = chart.AddSeries(QStringLiteral("S3"), TChartSeriesKind::Bubble, Qt::green);
    bubble->MarksVisible = true;
    bubble->AddBubble(500, -3, 0.5, QStringLiteral("Wymagane"), QColor(255, 0, 0));
    EXPECT_EQ(chart.FindSeries(QStringLiteral("S2")), area);

    const QByteArray svg = chart.ToSvg();
    const QStringList texts = SvgTexts(svg);
    for (const char* t : {"Krzywa depresji", "Odległość od studni R [m]", "Poziom wody h [m]", "Wymagane"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << texts.join(u'|').toStdString();
    // Round scale ends around the data: 0 to 1000 and -10 to 0 at most.
    EXPECT_TRUE(texts.contains(QStringLiteral("0")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1000")));
    // The lowest point is -10, so the scale must reach it and may go at most half a unit further.
    // The limits are read after the SVG has been made.
    EXPECT_GE(chart.LeftAxis.Min, -10.5);
    EXPECT_LE(chart.LeftAxis.Min, -10);
    EXPECT_GE(chart.LeftAxis.Max, 0);
    EXPECT_TRUE(svg.contains("stroke=\"#ff0000\""));
    EXPECT_TRUE(svg.contains("fill=\"#00ffff\""));
}

TEST(Chart, EmptyOrFlatSeriesStillPaint)
{
    TChart chart;
    TChartSeries* s = chart.AddSeries(QStringLiteral("S"), TChartSeriesKind::Line, Qt::blue);
    // The series has no points yet, so there is no data to take a scale from.
    EXPECT_FALSE(chart.ToSvg().isEmpty());
    // Two points at the same X span no width. The axis has to open a range around 2, or mapping X
    // to the picture would divide by zero.
    s->AddXY(2, 0);
    s->AddXY(2, 0);
    EXPECT_FALSE(chart.ToSvg().isEmpty());
    EXPECT_LT(chart.BottomAxis.Min, 2);
    EXPECT_GT(chart.BottomAxis.Max, 2);
    chart.ClearSeries();
    // s is still used after ClearSeries, so that call must empty the series and leave the object
    // alive.
    EXPECT_TRUE(s->Points().empty());
}
