// The Sedv tank: rings filled up to the wanted height from the sample
// catalogue, shell tanks, stack moves, pipe openings with the joint
// collision test, and the DXF drawing read back by our reader.
#include "PPS_SedvFamilyZad.h"
#include "SedvTankAssembly.h"

#include "dxf/DXFDraws.h"
#include "IniFile.h"
#include "OutputFiles.h"
#include "SedvTables.h"
#include "StationData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;

// Each test writes its own copy of the catalogue to a temporary folder, so a test may spoil
// sections of katalog_ without touching the others. dir_ is declared before katalog_ and is
// therefore destroyed after it, when the catalogue object is gone.
class SedvTankFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        OutputFiles::WriteIni(StationData::SedvCatalogue(), dir_.filePath("SedvZbior.ini"));
        katalog_ = std::make_unique<TIniFile>(dir_.filePath("SedvZbior.ini"));
    }

    // Levels go in as metres while the finished tank gives millimetres: hmin 0.4 comes out as HMin
    // 400.
    std::unique_ptr<TPPS_SedvZbiornik> Ring(const QString& typ, double hzb)
    {
        TSedvTankLevels levels;
        levels.hzb = hzb;
        levels.hmin = 0.4;
        levels.hret = 0.3;
        levels.halarm = 0.2;
        return BuildSedvRingTank(*katalog_, typ, levels, 0);
    }

    static QStringList Sections(const TPPS_SedvZbiornik& tank)
    {
        QStringList list;
        for (int i = 0; i < tank.StackedCount(); ++i)
            list << tank.GetStacked(i)->Section;
        return list;
    }

    QTemporaryDir dir_;
    std::unique_ptr<TIniFile> katalog_;
};

// An entity flattened to its name and a row of numbers: the x and y of each point first, then
// height, rotation and numeric value for a text, or the radius for a circle. Two drawings can then
// be compared number by number.
struct TEntity {
    QString name;
    std::vector<double> values;
    bool operator==(const TEntity&) const = default;
};

std::vector<TEntity> Entities(const TDXFDrawing& d)
{
    std::vector<TEntity> list;
    for (auto* node = d.Items.First(); node; node = d.Items.Next(node)) {
        const TDXFItem& item = *node->Item;
        TEntity e{item.GetEntityName(), {}};
        for (int i = 1; i <= item.GetPointCount(); ++i)
            e.values.insert(e.values.end(), {item.GetX(i), item.GetY(i)});
        if (auto* text = dynamic_cast<const TDXFText*>(&item))
            e.values.insert(e.values.end(), {text->Height, text->Rotation, text->Text.toDouble()});
        if (auto* circle = dynamic_cast<const TDXFCircle*>(&item))
            e.values.push_back(circle->Radius);
        list.push_back(e);
    }
    return list;
}

} // namespace

TEST(SedvTank, RingStepsByRemainingHeight)
{
    // remaining is in metres and rings in millimetres. A step need not fill the whole rest: 0.45
    // gives 300 and 200, together 500, while 1.35 gives one 1000 ring and leaves 0.35 to the next
    // step, which gives 200 and 200. The pair 1.75 and 1.76 marks the place where the choice jumps
    // from 500 to 2000, and Stal2400 gets no rings.
    struct Case {
        const char* typ;
        double remaining;
        std::vector<int> rings;
    };
    const Case cases[] = {
        {"ZelBB1000", 0.45, {300, 200}}, {"ZelBB1000", 1.35, {1000}}, {"ZelBB1000", 0.35, {200, 200}},
        {"ZelBB1000", 0.7, {300, 200, 200}}, {"ZelBB1200", 0.25, {250}}, {"ZelBB1200", 1.75, {500}},
        {"ZelBB1200", 1.76, {2000}}, {"ZelBS1500", 3.0, {500}}, {"Stal2400", 1.0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SedvRingStep(c.typ, c.remaining), c.rings) << c.typ << " " << c.remaining;
}

TEST_F(SedvTankFixture, RingTankFillsTheHeight)
{
    // Bottom 800 (slab 200) and cover 200: 1.25 m leaves 0.45 m to fill.
    auto tank = Ring("ZelBB1000", 1.25);
    EXPECT_EQ(Sections(*tank), (QStringList{"ZelBB1000/DNO", "ZelBB1000/NAD300", "ZelBB1000/NAD200", "ZelBB1000/POK"}));
    // Rings of 500 for a rest of 450 overshoot, so the whole stack is 800 + 300 + 200 + 200 =
    // 1500, and the cover, part 3, stands at 1300.
    EXPECT_NEAR(tank->Height, 1500, kTol);
    EXPECT_NEAR(tank->StackedY(3), 1300, kTol);
    EXPECT_NEAR(tank->HMin, 400, kTol);
    // 2.15 m less 0.6 of the bottom above its slab and 0.2 of the cover leaves 1.35: a 1000 ring,
    // then two of 200 for the last 0.35.
    tank = Ring("ZelBB1000", 2.15);
    EXPECT_EQ(Sections(*tank).mid(1, 3), (QStringList{"ZelBB1000/NAD1000", "ZelBB1000/NAD200", "ZelBB1000/NAD200"}));
    EXPECT_EQ(tank->GetNazwyNadbudowy().size(), 4);
    EXPECT_NE(tank->Dno, nullptr);
    EXPECT_NE(tank->Pokrywa, nullptr);
}

TEST_F(SedvTankFixture, RingOfHeightZeroIsRefused)
{
    // At 1.25 m the build calls for the 300 ring. Without height that ring would bring the stack
    // no nearer to the wanted level, so the build throws.
    katalog_->WriteInteger("ZelBB1000/NAD300", "H", 0);
    EXPECT_THROW(Ring("ZelBB1000", 1.25), ESedvZbiornikError);
}

TEST_F(SedvTankFixture, MissingOrWrongPartsAreReported)
{
    EXPECT_THROW(Ring("ZelBB9999", 2), ESedvZbiornikError);
    // The section is still there but its ObjId names another kind of part, so finding the section
    // is not enough; the message has to name that section.
    katalog_->WriteString("ZelBB1000/DNO", "ObjId", "POKR");
    try {
        Ring("ZelBB1000", 2);
        FAIL();
    } catch (const ESedvZbiornikError& e) {
        EXPECT_TRUE(e.Message().contains("ZelBB1000/DNO"));
    }
}

TEST_F(SedvTankFixture, ShellTankStretchesItsBottomUnderTheCover)
{
    TSedvTankLevels levels;
    levels.hzb = 3.2;
    auto tank = BuildSedvShellTank(*katalog_, "Stal2400", levels);
    ASSERT_EQ(tank->StackedCount(), 2);
    // The cover takes the top 400 mm, so the bottom is stretched to 3200 - 400 = 2800.
    EXPECT_NEAR(tank->GetStacked(0)->H(), 2800, kTol);
    EXPECT_NEAR(tank->StackedY(1), 2800, kTol);
    EXPECT_NEAR(tank->Height, 3200, kTol);
}

TEST_F(SedvTankFixture, MovingTheTopRingDownKeepsTheHeight)
{
    auto tank = Ring("ZelBB1000", 1.25); // bottom, 300, 200, cover
    // Part 2, the 200 ring, changes places with the 300 ring under it: the two then stand at 800
    // and 1000.
    tank->MoveDown(2);
    EXPECT_EQ(tank->GetStacked(1)->Section, "ZelBB1000/NAD200");
    EXPECT_NEAR(tank->StackedY(1), 800, kTol);
    EXPECT_NEAR(tank->StackedY(2), 1000, kTol);
    // With the 200 ring gone the 300 ring drops to 800. Height is read after CalcSums: 800 + 300 +
    // 200 = 1300.
    tank->DeleteStacked(1);
    EXPECT_NEAR(tank->StackedY(1), 800, kTol);
    tank->CalcSums();
    EXPECT_NEAR(tank->Height, 1300, kTol);
}

TEST_F(SedvTankFixture, OpeningsGoIntoThePartsAndJointsCollide)
{
    auto tank = Ring("ZelBB1000", 2.15); // bottom 0-800, 1000 ring 800-1800, 200, 200, cover
    TSedvPipes pipes;
    pipes.d1 = 0.16;
    pipes.h1 = 1.0;    // axis 1080, clear of the joints at 800 and 1800
    pipes.dt = 0.1;
    pipes.ht = 1.75;   // axis 1750: reaches the joint at 1800
    pipes.kat1 = 135;
    TSedvKolizje k = PlaceSedvOpenings(*tank, pipes);
    EXPECT_FALSE(k.doplyw1);
    EXPECT_TRUE(k.tlocz);
    EXPECT_FALSE(k.doplyw2);
    // Pos counts from the foot of the part that holds the opening. h1 is the invert, so half of
    // the 160 mm pipe is added: 1000 + 80 - 800 = 280. ht is already the axis: 1750 - 800 = 950.
    EXPECT_NEAR(tank->GetStacked(1)->Doplyw1.Pos, 280, kTol);
    EXPECT_NEAR(tank->GetStacked(1)->Doplyw1.Diam, 160, kTol);
    EXPECT_NEAR(tank->GetStacked(1)->Tlocz.Pos, 950, kTol);
    EXPECT_NEAR(tank->KatDoplywu1, 135, kTol);
    pipes.h1 = 0.75; // invert 750: within 150 mm (plus the joint) of the top of the bottom
    k = PlaceSedvOpenings(*tank, pipes);
    EXPECT_TRUE(k.doplyw1);
    // The axis is now at 750 + 80 = 830, still 30 mm above the joint, so the opening stays in part
    // 1 although its lower edge lies in the bottom.
    EXPECT_NEAR(tank->GetStacked(1)->Doplyw1.Pos, 30, kTol);
}

TEST_F(SedvTankFixture, DrawingIsReadBackWithTheSameEntities)
{
    auto tank = Ring("ZelBB1000", 2.15);
    TSedvPipes pipes;
    pipes.d1 = 0.16;
    pipes.h1 = 1.0;
    pipes.d2 = 0.11;
    pipes.h2 = 1.2;
    pipes.doplyw2 = true;
    pipes.dt = 0.1;
    pipes.ht = 1.5;
    pipes.kat1 = 180;
    pipes.kat2 = 90;
    PlaceSedvOpenings(*tank, pipes);
    tank->Rebuild();
    const TDXFDrawing& d = *tank->Drawing();
    const std::vector<TEntity> written = Entities(d);
    ASSERT_GT(written.size(), 50u);
    // A bottom of 1000 mm: unit 50, text height 55.
    int texts = 0;
    for (const TEntity& e : written)
        if (e.name == "TEXT") {
            // A TEXT has two points, so its height comes fifth, after four coordinates.
            EXPECT_NEAR(e.values[4], 55, kTol);
            ++texts;
        }
    EXPECT_GT(texts, 8);
    // The extents hold what it draws with a text height round it.
    const TRealRect held = DrawingBounds(d);
    EXPECT_NEAR(d.ExtMaxY, held.Top + 55, kTol);
    EXPECT_NEAR(d.ExtMinX, held.Left - 55, kTol);
    const QString path = dir_.filePath("zbiornik.dxf");
    d.SaveToFile(path);
    TDXFDrawing back;
    back.LoadFromFile(path);
    const std::vector<TEntity> read = Entities(back);
    ASSERT_EQ(read.size(), written.size());
    // Entities are matched by position, so their order has to survive the file too; the tolerance
    // of 1e-6 is looser than kTol for numbers that were written out and read in again.
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, written[i].name) << i;
        ASSERT_EQ(read[i].values.size(), written[i].values.size()) << i;
        for (size_t j = 0; j < read[i].values.size(); ++j)
            EXPECT_NEAR(read[i].values[j], written[i].values[j], 1e-6) << i;
    }
}

// Guards the mend: a low tank's cover dimension was cut off at the top of
// the drawing.
TEST_F(SedvTankFixture, DrawingKeepsItsCoverDimensionInsideItsTop)
{
    const struct {
        const char* typ;
        double hzb, h1;
    } cases[] = {
        {"Stal1200", 1.2, 0.85}, {"Stal1200", 1.2, 0.82}, {"Stal1200", 1.2, 0.9}, {"Stal1200", 1.2, 1.05},
        {"ZelBB1000", 2.15, 1.0}, {"Stal2000", 3.0, 1.5},
    };
    for (const auto& c : cases) {
        const QString typ = QString::fromLatin1(c.typ);
        TSedvTankLevels levels;
        levels.hzb = c.hzb;
        levels.hmin = 0.3;
        levels.hret = 0.3;
        levels.halarm = 0.2;
        auto tank = SedvFamily::IsRingTank(typ) ? BuildSedvRingTank(*katalog_, typ, levels, 0)
                                        : BuildSedvShellTank(*katalog_, typ, levels);
        TSedvPipes pipes;
        pipes.d1 = 0.11;
        pipes.h1 = c.h1;
        pipes.dt = 0.1;
        pipes.ht = c.hzb / 2;
        PlaceSedvOpenings(*tank, pipes);
        tank->Rebuild();
        const TDXFDrawing& d = *tank->Drawing();
        for (auto* node = d.Items.First(); node; node = d.Items.Next(node)) {
            const TDXFItem& item = *node->Item;
            const auto* text = dynamic_cast<const TDXFText*>(&item);
            // An unrotated text grows upwards from its point, so its height is added; for the rest
            // the y of the first point is what counts.
            const double top = item.GetY(1) + (text && text->Rotation == 0 ? text->Height : 0);
            EXPECT_LE(top, d.ExtMaxY) << c.typ << " " << c.h1 << " " << item.GetEntityName().toStdString();
        }
    }
}

TEST_F(SedvTankFixture, EverySampleTankTypeAssembles)
{
    TSedvTankLevels levels;
    levels.hzb = 3.0;
    for (const auto& type : SedvTables::kTankTypes) {
        const QString code = QString::fromUtf8(type.code.data(), qsizetype(type.code.size()));
        auto tank = SedvFamily::IsRingTank(code) ? BuildSedvRingTank(*katalog_, code, levels, 0)
                                         : BuildSedvShellTank(*katalog_, code, levels);
        // Rings come in fixed heights and may overshoot, so the 3 m is a lower limit.
        EXPECT_GE(tank->Height, 3000) << code.toStdString();
        EXPECT_NEAR(tank->Dno->D, type.d * 1000, 1e-9) << code.toStdString();
        EXPECT_GT(tank->Masa, 0) << code.toStdString();
    }
}
