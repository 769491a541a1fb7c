#pragma once
// Small makers' folders for the catalogue tests: description files in code
// page 1250 and dBase tables written through the table layer.
#include "DbTestTables.h"
#include "Field.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class TDataSet;
class TIniFile;
class TProducenci;

// Writes text (lines joined by CR LF) in code page 1250, folders included.
void WriteTextFile(const QString& path, const QStringList& lines);
void WriteBytes(const QString& path, const QByteArray& bytes);
// A dBase table (MakeTable of DbTestTables.h), rows given by field name (fields a row lacks stay empty).
void MakeTable(const QString& path, const std::vector<TFieldDef>& defs, const std::vector<QVariantMap>& rows);
// Table A of a pump database: ID1..ID8, NAZWA, Qn, Hn, OBJ_ID and the link keys.
std::vector<TFieldDef> PumpTableDefs();
// The liquids table: NAZWA, Symbol, OBJ_ID, H_MET, N_PT, PT1..PT12.
std::vector<TFieldDef> LiquidDefs();

// A maker description file: ";VUXNORM FILE", [MAIN] Type=PRODUCER, the
// lines of "Producer Data", then the given sections.
void WriteMakerFile(const QString& path, const QStringList& producerData, const QStringList& otherLines = {});

// The start-up's settings the pump tests rely on: every kind of base, flows
// in m3/h and the program settings read from settings.
void UsePumpSettings(TIniFile& settings);

// The makers of every "*.vux" file in the sub-folders of dir (sorted by
// name), added to list the way the start-up's scan does.
void ScanMakers(const QString& dir, TProducenci& list);

// The NR values of the records of a curve table, in its order.
QList<int> CurveNumbers(TDataSet* h);

// Bytes and modification times of every file under dir.
struct TFileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const TFileState&) const = default;
};
QMap<QString, TFileState> SnapshotFolder(const QString& dir);
// Makes every file and folder under dir read-only (or writable again).
void SetFolderReadOnly(const QString& dir, bool readOnly);
