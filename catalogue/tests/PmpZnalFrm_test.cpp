// The found-pumps windows on a task with pumps of known values: the empty
// list, the energy column and its order, the score column that hides while
// the list has no score and comes back, the chosen pump of the window with
// the choose button, the drag threshold, why a search found nothing, the
// gauges at its end, and the overlay drawers.
#include "CustomDiagram.h"
#include "DiagFunction.h"
#include "overlays/LiniaDiagFun.h"
#include "overlays/PodLiniaDiagFun.h"
#include "overlays/PompkaDiagFun.h"
#include "overlays/TolDiagFun.h"
#include "pump/Pompa.h"
#include "pump/WieloPompa.h"
#include "search/PmpZnalFrmNoMDIWybP.h"
#include "search/StdZadSzukPomp.h"
#include "SpecDrawData.h"
#include "SysUtils.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct TPumpValues {
    const char* name;
    double score, qr, pr;
};

class FoundPumpsTest : public ::testing::Test {
protected:
    void SetUp() override { form_.SetZadanie(&task_); }
    void TearDown() override { form_.SetZadanie(nullptr); }

    void Fill(std::initializer_list<TPumpValues> pumps)
    {
        for (const TPumpValues& v : pumps) {
            auto* pump = new TWieloPompa;   // a pump with a name of its own
            pump->SetNazwa(QString::fromLatin1(v.name));
            pump->WDobroci = v.score;
            pump->Qr = v.qr;
            pump->Pr = v.pr;
            task_.PumpList.Add(pump);
        }
        form_.RefreshView();
    }
    QString Cell(int row, const char* key)
    {
        return form_.Grid->model()->index(row, form_.FindColumn(QLatin1String(key))).data().toString();
    }
    QStringList Names()
    {
        QStringList names;
        for (int i = 0; i < task_.GetPompaCount(); ++i)
            names << task_.GetPompa(i)->GetNazwa();
        return names;
    }

    TStdZadSzukPomp task_;
    TPompyZnalezFrmNoMDIWybPompe form_;
};

} // namespace

TEST_F(FoundPumpsTest, EmptyListShowsTheHeaderAndOneEmptyRow)
{
    form_.RefreshView();
    EXPECT_EQ(form_.Grid->model()->rowCount(), 1);
    EXPECT_EQ(form_.Grid->model()->columnCount(), 14);
    EXPECT_EQ(Cell(0, "NAZWA"), QString());
    EXPECT_EQ(form_.LiczZnalEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(form_.Grid->model()->headerData(13, Qt::Horizontal).toString(), QStringLiteral("e [kWh/1000m3]"));
    EXPECT_EQ(form_.WybPompaLab->text(), QStringLiteral("Nie wybrano pompy"));
}

TEST_F(FoundPumpsTest, EnergyColumnShowsADashWithoutFlowAndSortsItFirst)
{
    Fill({{"A", 0.5, 10, 2}, {"B", 0.7, 0, 1}, {"C", 0.6, 20, 2}});
    // Sorted by score as the list inserts.
    EXPECT_EQ(Names(), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(Cell(0, "e"), QStringLiteral("-"));
    EXPECT_EQ(Cell(1, "e"), FormatFloat("0.00", 100.0));
    EXPECT_EQ(Cell(2, "e"), FormatFloat("0.00", 200.0));
    EXPECT_EQ(Cell(0, "LP"), QStringLiteral("1"));
    EXPECT_EQ(form_.Grid->model()->index(0, form_.FindColumn("WDOBR")).data(Qt::TextAlignmentRole).toInt()
                  & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    form_.SortByColumn(form_.FindColumn("e"));
    EXPECT_EQ(Names(), (QStringList{"B", "C", "A"}));
    form_.SortByColumn(form_.FindColumn("e"));   // again: descending
    EXPECT_EQ(Names(), (QStringList{"A", "C", "B"}));
    // The score sorts descending on its first use.
    form_.SortByColumn(form_.FindColumn("WDOBR"));
    EXPECT_EQ(Names(), (QStringList{"B", "C", "A"}));
    form_.SortByColumn(form_.FindColumn("LP"));   // no order for row numbers
    EXPECT_EQ(form_.SortColumn, form_.FindColumn("WDOBR"));
}

// Guards the mend: the sorted column showed the style's grey arrow, which
// pointed up while the scores ran down. It shows a red triangle at the
// section's right end, pointing down while descending, up while ascending.
TEST_F(FoundPumpsTest, SortedColumnShowsARedTrianglePointingTheWayItsOrderRuns)
{
    Fill({{"A", 0.5, 10, 2}, {"B", 0.7, 0, 1}, {"C", 0.6, 20, 2}});
    form_.resize(900, 400);
    form_.show();
    QHeaderView* header = form_.Grid->horizontalHeader();
    // Rows of red pixels, top to bottom, in the sorted section.
    const auto redRows = [&](int section) {
        const QImage image = header->grab().toImage();
        const int left = std::max(0, header->sectionViewportPosition(section));
        const int right = std::min(image.width(), header->sectionViewportPosition(section) + header->sectionSize(section));
        QList<int> widths;
        for (int y = 0; y < image.height(); ++y) {
            int red = 0;
            for (int x = left; x < right; ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
            if (red > 0)
                widths << red;
        }
        return widths;
    };
    const int e = form_.FindColumn("e");
    const struct {
        int clicks;
        bool descending;
    } cases[] = {{1, false}, {1, true}};
    for (const auto& c : cases) {
        for (int i = 0; i < c.clicks; ++i)
            form_.SortByColumn(e);
        SCOPED_TRACE(c.descending ? "descending" : "ascending");
        form_.Grid->scrollTo(form_.Grid->model()->index(0, e));
        QCoreApplication::processEvents();
        EXPECT_EQ(header->sortIndicatorOrder(), c.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        const QList<int> rows = redRows(e);
        ASSERT_GE(rows.size(), 6);
        EXPECT_LE(rows.size(), 11);
        // The wide side is the triangle's base; the tip points the other way.
        if (c.descending)
            EXPECT_GT(rows.first(), rows.last());
        else
            EXPECT_LT(rows.first(), rows.last());
        for (int other = 0; other < header->count(); ++other)
            if (other != e && header->sectionSize(other) > 0)
                EXPECT_TRUE(redRows(other).isEmpty()) << other;
    }
}

// Guards the mend: rows 10 and above showed no number in a column sized
// for one digit.
TEST_F(FoundPumpsTest, EveryRowNumberFitsItsColumn)
{
    for (int count : {9, 12, 105}) {
        while (task_.GetPompaCount() < count)
            Fill({{"P", 0.5, 10, 2}});
        const int col = form_.FindColumn("LP");
        const QString last = Cell(count - 1, "LP");
        EXPECT_EQ(last, QString::number(count));
        const int margin = form_.Grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, form_.Grid) + 1;
        EXPECT_GE(form_.Grid->columnWidth(col), form_.Grid->fontMetrics().horizontalAdvance(last) + 2 * margin) << count;
    }
}

TEST_F(FoundPumpsTest, ScoreColumnHidesWhileTheListHasNoScore)
{
    Fill({{"A", 0.5, 10, 2}});
    const int col = form_.FindColumn("WDOBR");
    EXPECT_EQ(form_.Grid->columnWidth(col), 58);
    task_.WeightDelta = task_.WeightEta = task_.WeightNPSH = 0;
    form_.RefreshView();
    EXPECT_EQ(form_.Grid->columnWidth(col), 0);
    task_.WeightEta = 0.8;
    form_.RefreshView();
    EXPECT_EQ(form_.Grid->columnWidth(col), 58);
}

TEST_F(FoundPumpsTest, ChooseButtonMarksThePumpOfTheCurrentRow)
{
    Fill({{"A", 0.5, 10, 2}, {"B", 0.7, 0, 1}});
    form_.Grid->setCurrentIndex(form_.Grid->model()->index(1, 2));
    QTest::mouseClick(form_.WybPmpBtn, Qt::LeftButton);
    EXPECT_EQ(task_.GetNumerWybranejPompy(), 1);
    EXPECT_EQ(form_.WybPompaLab->text(), QStringLiteral("A"));
    EXPECT_TRUE(form_.isWindow());
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Pompy znalezione"));
}

TEST_F(FoundPumpsTest, SmallMoveStartsNoDragAndSearchKeepsTheWindowOpen)
{
    Fill({{"A", 0.5, 10, 2}});
    form_.show();
    QWidget* viewport = form_.Grid->viewport();
    const QPoint start = form_.Grid->visualRect(form_.Grid->model()->index(0, 2)).center();
    const int pumps = TPompa::PumpInstanceCount();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, start + QPoint(QApplication::startDragDistance() - 1, 1),
                     viewport->mapToGlobal(start), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    EXPECT_FALSE(form_.Dragging);
    EXPECT_EQ(TPompa::PumpInstanceCount(), pumps);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start);

    task_.SetState(zspsSzukanie);
    EXPECT_FALSE(form_.CloseQuery());
    task_.SetState(zspsPauza);
    EXPECT_TRUE(form_.CloseQuery());
    task_.SetState(zspsWyniki);
}

// Guards the mend: the reason stood in the status bar, one line cut at the
// window's edge even maximised; it is wrapped in lines as wide as the list,
// whole at any width, and the status bar says the search ended.
TEST_F(FoundPumpsTest, AFinishedSearchWithoutPumpsSaysWhyWholeUnderTheList)
{
    const QString why = QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: "
                                       "wymagana wydajność poza zakresem pompy (2)");
    const struct {
        const char* name;
        bool pump, rejected;
        QString reason;
    } cases[] = {
        {"nothing found, rows rejected", false, true, why},
        {"nothing found, no row searched", false, false, QString()},
        {"pumps found", true, true, QString()},
    };
    form_.resize(360, 400);
    form_.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        task_.PumpList.Clear();
        task_.Rejects.Clear();
        if (c.pump)
            Fill({{"A", 0.5, 10, 2}});
        for (int i = 0; c.rejected && i < 2; ++i) {
            task_.Rejects.StartRow();
            task_.Rejects.Note(rkZakresQ);
            task_.Rejects.CountRow();
        }
        task_.SetState(zspsWyniki);
        form_.RefreshView();
        QApplication::processEvents();
        EXPECT_EQ(form_.StatusBar->currentMessage(), QStringLiteral("Wyszukiwanie zakończone"));
        EXPECT_EQ(form_.PowodLab->isVisible(), !c.reason.isEmpty());
        if (c.reason.isEmpty())
            continue;
        EXPECT_EQ(form_.PowodLab->text(), c.reason);
        EXPECT_TRUE(form_.PowodLab->wordWrap());
        EXPECT_GE(form_.PowodLab->height(), form_.PowodLab->heightForWidth(form_.PowodLab->width()));
    }
    // A new search takes the old reason away.
    task_.SetState(zspsPrzygotowania);
    form_.RefreshView();
    EXPECT_FALSE(form_.PowodLab->isVisible());
    task_.SetState(zspsWyniki);
}

// Guards the mend: the gauges showed what the timer saw last, short of full
// or empty after a search quicker than its tick; a search run to its end
// fills them, one the user ended keeps where it stopped.
TEST_F(FoundPumpsTest, GaugesAreFullAfterASearchRunToItsEndOnly)
{
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended by the user" : "run to its end");
        task_.TotalRows = 40;
        task_.SetState(zspsPrzygotowania);
        form_.RefreshView();
        task_.SetState(zspsSzukanie);
        form_.RefreshView();
        form_.TotalProgressG->setValue(10);
        form_.ProdProgressG->setValue(0);
        if (ended)
            form_.PrzerwijBtnClick();
        task_.SetState(zspsWyniki);
        form_.RefreshView();
        EXPECT_EQ(form_.TotalProgressG->value(), ended ? 10 : form_.TotalProgressG->maximum());
        EXPECT_EQ(form_.ProdProgressG->value(), ended ? 0 : form_.ProdProgressG->maximum());
    }
}

namespace {

// Paints drawer on a 200 x 200 image mapped to 0..20 by 0..20.
QImage PaintDrawer(TPntDiagFun& drawer, QColor pen = Qt::red)
{
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(pen);
    TSpecDrawData dd;
    dd.Canvas = &p;
    dd.SetMapping(TRealRect{0, 20, 20, 0}, QRect(0, 0, 201, 201));   // 10 pixels a unit
    drawer.DrawFunction(dd, false);
    return img;
}

QColor At(const QImage& img, double x, double y)
{
    return img.pixelColor(qBound(0, qRound(x * 10), 199), qBound(0, qRound(200 - y * 10), 199));
}

} // namespace

TEST(OverlayDrawers, ToleranceBoxAroundTheDutyPoint)
{
    TTolDiagFun tol;
    tol.SetX(10);
    tol.SetY(10);
    tol.SetQMinTol(0.8);
    tol.SetQMaxTol(1.5);
    tol.SetHMinTol(0.8);
    tol.SetHMaxTol(1.5);
    const QImage img = PaintDrawer(tol);
    // The outline runs from (8, 8) to (15, 15).
    for (const auto& [x, y] : {std::pair{8.0, 12.0}, {15.0, 12.0}, {12.0, 8.0}, {12.0, 15.0}})
        EXPECT_EQ(At(img, x, y), QColor(Qt::red)) << x << " " << y;
    EXPECT_NE(At(img, 12, 12), QColor(Qt::red));
    EXPECT_NE(At(img, 7, 12), QColor(Qt::red));
}

TEST(OverlayDrawers, MarkersAtThePointAndLinesDownToTheFlowAxis)
{
    TPntDiagFun point;
    point.SetX(10);
    point.SetY(10);
    EXPECT_EQ(At(PaintDrawer(point, Qt::green), 10, 10), QColor(Qt::green));

    TPompkaDiagFun pump;
    pump.SetX(10);
    pump.SetY(10);
    const QImage symbol = PaintDrawer(pump);
    EXPECT_EQ(At(symbol, 10, 10), QColor(Qt::blue));        // the triangle
    EXPECT_EQ(At(symbol, 10.55, 10), QColor(Qt::white));    // inside the disc, beside it

    TLiniaDiagFun line;
    line.SetX(10);
    line.SetY(10);
    const QImage suction = PaintDrawer(line);
    EXPECT_EQ(At(suction, 10, 5), QColor(255, 0, 0));
    EXPECT_NE(At(suction, 10, 10), QColor(255, 0, 0));       // starts 7 pixels below

    TPodLiniaDiagFun under;
    under.SetX(10);
    under.SetY(10);
    const QImage dotLine = PaintDrawer(under);
    EXPECT_EQ(At(dotLine, 10, 10), QColor(Qt::red));
    EXPECT_EQ(At(dotLine, 10, 5), QColor(Qt::red));
    EXPECT_NE(At(dotLine, 10, 0.2), QColor(Qt::red));        // stops 7 pixels above the axis
}

TEST(FoundPumpsWindow, ModulesEmbedItInAPanelOrKeepItHidden)
{
    QWidget panel;
    panel.show();
    TPompyZnalezFrm* embedded = TPompyZnalezFrm::CreateInPanel(&panel);
    EXPECT_EQ(embedded->parentWidget(), &panel);
    EXPECT_FALSE(embedded->isWindow());
    EXPECT_TRUE(embedded->isVisible());
    EXPECT_TRUE(embedded->windowTitle().isEmpty());
    EXPECT_TRUE(embedded->GetAllowDrag());

    std::unique_ptr<TPompyZnalezFrm> hidden(TPompyZnalezFrm::CreateNoMDI());
    EXPECT_TRUE(hidden->isWindow());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->SortColumn, -1);
}
