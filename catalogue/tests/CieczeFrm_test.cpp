// The liquids window on a small liquids table: the list, the liquid the
// user clicks, the values its curves draw and the diagram's ranges.
#include "CieczeFrm.h"

#include "CatalogueFixture.h"
#include "ChartCheck.h"
#include "hydraulics/Ciecze.h"
#include "DbgEx.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "Settings.h"
#include "Table.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Three points: temperatures, densities, viscosities [mm2/s], Pv [kPa].
QVariantMap Liquid(const char* name, const char* objId, const char* method, const QList<double>& pts)
{
    // N_PT stays at 3 whatever pts holds, so a caller passes either twelve values in four groups
    // of three or an empty list for a liquid that needs no points.
    QVariantMap row{{"NAZWA", name}, {"Symbol", "SYM"}, {"OBJ_ID", objId}, {"H_MET", method}, {"N_PT", 3}};
    // The fields count from 1 and the list from 0: for kOil, pts[3] = 1010 lands in PT4, the first
    // density. An empty list adds no PT field.
    for (int i = 0; i < pts.size(); ++i)
        row.insert(QStringLiteral("PT%1").arg(i + 1), pts[i]);
    return row;
}

const QList<double> kOil{0, 20, 40, 1010, 1000, 990, 2.0, 1.0, 0.5, 0.6, 2.3, 7.4};
const QList<double> kGlycol{-40, -10, 20, 1090, 1080, 1070, 60, 12, 4, 0.01, 0.1, 1.0};
const QList<double> kBrine{-60, -30, -10, 1250, 1240, 1230, 30, 10, 5, 0.01, 0.02, 0.05};

std::vector<QVariantMap> SampleLiquids()
{
    // "Ukryta" has a blank H_MET and must stay out of the list, while "Woda" has a method and
    // OBJ_ID "H2O" but no points. The order matters too: the window opens on the first listed
    // record, which the tests expect to be "Olej".
    return {Liquid("Olej", "", "SZ", kOil), Liquid("Ukryta", "", "", kOil), Liquid("Woda", "H2O", "SZ", {}),
            Liquid("Glikol", "", "SZ", kGlycol), Liquid("Solanka", "", "SZ", kBrine)};
}

class CieczeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // BaseDir and ProgramDir are globals that outlive the test, so their values are kept here
        // and put back in TearDown.
        savedBase = BaseDir;
        savedProgram = ProgramDir;
        BaseDir = dir.filePath("dane");
        ProgramDir = dir.filePath("program") + u'/';
        QDir().mkpath(BaseDir);
        QDir().mkpath(ProgramDir);
    }
    void TearDown() override
    {
        BaseDir = savedBase;
        ProgramDir = savedProgram;
    }

    // Writes the table before it builds the form, because the constructor already opens it and
    // shows the first liquid. The form must be visible before Choose can click at real grid
    // positions. The exposure check is an EXPECT since an ASSERT cannot be used in a function that
    // returns a value.
    std::unique_ptr<TCieczeForm> Open(const QString& folder, const std::vector<QVariantMap>& rows)
    {
        MakeTable(QDir(folder).filePath("ciecze.dbf"), LiquidDefs(), rows);
        auto form = std::make_unique<TCieczeForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    // Clicks the liquid's name in the list, as the user picks it.
    static void Choose(TCieczeForm& form, const QString& name)
    {
        TDBGridEx* grid = form.DBGridEx1;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            const QModelIndex index = grid->model()->index(row, 0);
            if (index.data().toString().trimmed() == name) {
                // The row is scrolled into view first. Otherwise visualRect could give a point
                // outside the viewport and the click would miss the row.
                grid->scrollTo(index);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no liquid " << name.toStdString();
    }

    // Reads the model and not the painted grid, so rows scrolled out of sight count as well. Names
    // are trimmed to compare without padding blanks.
    static QStringList ListedNames(TCieczeForm& form)
    {
        QStringList names;
        const QAbstractItemModel* model = form.DBGridEx1->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString().trimmed();
        return names;
    }

    QTemporaryDir dir;
    QString savedBase, savedProgram;
};

} // namespace

TEST_F(CieczeWindow, ListsOnlyRecordsWithAPointMethod)
{
    auto form = Open(BaseDir, SampleLiquids());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ciecze"));
    EXPECT_EQ(ListedNames(*form), (QStringList{"Olej", "Woda", "Glikol", "Solanka"}));
    // Opening shows the first liquid at once.
    ASSERT_NE(form->Ciecz(), nullptr);
    EXPECT_EQ(form->Ciecz()->GetNazwa(), QStringLiteral("Olej"));
}

TEST_F(CieczeWindow, CurvesDrawTheChosenLiquidInTheWindowsUnits)
{
    auto form = Open(BaseDir, SampleLiquids());
    // "Olej" is already shown on opening, so another liquid is chosen first. Only then does the
    // second click prove that the curves follow the choice.
    Choose(*form, "Glikol");
    ASSERT_NE(form->Ciecz(), nullptr);
    EXPECT_EQ(form->Ciecz()->GetNazwa(), QStringLiteral("Glikol"));
    Choose(*form, "Olej");
    ASSERT_NE(form->Ciecz(), nullptr);
    EXPECT_EQ(form->Ciecz()->GetNazwa(), QStringLiteral("Olej"));
    // At the stored points: kg/m3, cSt (mm2/s) and kPa as the table holds them.
    const struct {
        double t, ro, ni, pv;
    } points[] = {{0, 1010, 2.0, 0.6}, {20, 1000, 1.0, 2.3}, {40, 990, 0.5, 7.4}};
    for (const auto& p : points) {
        EXPECT_NEAR(form->RoFun->GetValue(p.t), p.ro, 1e-9) << p.t;
        EXPECT_NEAR(form->NiFun->GetValue(p.t), p.ni, 1e-9) << p.t;
        EXPECT_NEAR(form->PvFun->GetValue(p.t), p.pv, 1e-9) << p.t;
    }
    // The same as the model's values converted.
    std::unique_ptr<TCieczRodzaj> model(form->CreateCiecz(nullptr));
    // 30 °C lies between the stored points, so the expected value comes from the model's own
    // curve. The model works in m2/s and Pa: 1e-6 m2/s times 1e6 draws as 1 cSt, and 2300 Pa over
    // 1000 as 2.3 kPa.
    EXPECT_NEAR(form->NiFun->GetValue(30), model->NiAtT(30) * 1e6, 1e-9);
    EXPECT_NEAR(form->PvFun->GetValue(30), model->PvAtT(30) / 1000, 1e-9);
    // Drawn from TMin to TMax, Y scales over the largest values.
    EXPECT_EQ(form->RoFun->GetMinXRDraw(), 0);
    EXPECT_EQ(form->PvFun->GetMaxXRDraw(), 40);
    // The lower bounds make sure the curve's top fits on its scale. The upper bounds catch a scale
    // left from the liquid before: "Glikol" reaches 60 cSt, so a viscosity scale that did not
    // shrink again would fail the limit of 5.
    EXPECT_GE(form->RoFun->GetMaxYR(), 1010);
    EXPECT_GE(form->NiFun->GetMaxYR(), 2.0);
    EXPECT_LT(form->NiFun->GetMaxYR(), 5.0);
    EXPECT_GE(form->PvFun->GetMaxYR(), 7.4);
    EXPECT_LT(form->PvFun->GetMaxYR(), 15.0);
}

TEST_F(CieczeWindow, ChartShowsItsTitlesTheTemperatureScaleAndEachValueScaleInItsColumn)
{
    auto form = Open(BaseDir, SampleLiquids());
    Choose(*form, "Glikol");
    // Lets pending layout and paint events run before the chart's size is read.
    QCoreApplication::processEvents();
    TDiagram* chart = form->Diagram;
    const QSize size = chart->size();
    // Painting at the origin with the chart's own size gives the collected texts the same
    // coordinates as the frame from GridClientRect.
    const auto texts = PaintedTexts(size, [&](QPainter& p) { chart->PaintTo(p, QRect(QPoint(0, 0), size), false); });
    const QRectF frame = chart->GridClientRect(size);
    ExpectTitles(texts, {QStringLiteral("Ro[kg/m3]"), QStringLiteral("Ni [cSt]"), QStringLiteral("Pv [kPa]"),
                         QStringLiteral("T [°C]")});
    ExpectReadableScale(BottomScale(texts, frame), frame, TAxisEdge::Bottom);
    // One percent of the width. The density scale has its column at 10 and the viscosity scale at
    // 23, so a cut at 11 percent parts them: on a 600 pixel chart, texts left of 66 are read as
    // density and those from there to the frame as viscosity.
    const double w = size.width() / 100.0;
    ExpectReadableScale(ColumnScale(texts, frame, 0, 11 * w), frame, TAxisEdge::Left);
    ExpectReadableScale(ColumnScale(texts, frame, 11 * w, frame.left()), frame, TAxisEdge::Left);
    ExpectReadableScale(ColumnScale(texts, frame, frame.right(), size.width()), frame, TAxisEdge::Right);
}

TEST_F(CieczeWindow, WaterOfTheTableUsesTheWaterFormulas)
{
    auto form = Open(BaseDir, SampleLiquids());
    Choose(*form, "Woda");
    // The cast gives null for a kind of another class, so this checks that OBJ_ID chose the water
    // class and not the point-based one.
    ASSERT_NE(qobject_cast<TCieczH2O*>(form->Ciecz()), nullptr);
    // The "Woda" row stores no points, so these numbers can come only from the formulas.
    EXPECT_NEAR(form->RoFun->GetValue(20), 998.08, 0.01);
    EXPECT_NEAR(form->NiFun->GetValue(20), 1.011, 0.001);
    EXPECT_NEAR(form->PvFun->GetValue(20), 2.338, 0.001);
    EXPECT_EQ(form->Diagram->GetMinXR(), 0);
    EXPECT_EQ(form->Diagram->GetMaxXR(), 100);
}

TEST_F(CieczeWindow, XRangeFollowsTheTemperatureRange)
{
    auto form = Open(BaseDir, SampleLiquids());
    // Five cells: 40 rounds to 5 x 8, 60 to 5 x 20, 100 to 5 x 20.
    const struct {
        const char* name;
        double minXR, maxXR;
    } cases[] = {{"Olej", 0, 40}, {"Glikol", -40, 40}, {"Solanka", -100, 0}, {"Woda", 0, 100}};
    // One window serves all the cases, so each choice must also replace the range of the liquid
    // before. The diagram's range may be wider than the liquid's but has to contain it: "Glikol"
    // with -40 to 20 gets -40 to 40, and "Solanka" with -60 to -10 gets -100 to 0.
    for (const auto& c : cases) {
        Choose(*form, c.name);
        EXPECT_DOUBLE_EQ(form->Diagram->GetMinXR(), c.minXR) << c.name;
        EXPECT_DOUBLE_EQ(form->Diagram->GetMaxXR(), c.maxXR) << c.name;
    }
}

TEST_F(CieczeWindow, RecordWithoutUsableDataLeavesNoLiquidAndTheRanges)
{
    // "Bez danych" comes first, so the window opens on it. Its method "LZ" is not blank and keeps
    // it in the list, yet no liquid comes out of it despite its full set of points.
    auto form = Open(BaseDir, {Liquid("Bez danych", "", "LZ", kOil), Liquid("Olej", "", "SZ", kOil)});
    // Before any liquid: the Part's starting ranges.
    EXPECT_EQ(form->Ciecz(), nullptr);
    EXPECT_EQ(form->RoFun->GetMaxYR(), 5000);
    EXPECT_EQ(form->NiFun->GetMaxYR(), 1000);
    EXPECT_EQ(form->PvFun->GetMaxYR(), 5000);
    EXPECT_EQ(form->Diagram->GetMaxXR(), 100);
    Choose(*form, "Olej");
    ASSERT_NE(form->Ciecz(), nullptr);
    Choose(*form, "Bez danych");
    EXPECT_EQ(form->Ciecz(), nullptr);
    // The X range stays at the 40 of "Olej" and does not go back to the starting 100.
    EXPECT_DOUBLE_EQ(form->Diagram->GetMaxXR(), 40);
    form->Diagram->grab(); // paints without a liquid
}

TEST_F(CieczeWindow, TableComesFromTheDataFolderFirst)
{
    // At this point the data folder exists but holds no table, so the form has to fall back to the
    // program folder.
    MakeTable(QDir(ProgramDir).filePath("ciecze.dbf"), LiquidDefs(), {Liquid("Z programu", "", "SZ", kOil)});
    {
        // The block destroys this form before the second table is written, so the next form starts
        // afresh with a table in both folders.
        TCieczeForm fromProgram;
        EXPECT_EQ(fromProgram.Ciecz()->GetNazwa(), QStringLiteral("Z programu"));
    }
    MakeTable(QDir(BaseDir).filePath("ciecze.dbf"), LiquidDefs(), {Liquid("Z danych", "", "SZ", kOil)});
    TCieczeForm fromData;
    EXPECT_EQ(fromData.Ciecz()->GetNazwa(), QStringLiteral("Z danych"));
}

TEST_F(CieczeWindow, MissingTableRaises)
{
    // SetUp makes both folders but writes no table, so the constructor itself must raise.
    EXPECT_THROW(TCieczeForm(), EDatabaseError);
}

TEST_F(CieczeWindow, CallerBuildsTheChosenLiquidAfterOk)
{
    auto form = Open(BaseDir, SampleLiquids());
    // Execute does not return until the window is closed, so the clicks are queued beforehand and
    // run inside its event loop. Without the queued click the test would hang.
    QTimer::singleShot(0, [&form] {
        Choose(*form, "Glikol");
        form->OKBtn->click();
    });
    ASSERT_TRUE(form->Execute());
    TComponent owner;
    TCieczRodzaj* kind = form->CreateCiecz(&owner);
    EXPECT_EQ(kind->GetNazwa(), QStringLiteral("Glikol"));
    // The kind belongs to the owner passed in and is freed with it. Further down, where null is
    // passed, the test has to hold the result in a unique_ptr.
    EXPECT_EQ(kind->Owner(), &owner);
    EXPECT_DOUBLE_EQ(kind->GetTMin(), -40);

    QTimer::singleShot(0, [&form] { form->CancelBtn->click(); });
    EXPECT_FALSE(form->Execute());
    // An owner may position the table itself, as the pump card does.
    ASSERT_TRUE(form->CieczeTab->Locate("NAZWA", {"Solanka"}));
    std::unique_ptr<TCieczRodzaj> brine(form->CreateCiecz(nullptr));
    // CreateCiecz builds from the table's current record, not from the last click: the user last
    // chose "Glikol", but Locate has moved the table to "Solanka".
    EXPECT_EQ(brine->GetNazwa(), QStringLiteral("Solanka"));
}

TEST_F(CieczeWindow, DiagramShowsTheCurves)
{
    auto form = Open(BaseDir, SampleLiquids());
    // A fixed size keeps the pixel count comparable between runs. Only exact magenta counts, so
    // blended edge pixels are left out and the limit of 20 is low.
    form->resize(620, 401);
    const QImage image = form->Diagram->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::magenta))
                ++coloured;
    EXPECT_GT(coloured, 20);
}

// Guards the mend: at the default size the vapour pressure scale used to
// overlap the frame, its title was cut at the right edge, and the titles
// were black.
TEST_F(CieczeWindow, ScaleTitlesInCurveColoursFitBesideTheFrame)
{
    std::vector<QVariantMap> rows = SampleLiquids();
    // Four-digit vapour pressures make the widest scale.
    rows.push_back(Liquid("Amoniak", "", "SZ", {0, 20, 40, 640, 610, 580, 0.3, 0.25, 0.2, 430, 857, 1555}));
    auto form = Open(BaseDir, rows);
    form->resize(620, 401);
    Choose(*form, QStringLiteral("Amoniak"));
    QCoreApplication::processEvents();
    const QImage image = form->Diagram->grab().toImage();
    const int w = image.width(), h = image.height();
    // Counts matching pixels in a half-open rectangle: x1 and y1 are outside it, so neighbouring
    // areas can share a border without counting a pixel twice.
    const auto count = [&](int x0, int x1, int y0, int y1, const std::function<bool(const QColor&)>& is) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += is(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    // The limits are loose because smoothed text blends with the background. The limits on the
    // other channels keep the colours apart: magenta has as much blue as blue itself and is ruled
    // out by its red.
    const auto blue = [](const QColor& c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; };
    const auto magenta = [](const QColor& c) { return c.red() > 150 && c.blue() > 150 && c.green() < 110; };
    const auto green = [](const QColor& c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; };
    // Catches black and all three curve colours, whose lightness is at most about 127, but not the
    // white background.
    const auto dark = [](const QColor& c) { return c.lightness() < 160; };
    // Multiplying before dividing matters in whole numbers: a height of 300 gives 27 rows, while 9
    // / 100 alone would be 0.
    const int titleBand = h * 9 / 100;
    EXPECT_GT(count(0, w, 0, titleBand, magenta), 5);
    EXPECT_GT(count(0, w, 0, titleBand, green), 5);
    EXPECT_GT(count(w / 2, w, 0, titleBand, blue), 5);
    // A title running past the edge would leave coloured pixels in the last two columns, so these
    // must hold none.
    EXPECT_EQ(count(w - 2, w, 0, titleBand, blue), 0) << "title cut at the right edge";
    // Nothing written in the two pixel columns right of the frame.
    const int frame = int(std::lround(form->Diagram->GetGridRight() * w / 100.0));
    // GetGridRight is a percentage of the width: 90 on 600 pixels puts the frame at 540, and
    // columns 542 and 543 are looked at. The gap of two skips the frame line itself.
    EXPECT_EQ(count(frame + 2, frame + 4, titleBand, h, dark), 0) << "scale over the frame";
}

// The liquids window's chart as built: each curve in its colour with its
// scale column and its title in the same colour. Guards the mend: the
// viscosity was lime (0, 255, 0) on white where its colour is green.
TEST_F(CieczeWindow, ChartCurvesAndTitlesTakeTheirColours)
{
    auto form = Open(BaseDir, SampleLiquids());
    const struct {
        TDiagFunction* curve;
        TDiagDescr* title;
        const char* text;
        QColor colour;
        double column;
    } rows[] = {
        {form->RoFun, form->RoDiagDescr, "Ro[kg/m3]", Qt::magenta, 10},
        {form->NiFun, form->NiDiagDescr, "Ni [cSt]", QColor(0, 128, 0), 23},
        {form->PvFun, form->DiagDescr1, "Pv [kPa]", Qt::blue, 98},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Curve and title are compared with the same expected colour, so a change to only one of
        // them fails.
        EXPECT_EQ(row.curve->GetColor(), row.colour);
        EXPECT_EQ(row.curve->GetYScaleCol(), row.column);
        EXPECT_EQ(row.title->Text(), QString::fromUtf8(row.text));
        EXPECT_EQ(row.title->FontColor(), row.colour);
    }
}
