#include "LayoutCheck.h"
#include "MdiContents.h"
#include "WindowPlace.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

const bool kScreenSet = (UseDesignScreenOffscreen(), true);

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST(WindowPlace, InsideMovesAndShrinksARectIntoTheArea)
{
    const QRect area(0, 100, 1600, 900);
    const struct {
        const char* name;
        QRect r;
        QSize least;
        QRect expected;
    } cases[] = {
        {"inside stays", {10, 120, 300, 200}, {}, {10, 120, 300, 200}},
        {"saved past the right edge after tiling", {2355, 300, 400, 300}, {}, {1200, 300, 400, 300}},
        {"above the area", {50, 40, 300, 200}, {}, {50, 100, 300, 200}},
        {"past the bottom", {50, 900, 300, 200}, {}, {50, 800, 300, 200}},
        {"taller than the area", {50, 150, 300, 1200}, {}, {50, 100, 300, 900}},
        {"larger both ways", {-20, 0, 2000, 1200}, {}, {0, 100, 1600, 900}},
        {"shrunk only to what its contents need", {50, 150, 300, 1200}, {200, 1000}, {50, 100, 300, 1000}},
        {"contents larger than the area: their size, top left in view", {300, 300, 2000, 1200}, {1800, 1000},
         {0, 100, 1800, 1000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Inside(c.r, area, c.least), c.expected) << c.name;
}

// Guards the mend: a report preview opened maximised on a 1600 x 1000
// screen came up at 3197 x 1820: its margins were read while the window
// manager still had its frame at 1 x 1, so the work area less those margins
// was twice the work area. A frame that does not hold the window gives no
// margins; a window placed with the margins it reports lies in its frame.
TEST(WindowPlace, FrameMarginsComeOnlyFromAFrameHoldingTheWindow)
{
    const QRect work(0, 77, 1600, 923);
    const struct {
        const char* name;
        QRect frame;
        QRect inside;
        QMargins expected;
    } cases[] = {
        {"framed", {0, 77, 1600, 923}, {1, 97, 1598, 898}, {1, 20, 1, 5}},
        {"maximised, title bar only", {0, 77, 1600, 923}, {0, 97, 1600, 903}, {0, 20, 0, 0}},
        {"not framed yet", {1, 97, 1598, 898}, {1, 97, 1598, 898}, {}},
        {"frame still 1 x 1 at the corner", {0, 77, 1, 1}, {1, 97, 1598, 898}, {}},
        {"frame at the window's old size", {0, 0, 685, 215}, {1, 20, 1598, 898}, {}},
    };
    for (const auto& c : cases) {
        const QMargins m = FrameMargins(c.frame, c.inside);
        EXPECT_EQ(m, c.expected) << c.name;
        EXPECT_TRUE(work.contains(work.marginsRemoved(m))) << c.name;
    }
}

TEST(WindowPlace, BesideTakesTheFirstSideWithRoom)
{
    const QRect area(0, 100, 1600, 900);
    const QSize size(400, 300);
    const struct {
        const char* name;
        QRect owner;
        QPoint expected;
    } cases[] = {
        {"right", {100, 150, 600, 500}, {700, 150}},
        {"right, moved up to stay on the screen", {100, 750, 600, 200}, {700, 700}},
        {"left", {1000, 150, 500, 500}, {600, 150}},
        {"below", {200, 100, 1300, 500}, {200, 600}},
        {"above", {200, 500, 1300, 500}, {200, 200}},
        {"no side: where it covers least of its owner", {100, 150, 1450, 800}, {0, 150}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Beside(QRect(QPoint(), size), c.owner, area), QRect(c.expected, size)) << c.name;
}

// Guards the mend: a helper window too large for the room beside its task
// window was pushed over it, covering its buttons; it is made smaller, as
// far as its contents let it, to open beside the task window.
TEST(WindowPlace, BesideShrinksToTheRoomOfASideButNotBelowWhatItsContentsNeed)
{
    const QRect area(0, 100, 1600, 900);
    const QRect owner(0, 100, 1000, 650);
    const struct {
        const char* name;
        QSize least;
        QRect expected;
    } cases[] = {
        {"narrower, right of its owner", {500, 300}, {1000, 100, 600, 640}},
        {"too wide for the right: lower, below its owner", {700, 200}, {0, 750, 900, 250}},
        {"no side has room for its contents: at their size, covering least of its owner", {700, 600},
         {900, 100, 700, 600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Beside(QRect(0, 0, 900, 640), owner, area, c.least), c.expected) << c.name;
}

// Guards the mend: the oscilloscope opened over the monitor, both beside
// their task window; a second helper keeps off the first where it can.
TEST(WindowPlace, BesideKeepsOffTheOtherWindowsOpenBesideTheOwner)
{
    const QRect area(0, 100, 1600, 900);
    const QRect owner(0, 100, 990, 540);
    const QRect monitor(990, 100, 610, 480);
    EXPECT_EQ(Beside(QRect(0, 0, 560, 480), owner, area, QSize(420, 360), {monitor}), QRect(990, 580, 560, 420));
}

// Guards the mend: on a laptop's screen the sewer network's third table,
// with no room left beside the network, opened over the second's title bar
// and hid it. Where a window must lie over others opened beside the same
// owner, it leaves their title bars in view.
TEST(WindowPlace, BesideOverOtherWindowsLeavesTheirTitleBarsInView)
{
    const QRect area(0, 0, 1366, 768);
    const QRect owner(0, 77, 794, 691);
    const QList<QRect> tables{QRect(794, 77, 572, 283), QRect(794, 489, 572, 283)};
    const QRect placed = Beside(QRect(0, 0, 597, 283), owner, area, QSize(548, 283), tables, {owner});
    EXPECT_TRUE(area.contains(placed));
    EXPECT_FALSE(placed.intersects(owner));
    for (const QRect& t : tables)
        EXPECT_FALSE(placed.intersects(QRect(t.topLeft(), QSize(t.width(), 24)))) << "over the title bar at " << t.y();
}

// Guards the mend: on a laptop's screen, with no room beside its task
// window, a helper covered the task window's edits; it covers as little of
// its controls as it can, before as little of the window.
TEST(WindowPlace, BesideWithoutRoomCoversTheOwnersControlsLeast)
{
    const QRect area(0, 100, 1366, 668);
    const QRect owner(0, 100, 900, 650);
    const QRect edit(800, 350, 80, 25);
    const QRect frame(0, 0, 544, 368);
    EXPECT_EQ(Beside(frame, owner, area, {}, {}, {}), QRect(822, 100, 544, 368));
    EXPECT_EQ(Beside(frame, owner, area, {}, {}, {edit}), QRect(822, 382, 544, 368));
}

// A window that writes into fields of its owner while it is open covers
// them only where every place covers them, before it covers fewer other
// controls: the user watches those fields.
TEST(WindowPlace, BesideCoversTheFieldsTheWindowWritesIntoLastOfAll)
{
    const QRect area(0, 0, 1000, 600);
    const QRect angle(100, 100, 50, 20);
    const QRect list(800, 100, 150, 200);
    const QRect frame(0, 0, 700, 600);
    // Any place covers the one or the other.
    EXPECT_TRUE(Beside(frame, area, area, {}, {}, {angle, list}).intersects(angle));
    const QRect placed = Beside(frame, area, area, {}, {}, {list}, {angle});
    EXPECT_FALSE(placed.intersects(angle));
    EXPECT_TRUE(area.contains(placed));
}

// A main window with an MDI area on the design screen.
struct TMainWithArea {
    TMainWithArea()
    {
        main.menuBar()->addMenu(QStringLiteral("Plik"));
        main.addToolBar(QStringLiteral("Narzędzia"))->addAction(QStringLiteral("Otwórz"));
        main.setCentralWidget(area);
        main.setGeometry(0, 0, 1600, 1000);
        main.show();
        Settle();
    }
    // A child at its own size whose contents need 300x200.
    QMdiSubWindow* Child(QRect place, const QString& title = {})
    {
        auto* form = new QWidget;
        form->setWindowTitle(title);
        auto* contents = new QLabel(QStringLiteral("zawartość"), form);
        contents->setMinimumSize(300, 200);
        (new QVBoxLayout(form))->addWidget(contents);
        QMdiSubWindow* sub = area->addSubWindow(form);
        sub->show();
        area->setActiveSubWindow(sub); // as the main window shows its children
        sub->setGeometry(place);
        Settle();
        return sub;
    }

    // A top-level window its own code puts at place, shown.
    static void ShowAt(QWidget& window, const QRect& place)
    {
        window.resize(place.size());
        window.move(place.topLeft());
        window.show();
        Settle();
    }

    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    TWindowPlacer* placer = new TWindowPlacer(area);
};

TEST(WindowPlace, ChildSavedPastTheAreaAfterTilingOpensInsideIt)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* sub = w.Child({2355, 40, 400, 300});
    EXPECT_TRUE(w.area->viewport()->rect().contains(sub->geometry())) << sub->geometry().x();
    EXPECT_EQ(sub->size(), QSize(400, 300));
}

TEST(WindowPlace, ChildSmallerThanItsContentsOpensAtTheirSize)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* sub = w.Child({10, 10, 120, 60});
    EXPECT_GE(sub->width(), 300);
    EXPECT_GE(sub->height(), 200);
}

// Guards the mend: a child larger than a small area was squashed to it, its
// edits a few pixels high; it keeps what its fields need and the area scrolls.
TEST(WindowPlace, ChildLargerThanTheAreaIsNeverSquashedBelowItsContents)
{
    TMainWithArea w;
    w.main.setGeometry(0, 0, 500, 300);
    Settle();
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* sub = w.Child({100, 100, 700, 500});
    EXPECT_GE(sub->widget()->height(), 200);
    EXPECT_GE(sub->widget()->width(), 300);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
}

// Guards the mend: a child whose page lies in a scroll area opened at its
// size hint, which a scroll area keeps small, with the page cut although the
// work area had room; it grows to show the page whole where there is room.
TEST(WindowPlace, ChildOpensWithItsScrolledPageWholeWhereTheAreaHasRoom)
{
    const struct {
        const char* name;
        QSize page;
        bool whole;
    } cases[] = {{"room for the page", {900, 700}, true}, {"page taller than the area", {900, 1400}, false}};
    for (const auto& c : cases) {
        TMainWithArea w;
        qApp->installEventFilter(w.placer);
        auto* scroll = new QScrollArea;
        auto* page = new QWidget;
        page->setFixedSize(c.page);
        scroll->setWidget(page);
        auto* form = new QWidget;
        (new QVBoxLayout(form))->addWidget(scroll);
        QMdiSubWindow* sub = w.area->addSubWindow(form);
        sub->show();
        Settle();
        EXPECT_EQ(scroll->viewport()->size().expandedTo(c.page) == scroll->viewport()->size(), c.whole) << c.name;
        EXPECT_TRUE(w.area->viewport()->rect().contains(sub->geometry())) << c.name;
    }
}

TEST(WindowPlace, ChildOpenedWhileAnotherIsMaximisedOpensMaximisedWithItsFrame)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    w.Child({0, 0, 400, 300})->showMaximized();
    Settle();
    QMdiSubWindow* sub = w.Child({20, 20, 880, 590});
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), w.area->viewport()->rect());
}

// Guards the mend: a child shown earlier was maximised behind the one opened
// after it, which took it to the front (and closed the pump card there).
TEST(WindowPlace, ChildBehindTheActiveOneStaysBehindWhenAnotherIsMaximised)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* behind = w.Child({0, 0, 400, 300});
    w.area->addSubWindow(new QLabel(QStringLiteral("przód")))->showMaximized();
    QMdiSubWindow* front = w.area->subWindowList().last();
    w.area->setActiveSubWindow(front);
    behind->hide();
    behind->show(); // its fit comes after the window in front was opened
    w.area->setActiveSubWindow(front);
    Settle();
    EXPECT_EQ(w.area->activeSubWindow(), front);
    EXPECT_FALSE(behind->isMaximized());
}

TEST(WindowPlace, SecondaryWindowOpensBesideItsTaskWindowOffTheBars)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* task = w.Child({0, 0, 700, 500});
    QWidget secondary(task->widget(), Qt::Window);
    secondary.resize(400, 300);
    secondary.show();
    Settle();
    const QRect taskFrame(task->parentWidget()->mapToGlobal(task->pos()), task->size());
    EXPECT_FALSE(secondary.frameGeometry().intersects(taskFrame));
    EXPECT_EQ(secondary.frameGeometry().top(), taskFrame.top());
    EXPECT_GE(secondary.frameGeometry().top(), w.area->mapToGlobal(QPoint(0, 0)).y());
}

// Guards the mend: children that keep their place under one name all
// opened at that place, each hiding the one before.
TEST(WindowPlace, ChildOpenedAtThePlaceOfAnotherMovesOnAsACascadeDoes)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QList<QMdiSubWindow*> children;
    for (int i = 0; i < 4; ++i)
        children << w.Child({40, 30, 500, 400});
    for (int i = 0; i < children.size(); ++i) {
        EXPECT_TRUE(w.area->viewport()->rect().contains(children[i]->geometry())) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_GE((children[i]->pos() - children[j]->pos()).manhattanLength(), 16) << i << " on " << j;
    }
}

// Guards the mend: a child opened from another (a pipeline from a set's
// "KOP") opened where the area's own placer put it, over its opener. It
// opens beside its opener where the area has room, else over the part of
// it with no controls, off its title bar; maximised when its opener is.
TEST(WindowPlace, ChildOpenedFromAnotherOpensBesideItOffItsControls)
{
    const struct {
        const char* name;
        QRect opener;
        bool maximised;
    } cases[] = {{"room beside", {0, 0, 700, 500}, false},
                 {"no room beside", {0, 0, 1500, 850}, false},
                 {"opener maximised", {0, 0, 700, 500}, true}};
    for (const auto& c : cases) {
        TMainWithArea w;
        qApp->installEventFilter(w.placer);
        QMdiSubWindow* opener = w.Child(c.opener);
        auto* field = new QLineEdit(opener->widget());
        field->setGeometry(20, 20, 600, 400); // its controls lie top left
        field->show();
        if (c.maximised)
            opener->showMaximized();
        Settle();
        const QRect openerFrame = opener->geometry();
        auto* form = new QWidget;
        form->setMinimumSize(300, 200);
        QMdiSubWindow* sub = w.area->addSubWindow(form);
        sub->resize(560, 420);
        OpenBesideInArea(sub, opener->widget());
        sub->show();
        w.area->setActiveSubWindow(sub);
        Settle();
        EXPECT_EQ(sub->isMaximized(), c.maximised) << c.name;
        if (c.maximised)
            continue;
        const QRect fieldInArea(field->mapTo(w.area->viewport(), QPoint(0, 0)), field->size());
        EXPECT_TRUE(w.area->viewport()->rect().contains(sub->geometry())) << c.name;
        EXPECT_FALSE(sub->geometry().intersects(fieldInArea)) << c.name;
        const QRect titleBar(openerFrame.topLeft(), QSize(openerFrame.width(), TitleBarHeight(opener)));
        EXPECT_FALSE(sub->geometry().intersects(titleBar)) << c.name;
        if (c.opener.width() < 1000)
            EXPECT_FALSE(sub->geometry().intersects(openerFrame)) << c.name;
        EXPECT_EQ(opener->geometry(), openerFrame) << c.name;
    }
}

// The captions of the children of area that no child in front covers.
QList<QRect> ReadableCaptions(const QMdiArea* area)
{
    const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
    QList<QRect> readable;
    for (qsizetype k = 0; k < stacked.size(); ++k)
        if (const QRect caption = CaptionPlace(stacked[k]);
            std::none_of(stacked.begin() + k + 1, stacked.end(),
                         [&caption](const QMdiSubWindow* above) { return above->geometry().intersects(caption); }))
            readable << caption;
    return readable;
}

// Whether a window of size s has a place in area, on a grid of 4 pixels,
// that covers none of captions.
bool RoomClearOf(const QList<QRect>& captions, QSize s, const QRect& area)
{
    for (int y = area.top(); y + s.height() <= area.bottom() + 1; y += 4)
        for (int x = area.left(); x + s.width() <= area.right() + 1; x += 4)
            if (std::none_of(captions.begin(), captions.end(),
                             [r = QRect(QPoint(x, y), s)](const QRect& c) { return r.intersects(c); }))
                return true;
    return false;
}

// Guards the mend: among many large task windows a new one opened where it
// left an earlier one a strip of its title bar, the caption under the new
// window, so the user could not tell which window that was. Each child
// opens where the captions before it stay readable where the area has such
// a place; where it has none and a step below the child in front fits, as
// "Kaskada" steps, that child's caption stays readable.
TEST(WindowPlace, ChildOpenedAmongManyLeavesEveryCaptionReadableElseStepsOffTheLast)
{
    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"half the area", {900, 520}}, {"wide and low", {1000, 400}}, {"nearly the area", {1300, 760}}};
    for (const auto& c : cases) {
        TMainWithArea w;
        qApp->installEventFilter(w.placer);
        const QRect area = w.area->viewport()->rect();
        QMdiSubWindow* front = nullptr;
        for (int i = 0; i < 12; ++i) {
            const QList<QRect> readable = ReadableCaptions(w.area);
            const bool room = RoomClearOf(readable, c.size, area);
            const QString title = QStringLiteral("Przepompownia %1").arg(i + 1);
            QMdiSubWindow* sub = w.Child(QRect(QPoint(0, 0), c.size), title);
            const std::string at = std::string(c.name) + ", " + title.toStdString();
            EXPECT_TRUE(area.contains(sub->geometry())) << at;
            const auto covers = [sub](const QRect& caption) { return sub->geometry().intersects(caption); };
            if (room) {
                EXPECT_TRUE(std::none_of(readable.begin(), readable.end(), covers)) << at;
            } else if (const int step = TitleBarHeight(front);
                       area.contains(QRect(front->pos() + QPoint(step, step), c.size))
                       || area.contains(QRect(front->pos() + QPoint(-step, step), c.size))) {
                EXPECT_FALSE(covers(CaptionPlace(front))) << at;
            }
            front = sub;
        }
    }
}

// A dialog that writes into fields of its owner while it is open opens
// clear of them, also where its owner fills the area.
TEST(WindowPlace, DialogWritingIntoItsOwnersFieldsOpensClearOfThem)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* task = w.Child(w.area->viewport()->rect());
    const QPoint middle = w.area->viewport()->rect().center();
    auto* angle = new QLineEdit(task->widget());
    angle->setGeometry(middle.x() - 40, middle.y() - 12, 80, 24); // where a dialog centres itself
    angle->show();
    Settle();
    QDialog dialog(task->widget());
    dialog.setFixedSize(300, 380);
    KeepClearOf(&dialog, {angle});
    dialog.show();
    Settle();
    EXPECT_FALSE(dialog.frameGeometry().intersects(QRect(angle->mapToGlobal(QPoint(0, 0)), angle->size())));
    EXPECT_TRUE(WorkArea(w.area).contains(dialog.frameGeometry()));
}

// A window opened from a task window that loads a kept place as it is shown.
class TKeptPlace : public QWidget {
public:
    TKeptPlace(QWidget* owner, const QRect& kept) : QWidget(owner, Qt::Window), kept_(kept) {}

protected:
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        setGeometry(kept_);
    }

private:
    QRect kept_;
};

// A task window in the area with a field at its top left corner, settled.
QLineEdit* TaskWithAField(TMainWithArea& w)
{
    QMdiSubWindow* task = w.Child({0, 0, 700, 500});
    auto* field = new QLineEdit(task->widget());
    field->setGeometry(20, 20, 200, 24);
    field->show();
    Settle();
    return field;
}

// Guards the mend: the three tables of a task window kept their place under
// one name and opened on one spot over the task window's fields; a kept
// place that covers the owner's controls or another window opened beside
// it gives way.
TEST(WindowPlace, KeptPlaceOverTheOwnersFieldsOrAnotherHelperGivesWay)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QLineEdit* field = TaskWithAField(w);
    QWidget* task = field->parentWidget();
    const QRect over(task->mapToGlobal(QPoint(0, 0)), QSize(400, 300));
    TKeptPlace first(task, over);
    first.show();
    Settle();
    TKeptPlace second(task, first.frameGeometry());
    second.show();
    Settle();
    const QRect fieldOnScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
    EXPECT_FALSE(first.frameGeometry().intersects(fieldOnScreen));
    EXPECT_FALSE(second.frameGeometry().intersects(fieldOnScreen));
    EXPECT_GE((first.frameGeometry().topLeft() - second.frameGeometry().topLeft()).manhattanLength(), 16);
}

// Guards the mend: a table shown at its kept place over its task window's
// fields, which the placer moved off them before the window manager had
// framed it, went back there in about one run in two: the window manager,
// framing it where it was first shown, told it so after the move. While a
// window is being framed, a place the window system reports that the
// program did not ask for gives way to the one it asked for; once framed,
// a move by the window system (the user's drag) holds.
TEST(WindowPlace, PlaceTheWindowManagerReportsLateGivesWayToThePlacersOwn)
{
    const struct {
        const char* name;
        int reports;       // of the place the window was first shown at
        bool placedThere;  // only the size is the first one, the place the placer's
    } cases[] = {{"one report", 1, false},
                 {"the same report again after the place was set back", 2, false},
                 {"the placer's place with the size first shown", 1, true}};
    for (const auto& c : cases) {
        TMainWithArea w;
        qApp->installEventFilter(w.placer);
        QWidget* task = TaskWithAField(w)->parentWidget();
        const QRect kept(task->mapToGlobal(QPoint(0, 0)), QSize(400, 300));
        TKeptPlace table(task, kept);
        table.show();
        Settle();
        const QRect placed = table.geometry();
        ASSERT_NE(placed, kept) << c.name;
        // The program sizes the table once more: the last place it asked for.
        table.setGeometry(QRect(placed.topLeft(), QSize(360, 280)));
        Settle();
        const QRect asked = table.geometry();
        const QRect report = c.placedThere ? QRect(asked.topLeft(), kept.size()) : kept;
        for (int i = 0; i < c.reports; ++i) {
            table.windowHandle()->setGeometry(report); // the window manager's late report
            Settle();
        }
        EXPECT_EQ(table.geometry(), asked) << c.name;
        QTest::qWait(1200);
        const QRect dragged = asked.translated(40, 30);
        table.windowHandle()->setGeometry(dragged);
        Settle();
        EXPECT_EQ(table.geometry(), dragged) << c.name;
    }
}

// A window maximised right after it opened, while the window manager frames
// it, stays maximised: the placer's place holds only a normal window.
TEST(WindowPlace, WindowMaximisedWhileItIsFramedStaysMaximised)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* task = w.Child({0, 0, 700, 500});
    QWidget helper(task->widget(), Qt::Window);
    helper.resize(400, 300);
    helper.show();
    Settle();
    helper.showMaximized();
    Settle();
    EXPECT_TRUE(helper.isMaximized());
    EXPECT_GT(helper.width(), 400);
}

// Guards the mend: on a laptop's screen a set's oscilloscope opened over
// most of its monitor, the only places off the monitor covering the ends
// of two of the set's fields. A field whose middle shows can still be read
// and typed into: a window opened beside a task window goes over the end of
// one before it goes over another window opened beside it.
TEST(WindowPlace, SecondHelperCoversTheEndOfAFieldRatherThanTheFirstHelper)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* task = w.Child({0, 0, 1200, 700});
    const auto field = [task](const QRect& place) {
        auto* edit = new QLineEdit(task->widget());
        edit->setGeometry(place);
        edit->show();
        return edit;
    };
    // Across the task, and at its right end lower down: no window 440 high
    // beside it misses both.
    const QList<QLineEdit*> fields{field({10, 300, 1170, 24}), field({900, 480, 285, 24})};
    Settle();
    const auto helper = [task](QWidget& window, QSize size) {
        window.setParent(task->widget(), Qt::Window);
        window.setMinimumSize(size);
        window.resize(size);
        window.show();
        Settle();
        return window.frameGeometry();
    };
    QWidget monitor;
    QWidget oscilloscope;
    const QRect first = helper(monitor, {500, 440});
    const QRect second = helper(oscilloscope, {420, 440});
    const QRect work = WorkArea(w.area);
    EXPECT_TRUE(work.contains(first));
    EXPECT_TRUE(work.contains(second));
    EXPECT_FALSE(second.intersects(first));
    for (const QRect& frame : {first, second})
        for (const QLineEdit* edit : fields)
            EXPECT_FALSE(frame.contains(edit->mapToGlobal(edit->rect().center()))) << edit->x();
}

// The window system tells the window manager of a transient parent only for
// a dialog's or a tool window's kind.
QWindow* TransientFor(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const bool told = handle && (handle->type() == Qt::Dialog || handle->type() == Qt::Tool);
    return told ? handle->transientParent() : nullptr;
}

// Guards two mends. A set's monitor went under the main window while a save
// dialog was up, the window manager raising the main window with the dialog
// transient for it: a window opened from a task window is transient for the
// main window too while a modal window is up, and so stays over it. Made
// transient for the main window for good, minimising one table of the sewer
// network minimised the main window and every window transient for it: at
// other times it is transient for none.
TEST(WindowPlace, HelperIsTransientForTheMainWindowOnlyWhileAModalWindowIsUp)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* task = w.Child({0, 0, 700, 500});
    QWidget helper(task->widget(), Qt::Window);
    helper.resize(300, 200);
    helper.show();
    Settle();
    EXPECT_EQ(TransientFor(helper), nullptr);
    EXPECT_EQ(helper.windowHandle()->type(), Qt::Tool);
    EXPECT_EQ(helper.windowType(), Qt::Window); // the window's own flags stay

    QDialog question(&w.main);
    question.setModal(true);
    question.show();
    Settle();
    QWidget openedUnderIt(task->widget(), Qt::Window);
    openedUnderIt.resize(300, 200);
    openedUnderIt.show();
    Settle();
    EXPECT_EQ(TransientFor(helper), w.main.windowHandle());
    EXPECT_EQ(TransientFor(openedUnderIt), w.main.windowHandle());

    question.hide();
    Settle();
    EXPECT_EQ(TransientFor(helper), nullptr);
    EXPECT_EQ(TransientFor(openedUnderIt), nullptr);

    QWidget alone(nullptr, Qt::Window);
    alone.resize(300, 200);
    alone.show();
    Settle();
    EXPECT_EQ(TransientFor(alone), nullptr);
}

// Guards the mend: after the main window or one of the sewer network's
// tables came back from being minimised, the tiled task windows grew back
// over each other's title bars and the tables came back piled, and a
// pipeline window minimised inside the area came back grown over its set:
// each came back as a window newly shown and was placed again.
TEST(WindowPlace, MinimisedAndRestoredWindowsComeBackWhereTheyWere)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* first = w.Child({0, 0, 700, 500});
    QMdiSubWindow* second = w.Child({700, 0, 700, 500});
    {
        TChildArrangement tiles; // tiles smaller than their contents scroll
        first->setGeometry(0, 0, 250, 150);
        second->setGeometry(250, 0, 250, 150);
        Settle();
    }
    QWidget table(second->widget(), Qt::Window);
    QWidget other(second->widget(), Qt::Window);
    for (QWidget* helper : {&table, &other}) {
        helper->resize(300, 200);
        helper->show();
        Settle();
    }
    const auto places = [&] {
        return QList<QRect>{first->geometry(), second->geometry(), table.frameGeometry(), other.frameGeometry()};
    };
    const QList<QRect> before = places();

    table.showMinimized();
    Settle();
    EXPECT_FALSE(w.main.isMinimized());
    EXPECT_FALSE(other.isMinimized());
    table.showNormal();
    Settle();
    EXPECT_EQ(places(), before);

    w.main.showMinimized();
    Settle();
    EXPECT_FALSE(table.isVisible());
    EXPECT_FALSE(other.isVisible());
    w.main.showNormal();
    Settle();
    EXPECT_TRUE(table.isVisible());
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(places(), before);

    // A child made smaller than its page (a pipeline window at its least
    // size) minimised inside the area and restored.
    auto* form = new QWidget;
    auto* page = new QLabel(QStringLiteral("zawartość"), form);
    page->setMinimumSize(600, 400);
    (new QVBoxLayout(form))->addWidget(page);
    QMdiSubWindow* pipeline = AddMdiChild(w.area, form);
    pipeline->show();
    Settle();
    pipeline->setGeometry(QRect(pipeline->pos(), QSize(320, 260)));
    Settle();
    const QRect pipelinePlace = pipeline->geometry();
    pipeline->showMinimized();
    Settle();
    pipeline->showNormal();
    Settle();
    EXPECT_EQ(pipeline->geometry(), pipelinePlace);

}

TEST(WindowPlace, WindowMovedByItsOwnCodeIsOnlyKeptOffTheBars)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QWidget window(nullptr, Qt::Window);
    w.ShowAt(window, {2, 40, 300, 200});
    EXPECT_EQ(window.frameGeometry().left(), 2);
    EXPECT_EQ(window.frameGeometry().top(), WorkArea(w.area).top());
}

// Guards the mend: a report preview opened maximised over the whole screen,
// the main window's menus under it; it fills the work area below them.
TEST(WindowPlace, WindowOpenedMaximisedFillsTheWorkAreaOffTheBars)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QWidget preview(nullptr, Qt::Window);
    preview.showMaximized();
    Settle();
    EXPECT_FALSE(preview.isMaximized());
    EXPECT_EQ(preview.frameGeometry(), WorkArea(w.area));
}

// Guards the mend: a dialog that grew downward when it showed a chart ran
// past the bottom of the screen, its buttons out of reach.
TEST(WindowPlace, WindowGrownByItsOwnCodeIsKeptInsideTheWorkArea)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QWidget editor(nullptr, Qt::Window);
    w.ShowAt(editor, {300, 500, 400, 300});
    editor.resize(400, 700);
    Settle();
    EXPECT_TRUE(WorkArea(w.area).contains(editor.frameGeometry())) << editor.frameGeometry().bottom();
    EXPECT_EQ(editor.height(), 700);
}

TEST(WindowPlace, ChildGrownByItsOwnCodePastTheAreaIsMovedBack)
{
    TMainWithArea w;
    qApp->installEventFilter(w.placer);
    QMdiSubWindow* sub = w.Child({900, 300, 400, 300});
    sub->resize(900, 500);
    Settle();
    EXPECT_TRUE(w.area->viewport()->rect().contains(sub->geometry())) << sub->geometry().right();
    EXPECT_EQ(sub->size(), QSize(900, 500));
}

// Guards the mend: a child whose fields need more than the area, opened
// while another was maximised, was maximised again at every turn of the
// event loop, which then never rested.
TEST(WindowPlace, ChildLargerThanTheAreaOpenedWhileAnotherIsMaximisedIsMaximisedOnce)
{
    TMainWithArea w;
    w.main.setGeometry(0, 0, 800, 500);
    Settle();
    qApp->installEventFilter(w.placer);
    w.Child({0, 0, 300, 200})->showMaximized();
    Settle();
    auto* form = new QWidget;
    form->setMinimumSize(900, 700);
    QMdiSubWindow* sub = w.area->addSubWindow(form);
    struct TShows : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::Show;
            return false;
        }
    } shows;
    sub->installEventFilter(&shows);
    sub->show();
    w.area->setActiveSubWindow(sub);
    for (int i = 0; i < 10; ++i)
        Settle();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_LE(shows.count, 2);
}

} // namespace
