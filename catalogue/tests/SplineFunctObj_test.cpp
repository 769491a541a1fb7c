/*
 * Checks a spline curve fitted through points: its range, domain and values, how it refuses bad
 * counts, and how it survives being written to a component stream and read back. Most tests start
 * from one four-point parabola, whose known range 0..4 by 0..16 also shows whether a refused or
 * skipped load left the curve alone. Damage is made by editing the streamed or saved bytes by
 * hand, so those tests depend on the exact byte layout. Curve records feed several functions at
 * once from one shared set of abscissae.
 */
#include "curvekinds/SplineFunctObj.h"

#include "StreamedCopy.h"
#include "ComponentStream.h"
#include "Extended.h"
#include "Filer.h"
#include "FullDisk.h"
#include "PumpModelFixture.h"
#include "SaveFile.h"
#include "ZadU.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr double kTol = 1e-9;

// y = x^2 sampled at 0, 1, 2, 4.
std::unique_ptr<TSplineFunctObj> Parabola()
{
    auto f = std::make_unique<TSplineFunctObj>();
    f->SetPoints({0, 1, 2, 4}, {0, 1, 4, 16}, 4);
    return f;
}

} // namespace

TEST(SplineFunctObj, PassesThroughItsPointsWithRangeAndDomain)
{
    auto f = Parabola();
    EXPECT_EQ(f->XMin, 0);
    EXPECT_EQ(f->XMax, 4);
    EXPECT_EQ(f->YMin, 0);
    EXPECT_EQ(f->YMax, 16);
    for (double x : {0.0, 1.0, 2.0, 4.0})
        EXPECT_NEAR(f->Value(x), x * x, kTol);
    // Only the sign is checked here: between its points a spline through four samples need not
    // follow x^2 exactly.
    EXPECT_GT(f->Derivative(3), 0);
    EXPECT_TRUE(f->InDomain(0));
    EXPECT_TRUE(f->InDomain(4));
    EXPECT_FALSE(f->InDomain(4.0001));
    EXPECT_FALSE(f->InDomain(-0.0001));
}

TEST(SplineFunctObj, EmptyPointsKeepRangeAndGiveZero)
{
    auto f = Parabola();
    // The count drops to 0 but the old range stays, so XMax and YMax must not be taken as a sign
    // that points exist.
    f->SetPoints({}, {}, 0);
    EXPECT_EQ(f->N(), 0);
    EXPECT_TRUE(f->A0().empty());
    EXPECT_EQ(f->XMax, 4);
    EXPECT_EQ(f->YMax, 16);
    EXPECT_EQ(f->Value(1), 0);
    EXPECT_EQ(f->Derivative(1), 0);
}

TEST(SplineFunctObj, CountBeyondArraysIsRefused)
{
    TSplineFunctObj f;
    EXPECT_THROW(f.SetPoints({1, 2}, {1}, 2), Exception);
    EXPECT_THROW(f.SetPoints({1, 2}, {1, 2}, -1), Exception);
    EXPECT_EQ(f.N(), 0);
}

TEST(SplineFunctObj, StreamedPointsReadBackTheSame)
{
    auto f = Parabola();
    auto read = ReadStreamed(StreamedBytes(f.get()));
    auto* g = qobject_cast<TSplineFunctObj*>(read.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->X(), f->X());
    EXPECT_EQ(g->Y(), f->Y());
    EXPECT_EQ(g->XMin, 0);
    EXPECT_EQ(g->YMax, 16);
    // -1 and 5 lie outside the domain 0..4, so values beyond the ends must survive the round trip
    // too.
    for (double x : {-1.0, 0.5, 3.0, 5.0})
        EXPECT_NEAR(g->Value(x), f->Value(x), kTol);
}

TEST(SplineFunctObj, DamagedPointsStreamRaisesReadError)
{
    const QByteArray good = StreamedBytes(Parabola().get());
    // "Points" is followed by the count as an int8 value (tag 2).
    const qsizetype at = good.indexOf("Points") + 6;
    ASSERT_EQ(quint8(good[at]), vaInt8);

    QByteArray negative = good;
    // The byte after the tag is the count itself; 4 becomes -3.
    negative[at + 1] = char(-3);
    EXPECT_THROW(ReadStreamed(negative), EFilerError);

    QByteArray huge = good;
    // Tag and count, two bytes, give way to tag 4 and four little-endian bytes.
    huge.replace(at, 2, QByteArray("\x04\xff\xff\xff\x7f", 5)); // int32 count 2^31 - 1
    EXPECT_THROW(ReadStreamed(huge), EFilerError);

    // Tag, count and 18 more bytes remain, too few for the four points still announced.
    EXPECT_THROW(ReadStreamed(good.left(at + 20)), EFilerError);
}

TEST(LoadSplineFuncts, SzRecordFillsEveryFunction)
{
    // x 0, 10, 20; f1 = 1, 2, 3; f2 = 5, 5, 5.
    auto rec = MakeCurveRecord("SZ", 3, 0, 0, {0, 10, 20, 1, 2, 3, 5, 5, 5});
    TSplineFunctObj f1, f2;
    LoadSplineFuncts(rec.get(), {&f1, &f2});
    EXPECT_EQ(f1.X(), (std::vector<double>{0, 10, 20}));
    EXPECT_NEAR(f1.Value(10), 2, kTol);
    EXPECT_NEAR(f2.Value(15), 5, kTol);
    EXPECT_EQ(f2.XMax, 20);
}

TEST(LoadSplineFuncts, OtherMethodLeavesFunctionsUnchanged)
{
    auto rec = MakeCurveRecord("LZ", 3, 0, 0, {0, 10, 20, 1, 2, 3});
    auto f = Parabola();
    LoadSplineFuncts(rec.get(), {f.get()});
    EXPECT_EQ(f->N(), 4);
    EXPECT_EQ(f->XMax, 4);
}

TEST(LoadSplineFuncts, RecordTooShortForItsCountRaises)
{
    // Five points for one function need 10 numbers and the record has 6; the load must fail before
    // it touches the curve.
    auto rec = MakeCurveRecord("SZ", 5, 0, 0, {0, 10, 20, 1, 2, 3});
    auto f = Parabola();
    EXPECT_THROW(LoadSplineFuncts(rec.get(), {f.get()}), EDatabaseError);
    EXPECT_EQ(f->N(), 4);
    auto negative = MakeCurveRecord("SZ", -2, 0, 0, {0, 10, 20, 1, 2, 3});
    EXPECT_THROW(LoadSplineFuncts(negative.get(), {f.get()}), EDatabaseError);
}

// Guards the mend: a task file whose curve had two equal abscissae failed to
// open with a bare "Dzielenie przez zero" from the spline fit.
TEST(SplineFunctObj, DamagedTaskFileWhoseCurveDividesByZeroIsNamedAsDamaged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("krzywa.tbz"));
    {
        TZadanie task;
        auto* curve = new TSplineFunctObj(&task);
        curve->SetName(QStringLiteral("Krzywa"));
        curve->SetPoints({1, 2, 3}, {10, 20, 30}, 3);
        task.SaveToFile(path);
    }
    std::unique_ptr<TZadanie>(TZadanie::LoadFromFile(path)); // whole, it opens

    const auto extended = [](double v) {
        const TExtendedBytes b = DoubleToExtended(v);
        return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    };
    QByteArray bytes = FileBytes(path);
    // A single match ensures that the replacement hits the middle abscissa and nothing else.
    ASSERT_EQ(bytes.count(extended(2)), 1);
    // The abscissae become 1, 1, 3, giving a first interval of zero width; both encodings have
    // equal length, so the bytes after it keep their place.
    bytes.replace(extended(2), extended(1));
    SaveFileBytes(path, bytes);
    try {
        std::unique_ptr<TZadanie>(TZadanie::LoadFromFile(path));
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Plik %1 jest uszkodzony: Dzielenie przez zero").arg(path));
    }
}
