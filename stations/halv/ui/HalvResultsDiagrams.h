#pragma once
// "Wykresy" of the Halv results tab: the chosen pump's head curve with the
// system curve and the duty point, and its power and efficiency curves.
#include "Component.h"

#include <QObject>

class QWidget;
class TDiagFunction;
class TDiagram;
class TPPS_HalvZad;

class THalvResultsDiagrams : public QObject {
    Q_OBJECT
public:
    explicit THalvResultsDiagrams(QWidget* parent);

    // The pump's curves drawn again from its data, the X scales fitted.
    void SetPump(TPPS_HalvZad& task);

    TDiagram* DiagWynH;
    TDiagram* DiagWynP;
    TDiagFunction *dFunWynH, *dFunWynRur, *dFunWynP, *dFunWynEta;

private:
    void DrawDutyPoint(class TSpecDrawData& drawData);

    TComponent components_;
    TPPS_HalvZad* task_ = nullptr;
};
