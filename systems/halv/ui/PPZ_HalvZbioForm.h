#pragma once
// The tank chart: the water level and, for the delivery tank, the
// station's curve.
#include "HalvChartForm.h"

class QCheckBox;
class TZbiornik;

class TPPZ_HalvZbioForm : public THalvChartForm {
    Q_OBJECT
public:
    TPPZ_HalvZbioForm(TPPZ_HalvZad& task, TZbiornik& tank);

    void ApplyChecks() override;

    QCheckBox *Lustro, *Uklad;
    TDiagFunction *LevelFn, *StationFn;

private:
    TZbiornik* tank_;
};

TPPZ_HalvZbioForm* ShowTankChart(TPPZ_HalvZad& task, TZbiornik& tank);
