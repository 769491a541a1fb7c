// The fittings database description: its group tree from table A.
#include "CatalogueFixture.h"
#include "FittingsFixture.h"
#include "makers/Outline.h"
#include "makers/PipInfoU.h"
#include "makers/Producenci.h"
#include "Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PipesBaseInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // BaseKindList is global, so it is set before each test and no test depends on what
        // another left in it.
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    }

    // Expects the scan to put its maker at position 0 of the empty list. The cast gives null if
    // the PIPES description is of another class. The pointer is borrowed from list_ and must not
    // be deleted.
    TPipesBaseInfo* FixtureMaker()
    {
        ScanFittingsMaker(dir_.path(), list_);
        return dynamic_cast<TPipesBaseInfo*>(list_.GetProducent(0)->GetBaseInfo("PIPES"));
    }

    // A description without a maker whose table A holds these (At1, At2, Element) rows.
    std::unique_ptr<TPipesBaseInfo> Rows(const std::vector<QVariantList>& rows)
    {
        // Both files must be written before Load, which finds the table through the ini file. The
        // names are fixed, so a second call in one test would overwrite the first table.
        WriteTextFile(dir_.filePath("arm.ini"), {"[FILES]", "A=a.dbf"});
        MakeTable(dir_.filePath("a.dbf"), {{"AT1", ftString, 24}, {"AT2", ftString, 24}, {"ELEMENT", ftString, 20}},
                  rows);
        auto info = std::make_unique<TPipesBaseInfo>();
        info->Load(dir_.filePath("arm.ini"));
        return info;
    }

    // "text:group:level" of every line of the tree.
    static QStringList Lines(const TOutLineSym& tree)
    {
        // For example "Stalowe:2:2" is the text Stalowe, group number 2, two levels below the
        // root, which itself has group 0 and level 0.
        QStringList lines;
        for (int i = 0; i < tree.Count(); ++i)
            lines << QStringLiteral("%1:%2:%3").arg(tree.Strings(i), tree.Objects(i)->Text).arg(tree.GetLevel(i));
        return lines;
    }

    // Declared before list_, so it is destroyed after it: the folder is removed only when the
    // makers read from it are gone.
    QTemporaryDir dir_;
    TProducenci list_;
};

TEST_F(PipesBaseInfoTest, IsRegisteredUnderPipes)
{
    const auto info = TProducenci::CreateBInfo("PIPES");
    // The cast gives null both for a missing object and for one of another class, so the lines
    // below can use info.
    ASSERT_NE(dynamic_cast<TPipesBaseInfo*>(info.get()), nullptr);
    EXPECT_EQ(info->GetKind(), "PIPES");
    EXPECT_TRUE(dynamic_cast<TBaseInfo&>(*info).HasOutline());
}

TEST(OutLineSymTest, ChildGoesAfterTheParentsLastDescendant)
{
    TOutLineSym tree;
    // On an empty tree the parent index 0 refers to nothing yet, and the first line becomes the
    // root at level 0.
    EXPECT_EQ(tree.AddChild(0, "root", nullptr), 0);
    EXPECT_EQ(tree.AddChild(0, "a", nullptr), 1);
    EXPECT_EQ(tree.AddChild(1, "a1", nullptr), 2);
    EXPECT_EQ(tree.AddChild(0, "b", nullptr), 3);
    EXPECT_EQ(tree.AddChild(1, "a2", nullptr), 3);   // before b, which moves down
    // a1 at index 2 has no children yet, so a11 goes right behind it at 3 and pushes a2 to 4 and b
    // to 5. An index returned earlier is therefore good only until the next insertion before it: b
    // was added at 3.
    EXPECT_EQ(tree.AddChild(2, "a11", nullptr), 3);
    const QStringList texts{"root", "a", "a1", "a11", "a2", "b"};
    const std::vector<int> levels{0, 1, 2, 3, 2, 1};
    ASSERT_EQ(tree.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tree.Strings(i), texts[i]);
        EXPECT_EQ(tree.GetLevel(i), levels[size_t(i)]) << i;
    }
    // With six lines the last valid index is 5.
    EXPECT_THROW(tree.GetLevel(6), Exception);
    EXPECT_THROW(tree.AddChild(-1, "x", nullptr), Exception);
}

TEST_F(PipesBaseInfoTest, GroupRowsFormTheTreeInDisplayOrder)
{
    TPipesBaseInfo* info = FixtureMaker();
    ASSERT_NE(info, nullptr);
    // rows (1, 0), (2, 1), (3, 0), (4, 2); element rows stay out
    EXPECT_EQ(Lines(info->Tree()),
              QStringList({"Krótka MK:0:0", "Rury:1:1", "Stalowe:2:2", "Cienkie:4:3", "Zawory:3:1"}));
    EXPECT_EQ(info->Tree().Objects(0)->Producent(), list_.GetProducent(0));
    EXPECT_EQ(info->Tree().Objects(3)->BaseInfo(), info);
}

TEST_F(PipesBaseInfoTest, FillOutlineCopiesTheTree)
{
    TPipesBaseInfo* info = FixtureMaker();
    TOutline outline;
    list_.GetProducent(0)->FillOutline(outline, "PIPES");
    ASSERT_EQ(outline.ItemCount(), 5);
    // The outline counts from 1 and uses 0 for the parent of its top lines, so line i of the tree
    // becomes item i + 1.
    ASSERT_EQ(outline.Children(0), std::vector<int>{1});
    EXPECT_EQ(outline.Items(1).Text, "Krótka MK");
    EXPECT_EQ(outline.Children(1), std::vector<int>({2, 5}));
    EXPECT_EQ(outline.Items(4).Text, "Cienkie");
    EXPECT_EQ(outline.Items(4).Parent, 3);
    EXPECT_EQ(outline.Items(4).Level, 4);   // the root is a top line, level 1
    const auto& node = dynamic_cast<const TPipeTreeNodeObj&>(*outline.Items(4).Data);
    EXPECT_EQ(node.Text, "4");
    EXPECT_EQ(node.BaseInfo(), info);
    EXPECT_NE(&node, info->Tree().Objects(3));   // the outline owns its own objects
}

TEST(PipeGroupNumberTest, DigitsOnlyAfterTrimming)
{
    // The result is text and not an integer: leading zeros go, a lone 0 stays, and a number too
    // long for 64 bits comes through whole. A sign, a letter or a blank between digits gives an
    // empty string.
    const std::vector<std::pair<QString, QString>> cases = {
        {"12", "12"}, {" 12 ", "12"}, {"007", "7"}, {"0", "0"}, {"E", ""}, {"", ""}, {"  ", ""},
        {"1a", ""}, {"-1", ""}, {"1 2", ""}, {"99999999999999999999999", "99999999999999999999999"}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(PipeGroupNumber(text), number) << text.toStdString();
}

TEST_F(PipesBaseInfoTest, BlanksAroundDigitsMakeAGroupAndLettersAnElement)
{
    // The parent " 12" of the last row finds the group written " 12 ", so both columns are trimmed
    // before they are matched. The root's text is empty here because the description has no maker
    // to name it.
    auto info = Rows({{" 12 ", "0", "Dwanaście"}, {"E", "12", "Element"}, {"7", " 12", "Siedem"}});
    EXPECT_EQ(Lines(info->Tree()), QStringList({":0:0", "Dwanaście:12:1", "Siedem:7:2"}));
}

TEST_F(PipesBaseInfoTest, GroupWhoseParentComesLaterStaysUnderTheCurrentParent)
{
    // Rows are placed in the order read, and a line already placed is not moved: C stays under A
    // even after its parent 9 turns up.
    auto info = Rows({{"1", "0", "A"}, {"2", "1", "B"}, {"3", "9", "C"}, {"9", "0", "D"}, {"5", "9", "E"}});
    // 3 lands under 2's parent 1; 9 goes to the root; 5 under 9
    EXPECT_EQ(Lines(info->Tree()), QStringList({":0:0", "A:1:1", "B:2:2", "C:3:2", "D:9:1", "E:5:2"}));
}

TEST_F(PipesBaseInfoTest, HugeGroupNumbersAllocateNothingAndStillLink)
{
    // 2147483648 is one more than a signed 32-bit integer holds, so the second row finds its
    // parent only if the numbers are kept whole.
    auto info = Rows({{"999999999999", "0", "Duża"}, {"2147483648", "999999999999", "Większa"}});
    EXPECT_EQ(Lines(info->Tree()), QStringList({":0:0", "Duża:999999999999:1", "Większa:2147483648:2"}));
}

TEST_F(PipesBaseInfoTest, DamagedTableARaisesDatabaseErrors)
{
    WriteTextFile(dir_.filePath("arm.ini"), {"[FILES]", "A=brak.dbf"});
    // Each case loads into a new object, so a load that stopped half way cannot affect the next
    // one.
    TPipesBaseInfo missing;
    EXPECT_THROW(missing.Load(dir_.filePath("arm.ini")), EDatabaseError);

    WriteTextFile(dir_.filePath("bez.ini"), {"[FILES]", "A=bez.dbf"});
    // The table opens, but it has neither AT2 nor ELEMENT, so the error comes from the missing
    // fields.
    MakeTable(dir_.filePath("bez.dbf"), {{"AT1", ftString, 4}, {"NAZWA", ftString, 10}}, std::vector<QVariantList>{});
    TPipesBaseInfo noFields;
    EXPECT_THROW(noFields.Load(dir_.filePath("bez.ini")), EDatabaseError);

    WriteTextFile(dir_.filePath("zly.ini"), {"[FILES]", "A=zly.dbf"});
    WriteBytes(dir_.filePath("zly.dbf"), QByteArray("\x03\x7b\x01\x01\xff\xff\xff\x7f", 8));
    TPipesBaseInfo damaged;
    EXPECT_THROW(damaged.Load(dir_.filePath("zly.ini")), Exception);
}

TEST_F(PipesBaseInfoTest, MissingDetailTableStopsTheLoading)
{
    WriteTextFile(dir_.filePath("arm.ini"), {"[FILES]", "A=a.dbf", "H=brak_h.dbf"});
    // Table A is present with all its fields and merely empty, so the error can come only from
    // table H.
    MakeTable(dir_.filePath("a.dbf"), {{"AT1", ftString, 4}, {"AT2", ftString, 4}, {"ELEMENT", ftString, 10}},
              std::vector<QVariantList>{});
    TPipesBaseInfo info;
    EXPECT_THROW(info.Load(dir_.filePath("arm.ini")), EDatabaseError);
}

} // namespace
