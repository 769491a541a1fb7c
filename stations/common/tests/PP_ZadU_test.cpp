// The tank assembled from elements: the stack of vertical elements, the
// element records and the drawing merged from the elements' DXF blocks.
#include "PP_ZadU.h"
#include "ZbiorElemU.h"

#include "dxf/DXFDraws.h"
#include "OutputFiles.h"
#include "StationData.h"
#include "TableData.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;

// An element table of four rings of type "T1" and one of "T2"; the rings
// draw from "bloki.dxf", named in two letter cases.
class TankFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Each row's block bears the element's name and its mass is half its height, so expected
        // sums can be worked out from the heights alone: 300 high weighs 150.
        TableData t("E_TEST.DBF", {CharField("NAZWA", 20), CharField("TYP", 10), CharField("Plik", 20),
                                   CharField("Blok", 20), CharField("Maska", 20), NumField("Masa", 8, 1),
                                   NumField("H", 8, 1), NumField("D_Wew", 8, 1), NumField("G", 8, 1),
                                   NumField("Hzamka", 8, 1), CharField("OPIS", 20)});
        // "brak.dxf" is never written, which makes R200 the element with a missing file. Only
        // R1000 has a mask block.
        const struct {
            const char *nazwa, *typ, *plik, *maska;
            double h;
        } rows[] = {{"R300", "T1", "bloki.dxf", "", 300}, {"R1000", "T1", "BLOKI.DXF", "MASKA", 1000},
                    {"R500", "T1", "bloki.dxf", "", 500}, {"R200", "T1", "brak.dxf", "", 200},
                    {"X100", "T2", "bloki.dxf", "", 100}};
        for (const auto& r : rows)
            t.append().str("NAZWA", r.nazwa).str("TYP", r.typ).str("Plik", r.plik).str("Blok", r.nazwa)
                .str("Maska", r.maska).num("Masa", r.h / 2).num("H", r.h).num("D_Wew", 1000).num("G", 100)
                .num("Hzamka", 50).str("OPIS", "nie czytane");
        // The table and the block file must both be on disk before the tank is made on them.
        OutputFiles::WriteTable(t, dir_.path());
        WriteBlocks();
        tank_ = std::make_unique<TPPS_Zbiornik>(nullptr, dir_.filePath("E_TEST.DBF"));
    }

    void WriteBlocks()
    {
        // Every block holds one text 25 high, the height ReadTextHeight is later expected to find.
        // R200 gets no block.
        TDXFDrawing d;
        for (const char* name : {"R300", "R1000", "R500", "X100", "MASKA"}) {
            // The block goes into the drawing first and its text is then made with a plain pointer
            // to it; AddItem takes the text over.
            d.Blocks.push_back(std::make_unique<TDXFBlock>(&d));
            d.Blocks.back()->Name = name;
            auto text = std::make_unique<TDXFText>(d.Blocks.back().get());
            text->Text = name;
            text->Height = 25;
            d.Blocks.back()->AddItem(std::move(text));
        }
        d.SaveToFile(dir_.filePath("bloki.dxf"));
    }

    std::vector<double> StackedYs() const
    {
        std::vector<double> ys;
        for (int i = 0; i < tank_->StackedCount(); ++i)
            ys.push_back(tank_->StackedY(i));
        return ys;
    }

    // Pushes from the bottom up: the first name stands at 0.
    void Push(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            ASSERT_NE(tank_->PushElementByName(n), nullptr) << n;
    }

    QTemporaryDir dir_;
    std::unique_ptr<TPPS_Zbiornik> tank_;
};

int CountInserts(const TDXFDrawing& d, const QString& block)
{
    // Counts the drawing's own items only, not inserts nested inside blocks, and compares names
    // with their letter case.
    int n = 0;
    for (auto* node = d.Items.First(); node; node = d.Items.Next(node))
        if (auto* insert = dynamic_cast<TDXFInsert*>(node->Item.get()); insert && insert->BlockName == block)
            ++n;
    return n;
}

} // namespace

TEST_F(TankFixture, ElementsStackOnEachOther)
{
    Push({"R300", "R1000", "R500"});
    EXPECT_EQ(StackedYs(), (std::vector<double>{0, 300, 1300}));
    // R200 takes place 1 at 300, where R1000 stood. All above it rises by 200: R1000 to 500 and
    // R500 to 1500.
    ASSERT_NE(tank_->InsertStackedByName("R200", 1), nullptr);
    EXPECT_EQ(StackedYs(), (std::vector<double>{0, 300, 500, 1500}));
    tank_->CalcSums();
    // 300 + 200 + 1000 + 500 = 2000, and the mass is half of that.
    EXPECT_NEAR(tank_->Wysokosc, 2000, kTol);
    EXPECT_NEAR(tank_->Masa, 1000, kTol);
    // The removal takes the element out of the tank's element list too, which is why the count
    // falls to 3, and the elements above sink back by 200.
    tank_->RemoveStacked(1, true);
    EXPECT_EQ(StackedYs(), (std::vector<double>{0, 300, 1300}));
    EXPECT_EQ(tank_->ElementCount(), 3);
    EXPECT_EQ(tank_->Dno, tank_->GetStacked(0));
}

TEST_F(TankFixture, MovingUpSwapsTheBases)
{
    Push({"R300", "R1000"});
    TElemPompowni* bottom = tank_->GetStacked(0);
    // R1000 now stands at 0 and R300 on top of it at 1000.
    tank_->MoveStackedUp(0);
    EXPECT_NEAR(tank_->StackedY(0), 0, kTol);
    EXPECT_NEAR(tank_->StackedY(1), 1000, kTol);
    EXPECT_EQ(tank_->GetStacked(1), bottom);
    // Dno follows the element, not the place: it is still R300, now second in the stack.
    EXPECT_EQ(tank_->Dno, bottom);
    // The stack has places 0 and 1, so 2 is out of range and must throw.
    EXPECT_THROW(tank_->MoveStackedDown(2), Exception);
}

TEST_F(TankFixture, RotatingTurnsThePointAndAddsTheAngle)
{
    ASSERT_NE(tank_->AddElementToList(tank_->Extras, "X100", 1000, 0), nullptr);
    // A quarter turn about the origin takes (1000, 0) to (0, 1000), so positive angles run
    // counterclockwise.
    tank_->RotateElement(0, 90, 0, 0);
    EXPECT_NEAR(tank_->GetElemX(0), 0, 1e-9);
    EXPECT_NEAR(tank_->GetElemY(0), 1000, 1e-9);
    EXPECT_NEAR(tank_->GetElement(0)->Angle, 90, kTol);
    // Emptying the group must also clear the tank's own element list, or it would keep elements
    // that no group holds.
    tank_->RemoveElements(tank_->Extras);
    EXPECT_EQ(tank_->ElementCount(), 0);
    EXPECT_TRUE(tank_->Extras.empty());
}

TEST_F(TankFixture, ElementRecordReadsItsPublishedFields)
{
    // The caller owns the element that CreateElement returns.
    std::unique_ptr<TElemPompowni> e(tank_->ElementTable()->CreateElement("R1000"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Maska(), "MASKA");
    EXPECT_NEAR(e->Hzamka(), 50, kTol);
    EXPECT_TRUE(e->Folder.endsWith('/'));
    // The row says "BLOKI.DXF", yet the path carries the name of the file as written to disk.
    EXPECT_EQ(QFileInfo(e->GetFilePath()).fileName(), "bloki.dxf");
    // Element names, unlike file names, are matched with their letter case; an unknown name gives
    // null.
    EXPECT_EQ(tank_->ElementTable()->CreateElement("r1000"), nullptr);
}

TEST(ElemPompowni, StretchToHScalesHeightJointMassAndBlock)
{
    TElemPompowni e;
    e.SetH(1000);
    e.SetG(100);
    e.SetMasa(500);
    // The factor is 2400 / 1000 = 2.4, applied alike to G (100 to 240), the mass (500 to 1200) and
    // the block's vertical scale.
    e.StretchToH(2400);
    EXPECT_NEAR(e.H(), 2400, kTol);
    EXPECT_NEAR(e.G(), 240, kTol);
    EXPECT_NEAR(e.Masa(), 1200, kTol);
    EXPECT_NEAR(e.ScaleY, 2.4, kTol);
}

TEST_F(TankFixture, SetTypListsTheNamesOfThatTypeOnly)
{
    tank_->SetTyp("T1");
    // Names come in the table's row order; X100 is of type T2 and stays out.
    EXPECT_EQ(tank_->GetElementNames(), (QStringList{"R300", "R1000", "R500", "R200"}));
    // The quotes belong to the type's value, which no row has. Read as part of a condition, this
    // text would match every row.
    tank_->SetTyp("T1' OR TYP <> '");
    EXPECT_TRUE(tank_->GetElementNames().isEmpty());
    // An empty type lists nothing rather than everything.
    tank_->SetTyp("");
    EXPECT_TRUE(tank_->GetElementNames().isEmpty());
}

TEST_F(TankFixture, DrawingMergesTheBlocksAndInsertsMasksFirst)
{
    // With no elements there is nothing to draw, so the drawing stays null and the next call must
    // cope with that.
    tank_->BuildDrawing();
    EXPECT_EQ(tank_->Drawing(), nullptr);
    tank_->SetTextHeight(10); // nothing to do without a drawing
    Push({"R300", "R1000", "R200"});
    tank_->Rebuild();
    TDXFDrawing* d = tank_->Drawing();
    ASSERT_NE(d, nullptr);
    // The five blocks of "bloki.dxf", each once, though R300 and R1000 both name that file in
    // different letter cases. The missing file adds none.
    EXPECT_EQ(d->Blocks.size(), 5u);
    EXPECT_EQ(CountInserts(*d, "R1000"), 1);
    EXPECT_EQ(CountInserts(*d, "MASKA"), 1);
    EXPECT_EQ(CountInserts(*d, "R200"), 1); // its file is missing: it draws nothing
    // The mask's place counts, not just its presence: it must be the second item of the drawing.
    auto* first = d->Items.Next(d->Items.First());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<TDXFInsert*>(first->Item.get())->BlockName, "MASKA");
    tank_->ReadTextHeight();
    EXPECT_NEAR(tank_->TextHeight, 25, kTol);
    tank_->SetTextHeight(40);
    // Reading the height back from the drawing shows that SetTextHeight changed the texts in it.
    tank_->ReadTextHeight();
    EXPECT_NEAR(tank_->TextHeight, 40, kTol);
}

TEST(SampleElementTable, TankOfTheSampleElementsDrawsEveryBlock)
{
    QTemporaryDir dir;
    OutputFiles::WriteTable(StationData::ElementTable("E_Halv.dbf", "elementy.dxf"), dir.path());
    OutputFiles::WriteFile(QDir(dir.path()).filePath("elementy.dxf"), StationData::ElementDrawing());
    TPPS_Zbiornik tank(nullptr, QDir(dir.path()).filePath("E_HALV.DBF"));
    tank.SetTyp("Bet1000");
    ASSERT_EQ(tank.GetElementNames().size(), 5);
    for (const QString& name : {"BET1000_DNO", "BET1000_KR1000", "BET1000_KR500", "BET1000_POKR"})
        ASSERT_NE(tank.PushElementByName(name), nullptr) << name.toStdString();
    // The stretch must come before Rebuild, which brings both the height sum and the drawing up to
    // date; 1200 then stands in the sum in place of 1000.
    tank.GetStacked(1)->StretchToH(1200);
    tank.Rebuild();
    EXPECT_NEAR(tank.Wysokosc, 700 + 1200 + 500 + 200, 1e-9);
    ASSERT_NE(tank.Drawing(), nullptr);
    for (const QString& block : {"BET1000_DNO", "BET1000_POKR", "BET1000_POKR_MASKA"})
        EXPECT_NE(tank.Drawing()->FindBlock(block), nullptr) << block.toStdString();
    EXPECT_EQ(CountInserts(*tank.Drawing(), "BET1000_POKR_MASKA"), 1);
    tank.ReadTextHeight();
    EXPECT_NEAR(tank.TextHeight, 40, 1e-9);
}
