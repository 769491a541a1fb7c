/*
 * Drives task windows and file dialogs as a user would, with keys and clicks sent either to the
 * native window, where Qt finds the receiver, or straight to a widget. Answers to dialogs are set
 * up before the dialog opens, because opening it blocks the caller until it closes. Typing at
 * window level needs the right window to be active, which TWindowManagerStandIn sees to by
 * activating windows as they show and the main window as they hide.
 */
#include "TaskWindow.h"

#include "ApplicationIdle.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "TaskLauncher.h"
#include "ZadFrmU.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

void KeysAsUser(QWindow* window, const QString& text)
{
    // toLatin1 gives 0 for a character outside Latin-1, so texts and file names must keep to that
    // set.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace

// Types the name into the dialog once it is up, waits for its name
// completer's pop-up as a user sees it, and presses Enter.
void AnswerFileDialog(const QString& fileName)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    // Ticks until a file dialog is the active modal widget, so the call may come well before the
    // dialog opens.
    QObject::connect(timer, &QTimer::timeout, [timer, fileName] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->deleteLater();
        // The user types once the dialog has the focus and shows the folder's files.
        auto* files = dialog->findChild<QFileSystemModel*>();
        // A failed wait is recorded but does not return: the name and Enter still follow, since a
        // dialog left open would hold up the caller.
        if (!QTest::qWaitFor([files, dialog] {
                return QApplication::activeWindow() == dialog && files &&
                    files->rowCount(files->index(dialog->directory().absolutePath())) > 0;
            }, 2000))
            ADD_FAILURE() << "the file dialog got no focus or showed no files";
        KeysAsUser(dialog->windowHandle(), fileName);
        QCompleter* completer = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->completer();
        if (!QTest::qWaitFor([completer] { return completer && completer->popup()->isVisible(); }, 2000))
            ADD_FAILURE() << "the file dialog's name completer showed nothing";
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    timer->start();
}

void AnswerSaveDialog(TZadForm* form, const QString& fileName)
{
    // Runs at the next turn of the event loop, which is the dialog's own when the caller opens it
    // straight after. accept is protected in QFileDialog, hence the call by name.
    QTimer::singleShot(0, form, [form, fileName] {
        form->SaveZadDialog->selectFile(fileName);
        QMetaObject::invokeMethod(form->SaveZadDialog, "accept");
    });
}

QList<TTaskAction*> TaskEntries(QMenu* menu)
{
    QList<TTaskAction*> entries;
    for (QAction* a : menu->actions()) {
        if (a->menu())
            entries << TaskEntries(a->menu());
        else if (auto* entry = qobject_cast<TTaskAction*>(a))
            entries << entry;
    }
    return entries;
}

QWidget* OpenTaskWindow(TTarsilGlowneOkno* window, const QString& caption)
{
    TTaskAction* entry = FindTask(window->mnuZadania, caption);
    if (!entry)
        return nullptr;
    // Emitted by hand, as the menu is not really opened, so that its handlers run before isEnabled
    // is read. A disabled entry ignores trigger, and ActiveChildForm could then return a window
    // that was open before.
    Q_EMIT window->mnuZadania->aboutToShow();
    if (!entry->isEnabled())
        return nullptr;
    entry->trigger();
    return window->ActiveChildForm();
}

void CloseTaskWindows(TTarsilGlowneOkno* window)
{
    ForgetTaskChanges(window);
    window->MdiClient->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Adds the idle work that CloseTaskWindows does not do, repeated because one round can leave
// deletions for the next.
void LetClosedTasksGo()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        if (TApplicationIdle* idle = ApplicationIdle())
            idle->DoIdle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void ChooseFirstKind(QWidget* form)
{
    if (auto* kind = form->findChild<QLabel*>(QStringLiteral("LabMontSciekowa")); kind && kind->isVisible())
        QTest::mouseClick(kind, Qt::LeftButton);
    else if (auto* kind = form->findChild<QToolButton*>(QStringLiteral("MontazBtn1")); kind && kind->isVisible())
        kind->click();
}

void ShowPageOf(QWidget* widget)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so the widget just below such a stack
    // is the page. Walking on to the top handles tabs within tabs; other stacks are left alone.
    for (QWidget* page = widget; page->parentWidget(); page = page->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
            if (qobject_cast<QTabWidget*>(stack->parentWidget()))
                stack->setCurrentWidget(page);
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    edit->clearFocus();
    // Sent explicitly so that handlers run even where clearFocus reported nothing; they may
    // therefore run twice.
    Q_EMIT edit->editingFinished();
}

void TypeAsUser(QLineEdit* edit, const QString& text, bool leave)
{
    QWidget* top = edit->window();
    QWindow* window = top->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, edit->mapTo(top, edit->rect().center()));
    // Home and Shift+End select the old text, which the typing replaces; with an empty text it
    // stays.
    QTest::keyClick(window, Qt::Key_Home);
    QTest::keyClick(window, Qt::Key_End, Qt::ShiftModifier);
    KeysAsUser(window, text);
    if (leave)
        QTest::keyClick(window, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

QString TabCaption(QTabWidget* tabs, int index)
{
    const QString text = tabs->tabText(index).remove(u'&');
    // A tab without text, such as one with only an icon, goes by its accessible name.
    return text.isEmpty() ? tabs->tabBar()->accessibleTabName(index) : text;
}

void ClickTabAsUser(QTabWidget* tabs, const QString& caption)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (TabCaption(tabs, i) == caption) {
            QWidget* top = bar->window();
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, bar->mapTo(top, bar->tabRect(i).center()));
            QCoreApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// The keys go to whatever has the focus in the widget's window, not necessarily to the widget
// itself.
void KeysAsUser(QWidget* widget, const QString& text, bool leave)
{
    QWindow* window = widget->window()->windowHandle();
    KeysAsUser(window, text);
    if (leave)
        QTest::keyClick(window, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

QWidget* OpenThroughOtworz(TTarsilGlowneOkno* window, const QString& fileName)
{
    Q_EMIT window->mnuZadania->aboutToShow();
    // Must come before trigger, which does not return while the dialog is open.
    AnswerFileDialog(fileName);
    window->mnuOtworz->trigger();
    QCoreApplication::processEvents();
    return window->ActiveChildForm();
}

TWindowManagerStandIn::TWindowManagerStandIn(QWidget* mainWindow) : main_(mainWindow)
{
    qApp->installEventFilter(this);
    // The user works in the program's window.
    main_->windowHandle()->requestActivate();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == main_; }, 1000))
        ADD_FAILURE() << "the main window did not become active";
}

TWindowManagerStandIn::~TWindowManagerStandIn()
{
    qApp->removeEventFilter(this);
}

bool TWindowManagerStandIn::eventFilter(QObject* watched, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow() || w == main_ || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
        return false;
    if (e->type() == QEvent::Show) { // once it is on the screen
        // Activation waits for the event loop because Show arrives before the window is up; with w
        // as the context it is dropped if w is destroyed first.
        QTimer::singleShot(0, w, [w] {
            if (w->isVisible() && w->windowHandle())
                w->windowHandle()->requestActivate();
        });
    } else if (e->type() == QEvent::Hide && QGuiApplication::focusWindow() == w->windowHandle() &&
               main_->isVisible()) {
        // The main window is activated again when the focused window hides. Events are run at once
        // so that the change can take effect before the caller goes on, with user input held back.
        main_->windowHandle()->requestActivate();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return false;
}
