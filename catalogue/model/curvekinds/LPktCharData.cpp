#include "curvekinds/LPktCharData.h"

#include "DataSet.h"
#include "curvekinds/CurveRecord.h"
#include "HydraulicHelpers.h"
#include "curvekinds/P3CharData.h"
#include "curvekinds/SZCharData.h"

#include <algorithm>

namespace {

// The point-table kinds, in the order they were always registered.
const bool registered = [] {
    RegisterCharDataClass<TSZCharData>(QStringLiteral("SZ"));
    RegisterCharDataClass<TP3CharData>(QStringLiteral("P3"));
    RegisterCharDataClass<TLPktCharData>(QStringLiteral("LZ"));
    return true;
}();

// The largest value, never below 0.
double MaxFromZero(const std::vector<double>& values)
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
    if (!target || !target->metaObject()->inherits(metaObject()))
        Abstract("CopyTo");
    target->FreePoints();
    if (points_)
        target->points_ = std::make_unique<TLpktFiz>(*points_);
    CopyBaseTo(target);
    target->PointsChanged();
}

void TLPktCharData::LoadFromDataSet(TDataSet* h)
{
    TFuncCharData::LoadFromDataSet(h);
    FreePoints();
    points_.reset(TLpktFiz::CreateFromDataSet(h));
    SetQRange(PointValue(h, QStringLiteral("H_QMin")), PointValue(h, QStringLiteral("H_QMax")));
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
    if (!points_)
        return;
    for (int i = 1; i <= points_->GetCount(); ++i) {
        points_->SetQ(i, points_->GetQ(i) * qFactor);
        points_->SetH(i, points_->GetH(i) * hFactor);
        points_->SetP(i, points_->GetP(i) * pFactor);
    }
    PointsChanged();
}

double TLPktCharData::Evaluate(const std::vector<double>& values, double q) const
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
    if (!points_ || points_->GetCount() == 0) {
        SetHRange(0, 0);
        return;
    }
    const auto [low, high] = std::minmax_element(points_->H().begin(), points_->H().end());
    SetHRange(*low, *high);
}

void TLPktCharData::CalcPMax() { SetPMax(points_ ? MaxFromZero(points_->P()) : 0); }

void TLPktCharData::CalcNPSHMax() { SetNPSHMax(points_ ? MaxFromZero(points_->NPSH()) : 0); }

void TLPktCharData::CreatePoints(quint16 n)
{
    points_ = std::make_unique<TLpktFiz>(n);
}

void TLPktCharData::FreePoints() { points_.reset(); }

void TLPktCharData::SetRangeFromPoints()
{
    if (points_ && points_->GetCount() > 0)
        SetQRange(points_->GetQ(1), points_->GetQ(points_->GetCount()));
    CalcHRange();
    CalcPMax();
    CalcNPSHMax();
}
