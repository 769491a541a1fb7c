#pragma once
// The wet-well simulation of the Dorv station: the pumps switched by the
// task's START/STOP level pairs, the level axis up to the alarm level; and
// the wait after each step by the speed bar.
#include "StationWetWell.h"
#include "TwinWetWell.h"

class TPPS_DorvZad;

class TDorventSymulacja : public TTwinWetWell<TPPS_DorvZad, TStationSim> {
public:
    explicit TDorventSymulacja(TPPS_DorvZad& task);

    TWetWellSim& Sim() override { return sim_; }

    double Hmin() const override;
    double Hmax() const override;
    int StateCode() const override;
    void ResetControl() override;
    // Levels at their true height; MIN 1 and MAX 1 with MIN 2 and MAX 2.
    double LevelScale() const override { return 1; }
    std::optional<double> Hmin2() const override;
    std::vector<double> MoreStartLevels() const override;
    // The pumps stand midway between the bottom and HMin1, spread over 0.8 of the width.
    std::vector<TPumpPlace> PumpPlaces(const QRect& box) const override;
    QString TankPictureName(bool full) const override;
    QString ProducerKey() const override { return QStringLiteral("DORVN"); }

    // Milliseconds to wait after a step for the speed bar at position
    // (0..100): 100 - position, ten times that below 10.
    static int DelayMs(int position);
};
