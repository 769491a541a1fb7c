/*
 * Drives the simulation of the task's chosen pump set and shows its state. The buttons, the slider
 * and the input boxes pass commands to the task's simulator. UpdateControls then matches the
 * controls to the task's stage, while RefreshRunning carries the clock, the gauge and the recorder
 * windows along during a run. Both go through UpdateInputs, which writes the boxes under the
 * form's update flag so that they are not taken for typed input. The task is looked up through
 * form_ on each use, as there may be none.
 */
#include "ZHRSymTab.h"

#include "ZestCharData.h"
#include "ZHRMonitorForm.h"
#include "WindowPlace.h"
#include "ZHRPompa.h"
#include "ZHRSchemat.h"
#include "ZHRSchematView.h"
#include "ZHRZad.h"
#include "ZHRZadForm.h"
#include "ZHRZadSymulator.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

// Rounds the whole time to minutes before splitting it, so the carry reaches the hour: 1.995 h is
// 119.7 min, rounded to 120, and gives 02:00 rather than 01:60. The end of the day shows as 24:00.
QString ZHRClockText(double hours)
{
    const qint64 minutes = std::llround(hours * 60);
    return QString::asprintf("%.2d:%.2d", int(minutes / 60), int(minutes % 60));
}

TZHRPieGauge::TZHRPieGauge(QWidget* parent) : QWidget(parent) { setMinimumSize(64, 64); }

void TZHRPieGauge::SetPercent(int value)
{
    percent_ = value;
    update();
}

void TZHRPieGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 2 px around the circle for its outline: a 64 by 64 widget gets a circle of 60 placed
    // at 2, 2.
    const int side = std::min(width(), height()) - 4;
    const QRect r((width() - side) / 2, (height() - side) / 2, side, side);
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    p.setBrush(Qt::green);
    // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock. The pie
    // starts at twelve and its negative span runs clockwise: 25 % gives -1440, a quarter turn.
    p.drawPie(r, 90 * 16, -percent_ * 360 * 16 / 100);
    // A pie as small as a pump's circle shows no figure.
    const QString text = QStringLiteral("%1 %").arg(percent_);
    if (p.fontMetrics().horizontalAdvance(text) < side)
        p.drawText(r, Qt::AlignCenter, text);
}

namespace {

// Null both without a task and when the task has no set chosen, so one test covers the two cases.
TZHRPompa* Chosen(TZHRZad* task) { return task ? task->SimulatedSet() : nullptr; }

} // namespace

TZHRSymTab::TZHRSymTab(TZHRZadForm* form) : QWidget(form), form_(form)
{
    // The state is worked out again at each paint, so a plain update() is enough to show a change.
    Schemat = new TZHRSchematView(QSize(560, 400), [this](QPainter& p, const QRect&) {
        if (!form_->Task())
            return;
        const TZHRSchematState state = ZHRSchematState(*form_->Task(), true);
        DrawZHRSchemat(p, ZHRSchematOrigin(QPoint(210, 220), state, 10), state);
    }, this);
    ZegarLab = new QLabel(QStringLiteral("00:00"), this);
    QFont big = ZegarLab->font();
    big.setPointSize(big.pointSize() * 2);
    ZegarLab->setFont(big);
    NazwaLab = new QLabel(QStringLiteral(" Nie wybrano sterowania "), this);
    Predkosc = new TZHRPieGauge(this);
    MonitorCB = new QCheckBox(QStringLiteral("Monitor"), this);
    OscyloskopCB = new QCheckBox(QStringLiteral("Oscyloskop"), this);
    connect(MonitorCB, &QCheckBox::toggled, this, &TZHRSymTab::ShowMonitor);
    connect(OscyloskopCB, &QCheckBox::toggled, this, &TZHRSymTab::ShowOscyloskop);
    AutoBtn = new QRadioButton(QStringLiteral("Cykl automatyczny"), this);
    RecznieBtn = new QRadioButton(QStringLiteral("Sterowanie ręczne"), this);
    AutoBtn->setChecked(true);
    for (QRadioButton* b : {AutoBtn, RecznieBtn})
        connect(b, &QRadioButton::clicked, this, [this] {
            if (form_->Task())
                form_->Task()->Symulator()->SetManual(RecznieBtn->isChecked());
            UpdateControls();
        });
    StartBtn = new QPushButton(QStringLiteral("Start"), this);
    DalejBtn = new QPushButton(QStringLiteral("Dalej"), this);
    StopBtn = new QPushButton(QStringLiteral("Stop"), this);
    StopBtn->setCheckable(true);
    connect(StartBtn, &QPushButton::clicked, this, &TZHRSymTab::Start);
    connect(DalejBtn, &QPushButton::clicked, this, &TZHRSymTab::Dalej);
    connect(StopBtn, &QPushButton::clicked, this, &TZHRSymTab::Stop);
    PredkoscTB = new QSlider(Qt::Horizontal, this);
    PredkoscTB->setRange(0, 100);
    PredkoscTB->setValue(50);
    // Connected after the slider got its 50, so the starting position is not sent to the
    // simulator. A later move to 75 sends 0.75.
    connect(PredkoscTB, &QSlider::valueChanged, this, [this](int position) {
        if (form_->Task() && !form_->IsUpdating())
            form_->Task()->Symulator()->SetSpeedFactor(double(position) / PredkoscTB->maximum());
    });

    auto* control = new QGroupBox(QStringLiteral("Sterowanie"), this);
    auto* cl = new QGridLayout(control);
    cl->addWidget(AutoBtn, 0, 0);
    cl->addWidget(RecznieBtn, 0, 1);
    cl->addWidget(StartBtn, 1, 0);
    cl->addWidget(DalejBtn, 1, 1);
    cl->addWidget(StopBtn, 1, 2);
    cl->addWidget(new QLabel(QStringLiteral("Prędkość symulacji"), control), 2, 0);
    cl->addWidget(PredkoscTB, 2, 1, 1, 2);
    auto* inputs = new QGroupBox(QStringLiteral("Wielkości wejściowe"), this);
    auto* il = new QGridLayout(inputs);
    QwEd = Input(QStringLiteral("Rozbiór   Qw [m3/h]"), inputs, il, 0);
    PksEd = Input(QStringLiteral("Ciśn. w kol. ssawnym Pks [m]"), inputs, il, 1);
    PktEd = Input(QStringLiteral("Ciśn. w kol. tłocznym Pkt [m]"), inputs, il, 2);
    Pomoce = new QGroupBox(QStringLiteral("Pomoce"), this);
    auto* pl = new QVBoxLayout(Pomoce);
    pl->addWidget(MonitorCB);
    pl->addWidget(OscyloskopCB);

    Controls = new QWidget(this);
    auto* side = new QVBoxLayout(Controls);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(ZegarLab);
    side->addWidget(NazwaLab);
    side->addWidget(Predkosc, 0, Qt::AlignLeft);
    side->addWidget(control);
    side->addWidget(inputs);
    side->addWidget(Pomoce);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    Left = new QVBoxLayout;
    Left->addWidget(Schemat, 1);
    layout->addLayout(Left, 1);
    layout->addWidget(Controls);
}

// Builds one captioned input row. The boxes share InputTyped, which tells them apart by pointer.
QDoubleSpinBox* TZHRSymTab::Input(const QString& caption, QWidget* box, QGridLayout* grid, int row)
{
    auto* edit = new QDoubleSpinBox(box);
    edit->setDecimals(2);
    edit->setRange(0, 1e6);
    // The value is reported once typing is finished, not at each keystroke, so half-typed numbers
    // do not reach the simulation.
    edit->setKeyboardTracking(false);
    grid->addWidget(new QLabel(caption, box), row, 0);
    grid->addWidget(edit, row, 1);
    connect(edit, &QDoubleSpinBox::valueChanged, this, [this, edit] { InputTyped(edit); });
    return edit;
}

void TZHRSymTab::InputTyped(QDoubleSpinBox* edit)
{
    TZHRZad* task = form_->Task();
    // UpdateInputs changes the boxes too; the flag keeps those values from going back as manual
    // inputs.
    if (!task || form_->IsUpdating())
        return;
    TZHRZadSymulator* sim = task->Symulator();
    if (edit == QwEd)
        sim->SetManualQw(edit->value());
    else if (edit == PksEd)
        sim->SetManualPks(edit->value());
    else
        sim->SetManualPkt(edit->value());
}

// Copies the simulator's present values into the boxes and sets which may be edited. It needs a
// task, which both callers make sure of.
void TZHRSymTab::UpdateInputs()
{
    TZHRZad* task = form_->Task();
    TZHRZadSymulator* sim = task->Symulator();
    const bool manual = sim->Manual;
    const bool cascade = Chosen(task) && Chosen(task)->GetKaskada();
    form_->BeginUpdate();
    // One click of the arrows moves a value by a hundredth of the task's maximum: 2.5 for a
    // largest flow of 250.
    QwEd->setSingleStep(0.01 * task->MaxQ());
    PksEd->setSingleStep(0.01 * task->MaxPressure());
    PktEd->setSingleStep(0.01 * task->MaxPressure());
    QwEd->setValue(sim->CurQw());
    PksEd->setValue(sim->CurPks());
    PktEd->setValue(sim->CurPkt());
    form_->EndUpdate();
    QwEd->setReadOnly(!manual);
    PksEd->setReadOnly(!manual);
    // With a cascade set the discharge pressure stays read-only even under manual control.
    PktEd->setReadOnly(!manual || cascade);
}

void TZHRSymTab::UpdateControls()
{
    TZHRZad* task = form_->Task();
    if (!task)
        return;
    const TZHRPodStan stage = task->GetPodStan();
    TZHRPompa* set = Chosen(task);
    const bool ready = set != nullptr;
    // A reopened task keeps its stopped stage, not the set it simulated.
    DalejBtn->setEnabled(stage == zhrsSymulStop && ready);
    StopBtn->setEnabled(stage == zhrsSymulacja);
    // Stop looks pressed whenever the simulation is not running. This also corrects the toggle
    // made by the user's own click, and does not call Stop again, since setChecked emits no
    // clicked.
    StopBtn->setChecked(stage != zhrsSymulacja);
    StartBtn->setEnabled(ready); // while the day runs too: a start begins it again
    if (!ready) {
        NazwaLab->setText(QStringLiteral(" Nie wybrano sterowania "));
        StopBtn->setEnabled(false);
    } else {
        NazwaLab->setText(form_->NameLabelText(*set));
    }
    Predkosc->setVisible(form_->SpeedGaugeShown());
    UpdateInputs();
    Schemat->update();
}

// Does nothing until the chosen set has its characteristic data; a set found here also means that
// there is a task.
void TZHRSymTab::RefreshRunning()
{
    TZHRZad* task = form_->Task();
    TZHRPompa* set = Chosen(task);
    if (!set || !set->GetZestCharData())
        return;
    // The schematic is repainted just when the active count changes, not at each step. The initial
    // -1 makes the first call paint it.
    if (set->GetZestCharData()->ActiveCount != shownCount_) {
        shownCount_ = set->GetZestCharData()->ActiveCount;
        Schemat->update();
    }
    UpdateInputs();
    ZegarLab->setText(ZHRClockText(task->Symulator()->Time));
    // Speed is read from this kind of data alone and is a fraction: 0.856 becomes 86 on the gauge.
    if (auto* regul = qobject_cast<TZHRRegulCharData*>(set->GetZestCharData()))
        Predkosc->SetPercent(int(std::lround(regul->Speed * 100)));
    if (Monitor)
        Monitor->RefreshView();
    if (Oscyloskop)
        Oscyloskop->RefreshView();
}

// Begins the day again. The recorders are cleared before the simulator starts, so that nothing
// from the new run is wiped.
void TZHRSymTab::Start()
{
    TZHRZad* task = form_->Task();
    if (!task)
        return;
    if (Monitor)
        Monitor->Clear();
    if (Oscyloskop)
        Oscyloskop->Clear();
    task->Symulator()->Start();
    UpdateControls();
}

void TZHRSymTab::Dalej()
{
    if (form_->Task())
        form_->Task()->Symulator()->Resume();
    UpdateControls();
}

// The click has already toggled the button, so UpdateControls must follow to set it by the task's
// actual stage.
void TZHRSymTab::Stop()
{
    if (form_->Task())
        form_->Task()->Symulator()->Stop();
    UpdateControls();
}

namespace {

// Checking a box opens its window (owned by the task window, bound to the
// task) over the task window's other windows, where it stays; clearing it
// frees the window; a freed window clears the box.
template <class TWindow>
void ShowRecorder(QPointer<TWindow>& window, bool on, QCheckBox* box, TZHRZadForm* form, QObject* context)
{
    if (!on) {
        delete window;
        return;
    }
    if (!window && form->Task()) {
        window = new TWindow(form);
        window->Bind(form->Task());
        KeepOverOtherHelpers(window);
        // With the tab as context the connection ends when the tab is destroyed, so a window that
        // outlives it does not reach for a deleted box.
        QObject::connect(window, &QObject::destroyed, context, [box] {
            // Without the blocker, clearing the box would emit toggled and enter ShowRecorder
            // again while the window is being destroyed.
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        });
    }
    if (window)
        ShowInFront(window);
}

} // namespace

// The type of the pointer passed decides which window class ShowRecorder creates.
void TZHRSymTab::ShowMonitor(bool on) { ShowRecorder(Monitor, on, MonitorCB, form_, this); }

void TZHRSymTab::ShowOscyloskop(bool on) { ShowRecorder(Oscyloskop, on, OscyloskopCB, form_, this); }
