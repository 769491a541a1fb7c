#pragma once
// The wet-well simulation of the Sedv station: one or two pumps switched
// by the task's rule, and where the pump pictures stand.
#include "PPS_SedvZad.h"
#include "StationWetWell.h"

class TPPS_SedvSymul : public TStationWetWell<TPPS_SedvZad> {
public:
    using TStationWetWell::TStationWetWell;

    double ControlStep(double level) override;
    int StateCode() const override;
    // Pump 1 at two thirds of the width, pump 2 at one third, 15 above the bottom.
    std::vector<TPumpPlace> PumpPlaces(const QRect& box) const override;
    QString TankPictureName(bool full) const override;
};
