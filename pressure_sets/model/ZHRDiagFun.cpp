/*
 * Draws a family of curves from one curve data object by changing its running count and repeating
 * the inherited drawing. The GetValue overrides read that same object, and give 0 without it.
 */
#include "ZHRDiagFun.h"

#include "ZestCharData.h"

#include <QScopeGuard>

TZestCharData* TZHRDiagFun::Zest() const { return qobject_cast<TZestCharData*>(GetCharData()); }

void TZHRDiagFun::DrawFunction(TSpecDrawData& drawData, bool mono)
{
    TZestCharData* data = Zest();
    if (!data)
        return;
    auto* regul = qobject_cast<TZHRRegulCharData*>(data);
    const int count = data->ActiveCount;
    const double speed = regul ? regul->Speed : 1.0;
    // The guard also runs when drawing throws, so the shared data never keeps a half-finished
    // count.
    const auto restore = qScopeGuard([&] {
        data->ActiveCount = count;
        if (regul)
            regul->Speed = speed;
    });
    if (regul)
        regul->Speed = 1.0;
    for (int n = 1; n <= data->TotalCount; ++n) {
        data->ActiveCount = n;
        TFuncDiagFun::DrawFunction(drawData, mono);
    }
}

double THZHRDiagFun::GetValue(double q) { return Zest() ? Zest()->GetH(q) : 0; }
double TPZHRDiagFun::GetValue(double q) { return Zest() ? Zest()->GetP(q) : 0; }
double TNPSHZHRDiagFun::GetValue(double q) { return Zest() ? Zest()->GetNPSH(q) : 0; }
double TETAZHRDiagFun::GetValue(double q) { return Zest() ? Zest()->GetETA(q) : 0; }
