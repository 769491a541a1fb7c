#pragma once
// The pump chart of a unit: its suction and delivery sides, the pump's
// curve, the unit's system curve, the available and the required NPSH and
// the duty flow.
#include "HalvChartForm.h"

class QCheckBox;
class TBasePumpUnit;

class TPPZ_HalvPomForm : public THalvChartForm {
    Q_OBJECT
public:
    TPPZ_HalvPomForm(TPPZ_HalvZad& task, TBasePumpUnit& unit);

    void ApplyChecks() override;
    // Ranges fitted to the unit as it is now, then shown.
    void Fit();

    QCheckBox *Pompa, *Uklad, *Ssanie, *Tlocznie, *NPSHav, *NPSHr;
    TDiagFunction *SuctionFn, *DeliveryFn, *PumpFn, *SystemFn, *NPSHavFn, *NPSHrFn, *MarkerFn;

private:
    double SystemHead(double q) const;

    TBasePumpUnit* unit_;
};

// Opens (or brings up) the pump chart of unit.
TPPZ_HalvPomForm* ShowPumpChart(TPPZ_HalvZad& task, TBasePumpUnit& unit);
