#pragma once
// The node chart: the node's elevation, its energy line along the flow, the
// pump's elevation and, at the collection node W3, the station's
// equivalent curve and the selected unit's branch curve.
#include "HalvChartForm.h"

class QCheckBox;
class TBasePumpUnit;
class TLaczSzCharData;
class TWezel;

class TPPZ_HalvWezForm : public THalvChartForm {
    Q_OBJECT
public:
    TPPZ_HalvWezForm(TPPZ_HalvZad& task, TWezel& node);

    void ApplyChecks() override;
    void Fit();

    QCheckBox *Energia, *Galaz, *Zastepcza, *Rzedna;
    TDiagFunction *ElevationFn, *EnergyFn, *PumpLevelFn, *EquivalentFn, *BranchFn, *MarkerFn;

private:
    TWezel* node_;
    TBasePumpUnit* owner_;    // the unit of W1 and W2, else none
    TLaczSzCharData* branch_;  // of the unit selected when the chart opened
};

TPPZ_HalvWezForm* ShowNodeChart(TPPZ_HalvZad& task, TWezel& node);
