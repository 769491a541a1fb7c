#include "curvekinds/LpktFiz.h"

#include "DataSet.h"
#include "ZxMath.h"
#include "curvekinds/CurveRecord.h"

#include <memory>

TLpktFiz::TLpktFiz(quint16 n) : q_(n), h_(n), p_(n), npsh_(n) {}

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
    for (auto* values : {&q_, &h_, &p_, &npsh_})
        values->assign(n, 0.0);
    for (int i = 0; i < n; ++i) {
        q_[i] = PointValue(dataSet, b + i);
        h_[i] = PointValue(dataSet, b + n + i);
        p_[i] = PointValue(dataSet, b + 2 * n + i);
        npsh_[i] = PointValue(dataSet, b + 3 * n + i);
    }
}

void TLpktFiz::ReadParabolas(TDataSet* dataSet)
{
    const int b = FirstPointField(dataSet, 10);
    const double q1 = PointValue(dataSet, QStringLiteral("H_QMin"));
    const double q2 = PointValue(dataSet, b);
    const double q3 = PointValue(dataSet, QStringLiteral("H_QMax"));
    q_.assign(3, 0.0);
    const auto fit = [&](std::vector<double>& c, int first) {
        c.assign(3, 0.0);
        Parabola3Points(c[0], c[1], c[2], q1, q2, q3, PointValue(dataSet, b + first),
                        PointValue(dataSet, b + first + 1), PointValue(dataSet, b + first + 2));
    };
    fit(h_, 1);
    fit(p_, 4);
    fit(npsh_, 7);
}

void TLpktFiz::SaveToDataSet(TDataSet* dataSet) const
{
    dataSet->FieldByName(QStringLiteral("H_MET"))->SetAsString(method_);
    if (method_ != u"LZ" && method_ != u"SZ")
        return;
    const int n = GetCount();
    const int b = FirstPointField(dataSet, 4 * qint64(n));
    dataSet->FieldByName(QStringLiteral("N_PT"))->SetAsInteger(n);
    for (int i = 0; i < n; ++i) {
        dataSet->Fields(b + i)->SetAsFloat(q_[i]);
        dataSet->Fields(b + n + i)->SetAsFloat(h_[i]);
        dataSet->Fields(b + 2 * n + i)->SetAsFloat(p_[i]);
        dataSet->Fields(b + 3 * n + i)->SetAsFloat(npsh_[i]);
    }
}
