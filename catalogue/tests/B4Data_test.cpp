// The B4 working field: an outline of Bezier segments read from a curve
// record, its extents, the duty-point test and its drawer.
#include "curvekinds/B4Data.h"
#include "curvekinds/B4HDiagFun.h"
#include "DbTypes.h"
#include "DiagFunction.h"
#include "IPumpCharSel.h"
#include "PumpModelFixture.h"
#include "DutyPointSel.h"

#include <gtest/gtest.h>

namespace {

// The tests build a closed outline from corner points, load it as curve data and ask whether duty
// points lie inside it. Corners become a flat record of Bezier segments, the record is loaded into
// the data object, and a helper puts single flow and head pairs to it. The remaining tests cover
// extents, the drawer, unsupported operations and malformed records.
struct TPoint {
    double x, y;
};

// A record of straight segments (inner control points a third and two
// thirds along each edge) around the given corners.
std::unique_ptr<TMemDataSet> OutlineRecord(const QList<TPoint>& corners)
{
    const int n = int(corners.size());
    // Four blocks of 2n numbers: end point x, end point y, inner x, inner y. Segment k uses places
    // 2k-2 and 2k-1 of each. For the square, n is 4 and segment 1 has x 10 and 20 at 0 and 1, y 5
    // and 5 at 8 and 9.
    QList<double> pt(8 * n, 0.0);
    for (int k = 1; k <= n; ++k) {
        // The modulo joins the last corner to the first: for k = 4 of 4 the edge ends at corner 0,
        // which closes the outline.
        const TPoint a = corners[k - 1], b = corners[k % n];
        pt[2 * k - 2] = a.x;
        pt[2 * k - 1] = b.x;
        pt[2 * n + 2 * k - 2] = a.y;
        pt[2 * n + 2 * k - 1] = b.y;
        pt[4 * n + 2 * k - 2] = a.x + (b.x - a.x) / 3;
        pt[4 * n + 2 * k - 1] = a.x + 2 * (b.x - a.x) / 3;
        pt[6 * n + 2 * k - 2] = a.y + (b.y - a.y) / 3;
        pt[6 * n + 2 * k - 1] = a.y + 2 * (b.y - a.y) / 3;
    }
    return MakeCurveRecord("B4", n, 0, 0, pt);
}

std::unique_ptr<TB4Data> Square()
{
    auto data = std::make_unique<TB4Data>();
    data->LoadFromDataSet(OutlineRecord({{10, 5}, {20, 5}, {20, 15}, {10, 15}}).get());
    return data;
}

bool Accepts(TB4Data& data, double qw, double hw)
{
    auto* sel = new TDutyPointSel(qw, hw);
    // The selection is reference counted, so it is held during the call and given up with Release,
    // not delete.
    sel->AddRef();
    double q = -1, h = -1;
    const bool inside = data.FindWorkPoint(sel, q, h);
    sel->Release();
    if (inside) {
        EXPECT_EQ(q, qw);
        EXPECT_EQ(h, hw);
    }
    return inside;
}

TEST(B4DataTest, SquareOutlineAcceptsPointsInside)
{
    auto data = Square();
    EXPECT_TRUE(Accepts(*data, 15, 10));
    EXPECT_TRUE(Accepts(*data, 11, 6));
    // This flow is above the greatest one, 20, and the next point's head is above 15.
    EXPECT_FALSE(Accepts(*data, 25, 10));
    EXPECT_FALSE(Accepts(*data, 15, 20));
    EXPECT_FALSE(Accepts(*data, 5, 10));   // within the extents test, outside the outline
    EXPECT_FALSE(Accepts(*data, 20, 10));  // on QMax: the crossing count decides (two)
}

TEST(B4DataTest, ExtentsAndRangesStartAtZeroFlow)
{
    auto data = Square();
    EXPECT_EQ(data->SegmentCount(), 4);
    // The range starts at 0 although the outline begins at 10, which is why a flow of 5 passes the
    // extents test.
    EXPECT_EQ(data->GetQMin(), 0);
    EXPECT_EQ(data->GetWorkQMin(), 0);
    EXPECT_EQ(data->GetQMax(), 20);
    EXPECT_EQ(data->GetWorkQMax(), 20);
    EXPECT_EQ(data->GetHMin(), 5);
    EXPECT_EQ(data->GetHMax(), 15);
    EXPECT_EQ(data->GetHRangeMin(), 5);
    EXPECT_EQ(data->GetPMax(), 0);
    EXPECT_EQ(data->GetNPSHMax(), 0);
    EXPECT_FALSE(data->HasSpeed());
    const TB4Segment& first = data->GetSegment(0);
    EXPECT_EQ(first.P[0].X, 10);
    EXPECT_EQ(first.P[3].X, 20);
    EXPECT_NEAR(first.P[1].X, 10 + 10.0 / 3, 1e-12);
}

TEST(B4DataTest, EmptyRecordKeepsTheStartingExtents)
{
    TB4Data data;
    data.LoadFromDataSet(MakeCurveRecord("B4", 0, 0, 0, {}, 8).get());
    // With no segments to lower it, the minimum head keeps its large initial value.
    EXPECT_EQ(data.GetHMin(), 10000000);
    EXPECT_EQ(data.GetQMax(), 0);
    EXPECT_FALSE(Accepts(data, 0, 0));
}

TEST(B4DataTest, DrawerOnlyForTheHeadKind)
{
    auto data = Square();
    TDiagFunction fn;
    auto* drawer = qobject_cast<TB4HDiagFun*>(data->CreateDiagFun("h", &fn));
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(fn.Drawer(), drawer);
    EXPECT_EQ(drawer->GetCharData(), data.get());
    TDiagFunction other;
    EXPECT_EQ(data->CreateDiagFun("P", &other), nullptr);
}

TEST(B4DataTest, CopyingAndRescalingAreNotAvailable)
{
    auto data = Square();
    EXPECT_THROW(data->SetN(1450), EAbstractError);
    EXPECT_THROW(data->Scale(1, 1, 1), EAbstractError);
    // The smart pointer would free the copy if the call returned one instead of throwing.
    EXPECT_THROW(std::unique_ptr<TPompCharData>(data->Clone(nullptr)), EAbstractError);
    auto record = OutlineRecord({{0, 0}, {1, 1}});
    EXPECT_THROW(data->SaveToDataSet(record.get()), EAbstractError);
}

TEST(B4DataTest, DamagedRecordsRaiseADatabaseError)
{
    TB4Data data;
    // Two segments need 8 x 2 = 16 numbers; this record is one short.
    EXPECT_THROW(data.LoadFromDataSet(MakeCurveRecord("B4", 2, 0, 0, QList<double>(15, 1.0)).get()), EDatabaseError);
    EXPECT_THROW(data.LoadFromDataSet(MakeCurveRecord("B4", -3, 0, 0, QList<double>(8, 1.0)).get()), EDatabaseError);
    // This count would call for 8e9 numbers, more than a 32-bit integer can hold, while the record
    // has 8.
    EXPECT_THROW(data.LoadFromDataSet(MakeCurveRecord("B4", 1e9, 0, 0, QList<double>(8, 1.0)).get()), EDatabaseError);
}

} // namespace
