#pragma once
// Helpers for reading and copying the makers' dBase tables: copying a
// record by field names, reading a field with a default, binding a table to
// a file, key positioning, record numbers and the production-index flag.
#include "DataSet.h"
#include "Table.h"

#include <QString>

// Copies Source's current record into Dest (appended, or over Dest's current
// record) and posts it: each data field of Dest takes the value of Source's
// field of the same name; every other field of Dest is cleared.
void CopyRecord(TDataSet* source, TDataSet* dest, bool append);
// As CopyRecord, but Dest fields named in the ";"-separated ExceptFields
// keep their values.
void CopyRecordExcept(TDataSet* source, TDataSet* dest, bool append, const QString& exceptFields);

// True when the field's name is a whole entry of the ";"-separated list.
bool FieldInList(const TField* field, const QString& list);

QString GetFieldStr(const TDataSet* dataSet, const QString& fieldName, const QString& def);
double GetFieldFloat(const TDataSet* dataSet, const QString& fieldName, double def);

// DatabaseName := the file's folder, TableName := its name with extension.
void SetTablePath(const QString& fileName, TTable* table);

// Puts table on the record whose key field equals value; the field must
// belong to the active index.
bool GotoKeyValue(const QString& fieldName, const QString& value, TTable* table);

// The physical record number of a table's current record; 0 for other datasets.
int GetBDERecNo(const TDataSet* dataSet);
void SetBDERecNo(TDataSet* dataSet, int number);

// Writes 0 to byte 28 of a table file, so that it opens without its .MDX;
// EInOutError (file unchanged) when it cannot.
void ClearDbfMdxFlag(const QString& fileName);
