/*
 * Outlines the tolerance rectangle in world coordinates, leaving the conversion to drawData.
 */
#include "overlays/TolDiagFun.h"

#include "SpecDrawData.h"

void TTolDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!drawData.Canvas)
        return;
    drawData.Canvas->setBrush(drawData.Canvas->pen().color());
    // The tolerances are factors: X = 100 with QMinTol 0.9 gives q1 = 90.
    const double q1 = X * QMinTol, q2 = X * QMaxTol, h1 = Y * HMinTol, h2 = Y * HMaxTol;
    drawData.MoveTo(q1, h1);
    drawData.LineTo(q2, h1);
    drawData.LineTo(q2, h2);
    drawData.LineTo(q1, h2);
    drawData.LineTo(q1, h1);
}
