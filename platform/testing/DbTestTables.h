#pragma once
// Small dBase tables for the tests, written through TTable.
#include "Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct TTestRow {
    QVariantList values;
};

// Creates the table (and its folder); an invalid value leaves the field empty.
inline void MakeTable(const QString& path, const std::vector<TFieldDef>& defs,
                      const std::vector<QVariantList>& rows)
{
    QDir().mkpath(QFileInfo(path).path());
    TTable t;
    t.SetTableName(path);
    for (const TFieldDef& d : defs)
        t.FieldDefs().Add(d);
    t.CreateTable();
    t.Open();
    for (const QVariantList& row : rows) {
        t.Append();
        for (int i = 0; i < row.size(); ++i)
            if (row[i].isValid())
                t.Fields(i)->SetValue(row[i]);
        t.Post();
    }
    t.Close();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A pump-like table: ID (C4), NAZWA (C20), QN (N8.2), N (N5), OK (L), DATA (D).
inline std::vector<TFieldDef> SamplePumpDefs()
{
    return {{"ID", ftString, 4}, {"NAZWA", ftString, 20}, {"QN", ftFloat, 8, 2},
            {"N", ftInteger}, {"OK", ftBoolean}, {"DATA", ftDate}};
}

inline std::vector<QVariantList> SamplePumpRows()
{
    return {{"P3", QStringLiteral("Pompa Łódź"), 12.5, 2900, true, QDate(2020, 5, 17)},
            {"P1", "Alfa", 3.25, 1450, false, QDate(1999, 12, 31)},
            {"P2", "Beta", 7.0, 2900, true, QVariant()}};
}
