#pragma once
// The wet-well simulation of the Halv station: the pumps switched by the
// task's three START levels and one STOP level, the level axis up to the
// alarm band above the last START level.
#include "TwinWetWell.h"

class TPPS_HalvZad;

class TPPS_HalvSymulacja : public TTwinWetWell<TPPS_HalvZad> {
public:
    explicit TPPS_HalvSymulacja(TPPS_HalvZad& task);

    TWetWellSim& Sim() { return sim_; }
    // The shared scales, with the level axis to HMax n + HAlarm.
    void UpdateScales();
    // A new run: the pumps' rotation starts again with the task's.
    void Start();

    double Hmin() const override;
    double Hmax() const override;
    int StateCode() const override;
    void ResetControl() override;
};
