/*
 * Derives the curves and working points of equal pumps in parallel from the data of one base pump.
 * The common class holds the base, the counts and the running marks; the cascade class shares the
 * flow evenly among the running pumps, and the speed-controlled class runs one of them at the
 * factor Speed. FindWorkPoint may choose ActiveCount, and the curves read it, so H, P and NPSH
 * describe the state the last call left behind.
 */
#include "ZestCharData.h"

#include "DiagFunction.h"
#include "IPumpCharSel.h"
#include "pump/Pompa.h"
#include "search/StdCharSelU.h"
#include "ZHRDiagFun.h"
#include "ZxMath.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kHeadTolerance = 1e-6; // m: bisection of the parallel curve
constexpr int kHalvings = 60;

// Halves [a, b] for an increasing f until f(x) = 0; the last midpoint.
double SolveIncreasing(const std::function<double(double)>& f, double a, double b)
{
    // A range of 0..100 m takes 27 halvings to get below the tolerance. If f has no zero in the
    // range, the result closes in on b when f stays negative and on a when it stays positive.
    for (int i = 0; i < kHalvings && b - a > kHeadTolerance; ++i) {
        const double m = (a + b) / 2;
        if (f(m) < 0)
            a = m;
        else
            b = m;
    }
    return (a + b) / 2;
}

// A private selector whose only use is its system curve.
struct TCurveSel {
    TStdPumpCharSel* sel = new TStdPumpCharSel;
    TCurveSel(double qw, double hw, double hg)
    {
        sel->AddRef();
        sel->SetDutyPoint(qw, hw, hg);
    }
    ~TCurveSel() { TInterface::SafeRelease(sel); }
};

} // namespace

// ---- the set ----

TZestCharData::TZestCharData(TComponent* owner) : TFuncCharData(owner) {}

double TZestCharData::H1(double q) const { return base_ ? base_->GetH(q) : 0; }
double TZestCharData::P1(double q) const { return base_ ? base_->GetP(q) : 0; }
double TZestCharData::NPSH1(double q) const { return base_ ? base_->GetNPSH(q) : 0; }
// With no pump running the share is 0, which avoids a division by zero.
double TZestCharData::PerPumpFlow(double q) const { return ActiveCount > 0 ? q / ActiveCount : 0; }

double TZestCharData::GetWorkQMin() const { return base_ ? base_->GetWorkQMin() * ActiveCount : 0; }
double TZestCharData::GetWorkQMax() const { return base_ ? base_->GetWorkQMax() * ActiveCount : 0; }
double TZestCharData::GetQMin() const { return base_ ? base_->GetQMin() * ActiveCount : 0; }
double TZestCharData::GetQMax() const { return base_ ? base_->GetQMax() * ActiveCount : 0; }

double TZestCharData::GetFullSetQMax() const { return base_ ? base_->GetQMax() * TotalCount : 0; }

double TZestCharData::GetHighestHead() const
{
    if (!base_)
        return 0;
    // The curve is sampled at 51 points because its highest head need not lie at zero flow.
    constexpr int kSamples = 50;
    const double qMax = base_->GetQMax();
    double h = 0;
    for (int i = 0; i <= kSamples; ++i)
        h = std::max(h, H1(qMax * i / kSamples));
    return h;
}

void TZestCharData::CopyTo(TPompCharData* dest) const
{
    auto* target = qobject_cast<TZestCharData*>(dest);
    // The exact class match is also what permits the static_cast in TZHRRegulCharData::CopyTo.
    if (!target || target->metaObject() != metaObject())
        Abstract("CopyTo");
    CopyBaseTo(target);
    target->base_ = base_;
    target->perPump_ = perPump_;
    target->countMode_ = countMode_;
    target->ActiveCount = ActiveCount;
    target->TotalCount = TotalCount;
    target->FixedCount = FixedCount;
    target->AdjustCount = AdjustCount;
}

void TZestCharData::UpdateRanges()
{
    if (!base_)
        return;
    // Flow and power grow with the number of pumps while head and NPSH do not: a base of 5..20
    // m3/h in a set of four gives 5..80. The lower end is one pump running alone.
    SetQRange(base_->GetQMin(), base_->GetQMax() * TotalCount);
    SetHRange(base_->GetHMin(), base_->GetHMax());
    SetPMax(base_->GetPMax() * TotalCount);
    SetNPSHMax(base_->GetNPSHMax());
}

void TZestCharData::ResetPumps()
{
    ActiveCount = 0;
    perPump_.fill(false);
}

bool TZestCharData::IsActive(int pos) const
{
    // In count mode the running pumps are the first ones: a count of 3 means positions 1 to 3.
    // Otherwise each position has its own mark.
    if (countMode_)
        return pos <= ActiveCount;
    return pos >= 1 && pos <= perPump_.size() && perPump_[pos - 1];
}

void TZestCharData::SetActive(int pos, bool value)
{
    // A mark that already has the value returns here, as counting it again would push ActiveCount
    // away from the marks.
    if (countMode_ || pos < 1 || pos > perPump_.size() || perPump_[pos - 1] == value)
        return;
    perPump_[pos - 1] = value;
    ActiveCount += value ? 1 : -1;
}

void TZestCharData::SetCountMode(bool value)
{
    countMode_ = value;
    if (value)
        return;
    // Leaving count mode turns the count into marks for the first ActiveCount pumps, so IsActive
    // keeps giving the same answers.
    perPump_.resize(TotalCount);
    for (int i = 0; i < TotalCount; ++i)
        perPump_[i] = i < ActiveCount;
}

TDiagFunDrawer* TZestCharData::CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction)
{
    TZHRDiagFun* drawer = nullptr;
    if (kind == u"H")
        drawer = new THZHRDiagFun(diagramFunction);
    else if (kind == u"P")
        drawer = new TPZHRDiagFun(diagramFunction);
    else if (kind == u"NPSH")
        drawer = new TNPSHZHRDiagFun(diagramFunction);
    else if (kind == u"ETA")
        drawer = new TETAZHRDiagFun(diagramFunction);
    // An unknown kind leaves the diagram with the drawer it has.
    if (!drawer)
        return nullptr;
    diagramFunction->SetDrawer(drawer);
    drawer->SetCharData(this);
    FitKindDrawer(drawer, kind, GetHMax(), GetPMax(), GetNPSHMax());
    return drawer;
}

// ---- cascade ----

TZHRKaskadaCharData::TZHRKaskadaCharData(TComponent* owner) : TZestCharData(owner) {}

double TZHRKaskadaCharData::GetH(double q) const { return ActiveCount > 0 ? H1(PerPumpFlow(q)) : 0; }
double TZHRKaskadaCharData::GetP(double q) const { return ActiveCount * P1(PerPumpFlow(q)); }
double TZHRKaskadaCharData::GetNPSH(double q) const { return ActiveCount > 0 ? NPSH1(PerPumpFlow(q)) : 0; }

bool TZHRKaskadaCharData::FindWorkPoint(IPumpCharSel* sel, double& q, double& h)
{
    // With a fixed count the point is found on the curve as it stands, without the selector's
    // window check.
    if (FixedCount || !HasBase())
        return HasBase() && TFuncCharData::FindWorkPoint(sel, q, h);
    // The search plans with all pumps but one at most.
    const int last = std::max(1, TotalCount - 1);
    IPump* view = Pompa() ? Pompa()->GetPumpInterface() : nullptr;
    // Counting up finds the smallest number that serves the point: a set of five tries 1 to 4. On
    // failure ActiveCount stays at the last number tried.
    for (int i = 1; i <= last; ++i) {
        ActiveCount = i;
        if (TFuncCharData::FindWorkPoint(sel, q, h) && view && sel->CheckWorkPoint(view, q, h))
            return true;
    }
    return false;
}

// ---- speed control ----

TZHRRegulCharData::TZHRRegulCharData(TComponent* owner) : TZestCharData(owner) {}

double TZHRRegulCharData::GetH(double q) const
{
    if (ActiveCount <= 0)
        return 0;
    // At full speed all pumps are alike and share the flow evenly, so no solving is needed.
    if (Speed == 1.0)
        return H1(PerPumpFlow(q));
    return HeadAtSpeed(q);
}

// Parallel pumps share one head h: (n - 1) q1(h) + s q1(h / s^2) = q, where
// q1 is one full-speed pump's flow at a head.
double TZHRRegulCharData::HeadAtSpeed(double q) const
{
    const TFuncCharData* base = GetBaseCharData();
    const double s = Speed;
    if (!base || s <= 0)
        return 0;
    const double full = ActiveCount - 1;
    // Under the affinity laws flow follows s and head follows s squared. At s = 0.8 and a head of
    // 32 m the converter pump is looked up at 32 / 0.64 = 50 m and gives 0.8 of the flow found
    // there.
    const auto flowAt = [&](double head) {
        return full * base->GetQAtH(head) + s * base->GetQAtH(head / (s * s));
    };
    // The flow falls as the head rises: solve flowAt(h) = q over the heads
    // the set can give.
    const double top = std::max(base->GetHMax(), H1(base->GetQMin())) * std::max(1.0, s * s);
    // The difference q - flowAt(h) rises with the head, as SolveIncreasing requires. A flow beyond
    // what the set can give ends near head 0.
    return SolveIncreasing([&](double head) { return q - flowAt(head); }, 0, top);
}

double TZHRRegulCharData::GetP(double q) const
{
    if (ActiveCount <= 0)
        return 0;
    const double p1 = P1(PerPumpFlow(q));
    // One pump's power is scaled by the cube of the speed: three pumps at 4 kW each and s = 0.8
    // give 8 + 2.05 = 10.05 kW.
    return (ActiveCount - 1) * p1 + Speed * Speed * Speed * p1;
}

double TZHRRegulCharData::GetNPSH(double q) const { return ActiveCount > 0 ? NPSH1(PerPumpFlow(q)) : 0; }

void TZHRRegulCharData::CopyTo(TPompCharData* dest) const
{
    TZestCharData::CopyTo(dest);
    auto* target = static_cast<TZHRRegulCharData*>(dest);
    target->Speed = Speed;
    target->RegPump = RegPump;
}

bool TZHRRegulCharData::BaseFlowAtHead(double qw, double h, double& q1) const
{
    // Static head equal to duty head makes the system curve a flat line at h, so it crosses the
    // base curve at the flow one full-speed pump gives at that head.
    TCurveSel flat(qw, h, h);
    double h1 = 0;
    return GetBaseCharData()->FindWorkPoint(flat.sel, q1, h1);
}

double TZHRRegulCharData::AffinitySpeed(double qr, double hw) const
{
    // With no static head the system curve is a parabola through the origin, along which affinity
    // moves a point. For 8 m3/h at 32 m it may cross the full-speed curve at 10 m3/h and 50 m,
    // which gives a speed of 0.8.
    TCurveSel parabola(qr, hw, 0);
    double q2 = 0, h2 = 0;
    if (!GetBaseCharData()->FindWorkPoint(parabola.sel, q2, h2))
        return 1.0;
    // A converter pump that hardly turns keeps full speed, so that power,
    // energy and the gauges stay finite.
    if (std::abs(q2) < 1e-9)
        return 1.0;
    return qr / q2;
}

bool TZHRRegulCharData::FindWorkPoint(IPumpCharSel* sel, double& q, double& h)
{
    // A call that fails leaves full speed and all pumps but one running, with q and h untouched.
    Speed = 1.0;
    const int n0 = std::max(1, TotalCount - 1);
    ActiveCount = n0;
    TFuncCharData* base = GetBaseCharData();
    if (!base)
        return false;
    const double qw = sel->GetQw(), hw = sel->GetHw();
    const double qMaxW = base->GetWorkQMax();
    const double hLow = base->GetH(qMaxW);
    const double hHigh = base->GetH(base->GetWorkQMin());
    double q1 = 0;
    bool ok = false;
    // Slowing a pump only lowers its head, so a duty above the base pump's head at its least
    // working flow is out of reach.
    if (hw > hHigh)
        return false;
    if (hw >= hLow) {
        if (!BaseFlowAtHead(qw / n0, hw, q1) || q1 < qw / n0)
            return false;
        if (AdjustCount) {
            // For 50 m3/h and 20 per pump this gives 3 pumps. The check above ensures q1 is at
            // least qw / n0, so the count stays within n0.
            ActiveCount = q1 > 0 ? std::max(1, int(std::ceil(qw / q1))) : 1;
            ok = true;
        } else {
            // With N - 2 pumps enough the set would be oversized.
            ok = TotalCount <= 2 || qw / (TotalCount - 2) > q1;
        }
    } else {
        // Below the head at the greatest working flow one slowed pump must do. Its duty has to be
        // steeper than the curve's end: with 30 m at 20 m3/h the limit is 1.5, so 20 m at 10 m3/h
        // passes with 2.
        ok = AdjustCount && (qw == 0 || (qw > 0 && qMaxW > 0 && hLow / qMaxW < hw / qw));
        if (ok)
            ActiveCount = 1;
    }
    if (!ok)
        return false;
    q = qw;
    h = hw;
    // The full-speed pumps take q1 each and the converter pump the rest: 50 - 2 * 20 = 10 m3/h
    // with three running.
    const double qr = ActiveCount == 1 ? qw : qw - (ActiveCount - 1) * q1;
    Speed = AffinitySpeed(qr, hw);
    return true;
}
