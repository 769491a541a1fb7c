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

void TSZCharData::Fit(TCoeffs& c, const std::vector<double>& values) const
{
    const std::vector<double>& q = std::as_const(*this).Points()->Q();
    const int n = int(q.size());
    for (auto& a : c.a)
        a.assign(size_t(n), 0.0);
    if (n < 2)
        return;
    std::vector<double> d(n), m(n);
    SplineNodeDerivs(n, q.data(), values.data(), d.data(), m.data());
    SplineSegmentCoeffs(n, q.data(), values.data(), d.data(), m.data(), c.a[0].data(), c.a[1].data(),
                        c.a[2].data(), c.a[3].data());
}

void TSZCharData::CalcSplines()
{
    // A table the spline cannot pass through (equal flows) keeps no stale
    // or half-made coefficients: evaluating it raises the same error.
    DropSplines();
    const TLpktFiz* points = std::as_const(*this).Points();
    if (!points)
        return;
    auto splines = std::make_shared<TSplines>();
    Fit(splines->h, points->H());
    Fit(splines->p, points->P());
    Fit(splines->npsh, points->NPSH());
    splines_ = std::move(splines);
}

// Tables of fewer than two points have no segment: the point table answers.
double TSZCharData::SplineAt(const TCoeffs TSplines::*member, const std::vector<double>& values, double q) const
{
    const TLpktFiz* points = Points();
    if (!points)
        return 0;
    const int n = points->GetCount();
    static const TCoeffs none;
    const TCoeffs& c = splines_ ? (*splines_).*member : none;
    if (n < 2 || c.a[0].size() != size_t(n))
        return Evaluate(values, q);
    return SplineEval(n, points->Q().data(), c.a[0].data(), c.a[1].data(), c.a[2].data(), c.a[3].data(), q);
}

double TSZCharData::GetH(double q) const { return Points() ? SplineAt(&TSplines::h, Points()->H(), q) : 0; }
double TSZCharData::GetP(double q) const { return Points() ? SplineAt(&TSplines::p, Points()->P(), q) : 0; }
double TSZCharData::GetNPSH(double q) const
{
    return Points() ? SplineAt(&TSplines::npsh, Points()->NPSH(), q) : 0;
}
