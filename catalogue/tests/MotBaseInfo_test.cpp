// The motor database description: index preparation, type groups, the
// motor structure tree and the join query.
#include "CatalogueFixture.h"
#include "makers/MotBaseInfo.h"
#include "makers/MotOLInfo.h"
#include "MotorDatabaseFixture.h"
#include "makers/Producenci.h"
#include "makers/PumpsBaseInfo.h"
#include "Settings.h"
#include "Table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test writes a small maker into its own temporary folder and reads it back through the real
// scan. The hook set in SetUp collects the activated type groups in groups_, in the order they
// arrive.
class MotBaseInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        TPumpsBaseInfo::ActivateTypeGroup = [this](const QString& group) { groups_ << group; };
    }
    // The hook is static and has captured this fixture, so if it stayed set, a later test that
    // loads a description would append to a groups_ that no longer exists.
    void TearDown() override { TPumpsBaseInfo::ActivateTypeGroup = nullptr; }

    TMotBaseInfo* Maker(const QString& ident = "MK")
    {
        // The files must be on disk before the scan. The folder holds nothing else, so the maker
        // just written is number 0. A description of another class comes back as null.
        WriteMotorMaker(dir_.path(), ident);
        ScanMakers(dir_.path(), list_);
        return dynamic_cast<TMotBaseInfo*>(list_.GetProducent(0)->GetBaseInfo("MOTORS"));
    }

    static const TMotOLInfo& Node(const TOutline& outline, int index)
    {
        // Outline items are numbered from 1. The cast is to a reference, so a node carrying other
        // data throws std::bad_cast instead of giving a null to read through.
        return dynamic_cast<const TMotOLInfo&>(*outline.Items(index).Data);
    }

    // Whether a table on that file opens on that index.
    bool OpensOnIndex(const QString& file, const QString& index)
    {
        // The path is fixed to the MK folder, so this answers only for the maker written under the
        // default ident.
        TTable table;
        table.SetTableName(dir_.filePath("MK/" + file));
        table.SetIndexName(index);
        try {
            table.Open();
        } catch (const EDatabaseError&) {
            return false;
        }
        return true;
    }

    // Declared before list_ and so destroyed after it: the folder outlasts the makers read from
    // it.
    QTemporaryDir dir_;
    TProducenci list_;
    QStringList groups_;
};

TEST_F(MotBaseInfoTest, IsRegisteredUnderMotorsAndAnswersPumpsAsItsKind)
{
    const auto info = TProducenci::CreateBInfo("MOTORS");
    ASSERT_NE(dynamic_cast<TMotBaseInfo*>(info.get()), nullptr);
    EXPECT_EQ(info->GetKind(), "PUMPS");
    EXPECT_TRUE(dynamic_cast<TBaseInfo&>(*info).HasOutline());
}

TEST_F(MotBaseInfoTest, FilesPassPreparesIndexesByKey)
{
    ASSERT_NE(Maker(), nullptr);
    EXPECT_TRUE(OpensOnIndex("A_MK.DBF", "A_ID"));
    EXPECT_TRUE(OpensOnIndex("A_MK.DBF", "NAZWA"));
    EXPECT_TRUE(OpensOnIndex("M_MK.DBF", "M_ID"));
    EXPECT_TRUE(OpensOnIndex("siln_t.dbf", "TYP_ID"));
    EXPECT_TRUE(OpensOnIndex("siln_war.dbf", "ID"));
    EXPECT_TRUE(OpensOnIndex("siln_l.dbf", "IDS"));    // "links" in lower case
    EXPECT_FALSE(OpensOnIndex("inna.dbf", "A_ID"));    // "a" in lower case is not table A
}

TEST_F(MotBaseInfoTest, TypeGroupsAfterTheFirstSlash)
{
    Maker();
    // What stands before the first slash is dropped: "X/Y/Z" gives Y and Z, while "/X" has nothing
    // before its slash and gives X.
    EXPECT_EQ(groups_, QStringList({"Y", "Z", "X"}));   // "X/Y/Z" then "/X"
}

TEST_F(MotBaseInfoTest, StructureTreeWithAnIncludedGroup)
{
    TMotBaseInfo* info = Maker();
    TOutline outline;
    info->FillOutline(outline);
    EXPECT_TRUE(outline.FixedPitch());
    ASSERT_EQ(outline.ItemCount(), 4);
    // The code is padded to nine columns, three letters and six blanks here, one digit and eight
    // blanks for "2" below, so the descriptions line up only in a fixed-pitch font.
    EXPECT_EQ(outline.Items(1).Text, "E3F      Trójfazowe");
    const TMotOLInfo& e3f = Node(outline, 1);
    EXPECT_EQ(e3f.Typ, "E3F");
    EXPECT_EQ(e3f.Zdj, "F3");
    EXPECT_EQ(e3f.Char, "C3");
    EXPECT_EQ(e3f.Rys, "r");
    EXPECT_EQ(e3f.Ob, 2);
    EXPECT_EQ(e3f.Color, 255);
    EXPECT_EQ(e3f.FldName, "ID1");
    EXPECT_TRUE(e3f.HasField);
    EXPECT_EQ(e3f.Value.toString(), "E3F");
    EXPECT_EQ(outline.Items(2).Text, "2        Dwubiegunowe");
    EXPECT_EQ(Node(outline, 2).FldName, "ID2");
    EXPECT_EQ(Node(outline, 2).Color, -1);
    // ^<GRUPY>.K: read from GRUPY, its children from GRUPY:K
    EXPECT_EQ(outline.Items(3).Text, "Kołnierzowe");
    EXPECT_EQ(Node(outline, 3).FldName, "ID4");
    EXPECT_EQ(outline.Items(4).Text, "Kołnierz B5");
    EXPECT_EQ(outline.Items(4).Parent, 3);
    // A node without a field still carries its value, so HasField has to be asked before the value
    // is used as a condition.
    EXPECT_FALSE(Node(outline, 4).HasField);
    EXPECT_EQ(Node(outline, 4).Value.toString(), "B5");
}

TEST_F(MotBaseInfoTest, LevelZeroBuildRestrictsNoField)
{
    TMotBaseInfo* info = Maker();
    TOutline outline;
    // This starts at the children of E3F. The node that restricts ID2 in the full tree has the
    // same text here but no field, because the build begins at level 0.
    info->BuildOutline(outline, 0, 0, "STRUCTURE:E3F");
    ASSERT_EQ(outline.ItemCount(), 1);
    EXPECT_EQ(outline.Items(1).Text, "2        Dwubiegunowe");
    EXPECT_FALSE(Node(outline, 1).HasField);
}

TEST_F(MotBaseInfoTest, BuildSQLJoinsTheMakersTables)
{
    TMotBaseInfo* info = Maker("SEDRN");
    QString sql;
    info->BuildSQL("M.M_PZN >= :PMIN", "*", sql);
    EXPECT_EQ(sql, "SELECT *\r\nFROM \"A_SEDRN.DBF\" A, \"M_SEDRN.DBF\" M\r\nWHERE  A.M_ID = M.M_ID\r\n"
                   "AND M.M_PZN >= :PMIN");
    // A condition of blanks alone counts as none: the SELECT, FROM and WHERE lines remain, with no
    // AND left hanging.
    info->BuildSQL(" \t\r\n ", "*", sql);
    EXPECT_EQ(sql.split("\r\n").size(), 3);
    // The first condition comes without AND and is given one; the second brings its own and is not
    // given another.
    info->BuildSQLFromList({"A.ID1 = :T", "AND A.ID2 = :P"}, "A.NAZWA", sql);
    EXPECT_EQ(sql, "SELECT A.NAZWA\r\nFROM \"A_SEDRN.DBF\" A, \"M_SEDRN.DBF\" M\r\nWHERE  A.M_ID = M.M_ID\r\n"
                   "AND A.ID1 = :T\r\nAND A.ID2 = :P");
    info->BuildSQLFromList({}, "*", sql);
    EXPECT_FALSE(sql.contains("AND"));
}

TEST_F(MotBaseInfoTest, IdentThatWouldChangeTheStatementIsRefused)
{
    // The ident becomes part of the quoted file names in the FROM line, where a quote would end
    // the name early and a slash or backslash would lead to another folder.
    for (const QString ident : {"A\"B", "..\\X", "a/b"}) {
        TProducent maker(ident, dir_.path());
        TMotBaseInfo info;
        info.SetProducent(&maker);
        QString sql;
        EXPECT_THROW(info.BuildSQL({}, "*", sql), EDatabaseError) << ident.toStdString();
    }
}

TEST(IsBlankTextTest, BlanksTabsAndLineBreaksOnly)
{
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText(" \t\r\n"));
    EXPECT_FALSE(IsBlankText(" x "));
}

TEST_F(MotBaseInfoTest, MissingTableStopsTheLoading)
{
    WriteTextFile(dir_.filePath("s.ini"), {"[FILES]", "T=brak.dbf"});
    TMotBaseInfo info;
    // The file named under [FILES] was never written, so the error has to come out of Load itself
    // and not wait for the first query.
    EXPECT_THROW(info.Load(dir_.filePath("s.ini")), EDatabaseError);
}

} // namespace
