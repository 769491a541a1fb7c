/*
 * Evaluates the motor curves at a given load and maps rated speeds to synchronous ones. A missing
 * curve counts as 0, which makes the efficiency divisor 0 as well.
 */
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
    // The load comes in kW, so 1000 turns it into the watts of the divisor.
    return CheckedDivide(1000 * p, std::sqrt(3.0) * r.U * MotCurveI(r, p) * MotCurveCosFi(r, p));
}

namespace {

// Upper bounds of rated speed at 50 Hz and the synchronous speed each belongs to.
constexpr struct {
    double upTo;
    int sync;
} kSyncSteps[] = {{300, 0}, {500, 500}, {600, 600}, {750, 750}, {1000, 1000}, {1500, 1500}, {3000, 3000}};

} // namespace

int GetSyncSpeed(int freq, double n)
{
    if (freq != 50)
        return 0;
    // Bounds are inclusive and ascending, so the first fit counts: 1450 passes 1000 and gives
    // 1500.
    for (const auto& step : kSyncSteps)
        if (n <= step.upTo)
            return step.sync;
    return 0;
}

double SyncSpeedFloor(int freq, int sync)
{
    double floor = 0;
    // floor trails one step behind: for 1500 it holds 1000, the bound of the step before.
    for (const auto& step : kSyncSteps) {
        if (freq == 50 && step.sync == sync)
            return floor;
        floor = step.upTo;
    }
    return 0;
}
