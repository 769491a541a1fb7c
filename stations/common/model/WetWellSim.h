#pragma once
// The wet-well simulation of a station: each step of 10 s the station's
// rule switches the pumps for the level, the stored volume takes the inflow
// and loses the pumped flow, and the step's inflow, pump state and level
// are kept as samples; a run pauses after each simulated hour. The window
// steps it from a timer; tests step it directly. Running, paused, stopped
// and "close when the run has stopped" are states of the object.
#include "PPS_SymU.h"

#include <optional>

#include <QPen>
#include <QString>
#include <vector>

// What a station gives the simulation; levels above the tank's bottom [m],
// flows [m3/h].
class TWetWellStation {
public:
    virtual ~TWetWellStation() = default;
    virtual double Qs() const = 0;
    virtual double Hmin() const = 0;
    virtual double Hmax() const = 0;
    virtual double Hal() const = 0;
    virtual int PumpCount() const = 0;
    virtual double TankDiameter() const = 0;  // m
    // The pumped flow at a level, advancing the station's switching.
    virtual double ControlStep(double level) = 0;
    // Pump 1 counts 1, pump 2 counts 2, pump 3 counts 4.
    virtual int StateCode() const = 0;
    virtual void ResetControl() = 0;
    // Levels are drawn at this share of their value (1: at their true height).
    virtual double LevelScale() const { return 0.8; }
    // The STOP level of the second pump (MIN 2) of a station that switches
    // its pumps at two pairs of levels; none by default.
    virtual std::optional<double> Hmin2() const { return std::nullopt; }
    // The top of the level axis: the alarm level unless the station says more.
    virtual double LevelAxisTop() const { return Hal(); }
    // START levels of the second and third pumps where a station has them.
    virtual std::vector<double> MoreStartLevels() const { return {}; }
    // The grey lines across the tank picture, at the switching levels and
    // the alarm level unless the station says other levels.
    virtual QPen TankLinePen() const { return QPen(QColor(170, 170, 170), 1); }
    virtual std::vector<double> TankLineLevels() const;
    // MIN, MAX, MIN 2 and further START levels where the station has them.
    std::vector<double> SwitchLevels() const;
    // The pen of the level reference lines on the charts.
    virtual int LevelLineWidth() const { return 1; }
    // A running pump as a bar over the lower half of its row, a stopped one
    // as a line along the row's foot; else a running pump as a one-pixel
    // line through the middle of its row and nothing for a stopped one.
    virtual bool PumpRunsAsBars() const { return true; }
    // The clock's time of day: "HH:mm" or with seconds.
    virtual QString ClockFormat() const { return QStringLiteral("HH:mm"); }
};

// The darker grey and wider pen of the tank lines of some stations.
inline QPen WideTankLinePen() { return QPen(QColor(128, 128, 128), 2); }

class TWetWellSim : public TPPS_Sym {
public:
    enum class TState { Paused, Running, Stopped };

    // capacity: samples kept (at most TPPS_Sym::SampleCount); dt: step [s].
    TWetWellSim(TWetWellStation& station, int capacity, double dt);

    // Axis ranges from the station: inflow 0..2 Qs, level 0..Hal, pump rows.
    void UpdateScales();
    // An empty well (V = 0, h = 0) at hour 0 with every pump stopped.
    void Reset();
    // A new run from the reset state.
    void Start();
    // "Stop" of the window: the hour goes on at Resume with its samples.
    void Pause();
    // After a completed hour the charts start empty from the level reached.
    void Resume();
    // The window closes: no further step.
    void Stop();
    // One step while running; false when not running. A step that
    // completes the hour pauses the run.
    bool Step();

    TState State() const { return state_; }
    bool IsRunning() const { return state_ == TState::Running; }
    int StoredSamples() const { return n_; }
    int Capacity() const { return capacity_; }
    int Hours() const { return hours_; }
    // Percent of Qs flowing in, 20..200.
    int InflowPercent = 100;
    // The time of day of the simulation clock.
    QString ClockText() const;
    double TimeToX(double t) const;
    TWetWellStation& Station() const { return station_; }
    // Set by the window's close request during a run.
    bool CloseAfterRun = false;

private:
    TWetWellStation& station_;
    int capacity_;
    int n_ = 0;
    int hours_ = 0;
    TState state_ = TState::Paused;
};
