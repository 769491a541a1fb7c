// The strip chart drawn into SVG: which segments it draws, where values land
// in their bands, incremental drawing and the ranges it owns.
#include "SymulDrawer.h"

#include <QBuffer>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct TValues : TZadSymulValues {
    double V = 0;
};

// The history gets TValues records only through here, which is what makes the downcast in Chart's
// value callback valid.
void AddNode(TZadSymulHistory& history, double t, double v)
{
    auto values = std::make_unique<TValues>();
    values->Time = t;
    values->V = v;
    history.Add(new TZadSymulNode(std::move(values)));
}

void AddNodes(TZadSymulHistory& history, const std::vector<std::pair<double, double>>& nodes)
{
    for (const auto& [t, v] : nodes)
        AddNode(history, t, v);
}

// A drawer of one value over a 100 x 100 rectangle and 0..10 s.
struct Chart {
    explicit Chart(double valMin = 0, double valMax = 10, double partMin = 0, double partMax = 1)
    {
        // Neither the range nor the value gets an owner; the drawer frees both.
        auto* range = new TSymulRange;
        range->ValMin = valMin;
        range->ValMax = valMax;
        range->PartMin = partMin;
        range->PartMax = partMax;
        drawer.AddRange(range);
        auto* value = new TSymulDrawerValue;
        value->SetRange(range);
        value->SetColor(Qt::red);
        value->OnGetValue = [](TSymulDrawerValue*, TZadSymulNode* n, double& v) {
            v = static_cast<TValues*>(n->Values.get())->V;
        };
        drawer.AddValue(value);
        drawer.OnGetTime = [](TSymulDrawer*, TZadSymulNode* n, double& t) { t = n->Values->Time; };
        drawer.SetHistory(&history);
        // Built from two corner points so that right() and bottom() are exactly 100. A QRect of
        // width 100 would end at 99 and shift the expected coordinates.
        drawer.SetRect(QRect(QPoint(0, 0), QPoint(100, 100)));
        drawer.SetTimeMin(0);
        drawer.SetTimeMax(10);
    }

    // The line segments one call draws, as "x1,y1 x2,y2".
    QStringList Draw(bool all)
    {
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(QSize(200, 200));
        {
            // The inner scope ends the painter before the buffer is read, so the SVG is complete
            // by then. The canvas is cleared first because the drawer would otherwise keep a
            // pointer to a dead painter.
            QPainter painter(&generator);
            drawer.SetCanvas(&painter);
            all ? drawer.DrawAll() : drawer.DrawFrom();
            drawer.SetCanvas(nullptr);
        }
        QStringList lines;
        // Relies on the generator writing each drawn line as a polyline element, whose points
        // attribute is captured.
        static const QRegularExpression points(QStringLiteral("<polyline[^>]*points=\"([^\"]*)\""));
        for (const auto& m : points.globalMatch(QString::fromUtf8(svg.data())))
            lines << m.captured(1).simplified();
        return lines;
    }

    // Declared before the drawer, so it is destroyed after the drawer that points to it.
    TZadSymulHistory history;
    TSymulDrawer drawer;
};

} // namespace

TEST(SymulDrawer, NoSegmentWithoutTwoNodes)
{
    Chart chart;
    EXPECT_TRUE(chart.Draw(true).isEmpty());
    AddNode(chart.history, 0, 5);
    EXPECT_TRUE(chart.Draw(true).isEmpty());
    // A lone node becomes the segment start but has no successor, so neither way of drawing yields
    // a line.
    EXPECT_TRUE(chart.Draw(false).isEmpty());
}

TEST(SymulDrawer, SegmentsMapTimeAndValueOntoTheRectangle)
{
    Chart chart;
    AddNodes(chart.history, {{0, 0}, {5, 5}, {10, 10}});
    // Time 5 of 10 lands at x 50 and value 5 of 10 at half the height. Value 0 sits at y 100
    // because y grows downwards.
    EXPECT_EQ(chart.Draw(true), (QStringList{"0,100 50,50", "50,50 100,0"}));
}

TEST(SymulDrawer, IncrementalDrawingAddsOnlyNewSegments)
{
    Chart chart;
    AddNode(chart.history, 0, 0);
    AddNode(chart.history, 2, 2);
    EXPECT_EQ(chart.Draw(false), QStringList{"0,100 20,80"});
    // The position now rests on the node of time 2 with no end, so a repeated call draws nothing.
    // Adding time 4 then gives just the segment from 2 to 4.
    EXPECT_TRUE(chart.Draw(false).isEmpty());
    AddNode(chart.history, 4, 4);
    EXPECT_EQ(chart.Draw(false), QStringList{"20,80 40,60"});
    chart.drawer.ResetPosition();
    EXPECT_EQ(chart.Draw(false).size(), 2);
    // DrawAll rewinds by itself, so it gives both segments although the previous call had already
    // reached the last node.
    EXPECT_EQ(chart.Draw(true).size(), 2);
}

TEST(SymulDrawer, ZeroWidthRangeFollowsTheInterpolationRule)
{
    // Inside: the mean of the two fractions; below: the smaller; above: the larger.
    Chart chart(5, 5, 0.2, 0.6);
    AddNodes(chart.history, {{0, 4}, {5, 5}, {10, 6}});
    // The fractions are 0.2 for value 4, 0.4 for value 5 and 0.6 for value 6, which give y 80, 60
    // and 40.
    EXPECT_EQ(chart.Draw(true), (QStringList{"0,80 50,60", "50,60 100,40"}));
}

TEST(SymulDrawer, ValuesAndTimesOutsideFallOutsideUnclipped)
{
    Chart chart(0, 10, 0.5, 1.0);
    AddNode(chart.history, 0, 20);
    AddNode(chart.history, 15, -10);
    // 20 maps to 1.5 of the height, -10 to 0; 15 s lies right of 10 s.
    EXPECT_EQ(chart.Draw(true), QStringList{"0,-50 150,100"});
}

TEST(SymulDrawer, HiddenValueOrValueWithoutRangeIsNotDrawn)
{
    Chart chart;
    AddNode(chart.history, 0, 0);
    AddNode(chart.history, 10, 10);
    chart.drawer.GetValue(0)->SetVisible(false);
    EXPECT_TRUE(chart.Draw(true).isEmpty());
    // Shown again so that the missing range is the only reason left for the second empty drawing.
    chart.drawer.GetValue(0)->SetVisible(true);
    chart.drawer.GetValue(0)->SetRange(nullptr);
    EXPECT_TRUE(chart.Draw(true).isEmpty());
}

TEST(SymulDrawer, RangeFreedElsewhereLeavesTheDrawer)
{
    TSymulDrawer drawer;
    auto* kept = new TSymulRange;
    // QPointer turns null when its object is deleted, which lets the test observe the deletion
    // without touching freed memory.
    QPointer<TSymulRange> gone = new TSymulRange;
    drawer.AddRange(kept);
    drawer.AddRange(gone);
    // The drawer must drop this entry by itself, or ClearRanges below would delete the same range
    // twice.
    delete gone.data();
    EXPECT_EQ(drawer.RangeCount(), 1);
    QPointer<TSymulRange> owned = kept;
    drawer.ClearRanges();
    EXPECT_TRUE(owned.isNull());
    EXPECT_EQ(drawer.RangeCount(), 0);
}
