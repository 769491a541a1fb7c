// Point-table curves read from curve records: "LZ" lines, "SZ" splines,
// "P3" parabolas, the spline copy, writing back, rescaling and damaged
// records.
#include "DbTypes.h"
#include "curvekinds/FuncCharData.h"
#include "curvekinds/LPktCharData.h"
#include "curvekinds/P3CharData.h"
#include "PumpModelFixture.h"
#include "curvekinds/SZCharData.h"
#include "curvekinds/SZCharDataCopy.h"
#include "HydraulicHelpers.h"
#include "ZxMath.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;

// Q 0, 10, 20; H 30, 28, 20; P 2, 3, 4; NPSH 1, 2, 3.
const QList<double> kTable = {0, 10, 20, 30, 28, 20, 2, 3, 4, 1, 2, 3};

// Creates the class that belongs to the record's H_MET code, lets it read the record and hands it
// over as T. The result is null when the code has no class or the curve is not a T; in the latter
// case the curve is freed here, because ownership is released only after a successful cast. Errors
// raised while loading pass through to the caller.
template <class T = TFuncCharData>
std::unique_ptr<T> Load(TDataSet* record)
{
    std::unique_ptr<TPompCharData> data(CreateCharDataOfKind(record->FieldByName("H_MET")->AsString(), nullptr));
    if (!data)
        return nullptr;
    data->LoadFromDataSet(record);
    auto* typed = qobject_cast<T*>(data.get());
    if (typed)
        data.release();
    return std::unique_ptr<T>(typed);
}

// Collects the fields whose names start with "PT" in record order, including any beyond those the
// curve uses, so a stray write to a spare field shows up too.
QList<double> PtValues(TDataSet* record)
{
    QList<double> values;
    for (int i = 0; i < record->FieldCount(); ++i)
        if (record->Fields(i)->FieldName().startsWith("PT"))
            values << record->Fields(i)->AsFloat();
    return values;
}

TEST(LPktCharDataTest, LinearTableContinuesItsEndSegments)
{
    auto record = MakeCurveRecord("LZ", 3, 0, 20, kTable);
    auto data = Load(record.get());
    ASSERT_NE(data, nullptr);
    // Inside a segment, 30 - 2 * 5 / 10 = 29. Beyond the last point the slope of -0.8 goes on, 20
    // - 0.8 * 5 = 16, and before the first one 30 + 0.2 * 10 = 32.
    EXPECT_NEAR(data->GetH(5), 29, kTol);
    EXPECT_NEAR(data->GetH(25), 16, kTol);
    EXPECT_NEAR(data->GetH(-10), 32, kTol);
    EXPECT_NEAR(data->GetP(15), 3.5, kTol);
    EXPECT_NEAR(data->GetNPSH(30), 4, kTol);
    // The extremes come from the points alone; the continued ends, such as 16 at Q 25, do not
    // count.
    EXPECT_NEAR(data->GetHMin(), 20, kTol);
    EXPECT_NEAR(data->GetHMax(), 30, kTol);
    EXPECT_NEAR(data->GetPMax(), 4, kTol);
    EXPECT_NEAR(data->GetNPSHMax(), 3, kTol);
    EXPECT_NEAR(data->GetQMax(), 20, kTol);
}

TEST(LPktCharDataTest, MethodCodeInSmallLettersGivesTheSplineKind)
{
    auto record = MakeCurveRecord("sz", 3, 0, 20, kTable);
    auto data = Load<TSZCharData>(record.get());
    ASSERT_NE(data, nullptr);
    // The code is kept in capitals even though the record holds "sz".
    EXPECT_EQ(data->Points()->GetMethod(), "SZ");
    // The spline passes through its points and continues outside.
    EXPECT_NEAR(data->GetH(10), 28, 1e-9);
    EXPECT_NEAR(data->GetH(0), 30, 1e-9);
    EXPECT_TRUE(std::isfinite(data->GetH(40)));
}

TEST(LPktCharDataTest, SplineRecordWrittenBackKeepsItsFields)
{
    // Three points need 4 * 3 = 12 fields; the record has 14, so two spare ones must survive the
    // write as well.
    auto record = MakeCurveRecord("SZ", 3, 0, 20, kTable, 14, 200, 2900);
    const QList<double> before = PtValues(record.get());
    auto data = Load(record.get());
    record->Edit();
    data->SaveToDataSet(record.get());
    record->Post();
    EXPECT_EQ(PtValues(record.get()), before);
    EXPECT_EQ(record->FieldByName("N_PT")->AsInteger(), 3);
    EXPECT_EQ(record->FieldByName("H_MET")->AsString(), "SZ");
    EXPECT_EQ(record->FieldByName("H_N")->AsFloat(), 2900);
}

TEST(LPktCharDataTest, ParabolaThroughThreePoints)
{
    // Fit flows H_QMin 0, PT1 10, H_QMax 20; heads 30, 28, 20:
    // H = 30 + 0.1 Q - 0.03 Q^2.
    auto record = MakeCurveRecord("P3", 0, 0, 20, {10, 30, 28, 20, 1, 2, 3, 1, 1, 1});
    // The ten PT values are the middle flow, then three heads, three powers and three NPSH values.
    // The outer flows come from H_QMin and H_QMax and not from the table.
    auto data = Load<TP3CharData>(record.get());
    ASSERT_NE(data, nullptr);
    EXPECT_NEAR(data->GetH(15), 24.75, 1e-9);
    EXPECT_NEAR(data->GetH(40), 30 + 4 - 48, 1e-9);   // the formula continues
    // The true top lies at Q = 0.1 / 0.06 = 1.67 with about 30.083. Samples 2 m3/h apart miss it
    // slightly and give 30.08.
    EXPECT_NEAR(data->GetHMax(), 30 + 0.2 - 0.12, 1e-9); // largest of eleven samples (Q = 2)
    // The lowest head is reported as 0 for this kind, not as the 20 at the end of the range.
    EXPECT_EQ(data->GetHMin(), 0);
    EXPECT_NEAR(data->GetPMax(), 3, 1e-9);
    EXPECT_NEAR(data->GetNPSHMax(), 1, 1e-9);
}

TEST(LPktCharDataTest, ParabolaWrittenBackChangesOnlyTheCommonFields)
{
    auto record = MakeCurveRecord("P3", 0, 0, 20, {10, 30, 28, 20, 1, 2, 3, 1, 1, 1});
    auto data = Load(record.get());
    record->Edit();
    data->SaveToDataSet(record.get());
    record->Post();
    EXPECT_EQ(PtValues(record.get()), QList<double>({10, 30, 28, 20, 1, 2, 3, 1, 1, 1}));
    // A parabola has no point count of its own, so saving leaves the stored 0 alone.
    EXPECT_EQ(record->FieldByName("N_PT")->AsFloat(), 0);
}

TEST(LPktCharDataTest, PowerMaximumIsNeverNegative)
{
    // Two points, so the columns are Q 0, 10; H 5, 4; P -1, -2 and NPSH 0, 0. The largest power in
    // the table is -1, yet 0 is answered.
    auto record = MakeCurveRecord("LZ", 2, 0, 10, {0, 10, 5, 4, -1, -2, 0, 0});
    auto data = Load(record.get());
    EXPECT_EQ(data->GetPMax(), 0);
    EXPECT_EQ(data->GetNPSHMax(), 0);
}

TEST(LPktCharDataTest, SplineCopyOfALinearCurveSamplesFifteenFlows)
{
    auto record = MakeCurveRecord("LZ", 3, 0, 28, {0, 14, 28, 30, 26, 16, 1, 2, 3, 1, 1, 1});
    auto source = Load(record.get());
    TSZCharDataCopy copy;
    copy.Assign(source.get());
    // Fifteen points make fourteen steps: 28 / 14 = 2 m3/h each, counted from index 1.
    ASSERT_EQ(copy.Points()->GetCount(), 15);
    for (int i = 1; i <= 15; ++i)
        EXPECT_NEAR(copy.Points()->GetQ(i), 2.0 * (i - 1), 1e-9) << i;
    // 7 lies between the samples at 6 and 8. The bend of the source at 14 makes the spline sway a
    // little around the straight segments, hence the wide tolerance.
    EXPECT_NEAR(copy.GetH(7), source->GetH(7), 0.05);
    EXPECT_NEAR(copy.GetWorkQMin(), 0, kTol);
    EXPECT_NEAR(copy.GetWorkQMax(), 28, kTol);

    copy.AssignRange(source.get(), 4, 18);
    EXPECT_NEAR(copy.Points()->GetQ(1), 4, kTol);
    EXPECT_NEAR(copy.Points()->GetQ(15), 18, kTol);
    EXPECT_NEAR(copy.GetQMax(), 18, kTol);
}

TEST(LPktCharDataTest, SplineCopyRefusesWhatIsNoCurve)
{
    TSZCharDataCopy copy;
    TComponent other;
    EXPECT_THROW(copy.Assign(&other), EConvertError);
}

TEST(LPktCharDataTest, HalvingTheSpeedScalesEveryPoint)
{
    auto record = MakeCurveRecord("LZ", 3, 0, 20, kTable, -1, 200, 2900);
    auto data = Load<TLPktCharData>(record.get());
    ASSERT_TRUE(data->HasSpeed());
    // The ratio is 1450 / 2900 = 0.5. Flow scales with it (20 to 10), head with its square (30 to
    // 7.5) and power with its cube (4 to 0.5), while NPSH stays at 3.
    data->SetN(1450);
    const TLpktFiz* p = data->Points();
    EXPECT_NEAR(p->GetQ(3), 10, kTol);
    EXPECT_NEAR(p->GetH(1), 7.5, kTol);
    EXPECT_NEAR(p->GetP(3), 0.5, kTol);
    EXPECT_NEAR(p->GetNPSH(3), 3, kTol);
    EXPECT_NEAR(data->GetQMax(), 10, kTol);
    EXPECT_NEAR(data->GetHMax(), 7.5, kTol);
    EXPECT_NEAR(data->GetPMax(), 0.5, kTol);
    EXPECT_NEAR(data->GetNPSHMax(), 3, kTol);
    EXPECT_EQ(data->GetN(), 1450);
}

TEST(LPktCharDataTest, CopyHasTheSameCurve)
{
    auto record = MakeCurveRecord("SZ", 3, 0, 20, kTable, -1, 200, 2900);
    auto data = Load(record.get());
    std::unique_ptr<TPompCharData> clone(data->Clone(nullptr));
    auto* copy = qobject_cast<TSZCharData*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // 13 lies between two points, so equal answers need the same spline and not merely the same
    // table.
    EXPECT_NEAR(copy->GetH(13), data->GetH(13), kTol);
    EXPECT_EQ(copy->GetD2(), 200);
    EXPECT_EQ(copy->GetQMax(), 20);
}

TEST(LPktCharDataTest, ShortTablesAndRecordsWithoutPoints)
{
    // The temporary record is gone once this statement ends, so the curve must hold everything it
    // needs after loading. A single point answers its own head at every flow.
    auto one = Load(MakeCurveRecord("LZ", 1, 5, 5, {5, 12, 1, 0}).get());
    EXPECT_EQ(one->GetH(-100), 12);
    EXPECT_EQ(one->GetH(100), 12);
    auto none = Load(MakeCurveRecord("SZ", 0, 0, 10, {}, 4).get());
    EXPECT_EQ(none->GetH(3), 0);
    EXPECT_EQ(none->GetHMax(), 0);
    EXPECT_EQ(none->GetHMin(), 0);
    // "LR" is recognised but no unit registers it.
    EXPECT_EQ(CreateCharDataOfKind("LR", nullptr), nullptr);
    TLPktCharData lr;
    // The record announces 3 points and has 12 fields, yet this method loads none and raises
    // nothing; the curve then answers 0.
    lr.LoadFromDataSet(MakeCurveRecord("LR", 3, 0, 10, {}, 12).get());
    EXPECT_EQ(lr.Points()->GetCount(), 0);
    EXPECT_EQ(lr.GetH(3), 0);
}

TEST(LPktCharDataTest, DamagedRecordsRaiseADatabaseError)
{
    // One object serves all the cases, so a failed load must leave it fit for the next attempt.
    TLPktCharData data;
    const struct {
        const char* method;
        // A floating-point count, so that a NaN can be put into the record.
        double nPt;
        int ptFields;
    } cases[] = {
        {"LZ", 3, 11},            // 4N = 12 fields needed
        {"SZ", 40000, 12},        // a count far beyond the fields
        {"LZ", -1, 12},           // not a count
        {"LZ", std::nan(""), 12}, // not a number
        {"P3", 0, 9},             // a parabola record needs ten
    };
    for (const auto& c : cases) {
        auto record = MakeCurveRecord(c.method, c.nPt, 0, 20, kTable, c.ptFields);
        EXPECT_THROW(data.LoadFromDataSet(record.get()), EDatabaseError) << c.method << " " << c.nPt;
    }
}

// A value that is no number would answer NaN at every flow and leave the
// work-point search without a crossing: the record is damaged instead.
TEST(LPktCharDataTest, NotANumberInTheRecordIsADamagedRecord)
{
    const struct {
        const char* method;
        int nanPoint; // index into the PT values, -1: H_QMin instead
    } cases[] = {{"SZ", 4}, {"LZ", 0}, {"SZ", -1}, {"P3", 2}};
    for (const auto& c : cases) {
        QList<double> table = kTable;
        // With three points the table holds flows at 0 to 2 and heads at 3 to 5, so index 4 is the
        // middle head and 0 the first flow. In the "P3" layout, index 2 is the second head.
        if (c.nanPoint >= 0)
            table[c.nanPoint] = std::nan("");
        const double qMin = c.nanPoint < 0 ? std::nan("") : 0;
        auto record = MakeCurveRecord(c.method, 3, qMin, 20, table);
        EXPECT_THROW(Load(record.get()), EDatabaseError) << c.method << " " << c.nanPoint;
    }
}

// Equal flows leave the spline no segment width to divide by; a parabola
// through two points at one flow is no function either.
TEST(LPktCharDataTest, RepeatedFlowInASplineOrParabolaRecordRaisesZeroDivide)
{
    // The flows are 0, 10, 10, 20, so the second segment has width 0.
    auto spline = MakeCurveRecord("SZ", 4, 0, 20, {0, 10, 10, 20, 30, 28, 27, 20, 2, 3, 3, 4, 1, 2, 2, 3});
    // Written out as try and catch because the message is checked as well as the type.
    try {
        Load(spline.get());
        ADD_FAILURE() << "no error";
    } catch (const EZeroDivide& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Dzielenie przez zero"));
    }
    // "P3" fits through H_QMin, PT1 and H_QMax: PT1 equal to H_QMin.
    auto parabola = MakeCurveRecord("P3", 0, 10, 20, {10, 30, 28, 20, 2, 3, 4, 1, 2, 3});
    EXPECT_THROW(Load(parabola.get()), EZeroDivide);
    // The same table evaluated point by point answers no NaN either.
    const double q[] = {0, 10, 10, 20}, h[] = {30, 28, 27, 20};
    EXPECT_THROW(InterpolateByMethod(q, h, 4, QStringLiteral("SZ"), 5), EZeroDivide);
    // Linear interpolation needs only the segment around Q 5, from 0 to 10, and never divides by
    // the empty one: 30 - 2 * 0.5 = 29.
    EXPECT_NEAR(InterpolateByMethod(q, h, 4, QStringLiteral("LZ"), 5), 29, kTol);
}

TEST(LPktCharDataTest, SpeedOrDiameterChangeOfACurveWithoutOneRaisesZeroDivide)
{
    // The last two arguments, diameter and speed, are 0 here, so the scaling ratio would have a
    // zero divisor.
    auto data = Load(MakeCurveRecord("LZ", 3, 0, 20, kTable, -1, 0, 0).get());
    EXPECT_THROW(data->SetN(1450), EZeroDivide);
    EXPECT_THROW(data->SetD2(180), EZeroDivide);
    EXPECT_EQ(data->GetQMax(), 20); // nothing rescaled
}

} // namespace
