/*
 * Evaluates H, P and NPSH at a flow from cubic coefficients fitted to the point table. CalcSplines
 * fits H and keeps the table it used; the other two curves are fitted from that kept table when a
 * getter first asks. The getters go through SplineAt, which falls back to the point table when no
 * matching coefficients exist.
 */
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

void TSZCharData::DropSplines() { splines_ = {}; }

void TSZCharData::PointsCopiedFrom(const TLPktCharData& source)
{
    const auto* spline = qobject_cast<const TSZCharData*>(&source);
    // A source of the same kind that is already fitted lends its blocks, which saves a new fit.
    if (spline && spline->splines_.table && std::as_const(*this).Points())
        splines_ = spline->splines_;
    else
        PrepareSplines();
}

std::shared_ptr<const double[]> TSZCharData::Fit(const TLpktFiz& table, TCurve curve)
{
    const int n = table.GetCount();
    // Four runs of n doubles: with n = 5, a0 starts at 0, a1 at 5, a2 at 10 and a3 at 15.
    auto block = std::make_shared<double[]>(4 * size_t(n));
    const std::span<const double> values = curve == cH ? table.H() : curve == cP ? table.P() : table.NPSH();
    double* const a = block.get();
    SplineFit(n, table.Q().data(), values.data(), a, a + n, a + 2 * n, a + 3 * n);
    return block;
}

void TSZCharData::CalcSplines()
{
    // A table the spline cannot pass through (equal flows) keeps no stale
    // or half-made coefficients: evaluating it raises the same error.
    DropSplines();
    std::shared_ptr<const TLpktFiz> table = SharedPoints();
    if (!table)
        return;
    // Fit may throw, so splines_ is filled only after it has succeeded.
    auto h = Fit(*table, cH);
    splines_.table = std::move(table);
    splines_.a[cH] = std::move(h);
}

const double* TSZCharData::Coefficients(TCurve curve) const
{
    // The caller must have checked splines_.table, which is dereferenced here on a first use.
    std::shared_ptr<const double[]>& block = splines_.a[curve];
    if (!block)
        block = Fit(*splines_.table, curve);
    return block.get();
}

// Tables of fewer than two points have no segment: the point table answers.
double TSZCharData::SplineAt(TCurve curve, std::span<const double> values, double q) const
{
    const TLpktFiz* points = Points();
    if (!points)
        return 0;
    const int n = points->GetCount();
    // Offsets into a block are multiples of n, so coefficients fitted for another number of points
    // must not be read.
    if (n < 2 || !splines_.table || splines_.table->GetCount() != n)
        return Evaluate(values, q);
    const double* a = Coefficients(curve);
    return SplineEval(n, points->Q().data(), a, a + n, a + 2 * n, a + 3 * n, q);
}

double TSZCharData::GetH(double q) const { return Points() ? SplineAt(cH, Points()->H(), q) : 0; }
double TSZCharData::GetP(double q) const { return Points() ? SplineAt(cP, Points()->P(), q) : 0; }
double TSZCharData::GetNPSH(double q) const { return Points() ? SplineAt(cNPSH, Points()->NPSH(), q) : 0; }
