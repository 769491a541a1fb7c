#pragma once
// The default sample data, generated once per test program into a
// temporary folder, and small readers for its tables and INI files.
#include <QMap>
#include <QString>
#include <QVariant>
#include <vector>

using Row = QMap<QString, QVariant>; // field name in capitals -> value (blobs as QByteArray)

class SampleData {
public:
    static const SampleData& Get();

    QString AppDir() const { return appDir_; }
    QString DataDir() const { return dataDir_; }
    QString MakerDir(const QString& ident) const;

    // Every row of a table file, read through the table layer.
    static std::vector<Row> ReadTable(const QString& path);
    // A table of a maker's description, by its FILES key ("A", "H", "WAR"...).
    std::vector<Row> MakerTable(const QString& ident, const QString& description, const QString& key) const;

private:
    SampleData();
    QString root_, appDir_, dataDir_;
};

// Makers whose folders the sample data must have (the modules look them up).
inline const QStringList& NamedMakers()
{
    static const QStringList list{"SEDRN", "PELVON", "HALV", "DORVN", "ZORV", "OVR", "YORV",
                                  "KESTR", "VELMR", "ARMAT", "ELEM_KVZ", "USER"};
    return list;
}
