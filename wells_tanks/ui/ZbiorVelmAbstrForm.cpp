/*
 * Builds the part of a tank window that its derived windows share, and refills it from the task.
 * The constructor extends the base window's data grid, creates the tank and head groups, the
 * inflow slider and the results tab; derived windows add their own parts through the protected
 * helpers, which track the next free row and column. Edits write straight into the task,
 * RefreshDane copies the task back into the fields and calls RefreshZbior for the derived window's
 * share, and TabChanged updates the sliders from the simulator.
 */
#include "ZbiorVelmAbstrForm.h"

#include "EditN.h"
#include "StudZbVelmSymul.h"
#include "VelmOpenTank.h"
#include "VelmPanels.h"
#include "VelmSlider.h"
#include "ZbiorVelmAbstrZad.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// The window's own fields stand in a column of their own right of the shared
// data, its groups below both and the schematic, so that the window fits a
// laptop's screen.
constexpr int kSharedRows = 6;
// The own fields count up from row 0 and the schematic spans rows 0 to 19, so up to 20 field rows
// fit before they would run into the groups.
constexpr int kGroupsRow = 20;
constexpr int kFieldColumn = 3;
constexpr int kColumns = 6; // shared fields, their edits, KOP, own fields, their edits, the schematic

} // namespace

TZbiorVelmAbstrForm::TZbiorVelmAbstrForm(const TVelmTankDef& lowerTank, bool inflowEditable, QWidget* parent)
    : TStudZbiorVelmAbstrForm(parent), daneRow_(0)
{
    DaneGrid->setRowStretch(kSharedRows, 0);
    DaneGrid->setRowStretch(kGroupsRow + 1, 1);
    DaneGrid->removeWidget(DaneImg);
    DaneGrid->addWidget(DaneImg, 0, kColumns - 1, kGroupsRow, 1);
    DaneGrid->setColumnStretch(kFieldColumn, 0);
    DaneGrid->setColumnStretch(kColumns - 1, 1);
    DaneZbior = new QWidget(DaneTab);
    DaneZbior->setObjectName(QStringLiteral("DaneZbior"));
    ZbiorGrid = new QGridLayout(DaneZbior);
    ZbiorGrid->setContentsMargins(0, 0, 0, 0);
    ZbiorGrid->setRowStretch(2, 1);
    ZbiorGrid->setColumnStretch(3, 1);
    DaneGrid->addWidget(DaneZbior, kGroupsRow, 0, 1, kColumns);
    CaptionOf(EditRzPompy)->setText(QStringLiteral("Rz_pompy"));
    EditRzPompy->setToolTip(QStringLiteral("Rzędna położenia pompy"));
    EditNDanZpompy = AddDaneEdit("Z pompy ", "EditNDanZpompy", QStringLiteral("Poziom położenia pompy [m]"),
                                 [](TZbiorVelmAbstrZad& t, double v) { t.SetZ_pompy(v); });
    EditNDanRz_wod = AddDaneEdit("Rz_wody", "EditNDanRz_wod", QStringLiteral("Rzędna lustra wody"),
                                 [](TZbiorVelmAbstrZad& t, double v) { t.SetRz_cieczy(v); });
    EditNDanZzb1 = AddDaneEdit("Zzb1 [m]", "EditNDanZzb1", QStringLiteral("Poziom cieczy w zbiorniku [m]"),
                               [](TZbiorVelmAbstrZad& t, double v) { t.SetHg_s(v); });
    EditTemp = MakeVelmEdit(this, DaneTab, "EditTemp", kVelmDigits8, [this](double v) {
        GetZbiorZad()->SetTempProp(v);
        return true;
    });
    DaneGrid->addWidget(new QLabel(QStringLiteral("Temp [°C]"), DaneTab), daneRow_, kFieldColumn);
    DaneGrid->addWidget(EditTemp, daneRow_++, kFieldColumn + 1);
    EditNDanHg = AddDaneResult("Hg [m]", "EditNDanHg", QStringLiteral("Geometryczna wysokość podnoszenia"));

    // The order of creation matters: SterGrid must exist before Zb1, which is given it, and Zb1
    // before CreateWyniki, which places Zb1->Panel. The first two AddDaneGroup calls fill columns
    // 0 and 1, the two that "Sterowanie" spans from below.
    GroupSterowanie = new QGroupBox(DaneZbior);
    GroupSterowanie->setObjectName(QStringLiteral("GroupSterowanie"));
    SterGrid = new QGridLayout(GroupSterowanie);
    SterGrid->addWidget(VelmYellowLabel(QStringLiteral("Sterowanie"), GroupSterowanie), 0, 0, 1, 2);
    Zb1 = new TVelmOpenTank(this, lowerTank, DaneZbior, SterGrid, 1, WynikiTab);
    AddDaneGroup(Zb1->Group);
    ZbiorGrid->addWidget(GroupSterowanie, 1, 0, 1, 2, Qt::AlignTop);
    PanDanHw = new TVelmPanel(QString(), DaneZbior);
    PanDanHw->setObjectName(QStringLiteral("PanDanHw"));
    AddDaneGroup(PanDanHw);

    // The slider reads and writes Qz1 of the simulator, while the task's own Qz1 only feeds the
    // scale, so trying out an inflow leaves the task's data as it was. The empty braces select
    // GeneralRescale; the values after them are an edit factor of 1 and two fixed decimals.
    Qz1Slider = AddSlider({QStringLiteral("Qz1 [m3/h]"), "Qz1Track", "SymQz1Edit",
                           [this] { return GetVelmZad()->GetSymul()->Qz1; },
                           [this](double v) { GetVelmZad()->GetSymul()->Qz1 = v; },
                           [this] { return GetZbiorZad()->Qz1; }, {}, 1, 2, true, inflowEditable});
    CreateWyniki();
    // After the base window's own handling of the tab change.
    connect(this, &TStudZbiorVelmAbstrForm::PageShown, this, &TZbiorVelmAbstrForm::TabChanged);
}

TZbiorVelmAbstrForm::~TZbiorVelmAbstrForm()
{
    // Both helpers are deleted here by hand, before the base destructors destroy the child widgets
    // of the window they were built on.
    delete Zb1;
    delete PumpPanels;
}

void TZbiorVelmAbstrForm::CreateWyniki()
{
    WynikiGrid = new QGridLayout(WynikiTab);
    PumpPanels = new TVelmPumpPanels(WynikiTab);
    LabPlaszcz = new QLabel(QStringLiteral("Wymagany płasz opływowy"), PumpPanels->Silnik);
    LabPlaszcz->setObjectName(QStringLiteral("LabPlaszcz"));
    LabPlaszcz->setStyleSheet(QStringLiteral("color: red"));
    PumpPanels->Silnik->Form->addRow(LabPlaszcz);
    WynikiGrid->addWidget(PumpPanels->Pompa, 0, 0, Qt::AlignTop);
    WynikiGrid->addWidget(PumpPanels->Silnik, 0, 1, Qt::AlignTop);
    WynikiGrid->addWidget(PumpPanels->Praca, 0, 2, Qt::AlignTop);
    WynikiGrid->addWidget(Zb1->Panel, 1, 0, Qt::AlignTop);
    WynikiGrid->setColumnStretch(3, 1);
    WynikiGrid->setRowStretch(2, 1);
}

TEditN* TZbiorVelmAbstrForm::AddDaneEdit(const char* caption, const char* name, const QString& hint,
                                         const std::function<void(TZbiorVelmAbstrZad&, double)>& set)
{
    // The setter is captured by copy, because the reference passed in may not outlive this call
    // while the edit uses it for as long as the window lives. An entry needs a current task, as
    // the pointer is dereferenced untested.
    TEditN* edit = MakeVelmEdit(this, DaneTab, name, kVelmDigits8, [this, set](double v) {
        set(*GetZbiorZad(), v);
        return true;
    });
    edit->setToolTip(hint);
    auto* label = new QLabel(QString::fromUtf8(caption), DaneTab);
    label->setToolTip(hint);
    label->setBuddy(edit);
    DaneGrid->addWidget(label, daneRow_, kFieldColumn);
    DaneGrid->addWidget(edit, daneRow_++, kFieldColumn + 1);
    return edit;
}

void TZbiorVelmAbstrForm::AddDaneGroup(QWidget* group, int rows)
{
    // Each call takes the next column, so the order of the calls is the order on screen. With rows
    // = 2 a group also covers row 1, where "Sterowanie" holds columns 0 and 1, so only a third or
    // later group may ask for it.
    ZbiorGrid->addWidget(group, 0, groupColumn_++, rows, 1, Qt::AlignTop);
}

QLineEdit* TZbiorVelmAbstrForm::MakeResultField(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(90);
    edit->setToolTip(hint);
    SetEditEditable(edit, false);
    return edit;
}

QLineEdit* TZbiorVelmAbstrForm::AddDaneResult(const char* caption, const char* name, const QString& hint)
{
    QLineEdit* edit = MakeResultField(DaneTab, name, hint);
    auto* label = new QLabel(QString::fromUtf8(caption), DaneTab);
    label->setToolTip(hint);
    DaneGrid->addWidget(label, daneRow_, kFieldColumn);
    DaneGrid->addWidget(edit, daneRow_++, kFieldColumn + 1);
    return edit;
}

TVelmSlider* TZbiorVelmAbstrForm::AddSlider(TVelmSliderDef def)
{
    // Created without a parent; adding it to the panel's layout gives it one, and with it an
    // owner. The list holds the sliders for TabChanged, so one made without this method would not
    // be refreshed there.
    auto* slider = new TVelmSlider(std::move(def));
    VelmControlPanel(this)->addWidget(slider);
    sliders_.append(slider);
    return slider;
}

void TZbiorVelmAbstrForm::CreateChannels(const QList<TVelmChannel>& channels, const QList<TVelmRow>& rows)
{
    Rows = InstallVelmChannels(this, channels, rows);
    Rows->setObjectName(QStringLiteral("ChannelRows"));
}

TZbiorVelmAbstrZad* TZbiorVelmAbstrForm::GetZbiorZad() const
{
    return qobject_cast<TZbiorVelmAbstrZad*>(GetVelmZad());
}

// Needs a current TZbiorVelmAbstrZad, since the result of the cast is used untested. The fields
// are filled between BeginUpdate and EndUpdate, which must stay paired, so RefreshZbior should not
// leave by an exception. Rows is null until CreateChannels has run, hence the test.
void TZbiorVelmAbstrForm::RefreshDane()
{
    TStudZbiorVelmAbstrForm::RefreshDane();
    TZbiorVelmAbstrZad* task = GetZbiorZad();
    BeginUpdate();
    EditNDanZpompy->SetValue(task->GetZ_pompy());
    EditNDanRz_wod->SetValue(task->GetRz_cieczy());
    EditNDanZzb1->SetValue(task->GetHg_s());
    Zb1->Fill(*task);
    PumpPanels->Fill(*task);
    RefreshZbior(*task);
    if (Rows)
        Rows->RefreshChecks();
    MarkInvalidFields();
    EditTemp->SetValue(task->GetTemp());
    EndUpdate();
}

void TZbiorVelmAbstrForm::MarkInvalidFields()
{
    TZbiorVelmAbstrZad* task = GetZbiorZad();
    // The marks are judged by the task's values, not by the text in the edits. A Qw of 0 is
    // marked; a temperature of exactly 25 is not, and ResetColors removes an earlier mark once the
    // value is back in range.
    SetEditColors(Qw_Edit, task->Qw <= 0, false);
    if (task->GetTemp() > 25)
        EditTemp->SetNoFocusColors(Qt::red, Qt::white);
    else
        EditTemp->ResetColors();
}

void TZbiorVelmAbstrForm::SetDefaultChart()
{
    if (Rows && GetVelmZad())
        Rows->SetDefaults(*GetVelmZad());
}

void TZbiorVelmAbstrForm::ShowWarnings()
{
    if (TZbiorVelmAbstrZad* task = GetZbiorZad())
        ShowUnitLengthWarning(this, *task);
}

void TZbiorVelmAbstrForm::TabChanged()
{
    // The sliders' functions dereference the task and its simulator, so both must exist before
    // ShowInput is called. ShowInput keeps a scale that is already set, so returning to the tab
    // does not rescale the tracks.
    if (PageControl->currentWidget() == SymulacjaTab && GetVelmZad() && GetVelmZad()->GetSymul())
        for (TVelmSlider* slider : sliders_)
            slider->ShowInput();
}
