// The motor of a pump's motor record, and the pump curve moved to the
// speed its motor turns at under load.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "ElectricMotorFixture.h"
#include "MemDataSetU.h"
#include "IniFile.h"
#include "motors/MotorElektr.h"
#include "pump/Pompa.h"
#include "motors/PompaMotor.h"
#include "makers/Producenci.h"
#include "PumpModelFixture.h"
#include "curvekinds/SZCharDataCopy.h"
#include "Settings.h"
#include "curvekinds/SplineFunctObj.h"
#include "ZxMath.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A motor record of a pump database: PROD and ID_NAZWA (or only the given fields).
std::unique_ptr<TMemDataSet> MRecord(const QVariantMap& values)
{
    auto table = std::make_unique<TMemDataSet>();
    for (auto it = values.begin(); it != values.end(); ++it)
        table->FieldDefs().Add(it.key(), ftString, 40);
    table->Open();
    table->Append();
    for (auto it = values.begin(); it != values.end(); ++it)
        table->FieldByName(it.key())->SetAsString(it.value().toString());
    table->Post();
    return table;
}

class MotorLookupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        saved_ = std::make_unique<TSavedMakers>();
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        dir_ = new QTemporaryDir;
        WriteElectricMotorMaker(dir_->path(), "EMLOOK");
        WriteOtherMotorsMaker(dir_->path(), "EMOTHER");
        ScanMakers(dir_->path(), Producenci);
    }
    static void TearDownTestSuite()
    {
        saved_.reset();
        delete dir_;
    }

    static std::unique_ptr<TMotorElektr> Find(const QVariantMap& record)
    {
        return std::unique_ptr<TMotorElektr>(FindMotorOfMRecord(MRecord(record).get()));
    }

    static inline std::unique_ptr<TSavedMakers> saved_;
    static QTemporaryDir* dir_;
};

QTemporaryDir* MotorLookupTest::dir_ = nullptr;

TEST_F(MotorLookupTest, FindsTheNamedMotorOfTheNamedMaker)
{
    const auto motor = Find({{"PROD", "EMLOOK"}, {"ID_NAZWA", "SE3"}});
    ASSERT_NE(motor, nullptr);
    EXPECT_NE(qobject_cast<TMotorElektr3F*>(motor.get()), nullptr);
    EXPECT_EQ(motor->GetNazwa(), "SE3");
    EXPECT_EQ(motor->RefCount(), 0);
    EXPECT_NEAR(motor->GetN(4), 2950, 1e-9);
    EXPECT_NEAR(motor->GetETAn(), 0.9075, 1e-4);
}

TEST_F(MotorLookupTest, EveryMissingPieceGivesNoMotor)
{
    const QVariantMap cases[] = {
        {{"ID_NAZWA", "SE3"}},                            // no PROD field
        {{"PROD", "NIEMA"}, {"ID_NAZWA", "SE3"}},         // unknown maker
        {{"PROD", "EMLOOK"}},                             // no ID_NAZWA field
        {{"PROD", "EMLOOK"}, {"ID_NAZWA", ""}},           // empty name
        {{"PROD", "EMLOOK"}, {"ID_NAZWA", "BRAK"}},       // not in the join
        {{"PROD", "EMLOOK"}, {"ID_NAZWA", "se3"}},        // names compare exactly
        {{"PROD", "EMOTHER"}, {"ID_NAZWA", "SE3"}},       // motors described by another class
    };
    for (const QVariantMap& record : cases)
        EXPECT_EQ(Find(record), nullptr) << record.value("PROD").toString().toStdString() << " "
                                         << record.value("ID_NAZWA").toString().toStdString();
    EXPECT_EQ(FindMotorOfMRecord(nullptr), nullptr);
    EXPECT_EQ(GetPompaMotor(nullptr), nullptr);
}

TEST_F(MotorLookupTest, MotorNameIsBoundAsAValueNotSpliced)
{
    for (const char* name : {"SE3\" OR \"1\"=\"1", "SE3' OR '1'='1", "x\" OR A.NAZWA = \"SE3"})
        EXPECT_EQ(Find({{"PROD", "EMLOOK"}, {"ID_NAZWA", name}}), nullptr) << name;
}

TEST_F(MotorLookupTest, PumpsMotorRecordNamesItsMotor)
{
    WritePumpModelMaker(dir_->filePath("pumps"), "PMMOT");
    // PA's motor record M400 names the motor SE3 of maker EMLOOK.
    MakeTable(dir_->filePath("pumps/PMMOT/pompy/m.dbf"),
              {{"M_ID", ftString, 8}, {"M_PZN", ftFloat, 8, 2}, {"PROD", ftString, 10}, {"ID_NAZWA", ftString, 20}},
              {{"M400", 5.5, "EMLOOK", "SE3"}});
    ScanMakers(dir_->filePath("pumps"), Producenci);
    TIniFile settings{QString()};
    JvwIni = &settings;
    TDBPompy db(nullptr, Producenci.FindProducent("PMMOT"));
    TDataSet* a = db.GetA();
    for (a->First(); !a->Eof() && a->FieldByName("NAZWA")->AsString() != "PA"; a->Next()) {}
    ASSERT_FALSE(a->Eof());
    db.Prepare();
    std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, &db));
    ASSERT_NE(pump, nullptr);
    const std::unique_ptr<TMotorElektr> motor(GetPompaMotor(pump.get()));
    pump.reset();
    JvwIni = nullptr;
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->GetNazwa(), "SE3");
}

// Pump curve "SZ" at 2900 rev/min: Q 0/10/20 m3/h, H 30/28/20 m,
// P 2/3/4 kW (a straight line: P = 2 + Q/10), NPSH 1/2/3 m.
std::unique_ptr<TSZCharData> PumpCurve(double np = 2900)
{
    auto data = std::make_unique<TSZCharData>();
    data->LoadFromDataSet(MakeCurveRecord("SZ", 3, 0, 20, {0, 10, 20, 30, 28, 20, 2, 3, 4, 1, 2, 3}, -1, 200, np).get());
    return data;
}

// A motor whose speed is n over loads pMin..pMax [kW].
std::unique_ptr<TMotorElektr3F> ConstantSpeedMotor(double n, double pMin = 0, double pMax = 10)
{
    auto motor = std::make_unique<TMotorElektr3F>();
    auto* funN = new TSplineFunctObj(motor.get());
    funN->SetPoints({pMin, (pMin + pMax) / 2, pMax}, {n, n, n}, 3);
    motor->SetFunN(funN);
    return motor;
}

class SpeedRecalcTest : public ::testing::Test {
protected:
    std::unique_ptr<TSZCharData> curve_ = PumpCurve();
    TSZCharDataCopy copy_;
};

TEST_F(SpeedRecalcTest, MotorAtRatedSpeedLeavesThePointsWhereTheyAre)
{
    ScaleCharToMotorSpeed(&copy_, curve_.get(), ConstantSpeedMotor(2900).get());
    const TLpktFiz* points = copy_.Points();
    ASSERT_EQ(points->GetCount(), 3);   // whole curve inside the motor's range: copied as it is
    const double q[] = {0, 10, 20}, h[] = {30, 28, 20}, p[] = {2, 3, 4};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(points->GetQ(i), q[i - 1], 1e-5) << i;
        EXPECT_NEAR(points->GetH(i), h[i - 1], 1e-5) << i;
        EXPECT_NEAR(points->GetP(i), p[i - 1], 1e-6) << i;   // bisection tolerance 1e-7 kW
    }
    EXPECT_NEAR(copy_.GetWorkQMin(), 0, 1e-5);
    EXPECT_NEAR(copy_.GetWorkQMax(), 20, 1e-5);
}

TEST_F(SpeedRecalcTest, SlowerMotorShrinksFlowHeadAndPowerByTheAffinityLaws)
{
    const double k = 0.97;
    ScaleCharToMotorSpeed(&copy_, curve_.get(), ConstantSpeedMotor(k * 2900).get());
    const TLpktFiz* points = copy_.Points();
    ASSERT_EQ(points->GetCount(), 3);
    const double q[] = {0, 10, 20}, h[] = {30, 28, 20}, p[] = {2, 3, 4}, npsh[] = {1, 2, 3};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(points->GetQ(i), q[i - 1] * 0.97, 1e-5) << i;          // -3 %
        EXPECT_NEAR(points->GetH(i), h[i - 1] * 0.9409, 1e-5) << i;        // -5.91 %
        EXPECT_NEAR(points->GetP(i), p[i - 1] * k * k * k, 1e-6) << i;
        EXPECT_DOUBLE_EQ(points->GetNPSH(i), npsh[i - 1]) << i;          // kept
    }
    EXPECT_NEAR(copy_.GetWorkQMax(), 19.4, 1e-5);
    EXPECT_NEAR(copy_.GetH(9.7), 28 * 0.9409, 1e-4);   // splines follow the moved points
}

TEST_F(SpeedRecalcTest, CutAtTheMotorsLowestLoadStaysInsideItsRange)
{
    // P = 2 + Q/10 reaches the motor's 2.45 kW at Q = 4.5 m3/h; the flow
    // found within 0.001 m3/h must not leave the first point's load below
    // 2.45 kW, where no motor load can be found for it.
    ScaleCharToMotorSpeed(&copy_, curve_.get(), ConstantSpeedMotor(2900, 2.45, 10).get());
    const TLpktFiz* points = copy_.Points();
    ASSERT_EQ(points->GetCount(), 15);
    EXPECT_NEAR(points->GetQ(1), 4.5, 0.001);   // bisection tolerance in m3/h
    EXPECT_NEAR(points->GetQ(15), 20, 1e-5);
    EXPECT_NEAR(points->GetP(1), 2.45, 1e-4);
    EXPECT_NEAR(copy_.GetWorkQMin(), 4.5, 0.001);

    // and at the top: 3.55 kW is reached at Q = 15.5 m3/h
    ScaleCharToMotorSpeed(&copy_, curve_.get(), ConstantSpeedMotor(2900, 0, 3.55).get());
    EXPECT_NEAR(copy_.Points()->GetQ(1), 0, 1e-5);
    EXPECT_NEAR(copy_.Points()->GetQ(15), 15.5, 0.001);
    EXPECT_NEAR(copy_.GetWorkQMax(), 15.5, 0.001);
}

TEST_F(SpeedRecalcTest, PointsThatCannotBeComputedRaise)
{
    const struct {
        std::unique_ptr<TMotorElektr3F> motor;
        const char* message;
    } cases[] = {{ConstantSpeedMotor(2900, 5, 10), "Błąd: nie można obliczyć Qmin"},
                 {ConstantSpeedMotor(2900, 0, 1), "Błąd: nie można obliczyć Qmax"},
                 {ConstantSpeedMotor(2 * 2900), "Błąd: nie można obliczyć P"}};   // would need 8 Pi > 10 kW
    for (const auto& c : cases) {
        try {
            ScaleCharToMotorSpeed(&copy_, curve_.get(), c.motor.get());
            ADD_FAILURE() << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

TEST_F(SpeedRecalcTest, MotorWithoutSpeedCurveRaisesBeforeTouchingTheCopy)
{
    TMotorElektr3F motor;
    EXPECT_THROW(ScaleCharToMotorSpeed(&copy_, curve_.get(), &motor), Exception);
    EXPECT_EQ(copy_.Points(), nullptr);
}

TEST_F(SpeedRecalcTest, ZeroSpeedsRaiseTheDivisionError)
{
    const auto unrated = PumpCurve(0);
    EXPECT_THROW(ScaleCharToMotorSpeed(&copy_, unrated.get(), ConstantSpeedMotor(2900).get()), EZeroDivide);
    EXPECT_THROW(ScaleCharToMotorSpeed(&copy_, curve_.get(), ConstantSpeedMotor(0).get()), EZeroDivide);
}

} // namespace
