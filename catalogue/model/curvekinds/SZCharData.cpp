#include "curvekinds/SZCharData.h"

#include "ZxMath.h"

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

void TSZCharData::DropSplines()
{
    for (TCoeffs* c : {&h_, &p_, &npsh_})
        for (auto& a : c->a)
            a.clear();
}

void TSZCharData::Fit(TCoeffs& c, const std::vector<double>& values) const
{
    const std::vector<double>& q = Points()->Q();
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
    if (!Points()) {
        DropSplines();
        return;
    }
    try {
        Fit(h_, Points()->H());
        Fit(p_, Points()->P());
        Fit(npsh_, Points()->NPSH());
    } catch (...) {
        // A table the spline cannot pass through (equal flows) keeps no
        // stale or half-made coefficients: evaluating it raises the same error.
        DropSplines();
        throw;
    }
}

// Tables of fewer than two points have no segment: the point table answers.
double TSZCharData::SplineAt(const TCoeffs& c, const std::vector<double>& values, double q) const
{
    const TLpktFiz* points = Points();
    if (!points)
        return 0;
    const int n = points->GetCount();
    if (n < 2 || c.a[0].size() != size_t(n))
        return Evaluate(values, q);
    return SplineEval(n, points->Q().data(), c.a[0].data(), c.a[1].data(), c.a[2].data(), c.a[3].data(), q);
}

double TSZCharData::GetH(double q) const { return Points() ? SplineAt(h_, Points()->H(), q) : 0; }
double TSZCharData::GetP(double q) const { return Points() ? SplineAt(p_, Points()->P(), q) : 0; }
double TSZCharData::GetNPSH(double q) const { return Points() ? SplineAt(npsh_, Points()->NPSH(), q) : 0; }
