// The pump database description: index preparation, type groups, working
// areas and the catalogue trees.
#include "CatalogueFixture.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "makers/PumpsBaseInfo.h"
#include "Settings.h"
#include "Table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PumpsBaseInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    }
    void TearDown() override
    {
        // These hooks are static and outlive a test. The lambdas set by the loading test refer to
        // its local lists, so a later load in another test would write into destroyed objects if
        // they stayed.
        TPumpsBaseInfo::ActivateTypeGroup = nullptr;
        TPumpsBaseInfo::RegisterArea = nullptr;
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A description file alone, loaded without a maker.
    std::unique_ptr<TPumpsBaseInfo> Description(const QStringList& lines)
    {
        WriteTextFile(Path("p/pumps.ini"), lines);
        // The description is loaded directly, without a scan for makers, so a test needs no tables
        // unless its lines name them.
        auto info = std::make_unique<TPumpsBaseInfo>();
        info->Load(Path("p/pumps.ini"));
        return info;
    }

    // Node texts and field names, children indented by two blanks.
    static QStringList Dump(const TOutline& tree, int parent = 0, const QString& indent = {})
    {
        QStringList lines;
        for (int i : tree.Children(parent)) {
            // The cast is not checked, so each node dumped must carry a TPumpOLInfo. A node with
            // null data has to be gone from the tree before Dump is called.
            const auto* info = dynamic_cast<const TPumpOLInfo*>(tree.Items(i).Data.get());
            lines << indent + tree.Items(i).Text + " [" + info->FldName + "]";
            lines += Dump(tree, i, indent + "  ");
        }
        return lines;
    }

    QTemporaryDir dir_;
};

// An entry is a key, a caption and, after "|", options of the form /NAME=value. Children stand in
// a section named by the path of keys above them, so "40" hangs below S1 and A. S2 has no such
// section and is a leaf.
const QStringList kStructure = {
    "[STRUCTURE]", "S1=Seria jeden|/T=T1", "S2=Seria dwa",
    "[STRUCTURE:S1]", "A=Typ A|/ZDJ=\\foto\\a.jpg /STOP=1 /COLOR=255",
    "[STRUCTURE:S1\\A]", "40=Rozmiar 40",
};

TEST_F(PumpsBaseInfoTest, StructRootGivesOneRootAboveTheStructure)
{
    auto info = Description(QStringList{"[STRUCT_ROOT]", "_ROOT_=Katalog|/FLDNAME=_ROOT_"} + kStructure);
    TOutline tree;
    // The callback picks the image of each node: 7 for the root, 0 without a photo and 3 with one.
    // Entry A has a photo, so 3 is expected for it below.
    info->FillTreeView(tree, 0, 1, "STRUCTURE", [](const TPumpsBaseInfo&, const TPumpOLInfo& node) {
        return node.FldName == "_ROOT_" ? 7 : node.Zdj.isEmpty() ? 0 : 3;
    });
    // The root doesn't use up a level: S1 below it still gets ID1, as it does when there is no
    // root.
    EXPECT_EQ(Dump(tree), QStringList({
                              "Katalog [_ROOT_]",
                              "  S1       Seria jeden [ID1]",
                              "    A        Typ A [ID2]",
                              "      40       Rozmiar 40 [ID3]",
                              "  S2       Seria dwa [ID1]",
                          }));
    ASSERT_EQ(tree.Children(0).size(), 1u);
    EXPECT_EQ(tree.Items(1).ImageIndex, 7);
    const int s1 = tree.Children(1)[0];
    const int a = tree.Children(s1)[0];
    EXPECT_EQ(tree.Items(a).ImageIndex, 3);
    const auto& node = dynamic_cast<const TPumpOLInfo&>(*tree.Items(a).Data);
    EXPECT_EQ(node.Zdj, "\\foto\\a.jpg");
    EXPECT_EQ(node.Stop, 1);
    EXPECT_EQ(node.Color, 255);
    EXPECT_TRUE(node.HasField);
    EXPECT_EQ(node.Value.toString(), "A");
    EXPECT_EQ(dynamic_cast<const TPumpOLInfo&>(*tree.Items(s1).Data).Typ, "T1");
    // Without a /COLOR option the node's colour is -1, which differs from a real colour of 0.
    EXPECT_EQ(dynamic_cast<const TPumpOLInfo&>(*tree.Items(s1).Data).Color, -1);
}

TEST_F(PumpsBaseInfoTest, WithoutStructRootTheStructureIsTheTop)
{
    auto info = Description(kStructure);
    TOutline tree;
    info->FillTreeView(tree, 0, 1, "STRUCTURE");
    EXPECT_EQ(Dump(tree), QStringList({
                              "S1       Seria jeden [ID1]",
                              "  A        Typ A [ID2]",
                              "    40       Rozmiar 40 [ID3]",
                              "S2       Seria dwa [ID1]",
                          }));
}

TEST_F(PumpsBaseInfoTest, OwnFieldNameStaysAndChildrenGoDeeper)
{
    // /FLDNAME replaces the field that the depth would give, and /VALUE replaces the key in the
    // text, even with slashes inside the value. The depth still counts, so the child gets ID2 and
    // not ID1.
    auto info = Description({"[STRUCTURE]", "S1=Seria|/FLDNAME=T.KONSTR /VALUE=/w_1/",
                             "[STRUCTURE:S1]", "A=Typ A"});
    TOutline tree;
    info->FillTreeView(tree, 0, 1, "STRUCTURE");
    EXPECT_EQ(Dump(tree), QStringList({"/w_1/    Seria [T.KONSTR]", "  A        Typ A [ID2]"}));
}

TEST_F(PumpsBaseInfoTest, GroupsHaveCaptionsOnlyUntilAnIncludeOfTheStructure)
{
    // A key starting with a backslash takes its children from the section of that name, here
    // WLASNE. The "^<STRUCTURE>.S1" key pulls in entry S1 of the structure with everything below
    // it.
    auto info = Description(kStructure + QStringList{
                                "[GRUPY]", "G1=Grupa jeden", "^<STRUCTURE>.S1=", "G2=  Grupa dwa  ",
                                "[GRUPY:G1]", "\\WLASNE=Własne",
                                "[WLASNE]", "X=Iks",
                            });
    TOutline tree;
    // Level 0 means captions without keys or fields. The included entry starts again at ID1 and
    // its children go on from there, but G2 after it is back to a plain caption, with the blanks
    // around it trimmed.
    info->FillTreeView(tree, 0, 0, "GRUPY");
    EXPECT_EQ(Dump(tree), QStringList({
                              "Grupa jeden []",
                              "  Własne []",
                              "    Iks []",
                              "S1       Seria jeden [ID1]",
                              "  A        Typ A [ID2]",
                              "    40       Rozmiar 40 [ID3]",
                              "Grupa dwa []",
                          }));
}

TEST_F(PumpsBaseInfoTest, OutlineKeepsTextsAndKnowsNoRoot)
{
    auto info = Description(kStructure + QStringList{"[STRUCT_ROOT]", "_ROOT_=Katalog|/FLDNAME=_ROOT_"});
    TOutline outline;
    // An old node without data. FillOutline must clear the outline first, or Dump would follow its
    // null pointer.
    outline.AddChildObject(0, "stare", nullptr);
    info->FillOutline(outline);
    EXPECT_TRUE(outline.FixedPitch());
    EXPECT_EQ(Dump(outline), QStringList({
                                 "S1       Seria jeden [ID1]",
                                 "  A        Typ A [ID2]",
                                 "    40       Rozmiar 40 [ID3]",
                                 "S2       Seria dwa [ID1]",
                             }));
    TOutline root;
    // Adding the level directly treats "_ROOT_" like any other key. The structure isn't hung below
    // it, as FillTreeView would do.
    info->AddOutlineLevel(root, 0, 1, "STRUCT_ROOT");
    EXPECT_EQ(Dump(root).first(), "Katalog [_ROOT_]");
    EXPECT_TRUE(root.Children(1).empty());   // "_ROOT_" is an ordinary key here
}

TEST_F(PumpsBaseInfoTest, MissingEntryGivesEmptyNodeWithoutChildren)
{
    // The include points to a section that doesn't exist. Its own subsection does exist and holds
    // Y, yet the failed include must not go down into it, so one node with empty text and field
    // remains.
    auto info = Description({"[GRUPY]", "^<NOWHERE>.X=", "[GRUPY:^<NOWHERE>.X]", "Y=never"});
    TOutline tree;
    info->FillTreeView(tree, 0, 0, "GRUPY");
    EXPECT_EQ(Dump(tree), QStringList({" []"}));
}

TEST_F(PumpsBaseInfoTest, CyclicSectionsRaiseInsteadOfRecursingForever)
{
    // The entry points back to its own section, so following it would never end. Both ways of
    // building a tree have to notice the cycle and raise EFormatError before the stack runs out.
    auto info = Description({"[GRUPY]", "\\GRUPY=Znowu"});
    TOutline tree;
    EXPECT_THROW(info->FillTreeView(tree, 0, 0, "GRUPY"), EFormatError);
    TOutline outline;
    EXPECT_THROW(info->AddOutlineLevel(outline, 0, 0, "GRUPY"), EFormatError);
}

TEST_F(PumpsBaseInfoTest, TypeGroupNamesAreTheTextsAfterSlashes)
{
    // Whatever stands before the first slash is dropped, so "X/Y/Z" gives Y and Z and "bez" gives
    // nothing. Empty parts from doubled or closing slashes are left out.
    const std::pair<QString, QStringList> cases[] = {
        {"/G1/G2/", {"G1", "G2"}},
        {"X/Y/Z", {"Y", "Z"}},
        {"/G1", {"G1"}},
        {"", {}},
        {"bez", {}},
        {"//G3//", {"G3"}},
    };
    for (const auto& [value, names] : cases)
        EXPECT_EQ(TypeGroupNames(value), names) << value.toStdString();
}

TEST_F(PumpsBaseInfoTest, LoadPreparesTablesCountsPumpsAndReadsGroupsAndAreas)
{
    const std::vector<TFieldDef> aDefs = PumpTableDefs();
    // The names are stored out of order on purpose: "Pompa 2" comes first, so finding "Pompa 1"
    // first later on proves that the NAZWA index sorts.
    MakeTable(Path("m/a.dbf"), aDefs,
              std::vector<QVariantMap>{{{"ID1", "S1"}, {"ID2", "A"}, {"NAZWA", "Pompa 2"}},
                                       {{"ID1", "S1"}, {"ID2", "A"}, {"NAZWA", "Pompa 1"}},
                                       {{"ID1", "S2"}, {"NAZWA", "Pompa 3"}}});
    MakeTable(Path("m/t.dbf"), {{"TYP_ID", ftString, 4}, {"GRUPA", ftString, 20}},
              {{"T1", "/G1/G2/"}, {"T2", "X/Y/Z"}});
    MakeTable(Path("m/h.dbf"), {{"H_ID", ftString, 4}}, {{"H1"}});
    MakeTable(Path("m/l.dbf"), aDefs, std::vector<QVariantList>{});
    // A.DBF is written in capitals though the file is a.dbf, and must still be found. The absent
    // file under Z and the empty G entry don't stop the load. FIELD in the areas section names the
    // column and isn't an area itself.
    WriteTextFile(Path("m/pumps.ini"), {"[MAIN]", "DriverId=PUMPS", "Type=PUMPS", "[FILES]", "A=A.DBF", "Z=nic.dbf", "links=l.dbf",
                                        "T=t.dbf", "H=h.dbf", "G=", "[OBSZARY]", "FIELD=OBSZAR", "O1=x|/COLOR=255",
                                        "O2=y"});
    WriteMakerFile(Path("m/m.vux"), {"Ident=MK"}, {"[BASES]", "PUMPS=pumps.ini"});

    QStringList groups;
    QStringList areas;
    // The hooks must be set before the scan, because loading the description calls them.
    TPumpsBaseInfo::ActivateTypeGroup = [&](const QString& g) { groups << g; };
    TPumpsBaseInfo::RegisterArea = [&](const QString& ident, const QString& value, int color) {
        areas << QStringLiteral("%1:%2:%3").arg(ident, value).arg(color);
    };
    TProducenci list;
    ScanMakers(dir_.path(), list);
    ASSERT_EQ(list.Count(), 1);
    TProducent* maker = list.GetProducent(0);
    EXPECT_EQ(maker->PumpCount(), 3);
    auto* pumps = dynamic_cast<TPumpsBaseInfo*>(maker->GetBaseInfo("PUMPS"));
    ASSERT_NE(pumps, nullptr);
    EXPECT_EQ(pumps->ObszaryField(), "OBSZAR");
    EXPECT_EQ(groups, QStringList({"G1", "G2", "Y", "Z"}));
    // The second area gives no colour and is registered with 0, unlike a tree node, where an
    // absent colour is -1.
    EXPECT_EQ(areas, QStringList({"MK:O1:255", "MK:O2:0"}));

    // the indexes are defined in memory on the table files
    TTable a;
    a.SetTableName(pumps->GetFilePath("A"));
    a.Open();
    a.SetIndexName("NAZWA");
    a.First();
    EXPECT_EQ(a.FieldByName("NAZWA")->AsString(), "Pompa 1");
    a.SetIndexName("A_ID");
    // S2 is the ID1 value of the third row alone, so the key has to land on "Pompa 3".
    EXPECT_TRUE(a.FindKey({"S2"}));
    EXPECT_EQ(a.FieldByName("NAZWA")->AsString(), "Pompa 3");
    TTable h;
    h.SetTableName(pumps->GetFilePath("H"));
    h.Open();
    h.SetIndexName("H_ID");
    EXPECT_TRUE(h.FindKey({"H1"}));
}

TEST_F(PumpsBaseInfoTest, MissingDescriptionReadsAsEmpty)
{
    auto info = std::make_unique<TPumpsBaseInfo>();
    // An absent description loads without an error and acts as an empty one: no area field and no
    // nodes. An absent table named by a description raises instead.
    info->Load(Path("none/pumps.ini"));
    EXPECT_EQ(info->ObszaryField(), QString());
    TOutline tree;
    info->FillTreeView(tree, 0, 1, "STRUCTURE");
    EXPECT_EQ(tree.ItemCount(), 0);
}

TEST_F(PumpsBaseInfoTest, MissingTableFileStopsTheLoading)
{
    // A table file that can't be found under any of these four keys stops the load. Each round
    // writes the description anew with one key and uses a new object, so the error belongs to that
    // key.
    for (const QString key : {"A", "H", "T", "WAR"}) {
        WriteTextFile(Path("p/pumps.ini"), {"[FILES]", key + "=brak.dbf"});
        TPumpsBaseInfo info;
        EXPECT_THROW(info.Load(Path("p/pumps.ini")), EDatabaseError) << key.toStdString();
    }
}

} // namespace
