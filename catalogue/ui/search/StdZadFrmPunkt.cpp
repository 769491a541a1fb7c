// The "Punkt pracy" page of the duty-point window: the diagram of the
// system curve, the duty-point edits, the regulated-pump switches and the
// lists of required applications and constructions.
#include "search/StdZadFrmU.h"

#include "Diagram.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "FlowUnits.h"
#include "NumberEdit.h"
#include "overlays/PntDiagFun.h"
#include "overlays/TolDiagFun.h"
#include "SysUtils.h"
#include "search/ZakWyszF.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Above this the diagram's head axis is not fitted to the system curve.
constexpr double kDiagramMaxH = 200;
// The top of the head axis when the system curve gives no height to fit.
constexpr double kDefaultTopH = 10;
// The flow axis is asked to reach this many times the required flow: for Qw 10, up to 14.
constexpr double kFlowMargin = 1.4;

// The starting text does not count as a user's change, so the exit handlers, which test
// isModified, do not take it for input.
QLineEdit* DutyEdit(QWidget* parent, const char* name, const char* hint)
{
    auto* edit = new QLineEdit(QStringLiteral("10"), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(QString::fromUtf8(hint));
    edit->setMaximumWidth(90);
    return edit;
}

QToolButton* Toggle(QWidget* parent, const char* caption, const char* hint)
{
    auto* button = new QToolButton(parent);
    button->setText(QString::fromUtf8(caption));
    button->setToolTip(QString::fromUtf8(hint));
    button->setCheckable(true);
    return button;
}

// An edit that a change and the leaving of it both report.
void WatchEdit(QObject* form, QLineEdit* edit, void (TStdZadForm::*change)(), void (TStdZadForm::*exit)())
{
    // The cast is unchecked, so form must be a TStdZadForm. textEdited comes only from the user's
    // typing and not from setText, so a value written into the edit by the program is not sent
    // back to the task as a new one.
    auto* f = static_cast<TStdZadForm*>(form);
    QObject::connect(edit, &QLineEdit::textEdited, f, change);
    QObject::connect(edit, &QLineEdit::editingFinished, f, exit);
}

} // namespace

// The page is returned without a parent, so the caller has to place it. The stretch factors divide
// the height 3 to 2 between the diagram row and the lists, and the diagram takes the spare width
// beside the edits.
QWidget* TStdZadForm::CreatePunktPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetPunkt"));
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(CreateDiagramPanel(), 1);
    top->addWidget(CreateDutyPointPanel());
    v->addLayout(top, 3);
    v->addWidget(CreateKeyLists(), 2);
    return page;
}

QWidget* TStdZadForm::CreateDiagramPanel()
{
    RuraDiagram = new TDiagram;
    RuraDiagram->setObjectName(QStringLiteral("RuraDiagram"));
    RuraDiagram->SetBackColor(Qt::white);
    RuraDiagram->SetGridType(dgtDotGrSolidFr);
    RuraDiagram->setMinimumSize(300, 250);
    return RuraDiagram;
}

// Needs items_ and the diagram made by CreateDiagramPanel. RuraFun comes first because both
// overlays are given it as their scale, and UpdateDiagram sets the head range on RuraFun alone.
void TStdZadForm::CreateDiagramItems()
{
    RuraFun = new TDiagFunction(items_.get());
    RuraFun->SetDiagram(RuraDiagram);
    RuraFun->SetColor(Qt::blue);
    RuraFun->OnValue = [this](double x, double& y) { RuraFunValue(x, y); };
    // Takes the member pointer by reference, so the call itself fills PPracyFunction or
    // ZakresFunction. Their drawers, set below, are the objects that UpdateDiagram moves to the
    // duty point.
    const auto overlay = [this](TDiagFunction*& fn) {
        fn = new TDiagFunction(items_.get());
        fn->SetDiagram(RuraDiagram);
        fn->SetColor(Qt::red);
        fn->SetFunScale(RuraFun);
    };
    overlay(PPracyFunction);
    overlay(ZakresFunction);
    PointDrawer = new TPntDiagFun(items_.get());
    PPracyFunction->SetDrawer(PointDrawer);
    TolDrawer = new TTolDiagFun(items_.get());
    ZakresFunction->SetDrawer(TolDrawer);
    const auto label = [this](const char* text, double x, double y) {
        auto* d = new TDiagDescr(items_.get());
        d->SetDiagram(RuraDiagram);
        d->SetText(QString::fromUtf8(text));
        d->SetX(x);
        d->SetY(y);
    };
    label("H [m]", 2, 97);
    label("Q [m3/h]", 85, 4);
    label("Charakterystyka układu", 35, 97);
}

QWidget* TStdZadForm::CreateDutyPointPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PPrRPanel"));
    auto* g = new QGridLayout(panel);
    QwEd = DutyEdit(panel, "QwEd", "Wymagane natężenie przepływu");
    HwEd = DutyEdit(panel, "HwEd", "Wymagana wysokość podnoszenia");
    HgEd = DutyEdit(panel, "HgEd", "Geometryczna wysokość podnoszenia");
    HgEd->setText(QStringLiteral("0"));
    LabelQwJed = new QLabel(panel);
    const auto row = [&](int r, const char* caption, QLineEdit* edit, QLabel* unit) {
        auto* label = new QLabel(QString::fromUtf8(caption), panel);
        label->setBuddy(edit);
        g->addWidget(label, r, 0);
        g->addWidget(edit, r, 1);
        g->addWidget(unit, r, 2);
    };
    row(0, "&Qw", QwEd, LabelQwJed);
    row(1, "&Hw", HwEd, new QLabel(QStringLiteral("[ m ]"), panel));
    row(2, "H&g", HgEd, new QLabel(QStringLiteral("[ m ]"), panel));
    // The flow field is given as a function, not as a fixed range like the two heights, because it
    // depends on the flow unit.
    SetNumberField(QwEd, [] { return FlowField(QStringLiteral("Qw")); });
    SetNumberField(HwEd, {QStringLiteral("Hw [m]"), 0, FieldRange::kHeight});
    // The geometric head may be negative, unlike Hw, whose range starts at 0.
    SetNumberField(HgEd, {QStringLiteral("Hg [m]"), -FieldRange::kHeight, FieldRange::kHeight});
    WatchEdit(this, QwEd, &TStdZadForm::QwEdChange, &TStdZadForm::QwEdExit);
    WatchEdit(this, HwEd, &TStdZadForm::HwEdChange, &TStdZadForm::HwEdExit);
    WatchEdit(this, HgEd, &TStdZadForm::HgEdChange, &TStdZadForm::HgEdExit);
    sbtnDZezw = Toggle(panel, "Średnica", "Automatyczne dopasowanie średnicy");
    sbtnNZezw = Toggle(panel, "Obroty   ", "Automatyczne dopasowanie prędkości obrotowej");
    connect(sbtnDZezw, &QToolButton::clicked, this, &TStdZadForm::sbtnDZezwClick);
    connect(sbtnNZezw, &QToolButton::clicked, this, &TStdZadForm::sbtnNZezwClick);
    g->addWidget(sbtnDZezw, 3, 0, 1, 3);
    g->addWidget(sbtnNZezw, 4, 0, 1, 3);
    TolBtn = new QPushButton(QStringLiteral("Tolerancja"), panel);
    TolBtn->hide();
    connect(TolBtn, &QPushButton::clicked, this, &TStdZadForm::TolBtnClick);
    g->addWidget(TolBtn, 5, 0, 1, 3);
    // The empty last row takes the spare height, which keeps the controls together at the top.
    g->setRowStretch(6, 1);
    return panel;
}

QWidget* TStdZadForm::CreateKeyLists()
{
    auto* panel = new QWidget;
    auto* h = new QHBoxLayout(panel);
    // The references let one lambda fill the members for both lists. "Any" starts checked, which
    // agrees with a list that has no checked item.
    const auto column = [&](const char* caption, QCheckBox*& any, QListWidget*& list) {
        auto* v = new QVBoxLayout;
        any = new QCheckBox(QString::fromUtf8(caption), panel);
        any->setChecked(true);
        any->setStyleSheet(QStringLiteral("color: red"));
        list = new QListWidget(panel);
        v->addWidget(any);
        v->addWidget(list, 1);
        h->addLayout(v);
    };
    column("Zastosowanie dowolne", CBoxDowolneZas, ZastosowaniaCLBox);
    column("Konstrukcja dowolna", CBoxDowolnaKon, KonstrukcjaCLBox);
    ZastosowaniaCLBox->setObjectName(QStringLiteral("ZastosowaniaCLBox"));
    KonstrukcjaCLBox->setObjectName(QStringLiteral("KonstrukcjaCLBox"));
    // itemChanged also reports changes made by the program, which is why ClearList silences the
    // list while it works.
    connect(ZastosowaniaCLBox, &QListWidget::itemChanged, this, &TStdZadForm::ZastosowaniaCLBoxClickCheck);
    connect(KonstrukcjaCLBox, &QListWidget::itemChanged, this, &TStdZadForm::KonstrukcjaCLBoxClickCheck);
    // clicked, unlike toggled, is not emitted by setChecked, so when FollowList sets the box it
    // does not start ClearList.
    connect(CBoxDowolneZas, &QCheckBox::clicked, this, &TStdZadForm::CBoxDowolneZasClick);
    connect(CBoxDowolnaKon, &QCheckBox::clicked, this, &TStdZadForm::CBoxDowolnaKonClick);
    return panel;
}

// ---- diagram ----

void TStdZadForm::UpdateDiagram()
{
    TStdZadSzukPomp* task = GetTask();
    if (!task)
        return;
    const double qw = task->GetQw(), hw = task->GetHw(), hg = task->GetHg();
    RuraDiagram->SetMinXR(0);
    // Must precede the reading of GetMaxXR below, so that the head is taken at the right edge of
    // the new flow axis.
    RuraDiagram->AdjustMaxXR(kFlowMargin * qw);
    // Puts the full range back first, so that each fit starts from the same state and not from the
    // previous one.
    RuraFun->SetYRange(0, kDiagramMaxH);
    double top = kDefaultTopH;
    // With hw above both 0 and hg, the axis is fitted to the curve's height at the right edge.
    // With hg above hw it is fitted to hg: hg 20 and hw 15 give 1.5 * 20 = 30. In the remaining
    // cases, such as both at 0, it stays at 10.
    if (hw > 0 && hg < hw) {
        double y = 0;
        RuraFunValue(RuraDiagram->GetMaxXR(), y);
        // RuraFunValue gives 0 when there is no curve, and a zero top would leave the axis without
        // height.
        top = y == 0 ? kDefaultTopH : y;
    } else if (hg > hw) {
        top = 1.5 * hg;
    }
    RuraFun->AdjustMaxYR(top);
    PointDrawer->SetX(qw);
    PointDrawer->SetY(hw);
    TolDrawer->SetX(qw);
    TolDrawer->SetY(hw);
    TolDrawer->SetQMinTol(task->GetQMinTol());
    TolDrawer->SetQMaxTol(task->GetQMaxTol());
    TolDrawer->SetHMinTol(task->GetHMinTol());
    TolDrawer->SetHMaxTol(task->GetHMaxTol());
    RuraDiagram->Repaint();
}

// Called both for drawing the curve and by UpdateDiagram for fitting the axis, so it has to cope
// with a missing task or characteristic; both give 0.
void TStdZadForm::RuraFunValue(double x, double& y)
{
    TStdZadSzukPomp* task = GetTask();
    y = task && task->GetCharSel() ? task->GetCharSel()->GetSystemH(x) : 0;
}

// ---- duty-point edits ----

// What is typed is taken as it is typed when the field can take it; a
// value refused as the edit is left brings the old one back, to the task
// as well.
bool TStdZadForm::ReadEdit(QLineEdit* edit, double& value) const
{
    // The tests run from left to right, so the text is not read during an update or without a
    // task. A true result therefore also tells the handlers that GetTask() is not null, and they
    // use it without a further test.
    return !IsUpdating() && GetTask() && ReadNumberField(edit->text(), NumberFieldOf(edit), value);
}

void TStdZadForm::QwEdChange()
{
    double v = 0;
    if (ReadEdit(QwEd, v)) {
        // The edit holds the flow in the unit chosen by the user, while the task is given m3/h.
        GetTask()->SetQw(FlowUnitToM3h(v));
        DutyPointChanged();
    }
    // Runs for refused text as well; the diagram then shows the task's last accepted values.
    UpdateDiagram();
}

void TStdZadForm::HwEdChange()
{
    double v = 0;
    if (ReadEdit(HwEd, v)) {
        GetTask()->SetHw(v);
        DutyPointChanged();
    }
    UpdateDiagram();
}

void TStdZadForm::HgEdChange()
{
    double v = 0;
    if (ReadEdit(HgEd, v)) {
        GetTask()->SetHg(v);
        DutyPointChanged();
    }
    UpdateDiagram();
}

// An untouched edit shows a rounded value: it must not become the task's.
void TStdZadForm::QwEdExit()
{
    double v = 0;
    // The callback serves a refused value: the edit has its old text back by then, and QwEdChange
    // reads it into the task again. An accepted value takes the same way through the second call.
    if (QwEd->isModified() && AcceptNumberEdit(QwEd, v, [this] { QwEdChange(); }))
        QwEdChange();
    RefreshView();
}

void TStdZadForm::HwEdExit()
{
    double v = 0;
    // Here the accepted number goes to the task directly and not through HwEdChange, so the update
    // and task tests that ReadEdit would make are repeated in the condition.
    if (HwEd->isModified() && AcceptNumberEdit(HwEd, v, [this] { HwEdChange(); }) && !IsUpdating() && GetTask()) {
        GetTask()->SetHw(v);
        DutyPointChanged();
    }
    RefreshView();
}

void TStdZadForm::HgEdExit()
{
    double v = 0;
    if (HgEd->isModified() && AcceptNumberEdit(HgEd, v, [this] { HgEdChange(); }))
        HgEdChange();
    // Runs whether the value was accepted, refused or never touched, so the window again shows the
    // task's state.
    RefreshView();
}

// clicked arrives after the button has changed over, so isChecked already gives the new state.
void TStdZadForm::sbtnDZezwClick()
{
    if (TStdZadSzukPomp* task = GetTask())
        task->SetRegDZezw(sbtnDZezw->isChecked());
}

void TStdZadForm::sbtnNZezwClick()
{
    if (TStdZadSzukPomp* task = GetTask())
        task->SetRegNZezw(sbtnNZezw->isChecked());
}

void TStdZadForm::TolBtnClick()
{
    TStdZadSzukPomp* task = GetTask();
    if (!task)
        return;
    // The dialog works on copies of the four limits; cancelling it leaves the task as it was.
    TRangeSearchForm dialog(this);
    dialog.SetQMin(task->GetQMinTol());
    dialog.SetQMax(task->GetQMaxTol());
    dialog.SetHMin(task->GetHMinTol());
    dialog.SetHMax(task->GetHMaxTol());
    if (!dialog.Execute())
        return;
    // A setter may refuse its value by throwing. The limits are set one by one, so those before
    // the refused one stay set, and the redraw after the catch shows what the task then holds.
    try {
        task->SetQMinTol(dialog.GetQMin());
        task->SetQMaxTol(dialog.GetQMax());
        task->SetHMinTol(dialog.GetHMin());
        task->SetHMaxTol(dialog.GetHMax());
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
    UpdateDiagram();
}

// ---- key lists ----

namespace {

// An empty list gives false, so FollowList leaves "any" set for it.
bool AnyChecked(QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

// A checked item clears "any"; none checked sets it again.
void FollowList(QListWidget* list, QCheckBox* any, QCheckBox* indicator)
{
    // Looks at the whole list, not at the changed item: with two items checked, unchecking one
    // changes nothing, and unchecking the other sets "any" and clears the indicator.
    const bool some = AnyChecked(list);
    any->setChecked(!some);
    indicator->setChecked(some);
}

// Checking "any" unchecks every item.
void ClearList(QListWidget* list, QCheckBox* any, QCheckBox* indicator)
{
    // The box has already changed when the click arrives, so this is the case of "any" being
    // unchecked, which leaves the items alone.
    if (!any->isChecked())
        return;
    indicator->setChecked(false);
    // Otherwise each change would run FollowList halfway through: with two items checked,
    // unchecking the first would find the second still checked and clear "any" again. The block
    // ends with the function.
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
}

} // namespace

// Each list works with its own two boxes, so choosing applications does not affect the
// constructions.
void TStdZadForm::ZastosowaniaCLBoxClickCheck() { FollowList(ZastosowaniaCLBox, CBoxDowolneZas, CBoxFilZas); }

void TStdZadForm::KonstrukcjaCLBoxClickCheck() { FollowList(KonstrukcjaCLBox, CBoxDowolnaKon, CBoxFilKon); }

void TStdZadForm::CBoxDowolneZasClick() { ClearList(ZastosowaniaCLBox, CBoxDowolneZas, CBoxFilZas); }

void TStdZadForm::CBoxDowolnaKonClick() { ClearList(KonstrukcjaCLBox, CBoxDowolnaKon, CBoxFilKon); }
