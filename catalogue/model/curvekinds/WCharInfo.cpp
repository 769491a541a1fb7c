/*
 * Keeps a curve copy with the diagram item and drawer that show it, and tests whether a rectangle
 * touches the curve. Assign refills the copy and replaces the drawer; HitTest walks the copy's H
 * curve in chords one pixel step wide.
 */
#include "curvekinds/WCharInfo.h"

#include "DiagFunction.h"
#include "curvekinds/FuncDiagFun.h"
#include "PlaneGeometry.h"
#include "curvekinds/SZCharDataCopy.h"
#include "SpecDrawData.h"

namespace {
// A walk one pixel at a time stops here whatever the zoom.
constexpr int kMaxSteps = 1000000;
} // namespace

TWCharInfo::TWCharInfo(TComponent* owner)
    : TComponent(owner), curve_(new TSZCharDataCopy(this)), diagFunction_(new TDiagFunction(this))
{
}

void TWCharInfo::Assign(TPersistent* source)
{
    auto* func = qobject_cast<TFuncCharData*>(source);
    if (!func) {
        TComponent::Assign(source);
        return;
    }
    curve_->Assign(func);
    delete drawer_; // a copy assigned again keeps one drawer
    drawer_ = static_cast<TFuncDiagFun*>(curve_->CreateDiagFun(QStringLiteral("H"), diagFunction_));
    if (drawer_)
        drawer_->SetThick(false);
}

bool TWCharInfo::HitTest(const TRealRect& r)
{
    const TSpecDrawData* drawData = diagFunction_->GetDrawData();
    if (!drawData)
        return false;
    const double step = drawData->GetPixelStep();
    // Negated so that a NaN step is refused along with zero and negative ones.
    if (!(step > 0))
        return false;
    const double qMax = curve_->GetQMax();
    double q = curve_->GetQMin();
    TRealPointRec prev{q, curve_->GetH(q)};
    // The start of the chord is what is tested, so the end is covered: from 0 to 1.2 with step
    // 0.5, the last chord runs from 1 to 1.5.
    for (int i = 0; qMax >= q && i < kMaxSteps; ++i) {
        const double next = q + step;
        // A tiny step added to a large q may leave it unchanged, and the walk would stand still.
        if (!(next > q))
            break;
        q = next;
        const TRealPointRec point{q, curve_->GetH(q)};
        if (SegmentIntersectsRect(prev, point, r))
            return true;
        prev = point;
    }
    return false;
}
