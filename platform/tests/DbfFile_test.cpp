/*
 * Checks the reading, writing and creating of dBase tables and their memo files, mostly through
 * TTable and in places through TDbfFile and DbfValue directly. Byte builders lay out a minimal
 * table and memo by hand, so that a test can change single bytes at known offsets before a table
 * is opened on them. The fixture supplies a temporary directory in which the files of a test are
 * made. Written data is checked in the raw file or through a table opened on it; tests that limit
 * the file size check that a failed create keeps the old files and that a failed write says why.
 */
#include "BlobStream.h"
#include "DbTestTables.h"
#include "DbfFile.h"
#include "DbfMemo.h"
#include "FullDisk.h"
#include "UserNumber.h"

#include <QDir>
#include <QtEndian>
#include <functional>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <random>

namespace {

// One record with a C(5) field and an M field pointing at memo block 1.
QByteArray MemoTableBytes(unsigned char version)
{
    // Two 32-byte field descriptors follow the 32-byte file header and one byte ends their list:
    // 97 bytes. The header length at offset 8 is taken from b.size(), so it must be set before the
    // record is appended.
    QByteArray b(32 + 2 * 32 + 1, '\0');
    b[0] = char(version);
    qToLittleEndian<quint32>(1, b.data() + 4);
    qToLittleEndian<quint16>(quint16(b.size()), b.data() + 8);
    // A record is a deletion flag, 5 characters and a 10-character memo pointer, 16 bytes
    // together. With the header and the closing 0x1A the table has 97 + 16 + 1 = 114 bytes.
    qToLittleEndian<quint16>(1 + 5 + 10, b.data() + 10);
    b[28] = 0x01;   // a production index is announced
    memcpy(b.data() + 32, "NAZWA", 5);
    // Within a descriptor the type stands at offset 11 and the length at offset 16; the second
    // descriptor starts at 64.
    b[32 + 11] = 'C';
    b[32 + 16] = 5;
    memcpy(b.data() + 64, "OPIS", 4);
    b[64 + 11] = 'M';
    b[64 + 16] = 10;
    b[b.size() - 1] = '\x0D';
    // The literal is split after \xF3 because the d would otherwise be read as one more hex digit
    // of that escape. The five bytes are "Łódź" in code page 1250 and a padding blank.
    b += QByteArray(" ") + QByteArray("\xA3\xF3""d\x9F ", 5) + QByteArray("         1") + '\x1A';
    return b;
}

// A dBase III memo: a 512-byte header whose first number is the next free block, then the text in
// block 1. No length is stored, the 0x1A pair ends the text, so text must not contain that pair.
// The free block 2 is right while text and pair fit in 512 bytes.
QByteArray Dbase3Memo(const QByteArray& text)
{
    QByteArray m(512, '\0');
    qToLittleEndian<quint32>(2, m.data());
    m += text + "\x1A\x1A";
    return m;
}

// A dBase IV memo: the block size stands at offset 20, and the block starts with 8 bytes of its
// own that end in a length. That length counts the 8 bytes too, so "abc" is stored as 11, and data
// may hold any bytes, 0x1A included.
QByteArray Dbase4Memo(const QByteArray& data)
{
    QByteArray m(512, '\0');
    qToLittleEndian<quint32>(2, m.data());
    qToLittleEndian<quint16>(512, m.data() + 20);
    QByteArray block("\xFF\xFF\x08\x00", 4);
    QByteArray len(4, '\0');
    qToLittleEndian<quint32>(quint32(data.size() + 8), len.data());
    return m + block + len + data;
}

// The directory lives as long as the fixture, so the tables local to a test body are destroyed
// before their files are removed.
class DbfFile : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(name); }
    // Opens t on a dBase III table "<base>.DBF" whose one record's memo is text.
    void OpenDbase3MemoTable(TTable& t, const QString& base, const QByteArray& text)
    {
        // The version byte and the memo's form must agree: 0x83 goes with Dbase3Memo, 0x8B with
        // Dbase4Memo.
        WriteFile(dir.filePath(base + ".DBF"), MemoTableBytes(0x83));
        WriteFile(dir.filePath(base + ".DBT"), Dbase3Memo(text));
        t.SetTableName(dir.filePath(base + ".DBF"));
        t.Open();
    }
    QTemporaryDir dir;
};

TEST_F(DbfFile, ReadsDbase3MemoAndCp1250Text)
{
    WriteFile(Path("T3.DBF"), MemoTableBytes(0x83));
    // The memo's name is in lower case beside an upper-case table name: on a case-sensitive file
    // system it must still be found.
    WriteFile(Path("t3.dbt"), Dbase3Memo("Opis pompy"));
    TTable t;
    t.SetTableName(Path("T3.DBF"));
    t.Open();   // the announced index file is missing: the table still opens
    // The field is found by a lower-case name as well, and the padding is dropped: five stored
    // bytes give four characters.
    EXPECT_EQ(t.FieldByName("nazwa")->AsString(), QStringLiteral("Łódź"));
    EXPECT_EQ(t.FieldByName("OPIS")->AsString(), "Opis pompy");
    EXPECT_EQ(t.FieldByName("OPIS")->DataType(), ftMemo);
}

TEST_F(DbfFile, ReadsDbase4MemoWithBinaryBytes)
{
    // The length is passed because the data starts with a zero byte. The 0x1A pair inside would
    // end a dBase III memo; here the stored length, 6 + 8 = 14, has to decide.
    const QByteArray binary("\x00\x1A\xFF\x1A\x1A\x01", 6);
    WriteFile(Path("T4.DBF"), MemoTableBytes(0x8B));
    WriteFile(Path("T4.DBT"), Dbase4Memo(binary));
    TTable t;
    t.SetTableName(Path("T4.DBF"));
    t.Open();
    EXPECT_EQ(t.FieldByName("OPIS")->AsBytes(), binary);
    auto stream = t.CreateBlobStream(t.FieldByName("OPIS"), bmRead);
    EXPECT_EQ(stream->readAll(), binary);
}

TEST_F(DbfFile, BlobStreamsWriteMemosInBothForms)
{
    for (unsigned char version : {0x83, 0x8B}) {
        WriteFile(Path("W.DBF"), MemoTableBytes(version));
        WriteFile(Path("W.DBT"), version == 0x83 ? Dbase3Memo("stary") : Dbase4Memo("stary"));
        // 706 bytes do not fit in one 512-byte block, so the new memo cannot simply take the place
        // of the old one.
        const QByteArray text = QByteArray(700, 'x') + "koniec";
        {
            // This table is destroyed before the second one opens the files, so the checks below
            // see what was stored and not a record buffer.
            TTable t;
            t.SetTableName(Path("W.DBF"));
            t.Open();
            // A record that is only being browsed gives no stream for writing; Edit must come
            // first.
            EXPECT_THROW(t.CreateBlobStream(t.FieldByName("OPIS"), bmWrite), EDatabaseError);
            t.Edit();
            {
                // The stream's scope ends before Post, so the record is not posted with a stream
                // still open on its memo.
                auto stream = t.CreateBlobStream(t.FieldByName("OPIS"), bmWrite);
                stream->write(text);
            }
            t.Post();
            t.Append();
            // The appended record needs a memo of its own, and letters outside ASCII must come
            // back unchanged from the file.
            t.FieldByName("OPIS")->SetAsString(QStringLiteral("zażółć"));
            t.Post();
        }
        TTable t;
        t.SetTableName(Path("W.DBF"));
        t.Open();
        EXPECT_EQ(t.FieldByName("OPIS")->AsBytes(), text) << int(version);
        t.Next();
        EXPECT_EQ(t.FieldByName("OPIS")->AsString(), QStringLiteral("zażółć")) << int(version);
    }
}

// MemoTableBytes sets this byte to 1 although no index file exists. Posting a record must not put
// a zero in its place.
TEST_F(DbfFile, HeaderByte28IsKeptByWrites)
{
    TTable t;
    OpenDbase3MemoTable(t, "F", "a");
    t.Edit();
    t.FieldByName("NAZWA")->SetAsString("x");
    t.Post();
    EXPECT_EQ(ReadFile(Path("F.DBF"))[TDbfFile::kMdxFlagOffset], '\x01');
}

TEST_F(DbfFile, DamagedFilesGiveAnErrorNamingTheFile)
{
    // Each case damages a fresh copy of this table, so it is refused for its own change alone.
    const QByteArray good = MemoTableBytes(0x03);
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    // The intact header states 97 header bytes, 1 record and 16 bytes a record. 0xFFFFFFFF records
    // of 16 bytes come to about 64 GB, which does not fit in 32 bits, so the size check needs
    // wider arithmetic. The date case keeps the length 5 where a date takes 8, and 20 bytes end
    // inside the 32-byte file header.
    const std::vector<Case> cases = {
        {"header longer than the file", [](QByteArray& b) { qToLittleEndian<quint16>(5000, b.data() + 8); }},
        {"record count past the end", [](QByteArray& b) { qToLittleEndian<quint32>(1000000, b.data() + 4); }},
        {"huge record count", [](QByteArray& b) { qToLittleEndian<quint32>(0xFFFFFFFF, b.data() + 4); }},
        {"record size not the fields' sum", [](QByteArray& b) { qToLittleEndian<quint16>(40, b.data() + 10); }},
        {"field of unknown type", [](QByteArray& b) { b[32 + 11] = 'Q'; }},
        {"date field of wrong length", [](QByteArray& b) { b[32 + 11] = 'D'; }},
        {"truncated header", [](QByteArray& b) { b.truncate(20); }},
        {"empty file", [](QByteArray& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        QByteArray bytes = good;
        c.damage(bytes);
        WriteFile(Path("BAD.DBF"), bytes);
        WriteFile(Path("BAD.DBT"), Dbase3Memo("a"));
        QString opening;
        try {
            TTable t;
            t.SetTableName(Path("BAD.DBF"));
            t.Open();
            // Reports the case without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what;
        } catch (const EDatabaseError& e) {
            opening = e.Message();
            EXPECT_TRUE(e.Message().contains("BAD.DBF")) << c.what << ": " << e.what();
        }
        // Counting the records alone refuses the file with the same words.
        try {
            TDbfFile::LiveRecordCount(Path("BAD.DBF"));
            ADD_FAILURE() << c.what;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), opening) << c.what;
        }
    }
}

TEST_F(DbfFile, LiveRecordCountIsWhatAnOpenTableCountsWithoutKeepingTheFile)
{
    const QString path = Path("MANY.DBF");
    std::vector<QVariantList> rows;
    for (int i = 0; i < 3000; ++i)   // about 100 KB of records: more than one block
        rows.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("Pompa %1").arg(i), 1.5, i, true, QVariant()});
    MakeTable(path, SamplePumpDefs(), rows);
    QByteArray bytes = ReadFile(path);
    const int header = qFromLittleEndian<quint16>(bytes.constData() + 8);
    const int size = qFromLittleEndian<quint16>(bytes.constData() + 10);
    // Whole records that fit in 64 KB. At 33 bytes a record, for example, that is 65536 / 33 =
    // 1985, and 3000 records take two reads.
    const int block = (64 << 10) / size;   // records read at a time
    // An asterisk in a record's first byte marks it as deleted. The six numbers must differ for
    // the expected 3000 - 6 = 2994 to hold.
    for (int rec : {0, 1, 700, block - 1, block, 2999})   // the first, the last, both sides of a block's end
        bytes[header + rec * size] = '*';
    WriteFile(path, bytes);
    // Taken before the count, so the comparison shows just what LiveRecordCount itself adds to the
    // kept images.
    const qint64 kept = TDbfFile::KeptImageBytes();
    EXPECT_EQ(TDbfFile::LiveRecordCount(path), 2994);
    EXPECT_EQ(TDbfFile::KeptImageBytes(), kept);
    TTable t;
    t.SetTableName(path);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 2994);

    MakeTable(Path("EMPTY.DBF"), SamplePumpDefs(), {});
    // No records is a valid count of zero, while a missing file is an error.
    EXPECT_EQ(TDbfFile::LiveRecordCount(Path("EMPTY.DBF")), 0);
    EXPECT_THROW(TDbfFile::LiveRecordCount(Path("NONE.DBF")), EDatabaseError);
}

TEST_F(DbfFile, MemoPointerPastTheEndIsAnErrorOnRead)
{
    QByteArray bytes = MemoTableBytes(0x8B);
    // The pointer is the 10 characters before the closing 0x1A, offsets 103 to 112 of 114. The
    // replacement has the same length, so nothing shifts. Block 9999 would start at byte 9999 *
    // 512 = 5119488 of a 523-byte memo file.
    bytes.replace(bytes.size() - 11, 10, "      9999");
    WriteFile(Path("M.DBF"), bytes);
    WriteFile(Path("M.DBT"), Dbase4Memo("abc"));
    TTable t;
    t.SetTableName(Path("M.DBF"));
    t.Open();
    try {
        t.FieldByName("OPIS")->AsString();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("M.DBT")) << e.what();
    }
    // A block whose length runs past the end.
    QByteArray memo = Dbase4Memo("abc");
    // Offset 4 of block 1 holds the length: 100000 is claimed where 11 bytes exist. The pointer is
    // set back to 1 below, so the length alone causes the error.
    qToLittleEndian<quint32>(100000, memo.data() + 512 + 4);
    WriteFile(Path("M.DBT"), memo);
    bytes.replace(bytes.size() - 11, 10, "         1");
    WriteFile(Path("M.DBF"), bytes);
    TTable t2;
    t2.SetTableName(Path("M.DBF"));
    t2.Open();
    EXPECT_THROW(t2.FieldByName("OPIS")->AsBytes(), EDatabaseError);
}

TEST_F(DbfFile, NumbersParseLikeStrtod)
{
    // The results are compared exactly, without a tolerance: the parser must arrive at the same
    // double as the literal.
    const std::vector<std::pair<const char*, double>> cases = {
        {"  12.50", 12.5}, {"-0.001", -0.001}, {"1234567.123456", 1234567.123456}, {"+7", 7},
        {"0.1", 0.1}, {"123456789012345678", 123456789012345678.0}, {"1e3", 1000}};
    for (const auto& [text, expected] : cases) {
        double v = 0;
        ASSERT_TRUE(DbfValue::ParseNumber(text, int(strlen(text)), v)) << text;
        EXPECT_EQ(v, expected) << text;
    }
    double v = 0;
    // Blanks are no number rather than zero, which lets a caller tell an empty field from a stored
    // 0.
    EXPECT_FALSE(DbfValue::ParseNumber("     ", 5, v));
    EXPECT_FALSE(DbfValue::ParseNumber("*****", 5, v));
    EXPECT_FALSE(DbfValue::ParseNumber("1.2.3", 5, v));
}

// What strtod reads of text in the C locale: a table's numbers carry a
// point whatever the user's settings (the process's locale) say.
double TableStrtod(const char* text, char** end)
{
    // Made at the first call and kept, since the random test below calls this 200000 times.
    // strtod_l takes the locale as an argument and leaves the process's own alone.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text, end, c);
}

// The one-pass reader must read what strtod reads of the blank-trimmed
// field, whatever the field's shape, under any settings of the user.
TEST_F(DbfFile, NumbersOfEveryShapeParseAsStrtodReadsThem)
{
    // The length is explicit because a field has no terminator and may hold zero bytes. "42" is a
    // literal of its own since \042 would be a single octal escape. "inf" must be refused although
    // strtod reads it, while "0x1A" is accepted as 26.
    const struct {
        const char* text;
        int len;
        bool ok;
        double value;
    } cases[] = {
        {"            ", 12, false, 0},       {"************", 12, false, 0},
        {"\0\0\0\0\0\0\0\0\0\0", 10, false, 0}, {"\0\0\0\0\0\0\0\0\0" "42", 11, true, 42},
        {"     1234.25", 12, true, 1234.25}, {"    -1234.25", 12, true, -1234.25},
        {"       +0.50", 12, true, 0.5},     {"          -0", 12, true, -0.0},
        {"        12. ", 12, true, 12},      {"         .75", 12, true, 0.75},
        {"1           ", 12, true, 1},       {"  12 34     ", 12, false, 0},
        {"      -     ", 12, false, 0},      {"     1.2.3  ", 12, false, 0},
        {"123456789012345", 15, true, 123456789012345.0},
        {"1234567890.12345", 16, true, 1234567890.12345},
        {"12345678901234567890", 20, true, 12345678901234567890.0},
        {"0.00000000000000000001", 22, true, 1e-20},
        {"  1e3", 5, true, 1000},            {"  0x1A", 6, true, 26},
        {"      inf", 9, false, 0},          {"     12*34", 10, false, 0},
    };
    for (const auto& c : cases) {
        double v = -99;
        ASSERT_EQ(DbfValue::ParseNumber(c.text, c.len, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
            // -0.0 == 0.0 is true, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
        }
    }

    // Fields of every width built of blanks, signs, digits and points.
    std::mt19937 random(34);
    // Of the 54 characters 10 are blanks and 40 digits, so many fields are numbers while doubled
    // points and stray signs still turn up. The fixed seed makes a failure repeatable.
    const char alphabet[] = "          0123456789012345678901234567890123456789..-+";
    for (int n = 0; n < 200000; ++n) {
        char field[24];
        const int len = 1 + int(random() % 20);
        for (int i = 0; i < len; ++i)
            field[i] = alphabet[random() % (sizeof(alphabet) - 1)];
        // The trimmed copy is terminated, as strtod needs; field is not. A text counts as a number
        // when strtod stops at its very end: in "1.2.3" it stops after "1.2", so ParseNumber must
        // refuse it.
        QByteArray trimmed = QByteArray(field, len).trimmed();
        char* end = nullptr;
        const double expected = TableStrtod(trimmed.constData(), &end);
        const bool expectedOk = !trimmed.isEmpty() && end == trimmed.constData() + trimmed.size();
        double v = 0;
        ASSERT_EQ(DbfValue::ParseNumber(field, len, v), expectedOk) << QByteArray(field, len).constData();
        if (expectedOk)
            ASSERT_EQ(std::bit_cast<quint64>(v), std::bit_cast<quint64>(expected)) << QByteArray(field, len).constData();
    }
}

TEST_F(DbfFile, LongIntegerFieldsKeepEveryDigit)
{
    // The value is 2^56 - 1. A double has 53 bits of precision and would turn it into
    // 72057594037927936, so no step may pass through one.
    MakeTable(Path("K.DBF"), {{"KLUCZ", ftLargeint}}, {{qlonglong(72057594037927935LL)}});
    TTable t;
    t.SetTableName(Path("K.DBF"));
    t.Open();
    EXPECT_EQ(t.FieldByName("KLUCZ")->AsString(), "72057594037927935");
}

TEST_F(DbfFile, MemoIsReadWhenReadNotWhenTheTableOpens)
{
    TTable t;
    OpenDbase3MemoTable(t, "L", "stary");
    WriteFile(Path("L.DBT"), Dbase3Memo("nowy opis"));
    EXPECT_EQ(t.FieldByName("OPIS")->AsString(), "nowy opis");
}

// The field's bytes replaced by text; the table opened on them.
void OpenWithText(TTable& t, const QString& path, const QByteArray& placeholder, const QByteArray& text)
{
    QByteArray bytes = ReadFile(path);
    // The placeholder must be as long as text, or the bytes behind it would shift, and its first
    // occurrence in the file must be the field itself.
    bytes.replace(bytes.indexOf(placeholder), placeholder.size(), text);
    WriteFile(path, bytes);
    t.SetTableName(path);
    t.Open();
}

// A whole-number field of 9 characters may hold a number no int holds: it
// reads as that number as text (with the user's separator) and float, and
// as an integer it is refused, the same while browsing and while editing,
// under any settings of the user.
TEST_F(DbfFile, WholeNumbersPastTheIntRangeConvertConsistently)
{
    struct Case {
        QByteArray stored;
        QString text;
        double value;
        bool fitsInt;
    };
    // Each stored text fills the 9 characters exactly. -2150000000 lies just below the smallest
    // int, -2147483648, and so tests the edge of the range check.
    const std::vector<Case> cases = {
        {"       42", "42", 42, true},
        {"  1.5e+32", "1.5E32", 1.5e32, false},
        {" -3.0e+10", "-30000000000", -3e10, false},
        {"-2.15e+09", "-2150000000", -2.15e9, false},
    };
    for (const Case& c : cases) {
        const QString path = Path("I.DBF");
        MakeTable(path, {{"N", ftInteger}}, {{777777777}});
        TTable t;
        OpenWithText(t, path, "777777777", c.stored);
        TField* n = t.FieldByName("N");
        // The first pass reads the stored record, the second, after Edit, the record buffer.
        for (bool editing : {false, true}) {
            if (editing)
                t.Edit();
            EXPECT_EQ(n->AsString(), UserNumber(c.text)) << c.stored.constData();
            EXPECT_EQ(n->AsFloat(), c.value) << c.stored.constData();
            if (c.fitsInt)
                EXPECT_EQ(n->AsInteger(), int(c.value)) << c.stored.constData();
            else
                EXPECT_THROW(n->AsInteger(), EConvertError) << c.stored.constData();
        }
        t.Cancel();
    }
}

TEST_F(DbfFile, IntegersAndBooleansReadTheSameStraightFromTheRecord)
{
    const QString path = Path("R.DBF");
    MakeTable(path, {{"N", ftInteger}, {"F", ftFloat, 8, 2}, {"L", ftBoolean}},
              {{1, 1.0, true}, {2, 2.0, true}, {3, 3.0, true}, {4, 4.0, true}, {5, 5.0, true}});
    QByteArray bytes = ReadFile(path);
    const QList<QByteArray> stored = {"T", "y", "F", "?", " "};
    // Counts back from the closing 0x1A in records of 1 + 9 + 8 + 1 = 19 bytes. For r = 0 the
    // offset is size - 1 - 5 * 19 + 18, the last byte of the first record, where L stands.
    for (int r = 0; r < stored.size(); ++r)
        bytes[bytes.size() - 1 - (stored.size() - r) * (1 + 9 + 8 + 1) + 1 + 9 + 8] = stored[r][0];
    WriteFile(path, bytes);
    TTable t;
    t.SetTableName(path);
    t.Open();
    // T and a lower-case y are true; F, the question mark and a blank all read as false.
    const QList<bool> expected = {true, true, false, false, false};
    for (int r = 0; r < stored.size(); ++r, t.Next()) {
        EXPECT_EQ(t.FieldByName("L")->AsBoolean(), expected[r]) << r;
        EXPECT_EQ(t.FieldByName("N")->AsInteger(), r + 1);
        EXPECT_EQ(t.FieldByName("F")->AsInteger(), r + 1);
        t.Edit();   // from the record buffer instead
        EXPECT_EQ(t.FieldByName("L")->AsBoolean(), expected[r]) << r;
        EXPECT_EQ(t.FieldByName("N")->AsInteger(), r + 1);
        t.Cancel();
    }
}

// One rule for every N field: halves away from zero, as the format masks do.
TEST_F(DbfFile, NumbersAreWrittenWithHalvesAwayFromZero)
{
    struct Case {
        double value;
        double withDecimals;   // N8.2
        int whole;             // N5.0
    };
    // These values are exact in binary, so they are true halves. 2.5 to 3 and 0.5 to 1 rule out
    // rounding to the even neighbour, which would give 2 and 0; 3.5 gives 4 under either rule.
    const std::vector<Case> cases = {
        {0.125, 0.13, 0}, {-0.125, -0.13, 0}, {2.5, 2.5, 3}, {-2.5, -2.5, -3}, {3.5, 3.5, 4}, {0.5, 0.5, 1},
    };
    const QString path = Path("W.DBF");
    MakeTable(path, {{"D", ftFloat, 8, 2}, {"W", ftFloat, 5, 0}}, {});
    TTable t;
    t.SetTableName(path);
    t.Open();
    for (const Case& c : cases) {
        t.Append();
        t.FieldByName("D")->SetAsFloat(c.value);
        t.FieldByName("W")->SetAsFloat(c.value);
        t.Post();
    }
    t.First();
    for (const Case& c : cases) {
        EXPECT_EQ(t.FieldByName("D")->AsFloat(), c.withDecimals) << c.value;
        EXPECT_EQ(t.FieldByName("W")->AsInteger(), c.whole) << c.value;
        t.Next();
    }
    const QByteArray bytes = ReadFile(path);
    // The fields stand side by side, right-aligned: eight characters for 0.13, then five for 0.
    EXPECT_TRUE(bytes.contains("    0.13    0")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("    2.50    3")) << bytes.constData();
}

} // namespace

// A new table and its memo file are written whole or not at all: on a full
// disk the old files stay as they were.
TEST_F(DbfFile, CreateOnAFullDiskKeepsTheOldTableAndMemo)
{
    // 41 descriptors make a header of 32 + 41 * 32 + 1 = 1345 bytes, and the M field makes Create
    // write a memo file too.
    std::vector<TDbfFieldDesc> fields;
    for (int i = 0; i < 40; ++i)
        fields.push_back({QStringLiteral("POLE%1").arg(i), 'C', 0, 20, 0});
    fields.push_back({QStringLiteral("OPIS"), 'M', 0, 10, 0});
    const QString table = Path("NOWA.DBF");
    ExpectFullDiskKeepsOldFile(table, [&] { TDbfFile::Create(table, fields); });
    // Runs without a limit and brings both files into being before the memo's turn.
    TDbfFile::Create(table, fields);
    const QString memo = Path("NOWA.DBT");
    ExpectFullDiskKeepsOldFile(memo, [&] { TDbfFile::Create(table, fields); });
}

// Guards the mend: the new table replaced the old one before its memo was
// written, so a memo that failed to write cost the old table.
TEST_F(DbfFile, CreateWhoseMemoFailsKeepsTheOldTable)
{
    const QString table = Path("STARA.DBF"), memo = Path("STARA.DBT");
    WriteFile(table, MemoTableBytes(0x8B));
    WriteFile(memo, Dbase4Memo("stary opis"));
    const std::vector<TDbfFieldDesc> fields{{QStringLiteral("NAZWA"), 'C', 0, 5, 0},
                                            {QStringLiteral("OPIS"), 'M', 0, 10, 0}};
    {
        // The limit ends with this block, before the files are examined and opened again.
        TFileSizeLimit full(200);   // the new table's 98 bytes fit, its memo's 512 do not
        EXPECT_THROW(TDbfFile::Create(table, fields), EInOutError);
    }
    EXPECT_EQ(FileBytes(table), MemoTableBytes(0x8B));
    EXPECT_EQ(FileBytes(memo), Dbase4Memo("stary opis"));
    // Hidden files are listed too, so a temporary file left behind by the failed create would
    // show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"STARA.DBF", "STARA.DBT"}));
    TTable t;
    t.SetTableName(table);
    t.Open();
    EXPECT_EQ(t.FieldByName("OPIS")->AsString(), "stary opis");
}

// Guards the mend: a failed write into an existing table or its memo said
// only that it could not be written, not why.
TEST_F(DbfFile, FailedWriteIntoATableOrItsMemoSaysWhy)
{
    const QString table = Path("W.DBF"), memo = Path("W.DBT");
    WriteFile(table, MemoTableBytes(0x8B));
    WriteFile(memo, Dbase4Memo("stary"));
    TTable t;
    t.SetTableName(table);
    t.Open();
    // A write that would make file grow.
    const auto failure = [&](const QString& file, const std::function<void()>& write) {
        // The size is taken at each call, so the limit fits the file as it is now; it is lifted
        // when the lambda returns.
        const TFileSizeLimit full(rlim_t(QFileInfo(file).size()));
        try {
            write();
        } catch (const EDatabaseError& e) {
            // Gives up the record that could not be posted, so the next call can start its own
            // Append or Edit.
            t.Cancel();
            return e.Message();
        }
        return QStringLiteral("(no error)");
    };
    EXPECT_EQ(failure(table, [&] {
                  t.Append();
                  t.FieldByName("NAZWA")->SetAsString(QStringLiteral("nowa"));
                  t.Post();
              }),
              QStringLiteral("Nie można zapisać tabeli %1: plik przekracza dopuszczalny rozmiar").arg(table));
    // 600 characters and the 8 bytes before them do not fit in the old memo's 512-byte block, so
    // the 525-byte file would have to grow. The edited table record keeps its size.
    EXPECT_EQ(failure(memo, [&] {
                  t.Edit();
                  t.FieldByName("OPIS")->SetAsString(QString(600, u'x'));
                  t.Post();
              }),
              QStringLiteral("Nie można zapisać pliku memo %1: plik przekracza dopuszczalny rozmiar").arg(memo));
    // The failed append must not leave a record that is counted but not stored.
    EXPECT_EQ(t.RecordCount(), 1);
}
