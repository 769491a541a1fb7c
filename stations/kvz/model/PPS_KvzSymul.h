#pragma once
// The wet-well simulation of the Kvz station: the task's pumps switched by
// its rule (sewage: start level, alarm level for all; rain water: one
// switch-on level per pump), the depth drawn at 0.8 of its value, the
// tank pictures of the maker by the tank family.
#include "PPS_KvzZad.h"
#include "StationWetWell.h"

class TPPS_KvzSymul : public TStationWetWell<TPPS_KvzZad> {
public:
    using TStationWetWell::TStationWetWell;

    int StateCode() const override { return task_.Control().StateCode(); }
    // A rain-water station switches its first pump at HMax1 and draws the
    // other switch-on levels too.
    double Hmax() const override;
    std::vector<double> MoreStartLevels() const override;
    // Pumps on 0.9 of the box's height, spread over 0.7 of its width.
    std::vector<TPumpPlace> PumpPlaces(const QRect& box) const override;
    QString TankPictureName(bool full) const override;
    QString ProducerKey() const override { return QStringLiteral("KESTR"); }
};
