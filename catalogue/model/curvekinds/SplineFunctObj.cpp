/*
 * Keeps a cubic spline in step with a list of points. Whether the points come from a stream or
 * from SetPoints, the coefficients are rebuilt straight after, and Value and Derivative just
 * evaluate them. The loader fills several functions from one record, all on the same x values.
 */
#include "curvekinds/SplineFunctObj.h"

#include "ClassRegistry.h"
#include "DataSet.h"
#include "ZxMath.h"
#include "curvekinds/CurveRecord.h"

namespace {

const TClassRegistration<TSplineFunctObj> registerSpline;

std::vector<double> ReadRun(TDataSet* dataSet, int from, int count)
{
    std::vector<double> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        values[size_t(i)] = PointValue(dataSet, from + i);
    return values;
}

} // namespace

TSplineFunctObj::TSplineFunctObj(TComponent* AOwner) : TPointListFunctObject(AOwner) {}

double TSplineFunctObj::Value(double X) const
{
    return SplineEvalDyn(x_, a0_, a1_, a2_, a3_, X);
}

double TSplineFunctObj::Derivative(double X) const
{
    return SplineSlopeDyn(x_, a0_, a1_, a2_, a3_, X);
}

void TSplineFunctObj::ReadPoints(TReader& Reader)
{
    TPointListFunctObject::ReadPoints(Reader);
    PrepareSpline();
}

void TSplineFunctObj::SetPoints(const std::vector<double>& X, const std::vector<double>& Y, int Count)
{
    TPointListFunctObject::SetPoints(X, Y, Count);
    PrepareSpline();
}

void TSplineFunctObj::PrepareSpline()
{
    // Resized before the empty check, so a function that loses its points loses its old
    // coefficients too.
    for (auto* a : {&a0_, &a1_, &a2_, &a3_})
        a->assign(x_.size(), 0.0);
    if (x_.empty())
        return;
    std::vector<double> d, m;
    SplineNodeDerivsDyn(x_, y_, d, m);
    SplineSegmentCoeffsDyn(x_, y_, d, m, a0_, a1_, a2_, a3_);
}

void LoadSplineFuncts(TDataSet* DataSet, const std::vector<TSplineFunctObj*>& Functs)
{
    if (DataSet->FieldByName(QStringLiteral("H_MET"))->AsString() != u"SZ")
        return;
    const int n = RecordCount(DataSet, QStringLiteral("punktów"));
    // 10 points and 2 functions need 30 fields; the 64-bit product cannot overflow int.
    const int b = FirstPointField(DataSet, qint64(n) * qint64(Functs.size() + 1));
    const std::vector<double> x = ReadRun(DataSet, b, n);
    // The order of Functs is the order in the record: with b = 7 and n = 10, x takes 7 to 16, the
    // first function 17 to 26.
    for (size_t k = 0; k < Functs.size(); ++k)
        Functs[k]->SetPoints(x, ReadRun(DataSet, b + int(k + 1) * n, n), n);
}
