/*
 * Takes a pump selection task through entering its duty point, drawing it, searching for pumps and
 * showing what was found. The handlers write each accepted input into the task that GetTask
 * returns, and RefreshView and UpdateDiagram read the task rather than the edits, so a setter must
 * run before a redraw. SzukajBtnClick docks the result list before it prepares and runs the
 * search, and events are processed meanwhile. BeginUpdate and EndUpdate bracket changes made by
 * the code, which keeps the list handlers from sending them back to the task.
 */
#include "fitting/StoczYorvZadFrmU.h"

#include "DbgEx.h"
#include "DiagDescr.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "EditN.h"
#include "fitting/StoczYorvPmpZnalFormU.h"
#include "IniFile.h"
#include "NumberEdit.h"
#include "overlays/PntDiagFun.h"
#include "ProgramTitle.h"
#include "Settings.h"
#include "SysUtils.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A namespace-scope object, so its constructor pairs the task class with this window during static
// initialisation, with no call from elsewhere in the file.
const TZadFormRegistration<TStoczYorvZad, TStoczYorvZadForm> StoczYorvZadFormRegistration;

// With Qw = 50 the axis is asked to reach 70, which AdjustMaxXR may then round.
constexpr double kFlowMargin = 1.4;   // the flow axis reaches 1.4 Qw
constexpr double kDiagramMaxH = 200;
// The head scale's top when the system curve gives no height to go by.
constexpr double kDefaultTopH = 10;

// A negative digits leaves the edit's float format as it is, which TempEd uses; 2 gives fixed
// notation with two decimals.
TEditN* NumberEdit(QWidget* parent, const char* name, int digits)
{
    auto* edit = new TEditN(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetEditType(TEditN::etFloat);
    if (digits >= 0) {
        edit->SetFloatFormat(TEditN::ffFixed);
        edit->SetDigits(digits);
    }
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

// The page builders set the member pointers that everything later relies on, so they come first.
// The page signal is connected only after the tabs are added, because QTabWidget emits
// currentChanged for the first tab and OnPageChanged would then refresh a half-built window.
TStoczYorvZadForm::TStoczYorvZadForm(QWidget* parent) : TZadForm(parent), items_(std::make_unique<TComponent>())
{
    setObjectName(QStringLiteral("StoczYorvZadForm"));
    setWindowTitle(QStringLiteral("Dobór pomp z dopasowaniem"));
    // Held in a replaceable function, so a caller can redirect the messages away from a modal box.
    ShowMessage = [this](const QString& text) { QMessageBox::warning(this, ProgramTitle(), text); };
    zadCaptionTemplate_ = QStringLiteral("Zadanie: Dobór pomp z dopasowaniem; Project: %s");
    nonameCaptionTemplate_ = QStringLiteral("Zadanie: Dobór pomp z dopasowaniem");
    Zakladki = new QTabWidget(this);
    Zakladki->setObjectName(QStringLiteral("Zakladki"));
    QHSheet = CreateQHSheet();
    DoborPompSheet = CreateDoborPompSheet();
    DobSilnSheet = CreateDobSilnSheet();
    Zakladki->addTab(QHSheet, QStringLiteral("Parametry wymagane"));
    Zakladki->addTab(DoborPompSheet, QStringLiteral("Dobór pomp"));
    Zakladki->addTab(DobSilnSheet, QStringLiteral("Dobór silnika"));
    connect(Zakladki, &QTabWidget::currentChanged, this, &TStoczYorvZadForm::OnPageChanged);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Zakladki);
    resize(760, 560);
    LoadKeyLists();
    FormCreate();
    Zakladki->setCurrentWidget(QHSheet);
}

// The base class deletes the child widgets after this body, so the grid and the diagram still
// exist while the grid lets go of its data source and items_ is released.
TStoczYorvZadForm::~TStoczYorvZadForm()
{
    M_DBGrid->SetDataSource(nullptr);
    items_.reset();
}

// Null when there is no task or it is of another class, so callers test the result before use.
TStoczYorvZad* TStoczYorvZadForm::GetTask() const { return qobject_cast<TStoczYorvZad*>(Zadanie()); }

// ---- duty point page ----

QWidget* TStoczYorvZadForm::CreateQHSheet()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("QHSheet"));
    auto* left = new QWidget(page);
    auto* lv = new QVBoxLayout(left);
    lv->addWidget(CreateDiagram(), 1);
    auto* edits = new QGridLayout;
    EditQw = NumberEdit(left, "EditQw", 2);
    EditHw = NumberEdit(left, "EditHw", 2);
    TempEd = NumberEdit(left, "TempEd", -1);
    // The ampersand in a caption marks the shortcut letter, and setBuddy sends the focus to the
    // edit: Alt+Q goes to EditQw.
    const auto row = [&](int r, const char* caption, TEditN* edit, const char* unit) {
        auto* label = new QLabel(QString::fromUtf8(caption), left);
        label->setBuddy(edit);
        edits->addWidget(label, r, 0);
        edits->addWidget(edit, r, 1);
        edits->addWidget(new QLabel(QString::fromUtf8(unit), left), r, 2);
    };
    row(0, "&Qw", EditQw, "[m3/h]");
    row(1, "&Hw", EditHw, "[ m ]");
    row(2, "&Temp", TempEd, "[°C]");
    TempChk = new QCheckBox(QStringLiteral("Sprawdzać temperaturę"), left);
    TempChk->setObjectName(QStringLiteral("TempChk"));
    edits->addWidget(TempChk, 3, 0, 1, 3);
    lv->addLayout(edits);
    // Flow and head start at 0, while the temperature has a lower limit of its own.
    SetNumberField(EditQw, {QStringLiteral("Qw [m3/h]"), 0, FieldRange::kFlow});
    SetNumberField(EditHw, {QStringLiteral("Hw [m]"), 0, FieldRange::kHeight});
    SetNumberField(TempEd, {QStringLiteral("Temp [°C]"), FieldRange::kLiquidTemperatureMin,
                            FieldRange::kLiquidTemperatureMax});
    EditQw->OnAccept = [this](QObject*, bool& accept) { EditQwAccept(accept); };
    EditHw->OnAccept = [this](QObject*, bool& accept) { EditHwAccept(accept); };
    TempEd->OnAccept = [this](QObject*, bool& accept) { TempEdAccept(accept); };
    // clicked comes only from the user, unlike toggled, so setChecked in RefreshView doesn't mark
    // the task as changed.
    connect(TempChk, &QCheckBox::clicked, this, &TStoczYorvZadForm::TempChkClick);
    auto* h = new QHBoxLayout(page);
    h->addWidget(left, 1);
    h->addWidget(CreateKeyLists(), 1);
    return page;
}

// Sets up two functions on one diagram: RuraFun asks RuraFunValue for its heights, and
// PPracyFunction leaves its drawing to PointDrawer, which marks the duty point. The functions and
// titles are created with items_ as owner, while the diagram gets its parent from the layout it is
// added to.
QWidget* TStoczYorvZadForm::CreateDiagram()
{
    DiagramQH = new TDiagram;
    DiagramQH->setObjectName(QStringLiteral("DiagramQH"));
    DiagramQH->SetXCells(5);
    DiagramQH->SetYCells(5);
    DiagramQH->SetBackColor(Qt::white);
    DiagramQH->SetGridType(dgtDotGrSolidFr);
    DiagramQH->SetGridLeft(14); // room for the head scale
    DiagramQH->setMinimumSize(280, 220);
    AxisTitle(QStringLiteral("Q [m3/h]"), 80, 5);
    AxisTitle(QStringLiteral("H [m]"), 2, 97);
    RuraFun = new TDiagFunction(items_.get());
    RuraFun->SetDiagram(DiagramQH);
    RuraFun->SetColor(Qt::blue);
    RuraFun->SetIsOn(false);
    RuraFun->SetYScaleCol(12);
    RuraFun->OnValue = [this](double x, double& y) { RuraFunValue(x, y); };
    PPracyFunction = new TDiagFunction(items_.get());
    PPracyFunction->SetDiagram(DiagramQH);
    PPracyFunction->SetColor(Qt::red);
    // Ties the point to RuraFun's scale, the one UpdateDiagram fits to the heads, and not to the
    // diagram's fixed range.
    PPracyFunction->SetFunScale(RuraFun);
    PointDrawer = new TPntDiagFun(items_.get());
    PPracyFunction->SetDrawer(PointDrawer);
    return DiagramQH;
}

void TStoczYorvZadForm::AxisTitle(const QString& text, double x, double y)
{
    auto* title = new TDiagDescr(items_.get());
    title->SetDiagram(DiagramQH);
    title->SetText(text);
    title->SetX(x);
    title->SetY(y);
}

// The applications take half of the width, the constructions the rest.
QWidget* TStoczYorvZadForm::CreateKeyLists()
{
    auto* panel = new QGroupBox(QStringLiteral("Dodatkowe kryteria doboru"), this);
    auto* h = new QHBoxLayout(panel);
    // box and clear are references to the member pointers, so the lambda fills in the members
    // named in the call.
    const auto list = [&](const char* caption, const char* name, QListWidget*& box, QPushButton*& clear) {
        auto* v = new QVBoxLayout;
        v->addWidget(new QLabel(QString::fromUtf8(caption), panel));
        box = new QListWidget(panel);
        box->setObjectName(QString::fromLatin1(name));
        v->addWidget(box, 1);
        clear = new QPushButton(QStringLiteral("Wyczyść"), panel);
        v->addWidget(clear);
        h->addLayout(v, 1);
    };
    list("Zastosowania", "ZastCheckList", ZastCheckList, ZastClearBtn);
    list("Konstrukcja", "KonstrCheckList", KonstrCheckList, KonstrClearBtn);
    // itemChanged is emitted for changes made by code as well, so code that alters items brackets
    // itself with BeginUpdate and EndUpdate.
    connect(ZastCheckList, &QListWidget::itemChanged, this, [this] { ZastCheckListClickCheck(); });
    connect(KonstrCheckList, &QListWidget::itemChanged, this, [this] { KonstrCheckListClickCheck(); });
    connect(ZastClearBtn, &QPushButton::clicked, this, [this] { ZastClearBtnClick(ZastCheckList); });
    connect(KonstrClearBtn, &QPushButton::clicked, this, [this] { ZastClearBtnClick(KonstrCheckList); });
    return panel;
}

// Row i of a list and entry i of its key list belong together, and CheckedKeys depends on that.
// Nothing may sort, insert or remove rows without doing the same to the keys. Without JvwIni both
// lists stay empty.
void TStoczYorvZadForm::LoadKeyLists()
{
    if (!JvwIni)
        return;
    const auto load = [this](const QString& section, QStringList& keys, QListWidget* list) {
        // The items are already in the list when their flags and check state are set, so each
        // would otherwise set off the list's handler.
        BeginUpdate();
        for (const QString& key : JvwIni->ReadSection(section)) {
            keys << key;
            auto* item = new QListWidgetItem(JvwIni->ReadString(section, key, QStringLiteral("??")), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        EndUpdate();
    };
    load(QStringLiteral("Zastosowania"), ZastKeys, ZastCheckList);
    load(QStringLiteral("Konstrukcja"), KonstrKeys, KonstrCheckList);
}

// Keeps the list's order: keys A, B, C with rows 0 and 2 ticked give A, C. The double bound guards
// against a list and its keys differing in length.
QStringList TStoczYorvZadForm::CheckedKeys(QListWidget* list, const QStringList& keys)
{
    QStringList result;
    for (int i = 0; i < list->count() && i < keys.size(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            result << keys.at(i);
    return result;
}

// Sends the whole set of ticked keys each time, not just the row that changed, and does nothing
// during an update.
void TStoczYorvZadForm::ZastCheckListClickCheck()
{
    if (TStoczYorvZad* task = GetTask(); task && !IsUpdating())
        task->SetZastosowania(CheckedKeys(ZastCheckList, ZastKeys));
}

void TStoczYorvZadForm::KonstrCheckListClickCheck()
{
    if (TStoczYorvZad* task = GetTask(); task && !IsUpdating())
        task->SetKonstrukcje(CheckedKeys(KonstrCheckList, KonstrKeys));
}

// Unticking under BeginUpdate silences the handler for each row; the one call at the end then
// sends the empty set. It has to follow EndUpdate, as the handler ignores calls made during an
// update.
void TStoczYorvZadForm::ZastClearBtnClick(QListWidget* list)
{
    BeginUpdate();
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
    EndUpdate();
    if (list == ZastCheckList)
        ZastCheckListClickCheck();
    else
        KonstrCheckListClickCheck();
}

// The value goes into the task before UpdateDiagram, which reads Qw from there. Without a task the
// entry is still accepted but stored nowhere.
void TStoczYorvZadForm::EditQwAccept(bool& accept)
{
    accept = true;
    if (TStoczYorvZad* task = GetTask()) {
        task->SetQw(EditQw->Value());
        task->Changed();
        UpdateDiagram();
    }
}

void TStoczYorvZadForm::EditHwAccept(bool& accept)
{
    accept = true;
    if (TStoczYorvZad* task = GetTask()) {
        task->SetHw(EditHw->Value());
        task->Changed();
        UpdateDiagram();
    }
}

// Needs no redraw, since the temperature plays no part in UpdateDiagram.
void TStoczYorvZadForm::TempEdAccept(bool& accept)
{
    accept = true;
    if (TStoczYorvZad* task = GetTask()) {
        task->SetTemp(TempEd->Value());
        task->MarkChanged();
    }
}

void TStoczYorvZadForm::TempChkClick()
{
    if (TStoczYorvZad* task = GetTask()) {
        task->SetSprawdzajTEMP(TempChk->isChecked());
        task->MarkChanged();
    }
    // Outside the test for a task, so the edit follows the box even when no task is set.
    TempEd->setEnabled(TempChk->isChecked());
}

// Gives 0 when there is no task or no selected characteristic, and UpdateDiagram takes that 0 as
// having no curve.
void TStoczYorvZadForm::RuraFunValue(double x, double& y)
{
    TStoczYorvZad* task = GetTask();
    y = task && task->GetCharSel() ? task->GetCharSel()->GetSystemH(x) : 0;
}

// Fits the axes to the duty point and moves the point there. The flow axis has to be set first,
// because the head scale may be read off the curve at its right end.
void TStoczYorvZadForm::UpdateDiagram()
{
    TStoczYorvZad* task = GetTask();
    if (!task)
        return;
    const double qw = task->GetQw(), hw = task->GetHw(), hg = task->GetHg();
    DiagramQH->SetMinXR(0);
    DiagramQH->AdjustMaxXR(kFlowMargin * qw); // round steps
    DiagramQH->SetMinYR(0);
    // The diagram's own head range stays at 0 to 200; the range that follows the task is set on
    // RuraFun below.
    DiagramQH->SetMaxYR(kDiagramMaxH);
    double top = kDefaultTopH;
    // With hw above both 0 and hg, the top is the system curve's height at the rounded end of the
    // flow axis, or 10 if that is 0. With hg = 30 and hw = 20 the other branch gives 45. With both
    // at 0 neither applies and 10 stays.
    if (hw > 0 && hg < hw) {
        double y = 0;
        RuraFunValue(DiagramQH->GetMaxXR(), y);
        top = y == 0 ? kDefaultTopH : y;
    } else if (hg > hw) {
        top = 1.5 * hg;
    }
    RuraFun->SetMinYR(0);
    RuraFun->AdjustMaxYR(top);
    PointDrawer->SetX(qw);
    PointDrawer->SetY(hw);
}

// ---- search page ----

QWidget* TStoczYorvZadForm::CreateDoborPompSheet()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("DoborPompSheet"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Qw =   "), page));
    QwLab = new QLabel(page);
    QwLab->setObjectName(QStringLiteral("QwLab"));
    top->addWidget(QwLab);
    // The units the duty point's edits give.
    top->addWidget(new QLabel(QStringLiteral("[m3/h]"), page));
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Hw ="), page));
    HwLab = new QLabel(page);
    HwLab->setObjectName(QStringLiteral("HwLab"));
    top->addWidget(HwLab);
    top->addWidget(new QLabel(QStringLiteral("[ m ]"), page));
    top->addStretch(1);
    SzukajBtn = new QPushButton(QStringLiteral("Szukaj"), page);
    SzukajBtn->setObjectName(QStringLiteral("SzukajBtn"));
    connect(SzukajBtn, &QPushButton::clicked, this, &TStoczYorvZadForm::SzukajBtnClick);
    top->addWidget(SzukajBtn);
    SearchDockPanel = new QWidget(page);
    SearchDockPanel->setObjectName(QStringLiteral("SearchDockPanel"));
    auto* v = new QVBoxLayout(page);
    v->addLayout(top);
    v->addWidget(SearchDockPanel, 1);
    return page;
}

// Docks the list, prepares the task, then searches, all within the click. Since events are
// processed during the search, the button can be pressed again, and the test of Searching turns
// that second click away.
void TStoczYorvZadForm::SzukajBtnClick()
{
    TStoczYorvZad* task = GetTask();
    if (!task || task->Searching)
        return;
    DockFoundPumps(task);
    task->Feedback.ProcessEvents = [](TZadSzukPomp*) { QCoreApplication::processEvents(); };
    task->Feedback.ShowError = [this](const QString& text) { ShowMessage(text); };
    // Started before the search, as the timer can fire during it only while ProcessEvents lets
    // events through.
    ZnalezForm->AktualTimer->start();
    ZnalezForm->show();
    try {
        task->Prepare();
        // Shows the state Prepare leaves, before the search begins to add to it.
        ZnalezForm->RefreshView();
        task->Search();
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
    // Reached after a caught Exception too, so a search that broke off also marks the task as
    // changed.
    task->MarkChanged();
    // Tested again because events ran during the search and the docked form may be gone; the
    // QPointer is then null.
    if (ZnalezForm)
        ZnalezForm->RefreshView();
}

// Does nothing while a docked form exists, so both the search and RefreshView may call it freely.
void TStoczYorvZadForm::DockFoundPumps(TStoczYorvZad* task)
{
    if (ZnalezForm)
        return;
    ZnalezForm = new TStoczYorvPmpZnalForm(SearchDockPanel);
    // Turns the form into a plain child of the panel instead of a window of its own.
    ZnalezForm->setWindowFlags(Qt::Widget);
    ZnalezForm->SetZadanie(task);
    // A widget can hold only one layout, so the one from an earlier docking is used again if the
    // form has since been deleted.
    auto* layout = SearchDockPanel->layout() ? SearchDockPanel->layout() : new QVBoxLayout(SearchDockPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ZnalezForm);
    // A child added to a parent that is already visible stays hidden until it is shown.
    ZnalezForm->show();
}

void TStoczYorvZadForm::DoborPompSheetShow() { RefreshView(); }

// The duty point page needs nothing here; its edits write to the task as they are accepted.
void TStoczYorvZadForm::OnPageChanged(int index)
{
    if (Zakladki->widget(index) == DoborPompSheet)
        DoborPompSheetShow();
    else if (Zakladki->widget(index) == DobSilnSheet)
        DobSilnSheetShow();
}

// ---- caption and refresh ----

void TStoczYorvZadForm::SetZadCaptionTemplate(const QString& value)
{
    zadCaptionTemplate_ = value;
    UpdateCaption();
}

void TStoczYorvZadForm::SetNonameCaptionTemplate(const QString& value)
{
    nonameCaptionTemplate_ = value;
    UpdateCaption();
}

// Puts the file name without its folder in place of %s; a task with no file name gets the other
// template unformatted.
void TStoczYorvZadForm::UpdateCaption()
{
    TStoczYorvZad* task = GetTask();
    if (task && !task->FileName().isEmpty())
        setWindowTitle(Format(zadCaptionTemplate_, QFileInfo(task->FileName()).fileName()));
    else
        setWindowTitle(nonameCaptionTemplate_);
}

// Copies the task into the widgets and leaves them alone when there is none. The diagram and the
// docked list come after EndUpdate, once the fields hold the task's values.
void TStoczYorvZadForm::RefreshView()
{
    TZadForm::RefreshView();
    TStoczYorvZad* task = GetTask();
    if (!task)
        return;
    BeginUpdate();
    UpdateCaption();
    EditQw->SetValue(task->GetQw());
    EditHw->SetValue(task->GetHw());
    QwLab->setText(FormatFloat(QStringLiteral("0.00"), task->GetQw()));
    HwLab->setText(FormatFloat(QStringLiteral("0.00"), task->GetHw()));
    TempChk->setChecked(task->GetSprawdzajTEMP());
    TempEd->SetValue(task->Temp);
    // setChecked doesn't run TempChkClick, so the edit's enabled state has to be set here as well.
    TempEd->setEnabled(task->GetSprawdzajTEMP());
    RefreshMotorTab(task);
    EndUpdate();
    // Also before the window is first shown, so that it opens on the point.
    UpdateDiagram();
    if (DiagramQH->isVisible())
        DiagramQH->update();
    // A task read with its results shows them.
    if (!ZnalezForm && task->GetPompaCount() > 0 && !task->Searching)
        DockFoundPumps(task);
    if (ZnalezForm)
        ZnalezForm->RefreshView();
}

void TStoczYorvZadForm::FormClose(QObject* sender, TCloseAction& action)
{
    // Set before the base call, which receives action by reference and so sees caFree and has the
    // last word.
    action = caFree;
    TZadForm::FormClose(sender, action);
}
