/*
 * Start alone marks a pump as running and as the last one, so the turn goes on correctly after
 * StartUpTo as well as StartNext.
 */
#include "PumpRotation.h"

void TPumpRotation::Start(int pump)
{
    running_[std::size_t(pump - 1)] = true;
    last_ = pump;
}

void TPumpRotation::StartNext(int count)
{
    const int next = last_ >= count ? 1 : last_ + 1;
    Start(next);
}

void TPumpRotation::StartUpTo(int upTo)
{
    for (int pump = 1; pump <= upTo; ++pump)
        if (!Running(pump))
            Start(pump);
}

int TPumpRotation::RunningCount() const
{
    int n = 0;
    for (bool r : running_)
        n += r ? 1 : 0;
    return n;
}
