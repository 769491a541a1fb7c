#pragma once
// The characteristic of a pressure set: N identical base pumps on one
// collector. Cascade sets ("Kaskada") switch whole pumps at full speed;
// speed-controlled sets ("Falownik") run n - 1 pumps at full speed beside
// one pump on a frequency converter. Every curve value comes from the base
// pump's curves; Q in m3/h, H in m, P in kW.
#include "curvekinds/FuncCharData.h"

#include <QPointer>
#include <QVector>

class TZestCharData : public TFuncCharData {
    Q_OBJECT
public:
    explicit TZestCharData(TComponent* owner = nullptr);

    // Nothing is read from the curve table: the base pump holds the curves.
    void LoadFromDataSet(TDataSet*) override {}
    // The same base pump (shared, not copied), counts and running state.
    void CopyTo(TPompCharData* dest) const override;
    TDiagFunDrawer* CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction) override;
    // The base pump's flow limits times the running count n.
    double GetWorkQMin() const override;
    double GetWorkQMax() const override;
    double GetQMin() const override;
    double GetQMax() const override;

    // The most any working point of the set can reach: the flow of all N
    // pumps at the base pump's largest flow, and the base pump's highest
    // head over its flows (parallel pumps at full speed never lift more).
    double GetFullSetQMax() const;
    double GetHighestHead() const;
    // Ranges of the whole set from the base pump's (flows and power times N).
    virtual void UpdateRanges();
    // No pump running.
    virtual void ResetPumps();

    // Pos 1..N.
    bool IsActive(int pos) const;
    // Only in per-pump mode: switches pump pos and moves the count by one.
    void SetActive(int pos, bool value);
    // Leaving count mode marks the first ActiveCount pumps running.
    void SetCountMode(bool value);
    bool GetCountMode() const { return countMode_; }
    void SetActiveCount(int n) { ActiveCount = n; }
    void SetBaseCharData(TFuncCharData* base) { base_ = base; }
    TFuncCharData* GetBaseCharData() const { return base_; }
    bool HasBase() const { return base_ != nullptr; }

    int ActiveCount = 0;   // n, running pumps
    int TotalCount = 0;    // N, pumps in the set
    bool FixedCount = false;   // FindWorkPoint keeps ActiveCount
    bool AdjustCount = false;  // the speed-controlled FindWorkPoint may choose the count

protected:
    // Base pump curves; 0 without a base pump.
    double H1(double q) const;
    double P1(double q) const;
    double NPSH1(double q) const;
    // Q shared equally by the running pumps; 0 when none runs.
    double PerPumpFlow(double q) const;

private:
    QPointer<TFuncCharData> base_;
    QVector<bool> perPump_;
    bool countMode_ = true;
};

// Cascade control: n pumps at full speed share the flow equally.
class TZHRKaskadaCharData : public TZestCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TZHRKaskadaCharData(TComponent* owner = nullptr);

    // With FixedCount the crossing at the present count; otherwise the
    // first count 1..N - 1 whose crossing the selector accepts.
    bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h) override;
    double GetH(double q) const override;
    double GetP(double q) const override;
    double GetNPSH(double q) const override;
};

// Speed control: the converter pump at speed factor s follows the affinity
// law s^2 H1(q / s) beside n - 1 full-speed pumps.
class TZHRRegulCharData : public TZestCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TZHRRegulCharData(TComponent* owner = nullptr);

    // The duty point itself when the set can serve it; chooses the count
    // (with AdjustCount) and the speed factor. Leaves q and h as they were
    // when it cannot.
    bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h) override;
    double GetH(double q) const override;
    double GetP(double q) const override;
    double GetNPSH(double q) const override;
    // Also the speed factor and the converter pump.
    void CopyTo(TPompCharData* dest) const override;

    double Speed = 1.0;  // speed factor of the converter pump
    qint32 RegPump = 1;  // which pump runs on the converter (per-pump mode)

private:
    // Head of the parallel curve at q with the converter pump at Speed.
    double HeadAtSpeed(double q) const;
    // Flow of one full-speed base pump at head h (the flat line through
    // (qw, h)); false when the base curve does not reach h.
    bool BaseFlowAtHead(double qw, double h, double& q1) const;
    // Speed factor that makes one base pump deliver qr at head hw.
    double AffinitySpeed(double qr, double hw) const;
};
