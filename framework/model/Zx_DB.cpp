/*
 * Copies records between datasets by field name, reads fields with a fallback value, and positions
 * or prepares dBase tables. Both public copy functions go through CopyFields and differ only in
 * whether they hand it a list of excepted fields. No state is kept between calls: copying and key
 * search work directly on the caller's datasets and may change their current record.
 */
#include "Zx_DB.h"

#include "DbfFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

void CopyFields(TDataSet* source, TDataSet* dest, bool append, const QString* exceptFields)
{
    if (!source || !dest || source == dest)
        return;
    if (append)
        dest->Append();
    else
        dest->Edit();
    for (int i = 0; i < dest->FieldCount(); ++i) {
        TField* f = dest->Fields(i);
        if (f->FieldKind() != fkData)
            continue;   // calculated values come from the dataset's own event
        // Tested before the lookup in source, so an excepted field that source lacks is not
        // cleared either.
        if (exceptFields && FieldInList(f, *exceptFields))
            continue;
        const TField* from = source->FindField(f->FieldName());
        if (!from)
            f->Clear();
        else if (f->IsBlob())
            f->SetValue(from->IsBlob() ? QVariant(from->AsBytes()) : from->Value());
        else
            f->SetValue(from->Value());
    }
    dest->Post();
}

} // namespace

void CopyRecord(TDataSet* source, TDataSet* dest, bool append)
{
    CopyFields(source, dest, append, nullptr);
}

void CopyRecordExcept(TDataSet* source, TDataSet* dest, bool append, const QString& exceptFields)
{
    CopyFields(source, dest, append, &exceptFields);
}

bool FieldInList(const TField* field, const QString& list)
{
    // Entries are compared exactly, spaces included: in "A; B" the second entry is " B", which
    // does not match a field named B.
    return field && list.split(u';').contains(field->FieldName(), Qt::CaseSensitive);
}

QString GetFieldStr(const TDataSet* dataSet, const QString& fieldName, const QString& def)
{
    const TField* f = dataSet->FindField(fieldName);
    // The default stands in for a missing field only; a field that exists but is empty gives its
    // own AsString.
    return f ? f->AsString() : def;
}

double GetFieldFloat(const TDataSet* dataSet, const QString& fieldName, double def)
{
    const TField* f = dataSet->FindField(fieldName);
    return f ? f->AsFloat() : def;
}

void SetTablePath(const QString& fileName, TTable* table)
{
    QString path = fileName;
    // QFileInfo splits at "/" on every platform: "C:\Dane\P.dbf" gives the folder "C:/Dane" and
    // the name "P.dbf". A bare file name gives the folder ".".
    path.replace(u'\\', u'/');
    const QFileInfo fi(path);
    table->SetDatabaseName(fi.path());
    table->SetTableName(fi.fileName());
}

bool GotoKeyValue(const QString& fieldName, const QString& value, TTable* table)
{
    if (table->FieldByName(fieldName)->AsString() == value)
        return true;
    // SetKey has to precede the assignment, so that the value goes into the search key and not
    // into the current record.
    table->SetKey();
    table->FieldByName(fieldName)->SetAsString(value);
    return table->GotoKey();
}

int GetBDERecNo(const TDataSet* dataSet)
{
    const auto* table = qobject_cast<const TTable*>(dataSet);
    return table && table->Active() && !table->IsEmpty() ? table->RecNo() : 0;
}

void SetBDERecNo(TDataSet* dataSet, int number)
{
    if (auto* table = qobject_cast<TTable*>(dataSet))
        table->SetRecNo(number);
}

void ClearDbfMdxFlag(const QString& fileName)
{
    QFile f(fileName);
    // The chain stops at the first failure, before anything is written. ExistingOnly keeps a wrong
    // name from creating a file, and flush makes a failed write show up here.
    const bool ok = f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)
                    && f.size() > TDbfFile::kMdxFlagOffset   // a shorter file is no table: leave it
                    && f.seek(TDbfFile::kMdxFlagOffset) && f.putChar('\0') && f.flush();
    if (!ok)
        throw EInOutError(QStringLiteral("Nie można zapisać pliku %1").arg(fileName));
}
