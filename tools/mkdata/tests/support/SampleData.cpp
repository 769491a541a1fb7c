/*
 * Generates the sample data into a temporary folder on first use and reads its tables back as
 * rows. Get builds the one instance, whose constructor runs the generator. MakerTable finds a
 * table's file name in the maker's INI description and passes the path to ReadTable.
 */
#include "SampleData.h"

#include "Generator.h"
#include "IniFile.h"
#include "Table.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

const SampleData& SampleData::Get()
{
    static const SampleData data;
    return data;
}

SampleData::SampleData()
{
    // Static so that the folder outlives the constructor; a local one would delete the data on
    // return.
    static QTemporaryDir dir;
    root_ = dir.path();
    appDir_ = QDir(root_).filePath("app");
    dataDir_ = QDir(root_).filePath("data");
    GeneratorOptions o;
    o.appDir = appDir_;
    o.dataDir = dataDir_;
    Generate(o);
}

QString SampleData::MakerDir(const QString& ident) const
{
    return QDir(dataDir_).filePath(ident);
}

std::vector<Row> SampleData::ReadTable(const QString& path)
{
    TTable table;
    const QFileInfo file(path);
    table.SetDatabaseName(file.absolutePath());
    table.SetTableName(file.fileName());
    table.Open();
    std::vector<Row> rows;
    for (table.First(); !table.Eof(); table.Next()) {
        Row row;
        for (int i = 0; i < table.FieldCount(); ++i) {
            const TField* f = table.Fields(i);
            // Tests look fields up by capital names, and QMap keys are case-sensitive.
            row.insert(f->FieldName().toUpper(), f->IsBlob() ? QVariant(f->AsBytes()) : f->Value());
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<Row> SampleData::MakerTable(const QString& ident, const QString& description, const QString& key) const
{
    const QDir dir(MakerDir(ident));
    const TIniFile ini(dir.filePath(description));
    return ReadTable(dir.filePath(ini.ReadString("FILES", key, "")));
}
