/*
 * Plots the energy line and elevation of one node against flow, and for W3 also the station's
 * equivalent curve and a branch curve. The constructor finds the unit that owns the node, if any,
 * and this choice decides the marker's flow, the pump level and the flow range. ApplyChecks
 * switches the curves by the boxes and by whether their summed data is valid. ShowNodeChart reuses
 * the window stored in the node and refits it on each call.
 */
#include "PPZ_HalvWezForm.h"

#include "PPZ_HalvZad.h"

#include "curvekinds/LaczSzCharData.h"
#include "Diagram.h"
#include "DiagFunction.h"

#include <QCheckBox>
#include <algorithm>

namespace {

// An invalid sum is never evaluated and reads 0; curve itself must not be null.
double CurveHead(const TLaczSzCharData* curve, double q)
{
    return curve->IsSumValid() ? curve->GetH(q) : 0;
}

} // namespace

// owner_ is null for a node outside the units. branch_ is taken once, so selecting another unit
// later does not change the curve of an open chart.
TPPZ_HalvWezForm::TPPZ_HalvWezForm(TPPZ_HalvZad& task, TWezel& node)
    : THalvChartForm(task), node_(&node), owner_(task.UnitOf(&node)), branch_(task.SelectedUnit()->CharGalezi())
{
    TWezel* w = node_;
    TBasePumpUnit* u = owner_;
    TPPZ_HalvZad* z = task_;
    EnergyFn = Curve(Qt::blue, [w](double q) { return w->HeadCurveAt(q); });
    ElevationFn = Curve(Qt::black, [w](double) { return w->Rz_wezla; });
    PumpLevelFn = Curve(Qt::darkGray, [u](double) { return u ? u->RzPompy : 0; });
    EquivalentFn = Curve(Qt::red, [z](double q) { return CurveHead(z->CharZastepcza, q); });
    BranchFn = Curve(Qt::darkGreen, [b = branch_](double q) { return CurveHead(b, q); });
    for (TDiagFunction* f : {ElevationFn, PumpLevelFn, EquivalentFn, BranchFn})
        f->SetFunScale(EnergyFn);
    // A unit's node is marked at that unit's real flow, a common node at the whole station's.
    MarkerFn = FlowMarker(EnergyFn, [z, u] { return u ? u->Qr : z->Qr_pompow; });
    Energia = Check(QStringLiteral("Wysokość energii"), QStringLiteral("Wysokość liczona od zbiornika"));
    Galaz = Check(QStringLiteral("Charakterystyka gałęzi"), QStringLiteral("Charakterystyka wybranej gałęzi"));
    Zastepcza = Check(QStringLiteral("Charakterystyka zastępcza"), QString());
    Rzedna = Check(QStringLiteral("Rzędna węzła"), QString());
    // The test of u comes first because the range below reads u->RzPompy. On the suction side the
    // higher of pump and water level counts: pump at 98 and water at 100 give 100.
    const bool suctionSide = u && w == u->GetW1();
    EnergyFn->AdjustMaxYR(suctionSide ? std::max(u->RzPompy, z->GetZbiornikS()->RzLu) : z->GetZbiornikT()->RzLu);
}

void TPPZ_HalvWezForm::ApplyChecks()
{
    EnergyFn->SetIsOn(Energia->isChecked());
    ElevationFn->SetIsOn(Rzedna->isChecked());
    const bool w3 = node_ == task_->GetW3();
    const bool branch = w3 && task_->SelectedUnit()->HasPompa();
    Zastepcza->setEnabled(w3);
    Galaz->setEnabled(branch);
    // The box alone is not enough: a tick left from before must not show a curve whose sum is no
    // longer valid.
    EquivalentFn->SetIsOn(w3 && Zastepcza->isChecked() && task_->CharZastepcza->IsSumValid());
    BranchFn->SetIsOn(branch && Galaz->isChecked() && branch_->IsSumValid());
    // Null stands for no range to follow while the sum is invalid.
    FollowRange(EquivalentFn, task_->CharZastepcza->IsSumValid() ? task_->CharZastepcza : nullptr);
    FollowRange(BranchFn, branch_->IsSumValid() ? branch_ : nullptr);
    Diagram->Repaint();
}

void TPPZ_HalvWezForm::Fit()
{
    Diagram->AdjustMaxXR(owner_ ? task_->GetQw() : task_->Qw_pompow);
    Present();
}

TPPZ_HalvWezForm* ShowNodeChart(TPPZ_HalvZad& task, TWezel& node)
{
    auto* form = qobject_cast<TPPZ_HalvWezForm*>(node.ChartWindow.data());
    if (!form) {
        form = new TPPZ_HalvWezForm(task, node);
        TBasePumpUnit* unit = task.UnitOf(&node);
        const QString no = QString::number(task.SelectedUnitNo);
        QString caption = node.Name() == QLatin1String("W3")   ? QStringLiteral("WĘZEŁ 3")
                          : node.Name() == QLatin1String("W4") ? QStringLiteral("WĘZEŁ 4")
                                                               : QStringLiteral("WĘZEŁ 5");
        // A unit's node is named by unit and position, so W1 with unit 2 selected gives "WĘZEŁ 2/
        // 1"; this replaces the caption chosen above.
        if (unit)
            caption = QStringLiteral("WĘZEŁ ") + no + (&node == unit->GetW1() ? QStringLiteral("/ 1") : QStringLiteral("/ 2"));
        form->setWindowTitle(caption);
        node.ChartWindow = form;
    }
    form->Fit();
    return form;
}
