#pragma once
// The wet-well simulation of the Halv station: steps of 5 s over 1001
// samples, the pumps switched by the task's three START levels and one STOP
// level, the level axis up to the alarm band above the last START level.
#include "WetWellSim.h"

class TPPS_HalvZad;

class TPPS_HalvSymulacja : public TWetWellStation {
public:
    static constexpr int kSamples = 1001;
    static constexpr double kStep = 5;

    explicit TPPS_HalvSymulacja(TPPS_HalvZad& task);

    TWetWellSim& Sim() { return sim_; }
    // The shared scales, with the level axis to HMax n + HAlarm.
    void UpdateScales();
    // A new run: the pumps' rotation starts again with the task's.
    void Start();

    double Qs() const override;
    double Hmin() const override;
    double Hmax() const override;
    double Hal() const override;
    int PumpCount() const override;
    double TankDiameter() const override;
    double ControlStep(double level) override;
    int StateCode() const override;
    void ResetControl() override;

private:
    TPPS_HalvZad& task_;
    TWetWellSim sim_;
};
