// The Kvz task's switching of the pumps in the simulation: a sewage
// station starts its pumps by turn at the switch-on depth and all of them
// at the alarm depth; a rain-water station starts one pump more at each of
// its switch-on depths.
#include "PPS_KvzZad.h"

double TPPS_KvzZad::SimOutflow(double d)
{
    const std::array<double, 3> qc{Duty1.TotalFlow(), Duty2.TotalFlow(), Duty3.TotalFlow()};
    if (IsSewage())
        return control_.Step(d, Li_Pomp, {GetHmax(), GetHal(), GetHmin()}, qc, TTurnAfterThird::PassTurnOnly);
    const double q = control_.StepStaged(d, Li_Pomp, {HMax1, HMax2, HMax3}, GetHmin(), qc);
    if (d > GetHal())
        control_.alarm = true;
    if (d < GetHmax())
        control_.alarm = false;
    return q;
}

void TPPS_KvzZad::ResetControl()
{
    control_.StopAll();
    control_.alarm = false;
    control_.lastFlow = 0;
}
