#include "Main_Xan.h"

#include "MdiContents.h"
#include "ApplicationIdle.h"
#include "ArmStruc.h"
#include "buffer/PmpBufFrm.h"
#include "motors/MotStrFormU.h"
#include "Component.h"
#include "ExceptionBox.h"
#include "FlowUnits.h"
#include "HelpContext.h"
#include "HelpRouting.h"
#include "IniFile.h"
#include "InitProgram.h"
#include "IniFrmUn.h"
#include "MdiClient.h"
#include "OknoKoncoweU.h"
#include "PathResolver.h"
#include "ProdMenuItem.h"
#include "ProdToolButton.h"
#include "makers/Producenci.h"
#include "ProducerScan.h"
#include "ProgrFrmU.h"
#include "ProgramTitle.h"
#include "QRPrinter.h"
#include "Settings.h"
#include "SysUtils.h"
#include "TaskLauncher.h"
#include "UpdateTextsMsg.h"
#include "VuxDragObject.h"
#include "VuxFormU.h"
#include "WindowPlace.h"
#include "ZadFrmU.h"
#include "ZadU.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>
#include <QWindow>

namespace {

const QString kPlacement = QStringLiteral("TarsilGlowneOkno");
const QString kToolBarsKey = QStringLiteral("Forms/TarsilGlowneOkno/ToolBars");

// Opens a help file with the desktop's viewer; a missing file is said so.
bool OpenHelpFile(const QString& path, int, int)
{
    if (!QFileInfo(path).isFile()) {
        QMessageBox::warning(QApplication::activeWindow(), ProgramTitle(),
                             QStringLiteral("Nie ma pliku pomocy %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Restores the cursor when the task file road ends, also on failure.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// "Otwórz" reads task files as tasks.
TComponent* ReadTaskFile(const QString& fileName, const TStreamProgress& onProgress)
{
    return TZadanie::LoadFromFileProgress(fileName, onProgress);
}

} // namespace

TTarsilGlowneOkno::TTarsilGlowneOkno(QWidget* parent)
    : QMainWindow(parent), LoadTaskFile(&ReadTaskFile), HelpViewer(&OpenHelpFile), tasks_(new TComponent(nullptr))
{
    setObjectName(kPlacement);
    setWindowTitle(QStringLiteral("Tarsil "));
    ShowMessage = [this](const QString& text) { QMessageBox::warning(this, ProgramTitle(), text); };
    AskYesNo = [this](const QString& text) {
        QWidget* over = QApplication::activeWindow();
        return QMessageBox::question(over ? over : this, ProgramTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No)
            == QMessageBox::Yes;
    };
    // A task's save over its file that another program changed asks first.
    replaceQuestionBefore_ = RegisterReplaceChangedFileQuestion([window = QPointer(this)](const QString& file, bool gone) {
        const QString question =
            gone ? QStringLiteral("Plik %1 przeniósł lub usunął inny program od chwili wczytania go w oknie.\n"
                                  "Zapisać zadanie z okna pod tą nazwą?")
                 : QStringLiteral("Plik %1 zmienił inny program od chwili wczytania go w oknie.\n"
                                  "Zastąpić go zadaniem z okna?");
        return window && window->AskYesNo(question.arg(QDir::toNativeSeparators(file)));
    });
    MdiClient = new TMdiClient(this);
    setCentralWidget(MdiClient);
    StatusLine = new QStatusBar(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    setStatusBar(StatusLine);
    CreateActions();
    CreateToolBars();
    CreateMenus();
    connect(MdiClient, &QMdiArea::subWindowActivated, this, &TTarsilGlowneOkno::UpdateActions);
    connect(MdiClient, &QMdiArea::subWindowActivated, this, &TTarsilGlowneOkno::MergeChildMenu);
    dragHookBefore_ = TVuxDragObject::OnDragging;
    TVuxDragObject::OnDragging = [window = QPointer(this)](bool dragging) {
        if (window)
            window->RaiseDropTargets(dragging);
    };
    // Where a print went is told on the status line.
    printedHookBefore_ = RegisterQRPrinted([window = QPointer(this)](const QString& where) {
        if (window)
            window->StatusLine->showMessage(where);
    });
    qApp->installEventFilter(new TWindowPlacer(MdiClient));
    // Actions follow the active child whenever the event loop runs dry.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TTarsilGlowneOkno::UpdateActions);
    UpdateTexts();
    FlowUnit = 0;
    UpdateActions();
}

TTarsilGlowneOkno::~TTarsilGlowneOkno()
{
    SetApplicationHelp(nullptr);
    TVuxDragObject::OnDragging = dragHookBefore_;
    RegisterQRPrinted(printedHookBefore_);
    RegisterReplaceChangedFileQuestion(replaceQuestionBefore_);
    // The MDI area still activates children while the base classes tear the
    // window down; by then the menu bar is gone.
    disconnect(MdiClient, nullptr, this, nullptr);
    // The buffer window belongs to the program block, not to its frame here.
    if (pmpBuforForm_)
        pmpBuforForm_->setParent(nullptr);
    FreeFloatingBrowser();
    delete tasks_;
}

void TTarsilGlowneOkno::UpdateTexts() {}

bool TTarsilGlowneOkno::event(QEvent* e)
{
    if (HandleUpdateTexts(e, [this] { UpdateTexts(); }))
        return true;
    if (e->type() == QEvent::WindowTitleChange)
        JoinMaximizedTitle();
    return QMainWindow::event(e);
}

// A maximised child puts its title after ours as "%1 - [%2]"; our caption
// ends with a blank, which would make that two.
void TTarsilGlowneOkno::JoinMaximizedTitle()
{
    const QString doubled = QStringLiteral("  - [");
    const QString title = windowTitle();
    if (title.contains(doubled))
        setWindowTitle(QString(title).replace(doubled, QStringLiteral(" - [")));
}

void TTarsilGlowneOkno::AfterInit(TInitForm* initForm)
{
    if (initForm)
        InitProgram(*initForm);
    LoadBackground();
    AfterMakers();
    LoadPlacement();
    LoadToolBars();
}

void TTarsilGlowneOkno::ShowAndInit(TInitForm& initForm)
{
    LoadBackground();
    LoadPlacement();
    LoadToolBars();
    setEnabled(false);
    loadingMakers_ = true;
    show();
    // The start-up window stays above the frame while the makers load.
    initForm.winId();
    initForm.windowHandle()->setTransientParent(windowHandle());
    InitProgram(initForm);
    loadingMakers_ = false;
    setEnabled(true);
    AfterMakers();
    LoadToolBars(); // again, now that the makers' tool bar has its buttons
}

void TTarsilGlowneOkno::AfterMakers()
{
    InstallApplicationIdle();
    FillMakers();
    FillFilterMenu();
}

void TTarsilGlowneOkno::LoadBackground()
{
    QString file = ProgramDir + QStringLiteral("siec_tapeta.bmp");
    if (!QFileInfo(file).isFile())
        file = ProgramDir + QStringLiteral("tlo.bmp");
    MdiClient->SetPicture(QFileInfo(file).isFile() ? QImage(file) : QImage());
}

void TTarsilGlowneOkno::FillMakers()
{
    const QString pumps = QStringLiteral("PUMPS");
    FillMenu(mnuPompy, Producenci, pumps,
             [this](TProdMenuItem* item) { ShowStructForm(item->Producent(), QStringLiteral("STRUCTURE")); });
    FillMenu(mnuTarsil, Producenci, pumps,
             [this](TProdMenuItem* item) { ShowStructForm(item->Producent(), QStringLiteral("GRUPY")); });
    FillMenu(mnuArm, Producenci, QStringLiteral("PIPES"),
             [this](TProdMenuItem* item) { OpenArmStruct(item->Producent()); });
    FillMenu(mnuSilniki, Producenci, QStringLiteral("MOTORS"),
             [this](TProdMenuItem* item) { OpenMotStruct(item->Producent()); });
    FillToolBar(tlbarProducenci, Producenci, pumps);
}

void TTarsilGlowneOkno::LoadPlacement()
{
    if (!JvwIni)
        return;
    if (JvwIni->ReadBool(kPlacement, QStringLiteral("Zoomed"), true)) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowState(Qt::WindowNoState);
    const QRect g = geometry();
    setGeometry(OnScreen(QRect(JvwIni->ReadInteger(kPlacement, QStringLiteral("left"), g.x()),
                               JvwIni->ReadInteger(kPlacement, QStringLiteral("top"), g.y()),
                               JvwIni->ReadInteger(kPlacement, QStringLiteral("width"), g.width()),
                               JvwIni->ReadInteger(kPlacement, QStringLiteral("height"), g.height()))));
}

// A placement written on a bigger screen, or by a window grown past its
// screen, is brought back whole onto the screen, frame included.
QRect TTarsilGlowneOkno::OnScreen(QRect placement) const
{
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return placement;
    const QRect area = where->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    placement.setSize(placement.size().boundedTo(area.size() - frame).expandedTo(minimumSizeHint()));
    placement.moveLeft(std::max(area.left(), std::min(placement.left(), area.right() + 1 - placement.width() - frame.width())));
    placement.moveTop(std::max(area.top(), std::min(placement.top(), area.bottom() + 1 - placement.height() - frame.height())));
    return placement;
}

void TTarsilGlowneOkno::SavePlacement()
{
    if (JvwIni) {
        JvwIni->WriteBool(kPlacement, QStringLiteral("Zoomed"), isMaximized());
        if (!isMaximized() && !isMinimized()) {
            const QRect g = geometry();
            JvwIni->WriteInteger(kPlacement, QStringLiteral("top"), g.y());
            JvwIni->WriteInteger(kPlacement, QStringLiteral("left"), g.x());
            JvwIni->WriteInteger(kPlacement, QStringLiteral("height"), g.height());
            JvwIni->WriteInteger(kPlacement, QStringLiteral("width"), g.width());
        }
    }
    SaveToolBars();
    SaveLanguage();
}

// The tool bars' places live beside the other forms' settings, in the key
// named after this window below "Forms".
void TTarsilGlowneOkno::LoadToolBars()
{
    if (SettingsRegistry)
        restoreState(SettingsRegistry->value(kToolBarsKey).toByteArray());
}

void TTarsilGlowneOkno::SaveToolBars()
{
    if (SettingsRegistry)
        SettingsRegistry->setValue(kToolBarsKey, saveState());
}

void TTarsilGlowneOkno::closeEvent(QCloseEvent* e)
{
    // The start-up sequence still runs: nothing to end yet.
    if (loadingMakers_) {
        e->ignore();
        return;
    }
    TOknoKoncowe ask(this);
    if (!ask.Ask() || !ChildrenMayClose()) {
        e->ignore();
        return;
    }
    SavePlacement();
    // The windows opened from task windows go with the program: one left
    // showing would keep it running behind it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->hide();
    e->accept();
}

void TTarsilGlowneOkno::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::ControlModifier && actnCloseW->isEnabled()) {
        actnCloseW->trigger();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool TTarsilGlowneOkno::ChildrenMayClose()
{
    const QScopedValueRollback asking(TZadForm::AskingEveryWindow, true);
    for (QMdiSubWindow* sub : MdiClient->subWindowList()) {
        auto* form = qobject_cast<TVuxForm*>(sub->widget());
        if (!form)
            continue;
        MdiClient->setActiveSubWindow(sub);
        if (!form->CloseQuery())
            return false;
    }
    return true;
}

QWidget* TTarsilGlowneOkno::ActiveChildForm() const
{
    QMdiSubWindow* sub = MdiClient->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

void TTarsilGlowneOkno::UpdateActions()
{
    QWidget* child = ActiveChildForm();
    actnPrint->setEnabled(child && FormCanPrint(child));
    actnCloseW->setEnabled(child != nullptr);
}

void TTarsilGlowneOkno::ShowFormOnTop(QWidget* form)
{
    ShowForm(form);
    if (auto* sub = MdiFrameOf(form); sub && !keptOnTop_.contains(sub))
        keptOnTop_ << sub;
}

// Pumps are dragged into the buffer and the overlay from other windows:
// those come above the others while a drag lasts, and go back after it.
void TTarsilGlowneOkno::RaiseDropTargets(bool dragging)
{
    if (!dragging) {
        for (const QPointer<QMdiSubWindow>& sub : stackedBeforeDrag_)
            if (sub)
                sub->raise();
        stackedBeforeDrag_.clear();
        return;
    }
    const QList<QMdiSubWindow*> stacked = MdiClient->subWindowList(QMdiArea::StackingOrder);
    stackedBeforeDrag_ = QList<QPointer<QMdiSubWindow>>(stacked.begin(), stacked.end());
    keptOnTop_.removeAll(nullptr);
    for (const QPointer<QMdiSubWindow>& sub : keptOnTop_)
        if (!sub->isHidden())
            sub->raise();
}

void TTarsilGlowneOkno::ShowForm(QWidget* form)
{
    auto* sub = MdiFrameOf(form);
    if (!sub || sub->mdiArea() != MdiClient) {
        sub = AddMdiChild(MdiClient, form);
        // A window freed by its task takes its frame along.
        connect(form, &QObject::destroyed, sub, &QObject::deleteLater);
    }
    form->show();
    sub->show();
    MdiClient->setActiveSubWindow(sub);
    UpdateActions();
}

void TTarsilGlowneOkno::OpenArmStruct(TProducent* maker)
{
    if (!armStructForm_) {
        armStructForm_ = new TArmStructForm;
        ShowForm(armStructForm_);
        const QSize client = MdiClient->viewport()->size();
        armStructForm_->MdiSubWindow()->setGeometry(0, 0, client.width() - 5, client.height() - 70);
    } else {
        ShowForm(armStructForm_);
    }
    armStructForm_->SetProducent(maker);
}

TMotStructForm* TTarsilGlowneOkno::OpenMotStruct(TProducent* maker)
{
    auto* form = new TMotStructForm;
    ShowForm(form);
    form->MdiSubWindow()->resize(760, 500);
    form->Section = QStringLiteral("STRUCTURE");
    form->SetProducent(maker);
    return form;
}

void TTarsilGlowneOkno::NewTask(TTaskAction* entry)
{
    TComponent* task = CreateTask(entry->ClassName(), tasks_, entry->Defaults());
    if (!task)
        return;
    if (QWidget* form = TaskForm(task))
        ShowTaskForm(form);
}

QWidget* TTarsilGlowneOkno::OpenWindowOfFile(const QString& fileName) const
{
    const TZadanie* task = OpenTaskOfFile(fileName);
    return task ? qobject_cast<QWidget*>(task->Form()) : nullptr;
}

const TZadanie* TTarsilGlowneOkno::OpenTaskOfFile(const QString& fileName) const
{
    for (int i = 0; i < tasks_->ComponentCount(); ++i) {
        const auto* task = qobject_cast<const TZadanie*>(tasks_->Components(i));
        auto* form = task ? qobject_cast<QWidget*>(task->Form()) : nullptr;
        // A closed window's task waits here for the idle pass that frees it.
        auto* sub = form ? MdiFrameOf(form) : nullptr;
        if (sub && form->isVisible() && !task->FreeQueued() && MdiClient->subWindowList().contains(sub)
            && task->HoldsFile(fileName))
            return task;
    }
    return nullptr;
}

bool TTarsilGlowneOkno::ReadAgainOverWindow(const TZadanie* task, const QString& fileName)
{
    if (!task->FileChangedSinceRead()
        || !AskYesNo(QStringLiteral("Plik %1 zmienił inny program od chwili wczytania go w oknie.\n"
                                    "Wczytać go ponownie? Okno zadania zostanie zamknięte.")
                         .arg(QDir::toNativeSeparators(fileName))))
        return false;
    // The window answers the close itself (it may ask about its own
    // changes and stay): closed, it no longer holds the file.
    qobject_cast<QWidget*>(task->Form())->close();
    return OpenTaskOfFile(fileName) != task;
}

void TTarsilGlowneOkno::OpenTaskFile(const QString& fileName)
{
    if (!LoadTaskFile)
        return;
    // A second window of one file would let the later save overwrite the
    // earlier one: the window that has it open comes forward instead.
    if (const TZadanie* task = OpenTaskOfFile(fileName); task && !ReadAgainOverWindow(task, fileName)) {
        QWidget* open = qobject_cast<QWidget*>(task->Form());
        if (QMdiSubWindow* sub = MdiFrameOf(open); sub && sub->isMinimized())
            sub->showNormal();
        ShowForm(open);
        return;
    }
    TWaitCursor wait;
    QCoreApplication::processEvents();
    TProgressForm progress(this);
    // A label breaks lines at "\n", where the message box broke them at "\r".
    progress.SetText(Format("Proszę czekać.%sTrwa wczytywanie pliku %s", QStringLiteral("\n"), fileName));
    progress.show();
    TComponent* task = LoadTaskFile(fileName, [&progress](QObject* sender, qint64 position, qint64 size) {
        progress.OnStreamProgress(sender, position, size);
    });
    if (!task)
        return;
    tasks_->InsertComponent(task);
    if (QWidget* form = TaskForm(task))
        ShowTaskForm(form);
    else
        delete task;
}

void TTarsilGlowneOkno::ShowTaskForm(QWidget* form)
{
    ShowForm(form);
    // Closed untouched, a task just made or opened asks nothing.
    if (auto* zadForm = qobject_cast<TZadForm*>(form))
        zadForm->TakeAsUnchanged();
}

bool TTarsilGlowneOkno::AppHelp(int command, int context, bool& callHelp)
{
    if (command != HELP_CONTEXT && command != HELP_CONTEXTPOPUP)
        return false;
    callHelp = false;
    const QString file = ModuleHelpFile(context);
    if (file.isEmpty()) {
        callHelp = true;
        return false;
    }
    return HelpViewer(ResolvePath(ProgramDir, QStringLiteral("hlp\\") + file), command, context);
}

void TTarsilGlowneOkno::ShowHelp(const QString& fileName, int command, int context)
{
    HelpViewer(ResolvePath(ProgramDir, fileName), command, context);
}
