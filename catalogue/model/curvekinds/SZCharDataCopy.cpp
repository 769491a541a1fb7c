/*
 * Turns a function curve into an independent spline curve, through the source's own CopyTo or by
 * sampling its H, P and NPSH. Both ways drop the old points first and take over the allowed range
 * last.
 */
#include "curvekinds/SZCharDataCopy.h"

#include <algorithm>

namespace {
constexpr int kSamples = 15;
}

TSZCharDataCopy::TSZCharDataCopy(TComponent* owner) : TSZCharData(owner) {}

void TSZCharDataCopy::Assign(TPersistent* source)
{
    auto* func = qobject_cast<TFuncCharData*>(source);
    if (!func) {
        TSZCharData::Assign(source);
        return;
    }
    FreePoints();
    if (qobject_cast<TSZCharData*>(func))
        func->CopyTo(this);
    else
        Sample(func, func->GetQMin(), func->GetQMax());
    TakeWorkRange(func);
}

void TSZCharDataCopy::AssignRange(TFuncCharData* source, double qFrom, double qTo)
{
    FreePoints();
    Sample(source, qFrom, qTo);
    TakeWorkRange(source);
}

void TSZCharDataCopy::Sample(const TFuncCharData* source, double qFrom, double qTo)
{
    CreatePoints(kSamples);
    TLpktFiz* points = Points();
    for (int i = 1; i <= kSamples; ++i) {
        // 15 samples make 14 steps: from 0 to 28, i = 1 gives 0, i = 2 gives 2 and i = 15 gives
        // 28.
        const double q = qFrom + (qTo - qFrom) * (i - 1) / (kSamples - 1);
        points->SetQ(i, q);
        points->SetH(i, source->GetH(q));
        points->SetP(i, source->GetP(q));
        points->SetNPSH(i, source->GetNPSH(q));
    }
    SetRangeFromPoints();
    PrepareSplines();
}

void TSZCharDataCopy::TakeWorkRange(const TFuncCharData* source)
{
    // Clipped to the curve: 5 to 50 allowed on a curve of 10 to 40 becomes 10 to 40.
    workQMin_ = std::max(source->GetWorkQMin(), source->GetQMin());
    workQMax_ = std::min(source->GetWorkQMax(), source->GetQMax());
}
