// The "Ustawienia" page of the duty-point window: tolerance factors, flow
// unit, score weights, the NPSH and temperature checks and the probe.
#include "search/StdZadFrmU.h"

#include "FlowUnits.h"
#include "NumberEdit.h"
#include "search/PumpProbeBox.h"
#include "search/ZakWyszF.h"
#include "SysUtils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr double kDefaultLowTol = 0.9;
constexpr double kDefaultHighTol = 1.1;

// The starting value only fills the edit until TabSheetUstawieniaShow replaces it with the task's
// own factor.
QLineEdit* FactorEdit(QWidget* parent, const char* name, double value)
{
    auto* edit = new QLineEdit(FloatToStr(value), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(60);
    return edit;
}

// The range is set before the position because QSlider clamps a value to its current range, and
// the default range ends at 99. With 0 to 100, a position reads as a percentage of the full
// weight.
QSlider* TrackBar(QWidget* parent, const char* name, int position)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, 100);
    bar->setValue(position);
    return bar;
}

QLineEdit* PositionEdit(QWidget* parent, int position)
{
    auto* edit = new QLineEdit(QString::number(position), parent);
    edit->setReadOnly(true);
    edit->setMaximumWidth(40);
    return edit;
}

QString Factor(double value) { return FormatFloat(QStringLiteral("0.00"), value); }

// The flow unit of each item of the unit group.
constexpr quint8 kItemUnits[] = {1, 0, 2, 3, 4};

} // namespace

// The page and its panels are created without parents. The layout takes over the panels and
// QTabWidget::addTab takes over the page, so Qt deletes them all with the window.
QWidget* TStdZadForm::CreateUstawieniaPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetUstawienia"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(CreateTolerancePanel());
    v->addWidget(CreateWeightsPanel());
    v->addWidget(CreateProbePanel());
    OpcjeDomyslne = new QPushButton(QStringLiteral("Domyślne"), page);
    OpcjeDomyslne->setToolTip(QStringLiteral("Wstawia domyślne Tolerancje"));
    connect(OpcjeDomyslne, &QPushButton::clicked, this, &TStdZadForm::OpcjeDomyslneClick);
    v->addWidget(OpcjeDomyslne, 0, Qt::AlignLeft);
    v->addStretch(1);
    return page;
}

QWidget* TStdZadForm::CreateTolerancePanel()
{
    auto* panel = new QWidget;
    auto* h = new QHBoxLayout(panel);
    auto* tolerance = new QGroupBox(QStringLiteral("Tolerancja"), panel);
    auto* g = new QGridLayout(tolerance);
    QMin = FactorEdit(tolerance, "QMin", 0.5);
    QMax = FactorEdit(tolerance, "QMax", 1.5);
    HMin1 = FactorEdit(tolerance, "HMin1", 0.5);
    HMax1 = FactorEdit(tolerance, "HMax1", 1.5);
    AddToleranceRows(g, QMin, QMax, HMin1, HMax1);
    auto* units = new QGroupBox(QStringLiteral("Jednostki wydajności [ Q ]"), panel);
    auto* u = new QVBoxLayout(units);
    RadioJedQ = new QButtonGroup(this);
    const char* items[] = {"[m3/h]", "[l/s]", "[l/min]", "[m3/min]", "[m3/s]"};
    for (int i = 0; i < 5; ++i) {
        auto* radio = new QRadioButton(QLatin1String(items[i]), units);
        // The button's id is its index in kItemUnits, so the order of the captions and the order
        // of that table must be changed together.
        RadioJedQ->addButton(radio, i);
        u->addWidget(radio);
    }
    connect(RadioJedQ, &QButtonGroup::idClicked, this, &TStdZadForm::RadioJedQClick);
    h->addWidget(tolerance, 1);
    h->addWidget(units);
    return panel;
}

QWidget* TStdZadForm::CreateWeightsPanel()
{
    auto* box = new QGroupBox(QStringLiteral("Współczynniki wagi i funkcja dobroci"));
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("Preferencje według których jest sortowana lista dobranych pomp"), box),
                 0, 0, 1, 4);
    TrackBarDELTA = TrackBar(box, "TrackBarDELTA", 50);
    TrackBarETA = TrackBar(box, "TrackBarETA", 50);
    EditDELTA = PositionEdit(box, 50);
    EditETA = PositionEdit(box, 50);
    g->addWidget(new QLabel(QStringLiteral("Waga odchylenia"), box), 1, 0);
    g->addWidget(TrackBarDELTA, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Wo ="), box), 1, 2);
    g->addWidget(EditDELTA, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Waga sprawności"), box), 2, 0);
    g->addWidget(TrackBarETA, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Ws ="), box), 2, 2);
    g->addWidget(EditETA, 2, 3);
    // Worked through as the label reads, with Wo = 0.5, Ws = 0.5, Hw = 20, Hr = 22 and an
    // efficiency of 0.7: 0.5 * (1 - 0.1) + 0.5 * 0.7 = 0.8. The edits beside the sliders show
    // positions, so a weight of 0.5 appears there as 50.
    g->addWidget(new QLabel(QStringLiteral("D =  Wo * (1-abs((Hr-Hw)/Hw))  +  Ws *   η r"), box), 3, 0, 1, 4);
    labNPSH = new QLabel(QStringLiteral("NPSH"), box);
    Edit_NPSH = PositionEdit(box, 0);
    TrackBarNPSH = TrackBar(box, "TrackBarNPSH", 0);
    cbSprawdzajNPSH = new QCheckBox(QStringLiteral("Sprawdzaj NPSH"), box);
    cbSprawdzajTEMP = new QCheckBox(QStringLiteral("Sprawdzaj Temperaturę"), box);
    for (QCheckBox* c : {cbSprawdzajNPSH, cbSprawdzajTEMP}) {
        c->setChecked(true);
        c->setStyleSheet(QStringLiteral("background: yellow"));
    }
    g->addWidget(labNPSH, 4, 0);
    g->addWidget(TrackBarNPSH, 4, 1);
    g->addWidget(Edit_NPSH, 4, 3);
    g->addWidget(cbSprawdzajNPSH, 5, 0);
    g->addWidget(cbSprawdzajTEMP, 5, 1);
    // The sliders already have their starting positions here, so building the panel does not call
    // the handlers and cannot write 50 or 0 into a task as a weight.
    connect(TrackBarDELTA, &QSlider::valueChanged, this, &TStdZadForm::TrackBarDELTAChange);
    connect(TrackBarETA, &QSlider::valueChanged, this, &TStdZadForm::TrackBarETAChange);
    connect(TrackBarNPSH, &QSlider::valueChanged, this, &TStdZadForm::TrackBarNPSHChange);
    connect(cbSprawdzajNPSH, &QCheckBox::clicked, this, &TStdZadForm::cbSprawdzajNPSHClick);
    connect(cbSprawdzajTEMP, &QCheckBox::clicked, this, &TStdZadForm::cbSprawdzajTEMPClick);
    return box;
}

QWidget* TStdZadForm::CreateProbePanel()
{
    Probe = new TPumpProbeBox;
    // The task is looked up when the probe reports a name, not when the panel is built, so the
    // callback follows whichever task the window has at that moment. Without a task the name is
    // dropped.
    Probe->OnProbe = [this](const QString& name) {
        if (TStdZadSzukPomp* task = GetTask())
            task->ProbeName = name;
    };
    // These two point at widgets of the probe box, so they are valid only as long as Probe exists.
    LabSprawdzPompa = Probe->LabSprawdzPompa;
    LabWynikTestu = Probe->LabWynikTestu;
    return Probe;
}

// ---- page change ----

void TStdZadForm::OnPageChanging(int index)
{
    if (currentPage_ == settingsPage_ && index != settingsPage_ && !PageControlNaPunktChanging()) {
        // Switching back would emit currentChanged again and enter this method a second time.
        // currentPage_ still names the settings page, so returning early needs no further
        // correction.
        const QSignalBlocker quiet(PageControlNaPunkt);
        PageControlNaPunkt->setCurrentIndex(settingsPage_);
        return;
    }
    currentPage_ = index;
    if (index == settingsPage_)
        TabSheetUstawieniaShow();
}

// Discards what the tolerance edits held and shows the task's factors. It runs each time the page
// is entered through OnPageChanging.
void TStdZadForm::TabSheetUstawieniaShow()
{
    TStdZadSzukPomp* task = GetTask();
    if (!task)
        return;
    ShowNumber(QMin, task->GetQMinTol(), Factor(task->GetQMinTol()));
    ShowNumber(QMax, task->GetQMaxTol(), Factor(task->GetQMaxTol()));
    ShowNumber(HMin1, task->GetHMinTol(), Factor(task->GetHMinTol()));
    ShowNumber(HMax1, task->GetHMaxTol(), Factor(task->GetHMaxTol()));
    // Moving a slider calls its handler at once, and the handler stores the position as a weight
    // unless IsUpdating says the change came from the program.
    BeginUpdate();
    TrackBarDELTA->setValue(qRound(task->WeightDelta * TrackBarDELTA->maximum()));
    TrackBarETA->setValue(qRound(task->WeightEta * TrackBarETA->maximum()));
    EndUpdate();
    ShowFlowUnitChoice();
}

void TStdZadForm::ShowFlowUnitChoice()
{
    // Looks up the radio whose unit is the current one: for FlowUnit 0 the match is item 1,
    // "[l/s]". setChecked does not emit idClicked, so RadioJedQClick is not called and the unit is
    // not changed again. With no match the choice stays as it was.
    for (int i = 0; i < 5; ++i)
        if (kItemUnits[i] == FlowUnit)
            RadioJedQ->button(i)->setChecked(true);
}

// All four factors are read and checked before the first one is stored, so a refusal leaves the
// task's tolerances untouched. The checks stop at the first failure, so the user deals with one
// edit at a time. Without a task there is nothing to store and the page may be left.
bool TStdZadForm::PageControlNaPunktChanging()
{
    TStdZadSzukPomp* task = GetTask();
    if (!task)
        return true;
    double qMax = 0, qMin = 0, hMax = 0, hMin = 0;
    if (!AcceptNumberEdit(QMax, qMax) || !AcceptNumberEdit(QMin, qMin) || !AcceptNumberEdit(HMax1, hMax) ||
        !AcceptNumberEdit(HMin1, hMin) || !CheckToleranceOrder(this, QMin, QMax, HMin1, HMax1))
        return false;
    task->SetQMaxTol(qMax);
    task->SetQMinTol(qMin);
    task->SetHMaxTol(hMax);
    task->SetHMinTol(hMin);
    // Shows the stored values again, including the diagram, which RefreshView updates.
    RefreshView();
    return true;
}

void TStdZadForm::RadioJedQClick(int item)
{
    // The item is used as an index into kItemUnits, so anything outside 0 to 4 must be turned away
    // first.
    if (item < 0 || item >= 5)
        return;
    // The unit is changed before the refresh, because RefreshView formats the flow and its unit
    // label from the current unit.
    ChangeFlowUnit(kItemUnits[item], this);
    RefreshView();
}

// Fills only the edits; the task receives the factors when the settings page is left and
// PageControlNaPunktChanging accepts them. With these defaults a flow of 50 allows 45 to 55. The
// flow unit, by contrast, changes at once, to unit 0, and the score weights are not reset.
void TStdZadForm::OpcjeDomyslneClick()
{
    QMax->setText(Factor(kDefaultHighTol));
    HMax1->setText(Factor(kDefaultHighTol));
    QMin->setText(Factor(kDefaultLowTol));
    HMin1->setText(Factor(kDefaultLowTol));
    ChangeFlowUnit(0, this);
    RefreshView();
}

// ---- weights and switches ----

void TStdZadForm::TrackBarDELTAChange()
{
    EditDELTA->setText(QString::number(TrackBarDELTA->value()));
    if (!IsUpdating() && GetTask())
        GetTask()->SetWeight(&TZadSzukPomp::WeightDelta, double(TrackBarDELTA->value()) / TrackBarDELTA->maximum());
}

void TStdZadForm::TrackBarETAChange()
{
    EditETA->setText(QString::number(TrackBarETA->value()));
    if (!IsUpdating() && GetTask())
        GetTask()->SetWeight(&TZadSzukPomp::WeightEta, double(TrackBarETA->value()) / TrackBarETA->maximum());
}

void TStdZadForm::TrackBarNPSHChange()
{
    Edit_NPSH->setText(QString::number(TrackBarNPSH->value()));
    if (!IsUpdating() && GetTask())
        GetTask()->SetWeight(&TZadSzukPomp::WeightNPSH, double(TrackBarNPSH->value()) / TrackBarNPSH->maximum());
}

void TStdZadForm::cbSprawdzajNPSHClick()
{
    // Switching the check off disables the slider and its number but does not alter the NPSH
    // weight, so the weight is still there when the check is switched on again.
    const bool on = cbSprawdzajNPSH->isChecked();
    if (TStdZadSzukPomp* task = GetTask())
        task->SprawdzajNPSH = on;
    TrackBarNPSH->setEnabled(on);
    Edit_NPSH->setEnabled(on);
    QPalette pal = Edit_NPSH->palette();
    pal.setColor(QPalette::Base, on ? palette().color(QPalette::Base) : palette().color(QPalette::Disabled, QPalette::Text));
    Edit_NPSH->setPalette(pal);
}

void TStdZadForm::cbSprawdzajTEMPClick()
{
    // Connected to clicked, which setChecked does not emit, so ticking the box from code does not
    // reach the task.
    if (TStdZadSzukPomp* task = GetTask())
        task->SetSprawdzajTEMP(cbSprawdzajTEMP->isChecked());
}
