#include "curvekinds/LpktFiz.h"

#include "DataSet.h"
#include "ZxMath.h"
#include "curvekinds/CurveRecord.h"

#include <memory>
#include <stdexcept>

TLpktFiz::TLpktFiz(quint16 n) { Resize(n); }

void TLpktFiz::Resize(quint16 n)
{
    n_ = n;
    values_.assign(4 * size_t(n), 0.0);
}

size_t TLpktFiz::At(TRun run, int i) const
{
    if (i < 1 || i > n_)
        throw std::out_of_range("TLpktFiz: no such point");
    return size_t(run) * n_ + size_t(i - 1);
}

// The codes of the curve kinds share one text each instead of one per table.
void TLpktFiz::SetMethod(const QString& method)
{
    static const QString known[] = {QStringLiteral("SZ"), QStringLiteral("LZ"), QStringLiteral("P3"),
                                    QStringLiteral("LR")};
    method_ = method.left(2);
    for (const QString& code : known)
        if (method_ == code)
            method_ = code;
}

TLpktFiz* TLpktFiz::CreateFromDataSet(TDataSet* dataSet)
{
    auto table = std::make_unique<TLpktFiz>();
    table->SetMethod(dataSet->FieldByName(QStringLiteral("H_MET"))->AsString().left(2).toUpper());
    const QString& code = table->method_;
    if (code == u"LZ" || code == u"SZ")
        table->ReadPointTable(dataSet);
    else if (code == u"P3")
        table->ReadParabolas(dataSet);
    return table.release();
}

void TLpktFiz::ReadPointTable(TDataSet* dataSet)
{
    const quint16 n = RecordCount(dataSet, QStringLiteral("punktów"));
    const int b = FirstPointField(dataSet, 4 * qint64(n));
    Resize(n);
    // The record holds the runs in the table's own order.
    for (int i = 0; i < n; ++i) {
        values_[size_t(i)] = PointValue(dataSet, b + i);
        values_[size_t(n + i)] = PointValue(dataSet, b + n + i);
        values_[size_t(2 * n + i)] = PointValue(dataSet, b + 2 * n + i);
        values_[size_t(3 * n + i)] = PointValue(dataSet, b + 3 * n + i);
    }
}

void TLpktFiz::ReadParabolas(TDataSet* dataSet)
{
    const int b = FirstPointField(dataSet, 10);
    const double q1 = PointValue(dataSet, QStringLiteral("H_QMin"));
    const double q2 = PointValue(dataSet, b);
    const double q3 = PointValue(dataSet, QStringLiteral("H_QMax"));
    Resize(3);
    const auto fit = [&](TRun run, int first) {
        double* c = values_.data() + size_t(run) * n_;
        Parabola3Points(c[0], c[1], c[2], q1, q2, q3, PointValue(dataSet, b + first),
                        PointValue(dataSet, b + first + 1), PointValue(dataSet, b + first + 2));
    };
    fit(kH, 1);
    fit(kP, 4);
    fit(kNPSH, 7);
}

void TLpktFiz::SaveToDataSet(TDataSet* dataSet) const
{
    dataSet->FieldByName(QStringLiteral("H_MET"))->SetAsString(method_);
    if (method_ != u"LZ" && method_ != u"SZ")
        return;
    const int n = GetCount();
    const int b = FirstPointField(dataSet, 4 * qint64(n));
    dataSet->FieldByName(QStringLiteral("N_PT"))->SetAsInteger(n);
    for (int i = 1; i <= n; ++i) {
        dataSet->Fields(b + i - 1)->SetAsFloat(GetQ(i));
        dataSet->Fields(b + n + i - 1)->SetAsFloat(GetH(i));
        dataSet->Fields(b + 2 * n + i - 1)->SetAsFloat(GetP(i));
        dataSet->Fields(b + 3 * n + i - 1)->SetAsFloat(GetNPSH(i));
    }
}
