/*
 * Replays a day for the task's simulated set, one step per timer tick or direct call of Step. A
 * step advances Time, takes its inputs from the hourly profiles or the manual values, finds the
 * working point, lets the cabinet switch a cascade set's pumps and fills a snapshot. Switching
 * comes after the working point, so it affects Q and H only from the next step on. Start begins an
 * empty day, while Stop and Resume keep the recorded one.
 */
#include "ZHRZadSymulator.h"

#include "HydraulicHelpers.h"
#include "search/StdCharSelU.h"
#include "ZestCharData.h"
#include "ZHRPompa.h"
#include "ZHRSzafa.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultInterval = 100;   // ms
constexpr double kTolLow = 1.0;
constexpr double kTolHigh = 1.5;
constexpr double kDayHours = 24;

} // namespace

TZHRZadSymulator::TZHRZadSymulator(TZHRZad* zad)
    : TComponent(zad), Zad(zad), Timer(new QTimer(this)), sel_(new TStdPumpCharSel)
{
    sel_->AddRef();
    sel_->QMinTol = sel_->HMinTol = kTolLow;
    sel_->QMaxTol = sel_->HMaxTol = kTolHigh;
    Timer->setInterval(kDefaultInterval);
    connect(Timer, &QTimer::timeout, this, [this] {
        // A tick that arrives inside a step is dropped, not made up for later.
        if (!Busy)
            Step();
    });
}

TZHRZadSymulator::~TZHRZadSymulator()
{
    Timer->stop();
    TInterface::SafeRelease(sel_);
}

TZestCharData* TZHRZadSymulator::Data() const { return Set() ? Set()->GetZestCharData() : nullptr; }

bool TZHRZadSymulator::Cascade() const { return Set() && Set()->GetKaskada(); }

// ---- inputs ----

double TZHRZadSymulator::CurQw() { return Manual ? ManualQw : Zad->GetQsAt(Time); }

double TZHRZadSymulator::CurPks() { return Manual ? ManualPks : Zad->GetPksAt(Time); }

// A cascade set's discharge pressure is never set by hand.
double TZHRZadSymulator::CurPkt() { return Manual && Set() && !Cascade() ? ManualPkt : Zad->GetPktAt(Time); }

// The loss is taken at the interpolated flow, so between whole hours this differs from GetHsAt,
// which interpolates finished heads. If the loss is 1 m at 10 m3/h and 4 m at 20, growing with the
// square of the flow, halfway gives 2.25 m here and 2.5 m there.
double TZHRZadSymulator::CurHs() { return CurPks() + Zad->GetHzs() - Zad->SuctionLoss(CurQw()); }

double TZHRZadSymulator::CurHt() { return CurPkt() + Zad->GetHzt() + Zad->DischargeLoss(CurQw()); }

double TZHRZadSymulator::CurP() { return Data() ? Data()->GetP(Q) : 0; }

std::optional<double> TZHRZadSymulator::CurEta()
{
    if (!Data())
        return 0.0;
    // A cascade set's curve, else hydraulic power over shaft power.
    const double eta = Cascade() ? Data()->GetETA(Q) : HydraulicPower(Q, H, CurP(), 1000);
    if (eta < 0 || eta > 1)
        return std::nullopt;
    return eta;
}

// ---- commands ----

void TZHRZadSymulator::SetPodStan(TZHRPodStan value) { Zad->SetPodStan(value); }

void TZHRZadSymulator::ClearDay()
{
    // The empty list is what makes the next Step run FirstStep.
    Snapshots.clear();
    Time = 0;
    ++generation_;
}

void TZHRZadSymulator::Start()
{
    ClearDay();
    Timer->start();
    SetPodStan(zhrsSymulacja);
}

void TZHRZadSymulator::Resume()
{
    Timer->start();
    SetPodStan(zhrsSymulacja);
}

void TZHRZadSymulator::Stop()
{
    // Without this, stopping an idle simulator would turn a stage such as zhrsPoliczone into
    // zhrsSymulStop.
    if (!Timer->isActive() && Zad->GetPodStan() != zhrsSymulacja)
        return;
    Timer->stop();
    SetPodStan(zhrsSymulStop);
    Zad->RefreshForm();
}

void TZHRZadSymulator::SetManual(bool value)
{
    // Manual values start from the present profile values, so the inputs do not jump. They are
    // read while Manual is still false; afterwards the Cur methods would return the old manual
    // ones.
    if (value && !Manual) {
        ManualQw = CurQw();
        ManualPks = CurPks();
        ManualPkt = CurPkt();
    }
    Manual = value;
}

void TZHRZadSymulator::SetManualQw(double value)
{
    if (Manual)
        ManualQw = value;
}

void TZHRZadSymulator::SetManualPks(double value)
{
    if (Manual)
        ManualPks = value;
}

void TZHRZadSymulator::SetManualPkt(double value)
{
    if (Manual && !Cascade())
        ManualPkt = value;
}

void TZHRZadSymulator::SetSpeedFactor(double x)
{
    Timer->setInterval(int(std::lround(100 / (2 * std::max(x, 0.0001)))));
}

// Reads back the rounded interval: a factor of 3 is stored as 17 ms and returns about 2.94.
double TZHRZadSymulator::GetSpeedFactor() const { return 50.0 / Timer->interval(); }

// ---- steps ----

void TZHRZadSymulator::FindWorkPoint()
{
    sel_->SetDutyPoint(CurQw(), CurHw(), 0);
    if (Cascade())
        Ptr = Zad->Szafa()->Sygnal->Update(sel_, CurHs());
    // The char data itself: a speed-controlled set that cannot serve the
    // step leaves Q and H as they were.
    Data()->FindWorkPoint(sel_, Q, H);
    // The set adds its head H to the suction head; for a cascade set the pressure comes from the
    // cabinet's signal instead.
    if (!Cascade())
        Ptr = CurHs() + H;
}

void TZHRZadSymulator::FirstSwitch()
{
    if (!Cascade())
        return;
    // From here on the cabinet alone decides how many pumps run, and FindWorkPoint stops searching
    // for a count.
    Data()->FixedCount = true;
    Zad->Szafa()->Switch(Time);
}

void TZHRZadSymulator::NextSwitch()
{
    if (Cascade())
        Zad->Szafa()->Switch(Time);
}

void TZHRZadSymulator::FirstStep()
{
    Snapshots.emplace_back();
    if (Cascade()) {
        Zad->Szafa()->Sygnal->SetPump(Set());
        // Lets the first working point choose the starting number of pumps, even if an earlier day
        // left the count fixed.
        Data()->FixedCount = false;
    }
    FindWorkPoint();
    FirstSwitch();
    Record(Snapshots.back());
}

void TZHRZadSymulator::Step()
{
    if (Busy || !Data())
        return;
    Busy = true;
    const auto done = qScopeGuard([this] { Busy = false; });
    // The first call thus records two snapshots, at 0 h and at 1/12 h.
    if (Snapshots.empty())
        FirstStep();
    Snapshots.emplace_back();
    Time += TimeStep;
    FindWorkPoint();
    NextSwitch();
    Record(Snapshots.back());
    // Summed in double precision, the 289th step is the first past 24 h.
    if (Time > kDayHours)
        Stop();
    Zad->RefreshForm();
}

void TZHRZadSymulator::Record(TZHRZadSymSnapshot& s)
{
    s.Time = Time;
    s.Count = Data()->ActiveCount;
    s.Qw = CurQw();
    s.Hw = CurHw();
    s.Q = Q;
    s.H = H;
    s.Pks = CurPks();
    s.Pkt = CurPkt();
    s.Ptr = Ptr;
    s.Hs = CurHs();
    s.Ht = CurHt();
    s.P = CurP();
    s.Eta = CurEta();
    auto* regul = qobject_cast<TZHRRegulCharData*>(Data());
    s.Speed = regul ? regul->Speed : 0;
}
