#pragma once
// Files the fuzz targets build from their input in a folder of their own.
#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline void WriteFuzzFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// The input as a dBase table: the table file, optionally followed by the
// marker "--DBT--" and the memo file. Returns the table's path.
inline QString WriteFuzzTable(const QTemporaryDir& dir, const QByteArray& input)
{
    const qsizetype marker = input.indexOf("--DBT--");
    const QString table = dir.filePath(QStringLiteral("F.DBF"));
    WriteFuzzFile(table, marker < 0 ? input : input.left(marker));
    WriteFuzzFile(dir.filePath(QStringLiteral("F.DBT")), marker < 0 ? QByteArray() : input.mid(marker + 7));
    return table;
}

// The input cut at every byte 0x1E (record separator) into the files named
// in order; a file without its part is removed.
inline void WriteFuzzFiles(const QTemporaryDir& dir, const QByteArray& input, const QStringList& names)
{
    const QByteArrayList parts = input.split('\x1e');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i < parts.size())
            WriteFuzzFile(dir.filePath(names[i]), parts[i]);
        else
            QFile::remove(dir.filePath(names[i]));
    }
}
