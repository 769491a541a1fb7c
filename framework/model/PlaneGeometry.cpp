#include "PlaneGeometry.h"

#include "ZxMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kVerticalDx = 1e-16;

struct TBounds {
    double XMin, XMax, YMin, YMax;
};

TBounds Bounds(const TRealRect& r)
{
    return {std::min(r.Left, r.Right), std::max(r.Left, r.Right), std::min(r.Top, r.Bottom),
            std::max(r.Top, r.Bottom)};
}

TBounds Bounds(const TRealPointRec& a, const TRealPointRec& b)
{
    return {std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y)};
}

bool Overlap(const TBounds& a, const TBounds& b)
{
    return a.XMin <= b.XMax && b.XMin <= a.XMax && a.YMin <= b.YMax && b.YMin <= a.YMax;
}

// Sign of the turn a -> b -> c.
int Orientation(const TRealPointRec& a, const TRealPointRec& b, const TRealPointRec& c)
{
    const double v = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    return (v > 0) - (v < 0);
}

// Closed segments p1-p2 and q1-q2 have a common point.
bool SegmentsTouch(const TRealPointRec& p1, const TRealPointRec& p2, const TRealPointRec& q1,
                   const TRealPointRec& q2)
{
    if (!Overlap(Bounds(p1, p2), Bounds(q1, q2)))
        return false;
    const int o1 = Orientation(p1, p2, q1);
    const int o2 = Orientation(p1, p2, q2);
    const int o3 = Orientation(q1, q2, p1);
    const int o4 = Orientation(q1, q2, p2);
    return o1 * o2 <= 0 && o3 * o4 <= 0;
}

// One pass of the polygon clipping: keeps the side of an edge line.
// vertical: the edge is x = value, else y = value; keepAbove: the inside has
// coordinates >= value.
TRealPointRecArrDyn ClipByEdge(const TRealPointRecArrDyn& in, bool vertical, double value,
                               bool keepAbove)
{
    TRealPointRecArrDyn out;
    int count = 0;
    InitRealPointArr(count, 10, out);
    const auto inside = [&](const TRealPointRec& p) {
        const double c = vertical ? p.X : p.Y;
        return keepAbove ? c >= value : c <= value;
    };
    const auto crossing = [&](const TRealPointRec& s, const TRealPointRec& e) {
        if (vertical)
            return TRealPointRec{value, InterpolateLinear(value, s.X, e.X, s.Y, e.Y)};
        return TRealPointRec{InterpolateLinear(value, s.Y, e.Y, s.X, e.X), value};
    };
    for (size_t i = 0; i < in.size(); ++i) {
        const TRealPointRec& s = in[(i + in.size() - 1) % in.size()];
        const TRealPointRec& e = in[i];
        if (inside(e)) {
            if (!inside(s))
                AddRealPointRec(out, count, crossing(s, e));
            AddRealPointRec(out, count, e);
        } else if (inside(s)) {
            AddRealPointRec(out, count, crossing(s, e));
        }
    }
    TrimRealPointArr(out, count);
    return out;
}

} // namespace

double PointDistance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

bool PointInRect(const TRealPointRec& p, const TRealRect& r)
{
    const TBounds b = Bounds(r);
    return b.XMin <= p.X && p.X <= b.XMax && b.YMin <= p.Y && p.Y <= b.YMax;
}

bool IntersectRects(TRealRect& r, const TRealRect& a, const TRealRect& b)
{
    const TBounds ba = Bounds(a);
    const TBounds bb = Bounds(b);
    if (!Overlap(ba, bb))
        return false;
    const double xMin = std::max(ba.XMin, bb.XMin);
    const double xMax = std::min(ba.XMax, bb.XMax);
    const double yMin = std::max(ba.YMin, bb.YMin);
    const double yMax = std::min(ba.YMax, bb.YMax);
    const bool xAscending = a.Left <= a.Right;
    const bool yAscending = a.Top <= a.Bottom;
    r.Left = xAscending ? xMin : xMax;
    r.Right = xAscending ? xMax : xMin;
    r.Top = yAscending ? yMin : yMax;
    r.Bottom = yAscending ? yMax : yMin;
    return true;
}

bool SegmentIntersectsRect(const TRealPointRec& p1, const TRealPointRec& p2, const TRealRect& r)
{
    const TBounds b = Bounds(r);
    if (!Overlap(Bounds(p1, p2), b))
        return false;
    if (PointInRect(p1, r) || PointInRect(p2, r))
        return true;
    const TRealPointRec c[4] = {{b.XMin, b.YMin}, {b.XMax, b.YMin}, {b.XMax, b.YMax}, {b.XMin, b.YMax}};
    for (int i = 0; i < 4; ++i) {
        if (SegmentsTouch(p1, p2, c[i], c[(i + 1) % 4]))
            return true;
    }
    return false;
}

int LineIntersection(TRealPointRec& point, const TRealPointRec& l1a, const TRealPointRec& l1b,
                     const TRealPointRec& l2a, const TRealPointRec& l2b)
{
    const double dx1 = l1b.X - l1a.X;
    const double dx2 = l2b.X - l2a.X;
    const bool vertical1 = std::abs(dx1) <= kVerticalDx;
    const bool vertical2 = std::abs(dx2) <= kVerticalDx;
    if (vertical1 && vertical2)
        return std::abs(l1a.X - l2a.X) <= kVerticalDx ? liCoincide : liNone;
    TRealPointRec p;
    if (vertical1 || vertical2) {
        const TRealPointRec& va = vertical1 ? l1a : l2a;
        const TRealPointRec& a = vertical1 ? l2a : l1a;
        const TRealPointRec& b = vertical1 ? l2b : l1b;
        p = {va.X, a.Y + (b.Y - a.Y) / (b.X - a.X) * (va.X - a.X)};
    } else {
        const double k1 = (l1b.Y - l1a.Y) / dx1;
        const double k2 = (l2b.Y - l2a.Y) / dx2;
        const double c1 = l1a.Y - k1 * l1a.X;
        const double c2 = l2a.Y - k2 * l2a.X;
        try {
            p.X = CheckedDivide(c2 - c1, k1 - k2);
        } catch (const EMathError&) {
            return IsNearEqual(c1, c2) ? liCoincide : liNone;
        }
        p.Y = k1 * p.X + c1;
    }
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        return liNone;
    point = p;
    return liPoint;
}

bool PointInPolygon(const TRealPointRec& p, std::span<const TRealPointRec> points)
{
    bool inside = false;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const TRealPointRec& a = points[i];
        const TRealPointRec& b = points[(i + n - 1) % n];
        const bool encloses = (a.Y >= p.Y && b.Y < p.Y) || (b.Y >= p.Y && a.Y < p.Y);
        if (encloses && a.Y != b.Y && InterpolateLinear(p.Y, a.Y, b.Y, a.X, b.X) < p.X)
            inside = !inside;
    }
    return inside;
}

void ClipPolygonToRect(std::span<const TRealPointRec> points, const TRealRect& r,
                       TRealPointRecArrDyn& result)
{
    const TBounds b = Bounds(r);
    result.assign(points.begin(), points.end());
    result = ClipByEdge(result, true, b.XMin, true);
    result = ClipByEdge(result, true, b.XMax, false);
    result = ClipByEdge(result, false, b.YMin, true);
    result = ClipByEdge(result, false, b.YMax, false);
}

bool FitsGDIRange(std::span<const qint64> values)
{
    return std::all_of(values.begin(), values.end(),
                       [](qint64 v) { return -kGDIRangeLimit <= v && v <= kGDIRangeLimit; });
}

void FitRectToAspect(QRect& r, const TRealRect& world, bool shrink, bool centre)
{
    double q;
    try {
        q = CheckedDivide(std::abs(world.Right - world.Left), std::abs(world.Bottom - world.Top));
    } catch (const EMathError&) {
        r.setBottom(r.top());
        return;
    }
    if (q == 0) {
        r.setRight(r.left());
        return;
    }
    const double w = RectWidth(r);
    const double h = RectHeight(r);
    const double f = h * q; // width that matches the height
    const double b = w / q; // height that matches the width
    const bool newHeight = w <= f;
    if (shrink && centre) {
        if (newHeight) {
            r.setTop(int(Round((r.top() + r.bottom() - b) / 2)));
            r.setBottom(r.top() + int(Round(b)));
        } else {
            r.setLeft(int(Round((r.left() + r.right() - f) / 2)));
            r.setRight(r.left() + int(Round(f)));
        }
    } else if (newHeight == shrink) {
        // Shrinking a too tall rectangle, or enlarging a too wide one: the
        // height follows the width.
        r.setBottom(r.top() + int(Round(b)));
    } else {
        r.setRight(r.left() + int(Round(f)));
    }
}

int RectWidth(const QRect& r)
{
    return r.right() - r.left() + 1;
}

int RectHeight(const QRect& r)
{
    return r.bottom() - r.top() + 1;
}
