#pragma once
// The wet-well simulation of the Halv station: steps of 5 s over 1001
// samples, the pumps switched by the task's three START levels and one STOP
// level, the level axis up to the alarm band above the last START level.
#include "StationWetWell.h"

class TPPS_HalvZad;

class TPPS_HalvSymulacja : public TStationSim {
public:
    static constexpr int kSamples = 1001;
    static constexpr double kStep = 5;

    explicit TPPS_HalvSymulacja(TPPS_HalvZad& task);

    TWetWellSim& Sim() override { return sim_; }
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
    // The level axis runs to HMax n + HAlarm for n pumps.
    double LevelAxisTop() const override;
    std::vector<double> MoreStartLevels() const override;
    // The pumps stand midway between the bottom and Hmin.
    std::vector<TPumpPlace> PumpPlaces(const QRect& box) const override;
    QString TankPictureName(bool full) const override;
    QString ProducerKey() const override { return QStringLiteral("HALV"); }

private:
    TPPS_HalvZad& task_;
    TWetWellSim sim_;
};
