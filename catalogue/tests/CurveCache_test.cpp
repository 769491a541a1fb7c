// The kept curve records: pumps made of the same record take its kept
// numbers, across databases (searches), and share their points with their
// copies, for as long as the file is unchanged; the memory stays within the budget; a pump made of
// a kept record has the curves of one read from the table. And the packed
// rows of a kept pump's copy.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "DbfFile.h"
#include "Exception.h"
#include "IniFile.h"
#include "KeptMemory.h"
#include "Settings.h"
#include "curvekinds/CurveCache.h"
#include "curvekinds/LPktCharData.h"
#include "databases/DBPompy.h"
#include "databases/DBPompyCopy.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

namespace {

// Sets the file's modification time seconds from now (negative: earlier).
void SetModified(const QString& path, int seconds)
{
    timespec times[2]{};
    clock_gettime(CLOCK_REALTIME, &times[1]);
    times[1].tv_sec += seconds;
    times[0] = times[1];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

const TLpktFiz* PointsOf(const TPompa& pump)
{
    const auto* data = qobject_cast<const TLPktCharData*>(pump.GetCharData());
    return data ? data->Points() : nullptr;
}

// A pump's curves at flows across its curve's range, and what else the
// record gives it.
std::vector<double> CurveValues(const TPompa& pump)
{
    const TPompCharData* data = pump.GetCharData();
    if (!data)
        return {};
    std::vector<double> values{data->GetQMin(), data->GetQMax(), data->GetHMin(), data->GetHMax(),
                               data->GetPMax(), data->GetNPSHMax(), data->GetN()};
    for (double t : {-0.1, 0.0, 0.25, 0.5, 0.8, 1.0, 1.2}) {
        const double q = data->GetQMin() + t * (data->GetQMax() - data->GetQMin());
        for (double v : {pump.GetH(q), pump.GetP(q), pump.GetNPSH(q), pump.GetETA(q)})
            values.push_back(v);
    }
    return values;
}

// A sample maker with every point-table kind (SZ, LZ, P3) copied into a
// folder of its own, its files old enough to be kept.
class CurveCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QDir sample(QStringLiteral(TARSIL_BINARY_DIR "/data/SEDRN"));
        if (!sample.exists())
            GTEST_SKIP() << "no sample data folder";
        ASSERT_TRUE(dir_.isValid());
        const QString folder = dir_.filePath(QStringLiteral("SEDRN"));
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& name : sample.entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(sample.filePath(name), QDir(folder).filePath(name)));
            SetModified(QDir(folder).filePath(name), -60);
        }
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        JvwIni = &settings_;
        const int before = Producenci.Count();
        ScanMakers(dir_.path(), Producenci);
        ASSERT_EQ(Producenci.Count(), before + 1);
        maker_ = Producenci.GetProducent(before);
        TDBPompy db(nullptr, maker_);
        hPath_ = qobject_cast<TTable*>(db.GetH())->FileName();
    }
    void TearDown() override
    {
        TCurveCache::SetBudget(budget_);
    }

    // The pump of every row of the maker, made by f on a database of its own.
    template <class F>
    void ForEachPump(F f)
    {
        TDBPompy db(nullptr, maker_);
        for (db.GetA()->First(); !db.Eof(); db.Next()) {
            db.Prepare();
            std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, &db));
            if (pump)
                f(*pump, db);
        }
    }
    std::vector<std::vector<double>> AllCurveValues()
    {
        std::vector<std::vector<double>> all;
        ForEachPump([&](TPompa& pump, TDBPompy&) { all.push_back(CurveValues(pump)); });
        return all;
    }
    // Goes to the first row whose curve kind is kind.
    static bool GoToKind(TDBPompy& db, const char* kind)
    {
        for (db.GetA()->First(); !db.Eof(); db.Next()) {
            db.Prepare();
            if (db.GetH()->FieldByName(QStringLiteral("H_MET"))->AsString().trimmed() == QLatin1String(kind))
                return true;
        }
        return false;
    }
    static std::unique_ptr<TPompa> PumpOfKind(TDBPompy& db, const char* kind)
    {
        return std::unique_ptr<TPompa>(GoToKind(db, kind) ? CreatePumpFromDB(nullptr, &db) : nullptr);
    }

    TSavedMakers saved_;
    QTemporaryDir dir_;
    TIniFile settings_{QString()};
    TProducent* maker_ = nullptr;
    QString hPath_;
    const qint64 budget_ = TCurveCache::Budget();
};

TEST_F(CurveCacheTest, PumpsOfKeptRecordsHaveTheCurvesOfPumpsReadFromTheTable)
{
    TCurveCache::SetBudget(0);
    const auto fromTable = AllCurveValues();
    ASSERT_GE(fromTable.size(), 40u);
    EXPECT_EQ(TCurveCache::Bytes(), 0);

    TCurveCache::SetBudget(qint64(64) << 20);
    const qint64 hits = TCurveCache::Hits();
    EXPECT_EQ(AllCurveValues(), fromTable);   // parsed and kept
    EXPECT_GT(TCurveCache::Bytes(), 0);
    EXPECT_LT(TCurveCache::Hits() - hits, qint64(fromTable.size()));
    EXPECT_EQ(AllCurveValues(), fromTable);   // taken from what was kept
    EXPECT_GE(TCurveCache::Hits(), hits + qint64(fromTable.size()));
}

TEST_F(CurveCacheTest, PumpsOfOneRecordTakeItsKeptPointsAcrossDatabasesAndShareThemWithCopies)
{
    TCurveCache::SetBudget(qint64(64) << 20);
    for (const char* kind : {"SZ", "LZ", "P3"}) {
        SCOPED_TRACE(kind);
        TDBPompy first(nullptr, maker_), second(nullptr, maker_);
        const auto pump = PumpOfKind(first, kind);
        const qint64 hits = TCurveCache::Hits();
        const auto again = PumpOfKind(second, kind);
        ASSERT_TRUE(pump && again && PointsOf(*pump) && PointsOf(*again));
        EXPECT_EQ(TCurveCache::Hits(), hits + 1);
        EXPECT_EQ(PointsOf(*pump)->GetMethod(), PointsOf(*again)->GetMethod());
        const auto table = [](const TLpktFiz& t) {
            std::vector<double> runs;
            for (auto run : {t.Q(), t.H(), t.P(), t.NPSH()})
                runs.insert(runs.end(), run.begin(), run.end());
            return runs;
        };
        EXPECT_EQ(table(*PointsOf(*pump)), table(*PointsOf(*again)));

        const TLpktFiz* points = PointsOf(*pump);
        const std::vector<double> values = CurveValues(*pump);
        pump->AttachDBCopy(&first);
        EXPECT_EQ(PointsOf(*pump), points);
        EXPECT_EQ(CurveValues(*pump), values);

        // A copy of the curve data shares the points until it changes them.
        std::unique_ptr<TPompCharData> copy(pump->GetCharData()->Clone(nullptr));
        auto* func = qobject_cast<TLPktCharData*>(copy.get());
        ASSERT_NE(func, nullptr);
        EXPECT_EQ(std::as_const(*func).Points(), points);
        const double h = func->GetH(func->GetQMax() / 2);
        func->Scale(1, 2, 1);
        EXPECT_NE(std::as_const(*func).Points(), points);
        EXPECT_DOUBLE_EQ(func->GetH(func->GetQMax() / 2), 2 * h);
        EXPECT_EQ(CurveValues(*pump), values);
        EXPECT_EQ(CurveValues(*again), values);
    }
}

TEST_F(CurveCacheTest, RecordsOfAFileWrittenAgainAreParsedAgain)
{
    TCurveCache::SetBudget(qint64(64) << 20);
    const auto speedOfFirstPump = [this] {
        TDBPompy db(nullptr, maker_);
        const auto pump = PumpOfKind(db, "SZ");
        return pump ? pump->GetCharData()->GetN() : -1;
    };
    const double speed = speedOfFirstPump();
    ASSERT_GT(speed, 0);
    const qint64 hits = TCurveCache::Hits();
    EXPECT_EQ(speedOfFirstPump(), speed);
    EXPECT_EQ(TCurveCache::Hits(), hits + 1);

    // Another speed written into the same record, the file dated back to
    // look settled again: a new stamp all the same.
    {
        TDBPompy db(nullptr, maker_);
        ASSERT_TRUE(GoToKind(db, "SZ"));
        TTable table;
        table.SetTableName(hPath_);
        table.Open();
        ASSERT_TRUE(table.Locate(QStringLiteral("H_ID"), {db.GetH()->FieldByName(QStringLiteral("H_ID"))->Value()}));
        table.Edit();
        table.FieldByName(QStringLiteral("H_N"))->SetAsFloat(speed + 100);
        table.Post();
    }
    SetModified(hPath_, -30);
    EXPECT_EQ(speedOfFirstPump(), speed + 100);
    EXPECT_EQ(TCurveCache::Hits(), hits + 1);
    EXPECT_EQ(speedOfFirstPump(), speed + 100);
    EXPECT_EQ(TCurveCache::Hits(), hits + 2);

    // Written in the last seconds: nothing kept, every pump reads the table.
    SetModified(hPath_, 0);
    EXPECT_EQ(speedOfFirstPump(), speed + 100);
    EXPECT_EQ(speedOfFirstPump(), speed + 100);
    EXPECT_EQ(TCurveCache::Hits(), hits + 2);
}

// Kept numbers come back bit for bit, however they pack: decimals of any
// count, whole numbers, negative zero, too large for a count of units, not
// decimal at all.
TEST_F(CurveCacheTest, KeptNumbersComeBackBitForBit)
{
    TCurveCache::SetBudget(qint64(64) << 20);
    const std::shared_ptr<TCurveFile> file = TCurveCache::FileOf(hPath_);
    ASSERT_NE(file, nullptr);
    const std::vector<std::vector<double>> records = {
        {2900.0, 125.0, 0.0, 13.3575, 0, 7, 2.22624, 21.36476, -0.45451, 1e-5},
        {0.1, 0.2, 0.3, 123456.789, -98765.4321},
        {-0.0, 1.0, 2.5},
        {3e9, 1.5},
        {1.0 / 3, 2.0 / 3, 0.5},
        {1e-12, 7.0},
        {},
    };
    for (size_t i = 0; i < records.size(); ++i)
        file->Store(int(i) + 1, "TKind", records[i]);
    std::vector<double> values{42};
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(file->Find(int(i) + 1, "TKind", values));
        ASSERT_EQ(values.size(), records[i].size());
        EXPECT_EQ(std::memcmp(values.data(), records[i].data(), values.size() * sizeof(double)), 0);
        EXPECT_FALSE(file->Find(int(i) + 1, "TOtherKind", values));
    }
    EXPECT_FALSE(file->Find(int(records.size()) + 1, "TKind", values));
    EXPECT_FALSE(file->Find(0, "TKind", values));
}

// A record whose flows repeat has no spline: making its pump raises at once,
// whether the file's records may be kept or not, though only H is fitted then.
TEST_F(CurveCacheTest, ARecordOfRepeatedFlowsRaisesWhenItsPumpIsMade)
{
    QFile file(hPath_);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const auto word = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
    const int headerSize = word(8), recordSize = word(10), records = word(4);
    int offset = 1, metAt = -1, firstAt = -1, secondAt = -1, pointSize = 0;
    for (int d = 32; bytes[d] != '\r'; d += 32) {
        const QByteArray name(bytes.constData() + d);
        if (name == "H_MET")
            metAt = offset;
        if (name == "PT1")
            firstAt = offset, pointSize = quint8(bytes[d + 16]);
        if (name == "PT2")
            secondAt = offset;
        offset += quint8(bytes[d + 16]);
    }
    ASSERT_TRUE(metAt > 0 && firstAt > 0 && secondAt > 0);
    int record = 0;
    while (record < records && bytes.mid(headerSize + record * recordSize + metAt, 2) != "SZ")
        ++record;
    ASSERT_LT(record, records);
    const int at = headerSize + record * recordSize;
    bytes.replace(at + secondAt, pointSize, bytes.mid(at + firstAt, pointSize));
    ASSERT_TRUE(file.seek(0) && file.write(bytes) == bytes.size());
    file.close();

    TCurveCache::SetBudget(qint64(64) << 20);
    for (const int modified : {-30, 0}) {
        SCOPED_TRACE(modified);
        SetModified(hPath_, modified);
        TDBPompy db(nullptr, maker_);
        EXPECT_THROW(PumpOfKind(db, "SZ"), EZeroDivide);
    }
}

TEST_F(CurveCacheTest, KeptRecordsStayWithinTheBudget)
{
    struct TCase {
        qint64 budget;
        bool keepsAll;
    };
    for (const TCase c : {TCase{0, false}, TCase{4096, false}, TCase{qint64(64) << 20, true}}) {
        SCOPED_TRACE(c.budget);
        TCurveCache::SetBudget(0);
        TCurveCache::SetBudget(c.budget);
        AllCurveValues();
        EXPECT_LE(TCurveCache::Bytes(), c.budget);
        const qint64 hits = TCurveCache::Hits();
        const size_t pumps = AllCurveValues().size();
        const qint64 found = TCurveCache::Hits() - hits;
        EXPECT_EQ(found >= qint64(pumps), c.keepsAll);
        EXPECT_EQ(found > 0, c.budget > 0);
    }
}

// The table images and the curve records kept for the next search stay
// within one budget together, the images kept first taking their room first,
// and the pumps have the same curves however little is kept.
TEST_F(CurveCacheTest, KeptRecordsAndTableImagesShareOneBudget)
{
    const qint64 shared = KeptMemory::SharedBudget();
    const auto restore = qScopeGuard([shared] { KeptMemory::SetSharedBudget(shared); });
    TCurveCache::SetBudget(0);
    const auto fromTable = AllCurveValues();
    TCurveCache::SetBudget(qint64(64) << 20);
    AllCurveValues();
    const qint64 images = TDbfFile::KeptImageBytes();
    const qint64 curves = TCurveCache::Bytes();
    ASSERT_GT(images, 0);
    ASSERT_GT(curves, 0);
    struct TCase {
        qint64 shared, leastCurves, mostCurves;
    };
    for (const TCase c : {TCase{images + curves / 2, 1, curves / 2}, TCase{images / 2, 0, images / 2}, TCase{0, 0, 0}}) {
        SCOPED_TRACE(c.shared);
        TCurveCache::SetBudget(0);
        TCurveCache::SetBudget(qint64(64) << 20);
        KeptMemory::SetSharedBudget(c.shared);
        EXPECT_EQ(AllCurveValues(), fromTable);
        EXPECT_LE(TDbfFile::KeptImageBytes() + TCurveCache::Bytes(), c.shared);
        EXPECT_GE(TCurveCache::Bytes(), c.leastCurves);
        EXPECT_LE(TCurveCache::Bytes(), c.mostCurves);
    }
}

// A search keeps thousands of pumps: their copies keep the rows packed until
// a table is asked for, and then show the rows of the maker's tables.
TEST_F(CurveCacheTest, KeptPumpsCopyUnpacksItsRowsOnFirstUse)
{
    TDBPompy db(nullptr, maker_);
    const auto pump = PumpOfKind(db, "SZ");
    ASSERT_TRUE(pump);
    const QString name = db.GetA()->FieldByName(QStringLiteral("NAZWA"))->AsString();
    const double point = db.GetH()->FieldByName(QStringLiteral("PT2"))->AsFloat();
    pump->AttachDBCopy(&db);
    auto* copy = qobject_cast<TDBPompyCopy*>(pump->GetDB());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->RowsPacked());
    EXPECT_EQ(pump->GetNazwa(), name);
    EXPECT_TRUE(copy->RowsPacked());
    EXPECT_EQ(copy->GetMH()->FieldByName(QStringLiteral("PT2"))->AsFloat(), point);
    EXPECT_FALSE(copy->RowsPacked());
    EXPECT_EQ(copy->GetA()->FieldByName(QStringLiteral("NAZWA"))->AsString(), name);
    EXPECT_EQ(copy->GetA()->FieldByName(QStringLiteral("H_ID"))->AsString(), QString());
}

} // namespace
