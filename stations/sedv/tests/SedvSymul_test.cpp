// The Sedv wet-well simulation on the generated sample data: one hour of
// 10 s steps with two pumps taking turns, and the starts chart of the
// chosen pump. Skipped when the build has not written the folder.
#include "PPS_SedvSymul.h"
#include "PPS_SedvZad.h"
#include "SedvLWlaczen.h"
#include "SedvSampleStation.h"

#include "ChartExport.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "pump/Pompa.h"
#include "Settings.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QString Folder()
{
    return QStringLiteral(TARSIL_BINARY_DIR "/data");
}

class SedvSymul : public ::testing::Test {
protected:
    // Before the fixture's task is made: it reads the maker's tank catalogue.
    static void SetUpTestSuite()
    {
        static TIniFile settings{QString()};
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        JvwIni = &settings;
        const QDir root(Folder());
        if (Producenci.Count() > 0 || !root.exists())
            return;
        for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QDir sub(root.filePath(folder));
            for (const QString& name : sub.entryList({QStringLiteral("*.vux")}, QDir::Files))
                Producenci.AddProducent(TProducent::CreateFromIni(std::make_unique<TIniFile>(sub.filePath(name)),
                                                                  &Producenci, sub.path()));
        }
    }

    void SetUp() override
    {
        if (!QDir(Folder()).exists())
            GTEST_SKIP() << "no sample data folder";
        DesignSampleStation(task_);
        ASSERT_NE(task_.GetSelectedPompa(), nullptr);
    }

    TPPS_SedvZad task_;
};

} // namespace

TEST_F(SedvSymul, HourOfStepsAlternatesTwoPumpsStartingWithPumpOne)
{
    ASSERT_EQ(task_.Li_Pomp, 2);
    task_.Qs = 0.8 * task_.Wyniki().one.Qc; // one pump holds the inflow
    TPPS_SedvSymul symul(task_);
    TWetWellSim& sim = symul.Sim();
    sim.Start();
    int steps = 0;
    while (sim.Step())
        ++steps;
    EXPECT_EQ(steps, 360);
    EXPECT_EQ(sim.Hours(), 1);
    EXPECT_EQ(sim.ClockText(), "01:00");
    std::vector<int> starts;
    for (int i = 1; i < sim.StoredSamples(); ++i)
        if (sim.StateSamples[size_t(i - 1)] == 0 && sim.StateSamples[size_t(i)] != 0)
            starts.push_back(int(sim.StateSamples[size_t(i)]));
    ASSERT_GE(starts.size(), 3u);
    for (size_t k = 0; k < starts.size(); ++k)
        EXPECT_EQ(starts[k], k % 2 == 0 ? 1 : 2) << k;
    // The level saw-tooths between the stop level and just above the start level.
    for (int i = 10; i < sim.StoredSamples(); ++i) {
        EXPECT_GT(sim.LevelSamples[size_t(i)], task_.GetHmin() - 0.05);
        EXPECT_LT(sim.LevelSamples[size_t(i)], task_.GetHal());
    }
}

TEST_F(SedvSymul, InflowAboveOnePumpBringsBothInAtTheAlarmLevel)
{
    TPPS_SedvSymul symul(task_);
    TWetWellSim& sim = symul.Sim();
    sim.InflowPercent = std::min(200, int(task_.Wyniki().one.Qc / task_.Qs * 100) + 5);
    ASSERT_GT(sim.InflowPercent * task_.Qs / 100, task_.Wyniki().one.Qc);
    ASSERT_LT(sim.InflowPercent * task_.Qs / 100, task_.Wyniki().two.Qc);
    sim.Start();
    bool both = false;
    while (sim.Step())
        both = both || task_.Control().running1 && task_.Control().running2;
    EXPECT_TRUE(both);
}

TEST_F(SedvSymul, StartsChartRendersTheCurveOfThePumpsToSvg)
{
    const TStartsChartSpec spec = TSedvLWlaczen::Spec(task_);
    ASSERT_EQ(spec.curves.size(), 1u);
    EXPECT_FALSE(spec.zones);
    // Two pumps alternate below Qr1: half the starts of one pump alone.
    const double q = task_.Qs / 2;
    EXPECT_GT(spec.curves[0].starts(q), 0);
    const QByteArray svg = ChartToSvg(kStartsChartSize, [&](QPainter& p) { PaintStartsChart(p, spec); });
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Liczba włączeń pomp w zależności od napływu ścieków"));
    EXPECT_TRUE(svg.contains("Napływ %"));
}
