// How the windows of the program lie among each other: windows opened from
// a task window open beside it, stay above the main window while the user
// works with them or their task window and go behind it when the user
// turns to another child.
#include "LayoutCheck.h"
#include "Main_Xan.h"
#include "MdiContents.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "OknoKoncoweU.h"
#include "PPS_KvzForm.h"
#include "RaiseOrder.h"
#include "PPS_PelvForm.h"
#include "PPS_SedvForm.h"
#include "SiecZbMainForm.h"
#include "SiecZbPages.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "SampleMainWindow.h"
#include "Stud_ZbCisnVelmForm.h"
#include "StudZbiorVelmAbstrZad.h"
#include "TaskWindow.h"
#include "VelmPanels.h"
#include "hydraulics/KopZadU.h"
#include "VuxFormU.h"
#include "WindowPlace.h"
#include "ZHRDaneTab.h"
#include "ZHRPkForm.h"
#include "ZHRSymTab.h"
#include "ZHRZadForm.h"

#include <QApplication>
#include <cmath>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMenuBar>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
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

    // A Zorv set on its simulation tab, its monitor and then its
    // oscilloscope switched on; nullptr when either is missing.
    TZHRZadForm* ZorvWithRecorders()
    {
        TZHRZadForm* zorv = Zorv();
        if (!zorv)
            return nullptr;
        zorv->PageControl->setCurrentWidget(zorv->Symulacja);
        zorv->Symulacja->MonitorCB->setChecked(true);
        LetEventsRun();
        zorv->Symulacja->OscyloskopCB->setChecked(true);
        LetEventsRun();
        return zorv->Symulacja->Monitor && zorv->Symulacja->Oscyloskop ? zorv : nullptr;
    }

    // "Rozbiór" of a Zorv set's "Dane" tab, the set in zorv.
    TZHRPkForm* ZorvRozbior(TZHRZadForm*& zorv)
    {
        zorv = Zorv();
        if (!zorv)
            return nullptr;
        zorv->PageControl->setCurrentWidget(zorv->Dane);
        LetEventsRun();
        TZHRPkForm* rozbior = zorv->Dane->OpenEditor(QStringLiteral("Rozbiór"));
        LetEventsRun();
        return rozbior;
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

// Whether the point (global) shows on w's own window: inside w and every
// parent of it up to its window, so not scrolled out of view nor past the
// edge of a frame. Other windows over it do not count: the one just placed
// would hide what it covers.
bool ShowsOnItsWindow(const QWidget* w, const QPoint& point)
{
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (!QRect(p->mapToGlobal(QPoint(0, 0)), p->size()).contains(point))
            return false;
    return true;
}

// Which controls of a window a check counts: every one, or those the user
// types into, picks or presses (not a read-only field showing a result).
enum class TControls { Every, Inputs };

// The names of the controls of window whose middle frame covers (a control
// whose middle shows can still be read and pressed; one its window scrolls
// out of view shows nowhere).
QStringList CoveredControls(const QRect& frame, const QWidget* window, TControls counted = TControls::Every)
{
    QStringList covered;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const auto* edit = qobject_cast<const QLineEdit*>(w);
        if (const QPoint middle = w->mapToGlobal(w->rect().center());
            w->isVisible() && w->window() == window->window()
            && (qobject_cast<const QAbstractButton*>(w) || edit || qobject_cast<const QComboBox*>(w)
                || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w))
            && !(counted == TControls::Inputs && edit && edit->isReadOnly()) && ShowsOnItsWindow(w, middle)
            && frame.contains(middle))
            covered << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return covered;
}

// The names of the window's fields and buttons, where they show on their
// window, of which frame covers more than an end: a fifth of the field (a
// field so covered reads as another value, "Ciśnienie Pks" as "nienie
// Pks"). Where the screen has no place off every input and every other
// window, an end may lie under the window.
QStringList CoveredInputEnds(const QRect& frame, const QWidget* window)
{
    constexpr double kEnd = 0.2;
    QStringList covered;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const auto* edit = qobject_cast<const QLineEdit*>(w);
        if (!w->isVisible() || w->window() != window->window() || (edit && edit->isReadOnly())
            || !(qobject_cast<const QAbstractButton*>(w) || edit || qobject_cast<const QComboBox*>(w)))
            continue;
        const QRect whole(w->mapToGlobal(QPoint(0, 0)), w->size()), under = frame & whole;
        if (ShowsOnItsWindow(w, whole.center()) && !under.isEmpty()
            && double(under.width()) * under.height() > kEnd * whole.width() * whole.height())
            covered << (w->objectName().isEmpty() ? w->property("text").toString() : w->objectName());
    }
    return covered;
}

// Whether the work area has room for frame beside owner.
bool RoomBeside(const QRect& frame, const QRect& owner, const QRect& work)
{
    return owner.left() - work.left() >= frame.width() || work.right() - owner.right() >= frame.width()
           || owner.top() - work.top() >= frame.height() || work.bottom() - owner.bottom() >= frame.height();
}

// Guards the mends: the monitor opened over its task window's Start, Stop
// and "Dalej" and the oscilloscope's box, "Rozbiór" over the schematic, the
// Sedv "OPORY" over the station's data; where the screen has room, each
// opens beside its task window and the oscilloscope also off the monitor.
// On a laptop screen "Rozbiór" covered every button of "Dane układu", the
// Sedv "OPORY" the window from its button rightwards and the sewer pipe's
// "Opory" the network's tool bar: where there is no room beside, a helper
// covers no control of its task window. On the laptop screen the Sedv
// "OPORY" then covered a third of the angle button beside a place covering
// none.
TEST_F(WindowArrangement, WindowsOpenedFromATaskWindowOpenBesideIt)
{
    const QRect work = WorkArea(window->MdiClient);
    const auto expectBeside = [&work](const char* name, const QRect& frame, const QWidget* owner) {
        const QWidget* sub = owner;
        while (sub && !qobject_cast<const QMdiSubWindow*>(sub))
            sub = sub->parentWidget();
        ASSERT_NE(sub, nullptr) << name;
        const QRect ownerFrame = GlobalFrame(static_cast<const QMdiSubWindow*>(sub));
        EXPECT_TRUE(work.contains(frame)) << name;
        EXPECT_EQ(CoveredControls(frame, owner).join(QStringLiteral(", ")).toStdString(), "") << name;
        EXPECT_EQ(CoveredInputEnds(frame, owner).join(QStringLiteral(", ")).toStdString(), "") << name;
        if (RoomBeside(frame, ownerFrame, work))
            EXPECT_FALSE(frame.intersects(ownerFrame)) << name;
    };
    TZHRZadForm* zorv = ZorvWithRecorders();
    ASSERT_NE(zorv, nullptr);
    const QRect monitor = zorv->Symulacja->Monitor->frameGeometry();
    const QRect oscilloscope = zorv->Symulacja->Oscyloskop->frameGeometry();
    expectBeside("Monitor", monitor, zorv);
    expectBeside("Oscyloskop", oscilloscope, zorv);
    if (work.width() >= 1600) // room for both beside the set
        EXPECT_FALSE(oscilloscope.intersects(monitor));
    CloseChildWindows();

    TZHRPkForm* rozbior = ZorvRozbior(zorv);
    ASSERT_TRUE(rozbior);
    expectBeside("Rozbiór", rozbior->frameGeometry(), zorv);
    CloseChildWindows();

    auto* sedv = qobject_cast<TPPS_SedvForm*>(OpenTaskWindow(window, QStringLiteral("Przepompownia SEDRIN")));
    ASSERT_NE(sedv, nullptr);
    const QRect opory = ModalFrame([sedv] { QTest::mouseClick(sedv->WlaczKOP, Qt::LeftButton); });
    ASSERT_FALSE(opory.isNull());
    expectBeside("OPORY", opory, sedv);
    CloseChildWindows();

    auto* sewer = qobject_cast<TSiecZbMainForm*>(OpenTaskWindow(window, QStringLiteral("Sieć zbiorcza")));
    ASSERT_TRUE(sewer && sewer->Task());
    sewer->ShowMessage = [](const QString&) {};
    TSiecZbZad* network = sewer->Task();
    sewer->RefreshView();
    sewer->SelectElement(network->AddBranch(network->Root(), network->Root()->X + 50, network->Root()->Y + 60));
    const QWidgetList before = QApplication::topLevelWidgets();
    QTest::mouseClick(sewer->PipePage->OporyBtn, Qt::LeftButton);
    LetEventsRun();
    QWidget* pipeLosses = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !before.contains(top))
            pipeLosses = top;
    ASSERT_NE(pipeLosses, nullptr);
    expectBeside("Opory", pipeLosses->frameGeometry(), sewer);
    // Made smaller to fit beside the network (on the laptop screen at
    // least), the pipeline window keeps its own size for the next time it
    // opens, not the squeezed one.
    auto* pipeline = qobject_cast<TVuxForm*>(pipeLosses);
    ASSERT_NE(pipeline, nullptr);
    EXPECT_GE(pipeline->Width(), pipeline->width());
    if (work.width() < 1600)
        EXPECT_GT(pipeline->Width(), pipeline->width());
    pipeLosses->close();
}

// Guards the mend: a Velm set's "KOP" opened its pipeline window where the
// MDI area's own placer put it, on a laptop's screen over the whole set.
// Each of the set's pipeline windows opens beside the set where the area
// has room, else over the part of it with no controls, the set's title bar
// free; inside the area either way.
TEST_F(WindowArrangement, ASetsPipelineWindowsOpenBesideTheSetOffItsControls)
{
    auto* set = qobject_cast<TStud_ZbCisnVelmForm*>(
        OpenTaskWindow(window, QStringLiteral("Studnia -> Zbiornik ciśnieniowy")));
    ASSERT_NE(set, nullptr);
    LetEventsRun();
    QMdiSubWindow* setSub = set->MdiSubWindow();
    ASSERT_FALSE(setSub->isMaximized());
    const QRect viewport(window->MdiClient->viewport()->mapToGlobal(QPoint(0, 0)),
                         window->MdiClient->viewport()->size());
    const QRect setFrame = GlobalFrame(setSub);
    const QRect titleBar(setFrame.topLeft(), QSize(setFrame.width(), TitleBarHeight(setSub)));
    const struct {
        QPushButton* button;
        TKopZad* (TStudZbiorVelmAbstrZad::*kop)() const;
    } buttons[] = {{set->KopBtn, &TStudZbiorVelmAbstrZad::KopTIfAny},
                   {set->KopZaZb->Kop_ZaZb_Btn, &TStudZbiorVelmAbstrZad::Kop_ZaZbIfAny}};
    QList<QRect> opened;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        QTest::mouseClick(b.button, Qt::LeftButton);
        LetEventsRun();
        TKopZad* kop = (set->GetVelmZad()->*b.kop)();
        auto* pipeline = kop ? qobject_cast<TVuxForm*>(kop->Form()) : nullptr;
        ASSERT_TRUE(pipeline && pipeline->MdiSubWindow());
        ASSERT_FALSE(pipeline->MdiSubWindow()->isMaximized());
        const QRect frame = GlobalFrame(pipeline->MdiSubWindow());
        EXPECT_TRUE(viewport.contains(frame));
        EXPECT_EQ(GlobalFrame(setSub), setFrame); // the set stays where it was
        // Where the area has room beside the set for the window at the least
        // size that shows its fields, it covers no control of the set; else
        // it lies over the set's results and picture rather than what the
        // user types into, showing its fields without scrolling.
        const QRect least(QPoint(), LeastWholeFrameSize(pipeline->MdiSubWindow()));
        const bool room = RoomBeside(least, setFrame, viewport);
        EXPECT_EQ(CoveredControls(frame, set, room ? TControls::Every : TControls::Inputs)
                      .join(QStringLiteral(", "))
                      .toStdString(),
                  "")
            << (room ? "room beside" : "no room beside");
        EXPECT_FALSE(frame.intersects(titleBar));
        if (opened.isEmpty() && RoomBeside(frame, setFrame, viewport))
            EXPECT_FALSE(frame.intersects(setFrame));
        const auto* contents = pipeline->MdiSubWindow()->findChild<QScrollArea*>();
        ASSERT_NE(contents, nullptr);
        EXPECT_FALSE(contents->horizontalScrollBar()->isVisible() || contents->verticalScrollBar()->isVisible());
        for (const QRect& before : opened) // the one opened first keeps its title bar
            EXPECT_FALSE(frame.contains(before.topLeft()));
        opened << frame;
    }
}

// Guards the mend: the pressure sets' pipeline windows opened as plain MDI
// children wherever the area put them, both under one caption. Each opens
// through the placer beside the set, off its title bar, named for its side
// and its set. The second then covered a quarter of the set's "Hzs" field
// where a place covering less had room. Opened again (their places kept),
// both came where they had been put, at their own larger size, over the
// set's "Ciśnienie Pkt" and "Hzt".
TEST_F(WindowArrangement, APressureSetsPipelineWindowsOpenBesideTheSetEachNamedForItsSideAndSet)
{
    for (const char* entry : {"Zestaw hydroforowy  - ZORV", "Zestaw hydroforowy - VELM"}) {
        SCOPED_TRACE(entry);
        auto* set = qobject_cast<TZHRZadForm*>(OpenTaskWindow(window, QString::fromUtf8(entry)));
        ASSERT_NE(set, nullptr);
        LetEventsRun();
        QMdiSubWindow* setSub = set->MdiSubWindow();
        const QRect setFrame = GlobalFrame(setSub);
        const QRect titleBar(setFrame.topLeft(), QSize(setFrame.width(), TitleBarHeight(setSub)));
        QStringList captions;
        QList<TVuxForm*> pipelines;
        for (const auto& [button, opening] : {std::pair("Opory ssania", 1), std::pair("Opory tłocz.", 1),
                                              std::pair("Opory ssania", 2), std::pair("Opory tłocz.", 2)}) {
            SCOPED_TRACE(button);
            SCOPED_TRACE(opening == 1 ? "first opening" : "opened again");
            if (opening == 2 && !pipelines.isEmpty()) { // closed by "OK" first, keeping their places
                for (TVuxForm* p : pipelines)
                    for (QPushButton* ok : p->findChildren<QPushButton*>())
                        if (ok->text() == QStringLiteral("OK") && ok->isVisible())
                            QTest::mouseClick(ok, Qt::LeftButton);
                pipelines.clear();
                LetEventsRun();
            }
            QPushButton* b = set->Dane->ButtonOf(QString::fromUtf8(button));
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
            LetEventsRun();
            TKopZad* kop = QString::fromUtf8(button).contains(QStringLiteral("ssania")) ? set->Task()->GetKopS()
                                                                                        : set->Task()->GetKopT();
            auto* pipeline = qobject_cast<TVuxForm*>(kop->Form());
            ASSERT_TRUE(pipeline && pipeline->MdiSubWindow());
            const QRect frame = GlobalFrame(pipeline->MdiSubWindow());
            EXPECT_EQ(GlobalFrame(setSub), setFrame);
            EXPECT_EQ(CoveredControls(frame, set).join(QStringLiteral(", ")).toStdString(), "");
            EXPECT_EQ(CoveredInputEnds(frame, set).join(QStringLiteral(", ")).toStdString(), "");
            EXPECT_FALSE(frame.intersects(titleBar));
            captions << pipeline->windowTitle();
            pipelines << pipeline;
            EXPECT_TRUE(pipeline->windowTitle().endsWith(set->windowTitle())) << pipeline->windowTitle().toStdString();
        }
        EXPECT_NE(captions[0], captions[1]);
        CloseChildWindows();
    }
}

// Guards the mend: the Kestrol station's inflow angle dialog opened over the
// "Kąt" fields that follow a stub as the user drags it, so the user could
// not watch them; Sedrin's and Pelvon's dialog is the same. Each keeps
// clear of the fields it writes into.
TEST_F(WindowArrangement, InflowAngleDialogsKeepClearOfTheAngleFieldsTheyWriteInto)
{
    const struct {
        const char* entry;
        std::function<QPushButton*(QWidget*)> button;
        std::function<QList<QLineEdit*>(QWidget*)> angles;
    } stations[] = {
        {"Przepompownia ścieków KESTROL typ QZK", [](QWidget* w) { return static_cast<TPPS_KvzForm*>(w)->sbKat; },
         [](QWidget* w) {
             auto* kvz = static_cast<TPPS_KvzForm*>(w);
             return QList<QLineEdit*>{kvz->EditKat1, kvz->EditKat2, kvz->EditKat3};
         }},
        {"Przepompownia SEDRIN", [](QWidget* w) { return static_cast<TPPS_SedvForm*>(w)->SBKat; },
         [](QWidget* w) {
             auto* sedv = static_cast<TPPS_SedvForm*>(w);
             return QList<QLineEdit*>{sedv->EditKat1, sedv->EditKat2};
         }},
        {"Przepompownia PELVON", [](QWidget* w) { return static_cast<TPPS_PelvForm*>(w)->SBKat; },
         [](QWidget* w) {
             auto* pelv = static_cast<TPPS_PelvForm*>(w);
             return QList<QLineEdit*>{pelv->EditKat1, pelv->EditKat2, pelv->EditKat3};
         }},
    };
    for (const auto& s : stations) {
        SCOPED_TRACE(s.entry);
        QWidget* form = OpenTaskWindow(window, QString::fromUtf8(s.entry));
        ASSERT_NE(form, nullptr);
        LetEventsRun();
        QPushButton* button = s.button(form);
        ASSERT_TRUE(button->isVisible());
        const QRect dialog = ModalFrame([button] { QTest::mouseClick(button, Qt::LeftButton); });
        ASSERT_FALSE(dialog.isNull());
        int watched = 0;
        for (const QLineEdit* angle : s.angles(form)) {
            // What of the field shows: a field its window scrolls out of
            // view is no field the user watches.
            const QRect shown = angle->visibleRegion().boundingRect();
            if (!angle->isVisible() || !angle->isEnabled() || shown.isEmpty())
                continue;
            ++watched;
            EXPECT_FALSE(dialog.intersects(QRect(angle->mapToGlobal(shown.topLeft()), shown.size())))
                << angle->objectName().toStdString();
        }
        if (TestScreen() == kDesignScreen) // on a laptop's screen the station may scroll them out of view
            EXPECT_GE(watched, 1);
        CloseChildWindows();
    }
}

// Guards the mend: the set's six hourly editors, opened one after another,
// all opened at one place, so each new one hid the one before and its
// button seemed to do nothing. Each opens off the places of those before
// it, covering no control of the set where the screen has room.
TEST_F(WindowArrangement, HourlyEditorsOpenedOneAfterAnotherEachShowTheirTitleBar)
{
    const QRect work = WorkArea(window->MdiClient);
    for (const QString& task : {QStringLiteral("Zestaw hydroforowy  - ZORV"), QStringLiteral("Zestaw hydroforowy - VELM")}) {
        auto* set = qobject_cast<TZHRZadForm*>(OpenTaskWindow(window, task));
        ASSERT_NE(set, nullptr) << task.toStdString();
        set->PageControl->setCurrentWidget(set->Dane);
        LetEventsRun();
        QList<QPoint> corners;
        QList<QWidget*> opened;
        for (const QString& button : {QStringLiteral("Ciśnienie Pks"), QStringLiteral("Ciśnienie Pkt"),
                                      QStringLiteral("Rozbiór"), QStringLiteral("Wysokość ssania"),
                                      QStringLiteral("Wysokość tłoczenia"), QStringLiteral("Wysokość podnoszenia")}) {
            const std::string name = (task + u' ' + button).toStdString();
            TZHRPkForm* editor = set->Dane->OpenEditor(button);
            ASSERT_NE(editor, nullptr) << name;
            LetEventsRun();
            const QRect frame = editor->frameGeometry();
            EXPECT_TRUE(work.contains(frame)) << name;
            // Where the set leaves no room beside it for an editor (the
            // VELM set on the laptop screen), editors step over it.
            if (work.width() - GlobalFrame(set->MdiSubWindow()).width() >= editor->minimumSizeHint().width())
                EXPECT_EQ(CoveredControls(frame, set).join(QStringLiteral(", ")).toStdString(), "") << name;
            EXPECT_FALSE(corners.contains(frame.topLeft())) << name;
            corners << frame.topLeft();
            opened << editor;
        }
        // Each keeps its place under a name of its own (under one shared
        // name all six opened where the last one had been closed).
        QStringList names;
        for (const QWidget* editor : std::as_const(opened))
            if (!names.contains(editor->objectName()))
                names << editor->objectName();
        EXPECT_EQ(names.size(), opened.size()) << names.join(u' ').toStdString();
        // A click in the set brings its editors forward as the user left
        // them, the last one opened on top (they came up in any order, the
        // last one under the others).
        const TRaiseOrder raises(opened);
        QTest::mouseClick(set->Dane, Qt::LeftButton, {}, QPoint(2, 2));
        LetEventsRun();
        ASSERT_GE(raises.Order.size(), opened.size()) << task.toStdString();
        EXPECT_EQ(raises.Order.mid(raises.Order.size() - opened.size()), QList<QObject*>(opened.begin(), opened.end()))
            << task.toStdString();
        // Its button pressed again, the first editor comes forward and
        // stays there when the set's windows are raised after the press
        // (they raised it under the one turned to before).
        const TRaiseOrder again(opened);
        set->Dane->OpenEditor(QStringLiteral("Ciśnienie Pks"));
        QTest::mouseClick(set->Dane, Qt::LeftButton, {}, QPoint(2, 2));
        LetEventsRun();
        ASSERT_FALSE(again.Order.isEmpty());
        EXPECT_EQ(again.Order.last(), opened.first()) << task.toStdString();
        CloseChildWindows();
    }
}

// Guards the mends: the monitor stayed above every window (the filter's
// list above every window opened after it); the windows opened from a task
// window come forward with it and go away while the user works in another
// child, and are never held above all. Turned back to through "Okno", the
// set's monitor and oscilloscope stayed behind the main window, since a
// window manager need not raise a window on its program's request: they
// come back with their task window.
TEST_F(WindowArrangement, WindowsOpenedFromATaskWindowComeForwardOnlyWithIt)
{
    TZHRZadForm* zorv = Zorv();
    ASSERT_NE(zorv, nullptr);
    zorv->PageControl->setCurrentWidget(zorv->Symulacja);
    zorv->Symulacja->MonitorCB->setChecked(true);
    zorv->Symulacja->OscyloskopCB->setChecked(true);
    LetEventsRun();
    const QList<QPointer<QWidget>> helpers{zorv->Symulacja->Monitor.data(), zorv->Symulacja->Oscyloskop.data()};
    for (const QPointer<QWidget>& helper : helpers) {
        ASSERT_TRUE(helper);
        EXPECT_EQ(helper->windowType(), Qt::Window);
        EXPECT_FALSE(helper->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
    QWidget* other = OpenTaskWindow(window, QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(other, nullptr);
    LetEventsRun();
    for (const QPointer<QWidget>& helper : helpers)
        EXPECT_FALSE(helper->isVisible()) << "away while another child is worked in";
    Q_EMIT window->mnuOkno->aboutToShow();
    for (QAction* a : window->mnuOkno->actions())
        if (a->text().endsWith(zorv->MdiSubWindow()->windowTitle()))
            a->trigger();
    LetEventsRun();
    for (const QPointer<QWidget>& helper : helpers) {
        ASSERT_TRUE(helper);
        EXPECT_TRUE(helper->isVisible()) << "back with its task window";
    }
    EXPECT_TRUE(zorv->Symulacja->MonitorCB->isChecked());
    EXPECT_TRUE(zorv->Symulacja->OscyloskopCB->isChecked());
}

// Guards the mends: on the laptop screen the set's monitor and
// oscilloscope, back with their set through "Okno" after another task,
// covered the set's Start, "Dalej", inputs and check boxes, the
// oscilloscope reaching past the screen's bottom; "Rozbiór" covered the
// set window's title bar buttons; the network's tables, opened again,
// covered the editor's tool bar. A window opened from a task window covers
// no control and no title bar of it, and stays on the screen.
TEST_F(WindowArrangement, WindowsOpenedFromATaskWindowKeepOffItsControlsWhenTheyComeBack)
{
    const QRect work = WorkArea(window->MdiClient);
    const auto titleBar = [](const QWidget* form) {
        const QMdiSubWindow* sub = qobject_cast<const TVuxForm*>(form)->MdiSubWindow();
        return sub->isMaximized() ? QRect() : QRect(GlobalFrame(sub).topLeft(), QSize(sub->width(), form->y()));
    };
    const auto expectOff = [&](const char* name, const QWidget* helper, const QWidget* owner) {
        const QRect frame = helper->frameGeometry();
        EXPECT_TRUE(work.contains(frame)) << name;
        EXPECT_EQ(CoveredControls(frame, owner).join(QStringLiteral(", ")).toStdString(), "") << name;
        EXPECT_FALSE(frame.intersects(titleBar(owner))) << name;
    };
    TZHRZadForm* zorv = ZorvWithRecorders();
    ASSERT_NE(zorv, nullptr);
    const QPointer<QWidget> monitor = zorv->Symulacja->Monitor.data();
    const QPointer<QWidget> oscilloscope = zorv->Symulacja->Oscyloskop.data();
    ASSERT_TRUE(monitor && oscilloscope);
    QWidget* other = OpenTaskWindow(window, QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(other, nullptr);
    qobject_cast<TVuxForm*>(other)->MdiSubWindow()->showMaximized();
    LetEventsRun();
    Q_EMIT window->mnuOkno->aboutToShow();
    for (QAction* a : window->mnuOkno->actions())
        if (a->text().endsWith(zorv->MdiSubWindow()->windowTitle()))
            a->trigger();
    LetEventsRun();
    ASSERT_TRUE(monitor && oscilloscope && monitor->isVisible() && oscilloscope->isVisible());
    expectOff("Monitor", monitor, zorv);
    expectOff("Oscyloskop", oscilloscope, zorv);
    CloseChildWindows();

    TZHRPkForm* rozbior = ZorvRozbior(zorv);
    ASSERT_TRUE(rozbior);
    expectOff("Rozbiór", rozbior, zorv);
    CloseChildWindows();

    auto* sewer = qobject_cast<TSiecZbMainForm*>(OpenTaskWindow(window, QStringLiteral("Sieć zbiorcza")));
    ASSERT_TRUE(sewer && sewer->Task());
    sewer->ShowMessage = [](const QString&) {};
    for (int kind = 0; kind < 3; ++kind) {
        QWidget* table = sewer->OpenTable(kind);
        LetEventsRun();
        expectOff("tabela", table, sewer);
        // The user drags it over the tool bar and closes it: it opens again off it.
        table->move(GlobalFrame(sewer->MdiSubWindow()).topLeft());
        LetEventsRun();
        table->close();
        LetEventsRun();
        sewer->OpenTable(kind);
        LetEventsRun();
        expectOff("tabela otwarta znów", table, sewer);
        table->close();
    }
}

// Whether frames lie so that each shows its own title bar: no two at one
// corner, none wholly over another.
void ExpectApart(const QList<QRect>& frames)
{
    for (int i = 0; i < frames.size(); ++i)
        for (int j = 0; j < frames.size(); ++j) {
            if (i == j)
                continue;
            EXPECT_GE((frames[i].topLeft() - frames[j].topLeft()).manhattanLength(), 4) << i << " at " << j;
            EXPECT_FALSE(frames[i].contains(frames[j])) << i << " over " << j;
        }
}

TEST_F(WindowArrangement, TheNetworksTablesKeepTheirPlacesApartEachUnderItsOwnName)
{
    // The network's three tables, each put by the user where he wants it,
    // then the network closed: opened again, none hides another.
    const auto sewer = [this] {
        auto* form = qobject_cast<TSiecZbMainForm*>(OpenTaskWindow(window, QStringLiteral("Sieć zbiorcza")));
        if (form)
            form->ShowMessage = [](const QString&) {};
        return form;
    };
    TSiecZbMainForm* editor = sewer();
    ASSERT_TRUE(editor && editor->Task());
    const QRect work = WorkArea(window->MdiClient);
    for (int kind = 0; kind < 3; ++kind) {
        QWidget* table = editor->OpenTable(kind);
        LetEventsRun();
        table->move(work.topLeft() + QPoint(40 + 90 * kind, 60 + 70 * kind));
        LetEventsRun();
    }
    CloseChildWindows();
    editor = sewer();
    ASSERT_TRUE(editor && editor->Task());
    QList<QWidget*> opened;
    for (int kind = 0; kind < 3; ++kind) {
        opened << editor->OpenTable(kind);
        LetEventsRun();
    }
    QList<QRect> tables;
    for (const QWidget* table : opened)
        tables << table->frameGeometry();
    SCOPED_TRACE("tabele");
    ExpectApart(tables);
    // Each under a name of its own.
    QStringList names;
    for (const QWidget* table : opened)
        if (!names.contains(table->objectName()))
            names << table->objectName();
    EXPECT_EQ(names.size(), opened.size()) << names.join(u' ').toStdString();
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

// Guards the mend: a click in the main window let the window manager raise
// it over the set's monitor, and a click back in the set, active all along,
// left the monitor behind it.
TEST_F(WindowArrangement, AClickInTheActiveTaskWindowBringsItsHelpersForward)
{
    TZHRZadForm* zorv = Zorv();
    ASSERT_NE(zorv, nullptr);
    zorv->PageControl->setCurrentWidget(zorv->Symulacja);
    zorv->Symulacja->MonitorCB->setChecked(true);
    LetEventsRun();
    ASSERT_TRUE(zorv->Symulacja->Monitor);
    TRestacks restacks(zorv->Symulacja->Monitor);
    QTest::mouseClick(zorv->Symulacja, Qt::LeftButton);
    LetEventsRun();
    EXPECT_GT(restacks.count, 0);
    // Guards the mends: a click on the main window's menu bar, and a
    // modal window closed (a file dialog, a print), left the monitor
    // behind the main window the window manager had raised.
    restacks.count = 0;
    QTest::mouseClick(window->menuBar(), Qt::LeftButton, {}, QPoint(window->menuBar()->width() - 2, 2));
    LetEventsRun();
    EXPECT_GT(restacks.count, 0) << "a click on the menu bar";
    restacks.count = 0;
    QDialog modal(window);
    QTimer::singleShot(0, &modal, &QDialog::reject);
    modal.exec();
    LetEventsRun();
    EXPECT_GT(restacks.count, 0) << "a modal window closed";
    // A menu closed gives the focus back to the main window, which the
    // window manager raised over them.
    restacks.count = 0;
    QMenu* menu = window->menuBar()->actions().first()->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    LetEventsRun();
    restacks.count = 0;
    menu->hide();
    LetEventsRun();
    EXPECT_GT(restacks.count, 0) << "a menu closed";
}

// The tiles of a row alike in width and on the columns of the other rows:
// each as wide as one column, or two where the count leaves cells over.
void ExpectColumnsAlike(const QList<QMdiSubWindow*>& tiles, const QRect& area, int count)
{
    QList<int> lefts;
    for (const QMdiSubWindow* sub : tiles)
        if (!lefts.contains(sub->x()))
            lefts << sub->x();
    const int columns = int(lefts.size());
    // About as many columns as rows: never a column of strips.
    const int even = int(std::ceil(std::sqrt(double(count))));
    EXPECT_LE(columns, even) << count << " tiles";
    EXPECT_GE(columns, std::max(1, even - 1)) << count << " tiles";
    for (const QMdiSubWindow* sub : tiles) {
        const std::string name = std::to_string(count) + " tiles, " + sub->windowTitle().toStdString();
        const int column = int(std::lround(double(sub->x() - area.left()) * columns / area.width()));
        EXPECT_EQ(sub->x(), area.left() + area.width() * column / columns) << name;
        const int cells = int(std::lround(double(sub->width()) * columns / area.width()));
        EXPECT_TRUE(cells == 1 || cells == 2) << name;
        EXPECT_LE(std::abs(sub->width() - area.width() * cells / columns), 1) << name << " " << sub->width();
    }
}

// Guards the mend: "Kafle" made no window smaller than its opening size, so
// on a 1366 x 768 screen with 2, 4, 6 or 13 task windows and on a
// 1600 x 1000 screen with 3 to 12 the tiles lay over each other in rows or a
// staircase of title bars. The tiles lie side by side inside the area and
// fill it; each window keeps its fields at their own size and its frame
// scrolls to every one of them.
TEST_F(WindowArrangement, TilesFillTheAreaSideBySideAndEachWindowScrollsToEveryField)
{
    const QStringList tasks{"Punkt pracy", "Uniwersalny układ pompowy", "Układ  CO - ZORV",
                            "Zestaw hydroforowy - VELM", "Zestaw hydroforowy  - ZORV", "KOP",
                            "Dobór pomp z dopasowaniem", "Przepompownia SEDRIN", "Przepompownia PELVON",
                            "Przepompownia DORVENT", "Przepompownia HALVORN", "Sieć zbiorcza",
                            "Przepompownia ścieków KESTROL typ QZK"};
    const QList<int> counts = TestScreen() == kDesignScreen ? QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                                                            : QList<int>{2, 4, 6, 13};
    QList<QMdiSubWindow*> opened;
    for (const int count : counts) {
        while (opened.size() < count) {
            QWidget* form = OpenTaskWindow(window, tasks[opened.size()]);
            ASSERT_NE(form, nullptr) << tasks[opened.size()].toStdString();
            ChooseFirstKind(form);
            LetEventsRun();
            opened << MdiFrameOf(form);
        }
        // One window dragged partly past the area's edge: the area scrolls.
        opened.first()->move(window->MdiClient->viewport()->width() - 100, 0);
        LetEventsRun();
        Q_EMIT window->mnuOkno->aboutToShow();
        for (QAction* a : window->mnuOkno->actions())
            if (a->text() == QStringLiteral("Kafle"))
                a->trigger();
        LetEventsRun();
        const QRect area = window->MdiClient->viewport()->rect();
        qint64 covered = 0;
        for (int i = 0; i < opened.size(); ++i) {
            const QMdiSubWindow* sub = opened[i];
            const std::string name = std::to_string(count) + " tiles, " + sub->windowTitle().toStdString();
            EXPECT_TRUE(area.contains(sub->geometry())) << name;
            covered += qint64(sub->width()) * sub->height();
            for (int j = i + 1; j < opened.size(); ++j)
                EXPECT_FALSE(sub->geometry().intersects(opened[j]->geometry()))
                    << name << " over " << opened[j]->windowTitle().toStdString();
            // The window at no less than its fields need (a window that
            // scrolls its own pages sets that least size itself), its
            // frame's scroll bars reaching its far edges.
            const QWidget* form = sub->widget();
            const auto* contents = qobject_cast<const QAbstractScrollArea*>(form->parentWidget()->parentWidget());
            ASSERT_NE(contents, nullptr) << name;
            const QSize hint = form->minimumSizeHint();
            const QSize least(form->minimumWidth() > 0 ? form->minimumWidth() : hint.width(),
                              form->minimumHeight() > 0 ? form->minimumHeight() : hint.height());
            EXPECT_EQ(least.boundedTo(form->size()), least) << name;
            EXPECT_EQ(contents->horizontalScrollBar()->maximum(),
                      std::max(0, form->width() - contents->viewport()->width()))
                << name;
            EXPECT_EQ(contents->verticalScrollBar()->maximum(),
                      std::max(0, form->height() - contents->viewport()->height()))
                << name;
        }
        EXPECT_EQ(covered, qint64(area.width()) * area.height()) << count << " tiles";
        ExpectColumnsAlike(opened, area, count);
    }
}

// Guards the mend: "Kaskada" after "Kafle" kept the small sizes of the
// tiles, each window scrolled in a frame the size of its tile, and where
// the user had scrolled a tile its window stayed scrolled, its tabs out of
// view. Cascaded, each window keeps the size it had and its frame shows it
// whole, from its top left corner, where the area has room for it.
TEST_F(WindowArrangement, CascadeAfterTilesShowsEachWindowWholeAgain)
{
    const QStringList tasks{"Punkt pracy", "Zestaw hydroforowy - VELM", "Przepompownia SEDRIN",
                            "Przepompownia HALVORN"};
    QList<QMdiSubWindow*> opened;
    for (const QString& task : tasks) {
        QWidget* form = OpenTaskWindow(window, task);
        ASSERT_NE(form, nullptr) << task.toStdString();
        ChooseFirstKind(form);
        LetEventsRun();
        opened << MdiFrameOf(form);
    }
    QList<QSize> windows;
    for (const QMdiSubWindow* sub : opened)
        windows << sub->widget()->size();
    const auto contentsOf = [](const QMdiSubWindow* sub) {
        return qobject_cast<const QAbstractScrollArea*>(sub->widget()->parentWidget()->parentWidget());
    };
    for (const QString& caption : {QStringLiteral("Kafle"), QStringLiteral("Kaskada")}) {
        Q_EMIT window->mnuOkno->aboutToShow();
        for (QAction* a : window->mnuOkno->actions())
            if (a->text() == caption)
                a->trigger();
        LetEventsRun();
        // The user scrolls each tile to its far corner.
        if (caption == QStringLiteral("Kafle"))
            for (const QMdiSubWindow* sub : opened)
                for (QScrollBar* bar : {contentsOf(sub)->horizontalScrollBar(), contentsOf(sub)->verticalScrollBar()})
                    bar->setValue(bar->maximum());
    }
    const QRect area = window->MdiClient->viewport()->rect();
    for (int i = 0; i < opened.size(); ++i) {
        const QMdiSubWindow* sub = opened[i];
        const std::string name = sub->windowTitle().toStdString();
        EXPECT_EQ(sub->widget()->size(), windows[i]) << name;
        const QAbstractScrollArea* contents = contentsOf(sub);
        ASSERT_NE(contents, nullptr) << name;
        // Shown from its top left corner, its tabs and first fields in view.
        EXPECT_EQ(contents->horizontalScrollBar()->value(), 0) << name;
        EXPECT_EQ(contents->verticalScrollBar()->value(), 0) << name;
        if (sub->geometry().bottom() < area.bottom() && sub->geometry().right() < area.right()) {
            EXPECT_EQ(contents->horizontalScrollBar()->maximum(), 0) << name;
            EXPECT_EQ(contents->verticalScrollBar()->maximum(), 0) << name;
        }
    }
}

} // namespace

namespace {

// Seen once under a window manager: "Opuścić program?" answered "Tak" with
// a set's oscilloscope open closed the main window while the oscilloscope
// stayed on the screen with the program running behind it. Leaving the
// program takes the windows opened from task windows with it.
TEST_F(WindowArrangement, LeavingTheProgramTakesTheWindowsOpenedFromTaskWindowsWithIt)
{
    TZHRZadForm* zorv = ZorvWithRecorders();
    ASSERT_NE(zorv, nullptr);
    const QList<QPointer<QWidget>> helpers{QPointer<QWidget>(zorv->Symulacja->Monitor),
                                           QPointer<QWidget>(zorv->Symulacja->Oscyloskop)};
    for (const QPointer<QWidget>& w : helpers)
        ASSERT_TRUE(w && w->isVisible());
    {
        TModalAnswers answers({[](QWidget* end) { qobject_cast<TOknoKoncowe*>(end)->btnYes->click(); }});
        EXPECT_TRUE(window->close());
    }
    for (const QPointer<QWidget>& w : helpers)
        EXPECT_TRUE(!w || !w->isVisible());
    window->show();
}

} // namespace
