#pragma once
// The selection criterion of the Velm sets: the system curve (static head
// plus the losses of both pipelines), the duty point on it at the required
// flow and the tolerance window around it; and its drawer.
#include "DiagFunDrawer.h"
#include "IPumpCharSel.h"

class TStudZbiorVelmAbstrZad;

class TStudZbiorVelmCharSel : public IPumpCharSel {
public:
    explicit TStudZbiorVelmCharSel(TStudZbiorVelmAbstrZad* task) : task_(task) {}

    double GetSystemH(double q) override;
    double GetQw() override;
    double GetHw() override;
    // The pump's catalogue range must meet the flow window.
    bool QRangeOK(double pumpQMin, double pumpQMax) override;
    // Not used by these tasks: EAbstractError.
    bool KluczOK(const QString& keys, const QStringList* keyList) override;
    bool CheckWorkPoint(IPump* pump, double q, double h) override;
    TDiagFunDrawer* CreateDiagFun(TDiagFunction* diagFunction) override;
    // Static head [m].
    virtual double GetHg();

    double GetQMin();
    double GetQMax();
    double GetHMin();
    double GetHMax();

    TStudZbiorVelmAbstrZad* Task() const { return task_; }
    // The task is going before this criterion: forget it.
    void ForgetTask() { task_ = nullptr; }

protected:
    ~TStudZbiorVelmCharSel() override = default;

private:
    TStudZbiorVelmAbstrZad* task_;  // not a counted reference
};

// Draws the criterion: system curve, duty point and tolerance window.
class TStudVelmDiagFun : public TDiagFunDrawer {
    Q_OBJECT
public:
    explicit TStudVelmDiagFun(TComponent* owner = nullptr) : TDiagFunDrawer(owner) {}
    ~TStudVelmDiagFun() override;

    // Takes one reference to sel.
    void SetCharSel(TStudZbiorVelmCharSel* sel);
    double GetValue(double x) override;
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;

private:
    TStudZbiorVelmCharSel* sel_ = nullptr;
};
