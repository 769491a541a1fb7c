// The Kvz tank: the stack of bottom, stretched ring and cover from the
// maker's element table, the fittings beside it and the tank drawing with
// its sizes, tracks and DXF file; on the generated sample data and on a
// small element table without drawings.
#include "KvzSample.h"

#include "dxf/DXFDraws.h"
#include "dxf/DXFText.h"
#include "OutputFiles.h"
#include "PPS_KvzZbiornik.h"
#include "Settings.h"
#include "StationData.h"
#include "StreamedCopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

namespace {

// Lengths in the tank are millimetres while the task holds metres, hence the factor 1000 in the
// expected values.
constexpr double kTol = 1e-6;

// The names come in stacking order from the bottom up, so one comparison checks both the choice of
// the elements and their order.
QStringList StackNames(const TPPS_KvzZbiornik& tank)
{
    QStringList names;
    for (int i = 0; i < tank.StackedCount(); ++i)
        names << tank.GetStacked(i)->Nazwa();
    return names;
}

// Searches all elements, the fittings as well as the stack, and gives the first of that name or
// null.
const TZbiorElement* FindElement(const TPPS_KvzZbiornik& tank, const QString& name)
{
    for (const TZbiorElement* e : tank.Elements)
        if (e->Nazwa() == name)
            return e;
    return nullptr;
}

QPointF PositionOf(const TPPS_KvzZbiornik& tank, const QString& name)
{
    const TZbiorElement* e = FindElement(tank, name);
    // Positions runs parallel to Elements, so the index of the element finds its place. An absent
    // element gives NAN, which is near to nothing, so the check that uses it fails instead of
    // reading through a null pointer.
    return e ? tank.Positions[size_t(tank.IndexOfElement(e))] : QPointF(NAN, NAN);
}

// Whether the drawing has a vertical line at x from y1 to y2.
bool HasVerticalLine(const TDXFDrawing& d, double x, double y1, double y2)
{
    // The ends are compared in drawing order: a line from y2 to y1 is not found. Points of an
    // entity count from 1.
    for (auto* node = d.Items.First(); node; node = d.Items.Next(node))
        if (const auto* l = dynamic_cast<const TDXFLine*>(node->Item.get()))
            if (std::abs(l->GetX(1) - x) < kTol && std::abs(l->GetX(2) - x) < kTol
                && std::abs(l->GetY(1) - y1) < kTol && std::abs(l->GetY(2) - y2) < kTol)
                return true;
    return false;
}

// Counts the entities placed in the drawing itself. A block's contents do not add to it.
int EntityCount(const TDXFDrawing& d)
{
    int n = 0;
    for (auto* node = d.Items.First(); node; node = d.Items.Next(node))
        ++n;
    return n;
}

class KvzTank : public KvzSampleTest {
protected:
    TPPS_KvzZbiornik& Tank() { return *task_->Zbiornik(); }

    // A tank of the type and height from its elements alone.
    void Stack(const char* typ, double hzb)
    {
        // The type and height are set first because the assembling methods read them from the
        // task. Calling these directly leaves out the fittings and the drawing that AssembleTank
        // adds.
        task_->TypZbStr = QLatin1String(typ);
        task_->Hzb = hzb;
        // Any name that does not begin with "Stal" goes the polymer way, an unknown one like
        // "Beton1000" included.
        if (QString::fromLatin1(typ).startsWith(QLatin1String("Stal")))
            task_->AssembleSteelTank();
        else
            task_->AssemblePolymerTank();
    }
};

// A whole steel tank of 1400 mm.
const StationData::ElementRow kSteel1400[] = {{"Stal1400Dno", "Stal1400", 300, 1400, 100, 0, 500, ""},
                                              {"Stal1400Nad", "Stal1400", 1000, 1400, 0, 0, 300, ""},
                                              {"Stal1400Pok", "Stal1400", 200, 1400, 0, 0, 100, ""}};

// An element table of its own in a data folder of its own: no drawings.
class KvzTankWithoutDrawings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // BaseDir is shared by the whole program, so the old value is kept and put back in
        // TearDown, which also runs after a failed assertion in the test. Otherwise later tests
        // would look for their data in a deleted folder.
        oldBaseDir_ = BaseDir;
        BaseDir = dir_.path();
    }
    void TearDown() override { BaseDir = oldBaseDir_; }

    // The table has to lie in the KESTR folder under BaseDir, so the folder is made first. The
    // tests write the table before they create their task.
    void WriteElements(std::span<const StationData::ElementRow> rows)
    {
        QDir(dir_.path()).mkpath(QStringLiteral("KESTR"));
        OutputFiles::WriteTable(StationData::ElementTable(QStringLiteral("E_kestr.dbf"), QStringLiteral("brak.dxf"), rows),
                                dir_.filePath(QStringLiteral("KESTR")));
    }

    // Deletes the folder and all files in it when the fixture is destroyed, which is after
    // TearDown.
    QTemporaryDir dir_;
    QString oldBaseDir_;
};

} // namespace

TEST_F(KvzTank, SteelTankRingFillsTheHeightBetweenBottomAndCover)
{
    Stack("Stal1400", 3.0);
    EXPECT_EQ(StackNames(Tank()), (QStringList{"Stal1400Dno", "Stal1400Nad", "Stal1400Pok"}));
    // The bottom is 300 high, so a ring of 2600 puts the cover at 2900, and the cover's 200 make
    // 3100. The 100 above the ordered 3000 is the floor part, which the tank height does not
    // include.
    EXPECT_NEAR(Tank().GetStacked(1)->H(), 2600, kTol);
    EXPECT_NEAR(Tank().StackedY(2), 2900, kTol);
    // Wysokosc and Dno are read only after CalcSums has gone through the finished stack.
    Tank().CalcSums();
    EXPECT_NEAR(Tank().Wysokosc, 3100, kTol) << "3.0 m measured from the floor part of the bottom";
    EXPECT_EQ(Tank().Dno, Tank().GetStacked(0));
}

TEST_F(KvzTank, PolymerBottomIsStretchedToTheBottomThickness)
{
    // The thickness is given in metres and must be set before stacking, since both the bottom's
    // height and the length of the ring depend on it.
    task_->SetGr_dna(0.2);
    Stack("Pol1500", 3.0);
    EXPECT_EQ(StackNames(Tank()), (QStringList{"Pol1500/150Dno", "Pol1500/3000Krag", "Pol1500/220Pok"}));
    EXPECT_NEAR(Tank().GetStacked(0)->H(), 200, kTol);
    EXPECT_NEAR(Tank().GetStacked(0)->G(), 200, kTol);
    // 3.0 - (220 + 200 - 200) / 1000 - 0.2
    EXPECT_NEAR(Tank().GetStacked(1)->H(), 2580, kTol);
}

TEST_F(KvzTank, EveryTankTheDialogOffersIsStackedWholeOfTheSampleElements)
{
    for (const char* typ : {"Stal600", "Stal2800", "Pol1000", "Pol3000"}) {
        SCOPED_TRACE(typ);
        // A missing element throws an exception with its name. The assertion stops at the first
        // such type, and the trace tells which one it was.
        ASSERT_NO_THROW(Stack(typ, 3.0));
        EXPECT_EQ(Tank().StackedCount(), 3);
    }
}

TEST_F(KvzTank, UnknownTankTypeBuildsNothing)
{
    // A good tank is stacked first, so that the empty result shows the old stack being cleared and
    // not merely never built.
    Stack("Stal1400", 3.0);
    Stack("Beton1000", 3.0);
    EXPECT_EQ(Tank().StackedCount(), 0);
    task_->TypZbStr = QStringLiteral("Beton1000");
    // Drawing is switched on so that the null drawing below comes from the missing tank and not
    // from the switch.
    task_->RysujZbiornik = true;
    task_->AssembleTank();
    EXPECT_EQ(Tank().ElementCount(), 0) << "no fittings beside no tank";
    EXPECT_EQ(Tank().Drawing(), nullptr);
}

TEST_F(KvzTank, FittingsStandAtTheirPlacesAndPlanStubsTurnWithTheirAngles)
{
    task_->AssembleTank();
    task_->CzyDopl2 = true;
    task_->KatNapl_2 = 90;
    task_->CzyDopl3 = true;
    task_->TypDrd3 = 8; // no such stub: skipped
    // The inflows are changed after the tank was built, so the fittings alone are placed again.
    // They must replace the earlier ones, or the count at the end would be above five.
    task_->PlaceFittings();
    const double d = 1400;
    const QPointF inlet = PositionOf(Tank(), QStringLiteral("WLOT_110"));
    // The section is centred on x = 0, so the inlet stands at the left wall, -700, and the
    // discharge at the right wall, 700.
    EXPECT_NEAR(inlet.x(), -d / 2, kTol);
    EXPECT_NEAR(inlet.y(), 1000 * task_->InflowHeight1(), kTol);
    EXPECT_NEAR(PositionOf(Tank(), QStringLiteral("FF_32")).x(), d / 2, kTol);
    const TZbiorElement* plain = FindElement(Tank(), QStringLiteral("110_L"));
    // The stub of the second inflow has a name of its own ending in "_2", which lets the two equal
    // stubs be told apart.
    const TZbiorElement* turned = FindElement(Tank(), QStringLiteral("110_L_2"));
    ASSERT_TRUE(plain && turned);
    // Before turning: (1.5 D, (D - 110) / 2 + G 20) about the plan centre (2 D, D / 2).
    const QPointF start(1.5 * d, (d - 110) / 2 + 20);
    // The remainder is compared because a full turn of 360 degrees leaves the stub where no turn
    // would.
    EXPECT_NEAR(std::fmod(plain->Angle, 360), 0, kTol);
    EXPECT_NEAR(PositionOf(Tank(), QStringLiteral("110_L")).x(), start.x(), kTol);
    EXPECT_NEAR(PositionOf(Tank(), QStringLiteral("110_L")).y(), start.y(), kTol);
    EXPECT_NEAR(turned->Angle, -270, kTol);
    const QPointF p = PositionOf(Tank(), QStringLiteral("110_L_2"));
    // -270 degrees is a quarter turn counter-clockwise.
    EXPECT_NEAR(p.x(), 2 * d - (start.y() - d / 2), kTol);
    // With D = 1400 the centre is (2800, 700) and the stub starts at (2100, 665), which is (-700,
    // -35) from it. The quarter turn makes that (35, -700), so the stub ends at (2835, 0).
    EXPECT_NEAR(p.y(), d / 2 + (start.x() - 2 * d), kTol);
    // The third inflow is switched on but has no stub to place, so it adds nothing to the five.
    EXPECT_EQ(Tank().Extras.size(), 5u) << "inlet, two stubs, discharge in section and plan";
}

TEST_F(KvzTank, DrawingSizesFromTheBlocksOrTheSettings)
{
    task_->RysujZbiornik = true;
    task_->AssembleTank();
    // The first block text is 40 high; the smallest pipe is the 50 mm riser figure.
    EXPECT_NEAR(Tank().TextHeight, 50 / 3.5, kTol);
    EXPECT_NEAR(Tank().ArrowL, 42, kTol);
    // The distance between dimension lines is twice the text height: 28.57 for a text of 14.29.
    EXPECT_NEAR(Tank().DimDist, 100 / 3.5, kTol);
    task_->RysZ_HTxt = 20;
    task_->RysZ_HGrot = 30;
    task_->RysZ_OdlWym = 55;
    // Building only the drawing is enough for new settings to take effect. The stack does not have
    // to be assembled again.
    task_->BuildTankDrawing();
    EXPECT_NEAR(Tank().TextHeight, 20, kTol);
    EXPECT_NEAR(Tank().ArrowL, 30, kTol);
    EXPECT_NEAR(Tank().DimDist, 55, kTol);
}

TEST_F(KvzTank, InflowThreeAboveTheDischargeSwapsTheRightTracks)
{
    task_->RysujZbiornik = true;
    task_->CzyDopl3 = true;
    const struct {
        double rzDopl3;
        int dischargeTrack;
    } cases[] = {{task_->Rz_tlocz + 0.5, 2}, {task_->Rz_tlocz - 1.5, 3}};
    // The dimension lines right of the tank stand on tracks one DimDist apart. With inflow 3 above
    // the discharge, the discharge height is on track 2; with inflow 3 below it, it moves out to
    // track 3.
    for (const auto& c : cases) {
        task_->Rz_dopl3 = c.rzDopl3;
        task_->AssembleTank();
        // DimDist is read again after each assembly, so the expected x belongs to the drawing just
        // made. The 700 is half the diameter, that is, the tank's right wall.
        const double s = Tank().DimDist, x = 700 + 300 + c.dischargeTrack * s;
        const double ht = 1000 * task_->DischargeHeight();
        EXPECT_TRUE(HasVerticalLine(*Tank().Drawing(), x, 0, ht)) << c.rzDopl3;
    }
}

TEST_F(KvzTank, DrawingOfAllSwitchesOffKeepsTheDimensions)
{
    task_->RysujZbiornik = true;
    task_->AssembleTank();
    // Counted before the rebuild, because afterwards Tank().Drawing() gives the new drawing.
    const int all = EntityCount(*Tank().Drawing());
    // The switches are set by name, which the compiler cannot check, so the strings must match the
    // task's property names exactly.
    for (const char* name : {"RysZ_CzyRysPodst", "RysZ_CzyRysPozDopl1", "RysZ_CzyRysPozDopl2", "RysZ_CzyRysPozDopl3",
                             "RysZ_CzyRysPozTlocz", "RysZ_CzyRysPozAlarm", "RysZ_CzyRysPozMax", "RysZ_CzyRysPozMin"})
        task_->setProperty(name, false);
    task_->BuildTankDrawing();
    const TDXFDrawing& d = *Tank().Drawing();
    // Fewer entities prove that the switches removed something. The two lines checked next prove
    // that the tank and discharge heights do not depend on them.
    EXPECT_LT(EntityCount(d), all);
    const double hzb = 1000 * task_->Hzb, ht = 1000 * task_->DischargeHeight();
    const double s = Tank().DimDist;
    EXPECT_TRUE(HasVerticalLine(d, 700 + 300 + 4 * s, 0, hzb)) << "tank height";
    EXPECT_TRUE(HasVerticalLine(d, 700 + 300 + 3 * s, 0, ht)) << "discharge height";
}

TEST_F(KvzTank, DxfReadsBackEqualAndOpensInAnotherReader)
{
    task_->RysujZbiornik = true;
    task_->CzyDopl2 = task_->CzyDopl3 = true;
    task_->Rz_dopl2 = task_->Rz_dopl3 = 98.2;
    task_->CalcFoundation();
    task_->AssembleTank();
    const TDXFDrawing& d = *Tank().Drawing();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zbiornik.dxf"));
    d.SaveToFile(path);
    TDXFDrawing read;
    read.LoadFromFile(path);
    EXPECT_EQ(EntityCount(read), EntityCount(d));
    EXPECT_EQ(read.Blocks.size(), d.Blocks.size());
    EXPECT_NEAR(read.ExtMinX, d.ExtMinX, 1e-3);
    EXPECT_NEAR(read.ExtMaxY, d.ExtMaxY, 1e-3);
    const TDXFItemList& a = d.Items;
    const TDXFItemList& b = read.Items;
    // Both lists are walked in step and the loop ends with the shorter one. The equal counts
    // checked above are what make it cover every entity.
    for (auto *x = a.First(), *y = b.First(); x && y; x = a.Next(x), y = b.Next(y)) {
        const TDXFItem& e = *x->Item;
        const TDXFItem& f = *y->Item;
        // These two stop the test at once: points of different kinds of entity cannot be compared,
        // and the reference cast of the text further down would throw if the other entity were not
        // a text.
        ASSERT_EQ(e.GetEntityName(), f.GetEntityName());
        ASSERT_EQ(e.GetPointCount(), f.GetPointCount());
        for (int k = 1; k <= e.GetPointCount(); ++k) {
            EXPECT_NEAR(e.GetX(k), f.GetX(k), 1e-6) << qPrintable(e.GetEntityName());
            EXPECT_NEAR(e.GetY(k), f.GetY(k), 1e-6) << qPrintable(e.GetEntityName());
        }
        if (const auto* t = dynamic_cast<const TDXFText*>(&e))
            EXPECT_EQ(t->Text, dynamic_cast<const TDXFText&>(f).Text);
    }

    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import ezdxf,sys; doc=ezdxf.readfile(sys.argv[1]); print(len(doc.modelspace()))"),
                     path});
    // False comes back when the program did not start or took over 30 seconds. Only a missing
    // interpreter or module skips the test. Any other error, such as a file the reader refuses, is
    // a failure.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        const QString error = QString::fromLocal8Bit(p.readAllStandardError());
        if (error.contains(QLatin1String("No module named")) || p.error() == QProcess::FailedToStart)
            GTEST_SKIP() << "no ezdxf";
        FAIL() << qPrintable(error);
    }
    // The other reader's count of the model space must equal our own. trimmed() takes off the line
    // end that print adds.
    EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed().toInt(), EntityCount(d));
}

TEST_F(KvzTank, ElementDrawingLeadingOutOfTheMakersFolderIsMissing)
{
    task_->SetTypPio(8); // FF_200 names "..\ff_200.dxf"
    task_->RysujZbiornik = true;
    // A drawing outside the maker's folder counts as absent, which is no error: the tank is still
    // drawn, only without the block of this fitting.
    EXPECT_NO_THROW(task_->AssembleTank());
    ASSERT_NE(Tank().Drawing(), nullptr);
    EXPECT_EQ(Tank().Drawing()->FindBlock(QStringLiteral("FF_200")), nullptr);
    EXPECT_NE(Tank().Drawing()->FindBlock(QStringLiteral("Stal1400Dno")), nullptr)
        << "drawings named in another letter case are found";
}

TEST_F(KvzTankWithoutDrawings, TextHeightFollowsTheDiameterWithoutBlockTexts)
{
    WriteElements(kSteel1400);
    TPPS_KvzZad task;
    SetKvzStation(task);
    task.RysujZbiornik = true;
    task.AssembleTank();
    ASSERT_NE(task.Zbiornik()->Drawing(), nullptr);
    EXPECT_NEAR(task.Zbiornik()->TextHeight, 35, kTol);
    EXPECT_NEAR(task.Zbiornik()->ArrowL, 42, kTol);
    // Again twice the text height, 2 * 35. The arrow length is 42 as with the sample drawings, so
    // it does not follow the text.
    EXPECT_NEAR(task.Zbiornik()->DimDist, 70, kTol);
}

TEST_F(KvzTankWithoutDrawings, MissingBottomIsNamedAsACoverWouldBe)
{
    const StationData::ElementRow rows[] = {{"Stal1400Nad", "Stal1400", 1000, 1400, 0, 0, 300, ""},
                                            {"Stal1400Pok", "Stal1400", 200, 1400, 0, 0, 100, ""}};
    WriteElements(rows);
    TPPS_KvzZad task;
    SetKvzStation(task);
    try {
        // The stack is built from the bottom up and the type gives the name looked for, "Stal1400"
        // with "Dno". The exception has to carry this full name, as it is what the user gets to
        // read.
        task.AssembleTank();
        FAIL() << "no bottom in the table";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("W bazie brakuje elementu \"Stal1400Dno\""));
    }
}

// Guards the mend: a tank the element data cannot build half changed the
// task (the tank tab showed the new tank and pumps, the data the old ones)
// and the save wrote a file that "Otwórz" then refused as damaged. The
// choice is refused whole with the missing element's name, and the task
// saves as before and reads back.
TEST_F(KvzTankWithoutDrawings, ATankWithoutItsCoverIsRefusedWholeAndTheTaskStillReadsBack)
{
    // The steel tank is complete, while Pol3000 has a bottom and a ring but no cover. The choice
    // therefore gets through part of the stack before it fails, which is the case to be undone.
    std::vector<StationData::ElementRow> rows(std::begin(kSteel1400), std::end(kSteel1400));
    rows.push_back({"Pol3000/150Dno", "Pol3000", 150, 3000, 150, 0, 2700, ""});
    rows.push_back({"Pol3000/3000Krag", "Pol3000", 3000, 3000, 0, 0, 5400, ""});
    WriteElements(rows);
    TPPS_KvzZad task;
    SetKvzStation(task);
    task.AutomatycznyDoborZbiornika = false;
    task.TypZbStr = QStringLiteral("Stal1400");
    // The design is brought up to date before the snapshots are taken, so any later difference
    // comes from the refused choice alone.
    task.Redesign();
    const QString before = dir_.filePath(QStringLiteral("before.tbz")), after = dir_.filePath(QStringLiteral("after.tbz"));
    task.SaveToFile(before);
    const QByteArray bytes = StreamedBytes(&task);
    const int pumps = task.Li_Pomp;
    try {
        // The type and the ground flag both differ from the present ones, so a choice applied only
        // in part would show in the streamed bytes.
        task.ChooseZbiornik(QStringLiteral("Pol3000"), 3, !task.CzyTeren);
        FAIL() << "no cover in the table";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("W bazie brakuje elementu \"Pol3000/220Pok\""));
    }
    EXPECT_EQ(task.TypZbStr, QStringLiteral("Stal1400"));
    EXPECT_EQ(task.Li_Pomp, pumps);
    EXPECT_EQ(StackNames(*task.Zbiornik()), (QStringList{"Stal1400Dno", "Stal1400Nad", "Stal1400Pok"}));
    // The bytes cover the whole streamed task, also the fields not checked by name. Comparing
    // inside EXPECT_TRUE keeps a failure from printing both arrays.
    EXPECT_TRUE(StreamedBytes(&task) == bytes);
    task.SaveToFile(after);
    std::unique_ptr<TZadanie> read;
    // LoadFromFile hands over a bare pointer, and the unique_ptr takes ownership of it so that the
    // task read back is deleted.
    ASSERT_NO_THROW(read.reset(TZadanie::LoadFromFile(after)));
    ASSERT_NE(read, nullptr);
    QFile a(before), b(after);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The files saved before and after the refusal must be the same byte for byte, which also
    // requires that saving an unchanged task twice gives the same file.
    EXPECT_TRUE(a.readAll() == b.readAll());
}
