/*
 * Feeds a head over flow diagram with the curve of the pump set and three system curves, which are
 * computed from the task as they are drawn. The constructor builds the diagram and its curves;
 * Update keeps a pointer to the task, sets the scales and repaints, and the drawing callbacks read
 * the duty points through that pointer. The task must therefore live until another one is given or
 * the chart is gone.
 */
#include "KvzResultsChart.h"

#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "FlowUnits.h"
#include "PPS_KvzZad.h"
#include "SpecDrawData.h"
#include "card/CardDiagram.h"
#include "pump/WieloPompa.h"
#include "pump/WieloPompaFuncCharData.h"

#include <algorithm>

// components_ is declared before pumpSet_, so it already exists when the set is constructed with
// it.
TKvzResultsChart::TKvzResultsChart(QWidget* parent) : QObject(parent), pumpSet_(new TWieloPompa(&components_))
{
    DiagWynH = new TDiagram(parent);
    DiagWynH->setObjectName(QStringLiteral("DiagWynH"));
    SetupCardDiagram(DiagWynH, 10, 90, 10, 90, 4);
    DiagWynH->setMinimumSize(360, 300);
    dFunWynH = NewCardCurve(&components_, DiagWynH, Qt::darkGreen, -1);
    dFunWynH->SetDecYScale(1);
    const QColor colours[] = {Qt::blue, Qt::darkMagenta, Qt::darkCyan};
    for (int n = 1; n <= 3; ++n) {
        TDiagFunction* fn = NewCardCurve(&components_, DiagWynH, colours[n - 1], -1);
        fn->SetFunScale(dFunWynH);
        // n is captured by value, so each curve keeps its own pump count after the loop.
        fn->OnValue = [this, n](double q, double& h) { h = SystemHead(n, q); };
        fn->SetOwnerDraw(true);
        fn->OnDraw = [this](TDiagFun*, TSpecDrawData& drawData, bool& defaultDraw) {
            DrawDutyPoints(drawData);
            // The discs come on top of the curve, which is still drawn in the default way.
            defaultDraw = true;
        };
        dFunWynRur[size_t(n - 1)] = fn;
    }
    NewCardLabel(&components_, DiagWynH, QStringLiteral("H [m]"), 2, 96);
    DiagHDescQjed = NewCardLabel(&components_, DiagWynH, QStringLiteral("Q [m3/h]"), 80, 6);
}

TKvzResultsChart::~TKvzResultsChart() = default;

double TKvzResultsChart::SystemHead(int n, double qM3h) const
{
    if (!task_)
        return 0;
    const TKvzDuty& d = n == 1 ? task_->Duty1 : n == 2 ? task_->Duty2 : task_->Duty3;
    const double qn = n == 1 ? d.Flow() : d.TotalFlow();
    // A duty point without flow gives a flat zero and avoids a division by zero below.
    if (qn <= 0)
        return 0;
    const double hg = task_->GetHg();
    // A parabola from hg at no flow through the duty point. With hg 5 and a duty of 20 m3/h at 13
    // m, 10 m3/h reads 5 + 8 / 400 * 100 = 7 m.
    return hg + (d.Head() - hg) / (qn * qn) * qM3h * qM3h;
}

void TKvzResultsChart::Update(TPPS_KvzZad& task)
{
    task_ = &task;
    TPompa* pump = task.GetSelectedPompa();
    // Without a chosen pump there are no duty points: nothing is drawn.
    dFunWynH->SetIsOn(pump);
    for (TDiagFunction* fn : dFunWynRur)
        fn->SetIsOn(pump);
    if (!pump) {
        DiagWynH->Repaint();
        return;
    }
    pumpSet_->SetPompa(pump);
    // Kept within the three system curves there are.
    const int n = std::clamp(int(task.Li_Pomp), 1, 3);
    pumpSet_->SetParallelCount(n);
    // Without this data the pump curve is not rebuilt and the flow axis falls back on one pump's
    // maximum times n: 30 for one pump gives 60 for two.
    TWieloPompaFuncCharData* data = pumpSet_->GetWPCharData();
    if (data)
        data->CreateDiagFun(QStringLiteral("H"), dFunWynH);
    // The head scale reads with a decimal, more where its steps need.
    dFunWynH->SetDecYScale(std::max(1, dFunWynH->GetDecYScale()));
    // The X axis reads in the user's unit.
    DiagWynH->SetXJednostki(M3hToFlowUnit(1));
    // The set's largest flow: the end of its whole curve.
    DiagWynH->AdjustXScale(10, data ? data->GetQMax() : pump->GetH_QMax() * n);
    DiagHDescQjed->SetText(QStringLiteral("Q ") + GetFlowUnitLabel());
    // The system curves of more pumps than the station has draw nothing.
    for (int i = 1; i <= 3; ++i) {
        TDiagFunction* fn = dFunWynRur[size_t(i - 1)];
        fn->SetWholeRng(i <= n);
        // A range of 0 to 0 leaves nothing to draw; with two pumps that is the third curve only.
        if (i > n) {
            fn->SetMinXRDraw(0);
            fn->SetMaxXRDraw(0);
        }
    }
    DiagWynH->Repaint();
}

// Red discs on the duty points of the pumps working.
void TKvzResultsChart::DrawDutyPoints(TSpecDrawData& drawData)
{
    // A paint may come before the first Update or after the pump was dropped; neither has discs.
    if (!task_ || !task_->GetSelectedPompa())
        return;
    DrawCardDutyDisc(drawData, task_->Duty1.Flow(), task_->Duty1.Head());
    if (task_->Li_Pomp > 1)
        DrawCardDutyDisc(drawData, task_->Duty2.TotalFlow(), task_->Duty2.Head());
    if (task_->Li_Pomp == 3)
        DrawCardDutyDisc(drawData, task_->Duty3.TotalFlow(), task_->Duty3.Head());
}
