// Access to a maker's pump database: walking the pumps with their detail
// rows and variants, calculated columns, closing, copies of one pump.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "ComponentStream.h"
#include "databases/DBPompy.h"
#include "databases/DBPompyCopy.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "PumpDatabaseFixture.h"
#include "Settings.h"

#include <QBuffer>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks a maker's pump database: moving over pumps, their curves and variants, the calculated
// columns, closing, and copies of one pump. Maker() writes and scans the files, and a TDBPompy
// opens them. After table A moves, Prepare links the details; FirstH, NextH and NextVariant then
// step through the records of that pump. The calculated columns also depend on the global flow
// unit and settings, which SetUp gives fixed values. CopyAsMemory turns the current pump into a
// TDBPompyCopy, which the last tests stream and read back.
class DBPompyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        // Set for each test, because CalculatedColumns changes it to 0.
        FlowUnit = 1;
        // These keys supply the text of the WIR column. Two of them are needed to show that the
        // later one wins when both apply.
        settings_.SetBytes("[Konstrukcja]\r\nw_1=Jeden\r\nw_2=Otwarty\r\n");
        JvwIni = &settings_;
    }

    // The options decide which files are written, so a test can leave out the variants or the
    // detail tables. The files are written again on every call.
    TProducent* Maker(const TPumpMakerOptions& options = {})
    {
        WritePumpMaker(dir_.path(), "MK", options);
        ScanMakers(dir_.path(), list_);
        return list_.GetProducent(0);
    }

    static QString Text(TDataSet* table, const char* field) { return table->FieldByName(field)->AsString(); }
    static double Number(TDataSet* table, const char* field) { return table->FieldByName(field)->AsFloat(); }

    // Moves to the pump of that name and links its details.
    static void GoTo(TDBPompy& db, const QString& name)
    {
        TDataSet* a = db.GetA();
        for (a->First(); !a->Eof() && Text(a, "NAZWA") != name; a->Next()) {}
        ASSERT_FALSE(a->Eof()) << name.toStdString();
        // Prepare must follow each move of table A; the curves and variants read afterwards belong
        // to the pump it was called on.
        db.Prepare();
    }

    static QList<int> CurveNumbers(TDBPompy& db)
    {
        QList<int> numbers;
        // Walks with the accessor's own calls and not with those of table H, since the curves of
        // one pump may come from several keys of a variant group. For P3 this gives 4, 5 and 6.
        for (db.FirstH(); !db.EofH(); db.NextH())
            numbers << db.GetH()->FieldByName("NR")->AsInteger();
        return numbers;
    }

    TSavedMakers saved_;
    QTemporaryDir dir_;
    TIniFile settings_{QString()};
    TProducenci list_;
};

TEST_F(DBPompyTest, WalksThePumpsWithTheirCurveRecords)
{
    TDBPompy db(nullptr, Maker());
    EXPECT_EQ(db.GetProdId(), "MK");
    EXPECT_EQ(db.Producent()->PumpCount(), 4);
    QStringList names;
    QList<QList<int>> curves;
    for (db.GetA()->First(); !db.Eof(); db.Next()) {
        // Next moves only to another pump, so the details are linked again before the curves of
        // that pump are read.
        db.Prepare();
        names << Text(db.GetA(), "NAZWA");
        curves << CurveNumbers(db);
    }
    EXPECT_EQ(names, QStringList({"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(curves, QList<QList<int>>({{1, 2}, {3}, {4, 5, 6}, {1, 2}}));
}

TEST_F(DBPompyTest, VariantGroupGivesThreeCurvesAndTheCopyKeepsThem)
{
    TDBPompy db(nullptr, Maker());
    GoTo(db, "P3");
    EXPECT_EQ(CurveNumbers(db), QList<int>({4, 5, 6}));
    std::unique_ptr<TDBPompyCopy> copy(db.CopyAsMemory(nullptr));
    TDataSet* h = copy->GetH();
    ASSERT_NE(h, nullptr);
    // The curves that the source reaches through the variant group become plain records of one
    // in-memory table.
    EXPECT_EQ(h->RecordCount(), 3);
    EXPECT_EQ(CurveNumbers(*copy), QList<int>({4, 5, 6}));
    // the group's position is given back
    EXPECT_EQ(CurveNumbers(db), QList<int>({4, 5, 6}));
}

TEST_F(DBPompyTest, DollarKeyTakesTheMotorFromTheDimensionGroup)
{
    TDBPompy db(nullptr, Maker());
    GoTo(db, "P3");
    QStringList motors, dims;
    // There is no rewind, because Prepare has already stopped at the first variant. Each step
    // moves G and M together, so the two lists pair up: GA with MA, GB with MB, then GA with MA
    // again.
    for (; !db.VariantsEof(); db.NextVariant()) {
        motors << Text(db.GetM(), "M_ID");
        dims << Text(db.GetG(), "G_ID");
    }
    EXPECT_EQ(motors, QStringList({"MA", "MB", "MA"}));
    EXPECT_EQ(dims, QStringList({"GA", "GB", "GA"}));
}

TEST_F(DBPompyTest, MotorVariantsAreVisitedInTurn)
{
    TDBPompy db(nullptr, Maker());
    GoTo(db, "P4");
    QStringList motors;
    for (; !db.VariantsEof(); db.NextVariant())
        motors << Text(db.GetM(), "M_ID");
    EXPECT_EQ(motors, QStringList({"MA", "MB"}));
    GoTo(db, "P1");
    EXPECT_TRUE(db.VariantsEof());   // nothing linked through a group
    EXPECT_EQ(Text(db.GetM(), "M_ID"), "M400");
}

TEST_F(DBPompyTest, CalculatedColumns)
{
    TDBPompy db(nullptr, Maker());
    TDataSet* a = db.GetA();
    GoTo(db, "P1");
    // The product under the rounding is 588.897, which rounds to 589 and gives 5.89.
    EXPECT_NEAR(Number(a, "P1"), 5.89, 1e-9);   // round(sqrt(3) * 400 * 10 * 0.85 / 10) / 100
    EXPECT_NEAR(Number(a, "P2"), 5.5, 1e-9);
    EXPECT_NEAR(Number(a, "U"), 400, 1e-9);
    EXPECT_NEAR(Number(a, "I"), 10, 1e-9);
    EXPECT_NEAR(Number(a, "MASA"), 52.5, 1e-9);
    EXPECT_NEAR(Number(a, "Przel"), 25, 1e-9);
    // The nominal flow of 10 is stored in l/s, and flow unit 1 shows it times 3.6: 36.
    EXPECT_NEAR(Number(a, "QnJedn"), 36, 1e-9);
    EXPECT_NEAR(Number(a, "HnJedn"), 20, 1e-9);
    EXPECT_EQ(Text(a, "WIR"), "Otwarty");   // the later of two "w_" keys
    EXPECT_TRUE(a->FieldByName("WYL")->IsNull());
    EXPECT_EQ(a->FieldByName("P1")->EditFormat(), "0.00");
    EXPECT_EQ(a->FieldByName("QnJedn")->DisplayLabel(), "Qn");
    GoTo(db, "P2");
    // The factor sqrt(3) is absent here: 0.85 * 220 * 10 / 10 is 187, which gives 1.87.
    EXPECT_NEAR(Number(a, "P1"), 1.87, 1e-9);   // single-phase: round(0.85 * 220 * 10 / 10) / 100
    // A blank text differs from the "-" that the column shows when table T is missing.
    EXPECT_EQ(Text(a, "WIR"), "");
    // In l/s the stored flow is shown unchanged, 10 where unit 1 gave 36.
    FlowUnit = 0;   // l/s
    GoTo(db, "P1");
    EXPECT_NEAR(Number(a, "QnJedn"), 10, 1e-9);
}

// Guards the mend: a grid reads every row while the linked detail tables
// stay on the current pump, and rows linked through variant groups read 0
// (or the current pump's values); a search's database, which opens G, M and
// T only when asked, read 0 in every row. Each row reads the first variant
// of its own groups, as its card does; P5 takes its dimension group from
// the row of its motor group ("@@M").
TEST_F(DBPompyTest, EveryRowReadsItsOwnDetailsWhileAnotherIsCurrent)
{
    // Maker() comes first because it writes its own tables, and two of them are then replaced by
    // the ones below.
    TProducent* maker = Maker();
    // Every pump gets the same type, flow and head, so the rows can differ only through their
    // curve, dimension and motor keys.
    const auto pump = [](const char* name, const char* h, const char* g, const char* m) {
        return QVariantMap{{"ID1", "S1"}, {"NAZWA", name}, {"Qn", 10.0}, {"Hn", 20.0}, {"H_ID", h},
                           {"G_ID", g},   {"M_ID", m},     {"TYP_ID", "T1"}};
    };
    MakeTable(dir_.filePath("MK/Pompy/A.DBF"), PumpTableDefs(),
              {pump("P1", "H1", "G1", "M400"), pump("P2", "H2", "G1", "M220"), pump("P3", "@V1", "@V1", "$G"),
               pump("P4", "H1", "G1", "@V2"), pump("P5", "H1", "@@M", "@V3")});
    // For P5 the first row of "@V3" gives motor MB and the dimension key "@V4", which leads to GB:
    // mass 11, power 2.2, current 4. The second row would lead through "@V1" to GA and to motor
    // MA, so taking the wrong row shows in the numbers.
    MakeTable(dir_.filePath("MK/pompy/war.dbf"),
              {{"ID", ftString, 8}, {"H_ID", ftString, 8}, {"G_ID", ftString, 8}, {"M_ID", ftString, 8}},
              {{{"ID", "@V1"}, {"H_ID", "HA"}, {"G_ID", "GA"}, {"M_ID", "MA"}},
               {{"ID", "@V1"}, {"H_ID", "HB"}, {"G_ID", "GB"}, {"M_ID", "MB"}},
               {{"ID", "@V2"}, {"M_ID", "MA"}},
               {{"ID", "@V2"}, {"M_ID", "MB"}},
               {{"ID", "@V3"}, {"G_ID", "@V4"}, {"M_ID", "MB"}},
               {{"ID", "@V3"}, {"G_ID", "@V1"}, {"M_ID", "MA"}},
               {{"ID", "@V4"}, {"G_ID", "GB"}}});
    struct TRow {
        const char* name;
        double masa, p2, u, i, przel;
    };
    // P3 and P4 both end at motor MA, by different ways: P3 takes it from the first row of its
    // dimension group, P4 from the first row of its own motor group. The second row of "@V2" would
    // give MB, with 2.2 and 4.
    const TRow expected[] = {{"P1", 52.5, 5.5, 400, 10, 25}, {"P2", 52.5, 1.5, 220, 10, 40},
                             {"P3", 10, 1.1, 400, 2, 10},    {"P4", 52.5, 1.1, 400, 2, 25},
                             {"P5", 11, 2.2, 400, 4, 25}};
    // The same rows are read from an ordinary database and from one opened for a search, and both
    // must give the same numbers.
    for (const bool search : {false, true}) {
        TDBPompy db(nullptr, maker, search);
        TDataSet* a = db.GetA();
        // P1 stays current during the walk, so a value taken from the linked tables would show as
        // 5.5 in the power of P2 or 52.5 in the mass of P3.
        GoTo(db, "P1");
        a->DisableControls();   // as a grid walks the rows
        a->First();
        for (const TRow& row : expected) {
            ASSERT_FALSE(a->Eof());
            const std::string where = std::string(row.name) + (search ? " of a search" : "");
            EXPECT_EQ(Text(a, "NAZWA"), row.name);
            EXPECT_NEAR(Number(a, "MASA"), row.masa, 1e-9) << where;
            EXPECT_NEAR(Number(a, "P2"), row.p2, 1e-9) << where;
            EXPECT_NEAR(Number(a, "U"), row.u, 1e-9) << where;
            EXPECT_NEAR(Number(a, "I"), row.i, 1e-9) << where;
            EXPECT_NEAR(Number(a, "Przel"), row.przel, 1e-9) << where;
            EXPECT_EQ(Text(a, "WIR"), "Otwarty") << where;
            a->Next();
        }
        a->EnableControls();
        // The card's database: the row's own copy, linked on its row.
        for (const TRow& row : expected) {
            GoTo(db, row.name);
            std::unique_ptr<TDBPompyCopy> copy(db.CopyAsMemory(nullptr));
            EXPECT_NEAR(copy->FindField("G.MASA")->AsFloat(), row.masa, 1e-9) << row.name;
            EXPECT_NEAR(copy->FindField("M.M_PZN")->AsFloat(), row.p2, 1e-9) << row.name;
        }
    }
}

// Guards the mend: a search's database opens G, M and T when first asked
// for, and its calculated columns read 0 and "-" as if they were missing.
TEST_F(DBPompyTest, SearchDatabaseAsksForTheTablesItsCalculatedColumnsRead)
{
    TDBPompy db(nullptr, Maker({.variants = false}), true);
    TDataSet* a = db.GetA();
    // Neither Prepare nor a table getter is called before the columns are read, so the calculation
    // itself has to open G, M and T.
    a->First();
    EXPECT_NEAR(Number(a, "MASA"), 52.5, 1e-9);
    EXPECT_NEAR(Number(a, "P1"), 5.89, 1e-9);
    EXPECT_EQ(Text(a, "WIR"), "Otwarty");
}

TEST_F(DBPompyTest, MissingDetailTablesGiveZerosAndDash)
{
    // Only the detail tables are left out. Table H is still written, so the curves of the first
    // pump can be read at the end.
    TDBPompy db(nullptr, Maker({.variants = false, .details = false}));
    EXPECT_EQ(db.GetG(), nullptr);
    EXPECT_EQ(db.GetM(), nullptr);
    EXPECT_EQ(db.GetT(), nullptr);
    EXPECT_EQ(db.GetB(), nullptr);
    TDataSet* a = db.GetA();
    a->First();
    for (const char* field : {"MASA", "WYL", "P1", "P2", "U", "I"})
        EXPECT_EQ(Number(a, field), 0.0) << field;
    EXPECT_EQ(Text(a, "WIR"), "-");
    EXPECT_EQ(CurveNumbers(db), QList<int>({1, 2}));
}

TEST_F(DBPompyTest, UnreadableVariantTableLeavesTheFollowingTablesAbsent)
{
    TProducent* maker = Maker();
    // Removed after the scan, so the maker's description still promises variants. H, G, M and T
    // depend on that table and are absent, while A and B are not affected.
    QFile::remove(dir_.filePath("MK/pompy/war.dbf"));
    TDBPompy db(nullptr, maker);
    EXPECT_EQ(db.GetH(), nullptr);
    EXPECT_EQ(db.GetG(), nullptr);
    EXPECT_EQ(db.GetM(), nullptr);
    EXPECT_EQ(db.GetT(), nullptr);
    ASSERT_NE(db.GetB(), nullptr);
    EXPECT_EQ(db.GetA()->RecordCount(), 4);
    // With no table H the walk is already at its end, so a loop such as the one in CurveNumbers
    // stops before it uses the null table.
    EXPECT_TRUE(db.EofH());
}

TEST_F(DBPompyTest, VariantsNeedTheVariantTableInTheDescription)
{
    // The maker is written without variants and only the flag in its description is then changed
    // to 1. The scan must come after this change, which is why Maker() is not used.
    WritePumpMaker(dir_.path(), "MK", {.variants = false});
    const QString ini = dir_.filePath("MK/pompy.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll().replace("Warianty=0", "Warianty=1");
    // Closed before the same path is written again.
    f.close();
    WriteBytes(ini, text);
    ScanMakers(dir_.path(), list_);
    TDBPompy db(nullptr, list_.GetProducent(0));
    GoTo(db, "P1");
    EXPECT_EQ(CurveNumbers(db), QList<int>({1, 2}));
    GoTo(db, "P3");
    EXPECT_TRUE(CurveNumbers(db).isEmpty());   // "@V1" is an ordinary key without variants
}

TEST_F(DBPompyTest, ClosedDatabaseComesBackOnTheSamePump)
{
    TDBPompy db(nullptr, Maker());
    GoTo(db, "P3");
    // QPointer becomes null when the table object is destroyed, which shows that closing frees it
    // and does not merely deactivate it.
    const QPointer<TDataSet> before = db.GetA();
    db.Close();
    db.Close();   // a second close changes nothing
    EXPECT_TRUE(before.isNull());   // the tables are freed while closed
    // Asking for table A opens the database again on the pump where it was closed. The curves of
    // P3 are then linked without a call to Prepare.
    TDataSet* a = db.GetA();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(a, "NAZWA"), "P3");
    EXPECT_EQ(CurveNumbers(db), QList<int>({4, 5, 6}));
}

TEST_F(DBPompyTest, FindFieldByTableLetter)
{
    TDBPompy db(nullptr, Maker());
    db.GetA()->First();
    // Neither the table letter nor the field name depends on case. A name without a letter, with
    // an unknown letter or with an unknown field gives null.
    ASSERT_NE(db.FindField("a.NAZWA"), nullptr);
    EXPECT_EQ(db.FindField("A.nazwa")->AsString(), "P1");
    EXPECT_EQ(db.FindField("M.NAP")->AsFloat(), 400.0);
    EXPECT_EQ(db.FindField("NAZWA"), nullptr);
    EXPECT_EQ(db.FindField("X.NAZWA"), nullptr);
    EXPECT_EQ(db.FindField("G.BRAK"), nullptr);
}

TEST_F(DBPompyTest, CopyKeepsHIdOnlyForZhrPumps)
{
    TDBPompy db(nullptr, Maker());
    // Of these three pumps only P2 keeps its curve key in the copied row. The curves do not depend
    // on it: P1's copy loses the key and still gives curves 1 and 2 from its own table H.
    const std::pair<const char*, const char*> cases[] = {{"P1", ""}, {"P2", "H2"}, {"P3", ""}};
    for (const auto& [pump, hId] : cases) {
        GoTo(db, pump);
        std::unique_ptr<TDBPompyCopy> copy(db.CopyAsMemory(nullptr));
        TMemDataSet* a = copy->GetMA();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->RecordCount(), 1);
        EXPECT_EQ(Text(a, "NAZWA"), pump);
        EXPECT_EQ(Text(a, "H_ID"), hId) << pump;
        EXPECT_EQ(copy->GetProdId(), "MK");
        EXPECT_EQ(copy->GetMA()->Name(), "A");
        EXPECT_EQ(copy->GetMH()->Name(), "H");
    }
    GoTo(db, "P1");
    std::unique_ptr<TDBPompyCopy> copy(db.CopyAsMemory(nullptr));
    EXPECT_EQ(CurveNumbers(*copy), QList<int>({1, 2}));
    ASSERT_NE(copy->GetM(), nullptr);
    EXPECT_EQ(Text(copy->GetM(), "M_ID"), "M400");   // the maker's tables follow the copied row
    EXPECT_EQ(Text(copy->GetG(), "G_ID"), "G1");
}

// The copy's rows hold each value as its table gave it: numbers, texts
// (blank ones too) and any other kind, of the row of A and every curve record.
TEST_F(DBPompyTest, CopyHoldsEachValueOfItsRowsAsRead)
{
    const auto expectSame = [](TDataSet* copied, TDataSet* source, const QString& where) {
        // Goes through the fields of the copy and finds each source field by name, so the order of
        // the fields may differ between the two tables.
        for (int i = 0; i < copied->FieldCount(); ++i) {
            const TField* to = copied->Fields(i);
            if (to->FieldName() == "H_ID")
                continue;   // kept only for pumps that need it
            const QVariant expected = source->FieldByName(to->FieldName())->Value();
            const QVariant value = to->Value();
            // Equality alone is not enough, because QVariant can treat numbers of different types
            // as equal. The null state and the type are therefore compared separately.
            EXPECT_EQ(value, expected) << qPrintable(where + to->FieldName());
            EXPECT_EQ(value.isNull(), expected.isNull()) << qPrintable(where + to->FieldName());
            EXPECT_EQ(value.typeId(), expected.typeId()) << qPrintable(where + to->FieldName());
        }
    };
    TDBPompy db(nullptr, Maker());
    GoTo(db, "P2");   // a text of the byte 0 between others
    db.GetA()->Edit();
    // The length is given because the text starts with the byte 0; without it the text would end
    // before its first character.
    db.GetA()->FieldByName("ID2")->SetAsString(QString::fromLatin1("\0a\0", 3));
    db.GetA()->Post();
    for (const char* pump : {"P1", "P2", "P3"}) {
        GoTo(db, pump);
        std::unique_ptr<TDBPompyCopy> copy(db.CopyAsMemory(nullptr));
        expectSame(copy->GetMA(), db.GetA(), QString(pump) + " A.");
        TDataSet* h = copy->GetMH();
        int record = 0;
        // Both walks advance together: the source through its accessor, which crosses variant
        // groups, and the copy through its plain table.
        for (db.FirstH(), h->First(); !db.EofH(); db.NextH(), h->Next(), ++record) {
            ASSERT_FALSE(h->Eof());
            expectSame(h, db.GetH(), QStringLiteral("%1 H%2.").arg(pump).arg(record));
        }
        // The copy must end where the source does, so an extra curve record is caught as well.
        EXPECT_TRUE(h->Eof());
    }
}

TEST_F(DBPompyTest, LookupDatabaseLeavesTheCursorAlone)
{
    TDBPompy db(nullptr, Maker());
    GoTo(db, "P2");
    TDBPompy* lookup = db.GetLookupDB();
    // A second call returns the same lookup object, which has its own cursor: moving it to P4
    // leaves the main database on P2.
    ASSERT_EQ(lookup, db.GetLookupDB());
    lookup->GetA()->Last();
    EXPECT_EQ(Text(lookup->GetA(), "NAZWA"), "P4");
    EXPECT_EQ(Text(db.GetA(), "NAZWA"), "P2");
    std::unique_ptr<TTable> types(db.OpenDetachedTable("T"));
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->RecordCount(), 2);
    TTable* curves = db.OpenDetachedTable("H");
    ASSERT_NE(curves, nullptr);
    EXPECT_TRUE(curves->FindKey({"H2"}));
}

TEST_F(DBPompyTest, MissingPumpTableRaises)
{
    TProducent* maker = Maker();
    // The maker was scanned while the table existed, so the error comes from the constructor that
    // opens it.
    QFile::remove(dir_.filePath("MK/pompy/A.DBF"));
    EXPECT_THROW(TDBPompy(nullptr, maker), EDatabaseError);
    TProducent plain("X", dir_.path());
    EXPECT_THROW(TDBPompy(nullptr, &plain), EDatabaseError);
}

// Writes the copy as a component stream and reads it back.
std::unique_ptr<TDBPompyCopy> StreamedBack(TDBPompyCopy& copy, QByteArray* bytes = nullptr)
{
    copy.SetName("DB");
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    WriteComponent(buffer, &copy);
    if (bytes)
        *bytes = buffer.data();
    buffer.seek(0);
    std::unique_ptr<TComponent> read(ReadComponent(buffer));
    auto* back = qobject_cast<TDBPompyCopy*>(read.get());
    if (back)
        read.release();
    return std::unique_ptr<TDBPompyCopy>(back);
}

TEST_F(DBPompyTest, CopyStreamsItsRowsAndOpensItsMakersTablesAgain)
{
    const QString folder = dir_.filePath("global");
    WritePumpMaker(folder, "MKSTREAM");
    // The copy that is read back looks its maker up by id in the global list, so this maker must
    // be scanned into that list and not into list_.
    ScanMakers(folder, Producenci);
    TDBPompy db(nullptr, Producenci.FindProducent("MKSTREAM"));
    GoTo(db, "P3");
    std::unique_ptr<TDBPompyCopy> copy(db.CopyAsMemory(nullptr));
    QByteArray bytes;
    const auto back = StreamedBack(*copy, &bytes);
    // TPF0 is the signature that opens a binary Delphi component stream.
    EXPECT_TRUE(bytes.startsWith("TPF0"));
    EXPECT_TRUE(bytes.contains("TDBPompyCopy"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetProdId(), "MKSTREAM");
    ASSERT_NE(back->GetMA(), nullptr);
    EXPECT_EQ(Text(back->GetMA(), "NAZWA"), "P3");
    EXPECT_EQ(CurveNumbers(*back), QList<int>({4, 5, 6}));
    ASSERT_NE(back->GetG(), nullptr);
    ASSERT_NE(back->GetM(), nullptr);
    EXPECT_EQ(Text(back->GetG(), "G_ID"), "GA");   // linked through the variant group again
    EXPECT_EQ(Text(back->GetM(), "M_ID"), "MA");
}

TEST_F(DBPompyTest, CopyOfAMakerNotInTheListKeepsItsOwnRows)
{
    // Maker() fills only the fixture's own list. The copy read back finds no "MK" in the global
    // one, so it keeps the id and its in-memory rows of A and H but has no maker's tables.
    TDBPompy db(nullptr, Maker());
    GoTo(db, "P2");
    std::unique_ptr<TDBPompyCopy> copy(db.CopyAsMemory(nullptr));
    const auto back = StreamedBack(*copy);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetProdId(), "MK");
    EXPECT_EQ(back->Producent(), nullptr);
    EXPECT_EQ(back->GetG(), nullptr);
    EXPECT_EQ(back->GetM(), nullptr);
    EXPECT_EQ(Text(back->GetMA(), "H_ID"), "H2");
    EXPECT_EQ(CurveNumbers(*back), QList<int>({3}));
}

} // namespace
