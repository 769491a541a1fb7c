#pragma once
// A station task seen by the wet-well simulation: the task gives Qs, its
// levels, pump count, tank diameter and switching rule under the same
// names in every station; the simulation keeps 801 samples of 10 s steps.
#include "WetWellChart.h"
#include "WetWellSim.h"

// What the simulation tab of a station window needs of its simulation.
class TStationSim : public TWetWellStation {
public:
    virtual TWetWellSim& Sim() = 0;
    // Where the pump pictures stand in the tank box.
    virtual std::vector<TPumpPlace> PumpPlaces(const QRect& box) const = 0;
    // The tank picture's file (full or empty) and the maker key it is
    // looked up under ("" for the program's picture folder).
    virtual QString TankPictureName(bool full) const = 0;
    virtual QString ProducerKey() const { return {}; }
};

template <class Task>
class TStationWetWell : public TStationSim {
public:
    static constexpr int kSamples = 801;
    static constexpr double kStep = 10;

    explicit TStationWetWell(Task& task) : task_(task), sim_(*this, kSamples, kStep) {}

    TWetWellSim& Sim() override { return sim_; }
    const TWetWellSim& Sim() const { return sim_; }

    double Qs() const override { return task_.Qs; }
    double Hmin() const override { return task_.GetHmin(); }
    double Hmax() const override { return task_.GetHmax(); }
    double Hal() const override { return task_.GetHal(); }
    int PumpCount() const override { return task_.Li_Pomp; }
    double TankDiameter() const override { return task_.GetDZbiornika(); }
    double ControlStep(double level) override { return task_.ControlStep(level); }
    void ResetControl() override { task_.ResetControl(); }

protected:
    Task& task_;

private:
    TWetWellSim sim_;
};

// The tank picture's name prefix: the station's prefix ("ZSedv", "ZPelv")
// and the tank kind ("BB", "BS", "Pol", "St"); empty for another kind.
QString WetWellPicturePrefix(const QString& station, const QString& typZbStr);

// Milliseconds to wait after a step of the Halv and Dorv simulations for
// the speed bar at position (0..100): 100 - position, ten times that below 10.
int SpeedBarDelayMs(int position);

// n pumps in the tank box midway between the bottom and the level hmin of
// a level axis up to top, spread over 0.8 of the width.
std::vector<TPumpPlace> PumpsBelowHmin(const QRect& box, double hmin, double top, int n);
