// The tanks database description and its catalogue tree.
#include "CatalogueFixture.h"
#include "makers/Producenci.h"
#include "makers/ZbOLInfo.h"
#include "makers/ZbiorBaseInfo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object and so its own temporary folder, which means the zb.ini of
// one test can't reach another.
class ZbiorBaseInfoTest : public ::testing::Test {
protected:
    // Writes the lines as zb.ini and loads them from disk. The description lies in dir_, so a
    // relative entry such as "P=p.dbf" is expected to resolve to dir_/p.dbf.
    std::unique_ptr<TZbiorBaseInfo> Description(const QStringList& lines)
    {
        WriteTextFile(dir_.filePath("zb.ini"), lines);
        auto info = std::make_unique<TZbiorBaseInfo>();
        info->Load(dir_.filePath("zb.ini"));
        return info;
    }

    // Items are counted from 1. The cast is to a reference, so a node with data of another type
    // throws std::bad_cast and fails the test.
    static const TZbOLInfo& Node(const TOutline& outline, int index)
    {
        return dynamic_cast<const TZbOLInfo&>(*outline.Items(index).Data);
    }

    QTemporaryDir dir_;
};

TEST_F(ZbiorBaseInfoTest, IsRegisteredUnderTanks)
{
    const auto info = TProducenci::CreateBInfo("TANKS");
    ASSERT_NE(dynamic_cast<TZbiorBaseInfo*>(info.get()), nullptr);
    EXPECT_EQ(info->GetKind(), "TANKS");
    EXPECT_TRUE(dynamic_cast<TBaseInfo&>(*info).HasOutline());
}

TEST_F(ZbiorBaseInfoTest, StructureNodesSelectByLevelAndIgnoreFldName)
{
    // Each node leads to the section named by its path: Z1 to [STRUCTURE:Z1], K below it to
    // [STRUCTURE:Z1\K], and "\INNE" from there to [INNE]. That gives four nodes in depth order. Z1
    // has no /VALUE, so its key is the value, while K shows K7. The field follows the depth, ID1
    // then ID2, whatever /FLDNAME says.
    auto info = Description({"[FILES]", "P=p.dbf", "[STRUCTURE]", "Z1=Zbiornik|/FLDNAME=X /T=TT /G=r.dxf /CH=c /ZDJ=z",
                             "[STRUCTURE:Z1]", "K=Komora|/VALUE=K7", "[STRUCTURE:Z1\\K]", "\\INNE=Inne",
                             "[INNE]", "I=Dodatek"});
    TOutline outline;
    info->FillOutline(outline);
    EXPECT_TRUE(outline.FixedPitch());
    ASSERT_EQ(outline.ItemCount(), 4);
    EXPECT_EQ(outline.Items(1).Text, "Z1       Zbiornik");
    const TZbOLInfo& z1 = Node(outline, 1);
    EXPECT_TRUE(z1.HasField);
    EXPECT_EQ(z1.FldName, "ID1");
    EXPECT_EQ(z1.Value.toString(), "Z1");
    EXPECT_EQ(z1.Typ, "TT");
    EXPECT_EQ(z1.Rys, "r.dxf");
    EXPECT_EQ(z1.Char, "c");
    EXPECT_EQ(z1.Zdj, "z");
    EXPECT_EQ(outline.Items(2).Text, "K7       Komora");
    EXPECT_EQ(Node(outline, 2).FldName, "ID2");
    EXPECT_EQ(Node(outline, 2).Value.toString(), "K7");
    // a section that is not a structure section: caption only, no value
    EXPECT_EQ(outline.Items(4).Text, "Dodatek");
    EXPECT_EQ(outline.Items(4).Parent, 3);
    EXPECT_FALSE(Node(outline, 4).HasField);
    EXPECT_FALSE(Node(outline, 4).Value.isValid());
    EXPECT_EQ(info->GetFilePath("P"), dir_.filePath("p.dbf"));
}

TEST_F(ZbiorBaseInfoTest, LevelZeroSectionsRestrictNothing)
{
    auto info = Description({"[STRUCTURE]", "Z1=Zbiornik"});
    TOutline outline;
    // Called directly rather than through FillOutline, to pass the zeros. The value is still
    // filled in, so HasField alone tells that the node restricts nothing.
    info->BuildOutline(outline, 0, 0, "STRUCTURE");
    ASSERT_EQ(outline.ItemCount(), 1);
    EXPECT_FALSE(Node(outline, 1).HasField);
    EXPECT_EQ(Node(outline, 1).Value.toString(), "Z1");
}

TEST_F(ZbiorBaseInfoTest, NoStructureGivesAnEmptyOutline)
{
    auto info = Description({"[FILES]", "P=p.dbf"});
    TOutline outline;
    info->FillOutline(outline);
    EXPECT_EQ(outline.ItemCount(), 0);
}

} // namespace
