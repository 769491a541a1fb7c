/*
 * Reads numbers out of a curve record and raises EDatabaseError rather than hand on a count or
 * value that cannot be used. The bulk reader reports failure by its result instead, so its caller
 * can fall back to the single readers.
 */
#include "curvekinds/CurveRecord.h"

#include "DataSet.h"
#include "SysUtils.h"

#include <cmath>

namespace {

double Finite(const TField* field)
{
    const double value = field->AsFloat();
    if (!std::isfinite(value))
        throw EDatabaseError(
            QStringLiteral("Niepoprawna wartość pola %1 charakterystyki: %2").arg(field->FieldName(), FloatToStr(value)));
    return value;
}

} // namespace

quint16 RecordCount(TDataSet* record, const QString& what)
{
    const double n = record->FieldByName(QStringLiteral("N_PT"))->AsFloat();
    // Negated so that NaN, which fails both comparisons, is refused too. A fraction is cut off
    // below: 12.7 gives 12.
    if (!(n >= 0 && n <= 65535))
        throw EDatabaseError(QStringLiteral("Niepoprawna liczba %1 charakterystyki: %2").arg(what, FloatToStr(n)));
    return quint16(n);
}

int FirstPointField(TDataSet* record, qint64 fields)
{
    const int first = record->FieldByName(QStringLiteral("PT1"))->Index();
    // PT1 itself counts: at position 5 of 25 fields, 20 may be asked for.
    if (fields > record->FieldCount() - first)
        throw EDatabaseError(QStringLiteral("Rekord charakterystyki ma za mało pól PT (potrzeba %1)").arg(fields));
    return first;
}

double PointValue(TDataSet* record, int index) { return Finite(record->Fields(index)); }

bool PointValues(TDataSet* record, int index, int count, double* values)
{
    const char* rec = record->RawRecord();
    if (!rec)
        return false;
    // On false, the values before the failing one are already overwritten.
    for (int i = 0; i < count; ++i)
        if (!record->Fields(index + i)->RawFloat(rec, values[i]) || !std::isfinite(values[i]))
            return false;
    return true;
}

double PointValue(TDataSet* record, const QString& name) { return Finite(record->FieldByName(name)); }
