/*
 * Exercises the in-memory dataset along its two ways out: the whole component written to a stream
 * and read back, and the bare bytes of its field headers and records. Many tests start from one
 * filled dataset of three records, send it through a pair of helpers and compare what returns,
 * field by field. Others cover record numbering, inserting, blobs, copying from a DBF table and
 * the persistent file. The last group feeds in damaged bytes, numbers that are not finite and an
 * integer too long for a double.
 */
#include "MemDataSetU.h"

#include "ComponentStream.h"
#include "Table.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives the caller its own open dataset, whose rows hold the edge cases the tests lean on: Polish
// letters, an empty string and blob, a negative fraction, real zeros, a leap day and the last
// millisecond of a day. Tests quote these names, positions and values directly, so a change here
// reaches many of them.
std::unique_ptr<TMemDataSet> MakeSet()
{
    auto ds = std::make_unique<TMemDataSet>();
    ds->SetName("A");
    ds->FieldDefs().Add("NAZWA", ftString, 20);
    ds->FieldDefs().Add("N", ftInteger);
    ds->FieldDefs().Add("QN", ftFloat);
    ds->FieldDefs().Add("OK", ftBoolean);
    ds->FieldDefs().Add("DZIEN", ftDate);
    ds->FieldDefs().Add("CZAS", ftTime);
    ds->FieldDefs().Add("KIEDY", ftDateTime);
    ds->FieldDefs().Add("FOTO", ftBlob);
    ds->FieldDefs().Add("SLOWO", ftWord);
    // Both switches are on so that a stream of the component carries its definitions as well as
    // its records.
    ds->SetSaveFieldDefs(true);
    ds->SetSaveData(true);
    ds->Open();
    // The blob gets its length of 3 explicitly because its first byte is zero; without the length
    // QByteArray would stop there and be empty.
    const QList<QVariantList> rows = {
        {QStringLiteral("Pompa Łódź"), 2900, 12.5, true, QDate(2020, 5, 17), QTime(10, 20, 30, 40),
         QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5, 678), Qt::UTC), QByteArray("\x00\x01\xFF", 3), 7},
        {QString(), -5, -0.125, false, QDate(1999, 12, 31), QTime(23, 59, 59, 999),
         QDateTime(QDate(2000, 2, 29), QTime(0, 0), Qt::UTC), QByteArray(), QVariant()},
        {"C", 0, 0.0, true, QDate(2001, 1, 1), QTime(0, 0, 1), QDateTime(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC),
         QByteArray("x"), QVariant()}};
    for (const QVariantList& row : rows) {
        ds->Append();
        // Values go in by position, so each row has to follow the order of the definitions above.
        for (int i = 0; i < row.size(); ++i)
            ds->Fields(i)->SetValue(row[i]);
        ds->Post();
    }
    return ds;
}

// The caller keeps the component. The returned array shares the buffer's data by reference count,
// so it stays valid after the buffer is gone.
QByteArray Stream(TComponent* c)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    WriteComponent(b, c);
    return b.data();
}

// The caller owns the result. If the stream holds a component of another class, the cast gives a
// null pointer, which is why several tests assert the copy before using it.
std::unique_ptr<TMemDataSet> ReadBack(const QByteArray& bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return std::unique_ptr<TMemDataSet>(qobject_cast<TMemDataSet*>(ReadComponent(b)));
}

TEST(MemDataSet, StreamedDefinitionsAndRecordsComeBack)
{
    auto ds = MakeSet();
    ds->First();
    auto copy = ReadBack(Stream(ds.get()));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Active());   // Active was streamed on
    // All nine definitions arrive, SLOWO included, although the value 7 stored in that field does
    // not.
    ASSERT_EQ(copy->FieldDefs().Count(), 9);
    EXPECT_EQ(copy->FieldDefs().Items(1).DataType, ftInteger);
    EXPECT_EQ(copy->FieldDefs().Items(0).Size, 20);
    ASSERT_EQ(copy->RecordCount(), 3);
    copy->First();
    EXPECT_EQ(copy->FieldByName("NAZWA")->AsString(), QStringLiteral("Pompa Łódź"));
    EXPECT_EQ(copy->FieldByName("N")->AsInteger(), 2900);
    EXPECT_DOUBLE_EQ(copy->FieldByName("QN")->AsFloat(), 12.5);
    EXPECT_TRUE(copy->FieldByName("OK")->AsBoolean());
    EXPECT_EQ(copy->FieldByName("DZIEN")->AsDateTime().date(), QDate(2020, 5, 17));
    EXPECT_EQ(copy->FieldByName("CZAS")->AsDateTime().time(), QTime(10, 20, 30, 40));
    EXPECT_EQ(copy->FieldByName("FOTO")->AsBytes(), QByteArray("\x00\x01\xFF", 3));
    EXPECT_TRUE(copy->FieldByName("SLOWO")->IsNull());   // stored as "UNK": no value
    copy->Next();
    EXPECT_EQ(copy->FieldByName("NAZWA")->AsString(), QString());
    EXPECT_FALSE(copy->FieldByName("OK")->AsBoolean());
    EXPECT_DOUBLE_EQ(copy->FieldByName("QN")->AsFloat(), -0.125);
    copy->Last();
    EXPECT_EQ(copy->FieldByName("NAZWA")->AsString(), "C");
}

// Streams of datasets with the same definitions come one after another;
// other ones between them, even ones that differ only in letter case,
// must keep their own.
TEST(MemDataSet, DefinitionsOfDatasetsStreamedInTurnStayTheirOwn)
{
    // These datasets are never opened, so what is compared is their definitions and not any
    // records.
    const auto makeSet = [](const QString& name, TFieldType type, int size) {
        auto ds = std::make_unique<TMemDataSet>();
        ds->FieldDefs().Add(name, type, size);
        ds->FieldDefs().Add("N", ftInteger);
        ds->SetSaveFieldDefs(true);
        return ds;
    };
    const auto x = makeSet("NAZWA", ftString, 20);
    // Each one departs from x in a single respect: the letter case of the name, the size 30
    // instead of 20, or the type.
    const auto y = makeSet("nazwa", ftString, 20), z = makeSet("NAZWA", ftString, 30),
               w = makeSet("NAZWA", ftFloat, 20);
    const QByteArray first = Stream(x.get());
    for (TMemDataSet* other : {y.get(), z.get(), w.get(), x.get()}) {
        const TFieldDef& first0 = other->FieldDefs().Items(0);
        SCOPED_TRACE(first0.Name.toStdString() + " " + std::to_string(first0.Size));
        for (int pass = 0; pass < 2; ++pass) {   // the second pass meets the same definitions again
            const QByteArray bytes = Stream(other);
            auto copy = ReadBack(bytes);
            ASSERT_TRUE(copy);
            ASSERT_EQ(copy->FieldDefs().Count(), 2);
            const TFieldDef &got = copy->FieldDefs().Items(0), &want = other->FieldDefs().Items(0);
            EXPECT_EQ(got.Name, want.Name);
            EXPECT_EQ(got.DataType, want.DataType);
            EXPECT_EQ(got.Size, want.Size);
            EXPECT_EQ(copy->FieldDefs().Items(1).DataType, ftInteger);
            // Both sides must agree: x gives its first bytes again even after the three others
            // were written in between, and none of the others may give them. Definitions carried
            // over from the dataset streamed before would break this.
            EXPECT_EQ(bytes == first, other == x.get());
        }
    }
}

// The columns of "Data" find their fields by name in any letter case.
TEST(MemDataSet, DataColumnsFindTheirFieldsInAnyLetterCase)
{
    auto source = MakeSet();
    const QByteArray data = source->DataBytes();
    TMemDataSet target;
    // Two of the nine source fields, in reverse order and other letter case. The columns without a
    // field here are passed over, yet all three records arrive.
    target.FieldDefs().Add("qn", ftFloat);
    target.FieldDefs().Add("Nazwa", ftString, 20);
    target.Open();
    target.LoadDataBytes(data);
    ASSERT_EQ(target.RecordCount(), 3);
    target.First();
    EXPECT_EQ(target.FieldByName("NAZWA")->AsString(), QStringLiteral("Pompa Łódź"));
    EXPECT_DOUBLE_EQ(target.FieldByName("QN")->AsFloat(), 12.5);
    EXPECT_EQ(source->DataBytes(), data);   // writing again gives the same bytes
}

// "Data" read into a table keeps the rules of setting and posting values: a
// read-only field takes nothing, a value its field cannot take leaves it
// without one, and a record without a required value stops the reading with
// the records before it kept. Tables of one shape read alike however often
// they meet the same header, and a table of another shape finds its own fields.
TEST(MemDataSet, DataReadKeepsTheRulesOfSettingAndPosting)
{
    TMemDataSet source;
    source.FieldDefs().Add("NAZWA", ftString, 10);
    // Text in the source but an integer in the checked target, so "7" converts to 7 while "abc"
    // cannot and leaves the field null.
    source.FieldDefs().Add("N", ftString, 10);
    source.FieldDefs().Add("QN", ftFloat);
    source.FieldDefs().Add("R", ftDate);
    source.Open();
    const QList<QVariantList> rows = {{"A", "7", 1.5, QDate(2020, 1, 1)},
                                      {"B", "abc", 2.5, QDate(2020, 1, 2)},
                                      {"C", "9", 3.5, QDate(2020, 1, 3)}};
    for (const QVariantList& row : rows) {
        source.Append();
        for (int i = 0; i < row.size(); ++i)
            source.Fields(i)->SetValue(row[i]);
        source.Post();
    }
    QByteArray data = source.DataBytes();
    // The replacement has the same eight characters, so nothing after it shifts; only the third
    // record loses its date.
    data.replace("20200103", "00000000");   // a date without a value
    const auto shaped = [](bool other) {
        auto ds = std::make_unique<TMemDataSet>();
        if (other) {
            ds->FieldDefs().Add("qn", ftFloat);
            ds->FieldDefs().Add("NAZWA", ftString, 10);
        } else {
            ds->FieldDefs().Add("NAZWA", ftString, 10);
            ds->FieldDefs().Add("N", ftInteger);
            ds->FieldDefs().Add("QN", ftFloat);
            // The last argument makes R required, which is what the third record then fails on.
            ds->FieldDefs().Add("R", ftDate, 0, true);
        }
        ds->Open();
        if (!other)
            ds->FieldByName("NAZWA")->SetReadOnly(true);
        return ds;
    };
    // The shapes alternate so that each is met again after the other; field positions remembered
    // from the previous table would put values in the wrong fields.
    for (bool other : {false, true, false, true}) {
        SCOPED_TRACE(other ? "other shape" : "checked shape");
        auto target = shaped(other);
        if (other) {
            // This shape has neither N nor R, so the unusable number and the missing date do not
            // matter and all three records load.
            target->LoadDataBytes(data);
            ASSERT_EQ(target->RecordCount(), 3);
            target->First();
            EXPECT_EQ(target->FieldByName("NAZWA")->AsString(), "A");
            EXPECT_DOUBLE_EQ(target->FieldByName("QN")->AsFloat(), 1.5);
            target->Last();
            EXPECT_EQ(target->FieldByName("NAZWA")->AsString(), "C");
            continue;
        }
        // The third record fails for want of R. The first two stay, and the dataset is back in
        // browse state instead of being left in the middle of an append.
        EXPECT_THROW(target->LoadDataBytes(data), EDatabaseError);
        EXPECT_EQ(target->State(), dsBrowse);
        ASSERT_EQ(target->RecordCount(), 2);
        EXPECT_DOUBLE_EQ(target->FieldByName("QN")->AsFloat(), 2.5);   // on the last record kept
        target->First();
        EXPECT_TRUE(target->FieldByName("NAZWA")->IsNull());
        EXPECT_EQ(target->FieldByName("N")->AsInteger(), 7);
        EXPECT_EQ(target->FieldByName("R")->AsDateTime().date(), QDate(2020, 1, 1));
        target->Next();
        EXPECT_TRUE(target->FieldByName("N")->IsNull());
    }
}

// Tables written in turn, alike but for one field's name or type, each
// write their own header.
TEST(MemDataSet, DataHeadersOfTablesWrittenInTurnStayTheirOwn)
{
    // The bytes begin with a four-byte field count and a four-byte name length, so the name of the
    // first field starts at offset 8. With no records they end with the name of the field's type.
    const auto header = [](const char* name, TFieldType type) {
        TMemDataSet ds;
        ds.FieldDefs().Add(name, type, 10);
        ds.Open();
        return ds.DataBytes();   // no records: the header alone
    };
    const QByteArray text = header("NAZWA", ftString);
    // The second pass asks for the same headers once the others have been written, so a header
    // kept from an earlier table would show up as a wrong name or type.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(header("NAZWA", ftString), text);
        EXPECT_EQ(header("Nazwa", ftString).mid(8, 5), "Nazwa");
        EXPECT_TRUE(header("NAZWA", ftInteger).endsWith("INT"));
        EXPECT_TRUE(header("NAZWA", ftString).endsWith("STRING"));
    }
}

TEST(MemDataSet, TimesWithThreeDigitMillisecondsReadBack)
{
    // The temporary dataset lives until the end of this whole expression, so the pointer given to
    // Stream stays valid while it is written. The values 678 and 999 would not fit in two digits
    // of milliseconds.
    auto copy = ReadBack(Stream(MakeSet().get()));
    copy->First();
    EXPECT_EQ(copy->FieldByName("KIEDY")->AsDateTime(), QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5, 678), Qt::UTC));
    copy->Next();
    EXPECT_EQ(copy->FieldByName("CZAS")->AsDateTime().time(), QTime(23, 59, 59, 999));
}

TEST(MemDataSet, EightCharacterTimesOfTheOldFormStillRead)
{
    auto ds = std::make_unique<TMemDataSet>();
    ds->FieldDefs().Add("CZAS", ftTime);
    ds->Open();
    QByteArray data;
    // Copies the integer in the byte order of the machine, four bytes each.
    auto putInt = [&](qint32 v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    putInt(1);
    putInt(4);
    data += "CZAS";
    putInt(4);
    data += "TIME";
    // This integer belongs to the record and not to the header, since a table without records ends
    // right after the type name.
    putInt(0);
    // The last two digits count as whole milliseconds, so 45 means 45 ms and not 450.
    data += "10203045";   // 10:20:30, 45 ms
    ds->LoadDataBytes(data);
    ds->First();
    EXPECT_EQ(ds->FieldByName("CZAS")->AsDateTime().time(), QTime(10, 20, 30, 45));
}

TEST(MemDataSet, ClosedDatasetWritesItsKeptCopy)
{
    auto ds = MakeSet();
    // Closing must not lose the records: the dataset keeps a copy, and that copy is what the
    // stream gets from here on.
    ds->Close();
    auto closed = ReadBack(Stream(ds.get()));
    EXPECT_FALSE(closed->Active());
    // The second trip starts from a dataset that was read closed and never opened, so the kept
    // copy has to pass through untouched until Open turns it into records.
    auto again = ReadBack(Stream(closed.get()));   // saved again without opening
    again->Open();
    EXPECT_EQ(again->RecordCount(), 3);
    EXPECT_EQ(again->FieldByName("N")->AsInteger(), 2900);
}

// Guards the mend: "Data" has no room for a blank number, so blanks read
// back as 0 (a pump list saved and opened again showed 0 in empty fields).
TEST(MemDataSet, BlankNumbersReadBackBlankAndZerosStayZero)
{
    auto ds = MakeSet();
    // The empty QVariant that MakeSet puts into SLOWO in two rows does not bring in this entry;
    // only blanks in number fields do so here.
    EXPECT_FALSE(Stream(ds.get()).contains("Puste")); // without blanks the stream is as it was
    ds->First();
    ds->Next();
    ds->Edit();
    // The second record loses both numbers. The third loses only QN and keeps N at 0, so a blank
    // and a real zero stand side by side in one record.
    ds->FieldByName("N")->Clear();
    ds->FieldByName("QN")->Clear();
    ds->Post();
    ds->Last();
    ds->Edit();
    ds->FieldByName("QN")->Clear();
    ds->Post();
    const QByteArray bytes = Stream(ds.get());
    EXPECT_TRUE(bytes.contains("Puste"));
    auto copy = ReadBack(bytes);
    ds->Close(); // and through the copy a closed dataset keeps
    // Two trips, both closed: the inner one reads back a closed dataset, and the outer one writes
    // that again without opening it. The blanks must survive in the kept copy as well.
    auto reopened = ReadBack(Stream(ReadBack(Stream(ds.get())).get()));
    reopened->Open();
    for (TMemDataSet* set : {copy.get(), reopened.get()}) {
        ASSERT_EQ(set->RecordCount(), 3);
        set->First();
        EXPECT_FALSE(set->FieldByName("N")->IsNull());
        EXPECT_DOUBLE_EQ(set->FieldByName("QN")->AsFloat(), 12.5);
        set->Next();
        EXPECT_TRUE(set->FieldByName("N")->IsNull());
        EXPECT_TRUE(set->FieldByName("QN")->IsNull());
        set->Last();
        EXPECT_FALSE(set->FieldByName("N")->IsNull()); // a zero stays a zero
        EXPECT_EQ(set->FieldByName("N")->AsInteger(), 0);
        EXPECT_TRUE(set->FieldByName("QN")->IsNull());
    }
}

// A bookmark is four bytes holding a record number counted from 0. With three records the last is
// 2, so 3 is the first number past the end.
TEST(MemDataSet, BookmarkPastTheRecordsNamesItsNumber)
{
    auto ds = MakeSet();
    QByteArray mark(4, '\0');
    mark[0] = 3;
    try {
        ds->GotoBookmark(mark);
        // FAIL returns from the test, so reaching it means that no error was raised; the message
        // is checked in the handler.
        FAIL();
    } catch (const EMemTableError& e) {
        EXPECT_EQ(e.Message(), "Bookmark 3 not found");
    }
}

TEST(MemDataSet, RecNoIsZeroBasedUnlessFiltered)
{
    auto ds = MakeSet();
    // Without a filter the three records are numbered 0 to 2, so SetRecNo(1) goes to the second
    // one, where N is -5.
    ds->Last();
    EXPECT_EQ(ds->RecNo(), 2);
    ds->SetRecNo(1);
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), -5);
    // The filter accepts the first and third records. Numbers now start at 1, so Last gives 2 and
    // SetRecNo(1) goes to the first record, where N is 2900. Code that saves a RecNo must not use
    // it across a change of filter.
    ds->OnFilterRecord = [](TDataSet* d, bool& accept) { accept = d->FieldByName("OK")->AsBoolean(); };
    ds->SetFiltered(true);
    EXPECT_EQ(ds->RecordCount(), 2);
    ds->Last();
    EXPECT_EQ(ds->RecNo(), 2);
    ds->SetRecNo(1);
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), 2900);
}

TEST(MemDataSet, InsertGoesBeforeTheCurrentRecordAndDeleteClosesTheGap)
{
    auto ds = MakeSet();
    ds->SetRecNo(1);
    // The new record takes place 1 and pushes the one with -5 to place 2.
    ds->Insert();
    ds->FieldByName("N")->SetAsInteger(99);
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 1);
    ds->Next();
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), -5);
    ds->SetRecNo(1);
    // Deleting place 1 makes the following record current without a call to Next, and the count
    // falls from 4 back to 3.
    ds->Delete();
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), -5);
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST(MemDataSet, BlobStreamsNeedEditModeAndAWritableField)
{
    auto ds = MakeSet();
    TField* foto = ds->FieldByName("FOTO");
    try {
        ds->CreateBlobStream(foto, bmWrite);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Dataset is not in edit mode.");
    }
    foto->SetReadOnly(true);
    try {
        // The dataset is still not in edit mode here, yet the error names the field: the read-only
        // check comes before the check of the state.
        ds->CreateBlobStream(foto, bmReadWrite);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Field FOTO is readonly.");
    }
    foto->SetReadOnly(false);
    ds->Edit();
    {
        // The inner block destroys the stream before Post, so the record is posted only when
        // writing is over.
        auto s = ds->CreateBlobStream(foto, bmWrite);
        EXPECT_TRUE(foto->IsNull());   // the stored blob goes at once
        s->write("nowe");
    }
    ds->Post();
    EXPECT_EQ(foto->AsBytes(), "nowe");
    // Reading needs no edit mode, as the dataset is back in browse state after Post.
    EXPECT_EQ(ds->CreateBlobStream(foto, bmRead)->readAll(), "nowe");
}

TEST(MemDataSet, CopyFieldDefsLeavesOutTypesWithoutStorage)
{
    TMemDataSet source;
    source.FieldDefs().Add("ID", ftString, 4);
    source.FieldDefs().Add("RAW", ftBytes, 8);
    source.FieldDefs().Add("QN", ftFloat);
    TMemDataSet dest;
    // The ftBytes field is dropped without an error, so QN moves from index 2 to index 1.
    dest.CopyFieldDefs(&source);
    ASSERT_EQ(dest.FieldDefs().Count(), 2);
    EXPECT_EQ(dest.FieldDefs().Items(1).Name, "QN");
    // A null source leaves the definitions as they are instead of clearing them.
    dest.CopyFieldDefs(nullptr);
    EXPECT_EQ(dest.FieldDefs().Count(), 2);
    dest.Open();
    // Definitions cannot be replaced while the dataset is open; callers have to copy them before
    // Open.
    EXPECT_THROW(dest.CopyFieldDefs(&source), EDatabaseError);
}

TEST(MemDataSet, AppendRecordFromATableByFieldNames)
{
    // Declared before the table, so it is destroyed after it and the folder outlives the table
    // whose file lies in it.
    QTemporaryDir dir;
    TTable table;
    table.SetTableName(dir.filePath("A.DBF"));
    table.FieldDefs().Add("NAZWA", ftString, 10);
    table.FieldDefs().Add("QN", ftFloat);
    table.FieldDefs().Add("OPIS", ftMemo);
    table.CreateTable();
    table.Open();
    table.Append();
    table.FieldByName("NAZWA")->SetAsString("SG 1");
    table.FieldByName("QN")->SetAsFloat(2.5);
    table.FieldByName("OPIS")->SetAsString(QStringLiteral("długi opis"));
    table.Post();

    TMemDataSet copy;
    copy.CopyFieldDefs(&table);
    // A field the table does not have; the copied record leaves it null instead of failing.
    copy.FieldDefs().Add("EXTRA", ftString, 5);
    copy.Open();
    // The destination comes first and the source second. The table's current record is the one
    // copied.
    TMemDataSet::AppendRecordFrom(&copy, &table);
    TMemDataSet::AppendRecordFrom(&copy, &copy);   // the same dataset: nothing
    EXPECT_EQ(copy.RecordCount(), 1);
    EXPECT_EQ(copy.FieldByName("NAZWA")->AsString(), "SG 1");
    EXPECT_DOUBLE_EQ(copy.FieldByName("QN")->AsFloat(), 2.5);
    EXPECT_EQ(copy.FieldByName("OPIS")->AsString(), QStringLiteral("długi opis"));
    EXPECT_TRUE(copy.FieldByName("EXTRA")->IsNull());
}

TEST(MemDataSet, PersistentFileKeepsTheRecordsBetweenOpenings)
{
    QTemporaryDir dir;
    auto ds = MakeSet();
    ds->SetPersistentFile(dir.filePath("mem.bin"));
    // Setting this on an open dataset is early enough, because the file is written at Close.
    ds->SetPersistent(true);
    ds->Close();
    ASSERT_TRUE(QFile::exists(dir.filePath("mem.bin")));
    ds->Open();
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("NAZWA")->AsString(), QStringLiteral("Pompa Łódź"));
}

TEST(MemDataSet, DamagedDataIsAnError)
{
    auto ds = MakeSet();
    QByteArray data = ds->DataBytes();
    auto fresh = std::make_unique<TMemDataSet>();
    fresh->CopyFieldDefs(ds.get());
    ds->Close();
    fresh->Open();
    // Three bytes are cut from the end, so the last record stops short.
    EXPECT_THROW(fresh->LoadDataBytes(data.left(data.size() - 3)), EMemTableError);
    QByteArray huge = data;
    // The count is stored with its low byte first: 9 becomes 0x7F0000FF, or 2130706687. It stays
    // positive, so a check for negative counts alone would let it through.
    huge[0] = '\xFF';
    huge[3] = '\x7F';   // a field count no stream can hold
    EXPECT_THROW(fresh->LoadDataBytes(huge), EMemTableError);
}

// A stored number that is NaN or infinity is written by no table and read
// from none, as no other number of a stream is.
TEST(MemDataSet, NonFiniteNumbersAreNeitherWrittenNorRead)
{
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(bad);
        auto ds = MakeSet();
        ds->First();
        ds->Edit();
        // The field and Post accept such a number; the error comes only when the component is
        // streamed.
        ds->FieldByName("QN")->SetAsFloat(bad);
        ds->Post();
        EXPECT_THROW(Stream(ds.get()), EWriteError);
        // The failed write must leave the first record current, since this edit has to repair that
        // very record before the next Stream can succeed.
        ds->Edit();
        ds->FieldByName("QN")->SetAsFloat(12.5);
        ds->Post();
        QByteArray bytes = Stream(ds.get());
        char stored[8], replaced[8];
        qToLittleEndian(12.5, stored);
        qToLittleEndian(bad, replaced);
        // The eight bytes of 12.5 must occur just once, or the replacement below could also change
        // something other than QN.
        ASSERT_EQ(bytes.count(QByteArray(stored, 8)), 1);
        // Old and new are both eight bytes long, so the stream keeps its layout and the reading
        // can fail only on the number itself.
        bytes.replace(QByteArray(stored, 8), QByteArray(replaced, 8));
        EXPECT_THROW(ReadBack(bytes), EReadError);
    }
}

} // namespace

TEST(MemDataSet, LongIntegerFieldsOfATableSurviveTheCopyAndTheStream)
{
    QTemporaryDir dir;
    TTable table;
    table.SetTableName(dir.filePath("A.DBF"));
    table.FieldDefs().Add("KLUCZ", ftLargeint);
    table.CreateTable();
    table.Open();
    table.Append();
    // This is 2^56 - 1. A double has 53 bits of precision and would round it to 72057594037927936,
    // so a detour through floating point anywhere on the way changes the last digit.
    table.FieldByName("KLUCZ")->SetValue(qlonglong(72057594037927935LL));
    table.Post();

    TMemDataSet copy;
    copy.SetName("A");
    copy.CopyFieldDefs(&table);
    copy.SetSaveFieldDefs(true);
    copy.SetSaveData(true);
    copy.Open();
    TMemDataSet::AppendRecordFrom(&copy, &table);
    ASSERT_EQ(copy.FieldCount(), 1);
    // Compared as text, so that the check itself does no number conversion that could hide a lost
    // digit.
    EXPECT_EQ(copy.FieldByName("KLUCZ")->AsString(), "72057594037927935");

    const auto back = ReadBack(Stream(&copy));
    ASSERT_TRUE(back);
    back->Open();
    back->First();
    EXPECT_EQ(back->FieldByName("KLUCZ")->AsString(), "72057594037927935");
}
