#pragma once
// Stand-alone selectors that modules create for single pumps: a duty point
// with its own tolerance factors (TStdPumpCharSel, with its drawer), a
// selector that accepts everything (TCustomFuncCharSel, the base of curves
// given by a function) and the static head plus a pipeline's head loss
// (TKopCharSel). Flows in m3/h, heads in m.
#include "IPumpCharSel.h"
#include "search/DutyPointCurve.h"

#include <QPointer>

class TKopZad;

// The creator takes the first reference and drops it with SafeRelease.
class TStdPumpCharSel : public IPumpCharSel {
public:
    TStdPumpCharSel() = default;

    double GetSystemH(double q) override { return curve_.At(q); }
    double GetQw() override { return Qw; }
    double GetHw() override { return Hw; }
    // Strict overlap of the pump's range with the window; no reason kept.
    bool QRangeOK(double pumpQMin, double pumpQMax) override;
    bool CheckWorkPoint(IPump* pump, double q, double h) override;
    TDiagFunDrawer* CreateDiagFun(TDiagFunction* diagFunction) override;
    virtual void SetQw(double value);
    virtual void SetHw(double value);
    virtual void SetHg(double value);
    virtual double GetHg() { return Hg; }
    // The parabola through the duty point and the static head.
    virtual void UpdateCurve();

    double GetQMin() { return GetQw() * QMinTol; }
    double GetQMax() { return GetQw() * QMaxTol; }
    double GetHMin() { return GetHw() * HMinTol; }
    double GetHMax() { return GetHw() * HMaxTol; }
    void SetDutyPoint(double qw, double hw, double hg);
    const TSystemParabola& Curve() const { return curve_; }

    double Qw = 0, Hw = 0, Hg = 0;
    double QMinTol = 0, QMaxTol = 0, HMinTol = 0, HMaxTol = 0;
    bool ShowBox = false;
    bool ShowCurve = true;

protected:
    ~TStdPumpCharSel() override = default;

private:
    TSystemParabola curve_;
};

// Draws a TStdPumpCharSel: system curve, window (when asked) and point.
class TStdPmpCHSelDiagFun : public TDutyPointDiagFun {
    Q_OBJECT
public:
    using TDutyPointDiagFun::TDutyPointDiagFun;

    void SetShowBox(bool value) { ShowBox = value; }
    void SetShowCurve(bool value) { ShowCurve = value; }
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;

    bool ShowBox = false, ShowCurve = true;
};

// Accepts every pump and every working point; descendants give the curve.
class TCustomFuncCharSel : public IPumpCharSel {
public:
    double GetQw() override { return 1.0; }
    double GetHw() override { return 1.0; }
    bool QRangeOK(double, double) override { return true; }
    bool CheckWorkPoint(IPump*, double, double) override { return true; }

protected:
    TCustomFuncCharSel() = default;
    ~TCustomFuncCharSel() override = default;
};

// Static head plus the head loss of a pipeline task (not owned; a pipeline
// that is freed first is simply gone from the curve).
class TKopCharSel : public TCustomFuncCharSel {
public:
    TKopCharSel() = default;

    double GetSystemH(double q) override;
    void SetHg(double value) { Hg = value; }
    void SetKop(TKopZad* kop);

    QPointer<TKopZad> Kop;
    double Hg = 0;

protected:
    ~TKopCharSel() override = default;
};
