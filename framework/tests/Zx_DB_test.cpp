/*
 * Exercises helpers that copy records, read fields with defaults, split table paths, search by
 * key, carry record numbers and patch a DBF header. Each test gets two small tables freshly
 * written to its own temporary folder. Both are left closed, so a test can choose an index or add
 * a calculated field before opening them. The tables share ID1, ID2 and NAZWA, while QN exists
 * only in the source file and UWAGI only in the destination, and the copying tests depend on that
 * difference.
 */
#include "Zx_DB.h"

#include "DbTestTables.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Zx_DB : public ::testing::Test {
protected:
    void SetUp() override
    {
        sourcePath = dir.filePath("A.DBF");
        destPath = dir.filePath("USER.DBF");
        MakeTable(sourcePath, {{"ID1", ftString, 4}, {"ID2", ftString, 4}, {"NAZWA", ftString, 12}, {"QN", ftFloat, 8, 2}},
                  {{"S", "1", "SG 1", 12.5}, {"S", "2", "SG 2", 20}});
        MakeTable(destPath, {{"ID1", ftString, 4}, {"ID2", ftString, 4}, {"NAZWA", ftString, 12}, {"UWAGI", ftString, 10}},
                  {{"U", "9", "stara", "uwaga"}});
        SetTablePath(sourcePath, &source);
        SetTablePath(destPath, &dest);
    }
    QTemporaryDir dir;
    QString sourcePath, destPath;
    TTable source, dest;
};

TEST_F(Zx_DB, FieldInListTakesWholeEntriesOnly)
{
    source.Open();
    const TField* nazwa = source.FieldByName("NAZWA");
    for (const char* list : {"NAZWA", "NAZWA;TYP", "ID;NAZWA;TYP", "ID;NAZWA"})
        EXPECT_TRUE(FieldInList(nazwa, list)) << list;
    // A name matches only as a whole entry between semicolons and in the same case, so nazwa fails
    // here.
    for (const char* list : {"NAZWAX", "NAZWAX;TYP", "XNAZWA", "ID;NAZWA1", "", "nazwa"})
        EXPECT_FALSE(FieldInList(nazwa, list)) << list;
    EXPECT_FALSE(FieldInList(nullptr, "NAZWA"));
}

TEST_F(Zx_DB, CopyRecordAppendsAndClearsFieldsTheSourceLacks)
{
    source.Open();
    dest.AddCalcField("QN", ftFloat);   // a calculated field is never copied
    dest.Open();
    // Moves to the second record, so the copy must take the current record and not the first.
    source.Next();
    CopyRecord(&source, &dest, true);
    EXPECT_EQ(dest.State(), dsBrowse);
    EXPECT_EQ(dest.RecordCount(), 2);
    EXPECT_EQ(dest.FieldByName("NAZWA")->AsString(), "SG 2");
    EXPECT_EQ(dest.FieldByName("ID2")->AsString(), "2");
    EXPECT_TRUE(dest.FieldByName("UWAGI")->IsNull());
    EXPECT_TRUE(dest.FieldByName("QN")->IsNull());
    // Back to the original record, whose UWAGI holds text. Overwriting must clear that too, just
    // as appending leaves it null.
    dest.First();
    CopyRecord(&source, &dest, false);   // over the current record
    EXPECT_EQ(dest.FieldByName("NAZWA")->AsString(), "SG 2");
    EXPECT_TRUE(dest.FieldByName("UWAGI")->IsNull());
    CopyRecord(&source, &source, true);  // the same dataset: nothing
    CopyRecord(nullptr, &dest, true);
    EXPECT_EQ(source.RecordCount(), 2);
    EXPECT_EQ(dest.RecordCount(), 2);
}

TEST_F(Zx_DB, CopyRecordExceptKeepsTheListedFields)
{
    source.Open();
    dest.Open();
    // The listed ID1 and ID2 keep U and 9. UWAGI is not listed and the source lacks it, so it is
    // still cleared.
    CopyRecordExcept(&source, &dest, false, "ID1;ID2");
    EXPECT_EQ(dest.FieldByName("ID1")->AsString(), "U");
    EXPECT_EQ(dest.FieldByName("ID2")->AsString(), "9");
    EXPECT_EQ(dest.FieldByName("NAZWA")->AsString(), "SG 1");
    EXPECT_TRUE(dest.FieldByName("UWAGI")->IsNull());
}

TEST_F(Zx_DB, CopyRecordLetsErrorsThrough)
{
    source.Open();
    dest.Open();
    dest.SetReadOnly(true);
    EXPECT_THROW(CopyRecord(&source, &dest, true), EDatabaseError);
}

TEST_F(Zx_DB, FieldsWithDefaults)
{
    source.Open();
    EXPECT_DOUBLE_EQ(GetFieldFloat(&source, "NOFIELD", 1.5), 1.5);
    // Field lookup by name ignores case, unlike the list match in FieldInList.
    EXPECT_DOUBLE_EQ(GetFieldFloat(&source, "qn", 1.5), 12.5);
    EXPECT_EQ(GetFieldStr(&source, "NOFIELD", "brak"), "brak");
    EXPECT_EQ(GetFieldStr(&source, "NAZWA", "brak"), "SG 1");
}

TEST_F(Zx_DB, SetTablePathSplitsFolderAndName)
{
    TTable t;
    // Backslashes come back as forward slashes in the folder part. The table is never opened, so
    // the path need not exist.
    SetTablePath("c:\\Dane\\Vux\\A_VUX.DBF", &t);
    EXPECT_EQ(t.DatabaseName(), "c:/Dane/Vux");
    EXPECT_EQ(t.TableName(), "A_VUX.DBF");
}

TEST_F(Zx_DB, GotoKeyValueOnTheActiveIndex)
{
    source.SetIndexName("NAZWA");
    source.Open();
    EXPECT_TRUE(GotoKeyValue("NAZWA", "SG 1", &source));   // already there
    EXPECT_TRUE(GotoKeyValue("NAZWA", "SG 2", &source));
    EXPECT_EQ(source.FieldByName("ID2")->AsString(), "2");
    // A failed search returns false and leaves the table on SG 2, as the next check shows.
    EXPECT_FALSE(GotoKeyValue("NAZWA", "SG 3", &source));
    EXPECT_EQ(source.FieldByName("ID2")->AsString(), "2");
    EXPECT_THROW(GotoKeyValue("ID1", "X", &source), EDatabaseError);   // not an index field
}

TEST_F(Zx_DB, RecordNumbersCarryBetweenTwoTablesOnOneFile)
{
    source.SetIndexName("NAZWA");
    source.Open();
    source.Last();
    EXPECT_EQ(GetBDERecNo(&source), 2);
    TTable other;
    SetTablePath(sourcePath, &other);
    // Opened without an index, yet the number taken under the NAZWA index leads to the same
    // record.
    other.Open();
    SetBDERecNo(&other, GetBDERecNo(&source));
    EXPECT_EQ(other.FieldByName("NAZWA")->AsString(), "SG 2");
    // The file holds two records, so number 7 is an error and not a move to the nearest one.
    EXPECT_THROW(SetBDERecNo(&other, 7), EDatabaseError);
}

TEST_F(Zx_DB, ClearDbfMdxFlagChangesOnlyByte28)
{
    QByteArray bytes = ReadFile(sourcePath);
    // Sets the flag by hand, so there is something to clear. Comparing the whole file afterwards
    // shows that the other bytes are untouched.
    bytes[28] = 0x01;
    {
        // The inner block closes the file, so the bytes are on disk before the helper opens it.
        QFile f(sourcePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ClearDbfMdxFlag(sourcePath);
    QByteArray expected = bytes;
    expected[28] = 0x00;
    EXPECT_EQ(ReadFile(sourcePath), expected);
}

TEST_F(Zx_DB, ClearDbfMdxFlagOnAMissingFileRaisesAndCreatesNothing)
{
    const QString missing = dir.filePath("NONE.DBF");
    EXPECT_THROW(ClearDbfMdxFlag(missing), EInOutError);
    // Opening a file for writing can create it, hence the check that a failed call leaves no empty
    // file behind.
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
