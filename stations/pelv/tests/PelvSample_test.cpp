// The Pelv task on the generated sample data: the search takes only the
// Pelvon pumps on a guide-rail coupling, a chosen pump gives the results of
// one to three pumps and its riser and tank, and a pump model without tanks
// is reported. Skipped when the build has not written the folder.
#include "PPS_PelvZad.h"
#include "PPS_PelvSymul.h"
#include "PelvLWlaczen.h"

#include "ChartExport.h"

#include "databases/DBPompy.h"
#include "pump/Pompa.h"
#include "PelvSampleStation.h"
#include "../../common/tests/support/RejectCounts.h"
#include "SampleMakers.h"
#include "Zx_DB.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class PelvSample : public ::testing::Test {
protected:
    // Before the fixture's task is made: it reads the maker's tank catalogue.
    static void SetUpTestSuite() { LoadSampleMakers(); }

    void SetUp() override
    {
        if (!LoadSampleMakers())
            GTEST_SKIP() << "no sample data folder";
        DesignSampleStation(task_);
        ASSERT_EQ(task_.State, zspsWyniki);
    }

    // A found pump whose model the pump-model table does not list; the
    // search is repeated for larger inflows until one turns up.
    int FindPumpWithoutTanks()
    {
        task_.SetRegNZezw(true); // the PVR pumps are speed-regulated
        for (double qs : {15.0, 40.0, 80.0, 120.0}) {
            task_.Qs = qs;
            task_.AutoDesign(true);
            task_.Search();
            for (int i = 0; i < task_.GetPompaCount(); ++i)
                if (PelvRules::FindZbiornikForPump(task_.GetPompa(i)->GetNazwa(), 2).isEmpty())
                    return i;
        }
        return -1;
    }

    // Chooses the first found pump with tanks in the model table.
    void ChooseTabledPump()
    {
        for (int i = 0; i < task_.GetPompaCount(); ++i)
            if (!PelvRules::FindZbiornikForPump(task_.GetPompa(i)->GetNazwa(), 2).isEmpty()) {
                task_.SetNumerWybranejPompy(i);
                return;
            }
        FAIL() << "no pump of the model table found";
    }

    // Three pumps in the manual design with the chosen pump.
    void ThreePumps()
    {
        ChooseTabledPump();
        task_.AutomatycznyDoborZbiornika = false;
        task_.Li_Pomp = 3;
        task_.CalcLevels();
        ASSERT_TRUE(task_.Wyniki().duty[2].found());
    }

    // The pump-state codes at each start of pumps from standstill.
    static std::vector<int> Starts(const TWetWellSim& sim)
    {
        std::vector<int> starts;
        for (int i = 1; i < sim.StoredSamples(); ++i)
            if (sim.StateSamples[size_t(i - 1)] == 0 && sim.StateSamples[size_t(i)] != 0)
                starts.push_back(int(sim.StateSamples[size_t(i)]));
        return starts;
    }

    TPPS_PelvZad task_;
};

} // namespace

TEST_F(PelvSample, SearchTakesOnlyCoupledPelvonPumps)
{
    ASSERT_GT(task_.GetPompaCount(), 0);
    for (int i = 0; i < task_.GetPompaCount(); ++i) {
        TPompa* pump = task_.GetPompa(i);
        EXPECT_EQ(pump->Producent()->GetIdent(), "PELVON");
        EXPECT_EQ(GetFieldStr(pump->GetDB()->GetA(), "ID7", {}).trimmed(), "Zaczep");
        EXPECT_NE(pump->GetNazwa(), "PVS 65-200/4"); // decoys
        EXPECT_NE(pump->GetNazwa(), "PVS 80-160/4");
    }
}

TEST_F(PelvSample, ChosenPumpGivesThreeColumnsRiserAndItsTank)
{
    int index = -1;
    for (int i = 0; i < task_.GetPompaCount() && index < 0; ++i)
        if (!PelvRules::FindZbiornikForPump(task_.GetPompa(i)->GetNazwa(), 2).isEmpty())
            index = i;
    ASSERT_GE(index, 0);
    task_.SetNumerWybranejPompy(index);
    const TPelvWyniki& w = task_.Wyniki();
    ASSERT_TRUE(w.duty[0].found());
    EXPECT_GE(w.Qr(1), task_.Qwp * 0.999);
    for (int n = 1; n <= 3; ++n)
        if (w.duty[size_t(n - 1)].found()) {
            EXPECT_NEAR(w.Qc(n), n * w.Qr(n), 1e-9);
            EXPECT_NEAR(w.Qpio[size_t(n - 1)], w.Qr(n), 1e-12);
        }
    const TPompa* pump = task_.GetSelectedPompa();
    EXPECT_EQ(task_.TypZbStr, PelvRules::FindZbiornikForPump(pump->GetNazwa(), 2));
    const double parn2 = GetFieldFloat(pump->GetDB()->GetG(), "PARN2", -1);
    EXPECT_EQ(task_.PionPos, PelvRules::PionPosForDn(parn2));
    EXPECT_GT(task_.HMinDB, 0);
    EXPECT_NEAR(task_.GetQw(), 1.2 * task_.Qs, 1e-9); // restored after the duty points
    EXPECT_TRUE(task_.IsZbiornikOK());
    // The pump outline stands in the tank.
    int outlines = 0;
    for (TPPS_PelvEl* el : task_.Zbiornik()->Elements)
        outlines += dynamic_cast<TPPSPelvElPompa*>(el) != nullptr;
    EXPECT_EQ(outlines, 1);
}

TEST_F(PelvSample, PumpModelWithoutTanksIsReportedInManualDesign)
{
    const int index = FindPumpWithoutTanks();
    ASSERT_GE(index, 0);
    task_.AutomatycznyDoborZbiornika = false;
    task_.SetNumerWybranejPompy(index);
    try {
        task_.IsZbiornikOK();
        FAIL() << "no error";
    } catch (const EPelvZbiornikError& e) {
        EXPECT_EQ(e.Message(), "Do pompy nie przypisano zbiornika");
    }
}

TEST_F(PelvSample, ThreePumpsRotateThePairAndTheThirdJoinsAtTheAlarmLevel)
{
    ThreePumps();
    TPPS_PelvSymul symul(task_);
    TWetWellSim& sim = symul.Sim();
    // Below Qc2: the pairs 1+3, 2+3, 1+2 take turns.
    sim.InflowPercent = int(std::floor(0.9 * task_.Wyniki().Qc(2) / task_.Qs * 100));
    ASSERT_GE(sim.InflowPercent, 20);
    ASSERT_LE(sim.InflowPercent, 200);
    sim.Start();
    while (sim.Step()) {
    }
    const std::vector<int> starts = Starts(sim);
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(std::vector<int>(starts.begin(), starts.begin() + 3), (std::vector<int>{5, 6, 3}));

    // Between Qc2 and Qc3: the pair cannot hold the level, all three run;
    // the inflow just below Qc3 fills the alarm zone soonest.
    sim.InflowPercent = std::min(200, int(std::ceil(task_.Wyniki().Qc(3) / task_.Qs * 100)) - 1);
    if (sim.InflowPercent * task_.Qs / 100 <= task_.Wyniki().Qc(2))
        GTEST_SKIP() << "the pumps' flows leave no inflow between Qc2 and Qc3 within 200 %";
    sim.Start();
    bool allThree = false;
    for (int hour = 0; hour < 6 && !allThree; ++hour, sim.Resume())
        while (sim.Step())
            allThree = allThree || task_.Control().StateCode() == 7;
    EXPECT_TRUE(allThree);
}

TEST_F(PelvSample, StartsChartDrawsTheZonesOfTheChosenPumpAndTheTickedVariants)
{
    std::array<bool, 8> ticked{};
    EXPECT_EQ(TPelvLWlaczen::Spec(task_, ticked).qs, 0); // no pump: empty chart
    ChooseTabledPump();
    ticked[size_t(TPelvLWlaczen::DefaultVariant(task_.Li_Pomp) - 1)] = true;
    const TStartsChartSpec spec = TPelvLWlaczen::Spec(task_, ticked);
    const double pn = task_.GetSelectedPompa()->GetPn();
    EXPECT_EQ(spec.z1, pn <= 5 ? 15 : pn <= 10 ? 10 : 8);
    EXPECT_EQ(spec.z2, spec.z1 + 3);
    ASSERT_EQ(spec.curves.size(), 1u);
    EXPECT_EQ(spec.curves[0].color, QColor(128, 128, 0)); // "1/2 pompa Vret i Vala"
    const QByteArray svg = ChartToSvg(kStartsChartSize, [&](QPainter& p) { PaintStartsChart(p, spec); });
    EXPECT_TRUE(svg.contains("Strefa niezalecana"));
    EXPECT_TRUE(svg.contains("Strefa zabroniona"));
    EXPECT_TRUE(svg.contains("Napływ %"));
}

TEST_F(PelvSample, ASearchThatFindsNothingCountsEveryRowUnderItsReason)
{
    ExpectEmptySearches<TPPS_PelvZad>(DesignSampleStation, SedvFamilyEmptySearchCases<TPPS_PelvZad>());
}
