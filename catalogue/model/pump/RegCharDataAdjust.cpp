// The duty-point search of a family and the adjusted curve through the
// duty point, interpolated between the two members around it.
#include "pump/RegCharData.h"

#include "curvekinds/B4Data.h"
#include "IPumpCharSel.h"
#include "pump/Pompa.h"
#include "pump/RegTools.h"
#include "curvekinds/SZCharData.h"
#include "curvekinds/SZCharDataCopy.h"
#include "ZxMath.h"

#include <array>
#include <cmath>

namespace {

constexpr int kAdjustedPoints = 11;
// Two flows closer than this count as one.
constexpr double kSameFlow = 0.001; // m3/h

// A selector reference released on every way out.
class TSelRef {
public:
    explicit TSelRef(TPmpRegCharSelPomoc* sel) : sel_(sel) { sel_->AddRef(); }
    ~TSelRef() { TInterface::SafeRelease(sel_); }
    TSelRef(const TSelRef&) = delete;
    TSelRef& operator=(const TSelRef&) = delete;
    TPmpRegCharSelPomoc* operator->() const { return sel_; }
    TPmpRegCharSelPomoc* get() const { return sel_; }

private:
    TPmpRegCharSelPomoc* sel_;
};

// Where member meets sel's regulation curve; q and h stay as they were
// when it does not.
bool Meet(TSZCharData* member, IPumpCharSel* sel, double& q, double& h)
{
    double qm = 0, hm = 0;
    if (!member->FindWorkPoint(sel, qm, hm))
        return false;
    q = qm;
    h = hm;
    return true;
}

// A point on the upper member and one on the lower member joined by one
// regulation curve.
struct TPointPair {
    // The selector stays with its pair because the adjusted curve later reads the head from the
    // pair's own regulation curve.
    double qu = 0, hu = 0, ql = 0, hl = 0;
    std::unique_ptr<TSelRef> sel;
};

} // namespace

bool TRegCharData::InWorkingField(double qw, double hw) const
{
    return GetWorkQMin() <= qw && qw <= GetWorkQMax() && GetHRangeMin() <= hw && hw <= GetHRangeMax();
}

// The outline, or the working ranges without one, settles the duty point first. The members are
// then searched along the regulation curve through it.
bool TRegCharData::FindWorkPoint(IPumpCharSel* sel, double& q, double& h)
{
    bool found = false;
    if (envelope_) {
        found = envelope_->FindWorkPoint(sel, q, h);
    } else {
        // Both are written before the range check, so a false return can still leave the
        // selector's duty point in them.
        q = sel->GetQw();
        h = sel->GetHw();
        found = InWorkingField(q, h);
    }
    if (!found)
        return false;
    EnsureMembers();
    TSelRef aux(new TPmpRegCharSelPomoc(q, h, CreateRegFunc(q, h)));
    int lower = -1, upper = -1;
    double ql = 0, hl = 0, qu = 0, hu = 0;
    // Relies on the members being sorted, so that flows along the curve rise with the index. With
    // q = 100 and crossings at 80, 95 and 110, the second member becomes the lower and the third
    // the upper. A crossing exactly at q counts as lower, and a member the curve misses is
    // skipped.
    for (int i = 0; i < GetCurveCount(); ++i) {
        double qi = 0, hi = 0;
        if (!members_[size_t(i)]->FindWorkPoint(aux.get(), qi, hi))
            continue;
        if (qi > q) {
            upper = i, qu = qi, hu = hi;
            break;
        }
        lower = i, ql = qi, hl = hi;
    }
    // A duty point inside the field but beyond the outermost crossing still fails, as there is
    // nothing to interpolate towards.
    if (lower < 0 || upper < 0)
        return false;
    MakeAdjustedCurve(upper, lower, q, h, qu, hu, ql, hl);
    return true;
}

void TRegCharData::MakeAdjustedCurve(int iUpper, int iLower, double qd, double hd, double qu, double hu,
                                     double ql, double hl)
{
    TSZCharData* u = members_.at(size_t(iUpper));
    TSZCharData* l = members_.at(size_t(iLower));
    const double valueU = regValues_[size_t(iUpper)], valueL = regValues_[size_t(iLower)];
    double ru = 0, rl = 0;
    CalcRegValue(ru, valueU, qu, hu, qd, hd);
    CalcRegValue(rl, valueL, ql, hl, qd, hd);
    rUpper_ = valueU;
    // The duty point's share of the way from the upper to the lower flow: for qu = 110, ql = 95
    // and qd = 100 it is -10 / -15, about 0.67.
    const double tQ = CheckedDivide(qd - qu, ql - qu);
    const double du = std::hypot(qu - qd, hu - hd);
    const double dl = std::hypot(ql - qd, hl - hd);
    const double weights = du + dl;
    // The distances are crossed, so the nearer member weighs more: du = 1 and dl = 3 give (3 * ru
    // + rl) / 4.
    const double r = CheckedDivide(ru * dl + rl * du, weights);

    // Pairs 1 and 11 start from the ends of the upper member, or of the
    // lower one where the upper end's curve misses it.
    std::array<TPointPair, kAdjustedPoints> pairs;
    const auto endPair = [&](TPointPair& p, double quEnd, double qlEnd, bool zeroRule) {
        p.qu = quEnd;
        p.hu = u->GetH(quEnd);
        p.sel = std::make_unique<TSelRef>(new TPmpRegCharSelPomoc(p.qu, p.hu, CreateRegFunc(p.qu, p.hu)));
        if (Meet(l, p.sel->get(), p.ql, p.hl)) {
            // Through zero flow the curve is only nearly vertical, so it meets the lower member at
            // a tiny flow, which is set to exactly 0.
            if (zeroRule && IsNearZero(p.qu) && std::abs(p.ql) < kSameFlow) {
                p.ql = 0;
                p.hl = l->GetH(0);
            }
            return;
        }
        p.ql = qlEnd;
        p.hl = l->GetH(qlEnd);
        (*p.sel)->SetRegFunc(CreateRegFunc(p.ql, p.hl));
        Meet(u, p.sel->get(), p.qu, p.hu);
    };
    endPair(pairs.front(), u->GetQMin(), l->GetQMin(), true);
    endPair(pairs.back(), u->GetQMax(), l->GetQMax(), false);
    // Taken from the finished end pairs, since an end found from the lower member can lie inside
    // the upper member's range.
    const double qFrom = pairs.front().qu, qTo = pairs.back().qu;
    for (int i = 1; i < kAdjustedPoints - 1; ++i) {
        TPointPair& p = pairs[size_t(i)];
        p.qu = qFrom + (qTo - qFrom) * i / (kAdjustedPoints - 1);
        p.hu = u->GetH(p.qu);
        p.sel = std::make_unique<TSelRef>(new TPmpRegCharSelPomoc(p.qu, p.hu, CreateRegFunc(p.qu, p.hu)));
        // Meet leaves these alone on a miss, so the pair then falls back on its predecessor's
        // lower point.
        p.ql = pairs[size_t(i - 1)].ql;
        p.hl = pairs[size_t(i - 1)].hl;
        Meet(l, p.sel->get(), p.ql, p.hl);
    }

    auto copy = std::make_unique<TSZCharDataCopy>(nullptr);
    copy->CreatePoints(kAdjustedPoints);
    TLpktFiz* points = copy->Points();
    for (int i = 0; i < kAdjustedPoints; ++i) {
        const TPointPair& p = pairs[size_t(i)];
        // The same share applies to every pair, so the new curve keeps the duty point's relative
        // place between the members.
        const double q = p.qu + (p.ql - p.qu) * tQ;
        double h = (*p.sel)->GetSystemH(q);
        // With equal flows the regulation curve may be almost vertical and give no usable head, so
        // the head is blended by the duty point's share in head instead.
        if (std::abs(p.qu - p.ql) < kSameFlow)
            h = IsNearZero(p.hl - p.hu) ? p.hu : p.hu + (p.hl - p.hu) * CheckedDivide(hd - hu, hl - hu);
        // Each member's value is moved from its estimate of the regulation
        // value to the weighted one: the correction towards the curve at r.
        const double power = ScalePower(u->GetP(p.qu), ru, r) * dl + ScalePower(l->GetP(p.ql), rl, r) * du;
        const double npsh = ScaleEta(u->GetNPSH(p.qu), ru, r) * dl + ScaleEta(l->GetNPSH(p.ql), rl, r) * du;
        // Points of the copy are numbered from 1.
        points->SetQ(i + 1, q);
        points->SetH(i + 1, h);
        points->SetP(i + 1, CheckedDivide(power, weights));
        points->SetNPSH(i + 1, CheckedDivide(npsh, weights));
    }
    // The range and the splines are derived from the points, so all of them must be set by now.
    copy->SetRangeFromPoints();
    copy->PrepareSplines();
    SetCopyRegValues(copy.get(), u, l, r);

    // The old curve is deleted only once the new one is complete, so an exception above leaves it
    // in place.
    delete adjusted_;
    adjusted_ = copy.release();
    adjusted_->setParent(this);
    r_ = r;
    adjustedFlag_ = true;
    // Reads adjusted_, so it must follow the exchange above.
    TakeDutyPoint(qd, hd);
}

void TRegCharData::TakeDutyPoint(double qd, double hd)
{
    TPompa* pump = Pompa();
    if (!pump)
        return;
    pump->Qr = qd;
    pump->Hr = hd;
    pump->Pr = adjusted_->GetP(qd);
    pump->NPSHr = adjusted_->GetNPSH(qd);
    pump->SetETAr(adjusted_->GetETA(qd));
    pump->SetParObliczone(true);
}
