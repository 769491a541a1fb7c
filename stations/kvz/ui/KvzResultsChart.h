#pragma once
// "Wykresy" of the Kvz results tab: the curve of the chosen pump for the
// station's pumps in parallel, the system curves of one to three pumps
// through their duty points and the duty points as red discs. Flows read
// in the user's unit.
#include "Component.h"

#include <QObject>
#include <array>

class QWidget;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class TPPS_KvzZad;
class TSpecDrawData;
class TWieloPompa;

class TKvzResultsChart : public QObject {
    Q_OBJECT
public:
    explicit TKvzResultsChart(QWidget* parent);
    ~TKvzResultsChart() override;

    // BindPumpSet and UpdateResultChart: the chosen pump as a set of Li_Pomp
    // pumps, the scales, the axis unit and the system curves shown.
    void Update(TPPS_KvzZad& task);
    // The system curve of n pumps through its duty point; 0 without one.
    double SystemHead(int n, double qM3h) const;

    TDiagram* DiagWynH;
    TDiagFunction* dFunWynH;
    std::array<TDiagFunction*, 3> dFunWynRur{};
    TDiagDescr* DiagHDescQjed;

private:
    void DrawDutyPoints(TSpecDrawData& drawData);

    TComponent components_;
    TWieloPompa* pumpSet_;
    TPPS_KvzZad* task_ = nullptr;
};
