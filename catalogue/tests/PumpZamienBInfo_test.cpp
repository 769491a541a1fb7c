// The replacement table of a maker: its description named by the pump
// description, the tree of other makers' pump families, the keys of a
// selected entry, the row filter and the names of the replacing pumps.
#include "CatalogueFixture.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "makers/PumpZamienBInfo.h"
#include "makers/PumpsBaseInfo.h"
#include "Settings.h"
#include "Table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PumpZamienBInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A maker "ZR" whose pump description has the given FILES lines.
    TProducent* Maker(const QStringList& files)
    {
        // The table has no rows but must exist, since loading a pump description whose A table
        // can't be found raises an error. The row type is spelled out because MakeTable takes rows
        // as maps too.
        MakeTable(Path("m/a.dbf"), PumpTableDefs(), std::vector<QVariantList>{});
        // The extra lines are appended last because "[FILES]" is the final section, so they fall
        // into it.
        WriteTextFile(Path("m/pumps.ini"), QStringList({"[MAIN]", "DriverId=PUMPS", "Type=PUMPS", "[FILES]", "A=a.dbf"}) + files);
        WriteMakerFile(Path("m/m.vux"), {"Ident=ZR"}, {"[BASES]", "PUMPS=pumps.ini"});
        ScanMakers(dir_.path(), makers_);
        // The maker belongs to makers_, which lives as long as the fixture. Anything but exactly
        // one maker found gives null, which the tests check before going on.
        return makers_.Count() == 1 ? makers_.GetProducent(0) : nullptr;
    }

    void WriteReplacements()
    {
        // Deeper sections are named by the path of keys joined with backslashes. S1 has a child
        // under OBCYPRODUCENT, while KR has no section and stays a leaf.
        WriteTextFile(Path("m/zam/zamien.ini"),
                      {"[FILES]", "A=zam_a.dbf", "[STRUCTURE]", "ZAM=Zamienniki", "[STRUCTURE:ZAM]", "OBCYPRODUCENT=Obcy",
                       "KR=Krajowy", "[STRUCTURE:ZAM\\OBCYPRODUCENT]", "S1=Seria 1", "[STRUCTURE:ZAM\\OBCYPRODUCENT\\S1]",
                       "50=DN 50"});
        MakeTable(Path("m/zam/zam_a.dbf"),
                  {{"PROD", ftString, 10}, {"ID1", ftString, 10}, {"ID2", ftString, 10}, {"NAZWA", ftString, 30},
                   {"POMPY", ftString, 60}},
                  std::vector<QVariantMap>{
                      {{"PROD", "OBCYPROD"}, {"ID1", "S1"}, {"ID2", "50"}, {"NAZWA", "Obca 50"}, {"POMPY", "A; B ;"}},
                      {{"PROD", "OBCYPROD"}, {"ID1", "S1"}, {"ID2", "65"}, {"NAZWA", "Obca 65"}, {"POMPY", "C"}},
                      {{"PROD", "KR"}, {"ID1", "S1"}, {"ID2", "50"}, {"NAZWA", "Krajowa"}, {"POMPY", "D"}}});
    }

    static QStringList Texts(const TOutline& outline)
    {
        // Outline items are numbered from 1. One ">" for each level puts the depth into the text,
        // so a single list comparison checks order, depth and caption.
        QStringList texts;
        for (int i = 1; i <= outline.ItemCount(); ++i)
            texts << QString(outline.Items(i).Level, u'>') + outline.Items(i).Text;
        return texts;
    }

    QTemporaryDir dir_;
    TProducenci makers_;
};

} // namespace

TEST_F(PumpZamienBInfoTest, MakerWithoutAnExistingZamienFileHasNoReplacements)
{
    EXPECT_EQ(CreateZamienInfo(nullptr), nullptr);
    TProducent* without = Maker({});
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(CreateZamienInfo(without), nullptr);
}

TEST_F(PumpZamienBInfoTest, MissingZamienFileGivesNoReplacements)
{
    // The description names a file that was not written. The result is null, just as when the line
    // is absent, and not an error.
    TProducent* maker = Maker({"Zamien=zam\\brak.ini"});
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(CreateZamienInfo(maker), nullptr);
}

TEST_F(PumpZamienBInfoTest, TreeShowsCaptionsFirstAndPaddedKeysBelow)
{
    WriteReplacements();
    TProducent* maker = Maker({"Zamien=zam\\zamien.ini"});
    ASSERT_NE(maker, nullptr);
    const auto info = CreateZamienInfo(maker);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetKind(), QStringLiteral("ZAMIEN"));
    TOutline outline;
    info->FillOutline(outline);
    EXPECT_TRUE(outline.FixedPitch());
    // Below the first level a key is padded to eight characters and followed by a blank, so "S1"
    // is followed by seven blanks. A longer key such as OBCYPRODUCENT is shown whole.
    EXPECT_EQ(Texts(outline), QStringList({">Zamienniki", ">>OBCYPRODUCENT Obcy", ">>>S1       Seria 1",
                                           ">>>>50       DN 50", ">>KR       Krajowy"}));
    // The keys of an entry are its first eight characters, level 2 down.
    EXPECT_EQ(ZamienKeys(outline, 1), QStringList());
    // Item 4 sits on level 4, so it yields three keys, one for each level from 2 to its own. Item
    // 5 on level 2 yields one, and item 1 none. The padding stays in the keys.
    EXPECT_EQ(ZamienKeys(outline, 4), QStringList({"OBCYPROD", "S1      ", "50      "}));
    EXPECT_EQ(ZamienKeys(outline, 5), QStringList({"KR      "}));

    TTable table;
    table.SetTableName(info->GetFilePath(QStringLiteral("A")));
    table.Open();
    // Collects the names of the rows that pass, in table order. The keys are compared in turn with
    // PROD, ID1 and ID2, and a padded "S1" matches the stored one.
    const auto passing = [&](const QStringList& keys) {
        QStringList names;
        for (table.First(); !table.Eof(); table.Next())
            if (ZamienRowMatches(table, keys))
                names << table.FieldByName(QStringLiteral("NAZWA"))->AsString();
        return names;
    };
    EXPECT_EQ(passing({}), QStringList({"Obca 50", "Obca 65", "Krajowa"}));   // first level: every row
    // A key longer than eight characters compares by its first eight.
    EXPECT_EQ(passing(ZamienKeys(outline, 2)), QStringList({"Obca 50", "Obca 65"}));
    // Obca 65 fails on ID2 and Krajowa on PROD, which leaves one row.
    EXPECT_EQ(passing(ZamienKeys(outline, 4)), QStringList({"Obca 50"}));
    // The first three keys fit the Krajowa row, so it is the fourth alone that turns it away.
    EXPECT_EQ(passing({"KR", "S1", "50", "X"}), QStringList());   // no field ID3: no row
}

TEST_F(PumpZamienBInfoTest, PompyValueListsEachNameOnceTrimmed)
{
    // Names keep the order of their first appearance. Trimming comes before the comparison, empty
    // parts between semicolons are dropped, and a blank inside a name, as in "Pompa 1", stays.
    const struct {
        const char* pompy;
        QStringList names;
    } cases[] = {
        {" A ; B ;", {"A", "B"}},
        {"A;;B;A", {"A", "B"}},
        {"  ", {}},
        {"", {}},
        {"Pompa 1", {"Pompa 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pompy);
        EXPECT_EQ(ReplacingPumpNames(QString::fromLatin1(c.pompy)), c.names);
    }
}
