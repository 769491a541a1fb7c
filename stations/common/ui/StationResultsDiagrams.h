#pragma once
// "Wykresy" of a twin station's results tab: the chosen pump's head curve
// with the system curve and the duty point, and its power and efficiency
// curves.
#include "Component.h"

#include <QObject>

class QWidget;
class TDiagFunction;
class TDiagram;
class TStdZadSzukPomp;

class TStationResultsDiagrams : public QObject {
    Q_OBJECT
public:
    explicit TStationResultsDiagrams(QWidget* parent);

    // The pump's curves drawn again from its data, the X scales fitted.
    void SetPump(TStdZadSzukPomp& task);

    TDiagram* DiagWynH;
    TDiagram* DiagWynP;
    TDiagFunction *dFunWynH, *dFunWynRur, *dFunWynP, *dFunWynEta;

private:
    void DrawDutyPoint(class TSpecDrawData& drawData);

    TComponent components_;
    TStdZadSzukPomp* task_ = nullptr;
};
