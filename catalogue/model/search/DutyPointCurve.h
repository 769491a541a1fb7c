#pragma once
// What the duty-point criteria and their drawers share: the system curve
// through the duty point and its drawing. Flows in m3/h, heads in m.
#include "DiagFunDrawer.h"

#include <QColor>
#include <functional>

class TDiagFun;
class TSpecDrawData;

// H(Q) = C0 + C1 * Q + C2 * Q * Q.
struct TSystemParabola {
    double C0 = 0, C1 = 0, C2 = 0;

    double At(double q) const { return C0 + C1 * q + C2 * q * q; }
};

// The parabola through (-qw, hw), (0, hg) and (qw, hw), that is
// hg + (hw - hg) * (Q / qw)^2; the flat line at hg when qw is 0.
TSystemParabola FitDutyParabola(double qw, double hw, double hg);

// The curve across fun's X range, one device pixel per step; only points in
// the diagram's range are joined.
void DrawSystemCurve(TDiagFun& fun, TSpecDrawData& drawData, const std::function<double(double)>& curve);
void DrawSystemCurve(TDiagFun& fun, TSpecDrawData& drawData, const TSystemParabola& curve);
// The window (qMin, hMin)-(qMax, hMax) with a clear brush.
void DrawDutyWindow(TSpecDrawData& drawData, double qMin, double hMin, double qMax, double hMax);
// A disc at (q, h) filled with fill, its radius radiusParts of the
// diagram's frame (the context's parent, else the context itself) but at
// least minPixels: as large against its diagram on paper as on the screen.
void DrawDutyDisc(TSpecDrawData& drawData, double q, double h, const QColor& fill, double radiusParts,
                  int minPixels);
// A disc at (qw, hw) in the pen colour, 7 pixels across on a diagram of a
// window's size.
void DrawDutyPoint(TSpecDrawData& drawData, double qw, double hw);

// A drawer of a duty point: its own copy of the point, the static head and
// the window, and its own fit of the curve.
class TDutyPointDiagFun : public TDiagFunDrawer {
    Q_OBJECT
public:
    explicit TDutyPointDiagFun(TComponent* owner = nullptr);

    void SetQw(double value) { Qw = value; }
    void SetHw(double value) { Hw = value; }
    void SetHg(double value) { Hg = value; }
    void SetQMin(double value) { QMin = value; }
    void SetQMax(double value) { QMax = value; }
    void SetHMin(double value) { HMin = value; }
    void SetHMax(double value) { HMax = value; }
    // The curve from its own Qw, Hw, Hg.
    void FitCurve() { curve_ = FitDutyParabola(Qw, Hw, Hg); }
    double GetValue(double x) override { return curve_.At(x); }

    double Qw = 0, Hw = 0, Hg = 0;
    double QMin = 0, QMax = 0, HMin = 0, HMax = 0;

protected:
    const TSystemParabola& FittedCurve() const { return curve_; }

private:
    TSystemParabola curve_;
};
