#pragma once
// Regulation curves: the path H(Q) a duty point follows when a regulated
// pump's speed, impeller diameter or blade angle changes (affinity laws),
// and the selector that searches a family member along such a curve.
// Flows in m3/h, heads in m.
#include "IPumpCharSel.h"
#include "curvekinds/RealFunctObject.h"

#include <QPointer>

// A regulation curve through one point, H = f(c, Q).
class TQHRegFunc : public TRealFunctObject {
    Q_OBJECT
public:
    explicit TQHRegFunc(TComponent* owner = nullptr);

    // Not used by the regulation; raises EAbstractError.
    double Derivative(double q) const override;
    // Fits the coefficient through (q, h).
    virtual void SetPoint(double q, double h) = 0;

    double Coefficient() const { return c_; }

protected:
    double c_ = 0;
};

// Speed: H = c*Q^2 (c = 1e50 at Q = 0, a vertical line).
class TRegNFunct : public TQHRegFunc {
    Q_OBJECT
public:
    // The curve through (q, h), owned by owner.
    TRegNFunct(TComponent* owner, double q, double h) : TQHRegFunc(owner) { SetPoint(q, h); }
    static TRegNFunct* CreateAt(double q, double h);
    double Value(double q) const override { return c_ * q * q; }
    bool InDomain(double q) const override { return q >= 0; }
    void SetPoint(double q, double h) override;
};

// Impeller diameter: H = c*Q.
class TRegDFunct : public TQHRegFunc {
    Q_OBJECT
public:
    // The curve through (q, h), owned by owner.
    TRegDFunct(TComponent* owner, double q, double h) : TQHRegFunc(owner) { SetPoint(q, h); }
    static TRegDFunct* CreateAt(double q, double h);
    double Value(double q) const override { return c_ * q; }
    bool InDomain(double q) const override { return q >= 0; }
    void SetPoint(double q, double h) override;
};

// Blade angle: H = c, a horizontal line.
class TRegKFunct : public TQHRegFunc {
    Q_OBJECT
public:
    // The curve through (q, h), owned by owner.
    TRegKFunct(TComponent* owner, double q, double h) : TQHRegFunc(owner) { SetPoint(q, h); }
    static TRegKFunct* CreateAt(double q, double h);
    double Value(double) const override { return c_; }
    bool InDomain(double) const override { return true; }
    void SetPoint(double q, double h) override;
};

// The selector a family search hands to its members: its system curve is
// the regulation curve. Reference counted; the curve is its own.
class TPmpRegCharSelPomoc : public IPumpCharSel {
public:
    TPmpRegCharSelPomoc(double qw, double hw, TQHRegFunc* regFunc);
    ~TPmpRegCharSelPomoc() override;

    // Frees the previous curve and takes func.
    void SetRegFunc(TQHRegFunc* func);
    TQHRegFunc* RegFunc() const { return regFunc_; }

    double GetSystemH(double q) override;
    double GetQw() override { return qw_; }
    double GetHw() override { return hw_; }
    bool QRangeOK(double, double) override { return true; }
    bool CheckWorkPoint(IPump*, double, double) override { return true; }

private:
    QPointer<TQHRegFunc> regFunc_;
    double qw_ = 0, hw_ = 0;
};
