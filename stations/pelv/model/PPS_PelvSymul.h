#pragma once
// The wet-well simulation of the Pelv station: up to three pumps switched
// by the task's rule, and where the pump pictures stand.
#include "PPS_PelvZad.h"
#include "StationWetWell.h"

class TPPS_PelvSymul : public TStationWetWell<TPPS_PelvZad> {
public:
    using TStationWetWell::TStationWetWell;

    int StateCode() const override { return task_.Control().StateCode(); }
    // Pictures stand on 0.92 of the box's height, spread by the pump count.
    std::vector<TPumpPlace> PumpPlaces(const QRect& box) const override;
    QString TankPictureName(bool full) const override;
    QString ProducerKey() const override { return QStringLiteral("PELVON"); }
};
