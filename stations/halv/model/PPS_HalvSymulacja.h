#pragma once
// The wet-well simulation of the Halv station: the pumps switched by the
// task's three START levels and one STOP level, the level axis up to the
// alarm band above the last START level.
#include "StationWetWell.h"
#include "TwinWetWell.h"

class TPPS_HalvZad;

class TPPS_HalvSymulacja : public TTwinWetWell<TPPS_HalvZad, TStationSim> {
public:
    explicit TPPS_HalvSymulacja(TPPS_HalvZad& task);

    TWetWellSim& Sim() override { return sim_; }
    // A new run: the pumps' rotation starts again with the task's.
    void Start();

    double Hmin() const override;
    double Hmax() const override;
    int StateCode() const override;
    void ResetControl() override;
    // Levels are drawn at their true height, as in the Dorv simulation.
    double LevelScale() const override { return 1; }
    // The level axis runs to HMax n + HAlarm for n pumps.
    double LevelAxisTop() const override;
    std::vector<double> MoreStartLevels() const override;
    // The pumps stand midway between the bottom and Hmin.
    std::vector<TPumpPlace> PumpPlaces(const QRect& box) const override;
    QString TankPictureName(bool full) const override;
    QString ProducerKey() const override { return QStringLiteral("HALV"); }
};
