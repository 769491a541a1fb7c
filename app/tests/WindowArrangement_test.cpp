// How the windows of the program lie among each other: windows opened from
// a task window open beside it, stay above the main window while the user
// works with them or their task window and go behind it when the user
// turns to another child; "Okno > Kaskada" and "Kafle" leave every title
// bar in view.
#include "Main_Xan.h"
#include "MdiClient.h"
#include "PPS_KvzForm.h"
#include "PPS_SedvForm.h"
#include "SampleMainWindow.h"
#include "TaskWindow.h"
#include "WindowPlace.h"
#include "ZHRDaneTab.h"
#include "ZHRSymTab.h"
#include "ZHRZadForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

void LetEventsRun()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The frame of an MDI child on the screen.
QRect GlobalFrame(const QMdiSubWindow* sub)
{
    return QRect(sub->parentWidget()->mapToGlobal(sub->pos()), sub->size());
}

// Counts the times a window is raised or lowered.
class TRestacks : public QObject {
public:
    explicit TRestacks(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::ZOrderChange;
        return false;
    }
};

class WindowArrangement : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        if (window)
            CloseChildWindows();
    }

    TZHRZadForm* Zorv()
    {
        return qobject_cast<TZHRZadForm*>(OpenTaskWindow(window, QStringLiteral("Zestaw hydroforowy  - ZORV")));
    }

    // The frame of the modal window that opens while open runs, closed then.
    static QRect ModalFrame(const std::function<void()>& open)
    {
        QRect frame;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&frame] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !frame.isNull())
                return;
            LetEventsRun();
            frame = modal->frameGeometry();
            modal->close();
        });
        poll.start();
        open();
        return frame;
    }
};

// Guards the mend: the monitor opened over its task window's Start, Stop
// and "Dalej" and the oscilloscope's box, "Rozbiór" over the schematic, the
// Sedv "OPORY" over the station's data; where the screen has room, each
// opens beside its task window and the oscilloscope also off the monitor.
TEST_F(WindowArrangement, WindowsOpenedFromATaskWindowOpenBesideIt)
{
    TZHRZadForm* zorv = Zorv();
    ASSERT_NE(zorv, nullptr);
    const QRect owner = GlobalFrame(zorv->MdiSubWindow());
    zorv->PageControl->setCurrentWidget(zorv->Symulacja);
    zorv->Symulacja->MonitorCB->setChecked(true);
    LetEventsRun();
    zorv->Symulacja->OscyloskopCB->setChecked(true);
    LetEventsRun();
    TZHRPkForm* rozbior = zorv->Dane->OpenEditor(QStringLiteral("Rozbiór"));
    LetEventsRun();
    ASSERT_TRUE(zorv->Symulacja->Monitor && zorv->Symulacja->Oscyloskop && rozbior);
    const QRect monitor = zorv->Symulacja->Monitor->frameGeometry();
    const QRect oscilloscope = zorv->Symulacja->Oscyloskop->frameGeometry();
    const QRect work = WorkArea(window->MdiClient);
    for (const auto& [name, frame] : {std::pair("Monitor", monitor), std::pair("Oscyloskop", oscilloscope),
                                      std::pair("Rozbiór", rozbior->frameGeometry())}) {
        EXPECT_FALSE(frame.intersects(owner)) << name;
        EXPECT_TRUE(work.contains(frame)) << name;
    }
    EXPECT_FALSE(oscilloscope.intersects(monitor));
    CloseChildWindows();

    auto* sedv = qobject_cast<TPPS_SedvForm*>(OpenTaskWindow(window, QStringLiteral("Przepompownia SEDRIN")));
    ASSERT_NE(sedv, nullptr);
    const QRect station = GlobalFrame(sedv->MdiSubWindow());
    const QRect opory = ModalFrame([sedv] { QTest::mouseClick(sedv->WlaczKOP, Qt::LeftButton); });
    ASSERT_FALSE(opory.isNull());
    EXPECT_FALSE(opory.intersects(station));
    EXPECT_TRUE(work.contains(opory));
}

// Guards the mends: the monitor stayed above every window (the filter's
// list above every window opened after it); the windows opened from a task
// window come forward with it and go behind when the user turns to another
// child, and are never held above all.
TEST_F(WindowArrangement, WindowsOpenedFromATaskWindowComeForwardOnlyWithIt)
{
    TZHRZadForm* zorv = Zorv();
    ASSERT_NE(zorv, nullptr);
    zorv->PageControl->setCurrentWidget(zorv->Symulacja);
    zorv->Symulacja->MonitorCB->setChecked(true);
    LetEventsRun();
    QPointer<TZHRMonitorForm> monitor = zorv->Symulacja->Monitor.data();
    ASSERT_TRUE(monitor);
    EXPECT_EQ(monitor->windowType(), Qt::Window);
    EXPECT_FALSE(monitor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    TRestacks restacks(monitor);
    QWidget* other = OpenTaskWindow(window, QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(other, nullptr);
    LetEventsRun();
    const int behind = restacks.count;
    EXPECT_GT(behind, 0) << "behind the main window with its task window";
    window->MdiClient->setActiveSubWindow(zorv->MdiSubWindow());
    LetEventsRun();
    EXPECT_GT(restacks.count, behind) << "forward again with its task window";
}

// The title bars of the children not covered by those above them: for each,
// the longest run of its title's middle line that shows.
QMap<QString, int> ShownTitles(TMdiClient* area)
{
    QMap<QString, int> shown;
    const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
    const QRect viewport = area->viewport()->rect();
    for (int i = 0; i < stacked.size(); ++i) {
        const QMdiSubWindow* sub = stacked[i];
        if (!sub->isVisible())
            continue;
        const int title = sub->widget() ? sub->widget()->y() : 20;
        const int y = sub->y() + title / 2;
        QList<std::pair<int, int>> covered; // [from, to) along the line
        for (int j = i + 1; j < stacked.size(); ++j)
            if (const QRect above = stacked[j]->geometry(); stacked[j]->isVisible() && above.top() <= y
                                                             && above.bottom() >= y)
                covered.append({above.left(), above.right() + 1});
        std::sort(covered.begin(), covered.end());
        int longest = 0;
        int x = std::max(sub->x(), viewport.left());
        const int end = std::min(sub->geometry().right() + 1, viewport.right() + 1);
        for (const auto& [from, to] : covered) {
            longest = std::max(longest, std::min(from, end) - x);
            x = std::max(x, to);
        }
        longest = std::max(longest, end - x);
        shown.insert(sub->windowTitle() + QString::number(i), y >= viewport.top() && y <= viewport.bottom() ? longest : 0);
    }
    return shown;
}

// Guards the mend: "Kaskada" laid the children out in the order they were
// opened, so a child the user had brought forward hid the title bars below
// it, and "Kafle" left two large Halv windows over the rest; after either,
// every title bar shows enough of itself to be taken.
TEST_F(WindowArrangement, CascadeAndTilesLeaveEveryTitleBarInView)
{
    const QStringList tasks{"Punkt pracy", "Uniwersalny układ pompowy", "Układ  CO - ZORV",
                            "Zestaw hydroforowy - VELM", "Zestaw hydroforowy  - ZORV", "KOP",
                            "Dobór pomp z dopasowaniem", "Przepompownia SEDRIN", "Przepompownia PELVON",
                            "Przepompownia DORVENT", "Przepompownia HALVORN", "Przepompownia HALVORN"};
    QList<QWidget*> opened;
    for (const QString& task : tasks)
        if (QWidget* form = OpenTaskWindow(window, task))
            opened << form;
    LetEventsRun();
    ASSERT_EQ(opened.size(), tasks.size());
    // The user goes back to a window opened early.
    window->MdiClient->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(opened[1]->parentWidget()));
    LetEventsRun();
    const auto arrange = [this](const QString& caption) {
        Q_EMIT window->mnuOkno->aboutToShow();
        for (QAction* a : window->mnuOkno->actions())
            if (a->text() == caption)
                a->trigger();
        LetEventsRun();
    };
    for (const QString& arrangement : {QStringLiteral("Kaskada"), QStringLiteral("Kafle")}) {
        arrange(arrangement);
        const QMap<QString, int> shown = ShownTitles(window->MdiClient);
        EXPECT_EQ(shown.size(), tasks.size()) << arrangement.toStdString();
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            EXPECT_GE(it.value(), 60) << arrangement.toStdString() << ": " << it.key().toStdString();
    }
}

} // namespace
