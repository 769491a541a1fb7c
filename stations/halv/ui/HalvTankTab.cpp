/*
 * Feeds the shared twin-station tank tab from the window's Halv task through lambdas that look the
 * task up at each call, so no task pointer is kept.
 */
#include "HalvTankTab.h"

#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "PPS_HalvZbiornik.h"

namespace {

TTwinTankHost HalvHost(TPPS_HalvForm* form)
{
    // A task being destroyed counts as none. The name, volume and height lambdas below dereference
    // the result, so they need a live task.
    const auto task = [form] { return form->HasLiveTask() ? form->GetHalvZad() : nullptr; };
    return {task,
            [task]() -> TPPS_Zbiornik* { return task() ? task()->Zbiornik() : nullptr; },
            [task] { return task()->GetNazwaZbiornika(); },
            [task] { return task()->GetVret1(); },
            [task] { return task()->GetStdTankHeight(); },
            {{"Lam", "Zbiornik z laminatów poliestrowoszklanych"},
             {"PB", "Zbiornik z polimerobetonu"},
             {"Bet", "Zbiornik segmentowy z betonu"},
             {"PE", "Zbiornik z polietylenu"}},
            [form] { form->RefreshView(); }};
}

} // namespace

THalvTankTab::THalvTankTab(TPPS_HalvForm* form, QWidget* page) : TTwinTankTab(HalvHost(form), page) {}
