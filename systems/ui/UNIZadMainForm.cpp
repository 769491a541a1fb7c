/*
 * Runs the window of one pump-system task: the constructor builds six tabs, RefreshView copies the
 * task's values into the labels and edits, and PageChanged prepares the tab that comes to the
 * front. The values live in the task, which Task() returns, or null when no task of this type is
 * set. The search window and the report are made on first use and then reused, and their QPointer
 * members turn null if something else deletes them. The flags busy_ and clearing_ keep RefreshView
 * and ClearRaport from being entered again while they run.
 */
#include "ProjectName.h"
#include "UNIZadMainForm.h"

#include "Component.h"
#include "HelpContext.h"
#include "PaintBox.h"
#include "PodgladRaportU.h"
#include "pump/Pompa.h"
#include "RaportUNIZad.h"
#include "search/MdiSibling.h"
#include "search/PmpZnalFrm.h"
#include "search/PmpZnalFrmNoMDIWybP.h"
#include "search/StdZadFrmU.h"
#include "SysUtils.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Nothing calls this object by name; its constructor runs at program start, with the task type and
// its window type paired in the template arguments.
const TZadFormRegistration<TUNIZad, TUNIZadForm> UNIZadFormRegistration;

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

TUNIZadForm::TUNIZadForm(QWidget* parent) : TZadForm(parent), items_(std::make_unique<TComponent>())
{
    FormCreate();
    setObjectName(QStringLiteral("UNIZadForm"));
    SetHelpContext(this, 401);
    ShowMessage = [this](const QString& text) { QMessageBox::warning(this, QStringLiteral("UWAGA"), text); };
    TimerNPSHu = new QTimer(this);
    TimerNPSHu->setObjectName(QStringLiteral("TimerNPSHu"));
    TimerNPSHu->setInterval(300);
    connect(TimerNPSHu, &QTimer::timeout, this, &TUNIZadForm::TimerNPSHuTimer);

    UNIPageControl = new QTabWidget(this);
    UNIPageControl->setObjectName(QStringLiteral("UNIPageControl"));
    // The tabs must be added in the order of the TTab enum, because PageChanged and RefreshView
    // compare the tab index with those constants.
    UNIPageControl->addTab(CreateDanePage(), QStringLiteral("Dane"));
    UNIPageControl->addTab(CreateSsaniePage(), QStringLiteral("Ssanie (NPSH)"));
    UNIPageControl->addTab(CreatePodnoszeniePage(), QStringLiteral("Podnoszenie"));
    UNIPageControl->addTab(CreateAnconaPage(), QStringLiteral("Wykres Ancony"));
    // Choosing the tab opens the search window beside this one.
    UNIPageControl->addTab(new QWidget, QStringLiteral("Szukaj"));
    RaportPanel = new QWidget;
    RaportPanel->setObjectName(QStringLiteral("RaportPanel"));
    // The layout installs itself on the panel, so no pointer to it is kept; it stays empty until
    // OpenRaport.
    new QVBoxLayout(RaportPanel);
    UNIPageControl->addTab(RaportPanel, QStringLiteral("Raport"));
    // Connected after the tabs are in place: the first addTab changes the current index, and
    // PageChanged would otherwise run on a half-built window.
    connect(UNIPageControl, &QTabWidget::currentChanged, this, &TUNIZadForm::PageChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(UNIPageControl);
    CreatePlikMenu([this] { Zapisz(); }, [this] { Zapisz(); });
    resize(1040, 700);
}

TUNIZadForm::~TUNIZadForm()
{
    // The search window is created without a parent, so it is deleted here. If FormClose has
    // already deleted it, the QPointer is null and this does nothing.
    delete StdForm.data();
}

// ---- refresh ----

// The search window and the pipeline windows change the task from outside:
// coming back to this window shows the task as it is now.
void TUNIZadForm::FormActivate()
{
    if (Task())
        RefreshView();
}

void TUNIZadForm::RefreshView()
{
    TUNIZad* task = Task();
    if (!task || busy_)
        return;
    busy_ = true;
    // The guard clears the flag on every way out, exceptions included; a flag left set would turn
    // all later refreshes into no-ops.
    const auto done = qScopeGuard([this] { busy_ = false; });
    if (UNIPageControl->currentIndex() != TabRaport)
        ClearRaport();
    TZadForm::RefreshView();
    setWindowTitle(QStringLiteral("ZADANIE: Uniwersalny układ pompowy, PROJEKT: ") + ProjectName(task));
    if (task->NPSHu <= 0 && UNIPageControl->currentIndex() == TabDane)
        TimerNPSHu->start();
    // Comes before the labels, edits and repaints below, so that they show one consistent set of
    // values.
    task->CalcDerived();
    const QString mask = QStringLiteral("0.00");
    HtLab->setText(FormatFloat(mask, task->Ht));
    HsLab->setText(FormatFloat(mask, task->Hs));
    HwLab->setText(FormatFloat(mask, task->GetHw()));
    HgLab->setText(FormatFloat(mask, task->GetHg()));
    NPSHuLab->setText(FormatFloat(mask, task->NPSHu));
    ShowEdits(*task);
    Schemat->update();
    Ancona->update();
    // The search window shows the duty point this refresh has just derived.
    if (StdForm)
        StdForm->RefreshView();
}

void TUNIZadForm::TimerNPSHuTimer()
{
    TUNIZad* task = Task();
    // The timer ends its own blinking: the first tick that finds a positive NPSHu, or no task,
    // restores the normal colour and stops. An NPSHu of exactly 0 still blinks.
    if (!task || task->NPSHu > 0) {
        for (QLabel* label : std::as_const(NPSHuLabels))
            SetTextColour(label, palette().color(QPalette::WindowText));
        TimerNPSHu->stop();
        return;
    }
    // The first label's present colour serves as the blink state, so the labels go normal, red,
    // yellow, red, one step per tick of 300 ms.
    const bool red = NPSHuLabels.first()->palette().color(QPalette::WindowText) != QColor(Qt::red);
    for (QLabel* label : std::as_const(NPSHuLabels))
        SetTextColour(label, red ? QColor(Qt::red) : QColor(Qt::yellow));
}

// ---- tabs ----

void TUNIZadForm::PageChanged(int index)
{
    TUNIZad* task = Task();
    if (index == TabDane)
        TimerNPSHu->start();
    else
        TimerNPSHu->stop();
    if (!task)
        return;
    switch (index) {
    case TabSsanie:
        PrepareSsanie();
        break;
    case TabPodnoszenie:
        PreparePodnoszenie();
        break;
    case TabAncona:
        Ancona->update();
        break;
    case TabSzukaj:
        OpenSearch();
        break;
    case TabRaport:
        // Both charts are brought up to date before the report opens, even if their own tabs were
        // not visited.
        PreparePodnoszenie();
        PrepareSsanie();
        OpenRaport();
        break;
    default:
        break;
    }
}

void TUNIZadForm::OpenSearch()
{
    TUNIZad* task = Task();
    // An NPSHu of -0.5 gives the first message, 1.5 the second and 2 none. The messages only warn;
    // the search window opens in each case.
    if (task->NPSHu < 0)
        ShowMessage(QStringLiteral(
            "UWAGA !   Układ nie może być zrealizowany - Zapas antykawitacyjny układu NPSHu < 0"));
    else if (task->NPSHu < 2)
        ShowMessage(QStringLiteral("UWAGA !   Zapas antykawitacyjny układu NPSHu < 2"));
    if (!StdForm) {
        StdForm = new TStdZadForm;
        for (QLineEdit* edit : {StdForm->QwEd, StdForm->HwEd, StdForm->HgEd})
            edit->setEnabled(false);
    }
    // The search lists what it finds with "Wybierz pompę": the pump chosen
    // there, or opened by a double click, is the task's, the one its report
    // gives and its file keeps.
    if (!StdForm->ZnalezForm) {
        auto* found = new TPompyZnalezFrmNoMDIWybPompe;
        found->SetZadanie(task);
        connect(found->Grid, &QTableView::doubleClicked, found, &TPompyZnalezFrmNoMDIWybPompe::WybPmpBtnClick);
        StdForm->ZnalezForm = found;
    }
    StdForm->SetZadanie(task);
    ShowBeside(this, StdForm);
}

void TUNIZadForm::OpenRaport()
{
    if (!Raport) {
        Raport = new TRaportUNIZad(this);
        Raport->Form = this;
    }
    if (Podglad) {
        Raport->ShowPreview();
        return;
    }
    // The helper hands the preview back through a plain pointer, which is then stored in the
    // QPointer; the next call finds it there and only shows it again.
    TPodgladRaport* podglad = nullptr;
    EmbedRaportPreview(this, Raport, RaportPanel, podglad);
    Podglad = podglad;
}

void TUNIZadForm::ClearRaport()
{
    // Dropping the preview may lead back here, so clearing_ makes a nested call return at once.
    if (!Raport || clearing_)
        return;
    clearing_ = true;
    DropEmbeddedRaport(Raport, Podglad);
    clearing_ = false;
}

TPompa* TUNIZadForm::WybranaPompa() const
{
    TUNIZad* task = Task();
    if (!task)
        return nullptr;
    if (TPompa* chosen = task->GetSelectedPompa())
        return chosen;
    if (!StdForm || !StdForm->ZnalezForm)
        return nullptr;
    const QModelIndex current = StdForm->ZnalezForm->Grid->currentIndex();
    // The grid row serves as the index into the task's pump list. With 5 pumps, rows 0 to 4 give a
    // pump; row 5 or no current row gives nullptr.
    return current.isValid() && current.row() < task->GetPompaCount() ? task->GetPompa(current.row()) : nullptr;
}

// ---- file and closing ----

void TUNIZadForm::Zapisz()
{
    TUNIZad* task = Task();
    if (!task)
        return;
    try {
        SaveByDialog();
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
    // Runs after a failed save as well, once the message has been shown.
    RefreshView();
}

void TUNIZadForm::FormClose(QObject* sender, TCloseAction& action)
{
    action = caFree;
    // Goes before the base class's closing work, so the search window does not outlive this one.
    delete StdForm.data();
    TZadForm::FormClose(sender, action);
}
