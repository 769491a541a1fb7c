/*
 * Builds, draws and hit-tests the area covered by a list of curves. SetCharList caches the curves'
 * end points sorted by head and drops the old polygon; BuildArea then makes a new one from those
 * points and the two envelopes, sampled once per pixel step. DrawFunction rebuilds it when the
 * step has changed, whereas HitTest works on the polygon last built, and builds one itself only
 * for a filled area that is still empty.
 */
#include "curvekinds/ObszWCharDiagFun.h"

#include "PlaneGeometry.h"
#include "curvekinds/SZCharDataCopy.h"
#include "SpecDrawData.h"
#include "curvekinds/WCharList.h"

#include <algorithm>

namespace {
// An envelope walked one pixel at a time stops here whatever the zoom.
constexpr int kMaxSteps = 1000000;
constexpr int kAreaCapacity = 100;

bool Covers(const TSZCharDataCopy* c, double q) { return c->GetWorkQMin() <= q && q <= c->GetWorkQMax(); }
} // namespace

TObszWCharDiagFun::TObszWCharDiagFun(TComponent* owner) : TDiagFunDrawer(owner) {}

bool TObszWCharDiagFun::HasCurves() const { return list_ && list_->Count() > 0; }

void TObszWCharDiagFun::SetCharList(TWCharList* list)
{
    list_ = list;
    start_.clear();
    end_.clear();
    area_.clear();
    if (!list_)
        return;
    for (int i = 0; i < list_->Count(); ++i) {
        const TWCharInfo* info = list_->GetInfo(i);
        if (!info)
            continue;
        const TSZCharDataCopy* c = info->Curve();
        start_.push_back({c->GetWorkQMin(), c->GetH(c->GetWorkQMin())});
        end_.push_back({c->GetWorkQMax(), c->GetH(c->GetWorkQMax())});
    }
    SortRealPoints(start_, int(start_.size()), 'Y');
    SortRealPoints(end_, int(end_.size()), 'Y');
}

// Curves that do not reach q are left out. With heads 30 and 34 at a flow both cover the result is
// 34; where no curve covers q it is 0.
double TObszWCharDiagFun::UpperH(double q) const
{
    double h = 0;
    for (int i = 0; i < list_->Count(); ++i)
        if (const TWCharInfo* info = list_->GetInfo(i); info && Covers(info->Curve(), q))
            h = std::max(h, info->Curve()->GetH(q));
    return h;
}

// Starts from the first curve's head even where that curve does not reach q.
double TObszWCharDiagFun::LowerH(double q) const
{
    bool started = false;
    double h = 0;
    for (int i = 0; i < list_->Count(); ++i) {
        const TWCharInfo* info = list_->GetInfo(i);
        if (!info)
            continue;
        const double hi = info->Curve()->GetH(q);
        if (!started)
            h = hi, started = true;
        if (Covers(info->Curve(), q))
            h = std::min(h, hi);
    }
    return h;
}

void TObszWCharDiagFun::BuildArea()
{
    area_.clear();
    const TSpecDrawData* drawData = GetDrawData();
    if (start_.empty() || !list_ || !drawData)
        return;
    const double step = drawData->GetPixelStep();
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0))
        return;
    const size_t n = start_.size();
    int count = 0;
    InitRealPointArr(count, kAreaCapacity, area_);
    // The outline runs up the start points, right along the upper envelope, down the end points
    // and back left along the lower one; another order would make its edges cross.
    for (const TRealPointRec& p : start_)
        AddRealPointRec(area_, count, p);
    double q = start_[n - 1].X;
    // The test q + step > q ends the walk when the step is too small to change q. From 10 to 20
    // with step 0.5 it adds 21 points, both ends included.
    for (int i = 0; q <= end_[n - 1].X && i < kMaxSteps && q + step > q; ++i, q += step)
        AddRealPoint(area_, count, q, UpperH(q));
    for (size_t i = n; i-- > 0;)
        AddRealPointRec(area_, count, end_[i]);
    q = end_[0].X;
    for (int i = 0; q >= start_[0].X && i < kMaxSteps && q - step < q; ++i, q -= step)
        AddRealPoint(area_, count, q, LowerH(q));
    // HitTest and the drawing calls go by the array's size, so spare capacity must not remain.
    TrimRealPointArr(area_, count);
    areaStep_ = step;
}

void TObszWCharDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!HasCurves())
        return;
    if (area_.size() <= 2 || drawData.GetPixelStep() != areaStep_)
        BuildArea();
    // Filled first, so that the outline lies on top.
    if (fill_)
        drawData.FillPolygon(area_, GetColor());
    if (outline_ && drawData.Canvas) {
        const TSpecDrawData& frame = drawData.Parent ? *drawData.Parent : drawData;
        QPen pen = drawData.Canvas->pen();
        if (const TScalableDrawUnit* width = GetLineWidth())
            pen.setWidth(std::max(frame.UnitToPixels(*width), 0));
        pen.setColor(outlineColor_);
        drawData.Canvas->setPen(pen);
        drawData.PolygonFrame(area_);
    }
}

bool TObszWCharDiagFun::HitTest(const TRealRect& r, double x, double y)
{
    if (fill_) {
        if (!HasCurves())
            return false;
        if (area_.empty())
            BuildArea();
        return PointInPolygon(TRealPointRec{x, y}, area_);
    }
    if (!outline_)
        return false;
    // The outline is not built here: before the first draw the area is empty and nothing is hit.
    for (size_t i = 1; i < area_.size(); ++i)
        if (SegmentIntersectsRect(area_[i - 1], area_[i], r))
            return true;
    return false;
}

TWCharInfo* TObszWCharDiagFun::FindCharAt(const TRealRect& r) const
{
    if (!list_)
        return nullptr;
    for (int i = list_->Count() - 1; i >= 0; --i)
        if (TWCharInfo* info = list_->GetInfo(i); info && info->HitTest(r))
            return info;
    return nullptr;
}
