#include "curvekinds/SplineFunctObj.h"

#include "ClassRegistry.h"
#include "DataSet.h"
#include "ZxMath.h"

namespace {

const TClassRegistration<TSplineFunctObj> registerSpline;

// N_PT as a point count; the fields after PT1 must hold fieldsPerPoint * N.
int CheckedPointCount(TDataSet* dataSet, int fieldsPerPoint, int& first)
{
    const double n = dataSet->FieldByName(QStringLiteral("N_PT"))->AsFloat();
    if (!(n >= 0 && n <= 65535))
        throw EDatabaseError(QStringLiteral("Niepoprawna liczba punktów: %1").arg(n));
    first = dataSet->FieldByName(QStringLiteral("PT1"))->Index();
    if (qint64(n) * fieldsPerPoint > dataSet->FieldCount() - first)
        throw EDatabaseError(QStringLiteral("Rekord ma za mało pól PT (potrzeba %1)").arg(qint64(n) * fieldsPerPoint));
    return int(n);
}

std::vector<double> ReadRun(TDataSet* dataSet, int from, int count)
{
    std::vector<double> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        values[size_t(i)] = dataSet->Fields(from + i)->AsFloat();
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
    int b = 0;
    const int n = CheckedPointCount(DataSet, int(Functs.size()) + 1, b);
    const std::vector<double> x = ReadRun(DataSet, b, n);
    for (size_t k = 0; k < Functs.size(); ++k)
        Functs[k]->SetPoints(x, ReadRun(DataSet, b + int(k + 1) * n, n), n);
}
