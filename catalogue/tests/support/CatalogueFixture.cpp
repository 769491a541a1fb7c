/*
 * Builds makers' folders on disk for the tests, reads them back as a list of makers, and checks or
 * locks their files. Text goes through one chain: WriteMakerFile adds the header, WriteTextFile
 * encodes the lines and WriteBytes creates the folders and the file. ScanMakers accepts the header
 * that WriteMakerFile writes. UsePumpSettings is different in that it changes program-wide
 * variables, which stay changed after the call.
 */
#include "CatalogueFixture.h"

#include "Cp1250.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "Settings.h"
#include "Table.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// A failed open is recorded as a fatal failure, but ASSERT_TRUE only leaves this function. The
// caller runs on without the file.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

void WriteTextFile(const QString& path, const QStringList& lines)
{
    // The last line is ended too: "a", "b" becomes a CR LF b CR LF, and an empty list still writes
    // one CR LF.
    WriteBytes(path, Cp1250::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// Turns each named row into a list in the order of defs, then calls the overload that takes lists.
// Keys must match the field names exactly, case included, because a key that matches none is
// silently dropped.
void MakeTable(const QString& path, const std::vector<TFieldDef>& defs, const std::vector<QVariantMap>& rows)
{
    std::vector<QVariantList> lists;
    for (const QVariantMap& row : rows) {
        QVariantList values;
        for (const TFieldDef& d : defs)
            values << row.value(d.Name);
        lists.push_back(values);
    }
    MakeTable(path, defs, lists);
}

std::vector<TFieldDef> PumpTableDefs()
{
    std::vector<TFieldDef> defs;
    for (int i = 1; i <= 8; ++i)
        defs.push_back({QStringLiteral("ID%1").arg(i), ftString, 4});
    const std::vector<TFieldDef> more = {
        {"NAZWA", ftString, 20}, {"Qn", ftFloat, 10, 3}, {"Hn", ftFloat, 10, 3}, {"OBJ_ID", ftString, 8},
        {"H_ID", ftString, 8}, {"G_ID", ftString, 8}, {"M_ID", ftString, 8}, {"TYP_ID", ftString, 8}};
    defs.insert(defs.end(), more.begin(), more.end());
    return defs;
}

std::vector<TFieldDef> LiquidDefs()
{
    std::vector<TFieldDef> defs{{"NAZWA", ftString, 40}, {"Symbol", ftString, 10}, {"OBJ_ID", ftString, 10},
                                {"H_MET", ftString, 2},  {"N_PT", ftFloat, 4, 0}};
    for (int i = 1; i <= 12; ++i)
        defs.push_back({QStringLiteral("PT%1").arg(i), ftFloat, 12, 4});
    return defs;
}

void WriteMakerFile(const QString& path, const QStringList& producerData, const QStringList& otherLines)
{
    // The header ends by opening [Producer Data], so producerData falls into that section.
    // otherLines must start with a section line of its own, or its keys would land there as well.
    QStringList lines{QStringLiteral(";VUXNORM FILE"), QStringLiteral("[MAIN]"), QStringLiteral("Type=PRODUCER"),
                      QStringLiteral("[Producer Data]")};
    WriteTextFile(path, lines + producerData + otherLines);
}

// Looks exactly one folder level down. Sorting folders and files by name makes the order of the
// list independent of the file system.
void ScanMakers(const QString& dir, TProducenci& list)
{
    const QDir root(dir);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir sub(root.filePath(folder));
        for (const QString& name : sub.entryList({QStringLiteral("*.vux")}, QDir::Files, QDir::Name)) {
            auto ini = std::make_unique<TIniFile>(sub.filePath(name));
            // A file without a Type reads as empty and is skipped, as is one of another type. Case
            // doesn't matter.
            if (ini->ReadString(QStringLiteral("MAIN"), QStringLiteral("Type"), {}).toUpper() != "PRODUCER")
                continue;
            list.AddProducent(TProducent::CreateFromIni(std::move(ini), &list, sub.path()));
        }
    }
}

QMap<QString, TFileState> SnapshotFolder(const QString& dir)
{
    QMap<QString, TFileState> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // An unreadable file fails the test but is still entered, with empty bytes.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        files.insert(path, {f.readAll(), QFileInfo(path).lastModified()});
    }
    return files;
}

void SetFolderReadOnly(const QString& dir, bool readOnly)
{
    const QFileDevice::Permissions ro = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Folders keep their execute bits, since without them the files inside could not be reached.
    const QFileDevice::Permissions dirRo = ro | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    // The iterator doesn't return dir itself, so it is put in first. Folders are only collected
    // during the walk and changed after it, so their permissions don't change under the iterator.
    QStringList dirs{dir};
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).isDir())
            dirs << path;
        else
            QFile::setPermissions(path, readOnly ? ro : ro | QFileDevice::WriteOwner);
    }
    for (const QString& d : dirs)
        QFile::setPermissions(d, readOnly ? dirRo : dirRo | QFileDevice::WriteOwner);
}

// Moves the table's cursor and leaves it at the end. An empty table gives an empty list.
QList<int> CurveNumbers(TDataSet* h)
{
    QList<int> numbers;
    for (h->First(); !h->Eof(); h->Next())
        numbers << h->FieldByName("NR")->AsInteger();
    return numbers;
}

void UsePumpSettings(TIniFile& settings)
{
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    FlowUnit = 1;
    // Only the address is kept, so settings must outlive every use of JvwIni.
    JvwIni = &settings;
}
