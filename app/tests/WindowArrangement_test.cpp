// How the windows of the program lie among each other: windows opened from
// a task window open beside it, stay above the main window while the user
// works with them or their task window and go behind it when the user
// turns to another child.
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

} // namespace
