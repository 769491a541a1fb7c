#pragma once
// World points and rectangles (doubles in world units) and the growable
// point array that curve and drawing code fills with a separate count.
#include <vector>

struct TRealPointRec {
    double X = 0;
    double Y = 0;
};

// A world rectangle by two corners, in any order (a diagram keeps Top above
// Bottom, so Top > Bottom there).
struct TRealRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// Its length is the capacity; the caller keeps the count of points in use.
using TRealPointRecArrDyn = std::vector<TRealPointRec>;

bool PointsEqual(const TRealPointRec& a, const TRealPointRec& b); // exact

void InitRealPointArr(int& count, int capacity, TRealPointRecArrDyn& arr);
// Append at count, growing the array by 20 when it is full.
void AddRealPoint(TRealPointRecArrDyn& arr, int& count, double x, double y);
void AddRealPointRec(TRealPointRecArrDyn& arr, int& count, const TRealPointRec& p);
void TrimRealPointArr(TRealPointRecArrDyn& arr, int count);

// Ascending quicksort (not stable) of the first count points: key 'X'/'x' by
// X, 'Y'/'y' by Y, '%' by distance from the origin; another key sorts nothing.
void SortRealPoints(TRealPointRecArrDyn& arr, int count, char key);
