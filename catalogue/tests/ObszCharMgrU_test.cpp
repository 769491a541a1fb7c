// Working areas: the register of area classes filled by the pump database
// descriptions of the generated sample data, and the list that collects
// kept pumps' head curves into one area per class.
#include "CustomDiagram.h"
#include "DiagFunction.h"
#include "areas/ObszCharMgrU.h"
#include "curvekinds/ObszWCharDiagFun.h"
#include "curvekinds/WCharList.h"
#include "databases/DBPompy.h"
#include "makers/Producenci.h"
#include "pump/Pompa.h"
#include "SampleData.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The first pump with curves of the first maker that declares area classes.
std::unique_ptr<TPompa> FirstClassedPump(std::unique_ptr<TDBPompy>& db)
{
    // Passes over makers that are inactive or have no pump database, then takes the first pump
    // that has both curve data and a registered class. The database is handed back through db,
    // still standing on that pump's row; when nothing is found the result is null.
    for (int i = 0; i < Producenci.Count(); ++i) {
        TProducent* maker = Producenci.GetProducent(i);
        if (!maker->Active() || !maker->HasBase(QStringLiteral("PUMPS")))
            continue;
        db = std::make_unique<TDBPompy>(nullptr, maker);
        for (db->GetA()->First(); !db->Eof(); db->Next()) {
            // The pump is made from the current row, so the database is prepared anew after each
            // move.
            db->Prepare();
            std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, db.get()));
            if (pump && pump->GetCharData() && ObszInfoList().FindForPump(pump.get()) >= 0)
                return pump;
        }
    }
    return nullptr;
}

class AreaSample : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests need generated data on disk; without it they are skipped, not failed, and
        // their bodies do not run.
        if (!ScanSampleData())
            GTEST_SKIP() << "no sample data folder";
        scale.SetDiagram(&diagram);
        pump = FirstClassedPump(db);
        ASSERT_NE(pump, nullptr);
    }

    // Members are destroyed from the last to the first: the pump goes before its database, and the
    // scale before the diagram it is attached to.
    TCustomDiagram diagram;
    TDiagFunction scale;
    std::unique_ptr<TDBPompy> db;
    std::unique_ptr<TPompa> pump;
};

} // namespace

TEST(ObszInfoList, SameValueOfTwoMakersGivesTwoClasses)
{
    TObszInfoList list;
    list.Add(QStringLiteral("AA"), QStringLiteral("S1"), 0x0000ff);
    list.Add(QStringLiteral("BB"), QStringLiteral("S1"), 0xff0000);
    ASSERT_EQ(list.Count(), 2);
    // The lowest byte is red, so 0x0000ff becomes (255, 0, 0).
    EXPECT_EQ(list.GetColor(0), QColor(255, 0, 0));   // 0x00BBGGRR
    EXPECT_EQ(list.GetColor(1), QColor(0, 0, 255));
    TPompa unbound;
    EXPECT_EQ(list.FindForPump(&unbound), -1);
}

TEST_F(AreaSample, RegisterHoldsTheClassesOfEveryDescription)
{
    const int index = ObszInfoList().FindForPump(pump.get());
    const TObszarInfo& info = ObszInfoList().GetItem(index);
    EXPECT_EQ(info.ProducentIdent, pump->Producent()->GetIdent());
    // Works because db has not moved since the pump was made from this row.
    EXPECT_EQ(info.Value, db->GetA()->FieldByName(pump->ObszarField)->AsString());
    // Another maker's class of the same value is a class of its own.
    for (int i = 0; i < ObszInfoList().Count(); ++i)
        if (i != index && ObszInfoList().GetItem(i).Value == info.Value)
            EXPECT_NE(ObszInfoList().GetItem(i).ProducentIdent, info.ProducentIdent);
}

TEST_F(AreaSample, ClearLeavesAxesAtATenthUntilAPumpWidensThem)
{
    TObszarCharList areas(&diagram, &scale);
    // Starting from 50 shows that Clear really resets the axis and does not merely leave it as it
    // was.
    diagram.SetMaxXR(50);
    areas.Clear();
    EXPECT_DOUBLE_EQ(areas.GetMaxQ(), 0.1);
    EXPECT_DOUBLE_EQ(scale.GetMaxYR(), 0.1);

    areas.AddPump(pump.get());
    const int index = ObszInfoList().FindForPump(pump.get());
    // Areas are found by the class's index in the register, so both must keep the same order.
    ASSERT_NE(areas.Area(index), nullptr);
    EXPECT_EQ(areas.Area(index)->Curves()->Count(), 1);
    // The pump's own curve is collected but switched off; the area function shows in the class's
    // colour instead.
    EXPECT_FALSE(areas.Area(index)->Curves()->GetInfo(0)->DiagFunction()->GetIsOn());
    EXPECT_EQ(areas.Area(index)->Fun()->GetColor(), ObszInfoList().GetColor(index));
    EXPECT_GE(areas.GetMaxQ(), pump->GetCharData()->GetQMax());
    EXPECT_GE(scale.GetMaxYR(), pump->GetCharData()->GetHMax());
    areas.UpdateAreas();
    EXPECT_EQ(areas.Area(index)->Drawer()->CharList(), areas.Area(index)->Curves());

    areas.Clear();
    EXPECT_EQ(areas.Area(index), nullptr);
    EXPECT_DOUBLE_EQ(areas.GetMaxQ(), 0.1);
}

TEST_F(AreaSample, PumpWithoutClassOrSlotAddsNothing)
{
    TObszarCharList areas(&diagram, &scale);
    areas.Clear();
    TPompa unbound;
    areas.AddPump(&unbound);
    for (int i = 0; i < areas.AreaCount(); ++i)
        EXPECT_EQ(areas.Area(i), nullptr);

    // A class registered after the list was made has no slot in it.
    const TObszInfoList saved = ObszInfoList();
    const int index = saved.FindForPump(pump.get());
    const TObszarInfo info = saved.GetItem(index);
    ObszInfoList().Clear();
    // As many fillers go in as there were classes, so the real class lands one past the old end:
    // with 3 classes the list has slots 0 to 2, and the class now has index 3.
    for (int i = 0; i < saved.Count(); ++i)
        ObszInfoList().Add(QStringLiteral("--"), QString(), 0);
    ObszInfoList().Add(info.ProducentIdent, info.Value, info.Color);
    areas.AddPump(pump.get());
    // The register is shared by the whole program, so it is put back before the checks.
    ObszInfoList() = saved;
    for (int i = 0; i < areas.AreaCount(); ++i)
        EXPECT_EQ(areas.Area(i), nullptr);
    EXPECT_DOUBLE_EQ(areas.GetMaxQ(), 0.1);
}
