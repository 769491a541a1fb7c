// The filter window's passes: the criteria taken from the edits and the
// choice dialogs, the decision between narrowing and a full scan, the
// counters, the found-pumps window and the working areas.
#include "filters/FiltZadFrmU.h"

#include "areas/ObszCharMgrU.h"
#include "DiagDescr.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "EditN.h"
#include "filters/FiltOptForm.h"
#include "filters/KonstrForm.h"
#include "filters/TypyForm.h"
#include "filters/ZastosForm.h"
#include "FlowUnits.h"
#include "MessageEvent.h"
#include "NumberEdit.h"
#include "ObjView.h"
#include "pump/Pompa.h"
#include "search/MdiSibling.h"
#include "search/PmpZnalFrm.h"
#include "Settings.h"
#include "SysUtils.h"
#include "WindowPlace.h"
#include "Zx_Class.h"
#include "zx_sys.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <memory>

namespace {

constexpr int kMaxShown = 100;       // "Pokaż" lists at most this many pumps
// The list separator of the Polish locale.
const QString kListSeparator = QStringLiteral(";  ");

// Tied to a scope, so that the cursor comes back on every way out of a pass. Qt stacks override
// cursors, so each one set needs exactly one restore.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// ---- binding and refresh ----

void TFiltrPompForm::SetZadanie(TZadanie* task)
{
    // The base must take the task first, as GetTask reads it back from there; a task of another
    // class gives null and leaves the window without a pass.
    TZadForm::SetZadanie(task);
    TFiltrPompZad* filter = GetTask();
    if (!filter)
        return;
    if (!filter->GetCaption().isEmpty())
        setWindowTitle(filter->GetCaption());
    LoadPicture(filter);
    // The callbacks have to be in place before RunFilter below, which starts the first pass at
    // once and within this call.
    filter->OnPompaAdded = [this](TZadSzukPomp*, TPompa* pompa, TDBPompy* db) { PompaAdded(pompa, db); };
    filter->Feedback.ProcessEvents = [](TZadSzukPomp*) { QCoreApplication::processEvents(); };
    filter->Feedback.ShowError = [this](const QString& text) { ShowMessage(text); };
    MsgPanel->setText(QStringLiteral("Przeszukiwanie wstępne"));
    RunFilter();
}

void TFiltrPompForm::LoadPicture(TFiltrPompZad* task)
{
    // The task's options name the picture under ZDJ; without a name, or without such a file, the
    // picture view is left as it is.
    const QString name = GetSwitchStr(task->GetOptions(), QStringLiteral("ZDJ"), QString());
    if (name.isEmpty())
        return;
    const QFileInfo file(PicturesDir + name);
    // The picture must lie in the picture folder itself.
    if (file.fileName() != name || !file.isFile())
        return;
    Rys->LoadFromFile(file.filePath(), QStringLiteral("/STRETCH /PROPOR /CENTER"));
}

void TFiltrPompForm::RefreshView()
{
    TZadForm::RefreshView();
    TFiltrPompZad* task = GetTask();
    // During a pass the criteria stay locked, and without a task there is nothing they could apply
    // to.
    EnableCriteria(task && !task->Searching);
}

void TFiltrPompForm::EnableCriteria(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Q_Edit, TempEdit, ZastBtn, KonstrBtn, TypyBtn, sbtnZakres})
        w->setEnabled(enabled);
    // A head counts only together with a flow, so H opens only once Q holds a number; ApplyEdits
    // keeps the same rule.
    H_Edit->setEnabled(enabled && !Q_Edit->Empty());
}

void TFiltrPompForm::FormClose(QObject* sender, TCloseAction& action)
{
    // Set before the base handler runs, so that it already gets the action of freeing the window.
    action = caFree;
    TZadForm::FormClose(sender, action);
}

bool TFiltrPompForm::event(QEvent* e)
{
    if (e->type() == TMessageEvent::TypeOf(WM_UNITSCHANGED)) {
        // The edit is converted first, while the factor it was written with is still remembered;
        // then the range labels and the diagram's axis follow in the new unit.
        ShowFlowInTheUnit();
        TimerTimer();
        UpdateAreaDiagram();
        return true;
    }
    return TZadForm::event(e);
}

void TFiltrPompForm::ShowFlowInTheUnit()
{
    // Converts the flow edit from the unit it was written in to the present one. The remembered
    // factor tells the two apart, so a message without a real change of unit leaves the text
    // alone. Example: the task holds 100 m3/h, shown as 27.78 with a factor of 0.27778 and two
    // decimals. Read back it gives 100.008, off by 0.008, while the last digit is worth 0.01 /
    // 0.27778 = 0.036. It counts as the task's own flow, and 100 is converted rather than 100.008,
    // so repeated changes of unit don't let it drift.
    const double perM3h = M3hToFlowUnit(1);
    if (perM3h != flowPerM3h_ && !Q_Edit->Empty()) {
        const double m3h = NumberOf(Q_Edit) / flowPerM3h_;
        // The task's flow where the edit shows it (to its last digit): shown
        // whole in the new unit; else the typed number, still to be taken.
        const double lastDigit = std::pow(10.0, -flowDecimals_) / flowPerM3h_;
        const TFiltrPompZad* task = GetTask();
        if (task && task->GetSprQ() && std::abs(m3h - task->GetQw()) <= lastDigit) {
            ShowNumber(Q_Edit, M3hToFlowUnit(task->GetQw()), FlowResultText(task->GetQw()));
        } else {
            Q_Edit->setText(FormatFloat(FlowResultMask(), m3h * perM3h));
            // The number was not yet taken by the task, so it must still count as modified for
            // ApplyEdits to see a change.
            Q_Edit->SetModified(true);
        }
    }
    // These describe what the edit now shows, so they may change only after the conversion above
    // has used the old pair.
    flowPerM3h_ = perM3h;
    flowDecimals_ = FlowResultDecimals();
}

// ---- a pass ----

void TFiltrPompForm::ApplyEdits(TFiltrPompZad* task, bool& narrow)
{
    // Moves the edits into the task and clears narrow where the pumps found so far can't hold the
    // whole answer. The old state of the task is asked before it is overwritten: a criterion that
    // was in force and is now emptied or changed may admit pumps dropped earlier. Setting Q to 50
    // where it was empty leaves narrow as it was, while going from 50 to 60 or back to empty
    // clears it. The Modified flags must be read before ClearModified.
    if (task->GetSprQ() && (Q_Edit->Empty() || Q_Edit->Modified()))
        narrow = false;
    Q_Edit->ClearModified();
    task->SetSprQ(!Q_Edit->Empty());
    if (task->GetSprQ())
        task->SetQw(FlowUnitToM3h(NumberOf(Q_Edit)));

    // GetSprQ already gives the new state here, so emptying Q also ends the duty point and asks
    // for a full scan.
    if (task->GetUseDutyPoint() && (!task->GetSprQ() || H_Edit->Empty() || H_Edit->Modified()))
        narrow = false;
    H_Edit->ClearModified();
    task->SetUseDutyPoint(task->GetSprQ() && !H_Edit->Empty());
    if (task->GetUseDutyPoint())
        task->SetHw(H_Edit->Value());

    if (task->GetCheckTemp() && (TempEdit->Empty() || TempEdit->Modified()))
        narrow = false;
    TempEdit->ClearModified();
    task->SetCheckTemp(!TempEdit->Empty());
    if (task->GetCheckTemp())
        task->SetTemp(TempEdit->Value());
}

void TFiltrPompForm::RunFilter()
{
    // The search processes events, so a posted run can arrive in the middle of a pass; it is
    // dropped here rather than nested.
    TFiltrPompZad* task = GetTask();
    if (!task || task->Searching)
        return;
    TWaitCursor wait;
    // Starts from the task's own flag, which AfterChoice or a change of tolerance may have
    // cleared; ApplyEdits can only clear it further, never set it.
    bool narrow = task->GetSzukajWLiscie();
    ApplyEdits(task, narrow);
    task->SetSzukajWLiscie(narrow);
    // Before a full scan the found-pumps window goes. ZnalezForm must read as null straight after
    // the delete, since it is tested again below.
    if (!narrow && ZnalezForm)
        delete ZnalezForm.data();
    // Pump objects are kept when the found-pumps window is there or a duty point is to be checked.
    task->SetPamietajObiekty(ZnalezForm || task->GetUseDutyPoint());
    Areas->Clear();
    EnableCriteria(false);
    try {
        task->Prepare();
        if (ZnalezForm)
            ZnalezForm->AktualTimer->start();
        // At least 1, because a progress bar whose range is 0 to 0 shows a busy indicator instead
        // of progress.
        Postep->setMaximum(std::max(1, int(task->TotalRows)));
        MsgPanel->setText(narrow ? QStringLiteral("Zacieśnianie kryterium") : QStringLiteral("Przeszukiwanie całej bazy"));
        // The timer ticks only because the search lets events through by way of
        // Feedback.ProcessEvents.
        Timer->start();
        task->Search();
    } catch (const Exception& e) {
        // A failed pass is reported and then goes through the same closing steps as a finished
        // one, so the timer stops and the criteria are refreshed.
        ShowMessage(e.Message());
    }
    // With 0 or 101 pumps found the button stays off; 1 and 100 are the outermost counts that
    // enable it.
    PokazBtn->setEnabled(task->FoundCount >= 1 && task->FoundCount <= kMaxShown);
    Timer->stop();
    // Called once more by hand, as the last tick may be older than the end of the search.
    TimerTimer();
    UpdateAreaDiagram();
    MsgPanel->clear();
    RefreshView();
    if (ZnalezForm)
        ZnalezForm->RefreshView();
}

void TFiltrPompForm::TimerTimer()
{
    TFiltrPompZad* task = GetTask();
    if (!task)
        return;
    // QProgressBar ignores a value beyond its maximum, so the count is cut to it and the bar can
    // still fill up.
    Postep->setValue(std::min(int(task->RowsDone), Postep->maximum()));
    LicznikLab->setText(Format(QStringLiteral("%7d"), task->FoundCount));
    ZakrQLab->setText(QStringLiteral("(%1..%2) %3")
                          .arg(FlowResultText(task->FoundQMin), FlowResultText(task->FoundQMax), GetFlowUnitLabel()));
    ZakrTempLab->setText(Format(QStringLiteral("(%f..%f) °C"), task->FoundTMin, task->FoundTMax));
}

void TFiltrPompForm::PompaAdded(TPompa* pompa, TDBPompy* db)
{
    // The search may report a pump without an object; then one is made from the database's current
    // row and, unless it is reference counted, freed at the end of this method.
    std::unique_ptr<TPompa> made;
    if (!pompa) {
        made.reset(CreatePumpFromDB(nullptr, db));
        pompa = made.get();
    }
    if (!pompa)
        return;
    if (pompa->GetPumpInterface()) {
        // A counted pump frees itself with the last reference.
        made.release();
        // The reference held here keeps the pump alive during AddPump. After Release it lives on
        // only if someone else holds a reference; a pump handed in by the task goes the same way,
        // with made empty and its release without effect.
        pompa->AddRef();
        Areas->AddPump(pompa);
        pompa->Release();
        return;
    }
    Areas->AddPump(pompa);
}

void TFiltrPompForm::UpdateAreaDiagram()
{
    // The areas are brought up to date before their greatest flow is read for the end of the Q
    // axis. The unit factor and the axis label are set together, so the numbers and the unit
    // agree.
    Areas->UpdateAreas();
    diagObszary->SetXJednostki(M3hToFlowUnit(1));
    diagObszary->SetMaxXR(Areas->GetMaxQ());
    QLabelDescr->SetText(QStringLiteral("Q ") + GetFlowUnitLabel());
    diagObszary->update();
}

// ---- edits ----

void TFiltrPompForm::ResetEditColors(TEditN* edit)
{
    edit->ResetColors();
    // Without the focus the edit is given the window's plain base and text colours; the focused
    // one keeps what ResetColors gave it.
    if (!edit->hasFocus())
        edit->SetNoFocusColors(palette().color(QPalette::Base), palette().color(QPalette::Text));
}

bool TFiltrPompForm::InRange(TEditN* edit, double value, double low, double high, const QString& refusal)
{
    // An empty edit passes, as it sets no criterion, and both limits belong to the range. A
    // refusal is shown here, so callers only pass the result on.
    if (edit->Empty() || (value >= low && value <= high))
        return true;
    ShowMessage(refusal);
    return false;
}

void TFiltrPompForm::Q_EditAccept(bool& accept)
{
    TFiltrPompZad* task = GetTask();
    if (!task)
        return;
    // The range as the window shows it, in the unit shown.
    accept = InRange(Q_Edit, Q_Edit->Value(), FlowResultValue(task->FoundQMin), FlowResultValue(task->FoundQMax),
                     QStringLiteral("Dopuszczalna wydajność %1 - %2 %3")
                         .arg(FlowResultText(task->FoundQMin), FlowResultText(task->FoundQMax), GetFlowUnitLabel()));
    // Follows the text even when the value is refused; only emptying Q locks H.
    H_Edit->setEnabled(!Q_Edit->Empty());
    ResetEditColors(Q_Edit);
    // The pass is posted, not called: this handler still runs inside the edit's own accept, while
    // RunFilter disables that edit and clears its Modified flag. An unchanged value starts no
    // pass.
    if (accept && Q_Edit->Modified())
        QTimer::singleShot(0, this, &TFiltrPompForm::RunFilter);
}

void TFiltrPompForm::H_EditAccept(bool& accept)
{
    // The head has no found range to be compared with, so it is taken as it is and a changed one
    // starts a pass.
    accept = true;
    ResetEditColors(H_Edit);
    if (H_Edit->Modified())
        QTimer::singleShot(0, this, &TFiltrPompForm::RunFilter);
}

void TFiltrPompForm::TempEditAccept(bool& accept)
{
    TFiltrPompZad* task = GetTask();
    if (!task)
        return;
    ResetEditColors(TempEdit);
    // The refusal names the limits to one decimal, but the comparison uses the found limits
    // unrounded.
    accept = InRange(TempEdit, TempEdit->Value(), task->FoundTMin, task->FoundTMax,
                     Format(QStringLiteral("Dopuszczalna temperatura %.1f - %.1f"), task->FoundTMin, task->FoundTMax));
    if (accept && TempEdit->Modified())
        QTimer::singleShot(0, this, &TFiltrPompForm::RunFilter);
}

// ---- choices ----

QString TFiltrPompForm::ChoiceCaption(const QStringList& captions)
{
    if (captions.isEmpty())
        return QStringLiteral("...");
    // From 4 on the captions stand in about three lines.
    const int perLine = captions.size() < 4 ? 1 : (captions.size() + 2) / 3;
    // Up to 3 captions get a line each. For 5, perLine is (5 + 2) / 3 = 2 and the lines hold 2, 2
    // and 1; for 7 it is 3 and they hold 3, 3 and 1. The last line takes what is left, as mid
    // stops at the end of the list.
    QStringList lines;
    for (int i = 0; i < captions.size(); i += perLine)
        lines << captions.mid(i, perLine).join(kListSeparator);
    return lines.join(QLatin1Char('\n'));
}

bool TFiltrPompForm::ChooseKeys(TKeyCheckListForm* dialog, const QStringList& found, QStringList& chosen,
                                bool& stricter)
{
    // The dialog is given what was found and what is chosen now. A cancel leaves chosen and
    // stricter untouched, so the caller can simply return.
    dialog->SetAvailable(found);
    dialog->SetChosen(chosen);
    if (!ExecDialog(dialog))
        return false;
    // Compared before chosen is overwritten. A pump must meet all chosen keys, so the choice is
    // stricter when the old ones are all still there: from A to A and B it is, from A and B to B
    // it is not.
    stricter = AllStringsIn(chosen, dialog->Result);
    chosen = dialog->Result;
    return true;
}

void TFiltrPompForm::AfterChoice(QPushButton* button, const QStringList& captions, bool stricter)
{
    button->setText(ChoiceCaption(captions));
    KeepRoomBesideTheCriteria(button);
    // A stricter choice leaves the flag alone rather than setting it, so a full scan already due
    // is not lost. RunFilter reads the flag, so it must be cleared before the call.
    if (!stricter)
        GetTask()->SetSzukajWLiscie(false);
    RunFilter();
}

// A longer choice widens the criteria column (its width is its text's):
// the window grows by as much, and by the height the column needs, as far
// as the area it stands in allows (moved back into it where it grows past
// its edge), so the picture's page keeps its room.
void TFiltrPompForm::KeepRoomBesideTheCriteria(QWidget* changed)
{
    // The panels up from the changed button learn its new size now, not
    // when their posted layout requests come.
    for (QWidget* w = changed->parentWidget(); w && w != this; w = w->parentWidget())
        w->updateGeometry();
    QWidget* frame = MdiSubWindow() ? static_cast<QWidget*>(MdiSubWindow()) : window();
    // Only growth is counted: a column 250 wide that now asks for 310 widens the window by 60,
    // while a shorter caption gives 0 and never shrinks it.
    const QSize grow(std::max(0, LeftPanel->sizeHint().width() - LeftPanel->width()),
                     std::max(0, minimumSizeHint().height() - height()));
    if (grow.isNull())
        return;
    const QRect grown(frame->pos(), frame->size() + grow);
    if (const QWidget* area = frame->parentWidget())
        frame->setGeometry(Inside(grown, area->rect(), frame->size()));
    else
        frame->resize(grown.size());
}

void TFiltrPompForm::ZastBtnClick()
{
    TFiltrPompZad* task = GetTask();
    // Works on a copy, so the task keeps its old choice when the dialog is cancelled.
    QStringList chosen = task->Zastosowania;
    bool stricter = true;
    if (!ChooseKeys(ZastosForm, task->FoundZastosowania, chosen, stricter))
        return;
    task->SetZastosowania(chosen);
    QStringList captions;
    for (const QString& key : std::as_const(chosen))
        captions << ZastosForm->CaptionOf(key);
    AfterChoice(ZastBtn, captions, stricter);
}

void TFiltrPompForm::KonstrBtnClick()
{
    TFiltrPompZad* task = GetTask();
    QStringList chosen = task->Konstrukcje;
    bool stricter = true;
    if (!ChooseKeys(KonstrForm, task->FoundKonstrukcje, chosen, stricter))
        return;
    // The task must have the new keys before AfterChoice, which starts the pass.
    task->SetKonstrukcje(chosen);
    QStringList captions;
    for (const QString& key : std::as_const(chosen))
        captions << KonstrForm->CaptionOf(key);
    AfterChoice(KonstrBtn, captions, stricter);
}

// Any chosen type admits a pump, so a choice is stricter only when it
// takes types away (or chooses some where any type was admitted).
void TFiltrPompForm::TypyBtnClick()
{
    TFiltrPompZad* task = GetTask();
    const QStringList before = task->WybraneTypy;
    QStringList chosen = before;
    bool stricter = true;
    if (!ChooseKeys(TypyForm, task->FoundTypy, chosen, stricter))
        return;
    // Replaces the answer of ChooseKeys, which fits criteria that must all be met. From A and B to
    // A is stricter; from A to A and B, or from A to none, needs a full scan, as more types are
    // then admitted.
    stricter = before.isEmpty() || (!chosen.isEmpty() && AllStringsIn(chosen, before));
    task->WybraneTypy = chosen;
    AfterChoice(TypyBtn, chosen, stricter);
}

// ---- found pumps and tolerances ----

void TFiltrPompForm::PokazBtnClick()
{
    TFiltrPompZad* task = GetTask();
    task->SetPamietajObiekty(true);
    // The window is made before any pass: RunFilter asks for pump objects when it finds the window
    // there.
    if (!ZnalezForm) {
        ZnalezForm = new TPompyZnalezFrm;
        ZnalezForm->SetZadanie(task);
        ZnalezForm->ProgressPanel->hide();
    }
    // The last pass may have kept no pump objects; then it is run again to get them for the list.
    if (!task->PreviousAreObjects())
        RunFilter();
    // A child window beside the filter, as every task's window, at the
    // place it keeps; minimised, it comes back where it was, behind another
    // child it comes forward.
    if (QMdiSubWindow* frame = ZnalezForm->MdiSubWindow())
        frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
    ShowBeside(this, ZnalezForm);
    ZnalezForm->RefreshView();
}

void TFiltrPompForm::sbtnZakresClick()
{
    TFiltrPompZad* task = GetTask();
    FiltOptForm->SetQMin(task->GetQMinTol());
    FiltOptForm->SetQMax(task->GetQMaxTol());
    FiltOptForm->SetHMin(task->GetHMinTol());
    FiltOptForm->SetHMax(task->GetHMaxTol());
    // Comes after the setters, so that filling in the task's factors doesn't pass for a change by
    // the user.
    FiltOptForm->ClearModified();
    if (!ExecDialog(FiltOptForm) || !FiltOptForm->IsModified())
        return;
    task->SetQMinTol(FiltOptForm->GetQMin());
    task->SetQMaxTol(FiltOptForm->GetQMax());
    task->SetHMinTol(FiltOptForm->GetHMin());
    task->SetHMaxTol(FiltOptForm->GetHMax());
    // The factors matter only with a duty point; otherwise they are just stored for later. Changed
    // ones may admit pumps dropped before, so the whole base is searched again.
    if (task->GetUseDutyPoint()) {
        task->SetSzukajWLiscie(false);
        RunFilter();
    }
}
