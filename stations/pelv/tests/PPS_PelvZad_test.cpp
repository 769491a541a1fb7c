// The Pelv task without pumps: the automatic design, the tank height in
// whole 100 mm, the shell and its equipment, the openings, the riser and
// what a task file keeps.
#include "PPS_PelvZad.h"

#include "dxf/DXFDraws.h"
#include "IniFile.h"
#include "OutputFiles.h"
#include "PelvData.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;

// Each test gets its own catalogue in a temporary folder, found through the global ProgramDir.
// That global is shared by the whole process, so TearDown must put the old value back.
class PelvZadFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedProgramDir_ = ProgramDir;
        ProgramDir = dir_.path() + '/';
        // The catalogue must be on disk and ProgramDir set before the task is constructed, because
        // a new task already builds its tank from it.
        OutputFiles::WriteIni(PelvData::Catalogue(), dir_.filePath("PelvZbior.ini"));
        task_ = std::make_unique<TPPS_PelvZad>();
        task_->Rz_terenu = 100;
        task_->Rz_dopl = 97;
        task_->Rz_tlocz = 98;
        task_->Rz_kolt = 104;
    }
    void TearDown() override { ProgramDir = savedProgramDir_; }

    QTemporaryDir dir_;
    QString savedProgramDir_;
    std::unique_ptr<TPPS_PelvZad> task_;
};

} // namespace

TEST_F(PelvZadFixture, NewTaskHasThePelvDefaults)
{
    EXPECT_EQ(task_->TypZbStr, "Stal1200");
    EXPECT_EQ(task_->PionPos, 1);
    EXPECT_EQ(task_->Li_Pomp, 2);
    EXPECT_EQ(task_->HzbMax, 8.0);
    // With pump 2 counted as started last, the alternation of two pumps begins with pump 1.
    EXPECT_EQ(task_->Control().lastStarted, 2);
    ASSERT_NE(task_->Zbiornik()->Dno, nullptr);
    EXPECT_EQ(task_->Zbiornik()->Dno->Section, "Stal1200/DNO");
    EXPECT_EQ(task_->Zbiornik()->GetStackedCount(), 2);
    EXPECT_EQ(task_->Zbiornik()->GetElementCount(), 2); // no equipment yet
}

TEST_F(PelvZadFixture, SafeAndOptimalAlgorithmsSizeFlowsTankAndRiser)
{
    // The safe algorithm takes 1.2 Qs for both flows, 45 giving 54, which reaches the larger tank.
    // The optimal one keeps Qwp = Qs and takes 0.8 Qs for Qw, 45 giving 36; for 4 the product 3.2
    // is lifted to 3.6. The riser follows Qs and not Qwp: 7.9 still gets position 1 although Qwp
    // is 9.48.
    const struct {
        bool safe;
        double qs, qwp, qw;
        const char* tank;
        int pionPos;
    } cases[] = {
        {true, 45, 54, 54, "Stal1400", 5},
        {false, 45, 45, 36, "Stal1200", 5},
        {false, 4, 4, 3.6, "Stal1200", 1}, // 0.8 x 4 is raised to the least pump capacity
        {true, 7.9, 9.48, 9.48, "Stal1200", 1},
    };
    // One task serves all cases, so each design must replace the tank, riser and flows left by the
    // one before.
    for (const auto& c : cases) {
        task_->CzyBezpieczny = c.safe;
        task_->Qs = c.qs;
        task_->AutoDesign(true);
        EXPECT_NEAR(task_->Qwp, c.qwp, kTol) << c.qs;
        EXPECT_NEAR(task_->GetQw(), c.qw, kTol) << c.qs;
        EXPECT_EQ(task_->TypZbStr, c.tank) << c.qs;
        EXPECT_EQ(task_->PionPos, c.pionPos) << c.qs;
        EXPECT_NEAR(task_->Halarm, 0.2, kTol);
        EXPECT_GE(task_->HRet, 0.3);
    }
}

TEST_F(PelvZadFixture, AutomaticDesignLowersTheDischargeBelowFrostAndKeepsClearance)
{
    // Only 0.5 m below the ground at 100, so the design has to move the discharge down to 98.8.
    task_->Rz_tlocz = 99.5;
    task_->Qs = 10;
    task_->AutoDesign(true);
    EXPECT_NEAR(task_->Rz_tlocz, 100 - 1.2, kTol);
    // The automatic design rounds the tank up to whole 100 mm.
    EXPECT_NEAR(task_->Hzb * 10, std::round(task_->Hzb * 10), 1e-6);
    // Hzb is in metres, the tank's Height in millimetres.
    EXPECT_NEAR(task_->Zbiornik()->Height, task_->Hzb * 1000, 1e-6);
    EXPECT_NEAR(task_->Rz_alarm, task_->Rz_dopl - task_->Hdop, kTol);
}

TEST_F(PelvZadFixture, TankHeightRoundsUpToWholeDecimetresAndLowersTheLevels)
{
    task_->Qs = 10;
    task_->AutoDesign(true);
    // The manual design keeps the levels set here from being chosen again by the automatic one.
    task_->AutomatycznyDoborZbiornika = false;
    // Choose H2 so that the tank comes out 2.437 high with Hdop = HdopRecz.
    task_->Hdop = task_->HdopRecz = 0.1;
    // Hzb has to be brought up to date with the new Hdop before the missing height is worked out
    // from it; H2 then adds to the height one for one.
    task_->CalcLevelOrdinates();
    task_->H2 += 2.437 - task_->Hzb;
    task_->CalcLevelOrdinates();
    ASSERT_NEAR(task_->Hzb, 2.437, 1e-9);
    const double dna = task_->Rz_dna;
    // Rounding 2.437 up to 2.5 adds 0.063, which goes into Hdop, 0.1 + 0.063 = 0.163, and lowers
    // the bottom by the same amount.
    task_->FitHdopToZbiornik();
    EXPECT_NEAR(task_->Hzb, 2.5, 1e-9);
    EXPECT_NEAR(task_->Hdop, 0.163, 1e-9);
    EXPECT_NEAR(task_->Rz_dna, dna - 0.063, 1e-9);
    // Already whole: nothing changes.
    task_->FitHdopToZbiornik();
    EXPECT_NEAR(task_->Hzb, 2.5, 1e-9);
}

TEST_F(PelvZadFixture, ShellCarriesItsEquipmentOutsideTheHeight)
{
    task_->Qs = 10;
    task_->AutoDesign(true);
    const TPPS_PelvZbiornik& tank = *task_->Zbiornik();
    EXPECT_EQ(tank.GetStackedCount(), 2);
    // Ladder, bend, riser and platform; no pump outline without a pump.
    EXPECT_EQ(tank.GetElementCount(), 6);
    int bends = 0, pumps = 0;
    for (TPPS_PelvEl* el : tank.Elements) {
        if (auto* bend = dynamic_cast<TPPSPelvElKolano*>(el)) {
            ++bends;
            // Qs = 10 selects riser position 2, which is 65 mm, and the bend table gives c4 = 340
            // for that size.
            EXPECT_EQ(bend->Dn, 65);
            EXPECT_EQ(bend->c4, 340);
        }
        pumps += dynamic_cast<TPPSPelvElPompa*>(el) != nullptr;
    }
    EXPECT_EQ(bends, 1);
    EXPECT_EQ(pumps, 0);
    EXPECT_NEAR(tank.Height, task_->Hzb * 1000, 1e-6);
    EXPECT_TRUE(tank.HasDrawing());
    EXPECT_GT(tank.Drawing()->Items.Count, 20);
}

TEST(PelvParts, StretchedBottomGainsMassPerMillimetre)
{
    QTemporaryDir dir;
    IniData ini;
    ini.set("T/DNO", "ObjId", "DNO_STAL");
    ini.set("T/DNO", "MASA", "300");
    ini.set("T/DNO", "H", "2000");
    ini.set("T/DNO", "dMasa", "0.5");
    OutputFiles::WriteIni(ini, dir.filePath("k.ini"));
    const TIniFile katalog(dir.filePath("k.ini"));
    auto dno = CreatePelvPart(katalog, "T/DNO");
    dno->SetH(2600);
    // The stretch is 600 mm at 0.5 per millimetre, so 300 + 600 * 0.5 = 600.
    EXPECT_DOUBLE_EQ(dno->Masa, 600);
    EXPECT_THROW(CreatePelvPart(katalog, "T/POK"), EPelvZbiornikError);
}

TEST(PelvParts, BendsOfTheTableAndOthersWithoutSizes)
{
    const struct {
        int dn, c2, c4;
    } cases[] = {{65, 200, 340}, {100, 220, 390}, {125, 220, 460}, {80, 0, 0}};
    for (const auto& c : cases) {
        // A fresh bend for each case, so the zeros expected for the unlisted size 80 cannot be
        // hidden or faked by sizes from an earlier row.
        TPPSPelvElKolano bend;
        bend.SetDn(c.dn);
        EXPECT_EQ(bend.c2, c.c2) << c.dn;
        EXPECT_EQ(bend.c4, c.c4) << c.dn;
    }
}

TEST_F(PelvZadFixture, OnlyPipesReachingAJointCollide)
{
    task_->Qs = 10;
    task_->AutoDesign(true);
    TPPS_PelvZbiornik& tank = *task_->Zbiornik();
    // H() is in millimetres while the pipe heights and diameters are in metres, hence the
    // divisions by 1000 below.
    const double top = tank.GetStacked(0)->H(); // joint of bottom and cover [mm]
    TPelvPipes pipes;
    pipes.d1 = 0.16;
    pipes.dt = 0.1;
    pipes.h1 = (top - 150 - 40 - 200) / 1000; // crown 190 mm below the joint zone
    pipes.ht = 1.0;
    TPelvKolizje k = PlacePelvOpenings(tank, pipes);
    EXPECT_FALSE(k.doplyw1);
    EXPECT_FALSE(k.tlocz);
    // The pipe is 160 mm across, so from 100 mm below the joint it reaches about 60 mm above it.
    pipes.h1 = (top - 100) / 1000;
    k = PlacePelvOpenings(tank, pipes);
    EXPECT_TRUE(k.doplyw1);
}

TEST_F(PelvZadFixture, RiserShareAndLoss)
{
    task_->Qwp = 18;
    task_->PionPos = 3; // 80 mm
    // Qwp is in m3/h, so 18 is 0.005 m3/s; through an 80 mm pipe that is about 0.995 m/s. Two
    // risers share the flow and halve the speed.
    const double v1 = 18.0 / 3600 / (M_PI * 0.08 * 0.08 / 4);
    EXPECT_NEAR(task_->GetPionV(1), v1, 1e-12);
    EXPECT_NEAR(task_->GetPionV(2), v1 / 2, 1e-12);
    // The loss is four times the velocity head v^2 / 2g, here about 0.2 m.
    EXPECT_NEAR(task_->GetPionLoss(v1), v1 * v1 * 4 / 2 / 9.81, 1e-12);
    task_->Li_Pomp = 3;
    EXPECT_EQ(task_->GetPionLiczba(), 2);
    task_->Li_Pomp = 2;
    EXPECT_EQ(task_->GetPionLiczba(), 1);
    // No riser means diameter 0, so speed and loss must come back as 0 instead of dividing by a
    // zero area.
    task_->PionPos = PelvRules::NoRiser;
    EXPECT_EQ(task_->GetPionV(1), 0);
    EXPECT_EQ(task_->GetPionLossN(1), 0);
}

TEST_F(PelvZadFixture, TaskFileKeepsZerosOfPropertiesWithOtherDefaults)
{
    // A loaded task starts from its constructor's defaults, so a zero left out of the file would
    // come back as the default value.
    task_->KatNapl_3 = 0;
    task_->H2 = 0;
    task_->PionPos = 4;
    task_->Li_Pomp = 3;
    const QString file = dir_.filePath("pelv.tbz");
    task_->SaveToFile(file);
    // The loader returns a base pointer that the caller owns; the cast below checks that the file
    // restored the right task class.
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
    auto* pelv = qobject_cast<TPPS_PelvZad*>(read.get());
    ASSERT_NE(pelv, nullptr);
    EXPECT_EQ(pelv->KatNapl_3, 0);
    EXPECT_EQ(pelv->H2, 0);
    // Never set in this test, so it shows that an untouched property keeps its default.
    EXPECT_EQ(pelv->KatNapl_2, 90);
}
