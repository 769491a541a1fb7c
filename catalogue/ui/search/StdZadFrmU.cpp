/*
 * Builds and drives the window where the user enters a duty point, starts a pump search and gets
 * the results in a second window beside it. The task from GetTask holds the data: RefreshView
 * copies it into the widgets, and the handlers write the user's changes back. A search runs from
 * StartSearchBtnClick through ApplyKeys and the duty-point check to RunSearch, which shows the
 * results window before searching. Events are processed during the search, so the results window
 * must be looked up again afterwards through ZnalezForm, a QPointer that turns null when the
 * window is deleted.
 */
#include "search/StdZadFrmU.h"

#include "Diagram.h"
#include "DiagFunction.h"
#include "card/FormPompy.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "NumberEdit.h"
#include "overlays/PntDiagFun.h"
#include "overlays/TolDiagFun.h"
#include "PompaDragObject.h"
#include "ProgramTitle.h"
#include "pump/Pompa.h"
#include "search/MdiSibling.h"
#include "search/PmpZnalFrm.h"
#include "search/PumpProbeBox.h"
#include "Settings.h"
#include "SysUtils.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const TZadFormRegistration<TStdZadSzukPomp, TStdZadForm> StdZadFormRegistration;


// The value in the note keeps blue in its high byte and red in its low byte, while QColor takes
// red first, so the three bytes stand here in reverse order.
const QColor kPanelColour(0x24, 0x99, 0xB4);   // $00B49924

} // namespace

// The order matters: LoadKeyLists fills list widgets, so it has to come after the pages are built,
// and the tab index of the settings page must be known before page changes are handled.
TStdZadForm::TStdZadForm(QWidget* parent) : TZadForm(parent), items_(std::make_unique<TComponent>())
{
    setObjectName(QStringLiteral("StdZadForm"));
    setWindowTitle(QStringLiteral("Dobór"));
    ShowMessage = [this](const QString& text) {
        QMessageBox::warning(this, ProgramTitle(), text);
    };
    auto* top = new QHBoxLayout;
    PageControlNaPunkt = new QTabWidget(this);
    PageControlNaPunkt->setObjectName(QStringLiteral("PageControlNaPunkt"));
    TabSheetPunkt = CreatePunktPage();
    TabSheetUstawienia = CreateUstawieniaPage();
    PageControlNaPunkt->addTab(TabSheetPunkt, QStringLiteral("Punkt pracy"));
    settingsPage_ = PageControlNaPunkt->addTab(TabSheetUstawienia, QStringLiteral("Ustawienia"));
    // Connected only after both pages are in. Adding the first page to an empty QTabWidget makes
    // it current and emits currentChanged, which would otherwise reach OnPageChanging while
    // settingsPage_ is still -1.
    connect(PageControlNaPunkt, &QTabWidget::currentChanged, this, &TStdZadForm::OnPageChanging);
    top->addWidget(PageControlNaPunkt, 1);
    top->addWidget(CreateRightPanel());
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->showMessage(QStringLiteral("Wprowadzanie danych"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 1);
    layout->addWidget(StatusBar);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColour);
    setPalette(pal);
    resize(737, 640);
    CreateDiagramItems();
    LoadKeyLists();
    FormCreate();
    PageControlNaPunkt->setCurrentIndex(0);
}

TStdZadForm::~TStdZadForm()
{
    // The diagram items go before the diagram they are drawn on.
    items_.reset();
    // The results window is created without a parent, so Qt does not delete it together with this
    // one. If it has already gone, the QPointer yields null and the delete does nothing.
    delete ZnalezForm.data();
}

// Null when there is no task or when it is of another class, which is why the callers test the
// result before using it.
TStdZadSzukPomp* TStdZadForm::GetTask() const { return qobject_cast<TStdZadSzukPomp*>(Zadanie()); }

QWidget* TStdZadForm::CreateRightPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("RPanel"));
    auto* v = new QVBoxLayout(panel);
    AktywneFiltry = new QGroupBox(QStringLiteral("Aktywne filtry"), panel);
    auto* filters = new QVBoxLayout(AktywneFiltry);
    CBoxFilZas = new QCheckBox(QStringLiteral("Zastosowania"), AktywneFiltry);
    CBoxFilKon = new QCheckBox(QStringLiteral("Konstrukcja"), AktywneFiltry);
    for (QCheckBox* box : {CBoxFilZas, CBoxFilKon}) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);   // indicators only
        box->setFocusPolicy(Qt::NoFocus);
        filters->addWidget(box);
    }
    StartSearchBtn = new QPushButton(QStringLiteral("Szukaj"), panel);
    StartSearchBtn->setObjectName(QStringLiteral("StartSearchBtn"));
    StartSearchBtn->setToolTip(QStringLiteral("Szukaj pomp"));
    connect(StartSearchBtn, &QPushButton::clicked, this, &TStdZadForm::StartSearchBtnClick);
    CloseBtn = new QPushButton(QStringLiteral("&Zamknij"), panel);
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
    v->addWidget(AktywneFiltry);
    v->addWidget(StartSearchBtn);
    v->addStretch(1);
    v->addWidget(CloseBtn);
    return panel;
}

// [Zastosowania]: keys beginning with "#" are comments; [Konstrukcja]: all.
void TStdZadForm::LoadKeyLists()
{
    if (!JvwIni)
        return;
    // Adds one key and one list row together, so row i of the list belongs to keys[i]. ApplyKeys
    // relies on this pairing; sorting the list or adding a row without its key would select the
    // wrong keys.
    const auto load = [](const QString& section, bool skipHash, QStringList& keys, QListWidget* list) {
        for (const QString& key : JvwIni->ReadSection(section)) {
            // A skipped key gets no row either, which keeps the indexes equal: for the keys "#a",
            // "b", "c" the list has two rows, and row 0 stands for "b".
            if (skipHash && key.startsWith(QLatin1Char('#')))
                continue;
            keys << key;
            auto* item = new QListWidgetItem(JvwIni->ReadString(section, key, QStringLiteral("??")), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    };
    load(QStringLiteral("Zastosowania"), true, ZastKeys, ZastosowaniaCLBox);
    load(QStringLiteral("Konstrukcja"), false, KonstrKeys, KonstrukcjaCLBox);
}

// ---- refresh ----

void TStdZadForm::RefreshView()
{
    TZadForm::RefreshView();
    TStdZadSzukPomp* task = GetTask();
    if (!task)
        return;
    // Until EndUpdate, IsUpdating lets the slider handlers tell these changes from the user's.
    // Without it, showing a weight would store its rounded value back in the task.
    BeginUpdate();
    setWindowTitle(QStringLiteral("ZADANIE: Dobór pomp \"na punkt\""));
    LabelQwJed->setText(GetFlowUnitLabel());
    QwEd->setText(FlowToStr(task->GetQw()));
    // Heads to centimetres, as the window's other values are shown.
    ShowNumber(HwEd, task->GetHw(), FormatFloat(QStringLiteral("0.##"), task->GetHw()));
    ShowNumber(HgEd, task->GetHg(), FormatFloat(QStringLiteral("0.##"), task->GetHg()));
    sbtnDZezw->setChecked(task->GetRegDZezw());
    sbtnNZezw->setChecked(task->GetRegNZezw());
    for (QWidget* w : std::initializer_list<QWidget*>{cbSprawdzajNPSH, cbSprawdzajTEMP, TrackBarNPSH, Edit_NPSH, labNPSH})
        w->setVisible(task->WlaczSprawdzanie);
    LabWynikTestu->setText(task->RejectReason);
    ShowWeights(task);
    ShowFlowUnitChoice();
    EndUpdate();
    UpdateDiagram();
    ShowState(task);
    // The found list shows the task's data, and so do the pump cards open beside it.
    if (ZnalezForm)
        ZnalezForm->RefreshView();
    else
        TFormPompy::DutyPointChanged(task->PumpList.Pumps());
}

// The bars show the task's weights, so that a search never takes weights
// the user did not see (the bars used to keep their own start positions
// until the settings page was first shown).
void TStdZadForm::ShowWeights(TStdZadSzukPomp* task)
{
    // A weight is a fraction of the slider's range: 0.5 of a maximum of 100 gives position 50.
    // Rounding loses detail, so 0.333 shows as 33 while the task keeps 0.333.
    TrackBarDELTA->setValue(qRound(task->WeightDelta * TrackBarDELTA->maximum()));
    TrackBarETA->setValue(qRound(task->WeightEta * TrackBarETA->maximum()));
    TrackBarNPSH->setValue(qRound(task->WeightNPSH * TrackBarNPSH->maximum()));
    EditDELTA->setText(QString::number(TrackBarDELTA->value()));
    EditETA->setText(QString::number(TrackBarETA->value()));
    Edit_NPSH->setText(QString::number(TrackBarNPSH->value()));
}

void TStdZadForm::ShowState(TStdZadSzukPomp* task)
{
    // The search button is off only in the searching state, and both other listed states switch it
    // on again. An unlisted state leaves the message and the button as they were.
    switch (task->State) {
    case zspsDane:
        StatusBar->showMessage(QStringLiteral("Wprowadzanie danych"));
        StartSearchBtn->setEnabled(true);
        break;
    case zspsSzukanie:
        StatusBar->showMessage(QStringLiteral("Wyszukiwanie pomp"));
        StartSearchBtn->setEnabled(false);
        break;
    case zspsWyniki:
        StatusBar->showMessage(QStringLiteral("Wyszukiwanie zakończone"));
        StartSearchBtn->setEnabled(true);
        break;
    default:
        break;
    }
}

// ---- search ----

void TStdZadForm::StartSearchBtnClick()
{
    TStdZadSzukPomp* task = GetTask();
    // Events are processed during a search, so a second click can arrive before the first search
    // has ended. The Searching test stops a nested run.
    if (!task || task->Searching)
        return;
    // The ticked keys are stored before the duty point is checked, so they stay in the task even
    // when the check fails and no search starts.
    ApplyKeys(task);
    try {
        task->CheckDutyPoint();
    } catch (const EDutyPointError& e) {
        ShowMessage(e.Message());
        return;
    }
    RunSearch(task);
}

void TStdZadForm::ApplyKeys(TStdZadSzukPomp* task)
{
    const auto checked = [](QListWidget* list, const QStringList& keys) {
        QStringList result;
        for (int i = 0; i < list->count() && i < keys.size(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                result << keys.at(i);
        return result;
    };
    task->SetZastosowania(checked(ZastosowaniaCLBox, ZastKeys));
    task->SetKonstrukcje(checked(KonstrukcjaCLBox, KonstrKeys));
}

// Creates the results window on first use and again if the earlier one has been deleted. The task
// is handed over only at creation; later calls return the same window.
TPompyZnalezFrm* TStdZadForm::FoundPumpsForm(TStdZadSzukPomp* task)
{
    if (!ZnalezForm) {
        ZnalezForm = new TPompyZnalezFrm;
        ZnalezForm->SetZadanie(task);
    }
    return ZnalezForm;
}

void TStdZadForm::RunSearch(TStdZadSzukPomp* task)
{
    TPompyZnalezFrm* found = FoundPumpsForm(task);
    // Called back by the search to let the window repaint and react to clicks. It is also the
    // reason why other handlers can run before Search returns.
    task->Feedback.ProcessEvents = [](TZadSzukPomp*) { QCoreApplication::processEvents(); };
    task->Feedback.ShowError = [this](const QString& text) { ShowMessage(text); };
    found->AktualTimer->start();
    ShowBeside(this, found);
    try {
        task->Prepare();
        found->RefreshView();
        task->Search();
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
    // Reached after a caught error too, so a search that failed part way still leaves the task
    // marked as changed.
    MarkModified();
    // The window may have gone while the search let events run.
    if (ZnalezForm)
        ZnalezForm->RefreshView();
}

void TStdZadForm::MarkModified()
{
    if (TStdZadSzukPomp* task = GetTask())
        task->MarkChanged();
}

void TStdZadForm::DutyPointChanged()
{
    if (TStdZadSzukPomp* task = GetTask()) {
        task->RecalcWorkPoints();
        task->MarkChanged();
    }
}

void TStdZadForm::showEvent(QShowEvent* e)
{
    TZadForm::showEvent(e);
    TStdZadSzukPomp* task = GetTask();
    // A task with found pumps shows them beside, also in a list made for it
    // but not yet shown (a task read from a file).
    if (!task || (ZnalezForm && ZnalezForm->isVisible()) || task->GetPompaCount() == 0 || task->Searching)
        return;
    // FoundPumpsForm sets ZnalezForm if it was null, so the pointer can be used on the next line.
    ShowBeside(this, FoundPumpsForm(task));
    ZnalezForm->RefreshView();
}

// ---- closing ----

bool TStdZadForm::CloseQuery()
{
    TStdZadSzukPomp* task = GetTask();
    // During a search the answer is true at once, and the base class, which would ask about
    // saving, is not called.
    return (task && task->Searching) || TZadForm::CloseQuery();
}

void TStdZadForm::FormClose(QObject* sender, TCloseAction& action)
{
    action = caFree;
    if (ZnalezForm)
        ZnalezForm->close();
    TZadForm::FormClose(sender, action);
}

// ---- probe ----

void TStdZadForm::LabSprawdzPompaDragDrop(const QString& pumpName)
{
    Probe->Drop(pumpName);
}
