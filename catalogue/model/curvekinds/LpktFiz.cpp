#include "curvekinds/LpktFiz.h"

#include "DataSet.h"
#include "ZxMath.h"

#include <memory>

namespace {

// The position of PT1, checked to be followed by count fields.
int FirstPointField(TDataSet* dataSet, qint64 count)
{
    const TField* pt1 = dataSet->FieldByName(QStringLiteral("PT1"));
    const int first = pt1->Index();
    if (count > dataSet->FieldCount() - first)
        throw EDatabaseError(QStringLiteral("Rekord charakterystyki ma za mało pól PT (potrzeba %1)").arg(count));
    return first;
}

// N_PT as a point count (0..65535).
quint16 PointCount(TDataSet* dataSet)
{
    const double n = dataSet->FieldByName(QStringLiteral("N_PT"))->AsFloat();
    if (!(n >= 0 && n <= 65535))
        throw EDatabaseError(QStringLiteral("Niepoprawna liczba punktów charakterystyki: %1").arg(n));
    return quint16(n);
}

double At(TDataSet* dataSet, int index) { return dataSet->Fields(index)->AsFloat(); }

} // namespace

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
    const quint16 n = PointCount(dataSet);
    const int b = FirstPointField(dataSet, 4 * qint64(n));
    for (auto* values : {&q_, &h_, &p_, &npsh_})
        values->assign(n, 0.0);
    for (int i = 0; i < n; ++i) {
        q_[i] = At(dataSet, b + i);
        h_[i] = At(dataSet, b + n + i);
        p_[i] = At(dataSet, b + 2 * n + i);
        npsh_[i] = At(dataSet, b + 3 * n + i);
    }
}

void TLpktFiz::ReadParabolas(TDataSet* dataSet)
{
    const int b = FirstPointField(dataSet, 10);
    const double q1 = dataSet->FieldByName(QStringLiteral("H_QMin"))->AsFloat();
    const double q2 = At(dataSet, b);
    const double q3 = dataSet->FieldByName(QStringLiteral("H_QMax"))->AsFloat();
    q_.assign(3, 0.0);
    const auto fit = [&](std::vector<double>& c, int first) {
        c.assign(3, 0.0);
        Parabola3Points(c[0], c[1], c[2], q1, q2, q3, At(dataSet, b + first), At(dataSet, b + first + 1),
                        At(dataSet, b + first + 2));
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
