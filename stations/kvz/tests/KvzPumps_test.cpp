// The Kvz task's pumps on the generated sample data: the maker's pump
// filter, the siphon test, the duty points of one to three pumps, the
// starts per hour, the foundation and the station code.
#include "KvzSample.h"
#include "../../common/tests/support/ElementOfLoss.h"

#include "curvekinds/FuncCharData.h"
#include "databases/DBPompy.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "hydraulics/KopZadU.h"
#include "pump/Pompa.h"
#include "StationReport.h"
#include "SysUtils.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <cmath>
#include <utility>

namespace {

// Absolute tolerance for values the tests recompute with their own formula. Checks against rounded
// or larger figures state their own, such as 1e-6 for the slab's mass.
constexpr double kTol = 1e-9;

class KvzPumps : public KvzSampleTest {
protected:
    // Snapshot of the search values and switches that CalcDutyPoints must leave as it found them,
    // whether it returns or throws.
    struct TKept {
        double qw, hw, hg, pion;
        bool automatic, control;
    };
    TKept Kept() const
    {
        return {task_->GetQw(), task_->GetHw(), task_->GetHg(), task_->GetPionLiczba(),
                task_->AutomatycznyDoborZbiornika, task_->SterAutomat};
    }
    // Compares the task with a snapshot taken by Kept just before the call under test. A later
    // setter call in the test would need a new snapshot.
    void ExpectKept(const TKept& k) const
    {
        EXPECT_DOUBLE_EQ(task_->GetQw(), k.qw);
        EXPECT_DOUBLE_EQ(task_->GetHw(), k.hw);
        EXPECT_DOUBLE_EQ(task_->GetHg(), k.hg);
        EXPECT_DOUBLE_EQ(task_->GetPionLiczba(), k.pion);
        EXPECT_EQ(task_->AutomatycznyDoborZbiornika, k.automatic);
        EXPECT_EQ(task_->SterAutomat, k.control);
    }
};

} // namespace

TEST_F(KvzPumps, PumpTypeNeedsTheCouplingAndTheSeriesOfTheMacerator)
{
    // The same pump name with the macerator switch on and off shows that the switch alone turns
    // acceptance into refusal.
    const struct {
        const char* pump;
        bool macerator;
        const char* reason; // empty: accepted
    } cases[] = {{"HX 100-250/2", false, "Pompa nie ma zaczepu"},
                 {"HX 80-250/2", false, "Pompa nie ma zaczepu"},
                 {"HX-R 50-160/2", false, "Nieodpowiedni typ pompy"},
                 {"HX-R 50-160/2", true, ""},
                 {"HX7-25K", true, "Pompa nie ma rozdrabniacza"},
                 {"HX7-25K", false, ""}};
    task_->IsProbe = true; // reasons are kept while one pump is probed
    for (const auto& c : cases) {
        task_->Rozdrabniacz = c.macerator;
        // Counts the matching rows. Without it, a name absent from the sample data would run no
        // expectation and the case would pass unseen.
        int rows = 0;
        ForEachRow([&](TDBPompy& db) {
            if (GetFieldStr(db.GetA(), QStringLiteral("NAZWA"), {}).trimmed() != QLatin1String(c.pump))
                return;
            ++rows;
            // Cleared before each probe, so that an accepted pump is not compared with the reason
            // left by the pump before it.
            task_->RejectReason.clear();
            EXPECT_EQ(task_->TestPumpType(&db), !*c.reason) << c.pump << " " << c.macerator;
            EXPECT_EQ(task_->RejectReason, QString::fromUtf8(c.reason)) << c.pump;
        });
        EXPECT_EQ(rows, 1) << c.pump;
    }
}

TEST_F(KvzPumps, SearchVisitsOnlyTheMakersStationPumps)
{
    EXPECT_TRUE(task_->AcceptProducent(Kestrol()));
    EXPECT_FALSE(task_->AcceptProducent(Producenci.FindProducent(QStringLiteral("HALV"))));
    ASSERT_TRUE(ChoosePump());
    for (int i = 0; i < task_->GetPompaCount(); ++i) {
        const QString name = task_->GetPompa(i)->GetNazwa();
        // "HX-R" names also begin with "HX", so the prefix needs the second test to keep them out.
        EXPECT_TRUE(name.startsWith(QLatin1String("HX")) && !name.startsWith(QLatin1String("HX-R"))) << qPrintable(name);
    }
}

TEST_F(KvzPumps, SiphonRejectsPumpsThatCannotLiftOverItsTop)
{
    task_->SetHw(15);
    task_->SetHg(10);
    task_->Rz_TloMax = task_->Rz_kolt + 2; // SiphonExtraHead + Hg = 12: the top head must pass 14.0
    int below = 0, near = 0, above = 0;
    ForEachRow([&](TDBPompy& db) {
        // The test owns each created pump and frees it at the end of the row.
        std::unique_ptr<TPompa> pump(task_->CreatePompa(&db));
        // The cast gives null for a curve of another kind. Such rows are passed over, since only a
        // TFuncCharData has the top head read below.
        const auto* curve = pump ? qobject_cast<TFuncCharData*>(pump->GetCharData()) : nullptr;
        if (!curve)
            return;
        // Each pump is tested twice with only the siphon switch changed. Above the limit both
        // answers must agree, even when the pump is refused for another reason. At or below it the
        // siphon must refuse.
        task_->CzyLewar = false;
        const bool plain = task_->AcceptPompa(pump.get());
        task_->CzyLewar = true;
        const bool siphon = task_->AcceptPompa(pump.get());
        const double top = curve->GetHMax();
        if (top <= 14.0) {
            ++below;
            EXPECT_FALSE(siphon) << qPrintable(pump->GetNazwa()) << " tops at " << top;
        } else {
            ++above;
            EXPECT_EQ(siphon, plain) << qPrintable(pump->GetNazwa()) << " tops at " << top;
        }
        // Adds 1 for a top between 13.5 and 14.5 m, on either side of the limit. The check after
        // the loop then proves that the data probe the limit closely and not only from far away.
        near += std::abs(top - 14.0) < 0.5;
    });
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
    EXPECT_GT(near, 0) << "a curve tops near 14 m";
    // Guards the mend: a row of a pump class the program does not know
    // reaches the test without a pump, and the siphon read its curve.
    EXPECT_FALSE(task_->AcceptPompa(nullptr));
}

TEST_F(KvzPumps, DutyPointsOfOneToThreePumpsKeepTheSearchValues)
{
    ASSERT_TRUE(ChoosePump());
    const TKept kept = Kept();
    task_->CalcDutyPoints();
    ExpectKept(kept);
    const TKvzDuty& d1 = task_->Duty1;
    const TKvzDuty& d2 = task_->Duty2;
    ASSERT_GT(d1.Flow(), 0);
    ASSERT_GT(d2.Flow(), 0);
    EXPECT_LT(d2.Flow(), d1.Flow()) << "the pipeline loses four times as much with two pumps";
    EXPECT_GT(d2.TotalFlow(), d1.TotalFlow());
    // Duty3 needs as_const because the list's pointers must share one type, and d1 and d2 are
    // already const references.
    for (const TKvzDuty* d : {&d1, &d2, &std::as_const(task_->Duty3)}) {
        // A negative flow marks a pump count without a duty point, so it has no values to check.
        if (d->Flow() < 0)
            continue;
        const int n = d->Pump.n;
        EXPECT_NEAR(d->TotalFlow(), n * d->Flow(), kTol);
        // Hydraulic power over shaft power, with the flow turned from m3/h to m3/s and watts to
        // kilowatts. For example, 36 m3/h at 10 m is 9.81 * 0.01 * 10 * 1020 = 1001 W, which with
        // a shaft power of 2 kW gives 0.50.
        EXPECT_NEAR(d->PumpEfficiency(), 9.81 * d->Flow() / 3600 * d->Head() * 1020 / (1000 * d->ShaftPower()), kTol);
        EXPECT_NEAR(d->FlowForDisplay, d->Flow(), kTol);
        // Input power is -1 for a pump without motor data, so the cost is checked only when there
        // is a real power. At 2 kW and 20 m3/h it is 0.3 * 2 / 20 = 0.03.
        if (d->InputPower() > 0)
            EXPECT_NEAR(d->CostPerM3(), 0.3 * d->InputPower() / d->Flow(), kTol);
    }
    const double v = task_->RetentionVolume(), va = task_->AlarmVolume(), qs = task_->Qs;
    // While the pumps run the inflow goes on, so the retention empties at the difference of the
    // two flows.
    EXPECT_NEAR(d1.PumpingTime, v / (d1.TotalFlow() - qs), kTol);
    // A cycle lasts V/q + V/(Q - q), which is shortest at q = Q/2. With V = 1 and Q = 20 that is
    // 0.1 + 0.1 h, so 5 starts per hour, equal to Q/(4V).
    EXPECT_NEAR(d1.MaxStarts, d1.TotalFlow() / (4 * v), kTol);
    EXPECT_NEAR(d1.MaxStartsInflow, d1.Flow() / 2, kTol);
    // With two pumps working the alarm volume has filled as well, so both volumes have to be
    // pumped out.
    EXPECT_NEAR(d2.PumpingTimeAlarm, (v + va) / (d2.TotalFlow() - qs), kTol);
    EXPECT_NEAR(d2.MaxStartsAlarm, d2.TotalFlow() / (4 * (v + va)), kTol);
    // Two pumps take turns at the lower inflow, so each starts in every second cycle.
    EXPECT_NEAR(d2.LowerMaxStarts, d1.MaxStarts / 2, kTol);
    EXPECT_GT(d2.SearchMaxStartsInflow, d1.Flow());
    EXPECT_LT(d2.SearchMaxStartsInflow, d2.TotalFlow());
    EXPECT_DOUBLE_EQ(task_->PermittedStarts(), 7 + 70.2 / (task_->GetSelectedPompa()->GetPn() + 6.94));
}

// Guards the mend: with a fitting first in the discharge pipeline (a riser
// put there through "OPORY") the results read 0 for the speed in the
// discharge pipe, while the report's element table printed the pipe's speed
// at each station flow.
TEST_F(KvzPumps, DischargePipeSpeedIsThatOfTheFirstPipeAsTheReportPrintsIt)
{
    TElemList* list = task_->GetKopTlocz()->ElList();
    TStdElem* riser = ElementOfLoss(0.1, 14.4);
    riser->SetNazwa(QStringLiteral("Pion DN80"));
    // The riser's bore differs from both pipes' bores, so a speed taken from the wrong element
    // cannot match the expected one.
    riser->Setd(0.0809);
    list->Add(riser);
    list->Add(Pipe(QStringLiteral("Rura PE 160"), 50, 0.1412));
    list->Add(Pipe(QStringLiteral("Rura PE 110"), 20, 0.0971));
    ASSERT_TRUE(ChoosePump());
    int checked = 0;
    for (const bool onePipe : {true, false}) {
        task_->CzyJednaRu = onePipe;
        task_->CalcDutyPoints();
        for (const TKvzDuty* d : {&std::as_const(task_->Duty1), &std::as_const(task_->Duty2)}) {
            if (d->Flow() <= 0)
                continue;
            // One pipe carries the whole flow, and two carry half each.
            const double perPipe = d->TotalFlow() / (onePipe ? 1 : 2);
            // The bore is that of the first pipe, not of the riser before it or the narrower pipe
            // after it. For example, 28.2 m3/h through 0.1412 m gives about 0.50 m/s.
            EXPECT_NEAR(d->PipeVelocity, perPipe / 3600 / (M_PI * 0.1412 * 0.1412 / 4), kTol);
            // The table is built at the flow of one pipe. Its row 1 is the second element, because
            // the riser holds row 0.
            const StationReport::TElementTable table = StationReport::ElementTable(task_->GetKopTlocz(), perPipe);
            ASSERT_EQ(table.name.value(1), QStringLiteral("Rura PE 160"));
            EXPECT_EQ(table.velocity.value(1), FormatFloat(QStringLiteral("0.00"), d->PipeVelocity))
                << d->Pump.n << " pumps, " << (onePipe ? "one pipe" : "two pipes");
            ++checked;
        }
    }
    // Two pipe settings with two duty points give at most four checks. The lower bound keeps
    // skipped points from emptying the test.
    EXPECT_GE(checked, 3);
}

TEST_F(KvzPumps, ZeroInflowGivesTheDutyPointsWithoutStartsAtTheDesignInflowMended)
{
    ASSERT_TRUE(ChoosePump());
    const TKept kept = Kept();
    task_->Qs = 0;
    task_->CalcDutyPoints();
    ExpectKept(kept);
    EXPECT_GT(task_->Duty1.Flow(), 0);
    EXPECT_GT(task_->Duty1.PumpingTime, 0) << "the pumps still empty the retention";
    EXPECT_GT(task_->Duty1.MaxStarts, 0);
    // -1 stands for no value. Filling at zero inflow would take V/0, so no cycle time exists.
    for (const TKvzDuty* d : {&task_->Duty1, &task_->Duty2})
        EXPECT_EQ(d->StartsAtQs, -1) << "nothing flows in: no cycle at the design inflow";
    EXPECT_EQ(task_->Duty2.LowerStartsAtQs, -1);
    EXPECT_EQ(task_->Duty2.AlarmStartsAtQs, -1);
}

TEST_F(KvzPumps, FailingDutyPointsLeaveTheSearchValuesAndTheResultsAsTheyWereMended)
{
    ASSERT_TRUE(ChoosePump());
    // Copies, not references, because the next calculation works on the task's own Duty1 and
    // Duty2.
    const TKvzDuty one = task_->Duty1, two = task_->Duty2;
    // A higher lift moves every duty point; the pipeline's loss then
    // divides by zero.
    task_->SetHg(task_->GetHg() + 2);
    NarrowToNoBore(*task_->GetKopTlocz());
    // Taken after the lift is raised, so the snapshot holds the new Hg, which the failing call
    // must keep.
    const TKept kept = Kept();
    EXPECT_THROW(task_->CalcDutyPoints(), EZeroDivide);
    ExpectKept(kept);
    // Exact equality is meant: the results must be untouched, not merely close. The raised lift
    // ensures that a partly stored new result would differ.
    EXPECT_EQ(task_->Duty1.Flow(), one.Flow());
    EXPECT_EQ(task_->Duty1.MaxStarts, one.MaxStarts);
    EXPECT_EQ(task_->Duty2.Flow(), two.Flow());
    EXPECT_EQ(task_->Duty2.MaxStarts, two.MaxStarts);
}

TEST_F(KvzPumps, MaxStartsOfOneSewagePumpBelowAndAboveHalfItsFlow)
{
    ASSERT_TRUE(ChoosePump());
    task_->Li_Pomp = 1;
    // A plain copy, so the inflow shares refer to the same flow although Duty1 is recalculated in
    // each pass.
    const double q1 = task_->Duty1.Flow();
    for (double share : {0.3, 0.5, 0.7}) {
        task_->Qs = share * q1;
        task_->CalcDutyPoints();
        const TKvzDuty& d = task_->Duty1;
        // Below half the pump's flow the starts still rise with inflow, so the most occur at Qs
        // itself. Above it the peak at half flow counts. With V = 1 and Q = 20, a share of 0.3
        // gives 1 / (1/6 + 1/14) = 4.2 and 0.7 gives 5. At 0.5 both forms agree.
        const double expected = share < 0.5 ? 1 / (task_->FillTime() + d.PumpingTime) : d.Flow() / (4 * task_->RetentionVolume());
        EXPECT_NEAR(task_->MaxStarts(), expected, kTol) << share;
        EXPECT_NEAR(d.StartsAtQs, 1 / (task_->FillTime() + d.PumpingTime), kTol);
    }
}

TEST_F(KvzPumps, StartsOfTwoSewagePumpsByInflow)
{
    ASSERT_TRUE(ChoosePump());
    ASSERT_EQ(task_->Li_Pomp, 2);
    const double q1 = task_->Duty1.Flow(), qc2 = task_->Duty2.TotalFlow();
    const double v = task_->RetentionVolume(), va = task_->AlarmVolume();
    ASSERT_LT(q1, qc2);
    // Just under one pump's flow a single pump still copes, while midway to the joint flow the
    // second one has to start.
    const double below = q1 - 0.01, between = (q1 + qc2) / 2;
    EXPECT_NEAR(task_->StartsAtInflow(below), 0.5 / (v / below + v / (q1 - below)), kTol);
    // The level fills v at the inflow, rises through va while one pump runs, then both pumps empty
    // v + va. With v = 1, va = 0.5, flows of 10 and 20 and an inflow of 15, that is 1/15 + 0.5/5 +
    // 1.5/5 = 0.467 h, or 2.14 starts per hour.
    EXPECT_NEAR(task_->StartsAtInflow(between),
                1 / (v / between + va / (between - q1) + (v + va) / (qc2 - between)), kTol);
    // From the joint flow upwards the pumps cannot lower the level, so no cycle ends and the
    // result is 0, not a negative number.
    EXPECT_DOUBLE_EQ(task_->StartsAtInflow(qc2), 0);
    EXPECT_DOUBLE_EQ(task_->StartsAtInflow(1.5 * qc2), 0);
    task_->Li_Pomp = 4;
    EXPECT_DOUBLE_EQ(task_->StartsAtInflow(between), 0) << "no curve for another pump count";
    EXPECT_DOUBLE_EQ(task_->MaxStarts(), 0);
}

TEST_F(KvzPumps, MaxStartsSearchNeverTriesItsEnds)
{
    // At either end one of the cycle's times divides by zero.
    std::pair<double, double> found;
    // The arguments are v, va, one pump's flow and the joint flow, as in the cycle formula for an
    // inflow between them.
    ASSERT_NO_THROW(found = task_->FindMaxStarts(1.0, 0.5, 10, 20));
    double best = 0, at = 0;
    // Repeats the search on the 99 inner points, 10.1 to 19.9 in steps of 0.1. The strict
    // comparison keeps the first of equal maxima.
    for (int i = 1; i <= 99; ++i) {
        const double f = 10 + 10.0 * i / 100;
        const double z = 1 / (1.0 / f + 0.5 / (f - 10) + 1.5 / (20 - f));
        if (z > best)
            best = z, at = f;
    }
    EXPECT_DOUBLE_EQ(found.first, at);
    EXPECT_DOUBLE_EQ(found.second, best);
    EXPECT_GT(found.first, 10);
    EXPECT_LT(found.first, 20);
}

TEST_F(KvzPumps, StationCodeNamesKindPumpsRiserPumpCodeAndSizes)
{
    // The code ends in the tank's diameter and height in decimetres: Pol1500 gives 15, and 3.46 m
    // rounds to 35.
    task_->TypZbStr = QStringLiteral("Pol1500");
    task_->Hzb = 3.46;
    task_->SetTypPio(5);
    // The backslash keeps two question marks and a dash from being read as a trigraph.
    EXPECT_EQ(task_->GetStationCode(), "QZK-2x08-?\?-15x35") << "no pump chosen";
    ASSERT_TRUE(ChooseByName(QStringLiteral("HX7-25K")));
    // Set again after the choice, so the expected code does not depend on what choosing a pump
    // does to these values.
    task_->TypZbStr = QStringLiteral("Pol1500");
    task_->Hzb = 3.46;
    task_->SetTypPio(5);
    task_->Li_Pomp = 2;
    EXPECT_EQ(task_->GetStationCode(), "QZK-2x08-AB-15x35");
    // Rain water changes the leading QZK to QZJ, and riser type 6 gives 10 where type 5 gave 08.
    task_->RodzajPPS = TPPS_KvzZad::ppsDeszcz;
    task_->Li_Pomp = 3;
    task_->SetTypPio(6);
    task_->Hzb = 3.45; // halves go to the even neighbour
    EXPECT_EQ(task_->GetStationCode(), "QZJ-3x10-AB-15x34");
    ASSERT_TRUE(ChooseByName(QStringLiteral("HX-R 50-160/2")));
    EXPECT_TRUE(task_->GetStationCode().contains(QLatin1String("-?\?-"))) << "a pump without a code";
}

TEST_F(KvzPumps, NamedPumpsRecommendTheirOwnSwitchOffDepth)
{
    for (const char* name : {"HX7-20K", "HX7-25K", "HX7-29K"}) {
        ASSERT_TRUE(ChooseByName(QLatin1String(name))) << name;
        EXPECT_DOUBLE_EQ(task_->GetHMinZalecane(), 0.5) << name;
    }
}

TEST_F(KvzPumps, SinglePhaseMotorEfficiencyHasNoRootOfThree)
{
    ASSERT_TRUE(ChooseByName(QStringLiteral("HX-R 50-160/4")));
    const TDataSet* m = task_->GetSelectedPompa()->GetDB()->GetM();
    const double u = GetFieldFloat(m, QStringLiteral("NAP"), 0), i = GetFieldFloat(m, QStringLiteral("PRAD"), 0);
    const double cosFi = GetFieldFloat(m, QStringLiteral("COSF"), 0), p = GetFieldFloat(m, QStringLiteral("M_PZN"), 0);
    // The formula below holds for a single-phase supply only, so the sample motor's voltage is
    // checked first.
    ASSERT_DOUBLE_EQ(u, 230);
    // Shaft power in kW times 1000 over U * I * cos fi. A root of three in the divisor would turn
    // 0.7 into about 0.40.
    EXPECT_NEAR(task_->GetMotorEta(), 1000 * p / (u * i * cosFi), 1e-9);
    EXPECT_NEAR(task_->GetMotorEta(), 0.7, 0.01);
}

TEST_F(KvzPumps, PumpWithoutMotorDataHasNoElectricValues)
{
    ASSERT_TRUE(ChooseByName(QStringLiteral("HX 80-250/4")));
    EXPECT_DOUBLE_EQ(task_->GetMotorEta(), 0);
    EXPECT_NO_THROW(task_->CalcLevels());
    ASSERT_GT(task_->Duty1.Flow(), 0);
    // Without motor data the motor efficiency is 0 and cannot serve as a divisor, so values that
    // need input power read -1. Pump efficiency needs only shaft power and stays available.
    EXPECT_DOUBLE_EQ(task_->Duty1.InputPower(), -1);
    EXPECT_DOUBLE_EQ(task_->Duty1.UnitEfficiency(), -1);
    EXPECT_GT(task_->Duty1.PumpEfficiency(), 0);
}

TEST_F(KvzPumps, FoundationSlabAgainstUplift)
{
    task_->TypZbStr = QStringLiteral("Pol1500");
    task_->Rz_dna = 95;
    task_->Masa_Zb = 500;
    // The tank's bottom is at 95. Water at 94 gives no uplift, and at 95.5 the lift of 8668 N less
    // the tank's 4905 N needs only 0.05 m of slab, so both keep the least thickness of 0.3. At 97
    // the need is 29766 / 79706 = 0.37 m.
    const struct {
        double rzWg, grub;
    } cases[] = {{94, 0.3}, {95.5, 0.3},
                 // 1.767 * 2 * 9810 - 4905 N over 2.5^2 * (9.81 * 2300 - 9810)
                 {97, (M_PI * 1.5 * 1.5 / 4 * 2 * 9810 - 9.81 * 500) / (6.25 * (9.81 * 2300 - 9810))}};
    for (const auto& c : cases) {
        task_->Rz_wg = c.rzWg;
        task_->CalcFoundation();
        EXPECT_DOUBLE_EQ(task_->FundBok, 2.5);
        EXPECT_NEAR(task_->FundGrub, c.grub, kTol) << c.rzWg;
        EXPECT_NEAR(task_->FundMasa, 6.25 * c.grub * 2300, 1e-6);
    }
    // FundGrub still holds the last case, which shows that its thickness came from the uplift and
    // not from the minimum.
    EXPECT_GT(task_->FundGrub, 0.3);
}
