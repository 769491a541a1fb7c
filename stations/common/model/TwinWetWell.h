#pragma once
// The wet-well simulation of a twin station (Halv, Dorv): steps of 5 s over
// 1001 samples; the task gives Qs, the alarm level, its pumps, the tank
// diameter and the switching. The station keeps its own levels and pump
// states.
#include "WetWellSim.h"

template <class Task, class Station = TWetWellStation>
class TTwinWetWell : public Station {
public:
    static constexpr int kSamples = 1001;
    static constexpr double kStep = 5;

    explicit TTwinWetWell(Task& task) : task_(task), sim_(*this, kSamples, kStep) {}

    double Qs() const override { return task_.Qs; }
    double Hal() const override { return task_.GetHal(); }
    int PumpCount() const override { return task_.Li_Pomp; }
    double TankDiameter() const override { return task_.GetDzb(); }
    double ControlStep(double level) override { return task_.PumpedFlowAtLevel(level); }
    QPen TankLinePen() const override { return WideTankLinePen(); }

protected:
    Task& task_;
    TWetWellSim sim_;
};
