// The Kvz simulation and starts chart: the switching of sewage and
// rain-water stations, a well without inflow, the hour's pause and the
// clock, the lines of the charts and the tank picture, the tank pictures,
// and the chart's curve and permitted-starts line read back from
// its SVG file.
#include "KvzSample.h"

#include "ChartExport.h"
#include "KvzLWlaczen.h"
#include "PPS_KvzSymul.h"
#include "pump/Pompa.h"
#include "StationUiRoutines.h"
#include "WetWellChart.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <set>

namespace {

// What one step leaves behind. The state has one bit per running pump, so 1 is pump 1 alone, 2 is
// pump 2 alone and 3 is both. The depth is read after the step, while the pumps were switched by
// the depth before it, so a switching is explained by the depth of the previous record.
struct TStepRecord {
    int state;
    bool alarm;
    double depth;
};

class KvzSim : public KvzSampleTest {
protected:
    void SetUp() override
    {
        KvzSampleTest::SetUp();
        // A skip in the base SetUp ends only that function, so it has to be asked for here before
        // the task is used.
        if (IsSkipped())
            return;
        task_->TypZbStr = QStringLiteral("Stal1400");
        task_->Qs = 10;
        task_->SetHmin(0.5);
        task_->HRet = 0.3;
        task_->Halarm = 0.3;
        SetFlows(12, 20, 27);
        // The simulation works on the task itself, not on a snapshot: tests change the task
        // afterwards and sim_ answers with the new values.
        sim_ = std::make_unique<TPPS_KvzSymul>(*task_);
    }

    // Station flows of one, two and three pumps [m3/h].
    void SetFlows(double qc1, double qc2, double qc3)
    {
        // Qc is the flow of the whole station and Q the share of one pump. SetFlows(12, 20, 27)
        // gives 12, 10 and 9 m3/h per pump with one, two and three of them running.
        TKvzDuty* duties[] = {&task_->Duty1, &task_->Duty2, &task_->Duty3};
        const double qc[] = {qc1, qc2, qc3};
        for (int n = 0; n < 3; ++n) {
            duties[n]->Pump.n = n + 1;
            duties[n]->Pump.Q = qc[n] / (n + 1);
            duties[n]->Pump.Qc = qc[n];
        }
    }

    // The inflow is a percentage of Qs: with Qs = 10, Run(150, n) feeds 15 m3/h. Fewer records
    // than asked for come back when Step() refuses to go on, as it does at the end of an hour.
    std::vector<TStepRecord> Run(int percent, int steps)
    {
        TWetWellSim& s = sim_->Sim();
        s.InflowPercent = percent;
        s.UpdateScales();
        s.Start();
        std::vector<TStepRecord> records;
        // The count is tested before Step(), so no further step is taken once enough records
        // exist, and Run(100, 60) leaves exactly 60 samples for the chart tests.
        for (int i = 0; i < steps && s.Step(); ++i)
            records.push_back({sim_->StateCode(), task_->Control().alarm, s.Level});
        return records;
    }

    std::unique_ptr<TPPS_KvzSymul> sim_;
};

// The line segments of an SVG file by pen width: each polyline's points.
std::multimap<int, std::vector<QPointF>> SvgLines(const QByteArray& svg)
{
    std::multimap<int, std::vector<QPointF>> lines;
    const QString text = QString::fromUtf8(svg);
    static const QRegularExpression width(QStringLiteral("stroke-width=\"([0-9.]+)\""));
    static const QRegularExpression points(QStringLiteral("<polyline[^>]*points=\"([^\"]*)\""));
    // Each piece runs from one group's attributes to the next group, so the first stroke-width
    // found in it belongs to the polylines that follow. A piece without a width counts as pen 1.
    // Widths are rounded to whole numbers to serve as keys.
    for (const QString& group : text.split(QStringLiteral("<g "))) {
        const QRegularExpressionMatch w = width.match(group);
        const int pen = w.hasMatch() ? qRound(w.captured(1).toDouble()) : 1;
        for (auto it = points.globalMatch(group); it.hasNext();) {
            std::vector<QPointF> line;
            for (const QString& pair : it.next().captured(1).split(u' ', Qt::SkipEmptyParts)) {
                // value() gives an empty string for a missing half, which reads as 0, so an odd
                // pair cannot index past the list.
                const QStringList xy = pair.split(u',');
                line.emplace_back(xy.value(0).toDouble(), xy.value(1).toDouble());
            }
            lines.emplace(pen, line);
        }
    }
    return lines;
}

// Runs of rows of one colour down a column within r, top first: (top, height).
using TBand = std::pair<int, int>;
// Only exact matches of the colour count, so a blended pixel would end a band. Rows are clipped to
// the picture but x is not: the caller picks a column inside it.
std::vector<TBand> ColourBands(const QImage& img, int x, const QRect& r, const QColor& colour)
{
    std::vector<TBand> bands;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y) {
        if (img.pixelColor(x, y) != colour)
            continue;
        // A row joins the last band only if it follows directly. Rows 10, 11 and 15 give (10, 2)
        // and (15, 1).
        if (!bands.empty() && bands.back().first + bands.back().second == y)
            ++bands.back().second;
        else
            bands.emplace_back(y, 1);
    }
    return bands;
}

// The chart is painted at kStartsChartSize, so the coordinates read back from the SVG can be
// compared with positions worked out for that size.
QByteArray ChartSvg(const TStartsChartSpec& spec)
{
    return ChartToSvg(kStartsChartSize, [&spec](QPainter& p) { PaintStartsChart(p, spec); });
}

} // namespace

TEST_F(KvzSim, SewagePumpsTakeTurnsFromPumpOne)
{
    SetFlows(20, 30, 40); // one pump keeps up with 150 %
    const std::vector<TStepRecord> steps = Run(150, 360);
    std::vector<int> firstOfCycle;
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_FALSE(steps[i].alarm);
        EXPECT_NE(steps[i].state, 3);
        // A cycle begins where a pump runs after a step with none, or in the very first record.
        // Later steps of the same cycle are not collected.
        if (steps[i].state != 0 && (i == 0 || steps[i - 1].state == 0))
            firstOfCycle.push_back(steps[i].state);
    }
    // Three cycles are the fewest that show the turn going to pump 2 and coming back to pump 1.
    ASSERT_GE(firstOfCycle.size(), 3u);
    for (size_t k = 0; k < firstOfCycle.size(); ++k)
        EXPECT_EQ(firstOfCycle[k], k % 2 == 0 ? 1 : 2) << "cycle " << k;
}

TEST_F(KvzSim, SewagePumpsAllRunWithTheAlarmAboveTheAlarmDepth)
{
    // Two pumps give 20 m3/h against the 15 flowing in, so the depth climbs past the alarm depth
    // with one pump and falls again once both run.
    const std::vector<TStepRecord> steps = Run(150, 360); // one pump of 12 m3/h falls behind 15
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(std::find_if(steps.begin(), steps.end(), [](const TStepRecord& r) { return r.state != 0; })->state, 1);
    const double hal = task_->GetHal();
    const auto above = std::find_if(steps.begin(), steps.end(), [hal](const TStepRecord& r) { return r.depth > hal; });
    ASSERT_NE(above, steps.end());
    // The record that first exceeds the alarm depth was switched by a lower depth, so it has no
    // alarm yet. This is also why the search for the cleared alarm begins one record later.
    EXPECT_FALSE(above->alarm);
    EXPECT_EQ((above + 1)->state, 3) << "the step after the alarm depth runs both";
    EXPECT_TRUE((above + 1)->alarm);
    // Both run on with the alarm until the depth is below Hmax, then on without it.
    const auto cleared = std::find_if(above + 1, steps.end(), [](const TStepRecord& r) { return !r.alarm; });
    ASSERT_NE(cleared, steps.end());
    // The alarm goes out in the step after the depth has dropped below Hmax, so the record before
    // the cleared one holds the depth that decided it.
    EXPECT_LT((cleared - 1)->depth, task_->GetHmax());
    EXPECT_EQ(cleared->state, 3);
    // Pump 2 joined last: the next cycle starts with pump 1 again.
    const auto stopped = std::find_if(cleared, steps.end(), [](const TStepRecord& r) { return r.state == 0; });
    const auto next = std::find_if(stopped, steps.end(), [](const TStepRecord& r) { return r.state != 0; });
    ASSERT_NE(next, steps.end());
    EXPECT_EQ(next->state, 1);
}

TEST_F(KvzSim, RainPumpsJoinOneByOneAndStopTogether)
{
    task_->RodzajPPS = TPPS_KvzZad::ppsDeszcz;
    task_->Li_Pomp = 3;
    task_->HRet = 0.6;
    // The switch-on depths follow from the type, the number of pumps and HRet, so they are
    // calculated again after all three are set.
    task_->CalcSwitchLevels();
    SetFlows(8, 16, 24);
    ASSERT_LT(task_->HMax1, task_->HMax2);
    ASSERT_LT(task_->HMax2, task_->HMax3);
    // The inflow is 20 m3/h: one pump (8) and two pumps (16) fall behind, three (24) win. That
    // forces every switch-on depth to be passed in turn before the well empties.
    const std::vector<TStepRecord> steps = Run(200, 360);
    std::vector<int> counts;
    double previousDepth = 0; // a run starts from an empty well
    for (const TStepRecord& r : steps) {
        const int n = std::popcount(unsigned(r.state));
        // Only changes of the number of running pumps are kept. The first record counts as one
        // too, and with no pump running it compares the starting 0 with Hmin.
        if (counts.empty() || counts.back() != n) {
            counts.push_back(n);
            // Index 0 is only a filler, so that levels[n] is the depth that brings in pump n.
            const double levels[] = {task_->GetHmin(), task_->HMax1, task_->HMax2, task_->HMax3};
            if (n > 0) // the depth that started the n-th pump
                EXPECT_GT(previousDepth, levels[n]) << n;
            else
                EXPECT_LT(previousDepth, task_->GetHmin());
        }
        previousDepth = r.depth;
    }
    ASSERT_GE(counts.size(), 5u);
    EXPECT_EQ((std::vector<int>(counts.begin(), counts.begin() + 5)), (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(KvzSim, WithoutInflowTheWellRestsAtTheSwitchOffDepth)
{
    // With no inflow, a pump start shows as a state other than 0 and a drift of the level as a
    // depth off Hmin, in whichever step it happens.
    for (const TStepRecord& r : Run(0, 360)) {
        EXPECT_EQ(r.state, 0);
        EXPECT_NEAR(r.depth, task_->GetHmin(), 1e-12);
    }
}

TEST_F(KvzSim, AnHourPausesAndTheNextStartsWithEmptyCharts)
{
    TWetWellSim& s = sim_->Sim();
    s.Start();
    int steps = 0;
    while (s.Step())
        ++steps;
    // 360 steps of 10 seconds make the hour. The call that returns false is not counted, and the
    // samples stay stored until Resume() clears them, while the clock runs on from 01:00:00.
    EXPECT_EQ(steps, 360);
    EXPECT_EQ(s.Hours(), 1);
    EXPECT_EQ(s.StoredSamples(), 360);
    EXPECT_EQ(s.ClockText(), "01:00:00");
    s.Resume();
    EXPECT_EQ(s.StoredSamples(), 0);
    EXPECT_TRUE(s.Step());
    EXPECT_EQ(s.ClockText(), "01:00:10") << "the clock shows seconds";
}

TEST_F(KvzSim, TwoPumpsAfterPumpThreeOnlyPassTheTurnBeforePumpOneStarts)
{
    // Three pumps start pairs by turn: 1 and 3, then 2 and 3, leaving 3 the
    // pump started last.
    task_->Li_Pomp = 3;
    // SimOutflow is called directly with a depth just above the start or just below the stop, so
    // the control switches at once without any filling of a well.
    const double above = task_->GetHmax() + 0.01, below = task_->GetHmin() - 0.01;
    for (int cycle = 0; cycle < 2; ++cycle) {
        task_->SimOutflow(above);
        task_->SimOutflow(below);
    }
    ASSERT_EQ(task_->Control().lastStarted, 3);
    // Taking a pump away does not touch the control, which still remembers pump 3 as the last one
    // started.
    task_->Li_Pomp = 2;
    EXPECT_DOUBLE_EQ(task_->SimOutflow(above), 0) << "the outflow stays";
    EXPECT_EQ(task_->Control().StateCode(), 0);
    // The first call above Hmax only moves the turn from 3 to 2 and starts nothing. The second
    // moves it from 2 to 1 and starts pump 1 with the flow of Duty1.
    EXPECT_EQ(task_->Control().lastStarted, 2);
    EXPECT_DOUBLE_EQ(task_->SimOutflow(above), task_->Duty1.TotalFlow());
    EXPECT_EQ(task_->Control().StateCode(), 1);
    EXPECT_EQ(task_->Control().lastStarted, 1);
}

TEST_F(KvzSim, TankPicturesAndPumpPlacesByTankAndPumps)
{
    const QRect box(0, 0, 200, 400);
    task_->Li_Pomp = 2;
    const std::vector<TPumpPlace> places = sim_->PumpPlaces(box);
    ASSERT_EQ(places.size(), 2u);
    // The places divide a width of 140 beginning at 30 into equal thirds for two pumps: 76.67
    // rounds to 77 and 123.33 to 123.
    EXPECT_EQ(places[0].x, qRound(1.0 / 3 * 140 + 30));
    EXPECT_EQ(places[1].x, qRound(2.0 / 3 * 140 + 30));
    EXPECT_EQ(places[0].bottom, 360);
    const struct {
        const char* typ;
        const char* empty;
        const char* full;
    } cases[] = {{"Stal1400", "ZbKvzPusty.wmf", "ZbKvzPelny.wmf"}, {"Pol1500", "ZbKvzPolPusty.wmf", "ZbKvzPolPelny.wmf"}};
    for (const auto& c : cases) {
        task_->TypZbStr = c.typ;
        EXPECT_EQ(sim_->TankPictureName(false), c.empty);
        EXPECT_EQ(sim_->TankPictureName(true), c.full);
        for (bool full : {false, true})
            EXPECT_FALSE(LoadProducerPictureStretched(sim_->TankPictureName(full), sim_->ProducerKey(), box.size())
                             .isNull())
                << "the SVG of the same name stands in for " << qPrintable(sim_->TankPictureName(full));
    }
}

TEST_F(KvzSim, RainLevelLinesAreTheSwitchOnDepths)
{
    task_->RodzajPPS = TPPS_KvzZad::ppsDeszcz;
    task_->Li_Pomp = 3;
    task_->CalcSwitchLevels();
    EXPECT_DOUBLE_EQ(sim_->Hmax(), task_->HMax1);
    EXPECT_EQ(sim_->MoreStartLevels(), (std::vector<double>{task_->HMax2, task_->HMax3}));
    // Changing the type alone is enough, since the simulation reads the task at each call. A
    // sewage station has one start depth, so the list of further ones is empty.
    task_->RodzajPPS = TPPS_KvzZad::ppsSciek;
    EXPECT_DOUBLE_EQ(sim_->Hmax(), task_->GetHmax());
    EXPECT_TRUE(sim_->MoreStartLevels().empty());
}

// Guards the mend: a rain station without a duty point lets its level
// rise past the level chart's scale, and the level trace ran up through
// the inflow and pump charts above it.
TEST_F(KvzSim, EachTraceStaysInsideItsChartWhateverItsValues)
{
    task_->RodzajPPS = TPPS_KvzZad::ppsDeszcz;
    TWetWellSim& s = sim_->Sim();
    // Running first stores 60 samples, so the values written over them below are ones the charts
    // draw.
    Run(100, 60);
    for (int i = 0; i < 60; ++i) {
        // Neighbouring samples jump between far below and far above the scale, so each segment
        // would cross the other charts if it were not clipped. The 1 added keeps the jump large
        // even for a small alarm depth.
        s.LevelSamples[size_t(i)] = (i % 2 ? 50.0 : -50.0) * (task_->GetHal() + 1);
        s.InflowSamples[size_t(i)] = i % 2 ? 1e4 : -1e4;
    }
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(Qt::lightGray);
    QPainter p(&img);
    LayoutWetWellCharts(s, img.rect(), p.fontMetrics());
    const TWetWellChartOptions o;
    PaintWetWellCharts(p, s, o);
    p.end();
    // The layout has set the chart rectangles, so every pixel in a trace's colour can be checked
    // against its own chart. Two pixels of margin allow for the width of the pen. The assertion
    // ends the test at the first stray pixel instead of reporting thousands.
    for (const auto& [colour, chart] : {std::pair{o.level.color, s.LevelChartRect}, {o.inflow.color, s.InflowChartRect}})
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == colour)
                    ASSERT_TRUE(chart.adjusted(-2, -2, 2, 2).contains(x, y)) << x << "," << y;
}

TEST_F(KvzSim, ChartsDrawTwoPixelLevelLinesAndRunningPumpsAsOnePixelLines)
{
    task_->Li_Pomp = 2;
    TWetWellSim& s = sim_->Sim();
    Run(100, 60);
    for (int i = 0; i < 60; ++i)
        s.StateSamples[size_t(i)] = 1; // pump 1 runs, pump 2 rests
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(Qt::lightGray);
    QPainter p(&img);
    LayoutWetWellCharts(s, img.rect(), p.fontMetrics());
    PaintWetWellCharts(p, s, TWetWellChartOptions());
    p.end();
    // Rows of the sample's column in the pump chart: one pixel through the
    // middle of pump 1's row, nothing of pump 2's.
    const int xRun = qRound(s.TimeToX(300));
    // The 60 samples cover 600 seconds, so the column at 300 seconds lies in the middle of the
    // running time. A band for pump 2 would make the count two.
    const auto pumps = ColourBands(img, xRun, s.PumpChartRect, Qt::red);
    ASSERT_EQ(pumps.size(), 1u);
    EXPECT_EQ(pumps[0], TBand(qRound(s.PumpRowToY(0.5)), 1));
    // Past the samples the level chart shows alarm and start lines (red),
    // the stop line (lime) two pixels wide and the bottom three.
    const int xEmpty = qRound(s.TimeToX(3100)); // off the grid lines
    const auto red = ColourBands(img, xEmpty, s.LevelChartRect, Qt::red);
    ASSERT_EQ(red.size(), 2u);
    for (const TBand& b : red)
        EXPECT_EQ(b.second, 2);
    // A line two pixels wide has no middle row, so the calculated row may be either the first or
    // the second of the band. The two checks together allow just these.
    EXPECT_LE(red[0].first, qRound(s.LevelToY(0.8 * task_->GetHal())));
    EXPECT_GE(red[0].first + 1, qRound(s.LevelToY(0.8 * task_->GetHal())));
    const auto lime = ColourBands(img, xEmpty, s.LevelChartRect, Qt::green);
    ASSERT_EQ(lime.size(), 1u);
    EXPECT_EQ(lime[0].second, 2);
    // The bottom line is three pixels wide and lies across the lower edge of the chart, so the
    // search reaches two rows further down to count it whole.
    const auto bottom = ColourBands(img, xEmpty, s.LevelChartRect.adjusted(0, 0, 0, 2), Qt::darkGreen);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(bottom[0].second, 3);
}

TEST_F(KvzSim, TankPictureMarksOnlyTheStopRetentionAndAlarmDepths)
{
    task_->RodzajPPS = TPPS_KvzZad::ppsDeszcz;
    task_->Li_Pomp = 3;
    task_->HRet = 0.6;
    task_->CalcSwitchLevels();
    ASSERT_LT(task_->HMax1, task_->HMax2);
    TWetWellSim& s = sim_->Sim();
    const QRect box(0, 0, 200, 400);
    QImage img(box.size(), QImage::Format_RGB32);
    QPainter p(&img);
    LayoutWetWellCharts(s, box, p.fontMetrics());
    PaintWetWellTank(p, box, s, TWetWellTankPictures(), {});
    p.end();
    const auto lines = ColourBands(img, 5, box, QColor(128, 128, 128));
    // Three start depths exist here, HMax1 to HMax3, and any of them drawn as a line would raise
    // the count above three.
    ASSERT_EQ(lines.size(), 3u);
    // The depths run from the highest down, because the bands come back from the top of the
    // picture.
    const double depths[] = {task_->GetHal(), task_->GetHmin() + task_->HRet, task_->GetHmin()};
    for (size_t i = 0; i < 3; ++i) {
        const int y = qRound(s.LevelToY(0.8 * depths[i]));
        EXPECT_EQ(lines[i].second, 2) << i;
        EXPECT_TRUE(lines[i].first <= y && y <= lines[i].first + 1) << i << ": " << lines[i].first << " / " << y;
    }
}

TEST_F(KvzSim, StartsChartWithoutPumpHasNoCurveAndNoLimit)
{
    // Nothing has been chosen yet, so the spec carries neither a curve nor a limit, and the
    // drawing must hold no line of pen 3 or more.
    const TStartsChartSpec spec = TKvzLWlaczen::Spec(*task_);
    EXPECT_TRUE(spec.curves.empty());
    EXPECT_DOUBLE_EQ(spec.maxStarts, 0);
    for (const auto& [pen, line] : SvgLines(ChartSvg(spec)))
        EXPECT_LT(pen, 3) << "no heavy line";
}

TEST_F(KvzSim, StartsChartDrawsTheCurveAndThePermittedStarts)
{
    task_->Rz_kolt = 115; // a head the pump of 5.5 kW suits
    ASSERT_TRUE(ChooseByName(QStringLiteral("HX 50-160/2")));
    ASSERT_DOUBLE_EQ(task_->GetSelectedPompa()->GetPn(), 5.5);
    ASSERT_GT(task_->Duty2.Flow(), 0);
    const TStartsChartSpec spec = TKvzLWlaczen::Spec(*task_);
    const auto lines = SvgLines(ChartSvg(spec));
    // A start is 20 pixels high and zero lies at 440. 70.2 / 12.44 is 5.643, so the limit is
    // 12.643 starts, or 252.86 pixels, and 440 - 252.86 - 1 gives 186.14.
    const double limitY = 440 - 20 * (7 + 70.2 / (5.5 + 6.94)) - 1;
    EXPECT_NEAR(limitY, 186.1, 0.05);
    bool limit = false;
    std::set<std::pair<int, int>> points;
    for (const auto& [pen, line] : lines) {
        if (pen == 3 && line.size() == 2 && std::abs(line[0].y() - qRound(limitY)) < 0.5
            && std::abs(line[0].x() - 50) < 0.5 && std::abs(line[1].x() - 550) < 0.5)
            limit = true;
        // The points of all lines go into one set of whole pixels, so the curve is found whether
        // it is drawn as one polyline or several.
        for (const QPointF& p : line)
            points.insert({qRound(p.x()), qRound(p.y())});
    }
    EXPECT_TRUE(limit);
    // This is the largest flow the station can pump. From there on no cycle ends, so the number of
    // starts has to be 0.
    const double top = task_->Li_Pomp == 2 ? task_->Duty2.TotalFlow() : task_->Duty1.Flow();
    for (int i = 10; i <= 190; ++i) {
        const double q = i * task_->Qs / 100, z = task_->StartsAtInflow(q);
        if (q >= top)
            EXPECT_DOUBLE_EQ(z, 0) << "the pumps cannot keep up at " << i << " %";
        // One percent of Qs is 2.5 pixels wide from x = 50: 10 % lies at 75 and 190 % at 525.
        // Where the starts are 0 the point lies on the axis at 440.
        EXPECT_TRUE(points.count({qRound(50 + 2.5 * i), qRound(440 - 20 * z)})) << i << " % at " << z;
    }
}
