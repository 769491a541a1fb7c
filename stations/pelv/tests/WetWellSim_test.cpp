// The wet-well simulation engine with a station of fixed levels and one
// pump: the volume balance, the hour pause, pausing and continuing, the
// bounded samples and the charts painted from them.
#include "WetWellChart.h"
#include "WetWellSim.h"

#include "ChartCheck.h"
#include "ChartExport.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// One pump of 36 m3/h in a tank of 1 m2, Qs 18 m3/h.
class TTestStation : public TWetWellStation {
public:
    double Qs() const override { return 18; }
    double Hmin() const override { return 0.4; }
    double Hmax() const override { return 0.7; }
    double Hal() const override { return 0.9; }
    int PumpCount() const override { return 1; }
    double TankDiameter() const override { return std::sqrt(4 / M_PI); }
    double ControlStep(double level) override
    {
        if (level > Hmax())
            running = true;
        if (level < Hmin())
            running = false;
        return running ? 36 : 0;
    }
    int StateCode() const override { return running ? 1 : 0; }
    void ResetControl() override { running = false; }
    bool running = false;
};

class WetWellSimTest : public ::testing::Test {
protected:
    TTestStation station_;
    TWetWellSim sim_{station_, 801, 10};
};

} // namespace

TEST_F(WetWellSimTest, OneHourTakes360StepsAndPauses)
{
    sim_.Start();
    int steps = 0;
    while (sim_.Step())
        ++steps;
    EXPECT_EQ(steps, 360);
    EXPECT_EQ(sim_.StoredSamples(), 360);
    EXPECT_EQ(sim_.State(), TWetWellSim::TState::Paused);
    EXPECT_EQ(sim_.Hours(), 1);
    EXPECT_EQ(sim_.ClockText(), "01:00");
    EXPECT_EQ(sim_.TimeInHour, 0);
}

TEST_F(WetWellSimTest, VolumeBalancesInflowAndPumpedFlow)
{
    sim_.Start();
    sim_.Step(); // from an empty well the first step only fills
    EXPECT_NEAR(sim_.Volume, 18.0 / 3600 * 10, 1e-12);
    EXPECT_NEAR(sim_.Level, 0.4 + 0.05, 1e-12);
    while (!station_.running)
        sim_.Step();
    const double v = sim_.Volume;
    sim_.Step();
    EXPECT_NEAR(sim_.Volume, v + (18.0 - 36) / 3600 * 10, 1e-12);
}

TEST_F(WetWellSimTest, PauseKeepsTheHourAndContinuingAfterTheHourStartsEmpty)
{
    sim_.Start();
    for (int i = 0; i < 100; ++i)
        sim_.Step();
    sim_.Pause();
    EXPECT_FALSE(sim_.Step());
    sim_.Resume();
    EXPECT_EQ(sim_.StoredSamples(), 100); // mid-hour: the samples stay
    while (sim_.Step()) {
    }
    const double level = sim_.Level;
    sim_.Resume();
    EXPECT_EQ(sim_.StoredSamples(), 0);   // a new hour: the charts start empty
    EXPECT_NEAR(sim_.Level, level, 0);  // from the level reached
    sim_.Step();
    EXPECT_EQ(sim_.Hours(), 1);
}

TEST_F(WetWellSimTest, SamplesNeverOverrunOnRepeatedPausesMended)
{
    sim_.Start();
    for (int i = 0; i < 5000; ++i) {
        if (!sim_.Step())
            sim_.Resume();
        sim_.Pause();
        sim_.Resume();
        ASSERT_LE(sim_.StoredSamples(), sim_.Capacity());
    }
}

TEST_F(WetWellSimTest, StoppedRunTakesNoStep)
{
    sim_.Start();
    sim_.Step();
    sim_.Stop();
    EXPECT_FALSE(sim_.Step());
    sim_.Resume();
    EXPECT_FALSE(sim_.IsRunning());
}

TEST_F(WetWellSimTest, ChartsShareTheTimeAxisAndDrawLevelsAtFourFifths)
{
    QFont font;
    font.setPixelSize(12);
    LayoutWetWellCharts(sim_, QRect(0, 0, 600, 400), QFontMetrics(font));
    EXPECT_LT(sim_.PumpChartRect.bottom(), sim_.InflowChartRect.top());
    EXPECT_LT(sim_.InflowChartRect.bottom(), sim_.LevelChartRect.top());
    EXPECT_EQ(sim_.PumpChartRect.left(), sim_.LevelChartRect.left());
    // The inflow chart's caption fits left of the charts.
    EXPECT_GT(sim_.InflowChartRect.left(), QFontMetrics(font).horizontalAdvance(QStringLiteral("Qs 0%")));
    // The alarm level (0.8 Hal) lies at 20 % of the level chart from the top.
    const QRect& r = sim_.LevelChartRect;
    EXPECT_NEAR(sim_.LevelToY(0.8 * station_.Hal()), r.top() + 0.2 * (r.height()), 1.0);
    sim_.Start();
    while (sim_.Step()) {
    }
    const QImage img = ChartToImage({600, 400}, [&](QPainter& p) {
        p.setFont(font);
        PaintWetWellCharts(p, sim_, TWetWellChartOptions());
    });
    // The pump bar shows red where the pump ran.
    int red = 0;
    for (int x = sim_.PumpChartRect.left(); x < sim_.PumpChartRect.right(); ++x)
        red += img.pixelColor(x, int(sim_.PumpRowToY(0.25))) == QColor(Qt::red);
    EXPECT_GT(red, 10);
}

namespace {

// Switching levels as the user may set them: one pump's two levels alike,
// or all three a few centimetres apart.
class TLevelsStation : public TTestStation {
public:
    TLevelsStation(double hmin, double hmax, double hal) : hmin_(hmin), hmax_(hmax), hal_(hal) {}
    double Hmin() const override { return hmin_; }
    double Hmax() const override { return hmax_; }
    double Hal() const override { return hal_; }

private:
    double hmin_, hmax_, hal_;
};

} // namespace

TEST(WetWellChart, LevelLabelsAtOneLevelAreWrittenOnceAndCloseOnesPushedApartMended)
{
    const struct {
        double hmin, hmax, hal;
        int texts; // with "0.00"
    } cases[] = {{0.4, 0.4, 0.9, 3}, {0.40, 0.43, 0.46, 4}, {0.02, 0.04, 0.9, 4}};
    QFont font;
    font.setPixelSize(12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hmax);
        TLevelsStation station(c.hmin, c.hmax, c.hal);
        TWetWellSim sim(station, 801, 10);
        LayoutWetWellCharts(sim, QRect(0, 0, 600, 400), QFontMetrics(font));
        const auto texts = PaintedTexts({600, 400}, [&](QPainter& p) {
            p.setFont(font);
            PaintWetWellCharts(p, sim, TWetWellChartOptions());
        });
        const auto levels = LeftScale(texts, sim.LevelChartRect);
        EXPECT_EQ(int(levels.size()), c.texts);
        ExpectReadableScale(levels, sim.LevelChartRect, TAxisEdge::Left);
    }
}

namespace {

// A twin station (Halv, Dorv) draws its tank lines darker and wider.
class TTwinLinesStation : public TTestStation {
public:
    QPen TankLinePen() const override { return QPen(QColor(128, 128, 128), 2); }
};

} // namespace

// The tank: the empty picture above the water line, the full one below it,
// grey lines at the switching levels in the station's pen.
TEST(WetWellTank, PicturesMeetAtTheWaterLineUnderTheStationsLevelLines)
{
    TTestStation sedv;
    TTwinLinesStation twin;
    const struct {
        TWetWellStation* station;
        QColor line;
        int width;
    } cases[] = {{&sedv, QColor(170, 170, 170), 1}, {&twin, QColor(128, 128, 128), 2}};
    for (const auto& c : cases) {
        TWetWellSim sim(*c.station, 801, 10);
        QFont font;
        font.setPixelSize(12);
        const QRect box(0, 0, 100, 400);
        LayoutWetWellCharts(sim, box, QFontMetrics(font));
        sim.UpdateScales();
        sim.Level = 0.55; // between Hmin and Hmax
        TWetWellTankPictures pictures;
        pictures.empty = QImage(box.size(), QImage::Format_RGB32);
        pictures.empty.fill(Qt::white);
        pictures.full = QImage(box.size(), QImage::Format_RGB32);
        pictures.full.fill(Qt::blue);
        const QImage img = ChartToImage(box.size(), [&](QPainter& p) { PaintWetWellTank(p, box, sim, pictures, {}); });
        const int water = WetWellWaterY(sim, box), hmin = int(std::lround(sim.LevelToY(0.8 * 0.4)));
        EXPECT_EQ(img.pixelColor(50, water - 5), QColor(Qt::white)) << c.width;
        EXPECT_EQ(img.pixelColor(50, water + 5), QColor(Qt::blue)) << c.width;
        int lineRows = 0;
        for (int y = hmin - 3; y <= hmin + 3; ++y)
            lineRows += img.pixelColor(50, y) == c.line;
        EXPECT_EQ(lineRows, c.width);
    }
}
