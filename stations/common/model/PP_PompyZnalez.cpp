/*
 * Rates found pumps by their flow in the station, which decides the style of a row.
 */
#include "PP_PompyZnalez.h"

#include "PP_ZadU.h"
#include "pump/Pompa.h"

double StationDutyFlow(TPP_Zad& task, TPompa& pump)
{
    const double f = task.GetParallelPumps();
    if (f == 1.0)
        return pump.Qr;
    const double qw = task.GetQw();
    // The destructor puts Qw back on every way out, an exception from the search included. Two
    // pumps at Qw = 30 are searched at 15.
    struct TRestore {
        TPP_Zad& task;
        double qw;
        ~TRestore() { task.SetQw(qw); }
    } restore{task, qw};
    task.SetQw(qw / f);
    double q = 0, h = 0;
    // With no duty point, -1 falls below any least flow of 0 or more.
    return pump.FindWorkPoint(task.GetCharSel(), q, h) ? q : -1;
}

TFoundPumpStyle FoundPumpStyle(TPP_Zad& task, int index)
{
    TFoundPumpStyle style;
    TPompa* pump = task.GetPompa(index);
    if (!pump)
        return style;
    style.tooSmall = StationDutyFlow(task, *pump) < task.GetQMinPompy();
    style.chosen = index == task.GetNumerWybranejPompy();
    return style;
}

QString ChosenPumpLabel(const TPP_Zad* task)
{
    const TPompa* pump = task ? task->GetSelectedPompa() : nullptr;
    return pump ? QStringLiteral("Wybrana pompa: %1").arg(pump->GetNazwa()) : QString();
}
