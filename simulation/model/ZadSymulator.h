#pragma once
// A timer-driven time-step simulation: a descendant supplies the model
// (initial state, one step, the record of a step); the engine advances it in
// steps of simulated time, keeps one record per step in a history, stops
// when a window of simulated time is covered, pauses, continues and changes
// speed. Step runs one step directly, so tests and benchmarks run headless;
// the timer only calls it.
#include "DynStructur.h"
#include "ZadComponent.h"

#include <QString>
#include <functional>
#include <memory>

class QTimer;
class TZadanie;

// The values of one step; descendants add their own fields.
class TZadSymulValues {
public:
    TZadSymulValues() = default;
    TZadSymulValues(const TZadSymulValues&) = delete;
    TZadSymulValues& operator=(const TZadSymulValues&) = delete;
    virtual ~TZadSymulValues() = default;

    double Time = 0; // s, start of the step
};

// A history node; owns its values.
class TZadSymulNode : public TNode {
public:
    explicit TZadSymulNode(std::unique_ptr<TZadSymulValues> values) : Values(std::move(values)) {}

    std::unique_ptr<TZadSymulValues> Values;
};

using TZadSymulHistory = TTypedLList<TZadSymulNode>;

class TZadSymulator;
// After every step (error empty) and after a failing step that stopped the
// run (error holds its message).
using TSymulRefreshEvent = std::function<void(TZadSymulator* sender, const QString& error)>;

class TZadSymulator : public TZadComponent {
    Q_OBJECT
public:
    explicit TZadSymulator(TComponent* AOwner = nullptr);
    ~TZadSymulator() override;

    virtual void Reset();
    virtual void Step();
    virtual void InitFirst();
    // Timer interval [ms] of the middle speed 0.5.
    virtual int BaseInterval() const { return 50; }

    void SetTask(TZadanie* task) { Task = task; }
    TZadanie* GetTask() const { return Task; }
    // From time 0 with an empty history.
    void Start();
    // Resumes; after a complete window opens the next one, keeping only the
    // last step as its first node.
    void Continue();
    void Stop();
    bool IsRunning() const { return running_; }
    // The tick handler: one step; a re-entrant tick is dropped, a failing
    // step stops the run and is reported through OnRefresh.
    void Tick();

    // Speed 0..1: 0 stops the ticks, 0.5 is BaseInterval, 1 is 1 ms.
    void SetSpeed(double factor);
    double GetSpeed() const;
    void SetInterval(int milliseconds);
    int GetInterval() const { return Interval; }
    void SetStepSize(double seconds) { StepSize = seconds; }
    void SetEndTime(double seconds) { EndTime = seconds; }
    void SetTime(double seconds) { Time = seconds; }
    double GetTime() const { return Time; }
    double GetStartTime() const { return StartTime; }
    double GetEndTime() const { return EndTime; }
    double GetStepSize() const { return StepSize; }
    const TZadSymulHistory& GetNodes() const { return Nodes; }

    bool NotifyTask = true;
    TSymulRefreshEvent OnRefresh;

protected:
    // The constructors of descendants call it once their BaseInterval holds.
    void InitSpeed() { SetSpeed(0.5); }

    virtual std::unique_ptr<TZadSymulNode> NewNode();
    virtual void InitState() {}
    virtual void ComputeStep() {}
    virtual void StoreValues(TZadSymulValues&) {}
    virtual std::unique_ptr<TZadSymulValues> CreateValues();

    QTimer* Timer;
    TZadSymulHistory Nodes;
    double Dt = 0;       // s, the step being computed
    double Time = 0;     // s
    TZadanie* Task = nullptr;
    int Interval = 0;    // ms; 0: no ticks
    double StepSize = 1.0;
    double EndTime = 1.0;
    double StartTime = 0;
    bool InTick = false;

private:
    bool WindowComplete() const { return Time - StartTime > EndTime; }
    // The timer runs while the simulation runs and the interval is not 0.
    void SyncTimer();
    void Report(const QString& error);
    void Fail(const QString& message);

    bool running_ = false;
};
