#pragma once
// The wet-well simulation of the Kvz station: the task's pumps switched by
// its rule (sewage: start level, alarm level for all; rain water: one
// switch-on level per pump), the depth drawn at 0.8 of its value, the
// tank pictures of the maker by the tank family. Its reference lines are
// two pixels wide, its pumps one-pixel lines and its clock shows seconds.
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
    // The tank shows the switch-off, retention and alarm depths of either kind.
    std::vector<double> TankLineLevels() const override;
    QPen TankLinePen() const override { return WideTankLinePen(); }
    int LevelLineWidth() const override { return 2; }
    bool PumpRunsAsBars() const override { return false; }
    QString ClockFormat() const override { return QStringLiteral("HH:mm:ss"); }
    // Pumps on 0.9 of the box's height, spread over 0.7 of its width.
    std::vector<TPumpPlace> PumpPlaces(const QRect& box) const override;
    QString TankPictureName(bool full) const override;
    QString ProducerKey() const override { return QStringLiteral("KESTR"); }
};
