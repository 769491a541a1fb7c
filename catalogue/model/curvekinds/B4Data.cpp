/*
 * Loads a closed outline of cubic segments from a curve record and answers whether a duty point
 * lies inside it. Loading fills the segments and then their extents, which the range getters, the
 * point test and the drawer's Y range all read. Code that adds or edits segments itself must call
 * CalcExtents afterwards. The point test flattens each segment into chords and counts those
 * crossed, so segment order does not matter but gaps in the outline would spoil the count.
 */
#include "curvekinds/B4Data.h"

#include "curvekinds/B4HDiagFun.h"
#include "DataSet.h"
#include "DiagFunction.h"
#include "IPumpCharSel.h"
#include "ZxMath.h"
#include "curvekinds/CurveRecord.h"

#include <algorithm>

namespace {

// The initializer runs for its side effect, registering the class under its kind name; the bool
// merely gives it a place at namespace scope.
const bool B4DataRegistered = [] {
    RegisterCharDataClass<TB4Data>(QStringLiteral("B4"));
    return true;
}();

constexpr int kChordsPerSegment = 16;
constexpr double kNoMinimum = 10000000;

// Point of the cubic at t by repeated linear interpolation (de Casteljau).
TRealPointRec BezierPoint(const TB4Segment& s, double t)
{
    std::array<TRealPointRec, 4> p = s.P;
    // Going upwards in i lets the array be overwritten in place: p[i + 1] still holds the previous
    // level when p[i] is computed.
    for (int level = 3; level > 0; --level)
        for (int i = 0; i < level; ++i)
            p[i] = {p[i].X + (p[i + 1].X - p[i].X) * t, p[i].Y + (p[i + 1].Y - p[i].Y) * t};
    return p[0];
}

// A chord counts when hw lies in [y1, y2) rising or (y2, y1] falling and
// the chord reaches hw at a flow not above qw.
bool Crosses(const TRealPointRec& a, const TRealPointRec& b, double qw, double hw)
{
    // A chord includes its start and excludes its end, so a joint passed through in one direction
    // counts once. Flat chords count as neither, which also keeps the interpolation from dividing
    // by zero. For a chord from (10, 20) to (20, 40) and hw 30, the crossing is at flow 15.
    const bool rising = a.Y <= hw && hw < b.Y;
    const bool falling = b.Y < hw && hw <= a.Y;
    if (!rising && !falling)
        return false;
    return InterpolateLinear(hw, a.Y, b.Y, a.X, b.X) <= qw;
}

} // namespace

TB4Data::TB4Data(TComponent* owner) : TPompCharData(owner) {}

TB4Segment& TB4Data::AddSegment()
{
    // The reference is valid only until the next AddSegment, which may reallocate the vector.
    segments_.emplace_back();
    return segments_.back();
}

void TB4Data::LoadFromDataSet(TDataSet* h)
{
    const int n = RecordCount(h, QStringLiteral("odcinków"));
    const int first = FirstPointField(h, 8 * qint64(n));
    const auto pt = [&](int k) { return PointValue(h, first + k - 1); };
    segments_.clear();
    // With n = 2, segment 1 takes its ends from PT1, PT2 and PT5, PT6, and its inner points from
    // PT9, PT10 and PT13, PT14; 16 fields are used in all.
    for (int k = 1; k <= n; ++k) {
        TB4Segment& s = AddSegment();
        s.P[0] = {pt(2 * k - 1), pt(2 * n + 2 * k - 1)};
        s.P[3] = {pt(2 * k), pt(2 * n + 2 * k)};
        s.P[1] = {pt(4 * n + 2 * k - 1), pt(6 * n + 2 * k - 1)};
        s.P[2] = {pt(4 * n + 2 * k), pt(6 * n + 2 * k)};
    }
    CalcExtents();
}

void TB4Data::CalcExtents()
{
    xMax_ = yMax_ = 0;
    xMin_ = yMin_ = kNoMinimum;
    // A Bezier curve stays within the hull of its control points, so these extents enclose the
    // outline though they may be larger than it.
    for (const TB4Segment& s : segments_)
        for (const TRealPointRec& p : s.P) {
            xMin_ = std::min(xMin_, p.X);
            xMax_ = std::max(xMax_, p.X);
            yMin_ = std::min(yMin_, p.Y);
            yMax_ = std::max(yMax_, p.Y);
        }
}

bool TB4Data::Contains(double qw, double hw) const
{
    if (qw < GetWorkQMin() || qw > GetWorkQMax() || hw < yMin_ || hw > yMax_)
        return false;
    int crossings = 0;
    for (const TB4Segment& s : segments_) {
        TRealPointRec from = s.P[0];
        for (int i = 1; i <= kChordsPerSegment; ++i) {
            const TRealPointRec to = BezierPoint(s, double(i) / kChordsPerSegment);
            crossings += Crosses(from, to, qw, hw);
            from = to;
        }
    }
    return crossings % 2 == 1;
}

bool TB4Data::FindWorkPoint(IPumpCharSel* sel, double& q, double& h)
{
    const double qw = sel->GetQw(), hw = sel->GetHw();
    if (!Contains(qw, hw))
        return false;
    q = qw;
    h = hw;
    return true;
}

TDiagFunDrawer* TB4Data::CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction)
{
    if (kind.toUpper() != u"H")
        return nullptr;
    auto* drawer = new TB4HDiagFun(diagramFunction);
    drawer->SetCharData(this);
    diagramFunction->SetDrawer(drawer);
    // Reads yMax_, so the extents must be up to date before a drawer is created.
    drawer->AdjustMaxYR(GetHMax());
    return drawer;
}
