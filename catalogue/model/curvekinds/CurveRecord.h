#pragma once
// The numbers of a curve record (N_PT and the PT fields that follow PT1 by
// position), shared by the curve kinds, the function tables and the
// outlines. A damaged record raises EDatabaseError, so no kind is built on
// a count or a value that is not a number.
#include <QString>
#include <QtGlobal>

class TDataSet;

// N_PT as a count of 0..65535; what names the counted things ("punktów").
quint16 RecordCount(TDataSet* record, const QString& what);
// The position of PT1, checked to be followed by fields PT fields.
int FirstPointField(TDataSet* record, qint64 fields);
// The field at index as a finite number.
double PointValue(TDataSet* record, int index);
// The count fields from index on, likewise, into values; false, with
// nothing raised, when some field is not a number read straight from the
// record or is not finite (PointValue then reads and raises field by field).
bool PointValues(TDataSet* record, int index, int count, double* values);
// A float field by name, likewise finite.
double PointValue(TDataSet* record, const QString& name);
