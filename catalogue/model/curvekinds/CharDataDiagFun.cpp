/*
 * Keeps a drawer's Y range top across changes of diagram function, and lets other drawers run
 * DrawFunction.
 */
#include "curvekinds/CharDataDiagFun.h"

#include "curvekinds/PompCharData.h"

TCharDataDiagFun::TCharDataDiagFun(TComponent* owner) : TDiagFunDrawer(owner) {}

void TCharDataDiagFun::SetMaxYR(double value)
{
    maxYR_ = value;
    TDiagFunDrawer::SetMaxYR(value);
}

void TCharDataDiagFun::SetDiagFunction(TDiagFunction* fn)
{
    TDiagFunDrawer::SetDiagFunction(fn);
    // Must follow the base call, so that the remembered top is what remains set.
    TDiagFunDrawer::SetMaxYR(maxYR_);
}

void DrawDiagFun(TDiagFun* drawer, TSpecDrawData& drawData, bool mono)
{
    drawer->DrawFunction(drawData, mono);
}
