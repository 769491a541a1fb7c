/*
 * Hands each segment's four control points to the drawing target unflattened.
 */
#include "curvekinds/B4HDiagFun.h"

#include "curvekinds/B4Data.h"
#include "SpecDrawData.h"

TB4HDiagFun::TB4HDiagFun(TComponent* owner) : TCharDataDiagFun(owner) {}

void TB4HDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    // Null for another kind of data or data already destroyed.
    const auto* data = qobject_cast<const TB4Data*>(GetCharData());
    if (!GetIsOn() || !data)
        return;
    for (int i = 0; i < data->SegmentCount(); ++i)
        drawData.Bezier(data->GetSegment(i).P);
}
