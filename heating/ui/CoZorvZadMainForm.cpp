/*
 * Builds the central-heating window and moves data between its tabs and the task. PageChanged
 * refreshes a tab as it is entered, while edits on the section tab go through ChangeData, which
 * compares the task's stream before and after and drops the found pumps only on a real difference.
 * Refreshes raise busy_ while they write to controls, so that their own signals are not taken for
 * input. A search fills a docked list whose current row sets the task's chosen pump, and the
 * results and the report are then worked out from that pump.
 */
#include "ProjectName.h"
#include "CoZorvZadMainForm.h"

#include "PaintBox.h"
#include "PodgladRaportU.h"
#include "pump/Pompa.h"
#include "RaportCoZORVU.h"
#include "search/PmpZnalFrm.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Constructed at program start, it pairs the task class with this window; nothing else in this
// code refers to it.
const TZadFormRegistration<TCoZorvZad, TCoZorvMForm> CoZorvMFormRegistration;

// Changes one colour role in a copy of the label's palette and leaves the others alone.
// TimerNPSHUTimer reads the same role back to know which colour is showing.
void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

TCoZorvMForm::TCoZorvMForm(QWidget* parent) : TZadForm(parent)
{
    FormCreate();
    setObjectName(QStringLiteral("CoZorvMForm"));
    // An error ("Błąd") carries the error icon, anything else is told.
    ShowMessage = [this](const QString& text, const QString& caption) {
        if (caption == QStringLiteral("Błąd"))
            QMessageBox::critical(this, caption, text);
        else
            QMessageBox::information(this, caption, text);
    };
    // Held as a replaceable function, like ShowMessage, so that a caller can answer a dialog
    // without opening it.
    ExecDialog = [](QDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    TimerNPSHU = new QTimer(this);
    TimerNPSHU->setObjectName(QStringLiteral("TimerNPSHU"));
    TimerNPSHU->setInterval(300);
    connect(TimerNPSHU, &QTimer::timeout, this, &TCoZorvMForm::TimerNPSHUTimer);

    // The order in which tabs are added gives the indexes that TabDane, TabUklad and the others
    // are compared with, so moving a tab means changing those constants too.
    PageControl_Co = new QTabWidget(this);
    PageControl_Co->setObjectName(QStringLiteral("PageControl_Co"));
    PageControl_Co->addTab(CreateDanePage(), QStringLiteral("Dane"));
    PageControl_Co->addTab(CreateDoborPage(), QStringLiteral("Dobór pompy"));
    PageControl_Co->addTab(CreateWynikiPage(), QStringLiteral("Wyniki"));
    PageControl_Co->addTab(CreateUkladPage(), QStringLiteral("Układ"));
    PageControl_Co->addTab(CreateOpcjePage(), QStringLiteral("Opcje zadania"));
    RaportPanel = new QWidget;
    RaportPanel->setObjectName(QStringLiteral("RaportPanel"));
    new QVBoxLayout(RaportPanel);
    PageControl_Co->addTab(RaportPanel, QStringLiteral("Raport"));
    // Connected only after all tabs are in, because adding the first one already emits
    // currentChanged, and PageChanged would then run on an unfinished window.
    connect(PageControl_Co, &QTabWidget::currentChanged, this, &TCoZorvMForm::PageChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl_Co);
    CreatePlikMenu([this] { Zapisz(); }, [this] { Zapisz(); });
    resize(1060, 720);
    // PageChanged did not see the first tab become current, so the timer is started by hand here;
    // later tab changes start and stop it.
    TimerNPSHU->start();
}

void TCoZorvMForm::SetZadanie(TZadanie* task)
{
    TZadForm::SetZadanie(task);
    TCoZorvZad* co = Task();
    // A task that already holds found pumps gets its list at once, without a new search.
    if (co && co->GetPompaCount() > 0)
        ShowFoundList();
}

void TCoZorvMForm::ShowFoundList()
{
    // One list at a time: a second call keeps the present list, and a new one is made only after
    // ChangeData has deleted the old.
    if (ZnalezForm)
        return;
    ZnalezForm = TPompyZnalezFrm::CreateInPanel(DockPanel);
    ZnalezForm->SetZadanie(Task());
    // The row the user stands on names the task's chosen pump.
    connect(ZnalezForm->Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                TCoZorvZad* task = Task();
                const int row = current.isValid() ? current.row() : -1;
                // Row changes during a search come from the list being filled, not from the user.
                // An unchanged row is skipped too, so that the choice is not set again needlessly.
                if (!task || task->Searching || row == task->GetNumerWybranejPompy())
                    return;
                task->SetNumerWybranejPompy(row);
            });
}

// ---- refresh ----

void TCoZorvMForm::RefreshView()
{
    TCoZorvZad* task = Task();
    if (!task || busy_)
        return;
    // The test above proves busy_ was false, so the guard may simply lower it, on every way out.
    busy_ = true;
    const auto done = qScopeGuard([this] { busy_ = false; });
    // A report made earlier would show old values, so it is dropped unless the user is looking at
    // it.
    if (PageControl_Co->currentIndex() != TabRaport)
        ClearRaport();
    TZadForm::RefreshView();
    task->CalcOrientacyjne();
    ShowDane(*task);
    setWindowTitle(QStringLiteral("ZADANIE: Układ CO-ZORV, PROJEKT: ") + ProjectName(task));
    Instalacja->update();
    // Only when that tab is in view; otherwise PageChanged refreshes it on entry.
    if (PageControl_Co->currentIndex() == TabUklad)
        RefreshUklad();
}

void TCoZorvMForm::FormClick()
{
    if (PageControl_Co->currentIndex() == TabDane)
        RefreshView();
    else if (PageControl_Co->currentIndex() == TabWyniki)
        ShowWyniki();
}

// Presses no control took reach the window: its free area.
void TCoZorvMForm::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        FormClick();
    TZadForm::mousePressEvent(e);
}

void TCoZorvMForm::ChangeData(const std::function<void()>& change)
{
    TCoZorvZad* task = Task();
    if (!task || busy_)
        return;
    // Taken before the tab and the flow are set below, so whatever the stream holds of them counts
    // as a change too.
    const QByteArray before = task->Stream();
    task->AktualZakladka = PageControl_Co->currentIndex();
    // The exact calculation starts from the approximate flow when it has none of its own. This
    // comes before the callback, so a flow typed for section 0 still wins.
    if (task->AktualZakladka == TCoZorvZad::kZakladkaUklad && task->QwDok == 0)
        task->QwDok = task->QwCO;
    if (change)
        change();
    if (task->Stream() == before)
        return; // a look, a cancel or a refused value
    // The found list goes with the data it was found on, and its choice:
    // from the task too, so that a save keeps none of it.
    delete ZnalezForm.data();
    // Follows the removal of the list, so no list is left showing results the task no longer has.
    task->ClearResults();
}

void TCoZorvMForm::TimerNPSHUTimer()
{
    TCoZorvZad* task = Task();
    // With no task or a value that is not negative, the labels return to the window's own text
    // colour, which also ends a blink halfway.
    if (!task || task->NPSHu >= 0) {
        for (QLabel* label : std::as_const(NPSHuLabels))
            SetTextColour(label, palette().color(QPalette::WindowText));
        return;
    }
    // The first label stands for all of them, so the list must not be empty. Red turns to yellow
    // and anything else to red; at 300 ms a step, a full cycle takes 600 ms.
    const bool red = NPSHuLabels.first()->palette().color(QPalette::WindowText) != QColor(Qt::red);
    for (QLabel* label : std::as_const(NPSHuLabels))
        SetTextColour(label, red ? QColor(Qt::red) : QColor(Qt::yellow));
}

// ---- tabs ----

void TCoZorvMForm::PageChanged(int index)
{
    // Updated before anything else because the refusal below switches tabs and so re-enters this
    // method. Going from Dane to Dobór without a duty point, left is Dane, and the nested call
    // sets prevTab_ back to Dane.
    const int left = prevTab_;
    prevTab_ = index;
    if (index == TabDane)
        TimerNPSHU->start();
    else
        TimerNPSHU->stop();
    TCoZorvZad* task = Task();
    if (!task)
        return;
    switch (index) {
    case TabDane:
        RefreshView();
        break;
    case TabDobor:
        if (!task->HasDutyPoint()) {
            ShowMessage(task->Dokladne()
                            ? QStringLiteral("Brak punktu pracy: wydajność działki 0 i suma strat działek "
                                             "muszą być większe od zera.")
                            : QStringLiteral("Brak punktu pracy: wymagana wydajność Qw i wysokość "
                                             "podnoszenia Hw muszą być większe od zera."),
                        QStringLiteral("UWAGA"));
            PageControl_Co->setCurrentIndex(left);
        }
        break;
    case TabWyniki:
        ShowWyniki();
        break;
    case TabUklad:
        RefreshUklad();
        break;
    case TabOpcje:
        ShowOpcje();
        break;
    case TabRaport:
        // The results are brought up to date before the report, which is built on this window.
        ShowWyniki();
        // A preview that is still there is kept; the report object is created once and used again
        // for later previews.
        if (!Podglad) {
            if (!Raport)
                Raport = new TRaportCoZORV(this);
            Raport->SetReportTitle(QStringLiteral("Układ Centralnego Ogrzewania"));
            TPodgladRaport* podglad = nullptr;
            EmbedRaportPreview(this, Raport, RaportPanel, podglad);
            Podglad = podglad;
            clearing_ = false;
        }
        break;
    default:
        break;
    }
}

void TCoZorvMForm::ClearRaport()
{
    if (!Raport || clearing_)
        return;
    // Raised during the removal so that a nested call returns at once instead of dropping the same
    // report twice.
    clearing_ = true;
    DropEmbeddedRaport(Raport, Podglad);
    clearing_ = false;
}

// ---- search ----

void TCoZorvMForm::SzukajClick()
{
    TCoZorvZad* task = Task();
    // The search lets events through, so the button can be pressed again while it runs; this test
    // stops a second search inside the first.
    if (!task || task->Searching)
        return;
    ShowFoundList();
    task->SetDutyPoint();
    // Keeps the window alive during a long search, which means that other handlers may run before
    // Search returns.
    task->Feedback.ProcessEvents = [](TZadSzukPomp*) { QCoreApplication::processEvents(); };
    task->Feedback.ShowError = [this](const QString& text) { ShowMessage(text, QStringLiteral("Błąd")); };
    ZnalezForm->AktualTimer->start();
    ZnalezForm->show();
    try {
        task->Prepare();
        // Shows the list as Prepare leaves it, before the search begins to add to it.
        ZnalezForm->RefreshView();
        task->Search();
    } catch (const Exception& e) {
        ShowMessage(e.Message(), QStringLiteral("Błąd"));
    }
    // Reached after an error as well, since a search that broke off may already have altered the
    // task.
    task->MarkChanged();
    // Tested again because events handled during the search may have deleted the list.
    if (ZnalezForm)
        ZnalezForm->RefreshView();
}

// Null without a task or a chosen pump; ShowPompa and ShowSections both accept that.
TPompa* TCoZorvMForm::WybranaPompa() const
{
    TCoZorvZad* task = Task();
    return task ? task->GetSelectedPompa() : nullptr;
}

// ---- file and closing ----

void TCoZorvMForm::Zapisz()
{
    TCoZorvZad* task = Task();
    if (!task)
        return;
    try {
        SaveByDialog();
    } catch (const Exception& e) {
        ShowMessage(e.Message(), QStringLiteral("Błąd"));
    }
    // Runs whether or not the save succeeded; the window title carries the project name, which a
    // save may change.
    RefreshView();
}

void TCoZorvMForm::FormClose(QObject* sender, TCloseAction& action)
{
    // Set before the base class is called, so that the base still has the last word on the action.
    action = caFree;
    TZadForm::FormClose(sender, action);
}
