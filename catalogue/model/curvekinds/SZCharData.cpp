#include "curvekinds/SZCharData.h"

#include "ZxMath.h"

#include <utility>

TSZCharData::TSZCharData(TComponent* owner) : TLPktCharData(owner) {}

void TSZCharData::CreatePoints(quint16 n)
{
    TLPktCharData::CreatePoints(n);
    Points()->SetMethod(QStringLiteral("SZ"));
}

void TSZCharData::FreePoints()
{
    DropSplines();
    TLPktCharData::FreePoints();
}

void TSZCharData::PrepareSplines()
{
    CalcSplines();
}

void TSZCharData::DropSplines() { splines_.reset(); }

void TSZCharData::PointsCopiedFrom(const TLPktCharData& source)
{
    const auto* spline = qobject_cast<const TSZCharData*>(&source);
    if (spline && spline->splines_ && std::as_const(*this).Points())
        splines_ = spline->splines_;
    else
        PrepareSplines();
}

std::shared_ptr<const TSZCharData::TSplines> TSZCharData::FitAll(const TLpktFiz& points)
{
    auto splines = std::make_shared<TSplines>();
    const std::span<const double> q = points.Q();
    const int n = int(q.size());
    splines->n = n;
    splines->a.assign(size_t(12 * n), 0.0);
    if (n < 2)
        return splines;
    std::vector<double> d(n), m(n);
    const std::pair<TSplines::TCurve, std::span<const double>> curves[] = {
        {TSplines::cH, points.H()}, {TSplines::cP, points.P()}, {TSplines::cNPSH, points.NPSH()}};
    for (const auto& [curve, values] : curves) {
        SplineNodeDerivs(n, q.data(), values.data(), d.data(), m.data());
        SplineSegmentCoeffs(n, q.data(), values.data(), d.data(), m.data(), splines->Coeff(curve, 0),
                            splines->Coeff(curve, 1), splines->Coeff(curve, 2), splines->Coeff(curve, 3));
    }
    return splines;
}

void TSZCharData::CalcSplines()
{
    // A table the spline cannot pass through (equal flows) keeps no stale
    // or half-made coefficients: evaluating it raises the same error.
    DropSplines();
    if (const TLpktFiz* points = std::as_const(*this).Points())
        splines_ = FitAll(*points);
}

// Tables of fewer than two points have no segment: the point table answers.
double TSZCharData::SplineAt(TSplines::TCurve curve, std::span<const double> values, double q) const
{
    const TLpktFiz* points = Points();
    if (!points)
        return 0;
    const int n = points->GetCount();
    if (n < 2 || !splines_ || splines_->n != n)
        return Evaluate(values, q);
    const TSplines& c = *splines_;
    return SplineEval(n, points->Q().data(), c.Coeff(curve, 0), c.Coeff(curve, 1), c.Coeff(curve, 2),
                      c.Coeff(curve, 3), q);
}

double TSZCharData::GetH(double q) const { return Points() ? SplineAt(TSplines::cH, Points()->H(), q) : 0; }
double TSZCharData::GetP(double q) const { return Points() ? SplineAt(TSplines::cP, Points()->P(), q) : 0; }
double TSZCharData::GetNPSH(double q) const
{
    return Points() ? SplineAt(TSplines::cNPSH, Points()->NPSH(), q) : 0;
}
