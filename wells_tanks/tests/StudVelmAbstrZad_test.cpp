// The well sets: the aquifer model, the permit's permeability, the fit of
// the pump in the casing, and half-hour runs of both simulations.
#include "Stud_ZbCisnVelmZad.h"
#include "Stud_ZbOtwVelmZad.h"
#include "VelmSample.h"

#include "databases/DBPompy.h"

#include <cmath>
#include <memory>
#include <vector>

TEST(StudVelmAbstrZad, NewWellHasItsDefaults)
{
    TStud_ZbOtwVelmZad task;
    EXPECT_EQ(task.D_stud, 0.11);
    EXPECT_EQ(task.D_stud_wew, 0.11);
    EXPECT_NEAR(task.K_z_gruntu, 0.001875, 1e-15);
    EXPECT_EQ(task.RodzDep, 0);
    EXPECT_EQ(task.KGruntuComboPos, 1);
    EXPECT_EQ(task.DStudComboPos, 0);
    EXPECT_EQ(task.ProcLuzuStudni, 10);
    EXPECT_TRUE(task.IsStudnia());
    EXPECT_EQ(task.GetD_wew(), 0.11);
}

TEST(StudVelmAbstrZad, WithoutPermitDataTheDrawdownIsZero)
{
    TStud_ZbCisnVelmZad task;
    task.SetRz_wod_podziem(90);
    task.SetRz_warst_nieprzep(60);
    task.SetRz_kolT(105);
    EXPECT_EQ(task.GetK_wod_praw(), 0);
    EXPECT_EQ(task.GetWsp_przep(), 0);
    for (double q : {0.0, 1.0, 10.0, 100.0}) {
        EXPECT_EQ(task.GetSPrzyQ(q / 3600), 0) << q;
        EXPECT_NEAR(task.GetCharSel()->GetSystemH(q), task.GetHstatStudni(), 1e-12) << q;
    }
    EXPECT_EQ(task.GetHstatStudni(), 15);
}

TEST(StudVelmAbstrZad, PermitPermeabilityGivesThePermittedFlowAtItsDrawdown)
{
    TStud_ZbOtwVelmZad task;
    task.SetRz_wod_podziem(90);
    task.SetRz_warst_nieprzep(60);
    task.SetQ_wod_praw(5);
    task.SetS_wod_praw(2);
    const double kd = task.GetK_wod_praw();
    EXPECT_GT(kd, 0);
    EXPECT_NEAR(task.GetWsp_przep(), kd / 86400, 1e-18);
    EXPECT_NEAR(task.GetDoplyw(2) * 3600, 5, 0.01);
    // Back again: the drawdown at the permitted flow is the permitted one.
    EXPECT_NEAR(task.GetSPrzyQ(5.0 / 3600), 2, 0.002);
    EXPECT_NEAR(task.GetRPozwolenia(), 3000 * 2 * std::sqrt(kd / 86400), 1e-9);
}

TEST(StudVelmAbstrZad, SoilPermeabilityAndTheDepressionCharts)
{
    TStud_ZbOtwVelmZad task;
    SetWell(task);
    task.SetS_wod_praw(2);
    task.SetQ_wod_praw(5);
    const double k = 0.001875;
    EXPECT_EQ(task.GetWsp_przep(), k);
    // The drawdown is found to 1 mm.
    const double s = task.GetSQw();
    EXPECT_LE(task.GetDoplyw(s - 0.001) * 3600, 4);
    EXPECT_GE(task.GetDoplyw(s + 0.001) * 3600, 4);
    task.CalcKrzyweDepresji();
    EXPECT_EQ(task.DepS[1], 0);
    EXPECT_EQ(task.DepQ[1], 0);
    EXPECT_NEAR(task.DepS[21], -2, 1e-12);
    const double r = 3000 * 2 * std::sqrt(k);
    EXPECT_NEAR(task.DepQ[21], M_PI * k * 2 * 58 / std::log(r / 0.055) * 3600, 1e-9);
    EXPECT_EQ(task.PozR[1], 0.055);
    EXPECT_EQ(task.PozS[1], -2);
    EXPECT_NEAR(task.PozR[40], task.GetRPozwolenia(), 1e-9);
    EXPECT_NEAR(task.WymS[1], -s, 1e-12);
    EXPECT_NEAR(task.WymR[40], task.GetRQw(), 1e-9);
    // The cones rise towards their radius of influence.
    for (int i = 2; i <= 40; ++i) {
        EXPECT_GE(task.PozS[i], task.PozS[i - 1]) << i;
        EXPECT_GE(task.WymS[i], task.WymS[i - 1]) << i;
    }
}

using VelmWell = VelmSampleTest;

TEST_F(VelmWell, PumpAndMotorMustPassTheCasing)
{
    struct Case {
        const char* pump;
        double clearance;
        bool fits;
    };
    // A 110 mm casing with 10 %: 99 mm; the motors are 96 mm.
    const Case cases[] = {{"VGL 4-8", 10, true}, {"VGL 4-12", 10, false}, {"VGL 4-12", 5, true},
                          {"VGL 4-8", 13, false}};
    TStud_ZbOtwVelmZad task;
    SetWell(task);
    for (const Case& c : cases) {
        task.SetProcLuzuStudni(c.clearance);
        EXPECT_EQ(task.TestRow(VelmRow(c.pump).get()), c.fits) << c.pump << ' ' << c.clearance;
    }
}

TEST_F(VelmWell, SearchFindsTheFittingWellPump)
{
    TStud_ZbCisnVelmZad task;
    SetWell(task);
    task.Search();
    // The 4 m3/h pumps at their best point, the 3 m3/h ones right of theirs,
    // the 6 m3/h one left of its; the 100 mm ones do not pass the 110 mm
    // casing, the 4-inch ones do.
    EXPECT_EQ(FoundNames(task), (QStringList{"VG4 3-12", "VG4 3-13", "VG4 3-14", "VG4 4-10", "VG4 4-11",
                                             "VG4 6-9", "VGL 3-10", "VGL 3-11", "VGL 4-8"}));
    ASSERT_TRUE(ChoosePump(task, "VGL 4-8"));
    EXPECT_EQ(task.WybranySilnik, "V4-1.1");
    EXPECT_NEAR(task.DSilnika, 0.096, 1e-12);
    EXPECT_EQ(task.VMinSilnika, 0.08);
    EXPECT_EQ(task.PnSilnika, 1.1);
    EXPECT_EQ(task.NSilnika, 2900);
    EXPECT_NEAR(task.GetVOplywu(3.6), 3.6 / ((0.11 * 0.11 - 0.096 * 0.096) * 2826), 1e-12);
}

// The sample catalogue serves the ordinary duties of a well in a 219 mm
// casing, 2 to 8 m3/h against 30 to 65 m, also a little off the pumps'
// nominal heads.
TEST_F(VelmWell, SearchFindsPumpsForOrdinaryWellDuties)
{
    const struct {
        double q, h;   // m3/h, m
    } duties[] = {{2, 33}, {2, 47}, {3, 38}, {3, 56}, {4, 37}, {4, 44}, {4, 57},
                  {5, 32}, {5, 63}, {6, 47}, {6, 58}, {8, 42}, {8, 53}};
    for (const auto& d : duties) {
        TStud_ZbCisnVelmZad task;
        SetWell(task);
        task.SetD_stud_mm(219);
        task.SetD_stud_wew_mm(205.7);
        task.SetQw(d.q);
        task.SetRz_kolT(task.Rz_kolT + d.h - task.GetHw());
        ASSERT_NEAR(task.GetHw(), d.h, 1e-6);
        task.Search();
        EXPECT_GT(task.GetPompaCount(), 0) << d.q << " m3/h, " << d.h << " m";
    }
}

// A new user keeps the casing a new well has (110 mm, 10 % clearance): the
// sample catalogue still serves the ordinary duties of a small well, 1 to
// 10 m3/h against 20 to 120 m, off the pumps' nominal heads, in both sets.
TEST_F(VelmWell, SearchFindsPumpsForOrdinaryDutiesInTheDefaultCasing)
{
    const struct {
        double q, h;   // m3/h, m
    } duties[] = {{1, 23},  {1, 102}, {1.5, 37}, {2, 30},  {2, 74},  {3, 51},  {3, 119}, {4, 27},
                  {5, 47},  {5, 98},  {6, 63},   {7, 41},  {8, 60},  {9, 86},  {10, 21}, {10, 117}};
    std::vector<std::unique_ptr<TStudVelmAbstrZad>> tasks;
    tasks.push_back(std::make_unique<TStud_ZbCisnVelmZad>());
    tasks.push_back(std::make_unique<TStud_ZbOtwVelmZad>());
    for (const auto& task : tasks) {
        ASSERT_EQ(task->GetD_wew_mm(), 110);
        ASSERT_EQ(task->ProcLuzuStudni, 10);
        SetWell(*task);
        for (const auto& d : duties) {
            task->SetQw(d.q);
            task->SetRz_kolT(task->Rz_kolT + d.h - task->GetHw());
            ASSERT_NEAR(task->GetHw(), d.h, 1e-6);
            task->Search();
            EXPECT_GT(task->GetPompaCount(), 0) << task->metaObject()->className() << ' ' << d.q << " m3/h, "
                                                << d.h << " m";
        }
    }
}

TEST_F(VelmWell, PressureTankRunNeverStartsInTheFirst30Seconds)
{
    TStud_ZbCisnVelmZad task;
    SetWell(task);
    ASSERT_TRUE(ChoosePump(task, "VGL 4-8"));
    // The tee 30 m above the water table: the pump's curve reaches it.
    task.SetRz_Troj(120);
    task.SetP0_ZbCisn_MPa(0.05);
    task.SetP_ZalCisn_MPa(0.1);
    task.SetP_WylCisn_MPa(0.15);
    const auto records = RunWindow<TStud_ZbCisnVelmSymVals>(*task.GetSymul());
    ASSERT_EQ(records.size(), 901);
    bool started = false;
    for (const auto* r : records) {
        if (r->Time < 30)
            EXPECT_FALSE(r->PompaWl) << r->Time;
        started = started || r->PompaWl;
        EXPECT_EQ(r->PMin, 100000);
        EXPECT_EQ(r->PMax, 150000);
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(records[15]->PompaWl); // at 30 s, below the cut-in pressure
    EXPECT_GT(records[15]->QPompy, 0);
    EXPECT_FALSE(records[15]->AlarmQ);
}

TEST_F(VelmWell, PressureTankAtTheCutInPressureDoesNotStartTheWellPump)
{
    TStud_ZbCisnVelmZad task;
    SetWell(task);
    ASSERT_TRUE(ChoosePump(task, "VGL 4-8"));
    task.SetP0_ZbCisn_MPa(0.25);
    task.SetP_ZalCisn_MPa(0.25);
    task.SetP_WylCisn_MPa(0.4);
    task.SetP_kolT_MPa(1); // no outflow: the pressure stays at the pre-charge
    const auto records = RunWindow<TStud_ZbCisnVelmSymVals>(*task.GetSymul());
    ASSERT_EQ(records.front()->PZbior, records.front()->PMin);
    for (const auto* r : records)
        EXPECT_FALSE(r->PompaWl) << r->Time;
}

TEST_F(VelmWell, OpenTankWithoutUpperLevelControlRunsToTheEnd)
{
    TStud_ZbOtwVelmZad task;
    SetWell(task);
    ASSERT_TRUE(ChoosePump(task, "VGL 4-8"));
    task.SetRz_kolT(120); // 30 m above the water table
    task.SetA_zb(2);
    task.SetB_zb(2);
    task.SetPoziomMin(1);
    task.SetPoziomMax(1.2);
    task.SetQz(1);
    const auto records = RunWindow<TStud_ZbOtwVelmSymVals>(*task.GetSymul());
    ASSERT_EQ(records.size(), 901);
    int first = -1;
    for (int i = 0; i < records.size(); ++i)
        if (records[i]->PompaWl) {
            first = i;
            break;
        }
    ASSERT_GT(first, 0);
    EXPECT_GE(records[first]->Time, 30);
    for (int i = first; i < records.size(); ++i)
        EXPECT_TRUE(records[i]->PompaWl) << records[i]->Time;
    EXPECT_GT(records.back()->Poziom, 1.2);
    EXPECT_EQ(records.back()->PoziomMax, 1.2);
    EXPECT_EQ(records.back()->Qz, 1);
}

TEST_F(VelmWell, DrawdownNeverOvershootsTheInflowBalance)
{
    TStud_ZbOtwVelmZad task;
    SetWell(task);
    ASSERT_TRUE(ChoosePump(task, "VGL 4-8"));
    task.SetRz_kolT(120);
    task.SetQz(6);
    task.SetA_zb(1);
    task.SetB_zb(1);
    task.SetPoziomMin(1);
    task.SetPoziomMax(1.1);
    task.SetSterZb2(true);
    const auto records = RunWindow<TStud_ZbOtwVelmSymVals>(*task.GetSymul());
    const double steady = task.GetSPrzyQ(6.0 / 3600);
    for (const auto* r : records) {
        EXPECT_LE(r->SDepres, 0) << r->Time;
        EXPECT_GE(r->SDepres, -steady - 0.01) << r->Time;
        EXPECT_FALSE(r->AlarmQ) << r->Time;
    }
}

TEST_F(VelmWell, PumpStrongerThanTheAquiferEmptiesTheWell)
{
    TStud_ZbOtwVelmZad task;
    SetWell(task);
    ASSERT_TRUE(ChoosePump(task, "VGL 4-8"));
    task.SetRz_kolT(120);
    task.SetRodzDep(0); // no permit: no inflow at all
    task.SetQz(10);
    task.SetA_zb(2);
    task.SetB_zb(2);
    task.SetPoziomMin(1);
    const auto records = RunWindow<TStud_ZbOtwVelmSymVals>(*task.GetSymul());
    EXPECT_TRUE(records.front()->ZanurzenieOK);
    EXPECT_FALSE(records.back()->ZanurzenieOK);
    for (int i = 1; i < records.size(); ++i) {
        EXPECT_LE(records[i]->SDepres, records[i - 1]->SDepres) << i;
        if (records[i]->QPompy > 0)
            EXPECT_LT(records[i]->SDepres, records[i - 1]->SDepres) << i;
        // Submerged means more than 2 m of water above the pump at 70 m.
        EXPECT_EQ(records[i]->ZanurzenieOK, 90 + records[i]->SDepres > 72) << i;
    }
}
