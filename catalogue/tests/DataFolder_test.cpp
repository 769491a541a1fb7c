// The makers' data folder: makers load in scan order with their databases
// by kind, and an installed (read-only) folder loads the same and stays
// untouched.
#include "CatalogueFixture.h"
#include "databases/DBPompy.h"
#include "databases/DBPompyCopy.h"
#include "makers/Producenci.h"
#include "PumpDatabaseFixture.h"
#include "makers/PumpsBaseInfo.h"
#include "Settings.h"
#include "makers/ZbiorBaseInfo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        WritePumpMaker(dir_.path(), "AB");
        WritePumpMaker(dir_.path(), "CD", {.variants = false});
        WriteTextFile(dir_.filePath("EF/zb.ini"), {"[MAIN]", "DriverId=TANKS", "[FILES]", "P=zb.dbf",
                                                   "[STRUCTURE]", "Z1=Zbiornik"});
        // EF lists the kind PUMPS with no file behind it. HasBase is therefore true for it while
        // GetBaseInfo gives null, and Summary prints the kind as "PUMPS=-".
        WriteMakerFile(dir_.filePath("EF/ef.vux"), {"Ident=EF"}, {"[BASES]", "TANKS=zb.ini", "PUMPS="});
    }
    // Write permission comes back here even when a failed ASSERT ended the test early, because
    // QTemporaryDir has to delete the files afterwards.
    void TearDown() override { SetFolderReadOnly(dir_.path(), false); }

    // Gives one line per maker: ident, pump count, then the kinds joined by commas. EF becomes "EF
    // 0 TANKS=TANKS,PUMPS=-", where "-" stands for a kind without a database object.
    static QStringList Summary(const TProducenci& list)
    {
        QStringList lines;
        for (int i = 0; i < list.Count(); ++i) {
            const TProducent* m = list.GetProducent(i);
            QStringList kinds;
            for (const QString& kind : m->BaseKinds())
                kinds << kind + (m->GetBase(kind) ? "=" + m->GetBase(kind)->GetKind() : QString("=-"));
            lines << QStringLiteral("%1 %2 %3").arg(m->GetIdent()).arg(m->PumpCount()).arg(kinds.join(','));
        }
        return lines;
    }

    // Walks every pump of every maker with a pump database and copies each.
    static int WalkPumps(const TProducenci& list)
    {
        int pumps = 0;
        for (int i = 0; i < list.Count(); ++i) {
            TProducent* maker = list.GetProducent(i);
            if (!maker->GetBaseInfo("PUMPS"))
                continue;
            TDBPompy db(nullptr, maker);
            for (db.GetA()->First(); !db.Eof(); db.Next(), ++pumps) {
                db.Prepare();
                for (db.FirstH(); !db.EofH(); db.NextH()) {}
                // The copy is made without an owner, so it is deleted at once. Only the copying
                // itself is exercised.
                delete db.CopyAsMemory(nullptr);
            }
            db.Close();
            db.GetA();
        }
        return pumps;
    }

    QTemporaryDir dir_;
};

TEST_F(DataFolderTest, MakersLoadInScanOrderWithTheirDatabasesByKind)
{
    TProducenci list;
    ScanMakers(dir_.path(), list);
    EXPECT_EQ(Summary(list), QStringList({"AB 4 PUMPS=PUMPS", "CD 4 PUMPS=PUMPS", "EF 0 TANKS=TANKS,PUMPS=-"}));
    EXPECT_TRUE(list.GetProducent(2)->HasBase("PUMPS"));
    EXPECT_EQ(list.GetProducent(2)->GetBaseInfo("PUMPS"), nullptr);
    EXPECT_NE(dynamic_cast<TZbiorBaseInfo*>(list.GetProducent(2)->GetBaseInfo("TANKS")), nullptr);
    // AB and CD give 4 pumps each. EF adds none, because its null base info makes WalkPumps skip
    // it.
    EXPECT_EQ(WalkPumps(list), 8);
}

TEST_F(DataFolderTest, ReadOnlyFolderLoadsTheSameMakersAndNothingInItChanges)
{
    TProducenci writable;
    ScanMakers(dir_.path(), writable);
    // The expected summary comes from a scan made before the first snapshot, so anything that scan
    // might write is already part of "before".
    const QStringList expected = Summary(writable);

    const auto before = SnapshotFolder(dir_.path());
    // With hardly any files in the snapshot, the comparison at the end would pass without proving
    // much.
    ASSERT_GT(before.size(), 10);
    SetFolderReadOnly(dir_.path(), true);
    TProducenci list;
    ScanMakers(dir_.path(), list);
    EXPECT_EQ(Summary(list), expected);
    EXPECT_EQ(WalkPumps(list), 8);
    // Both snapshots are taken while the folder is writable, so the change of mode cannot itself
    // show up as a difference.
    SetFolderReadOnly(dir_.path(), false);
    const auto after = SnapshotFolder(dir_.path());
    // Comparing the names catches files added or removed; the loop then compares the contents file
    // by file.
    EXPECT_EQ(after.keys(), before.keys());
    for (const QString& file : before.keys())
        EXPECT_TRUE(after.value(file) == before.value(file)) << file.toStdString();
}

} // namespace
