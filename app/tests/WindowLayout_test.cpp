// Every window the main window reaches, opened on the sample data at the
// size and place a user gets inside the main window of a 1600x1000 screen
// (and, run again by CTest, of a 1366x768 laptop screen: TestScreen()),
// and again maximised, shows its texts whole, keeps its widgets apart, gives
// its edits and buttons the height of their font, lies inside the work area
// and off the main window's bars, is no larger than its work area, has every
// control in reach, shows no "***" and, as the menus first open it, no page
// cut by its scroll bars while the work area has room (LayoutCheck.h). Every
// entry of the menus and tool bars is opened, on every page; the roads below
// them are in a table. Every window that keeps its place opens where it was
// left, also after "Kafle" or maximising; "Kaskada" and "Kafle" keep every
// child inside the area with its title bar in view; every window that keeps
// its place is laid out whole when tiled among others and when opened from
// a place kept on the other screen.
#include "AktProdPompForm.h"
#include "ApplicationIdle.h"
#include "browser/PrzegBrwNoMDI.h"
#include "browser/StructForm.h"
#include "buffer/PmpBufFrm.h"
#include "CieczeFrm.h"
#include "DbgEx.h"
#include "DorvDataTab.h"
#include "DorvPipelinePanel.h"
#include "PPS_DorvZad.h"
#include "EditN.h"
#include "ShellFixture.h"
#include "filters/FiltZadFrmU.h"
#include "fitting/StoczYorvPmpZnalFormU.h"
#include "fitting/StoczYorvZadFrmU.h"
#include "IniFrmUn.h"
#include "LayoutCheck.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "motors/MotStrFormU.h"
#include "Optform.h"
#include "PPS_KvzForm.h"
#include "overlay/PrzeglCharSkladU.h"
#include "pump/PmpBufor.h"
#include "replacements/ZamienBrwFrmU.h"
#include "replacements/ZamienStrFrm.h"
#include "SampleMainWindow.h"
#include "SavedPrinter.h"
#include "TaskLauncher.h"
#include "TaskWindow.h"
#include "ZadFrmU.h"
#include "ZadU.h"
#include "ComponentStream.h"
#include "TypedNumber.h"
#include "VuxFormU.h"
#include "filters/KeyCheckListForm.h"
#include "FlowUnits.h"
#include "HalvDataTab.h"
#include "HalvPumpTab.h"
#include "HalvTankTab.h"
#include "PP_PompyZnalezFormU.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "PPS_PelvForm.h"
#include "PompPrzeglForm.h"
#include "pump/Pompa.h"
#include "PPS_SedvForm.h"
#include "PrzeplywFoTV.h"
#include "search/PmpZnalFrm.h"
#include "search/StdZadFrmU.h"
#include "SysUtils.h"
#include "TankDrawingView.h"
#include "WQ_Dane.h"
#include "WindowPlace.h"
#include "XanDataMU.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "pipeline/KopFormFrm.h"
#include "pipeline/r_opor.h"
#include "SiecZbMainForm.h"
#include "SiecZbPages.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "ZHRDaneTab.h"
#include "ZHRSymTab.h"
#include "ZHRVelmZadForm.h"
#include "ZHRZadForm.h"
#include "MdiContents.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QMessageBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <iostream>

namespace {

const bool kScreenSet = (UseDesignScreenOffscreen(), true);

// Entries that open no window of their own: the window list and its
// arrangements, and the language switch.
bool OpensNoWindow(const QString& caption)
{
    static const QStringList captions = {"Kaskada", "Kafle", "Wersja angielska"};
    return captions.contains(caption) || caption.startsWith(u'&');
}

// Checks a window as it opened (the road's name, the window's title).
using TWindowCheck = std::function<void(QWidget*, const QString&)>;

// What a road does in a modal window before it is checked (a button that
// grows the window pressed); nothing when empty.
std::function<void(QWidget*)>& PrepareModal()
{
    static std::function<void(QWidget*)> prepare;
    return prepare;
}

// Sets what the road does in its modal windows while it lives.
class TModalPreparation {
public:
    explicit TModalPreparation(std::function<void(QWidget*)> prepare) { PrepareModal() = std::move(prepare); }
    ~TModalPreparation() { PrepareModal() = {}; }
    TModalPreparation(const TModalPreparation&) = delete;
    TModalPreparation& operator=(const TModalPreparation&) = delete;
};

// The modal windows that come up while a road runs are checked and closed,
// so no road stops the test.
class TModalCheck : public QObject {
public:
    TModalCheck(QString& road, TWindowCheck check) : road_(road), check_(std::move(check))
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &TModalCheck::Poll);
        timer_.start();
    }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || busy_)
            return;
        if (modal == last_) {
            if (++stuck_ > 100)
                modal->hide(); // a window that would not close must not hang the test
            return;
        }
        busy_ = true;
        last_ = modal;
        stuck_ = 0;
        if (PrepareModal())
            PrepareModal()(modal);
        check_(modal, road_ + QStringLiteral(" > ") + modal->windowTitle());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        busy_ = false;
    }

    QString& road_;
    TWindowCheck check_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int stuck_ = 0;
    bool busy_ = false;
};

// Lets the events and the idle queue run (closed tasks are freed there).
void Settle()
{
    LetClosedTasksGo();
}

// The tree's first item without children, or nullptr.
QTreeWidgetItem* FirstLeaf(QTreeWidget* tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->childCount() == 0)
            return *it;
    return nullptr;
}

QAction* Entry(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions())
        if (a->text().startsWith(caption))
            return a;
    return nullptr;
}

void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

template <class T> QList<QPointer<T>> Guarded(const QList<T*>& list)
{
    return QList<QPointer<T>>(list.begin(), list.end());
}

template <class T> T* Child(TTarsilGlowneOkno* window)
{
    const auto found = window->MdiClient->findChildren<T*>();
    return found.isEmpty() ? nullptr : found.last();
}

class WindowLayout : public SampleMainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        SampleMainWindowTest::SetUpTestSuite();
        if (!window)
            return;
        // The program block's own windows, as the program makes them.
        QFile::copy(QStringLiteral(TARSIL_BINARY_DIR "/app/ciecze.dbf"), program->filePath(QStringLiteral("ciecze.dbf")));
        cieczeForm = new TCieczeForm;
        window->SetCieczeForm(cieczeForm);
        aktProdPompForm = new TAktProdPompForm;
        aktProdPompForm->FillProducers();
        window->SetAktProdPompForm(aktProdPompForm);
        pmpBuforForm = new TPmpBuforForm;
        window->SetPmpBuforForm(pmpBuforForm);
        optionsForm = new TOptionsForm(initForm, window);
        window->SetOptionsForm(optionsForm);
        window->HelpViewer = [](const QString&, int, int) { return true; };
    }

    static void TearDownTestSuite()
    {
        if (window)
            window->SetPmpBuforForm(nullptr);
        delete pmpBuforForm;
        SampleMainWindowTest::TearDownTestSuite();
        delete optionsForm;
        delete aktProdPompForm;
        delete cieczeForm;
        PmpBufor().Clear();
    }

    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (window)
            ASSERT_EQ(window->frameGeometry().size().boundedTo(TestScreen()), window->frameGeometry().size());
    }

    void TearDown() override
    {
        if (window)
            CloseAll();
    }

    // Runs a road as a user goes it; then checks each window it left open:
    // the MDI children and the new top-level windows.
    void Visit(const QString& road, const std::function<void()>& go)
    {
        QString name = road;
        TModalCheck modals(name, [this](QWidget* w, const QString& n) { CheckWindow(w, n); });
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        go();
        Settle();
        CheckActiveInFront(road);
        // Checking one window may close another.
        for (const QPointer<QMdiSubWindow>& sub : Guarded(window->MdiClient->subWindowList())) {
            if (!sub || !sub->isVisible() || !sub->widget())
                continue;
            name = road + QStringLiteral(" > ") + sub->windowTitle();
            CheckWindow(sub->widget(), name);
        }
        for (const QPointer<QWidget>& top : Guarded(QApplication::topLevelWidgets()))
            if (top && top->isVisible() && !before.contains(top) && top != window && !qobject_cast<QMenu*>(top)) {
                name = road + QStringLiteral(" > ") + top->windowTitle();
                CheckWindow(top, name);
            }
        name = road + QStringLiteral(" (closing)");
        CloseAll();
    }

    // Whether the user can maximise a window: not one of fixed size, nor
    // one whose title bar offers no maximise button (a dialog border).
    static bool CanBeMaximised(const QWidget* frame, const QWidget* w)
    {
        if (w->minimumSize() == w->maximumSize())
            return false;
        const Qt::WindowFlags flags = frame->windowFlags();
        return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
    }

    // A window where it opened, at the size it opened, on every page; then,
    // unless it cannot be maximised, the same maximised.
    void CheckWindow(QWidget* w, const QString& name)
    {
        faults += PlaceFaults(w, window, name);
        if (firstOpened)
            faults += CutPageFaults(w, name);
        faults += LayoutFaultsOfAllPages(w, name);
        ++windows;
        auto* sub = MdiFrameOf(w);
        QWidget* frame = sub ? static_cast<QWidget*>(sub) : w;
        if (frame->isMaximized() || !CanBeMaximised(frame, w))
            return;
        frame->showMaximized();
        Settle();
        if (!frame->isMaximized())
            faults << name + QStringLiteral(": not maximised");
        ++maximised;
        faults += SizeFaults(w, name + QStringLiteral(" (maximised)"));
        faults += LayoutFaultsOfAllPages(w, name + QStringLiteral(" (maximised)"));
        frame->showNormal();
        Settle();
    }

    // The window opened last is the active child and lies above the others.
    void CheckActiveInFront(const QString& road)
    {
        QMdiSubWindow* active = window->MdiClient->activeSubWindow();
        QList<QMdiSubWindow*> stacked = window->MdiClient->subWindowList(QMdiArea::StackingOrder);
        stacked.removeIf([](const QMdiSubWindow* sub) { return !sub->isVisible(); });
        if (active && !stacked.isEmpty() && stacked.last() != active)
            faults << road + QStringLiteral(": the active window \"%1\" lies behind \"%2\"")
                                 .arg(active->windowTitle(), stacked.last()->windowTitle());
    }

    void CloseAll()
    {
        CloseChildWindows();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window)
                top->close();
        Settle();
    }

    // A road by its name and how a user goes it.
    struct TTakenRoad {
        QString name;
        std::function<void()> go;
    };

    // Every entry of the menu and its sub-menus that opens something.
    static void MenuRoads(QMenu* menu, const QString& road, QList<TTakenRoad>& roads)
    {
        Q_EMIT menu->aboutToShow();
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || OpensNoWindow(a->text()))
                continue;
            const QString here = road + QStringLiteral(" > ") + a->text().remove(u'&');
            if (a->menu())
                MenuRoads(a->menu(), here, roads);
            else if (a->isEnabled()) // a task whose module is not in yet stays off
                roads.append({here, [a] { a->trigger(); }});
        }
    }

    // Every entry of the menus and tool bars that opens something.
    static QList<TTakenRoad> MenuAndToolBarRoads()
    {
        QList<TTakenRoad> roads;
        for (QAction* top : window->menuBar()->actions())
            if (top->menu() && top->isVisible())
                MenuRoads(top->menu(), top->text().remove(u'&'), roads);
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            for (QToolButton* button : bar->findChildren<QToolButton*>())
                // The makers' buttons switch a database on and off; they open nothing.
                if (button->isVisible() && button->isEnabled() && !button->isCheckable()
                    && button->objectName() != u"qt_toolbar_ext_button")
                    roads.append({bar->objectName() + QStringLiteral(" > ") + button->text(), [button] { button->click(); }});
        return roads;
    }

    // The roads inside other windows.
    static QList<TTakenRoad> InnerRoads();

    // Windows that keep their place: task windows and the pump buffer.
    static bool KeepsPlace(const QWidget* w)
    {
        return qobject_cast<const TZadForm*>(w) || qobject_cast<const TPmpBuforForm*>(w);
    }

    static QString PlaceText(const QRect& r)
    {
        return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    }

    // Where a window lies: an MDI child's frame in its area, another
    // window's frame and inside on the screen.
    static QString PlaceOf(const QWidget* w)
    {
        if (auto* sub = MdiFrameOf(w))
            return PlaceText(sub->geometry());
        return PlaceText(w->frameGeometry()) + QStringLiteral(", inside ") + PlaceText(w->geometry());
    }

    // Moves a window a little, as a user drags it, where it stays whole
    // inside the room it may take.
    static void Drag(QWidget* w)
    {
        auto* sub = MdiFrameOf(w);
        QWidget* frame = sub ? static_cast<QWidget*>(sub) : w;
        const QRect room = sub ? sub->mdiArea()->viewport()->rect() : WorkArea(window->MdiClient);
        const QRect place = sub ? sub->geometry() : w->frameGeometry();
        const auto step = [](int low, int high, int roomLow, int roomHigh, int by) {
            return high + by <= roomHigh ? by : low - by >= roomLow ? -by : 0;
        };
        frame->move(frame->pos()
                    + QPoint(step(place.left(), place.right(), room.left(), room.right(), 13),
                             step(place.top(), place.bottom(), room.top(), room.bottom(), 11)));
        Settle();
    }

    // Goes a road and closes what it opened; the place of each window that
    // keeps one, by its class, dragged first when drag is set.
    QMap<QString, QString> PlacesOpened(const TTakenRoad& road, bool drag)
    {
        QMap<QString, QString> places;
        const auto take = [&](QWidget* w) {
            if (!KeepsPlace(w))
                return;
            if (drag)
                Drag(w);
            places.insert(QString::fromLatin1(w->metaObject()->className()), PlaceOf(w));
        };
        QString name = road.name;
        TModalCheck modals(name, [&](QWidget* w, const QString&) { take(w); });
        road.go();
        Settle();
        for (QMdiSubWindow* sub : window->MdiClient->subWindowList())
            if (sub->isVisible() && sub->widget())
                take(sub->widget());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window)
                take(top);
        CloseAll();
        return places;
    }

    // Goes a road, tiles its windows through "Okno" > "Kafle" or maximises
    // them, and closes them.
    void ArrangedAndClosed(const TTakenRoad& road, bool tile)
    {
        QString name = road.name;
        TModalCheck modals(name, [&](QWidget* w, const QString&) {
            if (!tile && KeepsPlace(w))
                w->showMaximized();
        });
        road.go();
        Settle();
        if (tile) {
            Q_EMIT window->mnuOkno->aboutToShow();
            Entry(window->mnuOkno, QStringLiteral("Kafle"))->trigger();
        } else {
            for (QMdiSubWindow* sub : window->MdiClient->subWindowList())
                if (sub->isVisible() && sub->widget() && KeepsPlace(sub->widget()))
                    sub->showMaximized();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top != window && KeepsPlace(top))
                    top->showMaximized();
        }
        Settle();
        CloseAll();
    }

    // Goes a road and leaves each window that keeps its place where place
    // puts it (in the area's coordinates, from the window as it opened), as
    // a user left it on another screen: the windows are closed before the
    // placer has moved them. Their places as they opened, by class.
    QMap<QString, QRect> LeftAt(const TTakenRoad& road, const std::function<QRect(const QWidget*, QRect)>& place)
    {
        QMap<QString, QRect> opened;
        const auto leave = [&](QWidget* w, QWidget* frame, const QPoint& origin) {
            const QRect at = frame->geometry().translated(-origin);
            opened.insert(QString::fromLatin1(w->metaObject()->className()), at);
            frame->setGeometry(place(w, at).translated(origin));
        };
        QString name = road.name;
        TModalCheck modals(name, [](QWidget*, const QString&) {});
        road.go();
        Settle();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window && KeepsPlace(top)) {
                leave(top, top, WorkArea(window->MdiClient).topLeft());
                top->close();
            }
        for (QMdiSubWindow* sub : window->MdiClient->subWindowList())
            if (sub->isVisible() && sub->widget() && KeepsPlace(sub->widget()))
                leave(sub->widget(), sub, QPoint(0, 0));
        CloseAll();
        return opened;
    }

    // Goes a road and checks each window it opens that keeps its place:
    // where it lies and its layout on every page.
    void CheckPlaceKeepers(const TTakenRoad& road, const QString& name)
    {
        QString shown = name;
        TModalCheck modals(shown, [&](QWidget* w, const QString& n) {
            if (KeepsPlace(w))
                faults += PlaceFaults(w, window, n) + LayoutFaultsOfAllPages(w, n);
        });
        road.go();
        Settle();
        for (const QPointer<QMdiSubWindow>& sub : Guarded(window->MdiClient->subWindowList()))
            if (sub && sub->isVisible() && sub->widget() && KeepsPlace(sub->widget())) {
                shown = name + QStringLiteral(" > ") + sub->windowTitle();
                faults += PlaceFaults(sub->widget(), window, shown) + LayoutFaultsOfAllPages(sub->widget(), shown);
            }
        for (const QPointer<QWidget>& top : Guarded(QApplication::topLevelWidgets()))
            if (top && top->isVisible() && top != window && KeepsPlace(top)) {
                shown = name + QStringLiteral(" > ") + top->windowTitle();
                faults += PlaceFaults(top, window, shown) + LayoutFaultsOfAllPages(top, shown);
            }
        CloseAll();
    }

    // For each class of window that keeps its place, the first road that
    // opens it, with the places its windows were dragged to by the user:
    // check goes on from there. The classes met.
    QStringList ForEachClassLeftByTheUser(
        const std::function<void(const TTakenRoad&, const QMap<QString, QString>&)>& check)
    {
        QStringList seen;
        for (const TTakenRoad& road : MenuAndToolBarRoads() + InnerRoads()) {
            QMap<QString, QString> left = PlacesOpened(road, true);
            for (const QString& known : std::as_const(seen))
                left.remove(known);
            if (left.isEmpty())
                continue;
            seen += left.keys();
            check(road, left);
        }
        return seen;
    }

    // Each page of the window in turn, nested tab widgets too, at is run on
    // it (named by the pages' titles); the pages shown before come back.
    static void ForEachPage(QWidget* w, const QString& name, const std::function<void(const QString&)>& at,
                            QList<QTabWidget*> visited = {})
    {
        at(name);
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible() || visited.contains(tabs))
                continue;
            visited << tabs;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i)
                if (i != shown && tabs->isTabEnabled(i) && tabs->isTabVisible(i)) {
                    tabs->setCurrentIndex(i);
                    Settle();
                    ForEachPage(w, name + QStringLiteral(" > ") + tabs->tabText(i), at, visited);
                }
            tabs->setCurrentIndex(shown);
            Settle();
        }
    }

    // When the main window offers "Drukuj" for the active child, it prints
    // something: a file on the program's printer, a dialog, a preview or a
    // word saying why not.
    void CheckPrintOffered(const QString& name, QTemporaryDir& dir)
    {
        window->UpdateActions();
        if (!window->actnPrint->isEnabled())
            return;
        ++printsOffered;
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(printsOffered));
        QRProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
        QRProgramPrinter().setOutputFileName(pdf);
        const int modals = modalsSeen;
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        messages.clear();
        window->actnPrint->trigger();
        Settle();
        bool shown = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            shown = shown || (top->isVisible() && !before.contains(top) && !qobject_cast<QMenu*>(top));
        if (QFileInfo(pdf).size() == 0 && modalsSeen == modals && !shown && messages.isEmpty())
            faults << name + QStringLiteral(": \"Drukuj\" offered, nothing printed");
    }

    void ExpectNoFaults()
    {
        std::cout << "[ windows  ] " << windows << " checked, " << maximised << " of them maximised\n";
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
    }

    QStringList faults;
    int windows = 0;
    int maximised = 0;
    int printsOffered = 0;
    int modalsSeen = 0;
    // The windows visited are as the menus first open them, not as a road
    // left them after typing and choosing.
    bool firstOpened = false;
    static TCieczeForm* cieczeForm;
    static TAktProdPompForm* aktProdPompForm;
    static TPmpBuforForm* pmpBuforForm;
    static TOptionsForm* optionsForm;
};

TCieczeForm* WindowLayout::cieczeForm = nullptr;
TAktProdPompForm* WindowLayout::aktProdPompForm = nullptr;
TPmpBuforForm* WindowLayout::pmpBuforForm = nullptr;
TOptionsForm* WindowLayout::optionsForm = nullptr;

// The roads below the menus: a window reached inside another window.
struct TRoad {
    const char* name;
    std::function<void(TTarsilGlowneOkno*)> go;
};

// "Bazy Danych" > "Pompy" > ZORV, a leaf of its tree: the pump browser.
TStructForm* ZorvLeaf(TTarsilGlowneOkno* w)
{
    Entry(w->mnuPompy, QStringLiteral("ZORV"))->trigger();
    TStructForm* form = w->StructForm();
    if (form)
        if (QTreeWidgetItem* leaf = FirstLeaf(form->TreeView))
            form->TreeView->setCurrentItem(leaf);
    return form;
}

// The maker's catalogue with the first node whose text holds text selected,
// or the first leaf below it.
TStructForm* MakerNode(TTarsilGlowneOkno* w, const QString& maker, const QString& text, bool leaf)
{
    Entry(w->mnuPompy, maker)->trigger();
    TStructForm* form = w->StructForm();
    if (!form)
        return nullptr;
    for (QTreeWidgetItemIterator it(form->TreeView); *it; ++it) {
        if (!(*it)->text(0).contains(text))
            continue;
        QTreeWidgetItem* item = *it;
        while (leaf && item->childCount() > 0)
            item = item->child(0);
        form->TreeView->setCurrentItem(item);
        break;
    }
    return form;
}

TFiltrPompForm* SewageFilterShowingItsPumps(TTarsilGlowneOkno* w)
{
    Entry(w->mnuDoborAktywny, QStringLiteral("Pompy do ścieków"))->trigger();
    auto* form = qobject_cast<TFiltrPompForm*>(w->ActiveChildForm());
    if (!form)
        return nullptr;
    if (!form->PokazBtn->isEnabled() && !form->GetTask()->FoundTypy.isEmpty()) {
        const QString type = form->GetTask()->FoundTypy.first();
        form->ExecDialog = [type](QDialog* dialog) {
            auto* list = static_cast<TKeyCheckListForm*>(dialog);
            for (int i = 0; i < list->CheckList->count(); ++i)
                list->CheckList->item(i)->setCheckState(list->Keys.at(i) == type ? Qt::Checked : Qt::Unchecked);
            list->OKBtnClick();
            return true;
        };
        form->TypyBtnClick();
    }
    QTest::mouseClick(form->PokazBtn, Qt::LeftButton);
    return form;
}

// A Kvz sewage station typed in and switched to the manual design, whose
// dialogs the roads open.
TPPS_KvzForm* KvzStationInManualMode(TTarsilGlowneOkno* w)
{
    auto* form = qobject_cast<TPPS_KvzForm*>(OpenTaskWindow(w, QStringLiteral("Przepompownia ścieków KESTROL typ QZK")));
    if (!form)
        return nullptr;
    Type(form->EditRz_terenu, QStringLiteral("100"));
    Type(form->EditRz_dopl, QStringLiteral("98"));
    Type(form->EditRz_tlocz, QStringLiteral("99"));
    Type(form->EditRz_kol, QStringLiteral("104"));
    Type(form->EditQs, QStringLiteral("10"));
    form->SetAutomatic(false);
    return form;
}

TStoczYorvZadForm* FittingWithAPumpChosen(TTarsilGlowneOkno* w)
{
    auto* form = qobject_cast<TStoczYorvZadForm*>(OpenTaskWindow(w, QStringLiteral("Dobór pomp z dopasowaniem")));
    if (!form)
        return nullptr;
    form->ShowMessage = [](const QString&) {};
    Type(form->EditQw, QStringLiteral("30"));
    Type(form->EditHw, QStringLiteral("20"));
    form->Zakladki->setCurrentWidget(form->DoborPompSheet);
    QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
    if (TStoczYorvPmpZnalForm* found = form->ZnalezForm; found && found->Grid->model()->rowCount() > 0) {
        found->Grid->setCurrentIndex(found->Grid->model()->index(0, 2));
        QTest::mouseClick(found->WybPmpBtn, Qt::LeftButton);
    }
    return form;
}

// The station windows' own dialogs, each reached from the window the menu
// opens on a station with its levels and inflow typed in. A road leaves its
// window unmodified, so closing it asks nothing.
template <class Form> Form* StationFromMenu(TTarsilGlowneOkno* w, const char* caption)
{
    return qobject_cast<Form*>(OpenTaskWindow(w, QString::fromUtf8(caption)));
}

// Sedv and Pelv share their window frame and its dialogs.
template <class Form> Form* SedvFamily(TTarsilGlowneOkno* w, const char* caption)
{
    auto* form = StationFromMenu<Form>(w, caption);
    if (!form)
        return nullptr;
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    form->GetTask()->WspHst = 0.02; // a discharge pipeline whose loss rises with the flow
    Type(form->Rz_terenu, QStringLiteral("100"));
    Type(form->Rz_dopl, QStringLiteral("97"));
    Type(form->Rz_tlocz, QStringLiteral("98"));
    Type(form->Rz_kol, QStringLiteral("104"));
    Type(form->Qs, QStringLiteral("12"));
    return form;
}

// Manual design, where the tank is chosen by hand: a click on the status
// panel in Sedv, an entry of the panel's menu in Pelv.
void ManualDesign(TPPS_SedvForm* form)
{
    form->StatusPanelClick(0);
}

void ManualDesign(TPPS_PelvForm* form)
{
    form->PopItemReczny->trigger();
}

template <class Form> void SedvFamilyTankChoice(TTarsilGlowneOkno* w, const char* caption)
{
    if (Form* form = SedvFamily<Form>(w, caption)) {
        ManualDesign(form);
        form->StatusPanelClick(2);
    }
}

template <class Form> void SedvFamilyClick(TTarsilGlowneOkno* w, const char* caption, QPushButton* Form::*button)
{
    if (Form* form = SedvFamily<Form>(w, caption))
        QTest::mouseClick(form->*button, Qt::LeftButton);
}

template <class Form> Form* SedvFamilyFoundPumps(TTarsilGlowneOkno* w, const char* caption)
{
    Form* form = SedvFamily<Form>(w, caption);
    if (form) {
        form->PPS_PageControl->setCurrentIndex(1);
        QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
    }
    return form;
}

TPPS_HalvForm* Halv(TTarsilGlowneOkno* w)
{
    auto* form = StationFromMenu<TPPS_HalvForm>(w, "Przepompownia HALVORN");
    if (!form)
        return nullptr;
    QTest::mouseClick(form->findChild<QLabel*>(QStringLiteral("LabMontSciekowa")), Qt::LeftButton);
    form->GetHalvZad()->SprawdzanieDanych = false;
    const auto type = [form](const char* name, double value) {
        QLineEdit* edit = form->Dane->Edit(QString::fromLatin1(name));
        edit->setText(FormatFloat("0.00", value));
        Q_EMIT edit->editingFinished();
    };
    type("EditRz_terenu", 100);
    type("EditRz_napl", 98.5);
    type("EditRz_tlocz", 99);
    type("EditRz_kol", 106);
    type("EditQs", M3hToFlowUnit(10));
    return form;
}

void Unmodified(TPPS_HalvForm* form)
{
    form->Zadanie()->TakeAsUnchanged();
}

TDaneDorvent* Dorv(TTarsilGlowneOkno* w)
{
    auto* form = StationFromMenu<TDaneDorvent>(w, "Przepompownia DORVENT");
    if (!form)
        return nullptr;
    const auto type = [form](const char* name, double value) {
        QLineEdit* edit = form->DataTab->Edit(QString::fromLatin1(name));
        edit->setText(FormatFloat(QStringLiteral("0.######"), value));
        Q_EMIT edit->editingFinished();
    };
    type("Rz_terenu", 100);
    type("Rz_dopl", 97.5);
    type("Rz_tlocz", 98);
    type("Rz_kolt", 104);
    type("Qs", 20);
    return form;
}

void Unmodified(TDaneDorvent* form)
{
    form->Zadanie()->TakeAsUnchanged();
}

// Runs a road through a Dorv window and leaves it unmodified.
template <class Go> void InDorv(TTarsilGlowneOkno* w, Go go)
{
    if (TDaneDorvent* form = Dorv(w)) {
        go(form);
        Unmodified(form);
    }
}

template <class Go> void InHalv(TTarsilGlowneOkno* w, Go go)
{
    if (TPPS_HalvForm* form = Halv(w)) {
        go(form);
        Unmodified(form);
    }
}

TZHRZadForm* Zorv(TTarsilGlowneOkno* w)
{
    return StationFromMenu<TZHRZadForm>(w, "Zestaw hydroforowy  - ZORV");
}

TZHRVelmZadForm* VelmSet(TTarsilGlowneOkno* w)
{
    return StationFromMenu<TZHRVelmZadForm>(w, "Zestaw hydroforowy - VELM");
}

// A Velm set's "Dane" button pressed.
void VelmSetButton(TTarsilGlowneOkno* w, const char* caption)
{
    if (TZHRVelmZadForm* form = VelmSet(w))
        if (QPushButton* button = form->Dane->ButtonOf(QString::fromUtf8(caption)))
            QTest::mouseClick(button, Qt::LeftButton);
}

// A recorder of the Zorv set's simulation tab switched on.
void ZorvRecorder(TTarsilGlowneOkno* w, QCheckBox* TZHRSymTab::*box)
{
    if (TZHRZadForm* form = Zorv(w)) {
        form->PageControl->setCurrentWidget(form->Symulacja);
        (form->Symulacja->*box)->setChecked(true);
    }
}

// The pipeline window ("KOP") with one straight pipe on its list.
TRura* KopWithAPipe(TTarsilGlowneOkno* w)
{
    auto* form = qobject_cast<TRura*>(OpenTaskWindow(w, QStringLiteral("KOP")));
    if (!form || !form->Kop())
        return nullptr;
    auto* pipe = new TColWElem;
    pipe->SetNazwa(QStringLiteral("Rura"));
    pipe->Setl(50);
    pipe->Setd(0.1);
    pipe->Setk(0.0001);
    form->Kop()->ElList()->Add(pipe);
    form->Kop()->Changed();
    form->RefreshView();
    return form;
}

// The sewer network window with one pipe from the collector, selected.
TSiecZbMainForm* SewerWithAPipe(TTarsilGlowneOkno* w)
{
    auto* form = qobject_cast<TSiecZbMainForm*>(OpenTaskWindow(w, QStringLiteral("Sieć zbiorcza")));
    if (!form || !form->Task())
        return nullptr;
    form->ShowMessage = [](const QString&) {};
    TSiecZbZad* task = form->Task();
    TSiecZbRura* pipe = task->AddBranch(task->Root(), task->Root()->X + 50, task->Root()->Y + 60);
    form->RefreshView();
    form->SelectElement(pipe);
    return form;
}

const TRoad kRoads[] = {
    {"Karta pompy z przeglądarki",
     [](TTarsilGlowneOkno* w) {
         ZorvLeaf(w);
         w->ShowPumpCardFromBrowser();
     }},
    {"Karta pompy obok przeglądarki",
     [](TTarsilGlowneOkno* w) {
         w->SetDockedPresentation(true);
         ZorvLeaf(w);
         w->ShowPumpCardFromBrowser();
         w->SetDockedPresentation(false);
     }},
    {"Karta pompy z wariantami wymiarów",
     [](TTarsilGlowneOkno* w) {
         MakerNode(w, QStringLiteral("SEDRIN"), QStringLiteral("KSW"), true);
         w->ShowPumpCardFromBrowser();
     }},
    {"Przegląd produkcji pomp z polami pomp",
     [](TTarsilGlowneOkno* w) { MakerNode(w, QStringLiteral("YORV"), QStringLiteral("YPP"), false); }},
    {"Filtr > Pokaż", [](TTarsilGlowneOkno* w) { SewageFilterShowingItsPumps(w); }},
    {"Punkt pracy > Tolerancja",
     [](TTarsilGlowneOkno* w) {
         if (auto* form = qobject_cast<TStdZadForm*>(OpenTaskWindow(w, QStringLiteral("Punkt pracy"))))
             form->TolBtn->click();
     }},
    {"Punkt pracy > Szukaj > karta pompy",
     [](TTarsilGlowneOkno* w) {
         auto* form = qobject_cast<TStdZadForm*>(OpenTaskWindow(w, QStringLiteral("Punkt pracy")));
         if (!form)
             return;
         QTest::mouseClick(form->StartSearchBtn, Qt::LeftButton);
         TPompyZnalezFrm* found = form->ZnalezForm;
         if (!found || found->Grid->model()->rowCount() == 0)
             return;
         found->Grid->setCurrentIndex(found->Grid->model()->index(0, 1));
         found->Grid->setFocus();
         QTest::keyClick(found->Grid, Qt::Key_Return);
     }},
    {"Dobór pomp z dopasowaniem > Szukaj > Dobór silnika", [](TTarsilGlowneOkno* w) { FittingWithAPumpChosen(w); }},
    {"Dobór pomp z dopasowaniem > karta silnika",
     [](TTarsilGlowneOkno* w) {
         TStoczYorvZadForm* form = FittingWithAPumpChosen(w);
         if (!form)
             return;
         form->Zakladki->setCurrentWidget(form->DobSilnSheet);
         form->cmbRodzajOdniesiania->setCurrentIndex(1);
         form->cmbRodzajOdniesianiaClick();
         Type(form->MinMPnEdit, QStringLiteral("0,1"));
         Type(form->MaxMPnEdit, QStringLiteral("50"));
         QTest::mouseClick(form->bbtnDobierzSilniki, Qt::LeftButton);
         QTableView* grid = form->M_DBGrid;
         if (grid->model()->rowCount() == 0)
             return;
         const QModelIndex button = grid->model()->index(0, 4);
         grid->scrollTo(button);
         QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(button).center());
     }},
    {"Silniki > karta silnika",
     [](TTarsilGlowneOkno* w) {
         for (QAction* a : w->mnuSilniki->actions()) {
             a->trigger();
             break;
         }
         TMotStructForm* tree = Child<TMotStructForm>(w);
         if (!tree || !tree->Outline1->topLevelItem(0))
             return;
         tree->Outline1->setCurrentItem(tree->Outline1->topLevelItem(0));
         if (tree->WyswButton->isEnabled())
             tree->WyswButton->click();
         tree->DBGridDblClick();
     }},
    {"Zamienniki > ZORV > Wyświetl",
     [](TTarsilGlowneOkno* w) {
         Entry(w->mnuZamienniki, QStringLiteral("ZORV"))->trigger();
         TZamienStructForm* form = Child<TZamienStructForm>(w);
         if (!form)
             return;
         for (QTreeWidgetItemIterator it(form->Outline1); *it; ++it)
             if (!(*it)->parent() || !(*it)->parent()->parent())
                 continue;
             else {
                 form->Outline1->setCurrentItem(*it);
                 break;
             }
         QTest::mouseClick(form->WyswButton, Qt::LeftButton);
         if (TZamienBrwForm* list = form->ListForm(); list && list->Grid->OnDblClick)
             list->Grid->OnDblClick(list->Grid);
     }},
    {"Przepompownia ścieków KESTROL typ QZK > Wybór zbiornika",
     [](TTarsilGlowneOkno* w) {
         if (TPPS_KvzForm* form = KvzStationInManualMode(w))
             form->StatusPanelClick(1);
     }},
    {"Przepompownia ścieków KESTROL typ QZK > Typ pompy",
     [](TTarsilGlowneOkno* w) {
         if (TPPS_KvzForm* form = KvzStationInManualMode(w))
             form->StatusPanelClick(4);
     }},
    {"Przepompownia ścieków KESTROL typ QZK > Kąty dopływu",
     [](TTarsilGlowneOkno* w) {
         if (TPPS_KvzForm* form = KvzStationInManualMode(w))
             form->sbKat->click();
     }},
    {"Przepompownia ścieków KESTROL typ QZK > Zbiornik > Właściwości rysunku",
     [](TTarsilGlowneOkno* w) {
         TPPS_KvzForm* form = KvzStationInManualMode(w);
         if (!form)
             return;
         form->PPS_PageControl->setCurrentWidget(form->ZbiornikPage);
         form->BtnWlasciwosci->click();
     }},
    {"Nakładarka charakterystyk z pompą i rurociągiem",
     [](TTarsilGlowneOkno* w) {
         MakerNode(w, QStringLiteral("HALV"), QStringLiteral("HLD"), true);
         TPompPrzeglForm* browser = w->Browser();
         TPompa* pump = browser ? browser->PumpOfCurrentRow(nullptr) : nullptr;
         w->ShowSkladChar->trigger();
         TPrzeglCharSklad* overlay = Child<TPrzeglCharSklad>(w);
         if (!overlay)
             return;
         if (pump) {
             overlay->Pumps().AddCopy(pump);
             delete pump;
         }
         overlay->ExecutePipelineDialog = [](TChSKopInfo*) { return false; };
         overlay->NewKopAction->trigger();
     }},
    // The station windows' dialogs.
    {"SEDRIN > Wybór zbiornika",
     [](TTarsilGlowneOkno* w) { SedvFamilyTankChoice<TPPS_SedvForm>(w, "Przepompownia SEDRIN"); }},
    {"SEDRIN > Kąt dopływu",
     [](TTarsilGlowneOkno* w) { SedvFamilyClick<TPPS_SedvForm>(w, "Przepompownia SEDRIN", &TPPS_SedvForm::SBKat); }},
    {"SEDRIN > OPORY",
     [](TTarsilGlowneOkno* w) { SedvFamilyClick<TPPS_SedvForm>(w, "Przepompownia SEDRIN", &TPPS_SedvForm::WlaczKOP); }},
    {"SEDRIN > Dobór pompy > Szukaj",
     [](TTarsilGlowneOkno* w) { SedvFamilyFoundPumps<TPPS_SedvForm>(w, "Przepompownia SEDRIN"); }},
    {"PELVON > Wybór zbiornika",
     [](TTarsilGlowneOkno* w) { SedvFamilyTankChoice<TPPS_PelvForm>(w, "Przepompownia PELVON"); }},
    {"PELVON > Kąt dopływu",
     [](TTarsilGlowneOkno* w) { SedvFamilyClick<TPPS_PelvForm>(w, "Przepompownia PELVON", &TPPS_PelvForm::SBKat); }},
    {"PELVON > OPORY",
     [](TTarsilGlowneOkno* w) { SedvFamilyClick<TPPS_PelvForm>(w, "Przepompownia PELVON", &TPPS_PelvForm::WlaczKOP); }},
    {"PELVON > Dobór pompy > Szukaj",
     [](TTarsilGlowneOkno* w) { SedvFamilyFoundPumps<TPPS_PelvForm>(w, "Przepompownia PELVON"); }},
    {"HALVORN > Wybór zbiornika",
     [](TTarsilGlowneOkno* w) {
         InHalv(w, [](TPPS_HalvForm* form) {
             form->StatusPanelClicked(0); // manual design
             form->StatusPanelClicked(3);
         });
     }},
    {"HALVORN > OPORY",
     [](TTarsilGlowneOkno* w) {
         InHalv(w, [](TPPS_HalvForm* form) { QTest::mouseClick(form->Dane->WlaczKOP, Qt::LeftButton); });
     }},
    {"HALVORN > Kalkulator dopływu > Dodaj",
     [](TTarsilGlowneOkno* w) {
         InHalv(w, [](TPPS_HalvForm* form) {
             // A category added: its details come up first, then the calculator.
             form->Dane->RunInflowDialog = [](QWidget& widget) {
                 auto& dialog = static_cast<TFormNaplywSciekow&>(widget);
                 if (QTreeWidgetItem* leaf = FirstLeaf(dialog.TreeView1)) {
                     dialog.TreeView1->setCurrentItem(leaf);
                     dialog.DodajClick();
                 }
                 return dialog.exec();
             };
             QTest::mouseClick(form->Dane->BQs, Qt::LeftButton);
         });
     }},
    {"HALVORN > Dobór pompy > Szukaj",
     [](TTarsilGlowneOkno* w) {
         InHalv(w, [](TPPS_HalvForm* form) {
             form->PageControl1->setCurrentWidget(form->TabDoborPompy);
             QTest::mouseClick(form->DoborPompy->SzukajBtn, Qt::LeftButton);
         });
     }},
    {"HALVORN > Dobór pompy > Szukaj > Wybierz pompę",
     [](TTarsilGlowneOkno* w) {
         InHalv(w, [](TPPS_HalvForm* form) {
             form->PageControl1->setCurrentWidget(form->TabDoborPompy);
             QTest::mouseClick(form->DoborPompy->SzukajBtn, Qt::LeftButton);
             TPP_PompyZnalezForm* found = form->FoundPumps;
             if (!found || found->Grid->model()->rowCount() == 0)
                 return;
             found->Grid->setCurrentIndex(found->Grid->model()->index(0, 0));
             QTest::mouseClick(found->ButWybierz, Qt::LeftButton);
         });
     }},
    {"HALVORN > Zbiornik > Rysunek",
     [](TTarsilGlowneOkno* w) {
         InHalv(w, [](TPPS_HalvForm* form) {
             form->PageControl1->setCurrentWidget(form->TabZbiornik);
             QTest::mouseClick(form->Zbiornik->PaintBoxWynikiZbiornik->ViewerButton, Qt::LeftButton);
         });
     }},
    {"DORVENT > Wybór zbiornika",
     [](TTarsilGlowneOkno* w) {
         InDorv(w, [](TDaneDorvent* form) {
             form->StatusPanelClicked(3); // manual design
             form->StatusPanelClicked(4);
         });
     }},
    {"DORVENT > Wybór hydrauliki", [](TTarsilGlowneOkno* w) {
         InDorv(w, [](TDaneDorvent* form) { form->StatusPanelClicked(0); });
     }},
    {"DORVENT > OPORY",
     [](TTarsilGlowneOkno* w) {
         InDorv(w, [](TDaneDorvent* form) { QTest::mouseClick(form->DataTab->Rurociag->WlaczKOP, Qt::LeftButton); });
     }},
    {"DORVENT > Kalkulator dopływu",
     [](TTarsilGlowneOkno* w) {
         InDorv(w, [](TDaneDorvent* form) { QTest::mouseClick(form->DataTab->BQs, Qt::LeftButton); });
     }},
    {"DORVENT > Dobór pompy > Szukaj",
     [](TTarsilGlowneOkno* w) {
         InDorv(w, [](TDaneDorvent* form) {
             form->ShowTab(TDaneDorvent::TabDoborPompy);
             QTest::mouseClick(form->BSzukaj, Qt::LeftButton);
         });
     }},
    {"DORVENT > Zbiornik > rysunek",
     [](TTarsilGlowneOkno* w) {
         InDorv(w, [](TDaneDorvent* form) {
             form->ShowTab(TDaneDorvent::TabZbiornik);
             QTest::mouseDClick(form->PaintBoxWynikiZbiornik, Qt::LeftButton);
         });
     }},
    {"SEDRIN > Dobór pompy > Szukaj > Pokaż pompę",
     [](TTarsilGlowneOkno* w) {
         auto* form = SedvFamilyFoundPumps<TPPS_SedvForm>(w, "Przepompownia SEDRIN");
         TPP_PompyZnalezForm* found = form ? form->PompyZnalez.data() : nullptr;
         if (!found || found->Grid->model()->rowCount() == 0)
             return;
         found->Grid->setCurrentIndex(found->Grid->model()->index(0, 0));
         QTest::mouseClick(found->ButPokaz, Qt::LeftButton);
     }},
    // The pressure sets' own windows, beside their task window.
    {"Zestaw hydroforowy ZORV > Symulacja > Monitor",
     [](TTarsilGlowneOkno* w) { ZorvRecorder(w, &TZHRSymTab::MonitorCB); }},
    {"Zestaw hydroforowy ZORV > Symulacja > Oscyloskop",
     [](TTarsilGlowneOkno* w) { ZorvRecorder(w, &TZHRSymTab::OscyloskopCB); }},
    {"Zestaw hydroforowy ZORV > Rozbiór",
     [](TTarsilGlowneOkno* w) {
         if (TZHRZadForm* form = Zorv(w))
             form->Dane->OpenEditor(QStringLiteral("Rozbiór"));
     }},
    {"Zestaw hydroforowy ZORV > Pole pracy układu",
     [](TTarsilGlowneOkno* w) {
         if (TZHRZadForm* form = Zorv(w))
             form->Dane->OpenPolePracy();
     }},
    {"Zestaw hydroforowy VELM > Opory ssania", [](TTarsilGlowneOkno* w) { VelmSetButton(w, "Opory ssania"); }},
    {"Zestaw hydroforowy VELM > Rozbiór", [](TTarsilGlowneOkno* w) { VelmSetButton(w, "Rozbiór"); }},
    {"Zestaw hydroforowy VELM > Pole pracy układu",
     [](TTarsilGlowneOkno* w) { VelmSetButton(w, "Pole pracy układu"); }},
    // The pipeline window's element editor, grown by its chart, and its
    // report's preview.
    {"KOP > Polska Norma > Wykres",
     [](TTarsilGlowneOkno* w) {
         auto* form = qobject_cast<TRura*>(OpenTaskWindow(w, QStringLiteral("KOP")));
         if (!form)
             return;
         const TModalPreparation chart([](QWidget* modal) {
             if (auto* editor = qobject_cast<TDodajFormulaElemForm*>(modal)) {
                 QTest::mouseClick(editor->WykresBtn, Qt::LeftButton);
                 Settle();
             }
         });
         form->AddFormula(0);
     }},
    {"KOP > Podgląd",
     [](TTarsilGlowneOkno* w) {
         if (TRura* form = KopWithAPipe(w))
             form->PodgladClick();
     }},
    // The sewer network's pipe window.
    {"Sieć zbiorcza > Rura > Opory",
     [](TTarsilGlowneOkno* w) {
         if (TSiecZbMainForm* form = SewerWithAPipe(w))
             QTest::mouseClick(form->PipePage->OporyBtn, Qt::LeftButton);
     }},
};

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
        const int title = TitleBarHeight(sub);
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

} // namespace

QList<WindowLayout::TTakenRoad> WindowLayout::InnerRoads()
{
    QList<TTakenRoad> roads;
    for (const TRoad& road : kRoads)
        roads.append({QString::fromUtf8(road.name), [&road] { road.go(window); }});
    return roads;
}

// On the offscreen platform the first MDI frame of a run, before it is
// shown, takes its title bar for 14 pixels lower than it is, and its window
// opens that much shorter; a window opened and closed before settles the
// frame's measure, as on a screen.
void SettleFirstMdiFrame(TTarsilGlowneOkno* window)
{
    if (auto* before = StationFromMenu<TPPS_SedvForm>(window, "Przepompownia SEDRIN")) {
        before->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
        before->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(WindowLayout, MainWindowAndEveryWindowItsMenusAndToolBarsOpen)
{
    firstOpened = true;
    faults += LayoutFaults(window, QStringLiteral("Tarsil"));
    for (const TTakenRoad& road : MenuAndToolBarRoads())
        Visit(road.name, road.go);
    ExpectNoFaults();
}

// Guards the mend: Sedv opened at what its data page would like to have
// (956 x 668). It opens at its own size, or at the least that shows it
// whole, its status panels included.
TEST_F(WindowLayout, SedvOpensAtItsOwnSizeOrTheLeastThatShowsItWhole)
{
    auto* form = StationFromMenu<TPPS_SedvForm>(window, "Przepompownia SEDRIN");
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(766, 500).expandedTo(form->minimumSizeHint()));
    faults += LayoutFaultsOfAllPages(form, form->windowTitle());
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    form->close();
    QCoreApplication::processEvents();
    ExpectNoFaults();
}

// Guards the mend: Pelv opened at what its data page would like to have
// (about 1020 x 650, taller than a laptop's work area), and narrowed to its
// own width it cut about fifteen controls of "Dane". It opens at its own
// 781 x 572, as wide as its five status panels need (150 pixels each and
// their spacers), with every page whole, its warnings shown too.
TEST_F(WindowLayout, PelvOpensAtItsOwnSizeWithEveryPageWhole)
{
    SettleFirstMdiFrame(window);
    auto* form = StationFromMenu<TPPS_PelvForm>(window, "Przepompownia PELVON");
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(std::max(781, form->StatusBar->minimumSizeHint().width()), 572));
    EXPECT_LE(form->StatusBar->minimumSizeHint().width(), 5 * (150 + 6) + 6);
    faults += LayoutFaultsOfAllPages(form, form->windowTitle());
    // The data tab's warnings, each shown where it stands.
    for (QWidget* warning : std::initializer_list<QWidget*>{form->labZaMalaSrednicaZb, form->LabOstrzSrednic,
                                                             form->ZamarzLabel, form->ZamarzEdit, form->H_TN_Label,
                                                             form->H_TN_Edit})
        warning->show();
    faults += LayoutFaults(form, form->windowTitle() + QStringLiteral(" (ostrzeżenia)"));
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    form->close();
    QCoreApplication::processEvents();
    ExpectNoFaults();
}

// Guards the mend: on a 1366 x 768 screen the Halv window stayed at its
// opening size when the kind was chosen, as its data page is taller than the
// area, and that page scrolled sideways too. Each direction grows on its own
// as far as the area has room.
TEST_F(WindowLayout, HalvGrowsInEachDirectionAsFarAsTheAreaAllowsWhenTheKindIsChosen)
{
    SettleFirstMdiFrame(window);
    TPPS_HalvForm* form = Halv(window);
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QMdiSubWindow* sub = form->MdiSubWindow();
    const QSize area = sub->mdiArea()->viewport()->size();
    for (const QScrollArea* scroll : form->findChildren<QScrollArea*>()) {
        if (!scroll->isVisible() || !scroll->widget())
            continue;
        const QSize missing = scroll->widget()->size() - scroll->viewport()->size();
        SCOPED_TRACE(scroll->widget()->objectName().toStdString());
        if (missing.width() > 0)
            EXPECT_EQ(sub->width(), area.width()) << "cut by " << missing.width();
        if (missing.height() > 0)
            EXPECT_EQ(sub->height(), area.height()) << "cut by " << missing.height();
    }
    EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(sub->geometry()));
    Unmodified(form);
    form->close();
    QCoreApplication::processEvents();
}

// Guards the mend: the main window's "Drukuj" was offered for windows and
// pages whose print did nothing, without a word. On every page of every
// window the menus and the roads inside windows open, "Drukuj" is offered
// only where it prints.
TEST_F(WindowLayout, PrintIsOfferedOnlyWherePrintingProducesSomething)
{
    const TSavedPrinter saved;
    QTemporaryDir dir;
    for (const TTakenRoad& road : MenuAndToolBarRoads() + InnerRoads()) {
        QString name = road.name;
        const TModalCheck modals(name, [this](QWidget*, const QString&) { ++modalsSeen; });
        road.go();
        Settle();
        // The window the road left in front first: going to the catalogue
        // structure closes the card it opened.
        QList<QMdiSubWindow*> turned = window->MdiClient->subWindowList(QMdiArea::ActivationHistoryOrder);
        std::reverse(turned.begin(), turned.end());
        for (const QPointer<QMdiSubWindow>& sub : Guarded(turned)) {
            if (!sub || !sub->isVisible() || !sub->widget())
                continue;
            window->MdiClient->setActiveSubWindow(sub);
            Settle();
            ForEachPage(sub->widget(), road.name + QStringLiteral(" > ") + sub->windowTitle(),
                        [&](const QString& page) { CheckPrintOffered(page, dir); });
        }
        CloseAll();
    }
    std::cout << "[ prints   ] " << printsOffered << " offered\n";
    EXPECT_GT(printsOffered, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// The station and set windows print their reports through their previews'
// own "Drukuj"; the main window offers its print only on the tabs the window
// prints itself: none in a Kvz station or a pressure set, "Dane" in a well.
TEST_F(WindowLayout, PrintIsOfferedOnlyOnTheTabsTheWindowPrints)
{
    const struct {
        std::function<QWidget*(TTarsilGlowneOkno*)> open;
        QStringList offered;
    } cases[] = {
        {[](TTarsilGlowneOkno* w) { return KvzStationInManualMode(w); }, {}},
        {[](TTarsilGlowneOkno* w) { return Zorv(w); }, {}},
        {[](TTarsilGlowneOkno* w) { return VelmSet(w); }, {}},
        {[](TTarsilGlowneOkno* w) { return OpenTaskWindow(w, QStringLiteral("Studnia -> Zbiornik ciśnieniowy")); },
         {QStringLiteral("Dane")}},
        {[](TTarsilGlowneOkno* w) { return OpenTaskWindow(w, QStringLiteral("Studnia -> Zbiornik otwarty")); },
         {QStringLiteral("Dane")}},
    };
    for (const auto& c : cases) {
        QWidget* form = c.open(window);
        ASSERT_NE(form, nullptr);
        Settle();
        auto* tabs = form->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr) << form->windowTitle().toStdString();
        ASSERT_GE(tabs->count(), 5) << form->windowTitle().toStdString();
        QStringList offered;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            Settle();
            window->UpdateActions();
            if (window->actnPrint->isEnabled())
                offered << tabs->tabText(i).remove(u'&');
        }
        EXPECT_EQ(offered.join(u',').toStdString(), c.offered.join(u',').toStdString()) << form->windowTitle().toStdString();
        tabs->setCurrentIndex(0);
        Settle();
        CloseAll();
    }
}

TEST_F(WindowLayout, EveryWindowReachedInsideAnother)
{
    for (const TTakenRoad& road : InnerRoads())
        Visit(road.name, road.go);
    ExpectNoFaults();
}

namespace {

// A number edit a user can type into now.
bool TypableNumberEdit(const QLineEdit* e)
{
    double value = 0;
    return e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->focusPolicy() != Qt::NoFocus
        && TryStrToFloatTyped(e->text(), value);
}

// The task of a window as its file holds it.
QByteArray TaskBytes(TZadForm* form)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    WriteComponent(bytes, form->Zadanie());
    return bytes.data();
}

// In every number edit of the task window, on every page: a value with more
// decimals than the edit shows, typed and left with Tab, and the window
// shown again from its task; then a click into
// the edit and Tab, nothing typed, and what a save and the close question
// do first (CommitTypedText): the task holds what was typed as before.
QStringList HeldNumberFaults(TZadForm* form, const QString& name)
{
    QStringList faults;
    QApplication::setActiveWindow(form->window());
    ForEachPage(form, [&] {
        for (const QPointer<QLineEdit>& e : Guarded(form->findChildren<QLineEdit*>())) {
            if (!e || !TypableNumberEdit(e) || !form->Zadanie())
                continue;
            const QChar separator = FormatSettings().DecimalSeparator;
            const QString decimals = e->text().contains(separator) ? QString() : QString(separator);
            const QString typed = e->text().trimmed() + decimals + QStringLiteral("37");
            e->setFocus(Qt::MouseFocusReason);
            e->selectAll();
            QTest::keyClicks(e, typed);
            QTest::keyClick(e, Qt::Key_Tab);
            form->RefreshView(); // the task's values shown again, as "Otwórz" shows them
            Settle();
            if (!e || !form->Zadanie() || !TypableNumberEdit(e))
                continue;
            const QByteArray held = TaskBytes(form);
            const QString shown = e->text();
            QTest::mouseClick(e, Qt::LeftButton);
            e->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(e, Qt::Key_Tab);
            CommitTypedText(form);
            Settle();
            if (form->Zadanie() && TaskBytes(form) != held)
                faults << QStringLiteral("%1: %2 typed \"%3\", shown \"%4\": a click and Tab changed the task")
                              .arg(name, e ? e->objectName() : QStringLiteral("?"), typed, shown);
        }
    });
    return faults;
}

} // namespace

// Guards the mend: where an edit showed fewer decimals than the task held,
// a click into it and Tab, or a save, stored its rounded text.
TEST_F(WindowLayout, EveryNumberEditKeepsWhatWasTypedThroughAClickTabAndSave)
{
    for (const TTakenRoad& road : MenuAndToolBarRoads() + InnerRoads()) {
        QString name = road.name;
        TModalCheck modals(name, [](QWidget*, const QString&) {});
        road.go();
        Settle();
        for (const QPointer<QMdiSubWindow>& sub : Guarded(window->MdiClient->subWindowList()))
            if (sub && sub->isVisible())
                if (auto* form = qobject_cast<TZadForm*>(sub->widget()); form && form->Zadanie()) {
                    ++windows;
                    faults += HeldNumberFaults(form, road.name + QStringLiteral(" > ") + sub->windowTitle());
                }
        CloseAll();
    }
    faults.removeDuplicates();
    ExpectNoFaults();
}

// Guards the mend: after "Kafle" a window opened again at its tile's size
// (a Dorv window 605 x 405, its drawing cut), and a window closed maximised
// opened again over the whole work area but not maximised: a window keeps
// the normal place it had before.
TEST_F(WindowLayout, EveryWindowKeepsItsNormalPlaceThroughTilesAndMaximising)
{
    TTarslDataModule module; // the savers' keys, as the program has them
    ForEachClassLeftByTheUser([this](const TTakenRoad& road, const QMap<QString, QString>& left) {
        for (const bool tile : {true, false}) {
            ArrangedAndClosed(road, tile);
            const QMap<QString, QString> again = PlacesOpened(road, false);
            for (auto it = left.cbegin(); it != left.cend(); ++it)
                if (again.value(it.key()) != it.value())
                    faults << road.name + QStringLiteral(": %1 left at %2 opens at %3 after %4")
                                              .arg(it.key(), it.value(), again.value(it.key()),
                                                   tile ? QStringLiteral("\"Kafle\"") : QStringLiteral("maximising"));
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// Guards the mend: a window that keeps its place opened a title bar higher,
// and a pixel further left, at every opening, its saved place losing the
// frame the window manager put round it. Every class of window that keeps
// its place, dragged once by the user, opens there ten times after.
TEST_F(WindowLayout, EveryWindowThatKeepsItsPlaceOpensWhereItWasLeft)
{
    constexpr int kOpenings = 10;
    TTarslDataModule module; // the savers' keys, as the program has them
    const QStringList seen = ForEachClassLeftByTheUser([this](const TTakenRoad& road,
                                                              const QMap<QString, QString>& left) {
        for (int i = 0; i < kOpenings; ++i) {
            const QMap<QString, QString> again = PlacesOpened(road, false);
            for (auto it = left.cbegin(); it != left.cend(); ++it)
                if (again.value(it.key()) != it.value())
                    faults << road.name + QStringLiteral(": %1 left at %2 opens at %3 the %4. time")
                                              .arg(it.key(), it.value(), again.value(it.key()))
                                              .arg(i + 1);
        }
    });
    // The buffer window is made at each start of the program and let go by
    // the main window as it ends.
    QString left;
    for (int run = 0; run <= kOpenings; ++run) {
        auto* buffer = new TPmpBuforForm;
        window->SetPmpBuforForm(buffer);
        window->ShowBufPomp->trigger();
        Settle();
        QMdiSubWindow* frame = buffer->MdiSubWindow();
        if (run == 0)
            Drag(buffer);
        if (run == 0)
            left = PlaceOf(buffer);
        else if (PlaceOf(buffer) != left)
            faults << QStringLiteral("Bufor pomp left at %1 opens at %2 the %3. time").arg(left, PlaceOf(buffer)).arg(run);
        buffer->setParent(nullptr);
        delete frame;
        delete buffer;
    }
    window->SetPmpBuforForm(pmpBuforForm);
    std::cout << "[ classes  ] " << seen.size() << " keep their place\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// Guards the mend: "Bufor pomp" could not be maximised: its maximise button
// left it as it was, since showing its inside again put it back at its
// normal place. Maximised it stays so; closed and opened again it comes
// back at its normal place.
TEST_F(WindowLayout, BuforPompMaximisesAndComesBackNormalAfterItsClose)
{
    window->ShowBufPomp->trigger();
    Settle();
    QMdiSubWindow* frame = pmpBuforForm->MdiSubWindow();
    ASSERT_NE(frame, nullptr);
    const QRect normal = frame->geometry();
    frame->showMaximized();
    Settle();
    EXPECT_TRUE(frame->isMaximized());
    frame->close();
    Settle();
    window->ShowBufPomp->trigger();
    Settle();
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->geometry(), normal);
    frame->close();
    Settle();
}

// Guards the mend: "Kafle" over a dozen windows (the duty point, fitting
// with its found pumps, the catalogue structure, the buffer, a filter, the
// replacements, the overlay, the motors' structure and card, KOP) laid them
// over each other: "Przegląd produkcji pomp" about 65 px wide showing its
// icon alone, the found pumps' title bar covered, and on the laptop screen
// two title bars showing only their icons. Every tile shows its whole
// title bar, caption and buttons, and none covers another's.
TEST_F(WindowLayout, TilesShowEveryTitleBarWhole)
{
    const auto go = [this](const char* name) {
        for (const TRoad& road : kRoads)
            if (QLatin1String(road.name) == QLatin1String(name)) {
                road.go(window);
                Settle();
                return;
            }
        ADD_FAILURE() << "no road " << name;
    };
    ASSERT_NE(OpenTaskWindow(window, QStringLiteral("Punkt pracy")), nullptr);
    Settle();
    go("Dobór pomp z dopasowaniem > Szukaj > Dobór silnika");
    go("Filtr > Pokaż");
    go("Zamienniki > ZORV > Wyświetl");
    go("Nakładarka charakterystyk z pompą i rurociągiem");
    go("Silniki > karta silnika");
    window->ShowBufPomp->trigger();
    Settle();
    ASSERT_NE(OpenTaskWindow(window, QStringLiteral("KOP")), nullptr);
    Settle();
    QList<QMdiSubWindow*> shown = window->MdiClient->subWindowList();
    shown.removeIf([](const QMdiSubWindow* sub) { return !sub->isVisible(); });
    ASSERT_GE(shown.size(), 10);
    Q_EMIT window->mnuOkno->aboutToShow();
    Entry(window->mnuOkno, QStringLiteral("Kafle"))->trigger();
    Settle();
    const QMap<QString, int> titles = ShownTitles(window->MdiClient);
    const QList<QMdiSubWindow*> stacked = window->MdiClient->subWindowList(QMdiArea::StackingOrder);
    const QRect area = window->MdiClient->viewport()->rect();
    for (int i = 0; i < stacked.size(); ++i) {
        const QMdiSubWindow* sub = stacked[i];
        if (!sub->isVisible())
            continue;
        const std::string name = sub->windowTitle().toStdString();
        EXPECT_TRUE(area.contains(sub->geometry())) << name << " " << PlaceText(sub->geometry()).toStdString();
        EXPECT_EQ(titles.value(sub->windowTitle() + QString::number(i)), sub->width()) << name;
        // Its caption whole beside the icon and the three buttons.
        const int title = TitleBarHeight(sub);
        const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
        EXPECT_GE(sub->width(), titleFont.horizontalAdvance(sub->windowTitle()) + 5 * title) << name;
        for (int j = i + 1; j < stacked.size(); ++j)
            if (stacked[j]->isVisible())
                EXPECT_FALSE(stacked[j]->geometry().intersects(QRect(sub->pos(), QSize(sub->width(), title))))
                    << stacked[j]->windowTitle().toStdString() << " over the title bar of " << name;
        faults += LayoutFaultsOfAllPages(sub->widget(), QStringLiteral("Kafle > ") + sub->windowTitle());
    }
    ExpectNoFaults();
}

// Guards the mend: on a laptop screen the stations opened one after another
// from the menu laid the HALVORN window over the whole title bar of the
// SEDRIN window opened before it, which only "Okno" still named. Each window
// opened leaves the title bars of those opened before it in view.
TEST_F(WindowLayout, WindowsOpenedOneAfterAnotherLeaveEachTitleBarInView)
{
    // As many as leave room for the title bars of those before them: the
    // KESTROL window takes nearly the width of a laptop screen.
    const QStringList tasks = TestScreen() == kDesignScreen
                                  ? QStringList{"Przepompownia DORVENT", "Przepompownia ścieków KESTROL typ QZK",
                                                "Przepompownia SEDRIN", "Przepompownia PELVON",
                                                "Przepompownia HALVORN", "Punkt pracy"}
                                  : QStringList{"Przepompownia DORVENT", "Przepompownia SEDRIN",
                                                "Przepompownia PELVON", "Przepompownia HALVORN", "Punkt pracy"};
    for (const QString& task : tasks) {
        ASSERT_NE(OpenTaskWindow(window, task), nullptr) << task.toStdString();
        Settle();
        const QMap<QString, int> shown = ShownTitles(window->MdiClient);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            EXPECT_GE(it.value(), 60) << "after " << task.toStdString() << ": " << it.key().toStdString();
    }
}

// Guards the mend: with many large task windows open, one opened after them
// covered the caption of one before it, leaving it a strip of title bar the
// user could not tell it by. Opened one after another from the menu, each
// task window leaves the caption of the window in front readable where a
// step below it fits, and most captions stay readable.
TEST_F(WindowLayout, TaskWindowsOpenedOneAfterAnotherLeaveTheCaptionsBeforeThemReadable)
{
    const QStringList all{"Punkt pracy", "Uniwersalny układ pompowy", "Układ  CO - ZORV",
                          "Zestaw hydroforowy - VELM", "Zestaw hydroforowy  - ZORV", "KOP",
                          "Dobór pomp z dopasowaniem", "Przepompownia SEDRIN", "Przepompownia PELVON",
                          "Przepompownia DORVENT", "Przepompownia HALVORN", "Przepompownia HALVORN"};
    const QStringList tasks = TestScreen() == kDesignScreen ? all : all.mid(6);
    TMdiClient* area = window->MdiClient;
    const auto readable = [area] {
        QMap<const QMdiSubWindow*, QRect> shown;
        const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
        for (qsizetype k = 0; k < stacked.size(); ++k)
            if (const QRect caption = CaptionPlace(stacked[k]);
                stacked[k]->isVisible()
                && std::none_of(stacked.begin() + k + 1, stacked.end(), [&caption](const QMdiSubWindow* above) {
                       return above->isVisible() && above->geometry().intersects(caption);
                   }))
                shown.insert(stacked[k], caption);
        return shown;
    };
    int covered = 0;
    const QMdiSubWindow* front = nullptr;
    for (const QString& task : tasks) {
        const QMap<const QMdiSubWindow*, QRect> before = readable();
        QWidget* form = OpenTaskWindow(window, task);
        ASSERT_NE(form, nullptr) << task.toStdString();
        Settle();
        const QMap<const QMdiSubWindow*, QRect> after = readable();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            covered += !after.contains(it.key());
        const QMdiSubWindow* sub = MdiFrameOf(form);
        const QRect room = area->viewport()->rect();
        const int step = front ? TitleBarHeight(front) : 0;
        if (front && before.contains(front)
            && (room.contains(QRect(front->pos() + QPoint(step, step), sub->size()))
                || room.contains(QRect(front->pos() + QPoint(-step, step), sub->size()))))
            EXPECT_TRUE(after.contains(front)) << task.toStdString() << " over the caption of "
                                               << front->windowTitle().toStdString();
        front = sub;
    }
    // On the large screen most captions stay readable (on a laptop's the
    // large windows leave room to keep few).
    if (TestScreen() == kDesignScreen)
        EXPECT_LE(covered, tasks.size() / 2);
}

// Five tasks of one kind opened one after another: none lies on another's
// place and each title bar stays in view.
TEST_F(WindowLayout, TasksOfOneKindOpenedOneAfterAnotherLieApart)
{
    // One put by the user in the area's far corner keeps its place there.
    QWidget* first = OpenTaskWindow(window, QStringLiteral("Punkt pracy"));
    ASSERT_NE(first, nullptr);
    Settle();
    QMdiSubWindow* frame = MdiFrameOf(first);
    const QRect area = window->MdiClient->viewport()->rect();
    frame->move(std::max(0, area.width() - frame->width()), std::max(0, area.height() - frame->height()));
    Settle();
    frame->close();
    Settle();
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(OpenTaskWindow(window, QStringLiteral("Punkt pracy")), nullptr);
        Settle();
    }
    const QList<QMdiSubWindow*> opened = window->MdiClient->subWindowList();
    for (int i = 0; i < opened.size(); ++i)
        for (int j = i + 1; j < opened.size(); ++j)
            EXPECT_GE((opened[i]->pos() - opened[j]->pos()).manhattanLength(), 4)
                << i << " and " << j << " at " << PlaceText(opened[i]->geometry()).toStdString();
    const QMap<QString, int> shown = ShownTitles(window->MdiClient);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        EXPECT_GE(it.value(), 60) << it.key().toStdString();
}

// Guards the mend: "Kaskada" laid the children out in the order they were
// opened, so a child the user had brought forward hid the title bars below
// it, and "Kafle" left two large Halv windows over the rest; after either,
// every title bar shows enough of itself to be taken. "Kafle" put a column
// past the area's right edge on a 1366 x 768 screen and the bottom row past
// its bottom: every tile lies inside the area, laid out whole.
TEST_F(WindowLayout, CascadeAndTilesLeaveEveryTitleBarInView)
{
    const QStringList tasks{"Punkt pracy", "Uniwersalny układ pompowy", "Układ  CO - ZORV",
                            "Zestaw hydroforowy - VELM", "Zestaw hydroforowy  - ZORV", "KOP",
                            "Dobór pomp z dopasowaniem", "Przepompownia SEDRIN", "Przepompownia PELVON",
                            "Przepompownia DORVENT", "Przepompownia HALVORN", "Przepompownia HALVORN"};
    // One after another, as a user opens them.
    QList<QWidget*> opened;
    for (const QString& task : tasks)
        if (QWidget* form = OpenTaskWindow(window, task)) {
            opened << form;
            Settle();
        }
    ASSERT_EQ(opened.size(), tasks.size());
    // The user goes back to a window opened early.
    window->MdiClient->setActiveSubWindow(MdiFrameOf(opened[1]));
    Settle();
    const auto arrange = [this](const QString& caption) {
        Q_EMIT window->mnuOkno->aboutToShow();
        for (QAction* a : window->mnuOkno->actions())
            if (a->text() == caption)
                a->trigger();
        Settle();
    };
    for (const QString& arrangement : {QStringLiteral("Kaskada"), QStringLiteral("Kafle")}) {
        arrange(arrangement);
        const QMap<QString, int> shown = ShownTitles(window->MdiClient);
        EXPECT_EQ(shown.size(), tasks.size()) << arrangement.toStdString();
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            EXPECT_GE(it.value(), 60) << arrangement.toStdString() << ": " << it.key().toStdString();
    }
    // Each tile whole inside the area, its contents laid out whole; a
    // message a page brings up is answered.
    QString road = QStringLiteral("Kafle");
    TModalCheck modals(road, [](QWidget*, const QString&) {});
    const QRect area = window->MdiClient->viewport()->rect();
    for (QMdiSubWindow* sub : window->MdiClient->subWindowList()) {
        EXPECT_TRUE(area.contains(sub->geometry()))
            << sub->windowTitle().toStdString() << " " << PlaceText(sub->geometry()).toStdString() << " past "
            << PlaceText(area).toStdString();
        faults += LayoutFaultsOfAllPages(sub->widget(), QStringLiteral("Kafle > ") + sub->windowTitle());
    }
    ExpectNoFaults();
}

// Guards the mends: a Dorv window tiled by "Kafle" among others on a laptop
// screen laid its status panels over each other and squeezed the fields of
// its tank, pump and options tabs to 11 pixels high. Every window that
// keeps its place, tiled with the three opened before it, lies inside the
// area where its contents fit there, laid out whole on every page.
TEST_F(WindowLayout, EveryWindowThatKeepsItsPlaceTiledAmongOthersIsLaidOutWhole)
{
    QList<TTakenRoad> roads;
    ForEachClassLeftByTheUser([&](const TTakenRoad& road, const QMap<QString, QString>&) { roads << road; });
    QString name = QStringLiteral("Kafle");
    TModalCheck modals(name, [](QWidget*, const QString&) {});
    constexpr int kTiled = 4;
    for (int first = 0; first < roads.size(); first += kTiled) {
        QStringList opened;
        for (int i = first; i < std::min(int(roads.size()), first + kTiled); ++i) {
            roads[i].go();
            Settle();
            opened << roads[i].name;
        }
        Q_EMIT window->mnuOkno->aboutToShow();
        Entry(window->mnuOkno, QStringLiteral("Kafle"))->trigger();
        Settle();
        const QSize room = window->MdiClient->viewport()->size();
        for (const QPointer<QMdiSubWindow>& sub : Guarded(window->MdiClient->subWindowList()))
            if (sub && sub->isVisible() && sub->widget()) {
                name = QStringLiteral("Kafle of ") + opened.join(QStringLiteral(", ")) + QStringLiteral(" > ")
                       + sub->windowTitle();
                // One whose contents need more than the area reaches past it.
                if (sub->minimumSizeHint().boundedTo(room) == sub->minimumSizeHint())
                    faults += PlaceFaults(sub->widget(), window, name);
                faults += LayoutFaultsOfAllPages(sub->widget(), name);
            }
        CloseAll();
    }
    ExpectNoFaults();
}

// Guards the mend: a window's place kept on one screen was used on the
// other (a laptop's user opening what a desktop kept, and back). Every
// window that keeps its place, left on the other screen over its whole area
// or at its own size in the area's far corner, opens whole inside this
// screen's area, laid out whole on every page.
TEST_F(WindowLayout, EveryWindowThatKeepsItsPlaceOpensWholeFromAPlaceKeptOnTheOtherScreen)
{
    TTarslDataModule module; // the savers' keys, as the program has them
    const QSize other = TestScreen() == kDesignScreen ? QSize(1366, 768) : kDesignScreen;
    // The other screen's area as a user has it, the main window maximised
    // there: the screen less the main window's bars and frame.
    const QSize area = other - (window->size() - window->MdiClient->viewport()->size());
    const struct {
        const char* name;
        std::function<QRect(const QWidget*, QRect)> place;
    } places[] = {
        {"over its whole area", [area](const QWidget*, QRect) { return QRect(QPoint(0, 0), area); }},
        {"in its far corner",
         [area](const QWidget*, QRect own) {
             own.moveBottomRight(QPoint(area.width() - 1, area.height() - 1));
             return own;
         }},
    };
    ForEachClassLeftByTheUser([&](const TTakenRoad& road, const QMap<QString, QString>&) {
        QMap<QString, QRect> before;
        for (const auto& kept : places) {
            const QMap<QString, QRect> opened = LeftAt(road, kept.place);
            if (before.isEmpty())
                before = opened;
            CheckPlaceKeepers(road, road.name + QStringLiteral(" (left on the other screen ") + QLatin1String(kept.name)
                                        + u')');
        }
        // Back where they were, for the tests after this one.
        LeftAt(road, [&before](const QWidget* w, QRect at) {
            return before.value(QString::fromLatin1(w->metaObject()->className()), at);
        });
    });
    ExpectNoFaults();
}
