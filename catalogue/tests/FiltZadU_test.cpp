// The pump filter: filter groups from the settings file, type keys, and
// passes over the generated sample data that scan the whole base or
// re-test only the pumps the last pass kept.
#include "CatalogueFixture.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "pump/Pompa.h"
#include "SampleData.h"
#include "search/FiltryPomp.h"
#include "search/FiltZadU.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int PumpRowsOfSearchedMakers()
{
    int rows = 0;
    for (int i = 0; i < Producenci.Count(); ++i) {
        TProducent* maker = Producenci.GetProducent(i);
        if (maker->Active() && maker->HasBase(QStringLiteral("PUMPS")))
            rows += maker->PumpCount();
    }
    return rows;
}

// Number of runs of equal makers in the kept bookmarks.
int MakerRuns(const QList<TProdBookmark>& marks)
{
    int runs = 0;
    for (int i = 0; i < marks.size(); ++i)
        if (i == 0 || marks.at(i).Producent != marks.at(i - 1).Producent)
            ++runs;
    return runs;
}

class FilterSample : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ScanSampleData())
            GTEST_SKIP() << "no sample data folder";
        task.SetGrupa(QStringLiteral("SCIEKI"));
    }

    // One pass as the filter window runs it.
    void Pass(bool narrow)
    {
        task.SetSzukajWLiscie(narrow);
        task.Prepare();
        task.Search();
    }

    TFiltrPompZad task;
};

} // namespace

TEST(FiltrPompZad, TypeKeyIsId1TwoBlanksSlashMakerKey)
{
    EXPECT_EQ(TFiltrPompZad::TypeKey(QStringLiteral("AB"), QStringLiteral("XY")), QStringLiteral("AB  /XY"));
}

TEST(FiltryPomp, GroupLinesGiveCaptionAndOptions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("JVW.INI"));
    WriteTextFile(path, {"[Grupy]", "G1=Pompy|/ZDJ=p.bmp", "G2=Same pompy"});
    const TIniFile ini(path);
    TFiltryPomp groups;
    groups.Load(ini);
    struct Case {
        const char *name, *caption, *options;
    };
    const Case cases[] = {{"G1", "Pompy", "/ZDJ=p.bmp"}, {"G2", "Same pompy", ""}};
    ASSERT_EQ(groups.Count(), 2);
    for (const Case& c : cases) {
        const int i = groups.IndexOf(QString::fromUtf8(c.name));
        ASSERT_GE(i, 0) << c.name;
        EXPECT_EQ(groups.GetCaption(i), QString::fromUtf8(c.caption));
        EXPECT_EQ(groups.GetItem(i).Options, QString::fromUtf8(c.options));
        EXPECT_TRUE(groups.IsActive(i));
    }
    EXPECT_EQ(groups.IndexOf(QStringLiteral("G3")), -1);
    EXPECT_EQ(groups.OpenGroup(QStringLiteral("G3")), nullptr);
}

TEST_F(FilterSample, GroupKeyOfNoTypeKeepsNoPump)
{
    task.SetGrupa(QStringLiteral("BRAK_TAKIEJ"));
    Pass(false);
    EXPECT_EQ(task.FoundCount, 0);
    EXPECT_EQ(task.GetPompaCount(), 0);
    EXPECT_TRUE(task.FoundTypy.isEmpty());
}

TEST_F(FilterSample, FirstPassScansTheBaseAndCollectsRangesAndKeys)
{
    Pass(false);
    EXPECT_EQ(task.TotalRows, PumpRowsOfSearchedMakers());
    EXPECT_EQ(task.RowsDone, task.TotalRows);
    ASSERT_GT(task.FoundCount, 0);
    EXPECT_EQ(task.Bookmarks().size(), task.FoundCount);
    EXPECT_EQ(task.PumpList.Count(), 0);   // no window asked for objects
    EXPECT_LT(task.FoundQMin, task.FoundQMax);
    EXPECT_LE(task.FoundTMin, task.FoundTMax);
    EXPECT_TRUE(task.FoundZastosowania.contains(QStringLiteral("SC")));
    EXPECT_TRUE(task.FoundKonstrukcje.contains(QStringLiteral("zatap")));
    EXPECT_FALSE(task.FoundTypy.isEmpty());
    QStringList sorted = task.FoundTypy;
    sorted.sort();
    sorted.removeDuplicates();
    EXPECT_EQ(task.FoundTypy, sorted);
    EXPECT_TRUE(task.GetSzukajWLiscie());   // the next pass narrows by default
}

TEST_F(FilterSample, NarrowingRetestsKeptPumpsAndWideningScansTheBaseAgain)
{
    Pass(false);
    const int all = task.FoundCount;
    const int runs = MakerRuns(task.Bookmarks());
    ASSERT_GT(task.FoundTypy.size(), 1);

    task.WybraneTypy = QStringList{task.FoundTypy.first()};
    Pass(true);
    EXPECT_EQ(task.TotalRows, all);
    EXPECT_EQ(task.RowsDone, all);
    EXPECT_EQ(task.NarrowDatabasesOpened, runs);
    const int narrowed = task.FoundCount;
    EXPECT_GT(narrowed, 0);
    EXPECT_LT(narrowed, all);
    EXPECT_EQ(task.FoundTypy, QStringList{task.WybraneTypy});

    task.WybraneTypy.clear();
    Pass(false);
    EXPECT_EQ(task.TotalRows, PumpRowsOfSearchedMakers());
    EXPECT_EQ(task.FoundCount, all);
}

TEST_F(FilterSample, FlowRangeNarrowsAndHeadJudgesTheDutyPoint)
{
    Pass(false);
    const int all = task.FoundCount;
    const double qLow = task.FoundQMin;
    task.SetSprQ(true);
    task.SetQw(qLow);
    Pass(true);
    const int byFlow = task.FoundCount;
    EXPECT_LE(byFlow, all);
    EXPECT_EQ(task.PumpList.Count(), 0);

    task.SetUseDutyPoint(true);
    task.SetPamietajObiekty(true);
    task.SetHw(5);
    Pass(false);
    EXPECT_EQ(task.FoundCount, task.PumpList.Count());
    EXPECT_LE(task.FoundCount, byFlow);
}

// Re-testing kept pump objects hands the kept pump itself to the result;
// the list of the last pass releases it afterwards without freeing a pump
// the new result holds, and a rejected kept pump is not freed under it.
TEST_F(FilterSample, KeptPumpObjectsSurviveANarrowingPassMendsUseAfterFree)
{
    task.SetPamietajObiekty(true);
    Pass(false);
    ASSERT_GT(task.PumpList.Count(), 1);
    EXPECT_EQ(task.PumpList.Count(), task.FoundCount);
    TPompa* first = task.PumpList.GetPompa(0);
    const int living = TPompa::PumpInstanceCount();

    task.WybraneTypy = QStringList{task.FoundTypy.first()};
    task.SetPamietajObiekty(false);   // objects are kept anyway: the last pass kept them
    Pass(true);
    EXPECT_TRUE(task.GetPamietajObiekty());
    EXPECT_EQ(task.PreviousCount(), 0);
    ASSERT_GT(task.PumpList.Count(), 0);
    EXPECT_EQ(task.PumpList.Count(), task.FoundCount);
    EXPECT_LT(TPompa::PumpInstanceCount(), living);   // rejected ones are gone
    bool firstKept = false;
    for (int i = 0; i < task.PumpList.Count(); ++i) {
        TPompa* pump = task.PumpList.GetPompa(i);
        EXPECT_FALSE(pump->GetNazwa().isEmpty());
        firstKept = firstKept || pump == first;
    }
    EXPECT_EQ(firstKept, task.PumpList.GetPompa(0) == first);
}
