/*
 * Runs a pump from a suction tank into a pressure tank, step by step. The previous flow first
 * moves the suction depth D1, then pressure and head follow, Switch decides on the pump, and the
 * new flow changes the air volume. The low-level latch lives on between steps, so InitState clears
 * it for a new run.
 */
#include "ZbiorVelmCisnZad.h"

#include "ClassRegistry.h"

namespace {

const TClassRegistration<TZbiorVelmCisnZad> ZbiorVelmCisnZadRegistration;

} // namespace

TZbiorVelmCisnZad::TZbiorVelmCisnZad(TComponent* AOwner) : TZbiorVelmAbstrZad(AOwner)
{
    UsePressureTankDefaults();
    CreateSymul();
}

void TZbiorVelmCisnZad::CreateSymul() { SetSymul(new TZbiorVelmCisnSymul(this)); }

// ---- simulation ----

void TZbiorVelmCisnSymul::InitState()
{
    D1 = Zad()->PozZ1min;
    Vair = Zad()->GetVZbCisn();
    QPompy = 0;
    Running = false;
    LowLevel.Clear();
}

// The pressure switch starts the pump at the cut-in pressure itself.
bool TZbiorVelmCisnSymul::Switch(double p)
{
    TZbiorVelmCisnZad* t = Zad();
    if (!StartAllowed())
        return false;
    // Trips sets the latch while the pump runs and Released clears it while the pump is stopped.
    // Both stand before the pressure test, so the latch follows the water whatever the pressure
    // is.
    if (Running)
        return !LowLevel.Trips(*t, D1) && PressureSwitch(true, p, t->GetP_WylCisn_Pa(), t->GetP_ZalCisn_Pa(), true);
    return LowLevel.Released(*t, D1) && PressureSwitch(false, p, t->GetP_WylCisn_Pa(), t->GetP_ZalCisn_Pa(), true);
}

void TZbiorVelmCisnSymul::ComputeStep()
{
    TZbiorVelmCisnZad* t = Zad();
    const double q = QPompy * 3600;
    D1 = t->NextDepth(D1, QPompy, Dt);
    P = t->GetPZbCisn(Vair);
    Hw = t->GetHWodyZbCisn(Vair);
    // A sinking surface adds to the lift: a tee at 102, ground at 100 and water 3 m down give 5 m
    // before losses and tee head.
    Hp = t->Rz_Troj - t->Rz_ter + D1 + t->LossOf(t->KopTIfAny(), q) + TeeHead(P, Hw, q);
    Running = Switch(P);
    Found = true;
    QPompy = Running ? RunningFlow(Hp, Found) : 0;
    QOut = FlowForHead(OutflowHead(P));
    Vair = NextAirVolume(Vair, QOut - QPompy, Dt);
    // More than 2 m of water must stand over the pump: with ground at 100 and the pump at 94, D1
    // has to be below 4.
    ZanurzenieOK = t->Rz_ter - D1 > t->Rz_pompy + 2;
}

void TZbiorVelmCisnSymul::StoreValues(TZadSymulValues& values)
{
    TZbiorVelmCisnZad* t = Zad();
    auto& v = static_cast<TZbiorVelmCisnSymVals&>(values);
    v.Time = Time;
    v.QPompy = QPompy * 3600;
    v.HPompy = Hp;
    v.Poziom1 = -D1;
    v.PozZ1max = -t->PozZ1max;
    v.PozZ1min = -t->PozZ1min;
    v.AlarmQ = Running && !Found;
    v.Qz1 = Qz1;
    v.PZbior = P;
    v.QZbior = (QPompy - QOut) * 3600;
    v.ZZbior = Hw;
    v.QWylot = QOut * 3600;
    v.PkolT = P_kolT_Pa;
    v.PMax = t->GetP_WylCisn_Pa();
    v.PMin = t->GetP_ZalCisn_Pa();
    v.ZanurzenieOK = ZanurzenieOK;
}
