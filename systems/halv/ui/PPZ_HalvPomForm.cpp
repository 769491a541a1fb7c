/*
 * Plots the heads and NPSH of one pump unit against flow, with curves that read the task and the
 * unit each time they are evaluated. The constructor binds the curves, their scales and the check
 * boxes; ApplyChecks then decides from the boxes and the presence of a pump which curves show.
 * ShowPumpChart reuses the window kept in the unit's pump holder and runs Fit on every call, so a
 * reopened chart gets its ranges from the current flows.
 */
#include "PPZ_HalvPomForm.h"

#include "PPZ_HalvZad.h"

#include "curvekinds/FuncCharData.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "pipeline/PipelineUi.h"

#include <QCheckBox>
#include <algorithm>

namespace {
constexpr double kNpshGridRight = 80; // % of the width: the rest holds the NPSH scale and title
constexpr double kNpshScaleCol = 99;  // its labels end here
constexpr double kNpshTitleX = 81;    // its title starts here, over its labels
} // namespace

// The curves hold raw pointers to the task and the unit, so both must outlive the form.
TPPZ_HalvPomForm::TPPZ_HalvPomForm(TPPZ_HalvZad& task, TBasePumpUnit& unit) : THalvChartForm(task), unit_(&unit)
{
    TPPZ_HalvZad* z = task_;
    TBasePumpUnit* u = unit_;
    // Fetched anew at each evaluation, so the curves follow a change of pump; without data they
    // read 0.
    const auto pumpData = [u] { return u->GetPompU()->FuncData(); };
    DeliveryFn = Curve(Qt::blue, [z, u](double q) {
        return z->GetZbiornikT()->RzLu + z->StationLossesAt(q) + u->DeliveryLossAt(q);
    });
    SuctionFn = Curve(Qt::darkGreen, [z, u](double q) { return z->GetZbiornikS()->RzLu - u->SuctionLossAt(q); });
    SystemFn = Curve(Qt::black, [this](double q) { return SystemHead(q); });
    PumpFn = Curve(Qt::red, [pumpData](double q) { return pumpData() ? pumpData()->GetH(q) : 0; });
    NPSHavFn = Curve(Qt::darkCyan, [u](double q) { return u->NPSHavAt(q); });
    NPSHrFn = Curve(Qt::magenta, [pumpData](double q) { return pumpData() ? pumpData()->GetNPSH(q) : 0; });
    // The head curves share one scale, so the point where pump and system curves cross can be read
    // off; the two NPSH curves share another.
    for (TDiagFunction* f : {SuctionFn, SystemFn, PumpFn})
        f->SetFunScale(DeliveryFn);
    NPSHrFn->SetFunScale(NPSHavFn);
    // The NPSH scale stands right of the grid, clear of the curves.
    Diagram->SetGridRight(kNpshGridRight);
    NPSHavFn->SetYScaleCol(kNpshScaleCol);
    MarkerFn = FlowMarker(
        DeliveryFn, [u] { return u->Qr; }, true,
        [u] { return u->GetPompU()->GetPompa() ? u->GetPompU()->GetPompa()->GetH(u->Qr) : 0; });
    AddLabel(items_.get(), Diagram, QStringLiteral("NPSH [m]"), kNpshTitleX, 96);
    Pompa = Check(QStringLiteral("Pompa"), QStringLiteral("Charakterystyka wysokości podnoszenia pompy"));
    Uklad = Check(QStringLiteral("Układ"), QStringLiteral("Charakterystyka układu"));
    Ssanie = Check(QStringLiteral("Ssanie"), QStringLiteral("Charakterystyka części ssawnej układu (przed pompą)"));
    Tlocznie =
        Check(QStringLiteral("Tłocznie"), QStringLiteral("Charakterystyka części tłocznej układu (za pompą)"));
    NPSHav = Check(QStringLiteral("NPSHav"),
                   QStringLiteral("Charakterystyka dyspozycyjnej nadwyżki antykawitacyjnej układu"));
    NPSHr = Check(QStringLiteral("NPSHr"), QStringLiteral("Charakterystyka wymaganej nadwyżki antykawitacyjnej pompy"));
    AddCopyButton();
    DeliveryFn->AdjustMaxYR(z->GetZbiornikT()->RzLu);
}

// The unit's own losses are taken at q, but the station losses at the station flow that goes with
// it. That flow is scaled by the real flows if the unit has a pump and Qr is above 0, else by the
// required flows: with Qr 50 and Qr_pompow 150, q = 20 counts as 60. With neither divisor above 0,
// q is used unscaled.
double TPPZ_HalvPomForm::SystemHead(double q) const
{
    TPPZ_HalvZad* z = task_;
    TBasePumpUnit* u = unit_;
    double qs = q;
    if (u->HasPompa() && u->Qr > 0)
        qs = q * z->Qr_pompow / u->Qr;
    else if (z->GetQw() > 0)
        qs = q * z->Qw_pompow / z->GetQw();
    return (z->GetZbiornikT()->RzLu - z->GetZbiornikS()->RzLu) + u->SuctionLossAt(q) + u->DeliveryLossAt(q)
           + z->StationLossesAt(qs);
}

void TPPZ_HalvPomForm::ApplyChecks()
{
    SystemFn->SetIsOn(Uklad->isChecked());
    DeliveryFn->SetIsOn(Tlocznie->isChecked());
    SuctionFn->SetIsOn(Ssanie->isChecked());
    NPSHavFn->SetIsOn(NPSHav->isChecked());
    // Without a pump the two boxes are greyed but keep their tick, so the curves must be switched
    // off here as well.
    const bool pump = unit_->HasPompa();
    Pompa->setEnabled(pump);
    NPSHr->setEnabled(pump);
    PumpFn->SetIsOn(pump && Pompa->isChecked());
    NPSHrFn->SetIsOn(pump && NPSHr->isChecked());
    MarkerFn->SetIsOn(pump);
    FollowRange(PumpFn, unit_->GetPompU()->FuncData());
    FollowRange(NPSHrFn, unit_->GetPompU()->FuncData());
    NPSHavFn->AdjustMaxYR(unit_->NPSHScaleMax());
    Diagram->Repaint();
}

void TPPZ_HalvPomForm::Fit()
{
    NPSHavFn->AdjustMaxYR(unit_->NPSHScaleMax());
    // The larger of the required and the real flow, so that both lie within the axis.
    Diagram->AdjustMaxXR(std::max(task_->GetQw(), unit_->Qr));
    Present();
}

TPPZ_HalvPomForm* ShowPumpChart(TPPZ_HalvZad& task, TBasePumpUnit& unit)
{
    TPPZPompa* holder = unit.GetPompU();
    auto* form = qobject_cast<TPPZ_HalvPomForm*>(holder->ChartWindow.data());
    if (!form) {
        form = new TPPZ_HalvPomForm(task, unit);
        // The number comes from the selection, not from unit, and is set only on creation: unit
        // has to be the selected one when its chart is first opened.
        form->setWindowTitle(QStringLiteral("POMPA %1").arg(task.SelectedUnitNo));
        holder->ChartWindow = form;
    }
    form->Fit();
    return form;
}
