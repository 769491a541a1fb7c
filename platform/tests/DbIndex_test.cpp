#include "DbTestTables.h"

namespace {

class DbIndex : public ::testing::Test {
protected:
    void SetUp() override
    {
        pumps = dir.filePath("A.DBF");
        MakeTable(pumps, {{"ID1", ftString, 3}, {"ID2", ftString, 3}, {"NAZWA", ftString, 10}, {"H_ID", ftString, 4}},
                  {{"B", "2", "b2", "H1"}, {"A", "2", "a2", "H2"}, {"B", "1", "b1", "H9"}, {"A", "1", "a1", "H1"},
                   {"C", "", "c", ""}});
        curves = dir.filePath("H.DBF");
        MakeTable(curves, {{"H_ID", ftString, 4}, {"PT", ftInteger}},
                  {{"H2", 1}, {"H1", 1}, {"H1", 2}, {"H3", 1}, {"H1", 3}});
    }
    // detail on the curves, linked by H_ID to master on the pumps.
    void LinkCurves(TTable& master, TDataSource& source, TTable& detail)
    {
        LinkByH_ID(master, pumps, source, detail, curves);
    }
    // Masters of H_ID keys, details of (H_ID, PT) points, linked and open.
    void OpenKeysAndPoints(const std::vector<QVariantList>& keys, const std::vector<QVariantList>& points,
                           TTable& master, TDataSource& source, TTable& detail)
    {
        const QString masters = dir.filePath("KEYS.DBF"), details = dir.filePath("PTS.DBF");
        MakeTable(masters, {{"H_ID", ftString, 4}}, keys);
        MakeTable(details, {{"H_ID", ftString, 4}, {"PT", ftInteger}}, points);
        LinkByH_ID(master, masters, source, detail, details);
        master.Open();
        detail.Open();
    }
    static void LinkByH_ID(TTable& master, const QString& masterFile, TDataSource& source, TTable& detail,
                           const QString& detailFile)
    {
        master.SetTableName(masterFile);
        source.SetDataSet(&master);
        detail.SetTableName(detailFile);
        detail.SetIndexName("H_ID");
        detail.SetMasterSource(&source);
        detail.SetMasterFields("H_ID");
    }
    // The same, the pumps in ID1, ID2 order, both open.
    void OpenCurvesOfPumps(TTable& master, TDataSource& source, TTable& detail)
    {
        LinkCurves(master, source, detail);
        master.SetIndexFieldNames("ID1;ID2");
        master.Open();
        detail.Open();
    }
    static QList<int> Points(TTable& detail)
    {
        QList<int> pts;
        for (detail.First(); !detail.Eof(); detail.Next())
            pts << detail.FieldByName("PT")->AsInteger();
        return pts;
    }
    QStringList Names(TTable& t)
    {
        QStringList names;
        for (t.First(); !t.Eof(); t.Next())
            names << t.FieldByName("NAZWA")->AsString();
        return names;
    }
    QTemporaryDir dir;
    QString pumps, curves;
};

TEST_F(DbIndex, ExpressionIndexOrdersByConcatenatedKeys)
{
    TTable t;
    t.SetTableName(pumps);
    t.AddIndex("A_ID", "ID1+ID2+ID3", ixExpression);   // ID3 missing from this table: added below
    t.AddIndex("A_ID", "ID1+ID2", ixExpression);
    t.SetIndexName("A_ID");
    t.Open();
    EXPECT_EQ(Names(t), QStringList({"a1", "a2", "b1", "b2", "c"}));
    EXPECT_TRUE(t.FindKey({"B  2"}));
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "b2");
    EXPECT_FALSE(t.FindKey({"B  3"}));
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "b2");
    EXPECT_EQ(t.RecNo(), 1);   // physical record number in index order
}

TEST_F(DbIndex, IndexDefinitionsServeLaterTablesOnTheSameFile)
{
    {
        TTable prepare;
        prepare.SetDatabaseName(dir.path());
        prepare.SetTableName("a.dbf");
        prepare.AddIndex("BYNAME", "NAZWA");
    }
    TTable t;
    t.SetTableName(pumps);
    t.SetIndexName("byname");
    t.Open();
    t.Last();
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "c");
    EXPECT_THROW(t.SetIndexName("NOSUCH"), EDatabaseError);   // neither an index nor a field
    EXPECT_EQ(t.IndexName(), "byname");
    TTable closed;
    closed.SetTableName(pumps);
    closed.SetIndexName("NOSUCH");
    EXPECT_THROW(closed.Open(), EDatabaseError);
    EXPECT_FALSE(closed.Active());
}

TEST_F(DbIndex, IndexNamedAfterAFieldNeedsNoDefinition)
{
    TTable t;
    t.SetTableName(curves);
    t.SetIndexName("H_ID");
    t.Open();
    EXPECT_TRUE(t.FindKey({"H1"}));
    EXPECT_EQ(t.FieldByName("PT")->AsInteger(), 1);   // first of equal keys in file order
    EXPECT_EQ(t.IndexFieldCount(), 1);
    EXPECT_EQ(t.IndexFields(0)->FieldName(), "H_ID");
}

TEST_F(DbIndex, UniqueIndexShowsTheFirstRecordOfEachKey)
{
    TTable t;
    t.SetTableName(curves);
    t.AddIndex("H_ID", "H_ID", ixUnique);
    t.SetIndexName("H_ID");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_TRUE(t.FindKey({"H1"}));
    EXPECT_EQ(t.FieldByName("PT")->AsInteger(), 1);
    t.SetIndexFieldNames("H_ID");
    EXPECT_EQ(t.RecordCount(), 5);
}

TEST_F(DbIndex, SetKeyGotoKeyAndNearest)
{
    TTable t;
    t.SetTableName(pumps);
    t.SetIndexFieldNames("ID1;ID2");
    t.Open();
    t.SetKey();
    t.FieldByName("ID1")->SetAsString("B");
    t.FieldByName("ID2")->SetAsString("1");
    EXPECT_TRUE(t.GotoKey());
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "b1");

    t.SetKey();
    t.FieldByName("ID1")->SetAsString("B");   // partial key: first B
    EXPECT_TRUE(t.GotoKey());
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "b1");

    EXPECT_TRUE(t.FindKey({"A"}));
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "a1");
    t.FindNearest({"A", "3"});
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "b1");
    t.FindNearest({"Z"});
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "c");   // past every key: the last record
    t.SetKey();
    t.FieldByName("ID1")->SetAsString("Bb");
    t.GotoNearest();
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "c");
}

TEST_F(DbIndex, KeySearchWithoutIndexFails)
{
    TTable t;
    t.SetTableName(pumps);
    t.Open();
    EXPECT_THROW(t.FindKey({"A"}), EDatabaseError);
    EXPECT_THROW(t.SetKey(), EDatabaseError);
}

TEST_F(DbIndex, RangesLimitTheRecords)
{
    TTable t;
    t.SetTableName(pumps);
    t.SetIndexFieldNames("ID1;ID2");
    t.Open();
    t.SetRange({"A"}, {"B"});
    EXPECT_EQ(Names(t), QStringList({"a1", "a2", "b1", "b2"}));
    t.SetRange({"B", "2"}, {"C"});
    EXPECT_EQ(Names(t), QStringList({"b2", "c"}));
    EXPECT_FALSE(t.FindKey({"A"}));
    t.CancelRange();
    EXPECT_EQ(t.RecordCount(), 5);
}

TEST_F(DbIndex, DetailFollowsTheMastersCurrentRecord)
{
    TTable master, detail;
    TDataSource source;
    OpenCurvesOfPumps(master, source, detail);
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));   // a1 -> H1
    master.Next();                                       // a2 -> H2
    EXPECT_EQ(Points(detail), QList<int>({1}));
    master.Next();                                 // b1 -> H9
    EXPECT_TRUE(detail.IsEmpty());
    master.Last();                                 // c -> blank
    EXPECT_TRUE(detail.IsEmpty());
    master.Close();
    EXPECT_TRUE(detail.IsEmpty());
}

TEST_F(DbIndex, IndexFollowsWrites)
{
    TTable t;
    t.SetTableName(pumps);
    t.SetIndexName("NAZWA");
    t.Open();
    t.Append();
    t.FieldByName("NAZWA")->SetAsString("a0");
    t.Post();
    EXPECT_EQ(t.RecNo(), 6);
    t.First();
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "a0");
    t.Edit();
    t.FieldByName("NAZWA")->SetAsString("zz");
    t.Post();
    EXPECT_EQ(t.FieldByName("NAZWA")->AsString(), "zz");
    t.Next();
    EXPECT_TRUE(t.Eof());   // the edited record moved to the end
}

// A master row of the same key as the one before leaves the detail's
// records as they are, and the detail starts again from its first record;
// a write to the detail still shows at the next link.
TEST_F(DbIndex, MasterRowOfTheSameKeyKeepsTheDetailsRecords)
{
    TTable master, detail;
    TDataSource source;
    LinkCurves(master, source, detail);
    master.SetIndexFieldNames("H_ID");   // c, b2, a1, a2, b1
    master.Open();
    detail.Open();
    master.Next();   // b2 -> H1
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));
    detail.Last();
    master.Next();   // a1 -> H1
    EXPECT_TRUE(detail.Bof());
    EXPECT_EQ(detail.FieldByName("PT")->AsInteger(), 1);
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));

    detail.Append();
    detail.FieldByName("H_ID")->SetAsString("H1");
    detail.FieldByName("PT")->SetAsInteger(4);
    detail.Post();
    master.Prior();   // b2 -> H1
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3, 4}));
    master.Next();
    master.Next();   // a2 -> H2
    EXPECT_EQ(Points(detail), QList<int>({1}));
}

// The detail keeps the master's link fields between moves; these are the
// ways those fields can go stale under it.
TEST_F(DbIndex, DetailFollowsAMasterReopenedWithOtherFields)
{
    TTable master, detail;
    TDataSource source;
    OpenCurvesOfPumps(master, source, detail);
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));   // a1 -> H1
    master.Close();
    master.Open();
    master.Next();   // a2 -> H2
    EXPECT_EQ(Points(detail), QList<int>({1}));

    // Another file: H_ID in another place, so the master makes new fields;
    // the detail, closed meanwhile, does not see the master close.
    const QString other = dir.filePath("B.DBF");
    MakeTable(other, {{"NR", ftInteger}, {"H_ID", ftString, 4}}, {{7, "H1"}, {8, "H3"}});
    detail.Close();
    master.Close();
    master.SetIndexFieldNames("");
    master.SetTableName(other);
    master.Open();
    detail.Open();
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));   // 7 -> H1
    master.Next();                                       // 8 -> H3
    EXPECT_EQ(Points(detail), QList<int>({1}));
    master.First();
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));
}

TEST_F(DbIndex, DetailFollowsNewMasterFieldsAndANewMaster)
{
    const QString alt = dir.filePath("ALT.DBF");
    MakeTable(alt, {{"H_ALT", ftString, 4}, {"H_ID", ftString, 4}}, {{"H2", "H1"}, {"H1", "H3"}});
    TTable master, other, detail;
    TDataSource source, otherSource;
    LinkCurves(master, source, detail);
    master.SetTableName(alt);
    master.Open();
    detail.Open();
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));   // H_ID H1
    detail.SetMasterFields("H_ALT");
    EXPECT_EQ(Points(detail), QList<int>({1}));         // H_ALT H2
    master.Next();                                      // H_ALT H1
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));
    detail.SetMasterFields("H_ID");                     // H3
    EXPECT_EQ(Points(detail), QList<int>({1}));

    other.SetTableName(pumps);
    other.SetIndexFieldNames("ID1;ID2");
    otherSource.SetDataSet(&other);
    other.Open();
    other.Next();   // a2 -> H2
    detail.SetMasterSource(&otherSource);
    EXPECT_EQ(Points(detail), QList<int>({1}));
    other.Prior();  // a1 -> H1
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));
    detail.SetMasterSource(&source);   // back on H_ID H3
    EXPECT_EQ(Points(detail), QList<int>({1}));
    source.SetDataSet(&other);         // the same link, another master: a1 -> H1
    EXPECT_EQ(Points(detail), QList<int>({1, 2, 3}));
}

// A detail that nobody watches follows its master when it is next read:
// every way of reading it sees the records of the master's new row.
TEST_F(DbIndex, UnwatchedDetailShowsTheMastersNewRowToEveryRead)
{
    struct Read {
        const char* name;
        std::function<QVariant(TTable&)> read;
        QVariant onH2, onH9;   // master on a2 (one curve point), on b1 (none)
    };
    const auto pt = [](TTable& d) { return QVariant(d.FieldByName("PT")->AsInteger()); };
    const Read reads[] = {
        {"Eof", [](TTable& d) { return QVariant(d.Eof()); }, false, true},
        {"Bof", [](TTable& d) { return QVariant(d.Bof()); }, true, true},
        {"IsEmpty", [](TTable& d) { return QVariant(d.IsEmpty()); }, false, true},
        {"RecordCount", [](TTable& d) { return QVariant(d.RecordCount()); }, 1, 0},
        {"RecNo", [](TTable& d) { return QVariant(d.RecNo()); }, 1, -1},
        {"field", [](TTable& d) { return QVariant(d.FieldByName("H_ID")->AsString()); }, "H2", ""},
        {"Bookmark", [](TTable& d) { return QVariant(d.GetBookmark().isEmpty()); }, false, true},
        {"Next", [](TTable& d) { d.Next(); return QVariant(d.Eof()); }, true, true},
        {"Last", [pt](TTable& d) { d.Last(); return pt(d); }, 1, 0},
        {"FindKey", [](TTable& d) { return QVariant(d.FindKey({"H1"})); }, false, false},
        {"Locate", [](TTable& d) { return QVariant(d.Locate("PT", {1})); }, true, false},
        {"Edit", [](TTable& d) { d.Edit(); return QVariant(d.State() == dsEdit); }, true, false},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.name);
        for (const int moves : {1, 2}) {
            TTable master, detail;
            TDataSource source;
            OpenCurvesOfPumps(master, source, detail);   // a1 -> H1: points 1, 2, 3
            detail.Next();
            master.MoveBy(moves);
            EXPECT_EQ(r.read(detail).toString(), (moves == 1 ? r.onH2 : r.onH9).toString());
        }
    }
}

// A detail with a control or handler on it follows each move at once; one
// that gets its handler while it is behind catches up without a call.
TEST_F(DbIndex, WatchedDetailFollowsEachMoveAtOnce)
{
    TTable master, detail;
    TDataSource source, detailSource;
    OpenCurvesOfPumps(master, source, detail);
    master.Next();   // a2 -> H2, nobody watching
    int scrolls = 0;
    detail.AfterScroll = [&](TDataSet*) { ++scrolls; };
    EXPECT_EQ(detail.FieldByName("H_ID")->AsString(), "H2");
    EXPECT_EQ(scrolls, 0);
    master.Prior();   // a1 -> H1
    EXPECT_EQ(scrolls, 1);
    detail.AfterScroll = nullptr;

    QStringList seen;
    detailSource.SetDataSet(&detail);
    QObject::connect(&detailSource, &TDataSource::DataChange,
                     [&] { seen << detail.FieldByName("H_ID")->AsString(); });
    master.Next();   // a2 -> H2
    EXPECT_TRUE(seen.contains("H2"));
    EXPECT_EQ(Points(detail), QList<int>({1}));
}

// The master opens on a file without the link field: the detail raises
// when it is read, and again at the next read, not in the master's Open.
TEST_F(DbIndex, UnwatchedDetailRaisesAtEachReadWhenItsMasterLostTheLinkField)
{
    TTable master, detail;
    TDataSource source;
    OpenCurvesOfPumps(master, source, detail);
    const QString other = dir.filePath("B.DBF");
    MakeTable(other, {{"NR", ftInteger}}, {{7}});
    master.Close();
    master.SetIndexFieldNames("");
    master.SetTableName(other);
    EXPECT_NO_THROW(master.Open());
    EXPECT_THROW(detail.Eof(), EDatabaseError);
    EXPECT_THROW(detail.FieldByName("PT")->AsInteger(), EDatabaseError);
}

// Keys held by 0 to 17 records each: the detail of every master key shows
// exactly its own records.
TEST_F(DbIndex, DetailShowsEveryRecordOfKeysOfAnyLength)
{
    std::vector<QVariantList> keys, points;
    for (int n = 0; n < 18; ++n) {
        const QString key = QStringLiteral("K%1").arg(n, 2, 10, QLatin1Char('0'));
        keys.push_back({key});
        for (int p = 0; p < n; ++p)
            points.push_back({key, p});
    }
    TTable master, detail;
    TDataSource source;
    OpenKeysAndPoints(keys, points, master, source, detail);
    for (int n = 0; n < 18; ++n, master.Next()) {
        SCOPED_TRACE(n);
        EXPECT_EQ(detail.RecordCount(), n);
        if (n > 0) {
            detail.Last();
            EXPECT_EQ(detail.FieldByName("PT")->AsInteger(), n - 1);
            EXPECT_EQ(detail.FieldByName("H_ID")->AsString(), master.FieldByName("H_ID")->AsString());
        }
    }
}

// The detail looks for each master's key from where the previous one ended:
// masters forward, backward, repeated, skipping keys and without details
// must each see exactly their own records.
TEST_F(DbIndex, DetailFollowsMastersInAnyKeyOrder)
{
    std::vector<QVariantList> points;
    for (int n = 1; n < 12; n += 2)
        for (int p = 0; p < n; ++p)
            points.push_back({QStringLiteral("K%1").arg(n, 2, 10, QLatin1Char('0')), p});
    const QStringList order = {"K01", "K03", "K05", "K05", "K04", "K09", "K01", "K11", "K00", "K12", "K07", "K03"};
    std::vector<QVariantList> keys;
    for (const QString& key : order)
        keys.push_back({key});
    TTable master, detail;
    TDataSource source;
    OpenKeysAndPoints(keys, points, master, source, detail);
    for (const QString& key : order) {
        SCOPED_TRACE(key.toStdString());
        const int n = key.mid(1).toInt();
        ASSERT_EQ(detail.RecordCount(), n % 2 ? n : 0);
        int point = 0;
        for (detail.First(); !detail.Eof(); detail.Next(), ++point) {
            EXPECT_EQ(detail.FieldByName("H_ID")->AsString(), key);
            EXPECT_EQ(detail.FieldByName("PT")->AsInteger(), point);
        }
        master.Next();
    }
}

} // namespace

namespace {

// Character keys as the values read: a blank key first, letters by their
// code, Polish letters after the Latin ones, a case-insensitive index
// keeping equal keys in file order.
TEST_F(DbIndex, CharacterKeysOrderAsTheirValues)
{
    const QString path = dir.filePath("T.DBF");
    MakeTable(path, {{"K", ftString, 4}, {"N", ftInteger}},
              {{"b", 1}, {"", 2}, {"Ąb", 3}, {"a", 4}, {"A", 5}, {"ab", 6}, {"Ź", 7}, {"ą", 8}});
    struct Case {
        TIndexOptions options;
        QList<int> order;
    };
    for (const Case& c : {Case{{}, {2, 5, 4, 6, 1, 3, 8, 7}}, Case{ixCaseInsensitive, {2, 4, 5, 6, 1, 8, 3, 7}}}) {
        SCOPED_TRACE(int(c.options));
        TTable t;
        t.SetTableName(path);
        t.AddIndex("K", "K", c.options);
        t.SetIndexName("K");
        t.Open();
        QList<int> order;
        for (t.First(); !t.Eof(); t.Next())
            order << t.FieldByName("N")->AsInteger();
        EXPECT_EQ(order, c.order);
        ASSERT_TRUE(t.FindKey({"Ąb"}));
        EXPECT_EQ(t.FieldByName("N")->AsInteger(), 3);
    }
}

} // namespace
