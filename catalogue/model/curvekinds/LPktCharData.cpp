/*
 * Holds a curve as a table of points and answers H, P and NPSH at a flow by interpolating one
 * column over the flows. Loading, from a data set or from kept numbers, ends in one common step
 * that takes over the table, derives the ranges and then informs the derived kind through a hook.
 * Copies share one table until the accessor for changing is called on one of them, which then gets
 * its own.
 */
#include "curvekinds/LPktCharData.h"

#include "DataSet.h"
#include "curvekinds/CurveRecord.h"
#include "HydraulicHelpers.h"
#include "curvekinds/P3CharData.h"
#include "curvekinds/SZCharData.h"

#include <algorithm>

namespace {

// The point-table kinds, in the order they were always registered.
const bool LPktCharDataRegistered = [] {
    RegisterCharDataClass<TSZCharData>(QStringLiteral("SZ"));
    RegisterCharDataClass<TP3CharData>(QStringLiteral("P3"));
    RegisterCharDataClass<TLPktCharData>(QStringLiteral("LZ"));
    return true;
}();

// The numbers a point-table record is kept as: these, then the table's.
enum TValue { kN, kD2, kQMin, kQMax, kTable };

// The largest value, never below 0.
double MaxFromZero(std::span<const double> values)
{
    double top = 0;
    for (double v : values)
        top = std::max(top, v);
    return top;
}

} // namespace

TLPktCharData::TLPktCharData(TComponent* owner) : TFuncCharData(owner) {}

TLPktCharData::~TLPktCharData() = default;

void TLPktCharData::CopyTo(TPompCharData* dest) const
{
    auto* target = qobject_cast<TLPktCharData*>(dest);
    // metaObject() tells the run-time class, so a derived kind is not copied into a plain table
    // object although the cast accepts one.
    if (!target || !target->metaObject()->inherits(metaObject()))
        Abstract("CopyTo");
    target->FreePoints();
    // Only the pointer is copied; Points() separates the two when either is about to change.
    target->points_ = points_;
    CopyBaseTo(target);
    target->PointsCopiedFrom(*this);
}

TLpktFiz* TLPktCharData::Points()
{
    // Other holders keep the old table. A pointer taken earlier from the const Points() may then
    // show that one, so fetch it again after this call.
    if (points_ && points_.use_count() > 1)
        points_ = std::make_shared<TLpktFiz>(*points_);
    return points_.get();
}

void TLPktCharData::LoadFromDataSet(TDataSet* h)
{
    // Everything is read before Load changes the object, so a damaged record that raises leaves
    // the earlier curve in place.
    const double d2 = PointValue(h, QStringLiteral("H_D2"));
    const double n = PointValue(h, QStringLiteral("H_N"));
    std::shared_ptr<TLpktFiz> points(TLpktFiz::CreateFromDataSet(h));
    const double qMin = PointValue(h, QStringLiteral("H_QMin"));
    const double qMax = PointValue(h, QStringLiteral("H_QMax"));
    Load(n, d2, std::move(points), qMin, qMax);
}

bool TLPktCharData::ReadCurveValues(TDataSet* h, std::vector<double>& values) const
{
    // Room for the fixed numbers; the table's own start at kTable, where LoadCurveValues cuts them
    // off.
    values.assign(kTable, 0.0);
    values[kD2] = PointValue(h, QStringLiteral("H_D2"));
    values[kN] = PointValue(h, QStringLiteral("H_N"));
    if (!TLpktFiz::ReadValues(h, values))
        return false;
    values[kQMin] = PointValue(h, QStringLiteral("H_QMin"));
    values[kQMax] = PointValue(h, QStringLiteral("H_QMax"));
    return true;
}

void TLPktCharData::LoadCurveValues(std::span<const double> values)
{
    // The layout is not checked here: values must come from a ReadCurveValues that returned true.
    Load(values[kN], values[kD2], TLpktFiz::FromValues(values.subspan(kTable)), values[kQMin], values[kQMax]);
}

void TLPktCharData::Load(double n, double d2, std::shared_ptr<TLpktFiz> points, double qMin, double qMax)
{
    SetSpeedAndDiameter(n, d2);
    FreePoints();
    points_ = std::move(points);
    SetQRange(qMin, qMax);
    // The ranges are searched in the new table, so it must be in place by now. PointsChanged comes
    // last, when a derived kind can rely on table and ranges.
    CalcHRange();
    CalcPMax();
    CalcNPSHMax();
    PointsChanged();
}

void TLPktCharData::SaveToDataSet(TDataSet* h) const
{
    TFuncCharData::SaveToDataSet(h);
    h->FieldByName(QStringLiteral("H_QMin"))->SetAsFloat(GetQMin());
    h->FieldByName(QStringLiteral("H_QMax"))->SetAsFloat(GetQMax());
    if (points_)
        points_->SaveToDataSet(h);
}

void TLPktCharData::Scale(double qFactor, double hFactor, double pFactor)
{
    TFuncCharData::Scale(qFactor, hFactor, pFactor);
    TLpktFiz* points = Points();
    if (!points)
        return;
    // The base call has scaled the ranges by the same factors, so they are not searched again.
    // Doubling the speed gives the factors 2, 4 and 8: a point with Q 10, H 30, P 5 becomes 20,
    // 120, 40.
    for (int i = 1; i <= points->GetCount(); ++i) {
        points->SetQ(i, points->GetQ(i) * qFactor);
        points->SetH(i, points->GetH(i) * hFactor);
        points->SetP(i, points->GetP(i) * pFactor);
    }
    PointsChanged();
}

double TLPktCharData::Evaluate(std::span<const double> values, double q) const
{
    if (!points_ || points_->GetCount() == 0)
        return 0;
    return InterpolateByMethod(points_->Q().data(), values.data(), points_->GetCount(), points_->GetMethod(), q);
}

double TLPktCharData::GetH(double q) const { return points_ ? Evaluate(points_->H(), q) : 0; }
double TLPktCharData::GetP(double q) const { return points_ ? Evaluate(points_->P(), q) : 0; }
double TLPktCharData::GetNPSH(double q) const { return points_ ? Evaluate(points_->NPSH(), q) : 0; }

// A table without points has the range 0..0.
void TLPktCharData::CalcHRange()
{
    // On an empty column minmax_element returns end iterators, which must not be read.
    if (!points_ || points_->GetCount() == 0) {
        SetHRange(0, 0);
        return;
    }
    const std::span<const double> h = points_->H();
    const auto [low, high] = std::minmax_element(h.begin(), h.end());
    SetHRange(*low, *high);
}

void TLPktCharData::CalcPMax() { SetPMax(points_ ? MaxFromZero(points_->P()) : 0); }

void TLPktCharData::CalcNPSHMax() { SetNPSHMax(points_ ? MaxFromZero(points_->NPSH()) : 0); }

void TLPktCharData::CreatePoints(quint16 n)
{
    // The old table is let go, not altered, so other holders keep it.
    points_ = std::make_shared<TLpktFiz>(n);
}

void TLPktCharData::FreePoints() { points_.reset(); }

void TLPktCharData::SetRangeFromPoints()
{
    // Points count from 1 and must stand in rising order of flow, as only the ends are read: flows
    // 0, 10, 25 give 0 to 25. Without points the flow range stays as it was.
    if (points_ && points_->GetCount() > 0)
        SetQRange(points_->GetQ(1), points_->GetQ(points_->GetCount()));
    CalcHRange();
    CalcPMax();
    CalcNPSHMax();
}
