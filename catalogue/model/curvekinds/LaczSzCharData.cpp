/*
 * Builds one curve out of several by sampling them at a fixed number of points and laying splines
 * through the result, so a group of pumps can be used like a single one. In parallel the flows are
 * added at equal heads, in series the heads at equal flows, and the powers are added in both. Each
 * sum first drops the old table and counts as invalid until its splines are ready. A constant head
 * or losses can then be applied to the table, which renews the head range and the splines.
 */
#include "curvekinds/LaczSzCharData.h"

#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "Exception.h"
#include "curvekinds/LpktFiz.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {
constexpr int kPoints = 15;

// 0 for the first point, 0.5 for i = 8 and 1 for i = 15, so both ends of a range are hit.
double Fraction(int i) { return double(i - 1) / (kPoints - 1); }
} // namespace

TLaczSzCharData::TLaczSzCharData(TComponent* owner) : TSZCharData(owner) {}

void TLaczSzCharData::CopyTo(TPompCharData* dest) const
{
    auto* target = qobject_cast<TLaczSzCharData*>(dest);
    if (!target)
        throw EConvertError(QStringLiteral("Niepoprawne rzutowanie klasy"));
    TSZCharData::CopyTo(target);
    target->workQMin_ = workQMin_;
    target->workQMax_ = workQMax_;
}

void TLaczSzCharData::Reset()
{
    FreePoints();
    valid_ = false;
}

void TLaczSzCharData::SumParallel(std::span<TFuncCharData* const> curves)
{
    // A single curve needs no search for the flow at a head; the series sum samples it directly
    // over its own flows.
    if (curves.size() == 1) {
        SumSeries(curves);
        return;
    }
    Reset();
    if (curves.empty())
        return;
    // The heads every member reaches: from the highest head at QMax up to
    // the lowest shut-off head.
    double hLow = -std::numeric_limits<double>::infinity();
    double hHigh = std::numeric_limits<double>::infinity();
    for (const TFuncCharData* m : curves) {
        // Heads falling from 40 to 10 on one curve and from 30 to 15 on another leave the common
        // range 15 to 30.
        hLow = std::max(hLow, m->GetH(m->GetQMax()));
        hHigh = std::min(hHigh, m->GetH(m->GetQMin()));
    }
    if (hLow > hHigh)
        return;
    FillParallel(curves, hLow, hHigh);
    // Equal low and high heads pass the test above but give the same flow at every point, over
    // which no spline can be laid. The table stays filled and the curve invalid.
    if (!(GetQMin() < GetQMax()))
        return;
    PrepareSplines(); // its error reaches the caller and leaves the sum invalid
    valid_ = true;
    // The group may run where every member runs within its own range.
    double hw1 = -std::numeric_limits<double>::infinity();
    double hw2 = std::numeric_limits<double>::infinity();
    for (const TFuncCharData* m : curves) {
        hw1 = std::max(hw1, m->GetH(m->GetWorkQMax()));
        hw2 = std::min(hw2, m->GetH(m->GetWorkQMin()));
    }
    // Read off the sum itself, so its splines must be ready. Head falls as flow rises, so the
    // upper head gives the smallest flow and the lower head the largest.
    workQMin_ = GetQAtH(hw2);
    workQMax_ = GetQAtH(hw1);
}

void TLaczSzCharData::FillParallel(std::span<TFuncCharData* const> curves, double hLow, double hHigh)
{
    CreatePoints(kPoints);
    TLpktFiz* points = Points();
    double pMax = 0;
    for (int i = 1; i <= kPoints; ++i) {
        // Runs from the highest head down so that the summed flows rise with i, as the table
        // needs. Between 30 and 16 the points lie 1 apart.
        const double h = hHigh + (hLow - hHigh) * Fraction(i);
        double q = 0, p = 0;
        for (const TFuncCharData* m : curves) {
            const double qm = m->GetQAtH(h);
            q += qm;
            p += m->GetP(qm);
        }
        points->SetQ(i, q);
        points->SetH(i, h);
        points->SetP(i, p);
        points->SetNPSH(i, 0);
        pMax = std::max(pMax, p);
    }
    SetQRange(points->GetQ(1), points->GetQ(kPoints));
    SetHRange(hLow, hHigh);
    SetPMax(pMax);
    SetNPSHMax(0);
}

void TLaczSzCharData::SumSeries(std::span<TFuncCharData* const> curves)
{
    Reset();
    if (curves.empty())
        return;
    double qa = -std::numeric_limits<double>::infinity();
    double qb = std::numeric_limits<double>::infinity();
    for (const TFuncCharData* m : curves) {
        qa = std::max(qa, m->GetQMin());
        qb = std::min(qb, m->GetQMax());
    }
    // Filled before the test, so members without a common flow still leave a table and a head
    // range, but the flow range is not set and valid_ stays false.
    FillSeries(curves, qa, qb);
    if (qa > qb)
        return;
    SetQRange(qa, qb);
    workQMin_ = -std::numeric_limits<double>::infinity();
    workQMax_ = std::numeric_limits<double>::infinity();
    for (const TFuncCharData* m : curves) {
        workQMin_ = std::max(workQMin_, m->GetWorkQMin());
        workQMax_ = std::min(workQMax_, m->GetWorkQMax());
    }
    // Ranges that only touch give equal flows: the spline divides by zero.
    try {
        // A spline error is held back here and shows only in valid_, whereas the parallel sum of
        // several curves passes it on.
        PrepareSplines();
        valid_ = true;
    } catch (const Exception&) {
        valid_ = false;
    }
}

void TLaczSzCharData::FillSeries(std::span<TFuncCharData* const> curves, double qa, double qb)
{
    CreatePoints(kPoints);
    TLpktFiz* points = Points();
    double hMin = 0, hMax = 0, pMax = 0;
    for (int i = 1; i <= kPoints; ++i) {
        const double q = qa + (qb - qa) * Fraction(i);
        double h = 0, p = 0;
        for (const TFuncCharData* m : curves) {
            h += m->GetH(q);
            p += m->GetP(q);
        }
        points->SetQ(i, q);
        points->SetH(i, h);
        points->SetP(i, p);
        points->SetNPSH(i, 0);
        // The first head starts the minimum, since a start at 0 would hide a table lying wholly
        // above 0.
        hMin = i == 1 ? h : std::min(hMin, h);
        hMax = std::max(hMax, h);
        pMax = std::max(pMax, p);
    }
    SetHRange(hMin, hMax);
    SetPMax(pMax);
    SetNPSHMax(0);
}

void TLaczSzCharData::AddConstH(double dh)
{
    if (TLpktFiz* points = Points())
        for (int i = 1; i <= points->GetCount(); ++i)
            points->SetH(i, points->GetH(i) + dh);
    // The same shift for every point moves both ends of the range equally, so no search is needed.
    SetHRange(GetHMin() + dh, GetHMax() + dh);
    CalcSplines();
}

void TLaczSzCharData::SubtractLosses(TElemList* elemList, TCieczRodzaj* liquidKind)
{
    if (!Points() || Points()->GetCount() == 0)
        return;
    // Freed also when a loss calculation fails.
    const auto flow = std::make_unique<TCieczPlyw>(this);
    flow->SetSharedCiecz(true);
    flow->SetCiecz(liquidKind);
    // One flow object serves the whole table, so its flow must be set before each dH call.
    SubtractLossAt([&](double q) {
        flow->SetQm3h(q);
        return elemList->dH(flow.get());
    });
}

void TLaczSzCharData::SubtractLossAt(const std::function<double(double q)>& loss)
{
    TLpktFiz* points = Points();
    if (!points || points->GetCount() == 0)
        return;
    double hMin = 0, hMax = 0;
    for (int i = 1; i <= points->GetCount(); ++i) {
        const double h = points->GetH(i) - loss(points->GetQ(i));
        points->SetH(i, h);
        hMin = i == 1 ? h : std::min(hMin, h);
        // Losses may exceed the heads, so both limits start from the first point: heads 2 and 1
        // with losses 3 and 4 give the range -3 to -1.
        hMax = i == 1 ? h : std::max(hMax, h);
    }
    SetHRange(hMin, hMax);
    // The earlier coefficients belong to the heads before the losses were taken off.
    CalcSplines();
}
