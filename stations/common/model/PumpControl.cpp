/*
 * Offers two switching rules over the same state, Step with one start level and StepStaged with a
 * level per pump. Both remember which pumps run and which started last, and every start passes
 * through StartPump, so the turn stays right whichever rule caused it. Between the levels nothing
 * is switched, which keeps a running pump on until the stop level.
 */
#include "PumpControl.h"

#include <algorithm>

void TPumpControl::StartPump(int pump)
{
    running[size_t(pump - 1)] = true;
    lastStarted = pump;
}

void TPumpControl::StartPair()
{
    // After 1: 2 and 3 (3 counts as started last); after 2: 1 and 3 (then
    // 1); after 3: 1 and 2 (then 2). The second of each pair starts last.
    static constexpr int kPairs[3][2] = {{2, 3}, {3, 1}, {1, 2}};
    const auto& pair = kPairs[std::clamp(lastStarted, 1, 3) - 1];
    StartPump(pair[0]);
    StartPump(pair[1]);
}

void TPumpControl::StartNext(int liPomp)
{
    // The comparison is >= so that a last pump of 3 wraps to 1 when just two pumps take turns.
    StartPump(lastStarted >= liPomp ? 1 : lastStarted + 1);
}

int TPumpControl::RunningCount() const
{
    return int(std::count(running.begin(), running.end(), true));
}

void TPumpControl::StartAll(int liPomp)
{
    for (int pump = 1; pump <= liPomp; ++pump)
        if (!running[size_t(pump - 1)])
            StartPump(pump);
}

double TPumpControl::Step(double level, int liPomp, const TPumpLevels& levels, const std::array<double, 3>& qc,
                          TTurnAfterThird afterThird)
{
    liPomp = std::clamp(liPomp, 1, 3);
    double flow = lastFlow;
    const bool idle = std::none_of(running.begin(), running.end(), [](bool r) { return r; });
    if (level > levels.hMax) {
        if (liPomp == 1) {
            StartPump(1);
            flow = qc[0];
        } else if (idle && liPomp == 2 && lastStarted == 3 && afterThird == TTurnAfterThird::PassTurnOnly) {
            // The flow stays as it was in this step; at the next one the branch below finds 2 as
            // the last pump and starts pump 1.
            lastStarted = 2;
        } else if (idle && liPomp == 2) {
            StartPump(lastStarted == 1 ? 2 : 1);
            flow = qc[0];
        } else if (idle) {
            StartPair();
            flow = qc[1];
        }
    }
    if (level > levels.hAl) {
        alarm = true;
        if (liPomp > 1) {
            StartAll(liPomp);
            flow = qc[size_t(liPomp - 1)];
        }
    }
    // Between hMax and hAl the alarm keeps its value, so it doesn't flicker around the alarm
    // level.
    if (level < levels.hMax)
        alarm = false;
    if (level < levels.hMin) {
        running = {false, false, false};
        flow = 0;
    }
    lastFlow = flow;
    return flow;
}

double TPumpControl::StepStaged(double level, int liPomp, const std::array<double, 3>& starts, double hMin,
                                const std::array<double, 3>& qc)
{
    const int count = std::clamp(liPomp, 1, 3);
    if (level > starts[0] && RunningCount() == 0)
        StartNext(count);
    // The count is taken anew after the first start, so a level that jumps past starts[1] brings
    // on two pumps in one step.
    if (count == 3 && level > starts[1] && RunningCount() < 2)
        StartNext(3);
    if (level > starts[size_t(count - 1)])
        StartAll(count);
    if (level < hMin)
        StopAll();
    const int running = RunningCount();
    lastFlow = running == 0 ? 0 : qc[size_t(running - 1)];
    return lastFlow;
}

int TPumpControl::StateCode() const
{
    return (running[0] ? 1 : 0) + (running[1] ? 2 : 0) + (running[2] ? 4 : 0);
}
