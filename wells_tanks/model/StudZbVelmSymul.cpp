#include "StudZbVelmSymul.h"

#include "StudZbiorVelmAbstrZad.h"

#include "pump/Pompa.h"
#include "ZxMath.h"

#include <algorithm>

namespace {

constexpr double kStepSize = 2;    // s
constexpr double kWindow = 1800;   // s, half an hour
constexpr double kFlowTolerance = 0.001; // m3/h
// A loss still below the head after this many doublings of the flow (about
// 10^18 times the start) never reaches it: the pipeline counts as lossless.
constexpr int kMaxDoublings = 60;
// The air cushion is never compressed below this share of the tank: the
// pressure stays finite however long the pump fills a closed tank.
constexpr double kAirFloor = 0.01;

double LossAt(void* kop, double q) { return static_cast<TKopZad*>(kop)->dHAtQ(q); }

} // namespace

TStudZbVelmSymul::TStudZbVelmSymul(TComponent* AOwner) : TZadSymulator(AOwner)
{
    StepSize = kStepSize;
    EndTime = kWindow;
    InitSpeed();
}

void TStudZbVelmSymul::SetZadanie(TStudZbiorVelmAbstrZad* task) { SetTask(task); }

TStudZbiorVelmAbstrZad* TStudZbVelmSymul::GetZadanie() const { return static_cast<TStudZbiorVelmAbstrZad*>(Task); }

double TStudZbVelmSymul::FlowForHead(double h)
{
    TKopZad* kop = GetZadanie()->Kop_ZaZbIfAny();
    if (h <= 0)
        return QOdplywu = 0;
    if (!kop)
        return QOdplywu = QPompy;
    double q = QOdplywu != 0 ? QOdplywu * 3600 : GetZadanie()->Qw;
    if (q == 0)
        q = 1;
    double lower = 0;
    int doublings = 0;
    while (kop->dHAtQ(q) < h) {
        if (++doublings > kMaxDoublings)
            return QOdplywu = QPompy;
        lower = q;
        q *= 2;
        if (kop->dHAtQ(q) == 0)
            return QOdplywu = QPompy;
    }
    double x = q;
    SolveBisection(&LossAt, kop, x, lower, q, h, kFlowTolerance);
    return QOdplywu = x / 3600;
}

double TStudZbVelmSymul::RunningFlow(double h, bool& found) const
{
    found = false;
    TPompa* pompa = GetZadanie()->GetWybranaPompa();
    if (!pompa)
        return 0;
    // Outside the curve the reader's own rule holds: nothing above its
    // shut-off head, its largest flow below its whole curve.
    return pompa->GetQAtH(h, found) / 3600;
}

double TStudZbVelmSymul::NextAirVolume(double vair, double q, double dt) const
{
    return std::max(vair + q * dt, kAirFloor * GetZadanie()->GetVZbCisn());
}

double TStudZbVelmSymul::TeeHead(double p, double hw, double q) const
{
    const TStudZbiorVelmAbstrZad* t = GetZadanie();
    return hw > 0 ? t->PaToMetres(p) + hw + t->H_DnaZbCisn : t->LossOf(t->Kop_ZaZbIfAny(), q);
}

double TStudZbVelmSymul::OutflowHead(double p) const
{
    const TStudZbiorVelmAbstrZad* t = GetZadanie();
    return t->Rz_Troj + t->PaToMetres(p) + t->H_DnaZbCisn - t->PaToMetres(P_kolT_Pa) - t->Rz_kolT;
}

bool PressureSwitch(bool running, double p, double pOff, double pOn, bool startAtCutIn)
{
    if (running)
        return !(p > pOff);
    return startAtCutIn ? p <= pOn : p < pOn;
}
