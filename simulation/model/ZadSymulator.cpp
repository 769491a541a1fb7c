/*
 * Advances a model step by step, recording each step in the history, and lets a timer drive the
 * steps while the run is active. Start clears and initialises before handing over to Continue,
 * which is also the way back from a pause. Both the running flag and the interval decide whether
 * the timer ticks, so a change to either goes through SyncTimer.
 */
#include "ZadSymulator.h"

#include "Exception.h"
#include "SysUtils.h"
#include "ZadU.h"
#include "ZxMath.h"

#include <QTimer>
#include <algorithm>

namespace {

// Below this a speed counts as this, so that the interval stays finite.
constexpr double kMinSpeed = 0.0001;

} // namespace

TZadSymulator::TZadSymulator(TComponent* AOwner) : TZadComponent(AOwner), Timer(new QTimer(this))
{
    connect(Timer, &QTimer::timeout, this, [this] { Tick(); });
    // During construction this reaches BaseInterval of this class, not a descendant's override.
    InitSpeed();
}

TZadSymulator::~TZadSymulator()
{
    Timer->stop();
    Nodes.Clear();
}

void TZadSymulator::Reset()
{
    Nodes.Clear();
    Time = 0;
    StartTime = 0;
}

void TZadSymulator::InitFirst()
{
    Time = 0;
    StartTime = 0;
    InitState();
}

std::unique_ptr<TZadSymulValues> TZadSymulator::CreateValues() { return std::make_unique<TZadSymulValues>(); }

std::unique_ptr<TZadSymulNode> TZadSymulator::NewNode() { return std::make_unique<TZadSymulNode>(CreateValues()); }

// The record holds the state reached at the end of the step and the time at
// its beginning (descendants write Time into it themselves).
void TZadSymulator::Step()
{
    std::unique_ptr<TZadSymulNode> node = NewNode();
    Dt = StepSize;
    // If this throws, the node is freed by its pointer, and history and time stay as they were.
    ComputeStep();
    StoreValues(*node->Values);
    Nodes.Add(node.release());
    // Moves on by Dt rather than StepSize, so a ComputeStep that alters Dt also alters the
    // advance.
    Time += Dt;
    if (NotifyTask) {
        if (Task)
            Task->RefreshForm();
        Report(QString());
    }
    if (WindowComplete())
        Stop();
}

void TZadSymulator::Tick()
{
    // A refresh handler that runs an event loop could otherwise start a step inside a step.
    if (InTick)
        return;
    InTick = true;
    try {
        Step();
    } catch (const Exception& e) {
        Fail(e.Message());
        return;
    } catch (const std::exception& e) {
        Fail(QString::fromUtf8(e.what()));
        return;
    }
    InTick = false;
}

void TZadSymulator::Fail(const QString& message)
{
    InTick = false;
    Stop();
    Report(message);
}

void TZadSymulator::Report(const QString& error)
{
    if (OnRefresh)
        OnRefresh(this, error);
}

void TZadSymulator::Start()
{
    Reset();
    InitFirst();
    Continue();
}

void TZadSymulator::Continue()
{
    if (WindowComplete() && Nodes.Last) {
        TZadSymulNode* last = Nodes.LastNode();
        // Taken out first so that Clear does not destroy it. With a window of 10 and steps of 2,
        // the run stops at time 12; the record of time 10 is kept and the new window starts at 12.
        Nodes.Remove(last);
        Nodes.Clear();
        StartTime = Time;
        Nodes.Add(last);
    }
    running_ = true;
    SyncTimer();
}

void TZadSymulator::Stop()
{
    running_ = false;
    SyncTimer();
    if (Task)
        Task->RefreshForm();
}

void TZadSymulator::SyncTimer()
{
    if (running_ && Interval > 0)
        Timer->start(Interval);
    else
        Timer->stop();
}

void TZadSymulator::SetInterval(int milliseconds)
{
    Interval = std::max(0, milliseconds);
    SyncTimer();
}

void TZadSymulator::SetSpeed(double factor)
{
    const double base = BaseInterval();
    if (factor == 0)
        SetInterval(0);
    else if (factor > 0.5)
        SetInterval(int(Round(InterpolateLinear(factor, 1.0, 0.5, 1, base))));
    else
        SetInterval(int(Round(base / (2 * std::max(factor, kMinSpeed)))));
}

double TZadSymulator::GetSpeed() const
{
    const double base = BaseInterval();
    if (Interval == 0)
        return 0;
    // Inverts SetSpeed from the rounded interval, so the answer can differ slightly from the speed
    // set.
    if (Interval >= base)
        return base * 0.5 / Interval;
    return InterpolateLinear(Interval, 1, base, 1.0, 0.5);
}
