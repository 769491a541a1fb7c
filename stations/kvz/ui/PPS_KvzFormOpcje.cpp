// The options tab of the Kvz window: search tolerances, frost depth,
// energy price, densities, control mode, score weights, flow unit and the
// rejection test of a pump. The edits reach the task when the tab is left.
#include "PPS_KvzForm.h"

#include "FlowUnits.h"
#include "NumberEdit.h"
#include "StationRoutines.h"
#include "SysUtils.h"
#include "search/PumpProbeBox.h"
#include "WeightBars.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes the edits without a parent; placing one in a layout later hands its ownership to the group
// box. The object name is set to match the member it is assigned to.
QLineEdit* NamedEdit(const char* name)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setMaximumWidth(70);
    return e;
}

// The flow units in the order of the radio group and their FlowUnit values.
const struct {
    const char* caption;
    int unit;
} kUnits[] = {{"[m3/h]", 1}, {"[l/s]", 0}, {"[l/min]", 2}, {"[m3/min]", 3}, {"[m3/s]", 4}};

} // namespace

// Creates and wires the controls but reads no task: values arrive in FillOpcje, and the lambdas
// ask for the current task only when they run.
QWidget* TPPS_KvzForm::BuildOpcje()
{
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* tol = new QGroupBox(QStringLiteral("Tolerancja"));
    auto* t = new QGridLayout(tol);
    QMin = NamedEdit("QMin");
    QMax = NamedEdit("QMax");
    HMin1 = NamedEdit("HMin1");
    HMax1 = NamedEdit("HMax1");
    t->addWidget(new QLabel(QStringLiteral("Qw *")), 0, 0);
    t->addWidget(QMin, 0, 1);
    t->addWidget(new QLabel(QStringLiteral("<  Qr  <  Qw *")), 0, 2);
    t->addWidget(QMax, 0, 3);
    t->addWidget(new QLabel(QStringLiteral("Hw *")), 1, 0);
    t->addWidget(HMin1, 1, 1);
    t->addWidget(new QLabel(QStringLiteral("<  Hr  <  Hw *")), 1, 2);
    t->addWidget(HMax1, 1, 3);
    left->addWidget(tol);
    auto* par = new QGroupBox(QStringLiteral("Parametry"));
    auto* p = new QGridLayout(par);
    H_Zamarzania = NamedEdit("H_Zamarzania");
    EKosztJednostkowy = NamedEdit("EKosztJednostkowy");
    EditRoBet = NamedEdit("EditRoBet");
    ro = NamedEdit("ro");
    // The liquid density has no row on the page. The hidden edit still carries it from FillOpcje
    // to LeaveOpcje, and DomyslneClick writes its default there too.
    ro->hide();
    // The captions and units are UTF-8 literals with Polish letters, so they need fromUtf8;
    // fromLatin1, enough for the plain unit captions further down, would garble them.
    const auto row = [p](int r, const char* caption, QLineEdit* e, const char* unit) {
        p->addWidget(new QLabel(QString::fromUtf8(caption)), r, 0);
        p->addWidget(e, r, 1);
        p->addWidget(new QLabel(QString::fromUtf8(unit)), r, 2);
    };
    row(0, "Głębokość przemarzania", H_Zamarzania, "[ m ]");
    row(1, "Koszt jednostkowy energii", EKosztJednostkowy, "[ PLN ]");
    row(2, "Gęstość betonu na fundament", EditRoBet, "[ kg/m3 ]");
    StationForm::CheckSearchOptions(QMin, QMax, HMin1, HMax1, H_Zamarzania, EKosztJednostkowy);
    SetCheckedNumberField(EditRoBet, {QStringLiteral("Gęstość betonu na fundament [kg/m3]"), 0, 10000});
    CheckSterAutomat = new QCheckBox(QStringLiteral("Sterowanie automatyczne"));
    CheckSterAutomat->setObjectName(QStringLiteral("CheckSterAutomat"));
    p->addWidget(CheckSterAutomat, 3, 0, 1, 3);
    left->addWidget(par);
    // The bars receive a way to ask for the task, not a pointer taken now, so they are not tied to
    // whatever task exists while the page is built.
    Wagi = new TWeightBars([this]() -> TZadSzukPomp* { return GetTask(); });
    left->addWidget(Wagi);
    ButDomyslne = new QPushButton(QStringLiteral("Domyślne"));
    ButDomyslne->setToolTip(QStringLiteral("Wstawia domyślne Tolerancje"));
    left->addWidget(ButDomyslne);
    left->addStretch(1);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* units = new QGroupBox(QStringLiteral("Jednostki wydajności [ Q ]"));
    auto* u = new QVBoxLayout(units);
    RadioJedQ = new QButtonGroup(units);
    for (const auto& k : kUnits) {
        auto* r = new QRadioButton(QString::fromLatin1(k.caption));
        // The button id is the FlowUnit value, not the position: "[m3/h]" comes first but has id
        // 1, "[l/s]" second with id 0. SetFlowUnit and ShowFlowUnitChoice both rely on this.
        RadioJedQ->addButton(r, k.unit);
        u->addWidget(r);
    }
    right->addWidget(units);
    Probe = new TPumpProbeBox;
    Probe->OnProbe = [this](const QString& name) { ProbeDropped(name); };
    right->addWidget(Probe);
    right->addStretch(1);
    columns->addLayout(right);
    columns->addStretch(1);

    connect(ButDomyslne, &QPushButton::clicked, this, [this] { DomyslneClick(); });
    // Unlike the edits, this choice goes to the task at once. The clicked signal comes from the
    // user alone, so setChecked in FillOpcje does not write back or commit anything.
    connect(CheckSterAutomat, &QCheckBox::clicked, this, [this](bool on) {
        TPPS_KvzZad* task = GetTask();
        if (!task || task->SterAutomat == on)
            return;
        task->SterAutomat = on;
        // Going to manual control passes the pump count to SetPionLiczba, for example 2 with two
        // pumps, and this has to happen before Committed announces the change.
        if (!on)
            task->SetPionLiczba(task->Li_Pomp);
        Committed();
    });
    // idClicked is not emitted by setChecked, so ShowFlowUnitChoice can mark a button without
    // triggering a unit change.
    connect(RadioJedQ, &QButtonGroup::idClicked, this, [this](int unit) { SetFlowUnit(unit); });
    return page;
}

// Needs a task. All controls are set between BeginUpdate and EndUpdate, so a new control belongs
// inside that pair as well.
void TPPS_KvzForm::FillOpcje()
{
    const TPPS_KvzZad* t = GetTask();
    BeginUpdate();
    StationForm::ShowTolerances(QMin, QMax, HMin1, HMax1, *t);
    // The formats here must stay equal to those LeaveOpcje passes to HeldUnlessRetyped. A depth of
    // 1.234 appears as 1.23, and only the same format can reproduce that text for comparison.
    ShowNumber(H_Zamarzania, t->MinPrzykrycie, FormatFloat(QStringLiteral("0.00"), t->MinPrzykrycie));
    ShowNumber(ro, t->Ro_ciecz, FormatFloat(QStringLiteral("###0"), t->Ro_ciecz));
    ShowNumber(EKosztJednostkowy, t->K_energii, FormatFloat(QStringLiteral("0.0"), t->K_energii));
    ShowNumber(EditRoBet, t->Ro_bet, FormatFloat(QStringLiteral("0.0"), t->Ro_bet));
    // AutomatycznyDoborZbiornika locks the box against the user, yet the box still shows the
    // stored SterAutomat.
    CheckSterAutomat->setEnabled(!t->AutomatycznyDoborZbiornika);
    CheckSterAutomat->setChecked(t->SterAutomat);
    Wagi->Fill();
    ShowFlowUnitChoice();
    Probe->ShowReason(t->RejectReason);
    EndUpdate();
}

// Returns false when a value is refused; the task is then unchanged and the edits keep their text.
// Without a task there is nothing to store and the result is true.
bool TPPS_KvzForm::LeaveOpcje()
{
    TPPS_KvzZad* t = GetTask();
    if (!t)
        return true;
    using namespace StationForm;
    // The checked values are collected in locals first, so that one bad entry cannot leave the
    // task half updated.
    const TToleranceFactors tolerances = RetypedTolerances(QMin, QMax, HMin1, HMax1, *t);
    const double frost = HeldUnlessRetyped(H_Zamarzania, t->MinPrzykrycie, QStringLiteral("0.00"));
    const double density = HeldUnlessRetyped(ro, t->Ro_ciecz, QStringLiteral("###0"));
    // A refused value is not stored: a density of 0 would fail every refresh.
    if (!tolerances.Positive() || frost <= 0 || density <= 0) {
        ShowMessage(QStringLiteral("Tolerancje, głębokość przemarzania i gęstość cieczy muszą być większe od zera."),
                    QStringLiteral("Uwaga !"));
        return false;
    }
    StoreTolerances(tolerances, *t);
    t->MinPrzykrycie = frost;
    t->Ro_ciecz = density;
    // Energy price and concrete density are not part of the test above, so a 0 in either does not
    // hold the user on the tab.
    t->K_energii = HeldUnlessRetyped(EKosztJednostkowy, t->K_energii, QStringLiteral("0.0"));
    t->Ro_bet = HeldUnlessRetyped(EditRoBet, t->Ro_bet, QStringLiteral("0.0"));
    return true;
}

// Fills the edits only; the task gets the values in LeaveOpcje. The factors 0.5 and 2.5 mean that
// a Qw of 40 accepts Qr between 20 and 100. Concrete density, weights and control mode stay as
// they are.
void TPPS_KvzForm::DomyslneClick()
{
    QMax->setText(FormatFloat(QStringLiteral("0.00"), 2.5));
    QMin->setText(FormatFloat(QStringLiteral("0.00"), 0.5));
    HMax1->setText(FormatFloat(QStringLiteral("0.00"), 2.5));
    HMin1->setText(FormatFloat(QStringLiteral("0.00"), 0.5));
    H_Zamarzania->setText(FormatFloat(QStringLiteral("0.00"), 1.2));
    ro->setText(FormatFloat(QStringLiteral("###0"), 1020));
    EKosztJednostkowy->setText(FormatFloat(QStringLiteral("0.00"), 0.3));
}

void TPPS_KvzForm::ShowFlowUnitChoice()
{
    // A FlowUnit above 4 has no button, so the choice falls back to id 1, "[m3/h]". FlowUnit
    // itself is not altered.
    if (QAbstractButton* b = RadioJedQ->button(FlowUnit <= 4 ? FlowUnit : 1))
        b->setChecked(true);
}

void TPPS_KvzForm::SetFlowUnit(int unit)
{
    if (FlowUnit == unit)
        return;
    // Every window showing flows redraws in the new unit.
    ChangeFlowUnit(quint8(unit), this);
    // The window passes itself to ChangeFlowUnit and then redraws its own view here.
    RefreshView();
}

// No pump is tested here. The name waits in ProbeName and the box asks the user to press <Szukaj>;
// the next FillOpcje replaces that prompt with the task's RejectReason.
void TPPS_KvzForm::ProbeDropped(const QString& pumpName)
{
    if (!GetTask())
        return;
    GetTask()->ProbeName = pumpName;
    Probe->ShowReason(QStringLiteral("Naciśnij  <Szukaj> na zakładce <Dobór pompy>"));
}
