// The Sedv station task on the sample tank catalogue: the automatic design,
// levels fitted to whole rings, the task file (user zeros kept, automatic
// design redone on reading or the stored levels kept).
#include "SavedMakers.h"
#include "PPS_SedvZad.h"

#include "ComponentStream.h"
#include "OutputFiles.h"
#include "Settings.h"
#include "StationData.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// For values that should agree except for floating-point rounding.
constexpr double kTol = 1e-9;

// Gives each test a temporary program folder with a freshly written tank catalogue. Tasks are made
// inside the tests, after SetUp, because a new task already builds its tank from that catalogue.
class SedvZadFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QTemporaryDir::path() has no closing slash, so it is added here.
        ProgramDir = dir_.path() + '/';
        OutputFiles::WriteIni(StationData::SedvCatalogue(), dir_.filePath("SedvZbior.ini"));
    }

    static QByteArray StreamOf(TComponent* c)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        WriteComponent(b, c);
        return b.data();
    }

    // Takes the bytes by value because QBuffer needs a modifiable array that outlives the reading.
    // Returns null when the stream holds a component of another class.
    static std::unique_ptr<TPPS_SedvZad> ReadBack(QByteArray bytes)
    {
        QBuffer b(&bytes);
        b.open(QIODevice::ReadOnly);
        std::unique_ptr<TComponent> read(ReadComponent(b));
        auto* task = qobject_cast<TPPS_SedvZad*>(read.get());
        // Ownership moves to the returned pointer only after a successful cast; without the
        // release both pointers would delete the task. On a failed cast the component stays with
        // read and is deleted there.
        if (task)
            read.release();
        return std::unique_ptr<TPPS_SedvZad>(task);
    }

    // Ground 100 m, inflow 97 m, collector 103 m.
    static void Site(TPPS_SedvZad& t)
    {
        t.Rz_terenu = 100;
        t.Rz_dopl = 97;
        t.Rz_tlocz = 98;
        t.Rz_kolt = 103;
    }

    // The tank catalogue of a scanned maker would come before the program's.
    TSavedMakers saved_;
    // Initialised before SetUp runs, so it receives the ProgramDir from before the test.
    const TSavedGlobal<QString> savedProgramDir_{ProgramDir};
    QTemporaryDir dir_;
};

} // namespace

// A new task already has a ZelBB1000 tank before any design. The design then keeps the inflow of
// 1.0 in Qwp but raises Qw to 3.6, and changes the tank to ZelBB1200.
TEST_F(SedvZadFixture, FirstDesignOfANewTask)
{
    TPPS_SedvZad t;
    EXPECT_EQ(t.TypZbStr, "ZelBB1000");
    ASSERT_NE(t.Zbiornik(), nullptr);
    EXPECT_EQ(t.Zbiornik()->Typ, "ZelBB1000");
    t.AutoDesign(true);
    EXPECT_NEAR(t.GetQw(), 3.6, kTol);
    EXPECT_NEAR(t.Qwp, 1.0, kTol);
    EXPECT_EQ(t.TypZbStr, "ZelBB1200");
    EXPECT_NEAR(t.Halarm, 0.2, kTol);
    EXPECT_NEAR(t.HRet, 0.3, kTol);
    EXPECT_NEAR(t.GetHmin(), 0.3, kTol);
    EXPECT_EQ(t.Li_Pomp, 2);
    EXPECT_EQ(t.GetNazwaZbiornika(), QStringLiteral("Żelbet D= 1.2 [m]"));
}

TEST_F(SedvZadFixture, TankAndFlowsByInflowAndAlgorithm)
{
    struct Case {
        double qs;
        bool safe;
        const char* typ;
        double qw;
    };
    // The safe algorithm takes the whole inflow as Qw, the other one 80 percent of it: 100 gives
    // 80. For 4 that would be 3.2, so the lower limit of 3.6 applies. The pair 369.9 and 370 holds
    // the border between Stal2500 and Stal3000, where 370 already belongs to the larger tank.
    const Case cases[] = {{50, true, "ZelBB1600", 50}, {370, true, "Stal3000", 370}, {369.9, true, "Stal2500", 369.9},
                          {4, false, "ZelBB1200", 3.6}, {100, false, "ZelBB1600", 80}};
    for (const Case& c : cases) {
        TPPS_SedvZad t;
        Site(t);
        t.Qs = c.qs;
        t.CzyBezpieczny = c.safe;
        t.AutoDesign(true);
        EXPECT_EQ(t.TypZbStr, c.typ) << c.qs;
        EXPECT_NEAR(t.GetQw(), c.qw, kTol) << c.qs;
        EXPECT_NEAR(t.Qwp, c.qs, kTol) << c.qs;
    }
}

TEST_F(SedvZadFixture, DischargeDropAndFrostDepth)
{
    struct Case {
        double rzTlocz, hdop, rzTloczAfter;
    };
    // A shell tank keeps Hdop as designed (no rings to fit).
    const Case cases[] = {{97.3, 0, 97.3}, {97.1, 0.2, 97.1}, {99.5, 0, 98.8}};
    // The inflow lies at 97 m and the discharge must be 0.3 m above the alarm level. At 97.3 that
    // holds without a drop; at 97.1 the level has to sink by 97 + 0.3 - 97.1 = 0.2. At 99.5 the
    // pipe is only 0.5 m below the ground at 100 m, so it is moved down to 98.8, a cover of 1.2 m.
    for (const Case& c : cases) {
        TPPS_SedvZad t;
        Site(t);
        t.Qs = 250;
        t.Rz_tlocz = c.rzTlocz;
        t.AutoDesign(true);
        EXPECT_EQ(t.TypZbStr, "Stal2400");
        EXPECT_NEAR(t.Hdop, c.hdop, 1e-9) << c.rzTlocz;
        EXPECT_NEAR(t.Rz_tlocz, c.rzTloczAfter, 1e-9) << c.rzTlocz;
        EXPECT_NEAR(t.Zbiornik()->Height / 1000, t.Hzb, 1e-9);
    }
}

// Checks relations between the levels instead of fixed numbers, since whole rings shift the
// designed values. Each level hangs on the one above: alarm from inflow and Hdop, minimum from
// alarm, Halarm and HRet.
TEST_F(SedvZadFixture, RingTankFitsTheLevelsToWholeRings)
{
    TPPS_SedvZad t;
    Site(t);
    t.Qs = 20;
    t.AutoDesign(true);
    const double g = t.GetGruboscDna();
    EXPECT_NEAR(g, 0.2, kTol);
    EXPECT_NEAR(t.Hzb, t.Zbiornik()->Height / 1000, 1e-9);
    // The tank reaches from the underside of the slab to H2 above the ground, so the slab
    // thickness is added to the distance from Rz_dna.
    EXPECT_NEAR(t.Hzb, g + t.Rz_terenu + t.H2 - t.Rz_dna, 1e-9);
    EXPECT_NEAR(t.Rz_alarm, t.Rz_dopl - t.Hdop, 1e-9);
    EXPECT_NEAR(t.Rz_min, t.Rz_alarm - t.Halarm - t.HRet, 1e-9);
    EXPECT_NEAR(t.GetHg(), t.Rz_kolt - t.Rz_min, 1e-9);
    EXPECT_GE(t.Hdop, -1e-9); // the rings only ever lower the levels
}

// These fields have defaults other than zero, 180 for KatNapl_1 and 0.2 for H2, so a zero lost in
// the file would come back as the default.
TEST_F(SedvZadFixture, UserZerosSurviveTheTaskFile)
{
    TPPS_SedvZad t;
    t.KatNapl_1 = 0;
    t.H2 = 0;
    t.K_energii = 0;
    auto back = ReadBack(StreamOf(&t));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->KatNapl_1, 0);
    EXPECT_EQ(back->H2, 0);
    EXPECT_EQ(back->K_energii, 0);
    EXPECT_EQ(back->KatNapl_2, 90);
    TPPS_SedvZad plain;
    auto defaults = ReadBack(StreamOf(&plain));
    // A task without user zeros must not write the extra "Zera" entry at all.
    EXPECT_FALSE(StreamOf(&plain).contains("Zera"));
    EXPECT_EQ(defaults->KatNapl_1, 180);
    EXPECT_NEAR(defaults->H2, 0.2, kTol);
}

TEST_F(SedvZadFixture, ReadingRedesignsOnlyAnAutomaticTask)
{
    TPPS_SedvZad t;
    Site(t);
    t.Qs = 20;
    t.AutoDesign(true);
    const double designedHRet = t.HRet;
    // Set after the design to a value the design did not give, so the result shows whether reading
    // ran the design again. It is overwritten in the automatic task and kept once the automatic
    // choice is off.
    t.HRet = 0.77;
    auto automatic = ReadBack(StreamOf(&t));
    ASSERT_TRUE(automatic);
    EXPECT_NEAR(automatic->HRet, designedHRet, 1e-9);

    // Type and height are set by hand with no new design, so the stored tank can only come from
    // these fields on reading: Hzb 3.4 m must give a Height of 3400 mm.
    t.AutomatycznyDoborZbiornika = false;
    t.TypZbStr = QStringLiteral("Pol1500");
    t.Hzb = 3.4;
    auto manual = ReadBack(StreamOf(&t));
    ASSERT_TRUE(manual);
    EXPECT_NEAR(manual->HRet, 0.77, kTol);
    EXPECT_NEAR(manual->Hzb, 3.4, kTol);
    EXPECT_EQ(manual->TypZbStr, "Pol1500");
    EXPECT_EQ(manual->Zbiornik()->Typ, "Pol1500");
    EXPECT_NEAR(manual->Zbiornik()->Height, 3400, 1e-6);
}

TEST_F(SedvZadFixture, FailedDesignLeavesEveryValueAsItWas)
{
    TPPS_SedvZad t;
    Site(t);
    t.Qs = 20;
    t.AutoDesign(true);
    const QByteArray before = StreamOf(&t);
    // Removed before the second task is made, so that its constructor finds no catalogue either.
    // The first task has its tank already.
    QFile::remove(dir_.filePath("SedvZbior.ini"));
    TPPS_SedvZad broken; // no catalogue: an empty tank, the design reports it
    Site(broken);
    broken.Qs = 20;
    EXPECT_THROW(broken.AutoDesign(true), ESedvZbiornikError);
    EXPECT_NEAR(broken.Qs, 20, kTol);
    // Still the value from before the design: Qw must not be set when the tank cannot be built.
    EXPECT_EQ(broken.GetQw(), 0);
    EXPECT_EQ(broken.TypZbStr, "ZelBB1000");
    EXPECT_EQ(StreamOf(&t), before);
}
