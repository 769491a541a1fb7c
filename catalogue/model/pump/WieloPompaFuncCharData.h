#pragma once
// Curves of a set of identical pumps: np in parallel and ns such groups in
// series. A view of the single pump's curve data b (not owned): the set
// gives at flow Q the head ns*H1(Q/np), the power np*ns*P1(Q/np), the NPSH
// NPSH1(Q/np) and (inherited) the efficiency ETA1(Q/np).
#include "curvekinds/FuncCharData.h"

#include <QPointer>

class TWieloPompaFuncCharData : public TFuncCharData {
    Q_OBJECT
public:
    explicit TWieloPompaFuncCharData(TComponent* owner = nullptr);

    TFuncCharData* Single() const { return single_; }
    void SetSingle(TFuncCharData* single);
    int ParallelCount() const { return np_; }
    int SeriesCount() const { return ns_; }
    void SetParallelCount(int n);
    void SetSeriesCount(int n);
    // Stored ranges of the set from those of b; nothing without b.
    void UpdateRanges();

    TDiagFunDrawer* CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction) override;
    double GetWorkQMin() const override;
    double GetWorkQMax() const override;
    double GetQMin() const override;
    double GetQMax() const override;
    double GetHRangeMin() const override;
    double GetHRangeMax() const override;
    double GetHMin() const override;
    double GetHMax() const override;
    double GetH(double q) const override { return HAt(np_, ns_, q); }
    double GetP(double q) const override { return PAt(np_, ns_, q); }
    double GetNPSH(double q) const override { return NPSHAt(np_, q); }

    // Values of the member set of p pumps in parallel and s in series.
    double HAt(int p, int s, double q) const;
    double PAt(int p, int s, double q) const;
    double NPSHAt(int p, double q) const;
    double ETAAt(int p, double q) const;

private:
    QPointer<TFuncCharData> single_;
    int np_ = 1, ns_ = 1;
};
