/*
 * Adds a flow unit group to the shared options tab and keeps it in step with the program-wide
 * FlowUnit. A click changes the unit and refreshes the form, while Show and ShowFlowUnit go the
 * other way and tick the radio of the current unit.
 */
#include "HalvSettingsTab.h"

#include "FlowUnits.h"
#include "HalvDataTab.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The flow units in the order of the radio group and their FlowUnit values.
const struct {
    const char* caption;
    quint8 unit;
} kUnits[] = {{"[m3/h]", 1}, {"[l/s]", 0}, {"[l/min]", 2}, {"[m3/min]", 3}, {"[m3/s]", 4}};

} // namespace

THalvSettingsTab::THalvSettingsTab(TPPS_HalvForm* form, QWidget* page)
    : TTwinOptionsTab([form]() -> TPPS_TwinZad* { return form->HasLiveTask() ? form->GetHalvZad() : nullptr; }, page)
{
    auto* units = new QGroupBox(QStringLiteral("Jednostki wydajności [ Q ]"), page);
    auto* u = new QVBoxLayout(units);
    RadioJedQ = new QButtonGroup(units);
    for (const auto& k : kUnits) {
        auto* r = new QRadioButton(QString::fromLatin1(k.caption), units);
        // The button id is the unit value, not the position: "[l/s]" stands second but has id 0.
        RadioJedQ->addButton(r, k.unit);
        u->addWidget(r);
    }
    Layout->insertWidget(Layout->count() - 1, units);
    // The flow unit is the program's: every open window shows the change.
    connect(RadioJedQ, &QButtonGroup::idClicked, this, [form](int unit) {
        ChangeFlowUnit(quint8(unit), form);
        form->RefreshView();
    });
    OnDomyslne = [form] {
        ChangeFlowUnit(1, form);
        form->Dane->TogglePanels();
    };
}

void THalvSettingsTab::Show()
{
    TTwinOptionsTab::Show();
    ShowFlowUnit();
}

void THalvSettingsTab::ShowFlowUnit()
{
    // A FlowUnit above 4 has no radio, so m3/h is ticked instead.
    if (QAbstractButton* b = RadioJedQ->button(FlowUnit <= 4 ? FlowUnit : 1))
        b->setChecked(true);
}
