/*
 * Works out, for each pressure set, a cascade's switching heads and a day's energy figures by
 * stepping through the task's profiles. ForAllSets first refreshes the duty points and drops the
 * sets outside them, then hands each set that has curves to the chosen pass. The passes share one
 * selector, which SelectorAt aims at the duty point of each step. A cascade's running count lives
 * in the set's ActiveCount and carries over from step to step. ComputeIndicators switches a
 * cascade by the stored Pd and Pg, so ComputeSetpoints has to run before it.
 */
#include "ZHRSzafa.h"

#include "ClassRegistry.h"
#include "search/StdCharSelU.h"
#include "ZestCharData.h"
#include "ZHRPompa.h"
#include "ZxMath.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const TClassRegistration<TZHRZadWorkParam> ZHRZadWorkParamRegistration;

// An eighth is exact in binary, so k * kSetpointStep adds up no rounding error and step 192 is
// exactly 24 h.
constexpr double kSetpointStep = 0.125;  // h
constexpr int kSteps = 192;              // 24 h in steps of 1/8 h
constexpr double kTolLow = 1.0;
constexpr double kTolHigh = 1.5;
constexpr double kRhoG = 9810;           // N/m3 of water

// Keeps a set's count and fixed flag across a pass.
class TCountKeeper {
public:
    explicit TCountKeeper(TZestCharData* data)
        : data_(data), count_(data->ActiveCount), fixed_(data->FixedCount) {}
    // Runs on every way out of a pass, also the early return of ComputeIndicators, so the counts
    // tried there do not stay in the set.
    ~TCountKeeper()
    {
        data_->ActiveCount = count_;
        data_->FixedCount = fixed_;
    }

private:
    TZestCharData* data_;
    int count_;
    bool fixed_;
};

} // namespace

// Null also when the pump carries a work param of another type.
TZHRZadWorkParam* ZHRWorkParam(TPompa* pump)
{
    return pump ? qobject_cast<TZHRZadWorkParam*>(pump->GetWorkParam()) : nullptr;
}

// ---- the signal ----

TZestCharData* TZHRZadSygnal::Data() const { return Pump ? Pump->GetZestCharData() : nullptr; }

double TZHRZadSygnal::Update(IPumpCharSel* sel, double hs)
{
    double q = 0, h = 0;
    if (Pump)
        Pump->FindWorkPoint(sel, q, h);
    Value = h + hs;
    return Value;
}

// AddPump and RemovePump use Data() unchecked, so the caller asks CanAdd or CanRemove first.
// CanRemove keeps at least one pump running.
bool TZHRZadSygnal::CanAdd() const { return Data() && Data()->ActiveCount < Data()->TotalCount; }
bool TZHRZadSygnal::CanRemove() const { return Data() && Data()->ActiveCount > 1; }
void TZHRZadSygnal::AddPump() { ++Data()->ActiveCount; }
void TZHRZadSygnal::RemovePump() { --Data()->ActiveCount; }

// ---- the cabinet ----

TZHRSzafa::TZHRSzafa(TZHRZad* zad) : TComponent(zad), Zad(zad), Sygnal(new TZHRZadSygnal(this)), sel_(new TStdPumpCharSel)
{
    sel_->AddRef();
    sel_->QMinTol = sel_->HMinTol = kTolLow;
    sel_->QMaxTol = sel_->HMaxTol = kTolHigh;
}

TZHRSzafa::~TZHRSzafa() { TInterface::SafeRelease(sel_); }

// Returns the same object each time; the next call overwrites its duty point.
TStdPumpCharSel* TZHRSzafa::SelectorAt(double t)
{
    sel_->SetDutyPoint(Zad->GetQsAt(t), Zad->GetHwAt(t), 0);
    return sel_;
}

// Changes the count by one pump at most. With Pd = 40 and Pg = 55, a value of 38 adds a pump, 47
// changes nothing and 56 removes one. The test x >= Pd keeps a full set that is still below Pd
// from losing a pump should Pg lie under Pd.
void TZHRSzafa::Switch(double)
{
    if (!Sygnal->Pump)
        return;
    const double x = Sygnal->Value;
    const TZHRNastawy& n = *Sygnal->Pump->Nastawy;
    if (x < n.Pd && Sygnal->CanAdd())
        Sygnal->AddPump();
    else if (x >= n.Pd && x > n.Pg && Sygnal->CanRemove())
        Sygnal->RemovePump();
}

void TZHRSzafa::ForAllSets(const TZHRProgress& progress, const std::function<void(TZHRPompa*)>& pass)
{
    Zad->SetPodStan(zhrsWynLicz);
    // The hours' duty points as the data stand now, also in a task read
    // from a file; only the sets they admit are worked out.
    Zad->UpdateDutyPoints();
    Zad->DropSetsOutsideProfile();
    // Read after the drop, which can shorten the list.
    const int count = Zad->GetPompaCount();
    for (int k = 0; k < count; ++k) {
        if (TZHRPompa* set = Zad->GetZHRPompa(k); set && set->GetZestCharData())
            pass(set);
        // Reported for skipped sets too, so the last call has both arguments equal; a single set
        // gives progress(0, 0).
        if (progress)
            progress(k, count - 1);
    }
    Zad->SetPodStan(zhrsPoliczone);
    Zad->RefreshForm();
}

void TZHRSzafa::ComputeAllSetpoints(const TZHRProgress& progress)
{
    ForAllSets(progress, [this](TZHRPompa* set) {
        if (set->GetKaskada())
            ComputeSetpoints(set);
    });
}

void TZHRSzafa::ComputeAllIndicators(const TZHRProgress& progress)
{
    ForAllSets(progress, [this](TZHRPompa* set) { ComputeIndicators(set); });
}

void TZHRSzafa::ComputeSetpoints(TZHRPompa* pump)
{
    TZestCharData* data = pump->GetZestCharData();
    double pd = Zad->GetHtAt(0);
    // Both ends of the day count here: 193 points, from 0 to 24 h.
    for (int k = 1; k <= kSteps; ++k)
        pd = std::min(pd, Zad->GetHtAt(k * kSetpointStep));
    const TCountKeeper keep(data);
    data->ActiveCount = 1;
    data->FixedCount = true;
    double q = 0, h = 0;
    pump->FindWorkPoint(SelectorAt(0), q, h);
    double pg = Zad->GetHsAt(0) + h;
    for (int k = 1; k <= kSteps; ++k) {
        const double t = k * kSetpointStep;
        TStdPumpCharSel* sel = SelectorAt(t);
        pump->FindWorkPoint(sel, q, h);
        const int n = data->ActiveCount;
        double q2 = 0, h2 = 0;
        bool fewer = false;
        // Tries the step with one pump fewer and puts the count back before anything is decided.
        if (n > 1) {
            data->ActiveCount = n - 1;
            fewer = pump->FindWorkPoint(sel, q2, h2);
            data->ActiveCount = n;
        }
        if (fewer) {
            // The pumps' own head decides here, without the suction side.
            if (h2 > pd) {
                data->ActiveCount = n - 1;
                h = h2;
            }
        } else if (Zad->GetHsAt(t) + h < pd && n < data->TotalCount) {
            // For example, with Pd = 40, a suction head of 5 and a pump head of 30, the collector
            // has 35, so one more pump starts and the point is found again.
            data->ActiveCount = n + 1;
            pump->FindWorkPoint(sel, q, h);
        }
        // Taken after any change of count, so Pg covers the head the switching ends up with.
        pg = std::max(pg, Zad->GetHsAt(t) + h);
    }
    pump->Nastawy->Pd = pd;
    pump->Nastawy->Pg = pg;
    pump->Nastawy->Stored = true;
}

void TZHRSzafa::ComputeIndicators(TZHRPompa* pump)
{
    TZestCharData* data = pump->GetZestCharData();
    const bool cascade = pump->GetKaskada();
    const TCountKeeper keep(data);
    data->FixedCount = true;
    if (cascade)
        Sygnal->SetPump(pump);
    // Declared outside the loop so that a step without a working point can reuse the previous one.
    double ep = 0, eh = 0, v = 0, u = 0, q = 0, h = 0;
    for (int k = 0; k < kSteps; ++k) {
        const double t = k * kSetpointStep;
        TStdPumpCharSel* sel = SelectorAt(t);
        if (cascade)
            Sygnal->Update(sel, Zad->GetHsAt(t));
        // A speed-controlled step it cannot serve keeps the last point.
        data->FindWorkPoint(sel, q, h);
        if (cascade)
            Switch(t);
        ep += data->GetP(q) * kSetpointStep;
        // Adds up Wh, turned into kWh after the loop: 36 m3/h at 50 m is 0.01 * 50 * 9810 = 4905
        // W, or about 613 Wh per step.
        eh += q / 3600 * h * kRhoG * kSetpointStep;
        v += q * kSetpointStep;
        // Signed: a step below the duty head lowers the sum.
        u += (h - sel->Hw) * kSetpointStep;
    }
    // Both sums are divisors below. Passing null also clears the indicators of an earlier run.
    if (IsNearZero(v) || IsNearZero(ep)) {
        pump->SetWorkParam(nullptr);
        return;
    }
    auto param = std::make_unique<TZHRZadWorkParam>(pump);
    param->EnergPmp = ep;
    param->EnergHydr = eh / 1000;
    param->Uchyb = u;
    param->JednZuzEnerg = CheckedDivide(ep, v);
    param->EtaSrednia = CheckedDivide(param->EnergHydr, ep);
    pump->SetWorkParam(param.release());
}
