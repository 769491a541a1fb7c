/*
 * Advances the well in fixed steps and keeps the samples that the charts draw. Start resets and
 * runs; each Step asks the station for the pumped flow, balances the volume and stores a sample,
 * until a full hour pauses the run and Resume begins the next.
 */
#include "WetWellSim.h"

#include <QTime>
#include <algorithm>
#include <cmath>

std::vector<double> TWetWellStation::SwitchLevels() const
{
    std::vector<double> levels{Hmin(), Hmax()};
    if (std::optional<double> h = Hmin2())
        levels.push_back(*h);
    for (double h : MoreStartLevels())
        levels.push_back(h);
    return levels;
}

std::vector<double> TWetWellStation::TankLineLevels() const
{
    std::vector<double> levels = SwitchLevels();
    levels.push_back(Hal());
    return levels;
}

TWetWellSim::TWetWellSim(TWetWellStation& station, int capacity, double dt)
    : station_(station), capacity_(std::clamp(capacity, 1, TPPS_Sym::SampleCount))
{
    TimeStep = dt;
    UpdateScales();
}

void TWetWellSim::UpdateScales()
{
    InflowTop = 2 * station_.Qs();
    InflowBottom = 0;
    LevelTop = station_.LevelAxisTop();
    LevelBottom = 0;
    PumpRowTop = station_.PumpCount();
    PumpRowBottom = 0;
    TimeEnd = 3600;
    TimeStart = 0;
}

void TWetWellSim::Reset()
{
    Volume = Level = TimeInHour = 0;
    hours_ = 0;
    n_ = 0;
    station_.ResetControl();
}

void TWetWellSim::Start()
{
    Reset();
    state_ = TState::Running;
}

void TWetWellSim::Pause()
{
    if (state_ == TState::Running)
        state_ = TState::Paused;
}

void TWetWellSim::Resume()
{
    // Resume can't leave the stopped state; only Start does.
    if (state_ == TState::Stopped)
        return;
    // Zero time here means a completed hour, so its samples are dropped; a pause within the hour
    // keeps them.
    if (TimeInHour == 0)
        n_ = 0;
    state_ = TState::Running;
}

void TWetWellSim::Stop()
{
    state_ = TState::Stopped;
}

bool TWetWellSim::Step()
{
    if (state_ != TState::Running)
        return false;
    const double qOut = station_.ControlStep(Level);
    const double qIn = InflowPercent * station_.Qs() / 100;
    // Flows are per hour: 36 m3/h net over 10 s adds 0.1 m3.
    Volume += (qIn - qOut) / 3600 * TimeStep;
    const double d = station_.TankDiameter();
    // Volume counts from the MIN level, so zero volume gives Hmin().
    Level = Volume / (M_PI * d * d / 4) + station_.Hmin();
    // The arrays are never overrun: an hour needs 360 places of the 801.
    if (n_ < capacity_) {
        InflowSamples[size_t(n_)] = qIn;
        StateSamples[size_t(n_)] = station_.StateCode();
        LevelSamples[size_t(n_)] = Level;
        ++n_;
    }
    TimeInHour += TimeStep;
    // The tolerance absorbs rounding in the summed steps, which could otherwise cost an extra
    // step.
    if (TimeInHour >= TimeEnd - 1e-9) {
        TimeInHour = 0;
        ++hours_;
        state_ = TState::Paused;
    }
    return true;
}

QString TWetWellSim::ClockText() const
{
    // Wraps at midnight: 25 hours and 600 s show as 01:10.
    const int seconds = int(std::lround(hours_ * 3600.0 + TimeInHour)) % 86400;
    return QTime(0, 0).addSecs(seconds).toString(station_.ClockFormat());
}

double TWetWellSim::TimeToX(double t) const
{
    return LinMap(t, TimeStart, TimeEnd, PumpChartRect.left() + 1, PumpChartRect.left() + PumpChartRect.width());
}
