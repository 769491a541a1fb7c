// The Kvz task's data and design: defaults, riser count, bottom thickness,
// the pipes of the discharge pipeline, the automatic design, the level
// chain and the estimated power; on the generated sample data.
#include "KvzSample.h"

#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "PPS_KvzZbiornik.h"

#include "../../common/tests/support/PublishedValues.h"

#include "../../common/tests/support/ElementOfLoss.h"
#include "UserNumber.h"

namespace {

using KvzZad = KvzSampleTest;

// Allows for rounding in values worked out by arithmetic; figures that are merely stored or looked
// up are mostly compared with EXPECT_DOUBLE_EQ instead.
constexpr double kTol = 1e-9;

} // namespace

TEST_F(KvzZad, NewTaskIsATwoPumpSewageStationInASteelTank)
{
    // Reading through a const reference also keeps the getters used here const: none of them may
    // change the task.
    const TPPS_KvzZad& t = *task_;
    EXPECT_EQ(t.RodzajPPS, TPPS_KvzZad::ppsSciek);
    EXPECT_EQ(t.TypZbStr, "Stal1400");
    EXPECT_EQ(t.Li_Pomp, 2);
    EXPECT_EQ(t.GetTypPio(), 1);
    EXPECT_EQ(t.TypPioStr, "Pion032");
    EXPECT_EQ(t.GetPionNazwa(), "nie ma");
    EXPECT_EQ(t.GetRuraNazwa(1), "nie ma");
    EXPECT_DOUBLE_EQ(t.KatNapl_1, 180);
    EXPECT_DOUBLE_EQ(t.KatNapl_2, 90);
    EXPECT_DOUBLE_EQ(t.KatNapl_3, 270);
    EXPECT_DOUBLE_EQ(t.Ro_ciecz, 1020);
    EXPECT_DOUBLE_EQ(t.H2, 0.25);
    EXPECT_TRUE(t.AutomatycznyDoborZbiornika && t.SterAutomat && t.CzyJednaRu && t.CzyStudnia);
    EXPECT_TRUE(t.RysZ_CzyRysPodst && t.RysZ_CzyRysPozMin && t.RysZ_CzyRysPozDopl3);
    EXPECT_EQ(t.Control().lastStarted, 2);
    // ASSERT ends the test here when there is no tank object, so the name check below never runs
    // without one.
    ASSERT_NE(t.Zbiornik(), nullptr) << "the element table opens";
    EXPECT_EQ(t.GetNazwaZbiornika(), UserNumber("Średnica D= 1.4 [m]"));
}

TEST_F(KvzZad, ChangesOnlyMarkTheTaskModified)
{
    EXPECT_FALSE(task_->Modified());
    task_->Changed();
    EXPECT_TRUE(task_->Modified());
}

// Rain stations get one riser per pump and automatic sewage stations one fewer than the pumps, so
// 3 pumps give 2 and 2 give 1. The stored 5 survives only in the manual sewage row.
TEST_F(KvzZad, RiserCountFollowsKindPumpsAndControl)
{
    const struct {
        TPPS_KvzZad::TPPSRodzaj kind;
        int pumps;
        bool automatic;
        double expected;
    } cases[] = {{TPPS_KvzZad::ppsDeszcz, 3, false, 3}, {TPPS_KvzZad::ppsSciek, 3, true, 2},
                 {TPPS_KvzZad::ppsSciek, 2, true, 1}, {TPPS_KvzZad::ppsSciek, 3, false, 5}};
    for (const auto& c : cases) {
        task_->RodzajPPS = c.kind;
        task_->Li_Pomp = c.pumps;
        // Both flags switch together, so these rows don't tell which of the two makes the count
        // automatic.
        task_->SterAutomat = task_->AutomatycznyDoborZbiornika = c.automatic;
        task_->SetPionLiczba(5); // kept only while nothing automatic decides
        EXPECT_DOUBLE_EQ(task_->GetPionLiczba(), c.expected) << c.pumps << " " << c.automatic;
    }
}

TEST_F(KvzZad, BottomThicknessReadsOnlyForPolymerTanks)
{
    const struct {
        const char* typ;
        double grDna;
    } cases[] = {{"Stal1400", 0}, {"Stal2800", 0}, {"Pol1200", 0.15}, {"Pol2500", 0.15}};
    for (const auto& c : cases) {
        task_->TypZbStr = c.typ;
        EXPECT_DOUBLE_EQ(task_->GetGr_dna(), c.grDna) << c.typ;
        // The same value must come out through the Qt property. An unknown property name reads as
        // 0, just like a steel tank, so it is the polymer rows that prove the property exists.
        EXPECT_DOUBLE_EQ(task_->property("Gr_dna").toDouble(), c.grDna) << c.typ;
    }
}

// The height depends on the pair, not on the riser alone. Risers 4, 5 and 6 each gain 0.3 in the
// polymer tank that is large enough: riser 4 gives 0.4 in Pol1500 but 0.7 in Pol1600, while riser
// 5 stays at 0.45 in Stal1800 although Pol1800 gives 0.75.
TEST_F(KvzZad, DischargeHeightAboveTheRiserByRiserAndTank)
{
    const struct {
        int riser;
        const char* typ;
        double h;
    } cases[] = {{1, "Stal1400", 0.4}, {3, "Pol1600", 0.4},  {4, "Pol1600", 0.7},  {4, "Pol1500", 0.4},
                 {5, "Pol1800", 0.75}, {5, "Stal1800", 0.45}, {6, "Pol2500", 0.8}, {6, "Pol2000", 0.5},
                 // The two largest risers keep the height of the one below them.
                 {7, "Pol2500", 0.5},  {8, "Stal2800", 0.5}};
    for (const auto& c : cases) {
        task_->SetTypPio(c.riser);
        task_->TypZbStr = c.typ;
        EXPECT_DOUBLE_EQ(task_->GetH_rurTN(), c.h) << c.riser << " " << c.typ;
    }
}

// The number in the type is the diameter in millimetres, so Stal600 gives 0.6. A type without one,
// such as Beton, falls back to 3.0, index -1 and the name "Brak", yet still admits three pumps.
// One pump fits each tank listed and four fit none.
TEST_F(KvzZad, TankTypesGiveDiameterIndexAndPumpCount)
{
    const struct {
        const char* typ;
        double d;
        int index;
        bool two, three;
        const char* name;
    } cases[] = {{"Stal600", 0.6, 9, false, false, "Średnica D= 0.6 [m]"},
                 {"Stal1400", 1.4, 14, true, false, "Średnica D= 1.4 [m]"},
                 {"Pol1500", 1.5, 3, true, true, "Średnica D= 1.5 [m]"},
                 {"Pol2500", 2.5, 7, true, true, "Średnica D= 2.5 [m]"},
                 {"Beton", 3.0, -1, true, true, "Brak"}};
    for (const auto& c : cases) {
        task_->TypZbStr = c.typ;
        EXPECT_DOUBLE_EQ(task_->GetDzb(), c.d) << c.typ;
        EXPECT_EQ(task_->TankIndex(), c.index) << c.typ;
        EXPECT_TRUE(task_->TankAllowsPumps(1));
        EXPECT_EQ(task_->TankAllowsPumps(2), c.two) << c.typ;
        EXPECT_EQ(task_->TankAllowsPumps(3), c.three) << c.typ;
        EXPECT_FALSE(task_->TankAllowsPumps(4));
        EXPECT_EQ(task_->GetNazwaZbiornika(), UserNumber(c.name));
    }
    // Index 22 selects Stal2800, and the next index, 23, must leave that choice standing rather
    // than clear it.
    task_->SetTankByIndex(22);
    EXPECT_EQ(task_->TypZbStr, "Stal2800");
    task_->SetTankByIndex(23);
    EXPECT_EQ(task_->TypZbStr, "Stal2800");
}

TEST_F(KvzZad, RiserCodeOutsideTheTableIsOnlyStored)
{
    // A valid code comes first so that the text kept later differs from the default "Pion032".
    // After code 9 the number and the text disagree, so code that reads one must not assume it
    // matches the other.
    task_->SetTypPio(5);
    EXPECT_EQ(task_->TypPioStr, "Pion080");
    task_->SetTypPio(9);
    EXPECT_EQ(task_->GetTypPio(), 9);
    EXPECT_EQ(task_->TypPioStr, "Pion080");
}

// Heights are measured from the underside of the base, so the bottom thickness of 0.15 counts: 97
// - 95 + 0.15 = 2.15 for the first inflow. The second lies at 94, which would give -0.85 and is
// cut to 0.
TEST_F(KvzZad, HeightsAboveTheBaseAreNeverNegative)
{
    task_->TypZbStr = QStringLiteral("Pol1500");
    task_->Rz_dna = 95;
    task_->Rz_dopl = 97;
    task_->Rz_dopl2 = 94;
    task_->Rz_tlocz = 98.5;
    EXPECT_NEAR(task_->InflowHeight1(), 2.15, kTol);
    EXPECT_DOUBLE_EQ(task_->InflowHeight2(), 0);
    EXPECT_NEAR(task_->DischargeHeight(), 3.65, kTol);
    EXPECT_NEAR(task_->FoundationLevel(), 94.85, kTol);
    // Steel has no bottom thickness, so the foundation rises from 94.85 to the well bottom at 95.
    task_->TypZbStr = QStringLiteral("Stal1500");
    EXPECT_NEAR(task_->FoundationLevel(), 95, kTol);
    EXPECT_NEAR(task_->TopLevel(), 100.25, kTol);
    task_->TypDrd = 4;
    EXPECT_NEAR(task_->GetInflowD(), 0.315, kTol);
    // Code 8 has no inflow diameter and reads as 0 instead of keeping the 0.315 of code 4.
    task_->TypDrd = 8;
    EXPECT_DOUBLE_EQ(task_->GetInflowD(), 0);
}

// The pipe getters go by position in the element list, not by a count of pipes. Position 2 holds
// the bend, so it reads "nie ma" and zeros even though another pipe follows it. Position 4 is past
// the end and answers the same way.
TEST_F(KvzZad, BendIsNoPipeAndLossesAddAlongThePipeline)
{
    task_->Qwp = 14.4;
    TElemList* list = task_->GetKopTlocz()->ElList();
    list->Add(Pipe(QStringLiteral("Rura PE 110"), 50, 0.0968));
    TStdElem* bend = ElementOfLoss(0.5, 14.4);
    bend->SetNazwa(QStringLiteral("Kolano 90"));
    bend->Setl(0.05);
    list->Add(bend);
    list->Add(Pipe(QStringLiteral("Rura PE 90"), 20, 0.0792));
    EXPECT_EQ(task_->GetRuraNazwa(1), "Rura PE 110");
    EXPECT_EQ(task_->GetRuraNazwa(2), "nie ma");
    EXPECT_EQ(task_->GetRuraNazwa(4), "nie ma");
    for (double v : {task_->GetRuraL(2), task_->GetRuraD(2), task_->GetRuraWsp(2), task_->GetRuraVelocity(2),
                     task_->GetRuraLoss(2)})
        EXPECT_DOUBLE_EQ(v, 0);
    EXPECT_NEAR(task_->GetRuraVelocity(1), 14.4 / 3600 / (M_PI * 0.0968 * 0.0968 / 4), kTol);
    EXPECT_GT(task_->GetRuraLoss(1), 0);
    // The pipe length leaves out the bend: 50 + 20 = 70. LossUpTo does count its 0.05 m, so there
    // the second pipe runs from 50.05 to 70.05.
    EXPECT_NEAR(task_->GetTloczDlug(), 70, kTol);
    EXPECT_NEAR(task_->LengthAfterSiphon(), 70, kTol);

    const double pipe1 = task_->LossUpTo(50);
    EXPECT_GT(pipe1, 0);
    // Pipe loss grows linearly with distance, so half of the 50 m carries half the loss.
    EXPECT_NEAR(task_->LossUpTo(25), pipe1 / 2, 1e-12);
    EXPECT_NEAR(task_->LossUpTo(50.02), pipe1, 1e-12) << "an element of 0.05 m adds nothing for its part";
    EXPECT_NEAR(task_->LossUpTo(50.05), pipe1, 1e-12) << "the end of an element is still inside it";
    // A hair past the bend's end its whole loss is added at once, so the loss jumps here instead
    // of rising gradually.
    const double afterBend = task_->LossUpTo(50.0500001);
    EXPECT_GT(afterBend, pipe1);
    const double all = task_->LossUpTo(70.05);
    // 60.05 is the middle of the second pipe, so its loss is the mean of both ends. The tolerance
    // is wider because afterBend was taken 1e-7 m inside that pipe.
    EXPECT_NEAR(task_->LossUpTo(60.05), (afterBend + all) / 2, 1e-6);
    EXPECT_NEAR(task_->LossUpTo(500), all, 1e-12) << "past the end: the whole pipeline";
}

// With an inflow of 3, the factor of 1.2 used for larger sewage inflows would give only 3.6, so a
// minimum flow decides instead: 7.2 with a macerator, 14.4 without. A high end pressure brings
// back 14.4 despite the macerator and also needs a wider tank.
TEST_F(KvzZad, SewageDesignOfSmallInflowDependsOnMaceratorAndMotor)
{
    const struct {
        bool macerator;
        double pzt; // MPa: a high end pressure makes the motor larger
        double qwp;
        int riser;
        const char* tank;
    } cases[] = {{true, 0, 7.2, 5, "Pol1200"},
                 {false, 0, 14.4, 5, "Pol1200"},
                 {true, 0.7, 14.4, 5, "Pol1500"}};
    for (const auto& c : cases) {
        task_->Qs = 3.0;
        task_->Rozdrabniacz = c.macerator;
        task_->Pzt = c.pzt;
        task_->AutoDesign();
        EXPECT_NEAR(task_->Qwp, c.qwp, kTol) << c.macerator << " " << c.pzt;
        EXPECT_EQ(task_->GetTypPio(), c.riser);
        EXPECT_EQ(task_->TypZbStr, c.tank) << c.macerator << " " << c.pzt;
        EXPECT_EQ(task_->Li_Pomp, 2);
    }
}

// Sewage flow is 1.2 times the inflow and rain flow 1.1 times, so 20 gives 24 and 40 gives 44.
// With two pipes, 24 would leave 12 in each; the design gives 28.8, which is 14.4 per pipe.
TEST_F(KvzZad, DesignFlowsOfLargerInflows)
{
    const struct {
        TPPS_KvzZad::TPPSRodzaj kind;
        double qs;
        bool onePipe;
        double qwp;
        int riser;
        const char* tank;
    } cases[] = {{TPPS_KvzZad::ppsSciek, 20, true, 24, 5, "Pol1500"},
                 {TPPS_KvzZad::ppsSciek, 20, false, 28.8, 5, "Pol1500"},
                 {TPPS_KvzZad::ppsSciek, 36, true, 43.2, 5, "Pol1500"},
                 {TPPS_KvzZad::ppsDeszcz, 40, true, 44, 5, "Pol1500"},
                 {TPPS_KvzZad::ppsDeszcz, 200, true, 220, 7, "Pol2000"},
                 {TPPS_KvzZad::ppsSciek, 300, true, 360, 8, "Pol2500"}};
    for (const auto& c : cases) {
        task_->RodzajPPS = c.kind;
        task_->Qs = c.qs;
        task_->CzyJednaRu = c.onePipe;
        task_->AutoDesign();
        EXPECT_NEAR(task_->Qwp, c.qwp, kTol) << c.qs;
        EXPECT_EQ(task_->GetTypPio(), c.riser) << c.qs;
        EXPECT_EQ(task_->TypZbStr, c.tank) << c.qs;
    }
}

// The depths don't grow together: the narrowest tank has the smallest retention depth, 0.2, but
// the largest alarm depth, 0.4.
TEST_F(KvzZad, RetentionAndAlarmDepthsOfTheDesign)
{
    const struct {
        double qs;
        const char* tank;
        double hRet, hAlarm;
    } cases[] = {{3.6, "Pol1200", 0.2, 0.4}, {52, "Pol1600", 0.7, 0.2}, {30, "Pol1500", 0.5, 0.2}};
    task_->Rozdrabniacz = true;
    for (const auto& c : cases) {
        task_->Qs = c.qs;
        task_->AutoDesign();
        EXPECT_EQ(task_->TypZbStr, c.tank);
        EXPECT_NEAR(task_->HRet, c.hRet, kTol) << c.qs;
        EXPECT_NEAR(task_->Halarm, c.hAlarm, kTol) << c.qs;
    }
}

// The levels form a chain downwards from the alarm level: alarm, maximum, minimum, bottom, each
// less one depth. Expected values use the task's own Halarm, HRet and Hmin, so this test checks
// the links and not the depths themselves.
TEST_F(KvzZad, DesignEndsWithLevelsAndTankBuilt)
{
    task_->Qs = 10;
    task_->Rz_tlocz = 99.5;
    task_->AutoDesign();
    // The discharge asked for at 99.5 is too shallow and is lowered to 98.8, which is 1.2 below
    // 100.
    EXPECT_NEAR(task_->Rz_tlocz, 98.8, kTol) << "1.2 m of cover at the least";
    EXPECT_NEAR(task_->GetHmin(), task_->GetHMinZalecane(), kTol);
    EXPECT_NEAR(task_->Rz_alarm, 98, kTol);
    EXPECT_NEAR(task_->Rz_max, 98 - task_->Halarm, kTol);
    EXPECT_NEAR(task_->Rz_min, task_->Rz_max - task_->HRet, kTol);
    EXPECT_NEAR(task_->Rz_dna, task_->Rz_min - task_->GetHmin(), kTol);
    EXPECT_NEAR(task_->Hzb, 0.15 + 100.25 - task_->Rz_dna, kTol);
    EXPECT_NEAR(task_->GetHg(), 104 - task_->Rz_min, kTol);
    EXPECT_NEAR(task_->GetHw(), task_->GetHst() + task_->GetHg() + task_->GetHstWew(), kTol);
    EXPECT_NEAR(task_->GetHst(), 0.01 * task_->Qwp * task_->Qwp, kTol);
    ASSERT_GE(task_->Zbiornik()->StackedCount(), 3);
    // The tank object holds its height in millimetres while Hzb is in metres, hence the factor and
    // the looser tolerance.
    EXPECT_NEAR(task_->Zbiornik()->Wysokosc, 1000 * task_->Hzb, 1e-6);
}

// The full depth is 0.6 + 1.2 = 1.8, and the last pump starts there. Two pumps start at 2/3 and
// all of the retention depth (1.4, 1.8), three at 1/2, 5/6 and all of it (1.2, 1.6, 1.8). Levels
// of pumps that aren't fitted also read 1.8.
TEST_F(KvzZad, SwitchOnDepthsOfRainStations)
{
    const struct {
        int pumps;
        double h1, h2, h3;
    } cases[] = {{1, 1.8, 1.8, 1.8}, {2, 1.4, 1.8, 1.8}, {3, 1.2, 1.6, 1.8}};
    task_->RodzajPPS = TPPS_KvzZad::ppsDeszcz;
    task_->SetHmin(0.6);
    task_->HRet = 1.2;
    for (const auto& c : cases) {
        task_->Li_Pomp = c.pumps;
        task_->CalcSwitchLevels();
        EXPECT_NEAR(task_->HMax1, c.h1, kTol) << c.pumps;
        EXPECT_NEAR(task_->HMax2, c.h2, kTol) << c.pumps;
        EXPECT_NEAR(task_->HMax3, c.h3, kTol) << c.pumps;
    }
    // Three pumps are still set from the last row, but a sewage station starts its first pump only
    // at the full depth.
    task_->RodzajPPS = TPPS_KvzZad::ppsSciek;
    task_->CalcSwitchLevels();
    EXPECT_NEAR(task_->HMax1, 1.8, kTol);
}

TEST_F(KvzZad, EstimatedPowerWithoutPumpSetsRecommendedMinimum)
{
    task_->SetQw(36);
    task_->SetHw(10);
    // 36 m3/h is 0.01 m3/s, which gives about 2.0 here. The recommended minimum follows this
    // power: heads of 20 and 60 give about 4 and 12, and so 0.6 and 0.8.
    EXPECT_NEAR(task_->GetMoc_szac(), 9.81 * 0.01 * 10 * 1020 / 500, kTol);
    EXPECT_NEAR(task_->GetHMinZalecane(), 0.4, kTol);
    const struct {
        double hw, hMin;
    } cases[] = {{1, 0.4}, {20, 0.6}, {60, 0.8}};
    for (const auto& c : cases) {
        task_->SetHw(c.hw);
        EXPECT_NEAR(task_->GetHMinZalecane(), c.hMin, kTol) << c.hw;
    }
    // The formula would give about 0.02, but the estimate never drops below 1.0.
    task_->SetHw(0.1);
    EXPECT_DOUBLE_EQ(task_->GetMoc_szac(), 1.0);
}

// CalcLevels writes as it goes and does not roll back, so a caller that catches the exception
// finds some levels new and others old. AutoDesign must restore them itself, as the last test
// checks.
TEST_F(KvzZad, ZeroDensityStopsTheLevelChainAtThePressureHead)
{
    task_->Ro_ciecz = 0;
    task_->Halarm = 0.3;
    EXPECT_THROW(task_->CalcLevels(), EZeroDivide);
    EXPECT_NEAR(task_->Rz_max, 98 - 0.3, kTol) << "levels written before it stay";
}

TEST_F(KvzZad, VolumesOfTheWetWell)
{
    task_->TypZbStr = QStringLiteral("Pol2000");
    task_->HRet = 0.5;
    task_->Halarm = 0.3;
    task_->Qs = 10;
    // The tank is 2 m across, so its area is pi times 1 squared.
    const double a = M_PI;
    EXPECT_NEAR(task_->RetentionVolume(), 0.5 * a, kTol);
    EXPECT_NEAR(task_->AlarmVolume(), 0.3 * a, kTol);
    EXPECT_NEAR(task_->FillTime(), 0.5 * a / 10, kTol);
    task_->Qs = 0;
    EXPECT_EQ(task_->FillTime(), -1) << "without an inflow the well never fills";
}

TEST_F(KvzZad, DesignFailingHalfWayLeavesEveryValueAsItWasMended)
{
    // A complete design comes first, so there are real results to lose. The second inflow is far
    // smaller, so values left over from a half-finished design would differ from the first.
    task_->Qs = 20;
    task_->AutoDesign();
    const QVariantMap before = PublishedValues(*task_);
    task_->Qs = 0.5;
    task_->Ro_ciecz = 0; // the level chain divides by it
    EXPECT_THROW(task_->AutoDesign(), EZeroDivide);
    QVariantMap after = PublishedValues(*task_);
    // The two inputs changed by the test itself must keep their new values. They are taken out of
    // both maps, so the comparison covers only what the design should have restored.
    EXPECT_EQ(after.take(QStringLiteral("Qs")).toDouble(), 0.5);
    EXPECT_EQ(after.take(QStringLiteral("Ro_ciecz")).toDouble(), 0);
    QVariantMap expected = before;
    expected.remove(QStringLiteral("Qs"));
    expected.remove(QStringLiteral("Ro_ciecz"));
    EXPECT_EQ(after, expected);
}
