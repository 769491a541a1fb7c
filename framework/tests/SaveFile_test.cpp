// Every kind of file the framework saves keeps its old file on a full disk
// and reports the error: before, the save reported success and left a
// truncated or empty file.
#include "FullDisk.h"
#include "MemDataSetU.h"
#include "ZadU.h"
#include "Zx_Class.h"
#include "dxf/DXFDraws.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

TEST(SaveFile, FrameworkSavesOnAFullDiskKeepTheOldFileAndRaise)
{
    TZadanie task;
    task.SetName(QStringLiteral("Zadanie"));
    TBinData bytes;
    bytes.Allocate(500);
    TDXFDrawing drawing;
    drawing.AddLine(0, 0, 100, 50);
    TMemDataSet table;   // saved to its file on closing
    table.SetName(QStringLiteral("Tabela"));
    table.FieldDefs().Add("NAZWA", ftString, 20);
    table.SetSaveFieldDefs(true);
    table.SetPersistent(true);

    struct Case {
        const char* file;
        std::function<void(const QString&)> save;
    };
    const Case cases[] = {
        {"a.zad", [&](const QString& path) { task.SaveToFile(path); }},
        {"a.bin", [&](const QString& path) { bytes.SaveToFile(path); }},
        {"a.dxf", [&](const QString& path) { drawing.SaveToFile(path); }},
        {"a.mem", [&](const QString& path) {
             table.SetPersistentFile(QString());   // nothing to load
             table.Open();
             table.SetPersistentFile(path);
             table.Close();
         }},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(c.file);
        ExpectFullDiskKeepsOldFile(path, [&] { c.save(path); });
        c.save(path);   // with room on the disk the same save goes through
        EXPECT_NE(FileBytes(path).left(10), QByteArray("STARY PLIK"));
    }
}
