/*
 * Connects the shared twin tank tab to the Dorv task through a set of lambdas.
 */
#include "DorvTankTab.h"

#include "PPS_DorvZad.h"
#include "PPS_DorvZbiornik.h"
#include "WQ_Dane.h"

namespace {

TTwinTankHost DorvHost(TDaneDorvent* form)
{
    // Asks the form at each call, so a replaced task is picked up.
    const auto task = [form] { return form->Task(); };
    // Only the tank getter accepts a missing task; the three after it need one.
    return {task,
            [task]() -> TPPS_Zbiornik* { return task() ? task()->Zbiornik() : nullptr; },
            [task] { return task()->GetNazwaZbiornika(); },
            [task] { return task()->GetVret(); },
            [task] { return task()->GetStdTankHeight(); },
            {{"Lam", "Zbiornik jednolity z laminatów poliestrowoszklanych"},
             {"Pol", "Zbiornik jednolity z polimerobetonu"},
             {"Bet", "Zbiornik segmentowy z betonu"}},
            [form] { form->EditCommitted(); }};
}

} // namespace

TDorvTankTab::TDorvTankTab(TDaneDorvent* form, QWidget* page) : TTwinTankTab(DorvHost(form), page) {}
