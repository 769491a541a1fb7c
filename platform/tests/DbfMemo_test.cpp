// Memo files with a damaged header: appending must neither overwrite memos
// in use nor follow the header's free-block pointer far past the end of the
// file (before, a pointer of 0x7FFFFFFF made a sparse file of a terabyte and
// an allocation of as much).
#include "DbTestTables.h"

#include <QtEndian>

TEST(DbfMemo, AppendGoesToTheEndWhateverTheFreeBlockPointerSays)
{
    for (const quint32 pointer : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(pointer);
        QTemporaryDir dir;
        const QString path = dir.filePath("NOTES.DBF");
        MakeTable(path, {{"ID", ftString, 4}, {"OPIS", ftMemo}}, {{"N0", QStringLiteral("zero")}});
        const QString memo = dir.filePath("NOTES.DBT");
        QByteArray bytes = ReadFile(memo);
        qToLittleEndian<quint32>(pointer, bytes.data());
        WriteFile(memo, bytes);

        TTable t;
        t.SetTableName(path);
        t.Open();
        t.Append();
        t.FieldByName("ID")->SetAsString("N1");
        t.FieldByName("OPIS")->SetAsString(QStringLiteral("jeden"));
        t.Post();
        t.Close();
        EXPECT_LT(QFileInfo(memo).size(), 4096);
        t.Open();
        QStringList seen;
        for (t.First(); !t.Eof(); t.Next())
            seen << t.FieldByName("OPIS")->AsString();
        EXPECT_EQ(seen, QStringList({"zero", "jeden"}));
    }
}
