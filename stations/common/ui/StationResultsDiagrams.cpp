/*
 * Draws two diagrams for a chosen pump: head against flow with the system curve and duty point,
 * and power with efficiency against flow. The constructor builds the diagrams, curves and axis
 * labels once; SetPump then refills the pump curves and refits the scales. The system curve and
 * the duty disc are not filled there: their callbacks read the stored task when they are called,
 * so that task has to outlive the drawing.
 */
#include "StationResultsDiagrams.h"

#include "card/CardDiagram.h"
#include "curvekinds/PompCharData.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "SpecDrawData.h"
#include "pump/Pompa.h"
#include "search/StdZadSzukPomp.h"

#include <algorithm>


namespace {

TDiagram* NewDiagram(QWidget* parent, const char* name)
{
    auto* d = new TDiagram(parent);
    d->setObjectName(QString::fromLatin1(name));
    SetupCardDiagram(d, 10, 90, 10, 90, 4);
    d->SetYCells(8);
    d->setMinimumSize(300, 260);
    return d;
}

} // namespace

TStationResultsDiagrams::TStationResultsDiagrams(QWidget* parent) : QObject(parent)
{
    DiagWynH = NewDiagram(parent, "DiagWynH");
    DiagWynP = NewDiagram(parent, "DiagWynP");
    dFunWynH = NewCardCurve(&components_, DiagWynH, Qt::darkGreen, -1);
    dFunWynRur = NewCardCurve(&components_, DiagWynH, Qt::blue, -1);
    // Sharing the head curve's scale lets both curves be read against the one H axis, so the loops
    // over decimals leave this curve out.
    dFunWynRur->SetFunScale(dFunWynH);
    dFunWynRur->OnValue = [this](double q, double& h) {
        // Without a task or a characteristic selection the curve's value is 0 for every flow.
        TStdPompCharSel* sel = task_ ? task_->GetStdCharSel() : nullptr;
        h = sel ? sel->GetSystemH(q) : 0;
    };
    dFunWynRur->SetOwnerDraw(true);
    dFunWynRur->OnDraw = [this](TDiagFun*, TSpecDrawData& drawData, bool& defaultDraw) {
        DrawDutyPoint(drawData);
        defaultDraw = true;
    };
    dFunWynP = NewCardCurve(&components_, DiagWynP, Qt::red, -1);
    dFunWynEta = NewCardCurve(&components_, DiagWynP, QColor(128, 0, 128), 97);
    for (TDiagFunction* fn : {dFunWynH, dFunWynP, dFunWynEta})
        fn->SetDecYScale(1);
    NewCardLabel(&components_, DiagWynH, QStringLiteral("H [m]"), 2, 96);
    NewCardLabel(&components_, DiagWynH, QStringLiteral("Q [m3/h]"), 80, 6);
    NewCardLabel(&components_, DiagWynP, QStringLiteral("P [kW]"), 2, 97);
    NewCardLabel(&components_, DiagWynP, QStringLiteral("E [ - ]"), 90, 97);
    NewCardLabel(&components_, DiagWynP, QStringLiteral("Q [m3/h]"), 80, 6);
}

void TStationResultsDiagrams::SetPump(TStdZadSzukPomp& task)
{
    // Stored before the pump is checked, since the system curve and the disc need the task and not
    // the pump's data.
    task_ = &task;
    TPompa* pump = task.GetSelectedPompa();
    TPompCharData* data = pump ? pump->GetCharData() : nullptr;
    if (!data)
        return;
    data->CreateDiagFun(QStringLiteral("H"), dFunWynH);
    data->CreateDiagFun(QStringLiteral("P"), dFunWynP);
    data->CreateDiagFun(QStringLiteral("ETA"), dFunWynEta);
    // The curves' scales read with a decimal, more where the steps of the
    // diagram's cells need (the efficiency's 0..1 over the power's cells).
    for (TDiagFunction* fn : {dFunWynH, dFunWynP, dFunWynEta}) {
        fn->CalcDecYScale();
        // At least one decimal: a computed 0 becomes 1, while a computed 2 stays 2.
        fn->SetDecYScale(std::max(1, fn->GetDecYScale()));
    }
    // The Q axis covers the whole curve, not only the pump's allowed flows.
    for (TDiagram* d : {DiagWynH, DiagWynP}) {
        d->AdjustXScale(10, data->GetQMax());
        d->Repaint();
    }
}

// The duty point (Qw, Hw): a red disc.
void TStationResultsDiagrams::DrawDutyPoint(TSpecDrawData& drawData)
{
    // Until the first SetPump there is no duty point to draw.
    if (task_)
        DrawCardDutyDisc(drawData, task_->GetQw(), task_->GetHw());
}
