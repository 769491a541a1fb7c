#pragma once
// Replays one day of the chosen set in steps of 5 minutes on a timer (100 ms
// by default). Step runs headless too. In automatic mode the inputs follow
// the task's profiles; in manual mode the user sets the flow drawn off and
// the collector pressures while it runs. Every step is recorded.
#include "ZHRZad.h"

#include <QTimer>
#include <optional>
#include <vector>

class TStdPumpCharSel;
class TZestCharData;

// One recorded step; heads and pressures in m, flows m3/h, power kW.
struct TZHRZadSymSnapshot {
    double Time = 0;
    qint32 Count = 0;   // running pumps after this step's switching
    double Qw = 0, Hw = 0, Pks = 0, Pkt = 0, Ht = 0, Hs = 0, P = 0, Q = 0, H = 0, Ptr = 0;
    std::optional<double> Eta;   // none where the step has no efficiency
    double Speed = 0;   // converter speed factor; 0 for a cascade set
};

class TZHRZadSymulator : public TComponent {
    Q_OBJECT
public:
    explicit TZHRZadSymulator(TZHRZad* zad);
    ~TZHRZadSymulator() override;

    virtual void Start();
    void Resume();
    void Stop();
    // One step of 5 minutes (nothing while another runs or without a set).
    void Step();

    bool Running() const { return Timer->isActive(); }
    void SetManual(bool value);
    void SetManualQw(double value);
    void SetManualPks(double value);
    void SetManualPkt(double value);
    // Interval Round(100 / (2 max(x, 0.0001))) ms; factor 0.5 is 100 ms.
    void SetSpeedFactor(double x);
    double GetSpeedFactor() const;

    double CurQw();
    double CurPks();
    double CurPkt();
    double CurHs();
    double CurHt();
    double CurHw() { return CurHt() - CurHs(); }
    double CurP();
    // The set's efficiency, none outside 0..1: at a standstill (the speed
    // and the power near 0) hydraulic over shaft power has no value.
    std::optional<double> CurEta();

    // Counts up with every Start, so views can tell a new day.
    int Generation() const { return generation_; }

    TZHRZad* Zad;
    double Time = 0;
    double TimeStep = 1.0 / 12;
    std::vector<TZHRZadSymSnapshot> Snapshots;
    bool Manual = false;
    double ManualQw = 0, ManualPks = 0, ManualPkt = 0;
    double Q = 0, H = 0, Ptr = 0;
    QTimer* Timer;   // owned
    bool Busy = false;

protected:
    TZHRPompa* Set() const { return Zad->GetSymPompa(); }
    TZestCharData* Data() const;
    bool Cascade() const;
    // The step's selector for the present inputs, and the working point.
    void FindWorkPoint();
    // After the working point of the day's first step and of every later one.
    virtual void FirstSwitch();
    virtual void NextSwitch();
    void ClearDay();

private:
    void FirstStep();
    void Record(TZHRZadSymSnapshot& s);
    void SetPodStan(TZHRPodStan value);

    TStdPumpCharSel* sel_;
    int generation_ = 0;
};
