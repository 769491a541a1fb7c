/*
 * Pins down the geometry helpers with plain numbers: distances, rectangles with corners in any
 * order, segments and endless lines, polygons, and the fitting of a device rectangle to a world
 * aspect. Real rectangles are written Left, Top, Right, Bottom, and either of two opposite edges
 * may hold the larger value. The integer QRect tests count both border pixels.
 */
#include "PlaneGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kTol = 1e-12;

TEST(PlaneGeometry, PointDistance)
{
    EXPECT_DOUBLE_EQ(PointDistance(1, 1, 4, 5), 5);
}

TEST(PlaneGeometry, PointOnAnEdgeIsInTheRectWhateverTheCornerOrder)
{
    const TRealRect rects[] = {{0, 0, 10, 5}, {10, 5, 0, 0}, {0, 5, 10, 0}, {10, 0, 0, 5}};
    for (const TRealRect& r : rects) {
        EXPECT_TRUE(PointInRect({10, 2}, r));
        EXPECT_TRUE(PointInRect({0, 5}, r));
        EXPECT_TRUE(PointInRect({3, 3}, r));
        EXPECT_FALSE(PointInRect({10.001, 2}, r));
    }
}

TEST(PlaneGeometry, IntersectRectsKeepsTheCornerOrderOfTheFirst)
{
    TRealRect r;
    // A diagram-like rectangle with Top above Bottom.
    ASSERT_TRUE(IntersectRects(r, {0, 100, 100, 0}, {50, -10, 150, 60}));
    // x overlaps from 50 to 100 and y from 0 to 60. The larger y goes to Top because the first
    // rectangle has Top 100 over Bottom 0, though the second runs the other way.
    EXPECT_EQ(r.Left, 50);
    EXPECT_EQ(r.Right, 100);
    EXPECT_EQ(r.Top, 60);
    EXPECT_EQ(r.Bottom, 0);
    EXPECT_FALSE(IntersectRects(r, {0, 0, 10, 10}, {11, 0, 20, 10}));
}

TEST(PlaneGeometry, SegmentIntersectsRect)
{
    const TRealRect r{0, 0, 10, 10};
    struct Case { TRealPointRec a, b; bool hits; };
    // The long diagonals are lines of constant x + y. Sums of 15 and 7 cross the square, while 21
    // passes just outside its farthest corner, where 10 + 10 = 20; comparing bounding boxes alone
    // would get that one wrong.
    const Case cases[] = {
        {{-5, 5}, {15, 5}, true},    // crosses through
        {{5, 5}, {50, 50}, true},    // one end inside
        {{-5, 20}, {20, -5}, true},  // cuts a corner region diagonally
        {{-5, 12}, {12, -5}, true},
        {{-5, 26}, {26, -5}, false}, // bounding boxes overlap, the segment misses
        {{20, 20}, {30, 30}, false}, // boxes apart
        {{-1, 11}, {11, 11}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentIntersectsRect(c.a, c.b, r), c.hits)
            << c.a.X << "," << c.a.Y << " - " << c.b.X << "," << c.b.Y;
}

TEST(PlaneGeometry, LineIntersection)
{
    TRealPointRec p{-1, -1};
    EXPECT_EQ(LineIntersection(p, {0, 0}, {2, 2}, {0, 2}, {2, 0}), liPoint);
    EXPECT_NEAR(p.X, 1, kTol);
    EXPECT_NEAR(p.Y, 1, kTol);
    // A vertical line is handled directly.
    EXPECT_EQ(LineIntersection(p, {3, -5}, {3, 5}, {0, 1}, {1, 2}), liPoint);
    EXPECT_NEAR(p.X, 3, kTol);
    // The second line is y = x + 1, so x = 3 gives 4. Its given points end at x = 1, which shows
    // that they define an endless line and not a segment.
    EXPECT_NEAR(p.Y, 4, kTol);
    EXPECT_EQ(LineIntersection(p, {0, 1}, {1, 2}, {3, -5}, {3, 5}), liPoint);
    EXPECT_NEAR(p.Y, 4, kTol);
    EXPECT_EQ(LineIntersection(p, {0, 0}, {1, 1}, {0, 1}, {1, 2}), liNone);   // parallel
    EXPECT_EQ(LineIntersection(p, {0, 0}, {1, 1}, {2, 2}, {5, 5}), liCoincide);
    EXPECT_EQ(LineIntersection(p, {1, 0}, {1, 1}, {2, 0}, {2, 1}), liNone);   // two verticals
    EXPECT_EQ(LineIntersection(p, {1, 0}, {1, 1}, {1, 5}, {1, 9}), liCoincide);
}

TEST(PlaneGeometry, PointInPolygon)
{
    const TRealPointRec square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(PointInPolygon({5, 5}, square));
    EXPECT_FALSE(PointInPolygon({15, 5}, square));
    EXPECT_FALSE(PointInPolygon({-1, 5}, square));
    // Level with a horizontal edge the other edges decide: the rule is
    // half-open, so the top edge counts as inside and the bottom one not.
    EXPECT_TRUE(PointInPolygon({5, 10}, square));
    EXPECT_FALSE(PointInPolygon({5, 0}, square));
    EXPECT_FALSE(PointInPolygon({15, 10}, square));
    EXPECT_FALSE(PointInPolygon({5, 5}, std::span<const TRealPointRec>()));
}

TEST(PlaneGeometry, ClipPolygonWhollyInsideKeepsItsPoints)
{
    const TRealPointRec tri[] = {{1, 1}, {5, 1}, {3, 4}};
    TRealPointRecArrDyn out;
    ClipPolygonToRect(tri, {0, 0, 10, 10}, out);
    ASSERT_EQ(out.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(PointsEqual(out[i], tri[i]));
}

TEST(PlaneGeometry, ClipPolygonCutsAtTheEdges)
{
    const TRealPointRec square[] = {{-5, 2}, {5, 2}, {5, 8}, {-5, 8}};
    TRealPointRecArrDyn out;
    // The clip rectangle is given with its corners swapped. Cutting at x = 0 leaves (0,2), (5,2),
    // (5,8) and (0,8), still four points.
    ClipPolygonToRect(square, {10, 10, 0, 0}, out);
    ASSERT_EQ(out.size(), 4u);
    for (const TRealPointRec& p : out) {
        EXPECT_GE(p.X, 0);
        EXPECT_LE(p.X, 5);
    }
    TRealPointRecArrDyn none;
    ClipPolygonToRect(square, {20, 20, 30, 30}, none);
    EXPECT_TRUE(none.empty());
}

TEST(PlaneGeometry, FitsGDIRange)
{
    const qint64 ok[] = {-32766, 0, 32766};
    // One value past 32766 is enough to refuse the whole list.
    const qint64 bad[] = {0, 32767};
    EXPECT_TRUE(FitsGDIRange(ok));
    EXPECT_FALSE(FitsGDIRange(bad));
}

TEST(PlaneGeometry, FitRectToAspectShrinksAndCentres)
{
    QRect r;
    r.setCoords(0, 0, 99, 99);
    // The world is 200 wide and 100 high, so 100 pixels of width need 100 * 100 / 200 = 50 of
    // height. The spare (99 - 50) / 2 = 24.5 rounds to top 24, and bottom is 24 + 50 = 74.
    FitRectToAspect(r, {0, 100, 200, 0}, true, true);
    EXPECT_EQ(r.top(), 24); // round(24.5), ties to even
    EXPECT_EQ(r.bottom(), 74);
    EXPECT_EQ(r.left(), 0);
    EXPECT_EQ(r.right(), 99);
}

TEST(PlaneGeometry, FitRectToAspectVariants)
{
    // l, t, r and b are inclusive pixel edges. When enlarging, 100 pixels * 200 / 100 puts the far
    // edge at 200, and a zero world size collapses that side to its starting edge.
    struct Case { TRealRect world; bool shrink, centre; int l, t, r, b; };
    const Case cases[] = {
        {{0, 0, 200, 100}, true, false, 0, 0, 99, 50},   // height from the top-left corner
        {{0, 0, 100, 200}, true, true, 24, 0, 74, 99},   // width centred, round(24.5) = 24
        {{0, 0, 100, 200}, true, false, 0, 0, 50, 99},
        {{0, 0, 200, 100}, false, false, 0, 0, 200, 99}, // enlarged width
        {{0, 0, 100, 200}, false, true, 0, 0, 99, 200},  // enlarged height, centre ignored
        {{0, 0, 200, 0}, true, true, 0, 0, 99, 0},       // zero height: empty in height
        {{5, 0, 5, 100}, true, true, 0, 0, 0, 99},       // zero width: empty in width
    };
    for (const Case& c : cases) {
        QRect r;
        r.setCoords(0, 0, 99, 99);
        FitRectToAspect(r, c.world, c.shrink, c.centre);
        EXPECT_EQ(r, QRect(QPoint(c.l, c.t), QPoint(c.r, c.b)))
            << c.world.Right << "x" << c.world.Bottom << " shrink " << c.shrink << " centre " << c.centre;
    }
}

TEST(PlaneGeometry, RectWidthAndHeightCountBothEdges)
{
    QRect r;
    r.setCoords(10, 20, 19, 24);
    EXPECT_EQ(RectWidth(r), 10);
    EXPECT_EQ(RectHeight(r), 5);
}

} // namespace
