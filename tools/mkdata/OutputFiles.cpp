/*
 * Turns the in-memory tables, INI data and byte arrays into files, creating folders as needed and
 * replacing what was there. A table is converted field by field and value by value, appended
 * record by record, and given a fixed header date once it is closed. Failures detected here are
 * thrown as EInOutError.
 */
#include "OutputFiles.h"

#include "Cp1250.h"
#include "DbfFile.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Maps a field to its dBase type. Blob and memo fields both become 'M' with length 10, since the
// record holds only a reference to the block in the memo file.
TDbfFieldDesc Descriptor(const FieldSpec& f)
{
    TDbfFieldDesc d;
    d.name = f.name;
    switch (f.kind) {
    case FieldKind::Char: d.type = 'C'; d.length = f.size; break;
    case FieldKind::Number: d.type = 'N'; d.length = f.size; d.decimals = f.decimals; break;
    case FieldKind::Logical: d.type = 'L'; d.length = 1; break;
    case FieldKind::Blob:
    case FieldKind::Memo: d.type = 'M'; d.length = 10; break;
    }
    return d;
}

QVariant ToVariant(const FieldValue& v)
{
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* b = std::get_if<bool>(&v))
        return *b;
    if (const auto* bytes = std::get_if<QByteArray>(&v))
        return *bytes;
    // A value holding none of the types above becomes an invalid QVariant.
    return {};
}

// The memo file is removed as well, so that blocks of an earlier table do not stay beside the new
// one. Results are ignored, because the files need not exist.
void RemoveWithMemo(const QString& path)
{
    QFile::remove(path);
    const QFileInfo fi(path);
    QFile::remove(fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".DBT")));
}

// Bytes 1 to 3 of a dBase header hold the date of the last update.
void StampHeaderDate(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(1))
        throw EInOutError(QStringLiteral("Nie można zapisać pliku %1").arg(path));
    // The year is stored as an offset from 1900, so 2026 becomes 126, which still fits a signed
    // char.
    const char date[3] = {char(OutputFiles::StampYear - 1900), char(OutputFiles::StampMonth),
                          char(OutputFiles::StampDay)};
    if (f.write(date, 3) != 3)
        throw EInOutError(QStringLiteral("Nie można zapisać pliku %1").arg(path));
}

} // namespace

namespace OutputFiles {

void WriteTable(const TableData& table, const QString& dir)
{
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(table.fileName());
    RemoveWithMemo(path);
    std::vector<TDbfFieldDesc> fields;
    for (const FieldSpec& f : table.fields())
        fields.push_back(Descriptor(f));
    TDbfFile::Create(path, fields);
    {
        // The inner block destroys this object before StampHeaderDate opens the same path.
        TDbfFile file(path);
        const std::vector<bool> assigned(fields.size(), true);
        for (int r = 0; r < table.rowCount(); ++r) {
            std::vector<QVariant> values;
            for (const FieldValue& v : table.rowValues(r))
                values.push_back(ToVariant(v));
            file.AppendRecord(file.EncodeRecord(-1, values, assigned));
        }
    }
    StampHeaderDate(path);
}

void WriteIni(const IniData& ini, const QString& path, const QString& headerLine)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Starting without the old file keeps entries of an earlier run out of the result.
    QFile::remove(path);
    TIniFile file(path);
    if (!headerLine.isEmpty())
        file.SetBytes(Cp1250::encode(headerLine) + "\r\n");
    for (const IniData::Section& s : ini.sections()) {
        if (s.keys.isEmpty()) // a section without keys is never read; skip it
            continue;
        for (const auto& kv : s.keys) {
            // A folder name outside the code page would come back as another folder.
            if (!Cp1250::canEncode(kv.second))
                throw EInOutError(QStringLiteral("Wartości %1 nie można zapisać w stronie kodowej 1250 (%2)")
                                      .arg(kv.second, path));
            file.WriteString(s.name, kv.first, kv.second);
        }
    }
    file.UpdateFile();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as a failure just like a failed open. Empty bytes are valid and leave
    // an empty file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Nie można zapisać pliku %1").arg(path));
}

} // namespace OutputFiles
