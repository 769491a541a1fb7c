#include "motors/MotorCurveSet.h"

#include "curvekinds/RealFunctObject.h"
#include "ZxMath.h"

#include <cmath>

namespace {

double At(const TRealFunctObject* fun, double p) { return fun ? fun->Value(p) : 0.0; }

} // namespace

double MotCurveN(const TMotorCurveSet& r, double p) { return At(r.N, p); }
double MotCurveI(const TMotorCurveSet& r, double p) { return At(r.I, p); }
double MotCurveCosFi(const TMotorCurveSet& r, double p) { return At(r.CosFi, p); }

double MotCurveEta(const TMotorCurveSet& r, double p)
{
    return CheckedDivide(1000 * p, std::sqrt(3.0) * r.U * MotCurveI(r, p) * MotCurveCosFi(r, p));
}

int GetSyncSpeed(int freq, double n)
{
    if (freq != 50)
        return 0;
    // Upper bounds of rated speed and the synchronous speed each belongs to.
    static constexpr struct { double upTo; int sync; } kSteps[] = {
        {300, 0}, {500, 500}, {600, 600}, {750, 750}, {1000, 1000}, {1500, 1500}, {3000, 3000}};
    for (const auto& step : kSteps)
        if (n <= step.upTo)
            return step.sync;
    return 0;
}
