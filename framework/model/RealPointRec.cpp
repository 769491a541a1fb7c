#include "RealPointRec.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

constexpr int kGrowBy = 20;

double SortKey(const TRealPointRec& p, char key)
{
    switch (key) {
    case 'X': case 'x': return p.X;
    case 'Y': case 'y': return p.Y;
    default: return std::hypot(p.X, p.Y);
    }
}

// Middle element as pivot. The smaller part recurses and the larger one
// loops, so the depth stays logarithmic whatever the order of the points.
void QuickSort(TRealPointRecArrDyn& arr, int lo, int hi, char key)
{
    while (lo < hi) {
        int i = lo;
        int j = hi;
        const double pivot = SortKey(arr[lo + (hi - lo) / 2], key);
        do {
            while (SortKey(arr[i], key) < pivot)
                ++i;
            while (SortKey(arr[j], key) > pivot)
                --j;
            if (i <= j) {
                std::swap(arr[i], arr[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            QuickSort(arr, lo, j, key);
            lo = i;
        } else {
            QuickSort(arr, i, hi, key);
            hi = j;
        }
    }
}

} // namespace

bool PointsEqual(const TRealPointRec& a, const TRealPointRec& b)
{
    return a.X == b.X && a.Y == b.Y;
}

void InitRealPointArr(int& count, int capacity, TRealPointRecArrDyn& arr)
{
    arr.resize(std::max(capacity, 0));
    count = 0;
}

void AddRealPoint(TRealPointRecArrDyn& arr, int& count, double x, double y)
{
    AddRealPointRec(arr, count, TRealPointRec{x, y});
}

void AddRealPointRec(TRealPointRecArrDyn& arr, int& count, const TRealPointRec& p)
{
    if (count >= int(arr.size()))
        arr.resize(count + kGrowBy);
    arr[count++] = p;
}

void TrimRealPointArr(TRealPointRecArrDyn& arr, int count)
{
    arr.resize(std::max(count, 0));
}

void SortRealPoints(TRealPointRecArrDyn& arr, int count, char key)
{
    if (std::string_view("XxYy%").find(key) == std::string_view::npos)
        return;
    QuickSort(arr, 0, std::min(count, int(arr.size())) - 1, key);
}
