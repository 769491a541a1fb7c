/*
 * Tests growing point arrays, where a separate count says how many entries are in use, and a point
 * object that reports its changes. The array helpers are called in order, init, add, then trim,
 * and sorting works on the counted part. The object calls OnChange with itself as sender when a
 * coordinate is set, even if the value stays the same.
 */
#include "RealPointObject.h"
#include "RealPointRec.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RealPointArr, AddBeyondCapacityGrowsByTwentyAndKeepsThePoints)
{
    TRealPointRecArrDyn arr;
    int count = -1;
    InitRealPointArr(count, 2, arr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(arr.size(), 2u);
    AddRealPoint(arr, count, 1, 2);
    AddRealPointRec(arr, count, {3, 4});
    // The third point finds the 2 places taken, so the array grows by 20 to 22 while the count
    // goes to 3.
    AddRealPoint(arr, count, 5, 6);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(arr.size(), 22u);
    EXPECT_TRUE(PointsEqual(arr[0], {1, 2}));
    EXPECT_TRUE(PointsEqual(arr[1], {3, 4}));
    EXPECT_TRUE(PointsEqual(arr[2], {5, 6}));
    TrimRealPointArr(arr, count);
    EXPECT_EQ(arr.size(), 3u);
}

TEST(RealPointArr, SortByKey)
{
    const TRealPointRecArrDyn points{{3, 1}, {1, 9}, {2, -4}, {-5, 0}, {0, 0.5}};
    struct Case { char key; std::vector<double> expected; bool byX; };
    // For '%' the distances are 0.5, 3.16, 4.47, 5 and 9.06, which puts the x values in the order
    // 0, 3, 2, -5, 1.
    const Case cases[] = {
        {'x', {-5, 0, 1, 2, 3}, true},
        {'X', {-5, 0, 1, 2, 3}, true},
        {'y', {-4, 0, 0.5, 1, 9}, false},
        {'Y', {-4, 0, 0.5, 1, 9}, false},
        {'%', {0, 3, 2, -5, 1}, true}, // by distance from the origin
    };
    for (const Case& c : cases) {
        TRealPointRecArrDyn arr = points;
        SortRealPoints(arr, int(arr.size()), c.key);
        for (size_t i = 0; i < arr.size(); ++i)
            EXPECT_EQ(c.byX ? arr[i].X : arr[i].Y, c.expected[i]) << "key " << c.key << " at " << i;
    }
}

TEST(RealPointArr, SortTouchesOnlyTheCountedPoints)
{
    TRealPointRecArrDyn arr{{3, 0}, {2, 0}, {1, 0}, {0, 0}};
    // Only the first 2 entries are sorted; the 1 and 0 after them would come first if the count
    // were ignored.
    SortRealPoints(arr, 2, 'x');
    EXPECT_EQ(arr[0].X, 2);
    EXPECT_EQ(arr[1].X, 3);
    EXPECT_EQ(arr[2].X, 1);
}

TEST(RealPointArr, SortOfManyEqualAndNaNKeysStaysInBounds)
{
    TRealPointRecArrDyn arr(5000, TRealPointRec{1, 1});
    // NaN compares false with any number, so no proper order exists. The test asks that sorting
    // ends and keeps the array's size, not for a certain order.
    for (size_t i = 0; i < arr.size(); i += 7)
        arr[i].X = std::numeric_limits<double>::quiet_NaN();
    SortRealPoints(arr, int(arr.size()), 'x');
    EXPECT_EQ(arr.size(), 5000u);
}

TEST(RealPointObject, EverySetAndAssignIsReported)
{
    TRealPointObject a;
    int calls = 0;
    QObject* sender = nullptr;
    a.OnChange = [&](QObject* s) { ++calls; sender = s; };
    a.SetX(1);
    a.SetX(1); // unchanged, still reported
    a.SetY(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(sender, &a);

    TRealPointObject b;
    b.SetX(7);
    b.SetY(8);
    // Assign takes over both coordinates but reports once, so the count goes from 3 to 4.
    a.Assign(&b);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(a.GetX(), 7);
    EXPECT_EQ(a.property("Y").toDouble(), 8);

    TRealPointObject c;
    int cCalls = 0;
    c.OnChange = [&](QObject*) { ++cCalls; };
    c.Assign(&a);
    EXPECT_EQ(cCalls, 1);
    EXPECT_TRUE(PointsEqual(c.Point(), {7, 8}));
}

TEST(RealPointObject, ChangedTellsOnChange)
{
    TRealPointObject a;
    int calls = 0;
    a.OnChange = [&](QObject*) { ++calls; };
    a.Changed();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a.IsUpdating());
}

} // namespace
