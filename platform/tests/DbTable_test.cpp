/*
 * Drives TTable over real dBase files: reading, moving, editing, filtering, searching, and the
 * sharing of file images between tables. Each test starts with a fresh three-record file, holding
 * P3, P1 and P2 in that order, and a closed table already pointed at it, so calculated fields or
 * an index can be set before Open. Writes are checked from outside, through a second table,
 * TDbfFile or the raw bytes. The tests of kept images also set file times and a budget shared by
 * all tables, which they put back when they end.
 */
#include "DbTestTables.h"
#include "DbfFile.h"
#include "RawLayout.h"
#include "SysUtils.h"

#include <QDir>
#include <QScopeGuard>
#include <latch>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

class DbTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath("PUMPS.DBF");
        MakeTable(path, SamplePumpDefs(), SamplePumpRows());
        table.SetDatabaseName(dir.path());
        // The name is given in lower case though the file is PUMPS.DBF, so all the tests that open
        // this table also rely on the name being found in any case.
        table.SetTableName("pumps.dbf");
    }
    // Members are destroyed in reverse order: the table goes first, and only then is the folder
    // with its file removed.
    QTemporaryDir dir;
    QString path;
    TTable table;
};

TEST_F(DbTable, WrittenValuesReadBackWithTheirTypes)
{
    table.Open();
    EXPECT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(table.FieldCount(), 6);
    EXPECT_EQ(table.FieldByName("nazwa")->AsString(), QStringLiteral("Pompa Łódź"));
    EXPECT_DOUBLE_EQ(table.FieldByName("QN")->AsFloat(), 12.5);
    EXPECT_EQ(table.FieldByName("N")->AsInteger(), 2900);
    EXPECT_TRUE(table.FieldByName("OK")->AsBoolean());
    EXPECT_EQ(table.FieldByName("DATA")->AsDateTime().date(), QDate(2020, 5, 17));
    EXPECT_EQ(table.FieldByName("QN")->DataType(), ftFloat);
    EXPECT_EQ(table.FieldByName("N")->DataType(), ftInteger);
    EXPECT_EQ(table.FieldByName("DATA")->DataType(), ftDate);
    // The last record is P2, whose date is blank: it reads as null, and as text it is empty.
    table.Last();
    EXPECT_TRUE(table.FieldByName("DATA")->IsNull());
    EXPECT_EQ(table.FieldByName("DATA")->AsString(), QString());
    EXPECT_EQ(table.FindField("NOFIELD"), nullptr);
    EXPECT_THROW(table.FieldByName("NOFIELD"), EDatabaseError);
}

// Names are found in any letter case, Polish letters included (those and
// the signs that fold to ASCII letters go through Qt's case folding).
TEST_F(DbTable, FieldNamesAreFoundInAnyLetterCase)
{
    // Both fields are calculated, so they supply names with letters beyond ASCII without a change
    // to the file. Folding changes case only: Wydajnosc without its Polish letters stays unknown,
    // and NAZW and NAZWY show that a shared beginning is no match.
    TField* polish = table.AddCalcField(QStringLiteral("WYDAJNOŚĆ"), ftFloat);
    TField* kelvin = table.AddCalcField(QStringLiteral("TK"), ftFloat);
    table.Open();
    const struct {
        QString name;
        TField* expected;
    } cases[] = {
        {QStringLiteral("Nazwa"), table.Fields(1)},
        {QStringLiteral("nAZWA"), table.Fields(1)},
        {QStringLiteral("qn"), table.Fields(2)},
        {QStringLiteral("wydajność"), polish},
        {QStringLiteral("Wydajnosc"), nullptr},
        {QStringLiteral("t\u212A"), kelvin},   // KELVIN SIGN folds to k
        {QStringLiteral("NAZWY"), nullptr},
        {QStringLiteral("NAZW"), nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.FindField(c.name), c.expected) << qPrintable(c.name);
}

TEST_F(DbTable, NavigationSetsBofEofAndPhysicalRecNo)
{
    table.Open();
    EXPECT_TRUE(table.Bof());
    EXPECT_EQ(table.RecNo(), 1);
    table.Next();
    table.Next();
    EXPECT_EQ(table.RecNo(), 3);
    EXPECT_FALSE(table.Eof());
    // Stepping past the end raises Eof but leaves the cursor on record 3, so the Prior that
    // follows lands on 2.
    table.Next();
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.RecNo(), 3);
    table.Prior();
    EXPECT_EQ(table.RecNo(), 2);
    table.First();
    table.Prior();
    EXPECT_TRUE(table.Bof());
    table.SetRecNo(3);
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P2");
    // MoveBy returns the distance really covered: from record 3 only two steps back exist, so -5
    // gives -2.
    EXPECT_EQ(table.MoveBy(-5), -2);
    EXPECT_THROW(table.SetRecNo(9), EDatabaseError);
}

TEST_F(DbTable, EditAppendDeleteReachTheFile)
{
    table.Open();
    table.Next();
    table.Edit();
    table.FieldByName("NAZWA")->SetAsString(QStringLiteral("Żuraw"));
    // 4.125 is exact in binary, so this is a true tie between 4.12 and 4.13; the file must hold
    // the value rounded away from zero, 4.13.
    table.FieldByName("QN")->SetAsFloat(4.125);   // two decimals in the file
    table.Post();
    table.Append();
    table.FieldByName("ID")->SetAsString("P4");
    table.FieldByName("N")->SetAsInteger(960);
    table.Post();
    EXPECT_EQ(table.RecNo(), 4);
    table.First();
    // Delete only marks the record in the file and moves on to P1. The file then has four physical
    // records, of which three are visible.
    table.Delete();
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P1");
    table.Close();

    TTable again;
    again.SetTableName(path);
    again.Open();
    EXPECT_EQ(again.RecordCount(), 3);   // the deleted record is hidden
    // RecNo is the physical number, so the first visible record is 2 and not 1.
    EXPECT_EQ(again.RecNo(), 2);
    EXPECT_EQ(again.FieldByName("NAZWA")->AsString(), QStringLiteral("Żuraw"));
    EXPECT_DOUBLE_EQ(again.FieldByName("QN")->AsFloat(), 4.13);
    again.Last();
    EXPECT_EQ(again.FieldByName("N")->AsInteger(), 960);
    // The appended record was posted without a NAZWA, and a text field left blank reads as null.
    EXPECT_TRUE(again.FieldByName("NAZWA")->IsNull());
    EXPECT_EQ(TDbfFile(path).RecordCount(), 4);
    EXPECT_TRUE(TDbfFile(path).IsDeleted(0));
}

TEST_F(DbTable, CancelDropsTheEditAndFieldsNeedEditState)
{
    table.Open();
    EXPECT_THROW(table.FieldByName("ID")->SetAsString("X"), EDatabaseError);
    table.Edit();
    table.FieldByName("ID")->SetAsString("X");
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "X");
    table.Cancel();
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P3");
    // The table is browsing again here, yet the error is one of conversion and not of state: the
    // text is turned into a number before the edit state is looked at.
    EXPECT_THROW(table.FieldByName("QN")->SetValue("abc"), EConvertError);
}

TEST_F(DbTable, ValueThatDoesNotFitLeavesTheFileAsItWas)
{
    table.Open();
    const QByteArray before = ReadFile(path);
    table.Edit();
    table.FieldByName("NAZWA")->SetAsString("zmieniona");
    // N(8,2) leaves eight characters for the whole number, point and decimals included, while
    // 123456789.00 needs twelve. NAZWA alone would fit, so the test shows that Post writes either
    // the whole record or nothing.
    table.FieldByName("QN")->SetAsFloat(123456789.0);   // N(8,2)
    EXPECT_THROW(table.Post(), EDatabaseError);
    // The failed Post keeps the edit open, so the value can be corrected and posted again, or
    // dropped with Cancel.
    EXPECT_EQ(table.State(), dsEdit);
    table.Cancel();
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(table.FieldByName("NAZWA")->AsString(), QStringLiteral("Pompa Łódź"));
}

TEST_F(DbTable, WriteToAFileThatCannotBeWrittenLeavesTheTableAsItWas)
{
    table.Open();
    const QByteArray before = ReadFile(path);
    // The file is moved away and a folder takes its name: no write can open it.
    ASSERT_TRUE(QFile::rename(path, path + ".keep"));
    ASSERT_TRUE(QDir().mkdir(path));
    // Both ways of writing are tried, a new record and a changed one. Each Cancel drops the record
    // that Post refused; afterwards P9 must not be counted and the first record must still read
    // P3.
    table.Append();
    table.FieldByName("ID")->SetAsString("P9");
    EXPECT_THROW(table.Post(), EDatabaseError);
    table.Cancel();
    table.Edit();
    table.FieldByName("ID")->SetAsString("P8");
    EXPECT_THROW(table.Post(), EDatabaseError);
    table.Cancel();
    EXPECT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P3");
    // The folder has to go before the rename, since it holds the name the file returns to.
    ASSERT_TRUE(QDir().rmdir(path));
    ASSERT_TRUE(QFile::rename(path + ".keep", path));
    EXPECT_EQ(ReadFile(path), before);
}

// A text is empty when its bytes are blanks or NULs only, read from the
// file or from a record in edit alike.
TEST_F(DbTable, EmptyTextIsToldWithoutReadingTheText)
{
    table.Open();
    // The four texts are one with letters beyond ASCII, one of no length, one that only starts
    // with a blank, and one that is nothing but a blank.
    const QString texts[] = {QStringLiteral("Łódź"), QString(), QStringLiteral(" x"), QStringLiteral(" ")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        table.Edit();
        table.FieldByName("NAZWA")->SetAsString(text);
        // In edit the two answers are only compared with each other. After Post the text itself
        // fixes the result: a single blank counts as empty, while a blank followed by x does not.
        EXPECT_EQ(table.FieldByName("NAZWA")->IsEmptyText(), table.FieldByName("NAZWA")->AsString().isEmpty());
        table.Post();
        EXPECT_EQ(table.FieldByName("NAZWA")->IsEmptyText(), text.trimmed().isEmpty());
        EXPECT_EQ(table.FieldByName("NAZWA")->AsString().isEmpty(), text.trimmed().isEmpty());
    }
    EXPECT_FALSE(table.FieldByName("ID")->IsEmptyText());
}

TEST_F(DbTable, BookmarksReturnToTheRecord)
{
    table.Open();
    table.Next();
    const TBookmark mark = table.GetBookmark();
    table.Last();
    EXPECT_TRUE(table.BookmarkValid(mark));
    table.GotoBookmark(mark);
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P1");
    // The length is passed because the bytes contain NULs, at which the constructor would
    // otherwise stop. They match no record of this table, so the jump throws.
    EXPECT_THROW(table.GotoBookmark(QByteArray("\x09\0\0\0", 4)), EDatabaseError);
}

TEST_F(DbTable, CalculatedFieldsAreFilledByTheEvent)
{
    TField* twice = table.AddCalcField("QN2", ftFloat);
    int calls = 0;
    // The handler reads a stored field and sets the calculated one, which is allowed only while
    // the event runs; the same assignment throws further down.
    table.OnCalcFields = [&](TDataSet* ds) {
        ++calls;
        ds->FieldByName("QN2")->SetAsFloat(ds->FieldByName("QN")->AsFloat() * 2);
    };
    table.Open();
    EXPECT_DOUBLE_EQ(twice->AsFloat(), 25.0);
    // The second read takes the value already computed for this record; the handler must not run
    // again.
    EXPECT_DOUBLE_EQ(twice->AsFloat(), 25.0);
    EXPECT_EQ(calls, 1);   // once per record made current
    table.Next();
    // Next made another record current, so the handler ran for it: 3.25 doubled is 6.5.
    EXPECT_DOUBLE_EQ(table.FieldByName("qn2")->AsFloat(), 6.5);
    EXPECT_THROW(twice->SetAsFloat(1), EDatabaseError);
    EXPECT_EQ(twice->FieldKind(), fkCalculated);
    table.Close();
    // Calculated fields outlive Close, so the name is still taken.
    EXPECT_THROW(table.AddCalcField("QN2", ftFloat), EDatabaseError);
}

TEST_F(DbTable, FiltersByEventAndByPredicate)
{
    table.Open();
    table.OnFilterRecord = [](TDataSet* ds, bool& accept) { accept = ds->FieldByName("N")->AsInteger() == 2900; };
    table.SetFiltered(true);
    // With the filter on, RecordCount counts accepted records only, whereas RecNo stays physical:
    // the second accepted record, P2, is number 3.
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P3");
    table.Next();
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P2");
    EXPECT_EQ(table.RecNo(), 3);
    table.Next();
    EXPECT_TRUE(table.Eof());

    const QString wanted = "Beta' OR 'x'='x";   // a value is never read as an expression
    // The event is cleared first so that the predicate alone decides. Filtering stays on, and a
    // newly set predicate takes effect at once, with no need to switch it off and on.
    table.OnFilterRecord = nullptr;
    table.SetFilterPredicate([wanted](TDataSet& ds) { return ds.FieldByName("NAZWA")->AsString() == wanted; });
    EXPECT_TRUE(table.IsEmpty());
    table.SetFilterPredicate([](TDataSet& ds) { return ds.FieldByName("NAZWA")->AsString() == "Beta"; });
    EXPECT_EQ(table.RecordCount(), 1);
    table.SetFiltered(false);
    EXPECT_EQ(table.RecordCount(), 3);
}

TEST_F(DbTable, FieldEqualsFiltersByValue)
{
    table.Open();
    table.SetFilterPredicate(FieldEquals("ID", "P1"));
    table.SetFiltered(true);
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.FieldByName("NAZWA")->AsString(), "Alfa");
    table.SetFilterPredicate(FieldEquals("N", 2900));
    EXPECT_EQ(table.RecordCount(), 2);
    // The names are split at the semicolon and paired with the values in order. Both P3 and P2
    // have 2900, so it takes the second pair to single out P2.
    table.SetFilterPredicate(FieldsEqual("N;ID", {2900, "P2"}));
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.FieldByName("NAZWA")->AsString(), "Beta");
    // Two names with one value are refused while the predicate is being built, before a record is
    // tested.
    EXPECT_THROW(FieldsEqual("N;ID", {1}), EDatabaseError);
}

TEST_F(DbTable, FloatTextsUseTheUsersDecimalSeparator)
{
    table.Open();
    // FormatSettings returns a reference to settings shared by the whole process. They are copied
    // here and put back at the end; otherwise later tests would format and parse with a comma.
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u',';
    TField* qn = table.FieldByName("QN");
    EXPECT_EQ(qn->AsString(), "12,5");
    // The format is written with a point whatever the user's settings are; the comma appears only
    // in the finished text.
    qn->SetDisplayFormat("0.000");
    EXPECT_EQ(qn->DisplayText(), "12,500");
    table.Edit();
    qn->SetAsString("7,25");
    EXPECT_DOUBLE_EQ(qn->AsFloat(), 7.25);
    table.Cancel();
    FormatSettings() = saved;
}

TEST_F(DbTable, LocateMatchesExactlyOrAsOptionsSay)
{
    table.Open();
    EXPECT_TRUE(table.Locate("N;OK", {2900, true}));
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P3");
    EXPECT_TRUE(table.Locate("ID", {"P2"}));
    EXPECT_EQ(table.RecNo(), 3);
    EXPECT_FALSE(table.Locate("NAZWA", {"alfa"}));
    EXPECT_EQ(table.RecNo(), 3);   // no move when not found
    // The cursor is on record 3 and Alfa is record 2, so the search also covers records before the
    // current one.
    EXPECT_TRUE(table.Locate("NAZWA", {"alfa"}, loCaseInsensitive));
    EXPECT_TRUE(table.Locate("NAZWA", {"Pom"}, loPartialKey));
    EXPECT_TRUE(table.Locate("DATA", {""}));   // a blank field matches an empty value
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P2");
}

TEST_F(DbTable, AfterScrollAndDataSourceFollowTheCursor)
{
    int scrolls = 0, changes = 0;
    table.AfterScroll = [&](TDataSet*) { ++scrolls; };
    TDataSource source;
    source.SetDataSet(&table);
    QObject::connect(&source, &TDataSource::DataChange, [&] { ++changes; });
    table.Open();
    table.Next();
    // Open and Next each make a record current and so fire AfterScroll once. DataChange has only a
    // lower bound here, since opening may signal more than once.
    EXPECT_EQ(scrolls, 2);
    EXPECT_GE(changes, 2);
    table.DisableControls();
    const int before = changes;
    // The move is held back while controls are disabled, and EnableControls then makes up for it
    // with a single signal.
    table.Next();
    EXPECT_EQ(changes, before);
    table.EnableControls();
    EXPECT_EQ(changes, before + 1);
}

TEST_F(DbTable, RefreshShowsWhatAnotherTableWrote)
{
    table.Open();
    TTable other;
    other.SetTableName(path);
    other.Open();
    other.Append();
    other.FieldByName("ID")->SetAsString("P7");
    other.Post();
    // The open table works on the records it has read, so the new one is not counted until
    // Refresh.
    EXPECT_EQ(table.RecordCount(), 3);
    table.Refresh();
    EXPECT_EQ(table.RecordCount(), 4);
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P3");   // still on its record
    table.Last();
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "P7");
}

TEST_F(DbTable, TwoTablesAppendingToOneFileLoseNoRecord)
{
    const QString memoPath = dir.filePath("NOTES.DBF");
    MakeTable(memoPath, {{"ID", ftString, 4}, {"OPIS", ftMemo}}, {{"N0", "zero"}});
    TTable first, second;
    first.SetTableName(memoPath);
    second.SetTableName(memoPath);
    first.Open();
    second.Open();
    // Both tables opened when the file had one record, and neither refreshes. Each Post must
    // therefore place its record after those the other has added meanwhile: an outdated count
    // would overwrite one of them, and an outdated end of the memo data would show as a wrong
    // OPIS.
    for (TTable* t : {&first, &second, &first}) {
        t->Append();
        t->FieldByName("ID")->SetAsString(t == &first ? "F" : "S");
        t->FieldByName("OPIS")->SetAsString(t == &first ? "pierwsza" : "druga");
        t->Post();
    }
    TTable check;
    check.SetTableName(memoPath);
    check.Open();
    QStringList seen;
    for (check.First(); !check.Eof(); check.Next())
        seen << check.FieldByName("ID")->AsString() + u'=' + check.FieldByName("OPIS")->AsString();
    EXPECT_EQ(seen, QStringList({"N0=zero", "F=pierwsza", "S=druga", "F=pierwsza"}));
}

TEST_F(DbTable, FieldsSurviveCloseAndOpen)
{
    table.Open();
    TField* id = table.FieldByName("ID");
    table.Close();
    // The field object stays valid after Close, but without a current record it reads as null.
    EXPECT_TRUE(id->IsNull());
    table.Open();
    EXPECT_EQ(table.FieldByName("ID"), id);
    EXPECT_EQ(id->AsString(), "P3");
}

// A kept reference looks its field up again only when the dataset it is
// asked of is another one or has opened since with other fields.
TEST_F(DbTable, FieldRefFollowsTheDatasetItIsAskedOf)
{
    // The references hold only a name until they are first asked; the dataset is given with each
    // call.
    TFieldRef qn("qn"), none("NOFIELD");
    table.Open();
    TField* first = qn.Find(&table);
    EXPECT_EQ(first, table.FieldByName("QN"));
    TTable other;
    other.SetTableName(path);
    other.Open();
    // The epochs differ between the two tables even though both have the same fields, so a pointer
    // kept for one is not handed out for the other.
    EXPECT_NE(other.FieldsEpoch(), table.FieldsEpoch());
    EXPECT_EQ(qn.Get(&other), other.FieldByName("QN"));
    EXPECT_EQ(qn.Get(&table), first);
    // Find answers an unknown name with null, while Get throws.
    EXPECT_EQ(none.Find(&table), nullptr);
    EXPECT_THROW(none.Get(&table), EDatabaseError);
    // Opened again on a file without the field: no pointer to a freed field.
    table.Close();
    other.Close();
    MakeTable(path, {{"ID", ftString, 4}, {"NAZWA", ftString, 20}}, {{"P9", "Gamma"}});
    table.Open();
    // The new file has no QN, so the earlier field is gone. The reference must notice that the
    // table opened with other fields and look again, not return the pointer it kept.
    EXPECT_EQ(qn.Find(&table), nullptr);
    EXPECT_THROW(qn.Get(&table), EDatabaseError);
}

// A record's raw bytes copied as they are give back the values the fields
// read, of every kind, blanks included; fields not read raw give no layout.
TEST_F(DbTable, RawLayoutGivesBackTheValuesOfACopiedRecord)
{
    // A calculated field has no bytes in the record, so a list containing it yields no layout; the
    // same holds for a null entry and for an empty list.
    TField* calc = table.AddCalcField("CALC", ftFloat);
    table.Open();
    std::vector<TField*> fields;
    for (int i = 0; i < 6; ++i)
        fields.push_back(table.Fields(i));
    const std::optional<TRawLayout> layout = TRawLayout::Of(fields);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->Count(), 6);
    for (table.First(); !table.Eof(); table.Next()) {
        // This constructor copies the bytes, so the values below are decoded from the copy and not
        // from the table's own buffer.
        const QByteArray copied(table.RawRecord(), layout->RecordSize());
        for (int i = 0; i < 6; ++i) {
            const QVariant expected = fields[size_t(i)]->Value();
            const QVariant value = layout->Value(copied.constData(), i);
            EXPECT_EQ(value, expected) << table.RecNo() << " " << qPrintable(fields[size_t(i)]->FieldName());
            // The type is checked separately because QVariant treats an integer and a float of the
            // same value as equal.
            EXPECT_EQ(value.typeId(), expected.typeId()) << qPrintable(fields[size_t(i)]->FieldName());
        }
    }
    EXPECT_FALSE(TRawLayout::Of({fields[0], calc}));
    EXPECT_FALSE(TRawLayout::Of({fields[0], nullptr}));
    EXPECT_FALSE(TRawLayout::Of({}));
}

TEST_F(DbTable, MissingFileNamesTheFile)
{
    table.SetTableName("nothere.dbf");
    // A plain try block is used because the message is examined too; FAIL covers the case where
    // nothing is thrown.
    try {
        table.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("nothere.dbf", Qt::CaseInsensitive));
    }
    EXPECT_FALSE(table.Active());
}

TEST_F(DbTable, BackslashPathsAndNamesWithoutExtensionOpen)
{
    TTable t;
    // The folder is written with backslashes on every platform, and the table name below lacks
    // both the extension and the file's letter case.
    t.SetDatabaseName(QDir::toNativeSeparators(dir.path()).replace(u'/', u'\\'));
    t.SetTableName("Pumps");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 3);
}

// Tables on one unchanged file share what they read: a write by one of them
// reaches the tables opened after it, and those opened before keep their
// records until they refresh.
TEST_F(DbTable, TablesOpenedAfterAWriteSeeItThoseBeforeKeepTheirRecords)
{
    table.SetIndexName("ID");
    table.Open();
    TTable writer;
    writer.SetTableName(path);
    writer.SetIndexName("ID");
    writer.Open();
    ASSERT_TRUE(writer.FindKey({"P2"}));
    writer.Edit();
    writer.FieldByName("NAZWA")->SetAsString("Gamma");
    writer.Post();

    TTable later;
    later.SetTableName(path);
    later.SetIndexName("ID");
    later.Open();
    ASSERT_TRUE(later.FindKey({"P2"}));
    EXPECT_EQ(later.FieldByName("NAZWA")->AsString(), "Gamma");
    // This table opened before the write, so its index finds P2 but the record still reads Beta.
    // Refresh then loads the new text and keeps the cursor on P2.
    ASSERT_TRUE(table.FindKey({"P2"}));
    EXPECT_EQ(table.FieldByName("NAZWA")->AsString(), "Beta");
    table.Refresh();
    EXPECT_EQ(table.FieldByName("NAZWA")->AsString(), "Gamma");
}

// Another program rewrites the file in place at the same length while a
// table has it open: a table opened afterwards reads the new bytes.
TEST_F(DbTable, FileRewrittenInPlaceIsReadAgain)
{
    table.Open();
    QByteArray bytes = ReadFile(path);
    // Both words have four letters, so the file length does not change and cannot give the rewrite
    // away.
    bytes.replace(bytes.indexOf("Alfa"), 4, "Omeg");
    const QDateTime modified = QFileInfo(path).lastModified();
    WriteFile(path, bytes);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The time is moved on by a full second, because two writes in quick succession may get
        // the same time on a coarse clock and the change would go unnoticed. The block closes the
        // file before the next table opens it.
        f.setFileTime(modified.addSecs(1), QFileDevice::FileModificationTime);
    }
    TTable later;
    later.SetTableName(path);
    later.Open();
    later.Next();
    EXPECT_EQ(later.FieldByName("NAZWA")->AsString(), "Omeg");
    table.Next();
    EXPECT_EQ(table.FieldByName("NAZWA")->AsString(), "Alfa");
}

// The file's bytes change in place, its length and inode stay, and its
// modification time moves on by seconds.
void Rewrite(const QString& path, const QByteArray& from, const QByteArray& to, int seconds = 0)
{
    // The times must be taken before the write, which sets new ones.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    QByteArray bytes = ReadFile(path);
    bytes.replace(bytes.indexOf(from), from.size(), to);
    WriteFile(path, bytes);
    st.st_mtim.tv_sec += seconds;
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A file whose tables all closed is kept while its stamp holds, so that it
// opens again without being read; it is read again once the stamp changes,
// every time when the budget keeps nothing, and while it was written in the
// last seconds.
TEST_F(DbTable, ClosedTablesFileIsKeptWithinTheBudgetWhileItsStampHolds)
{
    const qint64 budget = TDbfFile::KeptImageBudget();
    const auto restore = qScopeGuard([budget] { TDbfFile::SetKeptImageBudget(budget); });
    // The table lives only inside this function, so on return no table uses the file and only the
    // kept image can save the next call from reading it.
    const auto secondName = [this] {
        TTable t;
        t.SetTableName(path);
        t.Open();
        t.Next();
        return t.FieldByName("NAZWA")->AsString();
    };
    // The bytes stay the same; only the time goes back ten seconds, out of the span in which a
    // file counts as just written and is not relied on.
    Rewrite(path, "Alfa", "Alfa", -10);
    EXPECT_EQ(secondName(), "Alfa");
    EXPECT_GT(TDbfFile::KeptImageBytes(), 0);
    Rewrite(path, "Alfa", "Omeg");
    // The file already says Omeg. Reading Alfa proves that the kept image was used and the file
    // was not read.
    EXPECT_EQ(secondName(), "Alfa");

    // Lowering the budget to zero drops what is kept at once, without waiting for the next table
    // to open or close. From here on the file is read at each opening, even with an unchanged
    // stamp.
    TDbfFile::SetKeptImageBudget(0);
    EXPECT_EQ(TDbfFile::KeptImageBytes(), 0);
    EXPECT_EQ(secondName(), "Omeg");
    Rewrite(path, "Omeg", "Alfa");
    EXPECT_EQ(secondName(), "Alfa");

    TDbfFile::SetKeptImageBudget(budget);
    EXPECT_EQ(secondName(), "Alfa");
    // The bytes change together with the stamp, by one second. The file still looks settled, so it
    // is the changed stamp that causes the new read.
    Rewrite(path, "Alfa", "Omeg", 1);
    EXPECT_EQ(secondName(), "Omeg");

    // Writing the same bytes gives the file the current time. The Rewrite that follows keeps that
    // time, so the stamp matches, yet the new text must be seen because the file is too fresh for
    // its stamp to be relied on.
    WriteFile(path, ReadFile(path));
    EXPECT_EQ(secondName(), "Omeg");
    Rewrite(path, "Omeg", "Zeta");
    EXPECT_EQ(secondName(), "Zeta");
}

// An index built over a kept file counts with it: a budget that holds the
// file alone drops it once its index is built.
TEST_F(DbTable, KeptFileCountsItsIndexesAgainstTheBudget)
{
    const qint64 budget = TDbfFile::KeptImageBudget();
    const auto restore = qScopeGuard([budget] { TDbfFile::SetKeptImageBudget(budget); });
    Rewrite(path, "Alfa", "Alfa", -10);
    const auto open = [this](const char* index) {
        TTable t;
        t.SetTableName(path);
        t.SetIndexFieldNames(QLatin1String(index));
        t.Open();
    };
    // Going through zero empties what earlier tests left behind, so the byte counts below belong
    // to this file alone.
    TDbfFile::SetKeptImageBudget(0);
    TDbfFile::SetKeptImageBudget(budget);
    open("");
    const qint64 file = TDbfFile::KeptImageBytes();
    EXPECT_EQ(file, QFileInfo(path).size());
    open("NAZWA");
    const qint64 indexed = TDbfFile::KeptImageBytes();
    EXPECT_GT(indexed, file);
    open("NAZWA");
    EXPECT_EQ(TDbfFile::KeptImageBytes(), indexed);   // built once

    TDbfFile::SetKeptImageBudget(0);
    // The budget is now exactly the file's length: the image alone just fits, and the first index
    // built over it exceeds the limit, so the whole entry goes and the count falls to 0.
    TDbfFile::SetKeptImageBudget(file);
    open("");
    EXPECT_EQ(TDbfFile::KeptImageBytes(), file);
    open("NAZWA");
    EXPECT_EQ(TDbfFile::KeptImageBytes(), 0);
}

} // namespace

namespace {

// The names of a table over path in the order of its NAZWA index.
QStringList NamesByIndex(const QString& path)
{
    TTable t;
    t.SetTableName(path);
    t.SetIndexFieldNames("NAZWA");
    t.Open();
    QStringList names;
    // Open leaves the cursor on the first record in index order, so the loop needs no First.
    for (; !t.Eof(); t.Next())
        names << t.FieldByName("NAZWA")->AsString();
    return names;
}

// Tables over the same kept files opened on several threads at once (a
// search's makers): every thread reads what one thread alone reads, and the
// shared images and indexes stay whole.
TEST_F(DbTable, TablesOpenedOnSeveralThreadsShareTheKeptFilesSafely)
{
    // The two copies have the same content as the original, so a single list of names is the right
    // answer for all three paths.
    QStringList paths{path};
    for (int i = 1; i < 3; ++i) {
        paths << dir.filePath(QStringLiteral("PUMPS%1.DBF").arg(i));
        ASSERT_TRUE(QFile::copy(path, paths.back()));
    }
    for (const QString& p : paths)
        Rewrite(p, "Alfa", "Alfa", -10);   // settled, so that it is kept
    // Each thread appends only to its own entry, and the vector is sized before the threads start
    // and never grows, so the results need no lock.
    std::vector<QList<QStringList>> seen(6);
    std::latch start(std::ptrdiff_t(seen.size()));   // all read the files first at once
    std::vector<std::thread> threads;
    for (size_t t = 0; t < seen.size(); ++t)
        threads.emplace_back([&, t] {
            // No thread goes on until all six have arrived, so their first openings collide while
            // nothing has been read yet.
            start.arrive_and_wait();
            for (int round = 0; round < 4; ++round)
                for (const QString& p : paths)
                    seen[t] << NamesByIndex(p);
        });
    // The threads use local variables by reference, so they must all end before the results are
    // read and the test returns.
    for (std::thread& t : threads)
        t.join();
    // The reference list is read after the threads have ended, so it also shows whether the images
    // and indexes they left behind are intact.
    const QStringList alone = NamesByIndex(path);
    ASSERT_FALSE(alone.isEmpty());
    for (const QList<QStringList>& lists : seen) {
        // Four rounds over three files make twelve lists for each thread; a smaller number would
        // mean that openings were lost.
        ASSERT_EQ(lists.size(), 4 * paths.size());
        for (const QStringList& names : lists)
            EXPECT_EQ(names, alone);
    }
    EXPECT_GT(TDbfFile::KeptImageBytes(), 0);
}

} // namespace
