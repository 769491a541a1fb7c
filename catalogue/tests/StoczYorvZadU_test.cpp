// Selection with fitting: the derating tables, the motor power range and
// its factors, the motor speed rules, and a search over the generated
// sample data that offers only regulated pumps and lists their motors.
#include "DataSet.h"
#include "Exception.h"
#include "pump/Pompa.h"
#include "SampleData.h"
#include "search/StoczYorvZadU.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr double kTol = 1e-4;

// A chosen pump whose shaft power at the duty point is pr kW.
void ChoosePumpOfPower(TStoczYorvZad& task, double pr)
{
    auto* pump = new TPompa;
    pump->Pr = pr;
    task.PumpList.Add(pump);
    task.SetNumerWybranejPompy(0);
}

} // namespace

TEST(StoczYorvZad, DeratingTablesAndTheirEdges)
{
    TStoczYorvZad task;
    struct Case {
        const char* table;
        double x, factor;
    };
    const Case cases[] = {
        {"P", 0.5, 1.37}, {"P", 1, 1.37},  {"P", 10, 1.2},   {"P", 100, 1.1},  {"P", 150, 1.1},
        {"T", 20, 1.0},   {"T", 30, 1.07}, {"T", 50, 0.92},  {"T", 60, 0.82},  {"T", 70, 0.82},
        {"H", 0, 1.0},    {"H", 1000, 1},  {"H", 2000, 0.94}, {"H", 4000, 0.77}, {"H", 5000, 0.77},
    };
    for (const Case& c : cases) {
        const QString t = QString::fromLatin1(c.table);
        const double f = t == "P" ? task.PowerFactor(c.x) : t == "T" ? task.TempFactor(c.x) : task.AltitudeFactor(c.x);
        EXPECT_NEAR(f, c.factor, 1e-9) << c.table << " " << c.x;
    }
}

TEST(StoczYorvZad, WithoutAChosenPumpTheMotorRangeIsEmpty)
{
    TStoczYorvZad task;
    EXPECT_EQ(task.GetRefPower(), 0);
    EXPECT_EQ(task.GetMinMPn(), 0);
    EXPECT_EQ(task.GetMaxMPn(), 0);
    EXPECT_EQ(task.MotorDataSet(), nullptr);
    EXPECT_FALSE(task.AcceptMotor(0, 1450));
}

TEST(StoczYorvZad, NormFactorsFollowPowerTemperatureAndAltitude)
{
    TStoczYorvZad task;
    task.SetTempOtocz(20);
    task.SetH_mnpm(0);
    ChoosePumpOfPower(task, 10);
    EXPECT_NEAR(task.GetMinMPnFak(), 1.2, kTol);
    EXPECT_NEAR(task.GetMaxMPnFak(), 2.4, kTol);
    EXPECT_NEAR(task.GetMinMPn(), 12, 1e-3);
    EXPECT_NEAR(task.GetMaxMPn(), 24, 1e-3);

    task.SetTempOtocz(50);
    task.SetH_mnpm(2000);
    EXPECT_NEAR(task.GetMinMPnFak(), 1.3876, kTol);
    EXPECT_NEAR(task.GetMinMPnFak(), 1.2 / 0.92 / 0.94, 1e-9);
}

TEST(StoczYorvZad, TypedUpperFactorSetsTheRatioKeptByLaterChanges)
{
    TStoczYorvZad task;
    ChoosePumpOfPower(task, 10);
    ASSERT_NEAR(task.GetMinMPnFak(), 1.2, kTol);
    task.SetMaxMPnFak(3.0);
    EXPECT_NEAR(task.GetNormaMaxFak(), 2.5, kTol);
    task.SetTempOtocz(50);
    EXPECT_NEAR(task.GetMaxMPnFak() / task.GetMinMPnFak(), 2.5, 1e-9);

    // Factors set by the user stay as typed.
    task.SetMotRodzajZakr(TStoczYorvZad::szrzUser);
    task.SetMinMPnFak(1.5);
    task.SetTempOtocz(20);
    EXPECT_EQ(task.GetMinMPnFak(), 1.5);
}

TEST(StoczYorvZad, MotorSpeedRulesByRegulationKind)
{
    struct Case {
        const char* kind;
        double pumpSpeed, motorSpeed;
        bool fits;
    };
    const Case cases[] = {
        {"D", 1450, 1590, true},  {"D", 1450, 1600, false}, {"D", 1450, 1305, true}, {"D", 1450, 1300, false},
        {"N", 2900, 2950, true},  {"N", 2900, 1450, false}, {"N", 1450, 2900, false},
        {"", 1450, 2900, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TStoczYorvZad::MotorSpeedFits(QString::fromLatin1(c.kind), c.pumpSpeed, c.motorSpeed), c.fits)
            << c.kind << " " << c.pumpSpeed << " " << c.motorSpeed;
}

// Guards the mend: the motor page said 1400...1500 rpm whatever the pump,
// while the list kept 2900 rpm motors for a 2900 rpm pump.
TEST(StoczYorvZad, SpeedRangeShownIsTheOneTheMotorListKeeps)
{
    struct Case {
        const char* kind;
        double pumpSpeed, lo, hi;
    };
    const Case cases[] = {
        {"D", 2900, 2610, 3190},
        {"N", 2900, 1500, 3000},
        {"N", 1450, 1000, 1500},
        {"N", 1550, 1550 / 1.1, 3000},
    };
    for (const Case& c : cases) {
        const QString kind = QString::fromLatin1(c.kind);
        double lo = 0, hi = 0;
        ASSERT_TRUE(TStoczYorvZad::MotorSpeedRange(kind, c.pumpSpeed, lo, hi)) << c.kind << " " << c.pumpSpeed;
        EXPECT_NEAR(lo, c.lo, 1e-6) << c.kind << " " << c.pumpSpeed;
        EXPECT_NEAR(hi, c.hi, 1e-6) << c.kind << " " << c.pumpSpeed;
        // The list's own test agrees at the range's edges and just outside.
        EXPECT_TRUE(TStoczYorvZad::MotorSpeedFits(kind, c.pumpSpeed, hi));
        EXPECT_TRUE(TStoczYorvZad::MotorSpeedFits(kind, c.pumpSpeed, lo + 1));
        EXPECT_FALSE(TStoczYorvZad::MotorSpeedFits(kind, c.pumpSpeed, lo - 1));
        if (kind == u"D") // above 3000 rpm no synchronous speed is known, so "N" has no upper test
            EXPECT_FALSE(TStoczYorvZad::MotorSpeedFits(kind, c.pumpSpeed, hi + 1));
    }
    double lo = 0, hi = 0;
    EXPECT_FALSE(TStoczYorvZad::MotorSpeedRange(QString(), 2900, lo, hi)); // any speed fits
}

// Read in declaration order, the speed choice would recompute the factors
// before the mode that keeps them had been read.
TEST(StoczYorvZad, UserFactorsSurviveTheTaskFileMendsLostFactors)
{
    TStoczYorvZad task;
    task.SetMotKtoraMoc(TStoczYorvZad::szkpPwMax);
    task.SetMotRodzajZakr(TStoczYorvZad::szrzUser);
    task.SetMinMPnFak(1.3);
    task.SetMaxMPnFak(2.7);
    task.SetTempOtocz(45);
    task.SetH_mnpm(1500);
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("dopasowanie.tbz"));
    task.SaveToFile(file);
    std::unique_ptr<TZadanie> back(TZadanie::LoadFromFile(file));
    auto* read = qobject_cast<TStoczYorvZad*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetMotKtoraMoc(), TStoczYorvZad::szkpPwMax);
    EXPECT_EQ(read->GetMotRodzajZakr(), TStoczYorvZad::szrzUser);
    EXPECT_DOUBLE_EQ(read->GetMinMPnFak(), 1.3);
    EXPECT_DOUBLE_EQ(read->GetMaxMPnFak(), 2.7);
    EXPECT_EQ(read->GetTempOtocz(), 45);
    EXPECT_EQ(read->GetH_mnpm(), 1500);
    EXPECT_EQ(read->WeightEta, 1);
    EXPECT_EQ(read->WeightDelta, 0);
}

TEST(StoczYorvZadSample, SearchOffersRegulatedPumpsAndTheirMotorsInRange)
{
    if (!ScanSampleData())
        GTEST_SKIP() << "no sample data folder";
    TStoczYorvZad task;
    task.SetQw(30);
    task.SetHw(20);
    task.Prepare();
    task.Search();
    ASSERT_GT(task.GetPompaCount(), 0);
    for (int i = 0; i < task.GetPompaCount(); ++i) {
        TPompa* pump = task.GetPompa(i);
        EXPECT_EQ(TStoczYorvZad::GetRegKind(pump), QStringLiteral("D")) << pump->GetNazwa().toStdString();
        EXPECT_NEAR(pump->WDobroci, pump->GetETAr(), 1e-9);
    }
    task.SetNumerWybranejPompy(0);
    TDataSet* motors = task.MotorDataSet();
    ASSERT_NE(motors, nullptr);
    EXPECT_GT(task.GetMinMPn(), 0);
    int rows = 0;
    for (motors->First(); !motors->Eof(); motors->Next(), ++rows) {
        const double pzn = motors->FieldByName(QStringLiteral("M_PZN"))->AsFloat();
        EXPECT_GE(pzn, task.GetMinMPn());
        EXPECT_LE(pzn, task.GetMaxMPn());
    }
    // A wider range admits at least as many motors.
    task.SetMotRodzajZakr(TStoczYorvZad::szrzUser);
    task.SetMinMPnFak(0.01);
    task.SetMaxMPnFak(100);
    task.ReopenMotors();
    int wider = 0;
    for (motors->First(); !motors->Eof(); motors->Next())
        ++wider;
    EXPECT_GE(wider, rows);
    EXPECT_GT(wider, 0);
}
