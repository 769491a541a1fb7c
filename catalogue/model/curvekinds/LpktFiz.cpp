/*
 * Moves a curve's point table between database records, a flat list of numbers and memory. Both
 * ways of reading a record go through ReadRuns, which picks the reader by the method code and
 * appends the four runs to a vector: CreateFromDataSet lets it fill the table's own block, while
 * ReadValues puts two leading numbers before the runs so that FromValues can rebuild the table
 * without a record. Saving writes points for LZ and SZ alone; with other codes just the code is
 * stored.
 */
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

namespace {

// The codes of the curve kinds: tables share one text each instead of one
// per table.
const QString& KnownCode(int i)
{
    // The position here is the number ReadValues stores and FromValues looks up, so reordering
    // would change the meaning of lists already made.
    static const QString known[] = {QStringLiteral("SZ"), QStringLiteral("LZ"), QStringLiteral("P3"),
                                    QStringLiteral("LR")};
    return known[i];
}
constexpr int kKnownCodes = 4;

int PlaceOfCode(const QString& method)
{
    for (int i = 0; i < kKnownCodes; ++i)
        if (method == KnownCode(i))
            return i;
    return -1;
}

QString MethodOf(TDataSet* dataSet)
{
    return dataSet->FieldByName(QStringLiteral("H_MET"))->AsString().left(2).toUpper();
}

} // namespace

void TLpktFiz::SetMethod(const QString& method)
{
    // Case is kept here, unlike in MethodOf: "lz" matches no known code and is stored as it
    // stands.
    const int place = PlaceOfCode(method.left(2));
    method_ = place < 0 ? method.left(2) : KnownCode(place);
}

TLpktFiz* TLpktFiz::CreateFromDataSet(TDataSet* dataSet)
{
    auto table = std::make_unique<TLpktFiz>();
    table->SetMethod(MethodOf(dataSet));
    table->n_ = ReadRuns(dataSet, table->method_, table->values_);
    return table.release();
}

bool TLpktFiz::ReadValues(TDataSet* dataSet, std::vector<double>& values)
{
    const QString method = MethodOf(dataSet);
    const int place = PlaceOfCode(method);
    if (place < 0)
        return false;
    values.push_back(place);
    const size_t count = values.size();
    values.push_back(0);
    // ReadRuns may move the vector's storage; the right side of the assignment is evaluated first,
    // so values[count] is looked up only afterwards.
    values[count] = ReadRuns(dataSet, method, values);
    return true;
}

std::shared_ptr<TLpktFiz> TLpktFiz::FromValues(std::span<const double> values)
{
    auto table = std::make_shared<TLpktFiz>();
    // Requires values[0] from 0 to 3 and 2 + 4 * count numbers in all; a P3 list is 2, 3 and
    // twelve coefficients.
    table->method_ = KnownCode(int(values[0]));
    table->n_ = quint16(values[1]);
    const std::span<const double> runs = values.subspan(2, 4 * size_t(table->n_));
    table->values_.assign(runs.begin(), runs.end());
    return table;
}

quint16 TLpktFiz::ReadRuns(TDataSet* dataSet, const QString& method, std::vector<double>& runs)
{
    if (method == u"LZ" || method == u"SZ")
        return ReadPointTable(dataSet, runs);
    if (method == u"P3")
        return ReadParabolas(dataSet, runs);
    return 0;
}

quint16 TLpktFiz::ReadPointTable(TDataSet* dataSet, std::vector<double>& runs)
{
    const quint16 n = RecordCount(dataSet, QStringLiteral("punktów"));
    const int b = FirstPointField(dataSet, 4 * qint64(n));
    // runs may already hold the two numbers from ReadValues, so the table starts at the old end,
    // and its pointer is taken after the resize.
    const size_t at = runs.size();
    runs.resize(at + 4 * size_t(n));
    double* const table = runs.data() + at;
    // The record holds the runs in the table's own order.
    if (PointValues(dataSet, b, 4 * n, table))
        return n;
    // Field by field when the block read returns false. For n = 5 the flows start at b, heads at b
    // + 5, powers at b + 10 and NPSH at b + 15.
    for (int i = 0; i < n; ++i) {
        table[i] = PointValue(dataSet, b + i);
        table[n + i] = PointValue(dataSet, b + n + i);
        table[2 * n + i] = PointValue(dataSet, b + 2 * n + i);
        table[3 * n + i] = PointValue(dataSet, b + 3 * n + i);
    }
    return n;
}

quint16 TLpktFiz::ReadParabolas(TDataSet* dataSet, std::vector<double>& runs)
{
    constexpr int n = 3;
    const int b = FirstPointField(dataSet, 10);
    const double q1 = PointValue(dataSet, QStringLiteral("H_QMin"));
    const double q2 = PointValue(dataSet, b);
    const double q3 = PointValue(dataSet, QStringLiteral("H_QMax"));
    const size_t at = runs.size();
    runs.resize(at + 4 * n, 0.0);
    const auto fit = [&](TRun run, int first) {
        // The H coefficients go to at + 3 up to at + 5; the Q run before them keeps its zeros.
        double* c = runs.data() + at + size_t(run) * n;
        Parabola3Points(c[0], c[1], c[2], q1, q2, q3, PointValue(dataSet, b + first),
                        PointValue(dataSet, b + first + 1), PointValue(dataSet, b + first + 2));
    };
    fit(kH, 1);
    fit(kP, 4);
    fit(kNPSH, 7);
    return n;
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
