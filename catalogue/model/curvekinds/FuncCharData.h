#pragma once
// Characteristic data given as functions of flow: H(Q), P(Q), NPSH(Q) and
// ETA(Q) with the stored ranges, speed and impeller diameter. The concrete
// kinds (point tables, splines, parabolas) evaluate the curves and keep the
// ranges up to date; this class adds the affinity recalculation, the
// working point, the flow at a head and the curve drawers.
#include "curvekinds/PompCharData.h"

class TFuncCharData : public TPompCharData {
    Q_OBJECT
public:
    explicit TFuncCharData(TComponent* owner = nullptr);

    // Affinity laws: Q ~ n, H ~ n^2, P ~ n^3; Q ~ D2^2, H ~ D2^2, P ~ D2^4.
    // The old value must not be 0 (callers check HasSpeed / a positive D2).
    void SetN(double speed) override;
    void SetD2(double diameter) override;
    double GetN() const override;
    double GetD2() const override { return d2_; }
    void LoadFromDataSet(TDataSet* h) override;
    void SaveToDataSet(TDataSet* h) const override;
    TDiagFunDrawer* CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction) override;
    bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h) override;
    // The pump's allowed range when the data belongs to a pump.
    double GetWorkQMin() const override;
    double GetWorkQMax() const override;
    double GetQMin() const override { return qMin_; }
    double GetQMax() const override { return qMax_; }
    double GetHRangeMin() const override { return 0; }
    double GetHRangeMax() const override { return hMax_; }
    double GetHMin() const override { return hMin_; }
    double GetHMax() const override { return hMax_; }
    double GetPMax() const override { return pMax_; }
    double GetNPSHMax() const override { return npshMax_; }
    bool HasSpeed() const override { return n_ != 0; }
    // Scales the stored ranges and the pump's nominal flow and head and
    // allowed range; NPSH is left as it is.
    void Scale(double qFactor, double hFactor, double pFactor) override;

    virtual double GetH(double q) const = 0;
    virtual double GetP(double q) const = 0;
    virtual double GetNPSH(double q) const = 0;
    // Hydraulic over shaft power; 0 where P(q) is 0.
    virtual double GetETA(double q) const;

    // The flow at which the curve gives head ht. found is false when the
    // curve does not cross ht inside its range; the answer is then the
    // range end ht lies next to, 0 when ht is above the curve, QMax when
    // below it.
    double GetQAtHEx(double ht, bool& found) const;
    double GetQAtH(double ht) const;

protected:
    void SetQRange(double qMin, double qMax) { qMin_ = qMin, qMax_ = qMax; }
    void SetHRange(double hMin, double hMax) { hMin_ = hMin, hMax_ = hMax; }
    void SetHMax(double hMax) { hMax_ = hMax; }
    void SetPMax(double pMax) { pMax_ = pMax; }
    void SetNPSHMax(double npshMax) { npshMax_ = npshMax; }
    void SetSpeedAndDiameter(double n, double d2) { n_ = n, d2_ = d2; }
    // Copies speed, diameter and the ranges into dest.
    void CopyBaseTo(TFuncCharData* dest) const;

private:
    double n_ = 0, d2_ = 0;
    double qMin_ = 0, qMax_ = 0, hMin_ = 0, hMax_ = 0, pMax_ = 0, npshMax_ = 0;
};
