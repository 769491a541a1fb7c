/*
 * Most tests here write small maker folders below a temporary directory, run ScanProducers over
 * them and compare the resulting TProducenci with the list they expect, order included. Hooks,
 * both those passed in TScanFeedback and the static ones of TPumpsBaseInfo, record what the scan
 * reports and on which thread. One test scans the built sample data instead and is skipped when
 * there is none. The last two tests stand apart: one saves the language to an ini file, the other
 * maps help contexts to file names.
 */
#include "ProducerScan.h"

#include "HelpRouting.h"
#include "IniFile.h"
#include "makers/BaseInfo.h"
#include "makers/Producenci.h"
#include "makers/PumpsBaseInfo.h"
#include "Settings.h"
#include "ShellFixture.h"
#include "Table.h"
#include "TextTable.h"

#include <QDir>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // A global, so it is set afresh for each test; the kinds stand between slashes.
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        // The scan also looks into the data folder's parent: keep that
        // inside the temporary folder.
        data = root.filePath(QStringLiteral("dane"));
        QDir().mkpath(data);
    }

    // Keeps the list's order, so comparing the result checks the order of the makers as well as
    // which ones were found.
    QStringList Idents(const TProducenci& list) const
    {
        QStringList idents;
        for (int i = 0; i < list.Count(); ++i)
            idents << list.GetProducent(i)->GetIdent();
        return idents;
    }

    // Deletes the folder and what was written in it when the test ends; data is only a path below
    // it.
    QTemporaryDir root;
    QString data;
};

} // namespace

TEST_F(ScanTest, MakersComeInFolderOrderWithTheirNames)
{
    // Written in reverse, so the expected order cannot come from the order of creation: kestrol
    // sorts before zorv.
    WriteMaker(data, QStringLiteral("zorv"), QStringLiteral("ZORV"), QStringLiteral("Zorv"), QStringLiteral("Zorv Pompy"));
    WriteMaker(data, QStringLiteral("kestrol"), QStringLiteral("KVZ"), QStringLiteral("Kestrol"), QStringLiteral("Kestrol SA"));
    TProducenci list;
    int added = 0, messages = 0;
    TScanFeedback feedback;
    feedback.Added = [&added](TProducent* maker) { ++added; EXPECT_NE(maker, nullptr); };
    feedback.ProcessMessages = [&messages] { ++messages; };
    ScanProducers(data, list, feedback);
    EXPECT_EQ(Idents(list), (QStringList{QStringLiteral("KVZ"), QStringLiteral("ZORV")}));
    EXPECT_EQ(added, 2);
    // ProcessMessages has to run more often than once per maker: two makers, at least three calls.
    EXPECT_GT(messages, 2);
    // Asked in lower case for the ident KVZ: the lookup ignores case.
    const TProducent* kvz = list.FindProducent(QStringLiteral("kvz"));
    ASSERT_NE(kvz, nullptr);
    EXPECT_EQ(kvz->GetFullName(), QStringLiteral("Kestrol SA"));
    EXPECT_EQ(kvz->GetDir(), QDir(data).filePath(QStringLiteral("kestrol")));
    EXPECT_TRUE(kvz->HasBase(QStringLiteral("PUMPS")));
}

TEST_F(ScanTest, BrokenMakerDoesNotStopTheMakersAfterIt)
{
    WriteMaker(data, QStringLiteral("a"), QStringLiteral("AAA"), QStringLiteral("Aaa"), QStringLiteral("Aaa"));
    // The damaged description sits between two good ones, so a scan that gave up at it would list
    // AAA alone.
    WriteBrokenMaker(data, QStringLiteral("b"), QStringLiteral("BBB"));
    WriteMaker(data, QStringLiteral("c"), QStringLiteral("CCC"), QStringLiteral("Ccc"), QStringLiteral("Ccc"));
    TProducenci list;
    ScanProducers(data, list);
    EXPECT_EQ(Idents(list), (QStringList{QStringLiteral("AAA"), QStringLiteral("CCC")}));
}

// The descriptions are read on several threads; the list, the start-up
// window's lines and the hooks must still come in file order, on the
// scanning thread, with the damaged makers left out as before.
TEST_F(ScanTest, ManyMakersReadTogetherComeInFileOrderWithTheirHooksOnTheCallingThread)
{
    QStringList expected;
    for (int i = 0; i < 40; ++i) {
        // Two digits with a leading zero make name order and number order the same; without it m10
        // would sort before m2.
        const QString ident = QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString folder = ident.toLower();
        // Damages 3, 10, 17, 24, 31 and 38. The next branch takes 5, 16 and 27, as 38 is already
        // used here, which leaves 31 of the 40 makers expected.
        if (i % 7 == 3) {
            WriteBrokenMaker(data, folder, ident);
            continue;
        }
        if (i % 11 == 5) {   // a description that names no maker
            WriteCp1250(data + u'/' + folder + QStringLiteral("/x.vux"), {";VUXNORM FILE", "[MAIN]", "Type=PUMPS"});
            continue;
        }
        WriteMaker(data, folder, ident, ident, ident);
        // Two areas per maker, whose lines reach RegisterArea split up: "Drugi=/COLOR=2" arrives
        // as the value Drugi and the colour 2.
        WriteCp1250(data + u'/' + folder + QStringLiteral("/pompy.ini"),
                    {"[MAIN]", "DriverId=PUMPS", "Type=PUMPS", "[OBSZARY]", "Pierwszy=/COLOR=1", "Drugi=/COLOR=2"});
        expected << ident;
    }
    QStringList areas, added;
    QThread* const scanning = QThread::currentThread();
    bool onCallingThread = true;
    TPumpsBaseInfo::RegisterArea = [&](const QString& ident, const QString& value, int color) {
        areas << QStringLiteral("%1 %2 %3").arg(ident, value).arg(color);
        // Once false it stays false, so a single call from another thread is enough to fail the
        // test.
        onCallingThread = onCallingThread && QThread::currentThread() == scanning;
    };
    TScanFeedback feedback;
    feedback.Added = [&](TProducent* maker) {
        added << maker->GetIdent();
        onCallingThread = onCallingThread && QThread::currentThread() == scanning;
    };
    TProducenci list;
    ScanProducers(data, list, feedback);
    // The hook is static and refers to locals of this test; left set, a later scan would call it
    // after they are gone.
    TPumpsBaseInfo::RegisterArea = nullptr;

    EXPECT_EQ(Idents(list), expected);
    EXPECT_EQ(added, expected);
    QStringList expectedAreas;
    // Each maker's two areas stay together, in the order of its ini lines: M00 Pierwszy 1, M00
    // Drugi 2, then those of M01.
    for (const QString& ident : expected)
        expectedAreas << ident + QStringLiteral(" Pierwszy 1") << ident + QStringLiteral(" Drugi 2");
    EXPECT_EQ(areas, expectedAreas);
    EXPECT_TRUE(onCallingThread);
}

// The sample makers' tables are opened on the reading threads.
TEST_F(ScanTest, SampleMakersCountThePumpsOfTheirTablesAndActivateGroupsOnTheCallingThread)
{
    const QString sample = QStringLiteral(TARSIL_BINARY_DIR "/data");
    if (!QDir(sample).exists())
        GTEST_SKIP() << "no sample data built";
    QStringList groups;
    QThread* const scanning = QThread::currentThread();
    bool onCallingThread = true;
    TPumpsBaseInfo::ActivateTypeGroup = [&](const QString& group) {
        groups << group;
        onCallingThread = onCallingThread && QThread::currentThread() == scanning;
    };
    TProducenci list, again;
    ScanProducers(sample, list);
    // Cleared before the second scan, so groups holds the first scan's calls only, and the second
    // scan shows that the list does not depend on the hook.
    TPumpsBaseInfo::ActivateTypeGroup = nullptr;
    ScanProducers(sample, again);

    EXPECT_EQ(Idents(again), Idents(list));
    EXPECT_FALSE(groups.isEmpty());
    EXPECT_TRUE(onCallingThread);
    int withPumps = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const TBaseInfo* pumps = list.GetProducent(i)->GetBaseInfo(QStringLiteral("PUMPS"));
        if (!pumps)
            continue;
        // Counts again from the table itself, so PumpCount is checked against the file and not
        // against the scan's own result.
        TTable a;
        a.SetTableName(pumps->GetFilePath(QStringLiteral("A")));
        a.Open();
        EXPECT_EQ(list.GetProducent(i)->PumpCount(), a.RecordCount()) << list.GetProducent(i)->GetIdent().toStdString();
        withPumps += a.RecordCount() > 0;
    }
    // At least two makers must have pumps; with empty tables the comparisons above would hold as 0
    // against 0 and prove nothing.
    EXPECT_GT(withPumps, 1);
}

TEST_F(ScanTest, OnlyMarkedProducerFilesBecomeMakers)
{
    // Case matters for the marker but not for the type: "producer" passes, ";vuxnorm file" does
    // not. The marker also has to start the line, so one leading blank is enough to reject the
    // file.
    const struct {
        const char* name;
        QStringList lines;
        bool maker;
    } cases[] = {
        {"lower_type", {";VUXNORM FILE", "[MAIN]", "Type=producer", "[Producer Data]", "Ident=LOW"}, true},
        {"no_marker", {"; VUX FILE", "[MAIN]", "Type=PRODUCER", "[Producer Data]", "Ident=NOM"}, false},
        {"blank_before", {" ;VUXNORM FILE", "[MAIN]", "Type=PRODUCER", "[Producer Data]", "Ident=BLK"}, false},
        {"lower_marker", {";vuxnorm file", "[MAIN]", "Type=PRODUCER", "[Producer Data]", "Ident=LMK"}, false},
        {"other_type", {";VUXNORM FILE", "[MAIN]", "Type=PUMPS", "[Producer Data]", "Ident=OTH"}, false},
    };
    for (const auto& c : cases) {
        // A new folder per case, since a maker left from one case would be counted in the next.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("dane/m"));
        WriteCp1250(folder + QStringLiteral("/m.vux"), c.lines);
        TProducenci list;
        ScanProducers(dir.filePath(QStringLiteral("dane")), list);
        EXPECT_EQ(list.Count(), c.maker ? 1 : 0) << c.name;
    }
}

TEST_F(ScanTest, DescriptionInTheDataFolderItselfIsFound)
{
    WriteCp1250(data + QStringLiteral("/sam.vux"),
                {";VUXNORM FILE", "[MAIN]", "Type=PRODUCER", "[Producer Data]", "Ident=SAM"});
    TProducenci list;
    ScanProducers(data, list);
    // Stops here on an empty list, because the next line reads entry 0.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetProducent(0)->GetDir(), QDir::cleanPath(data));
}

// A readable description of the producer type without an Ident still gets an entry, unlike a
// damaged one, which is left out.
TEST_F(ScanTest, MakerWithoutIdentIsListedAsInvalid)
{
    WriteCp1250(data + QStringLiteral("/x/x.vux"), {";VUXNORM FILE", "[MAIN]", "Type=PRODUCER", "[Producer Data]"});
    TProducenci list;
    ScanProducers(data, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.GetProducent(0)->Valid());
    EXPECT_FALSE(list.GetProducent(0)->Active());
}

TEST_F(ScanTest, EmptyOrMissingDataFolderGivesNoMakers)
{
    TProducenci list;
    ScanProducers(data, list);
    // This folder is never created. The list is the one from the scan before, so neither scan may
    // add to it.
    ScanProducers(root.filePath(QStringLiteral("nie_ma")), list);
    EXPECT_EQ(list.Count(), 0);
}

TEST(SaveLanguage, WritesTheLanguageInUpperCase)
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("JVW.INI")));
    // A global pointer to a local, so it is reset below before ini goes out of scope.
    JvwIni = &ini;
    LoadLanguage(QStringLiteral("en"));
    SaveLanguage();
    JvwIni = nullptr;
    EXPECT_EQ(ini.ReadString(QStringLiteral("Opcje"), QStringLiteral("Język"), {}), QStringLiteral("EN"));
}

TEST(HelpRouting, ContextsGoToTheirModuleHelpFiles)
{
    // Neighbouring numbers show where a module's contexts start and stop: 49 gives no file but 50
    // does, 60 does but 61 does not. The leading digit alone does not decide, as 5 gives none
    // while 50 does.
    const struct {
        int context;
        const char* file;
    } cases[] = {
        {6720, "TarsilDorvent.hlp"}, {5, ""},  {99, ""},  {60, "TarsilZORV.hlp"}, {604, "TarsilZORV.hlp"},
        {50, "TarsilZORV.hlp"},      {49, ""}, {61, ""}, {661, "TarsilPelvon.hlp"}, {68, "TarsilKestrol.hlp"},
        {8123, "Siec.hlp"},          {15, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModuleHelpFile(c.context), QString::fromLatin1(c.file)) << c.context;
}
