/*
 * Runs a pump from a suction tank into an open tank. Each step lets Switch decide from both
 * levels, finds the duty point where the pump meets the pipeline, and then moves D1 and L2 with
 * the resulting flow. Unlike a head taken from the previous flow, the duty point settles flow and
 * head together, so no loss is carried over from the step before.
 */
#include "ZbiorVelmOtwZad.h"

#include "ClassRegistry.h"
#include "pump/Pompa.h"
#include "search/StdCharSelU.h"

namespace {

const TClassRegistration<TZbiorVelmOtwZad> ZbiorVelmOtwZadRegistration;

} // namespace

TZbiorVelmOtwZad::TZbiorVelmOtwZad(TComponent* AOwner) : TZbiorVelmAbstrZad(AOwner)
{
    CreateSymul();
}

void TZbiorVelmOtwZad::CreateSymul() { SetSymul(new TZbiorVelmOtwSymul(this)); }

void TZbiorVelmOtwZad::SetQz2(double v)
{
    Qz2 = v;
    // The demand on the open tank is Qz2 in the task but Qz in the simulation; Qz1 there is the
    // suction inflow.
    if (GetSymul())
        GetSymul()->Qz = v;
    Changed();
}

// ---- simulation ----

TZbiorVelmOtwSymul::TZbiorVelmOtwSymul(TComponent* AOwner) : TStudZbVelmSymul(AOwner), Sel(new TKopCharSel)
{
    // Holds one reference for the life of the simulation; the destructor gives it back.
    Sel->AddRef();
}

TZbiorVelmOtwSymul::~TZbiorVelmOtwSymul() { TInterface::SafeRelease(Sel); }

void TZbiorVelmOtwSymul::InitState()
{
    D1 = Zad()->PozZ1min;
    L2 = Zad()->PozZ2min;
    QPompy = 0;
    Running = false;
    LowLevel.Clear();
}

// The pump starts at the lower level of the open tank itself.
bool TZbiorVelmOtwSymul::Switch()
{
    TZbiorVelmOtwZad* t = Zad();
    if (!StartAllowed())
        return false;
    // The upper stop needs SterZb2, while the low-level latch depends on SterZb1, so either tank
    // can be left without its stop.
    if (Running)
        return !LowLevel.Trips(*t, D1) && !(t->SterZb2 && L2 > t->PozZ2max);
    return LowLevel.Released(*t, D1) && L2 <= t->PozZ2min;
}

void TZbiorVelmOtwSymul::FindDutyPoint()
{
    TZbiorVelmOtwZad* t = Zad();
    Sel->SetKop(t->KopTIfAny());
    // The lift from the suction surface: with Rz_kolT 110, water 3 m down and ground at 100 it is
    // 13 m.
    Sel->SetHg(t->Rz_kolT + D1 - t->Rz_ter);
    TPompa* pompa = t->GetWybranaPompa();
    double q = 0, h = 0;
    Found = pompa && pompa->FindWorkPoint(Sel, q, h);
    QPompy = Found ? q / 3600 : 0;
    Hp = h;
}

void TZbiorVelmOtwSymul::ComputeStep()
{
    TZbiorVelmOtwZad* t = Zad();
    Running = Switch();
    Found = true;
    // While the pump is stopped Hp keeps its last value; just the flow is set to zero.
    if (Running)
        FindDutyPoint();
    else
        QPompy = 0;
    D1 = t->NextDepth(D1, QPompy, Dt);
    if (t->GetPoleZb2() > 0)
        L2 += (QPompy - Qz / 3600) / t->GetPoleZb2() * Dt;
}

void TZbiorVelmOtwSymul::StoreValues(TZadSymulValues& values)
{
    TZbiorVelmOtwZad* t = Zad();
    auto& v = static_cast<TZbiorVelmOtwSymVals&>(values);
    v.Time = Time;
    v.QPompy = QPompy * 3600;
    v.HPompy = Hp;
    v.Poziom1 = -D1;
    v.Poziom2 = L2;
    v.Qz1 = Qz1;
    v.Qz = Qz;
    v.PozZ1max = -t->PozZ1max;
    v.PozZ1min = -t->PozZ1min;
    v.PozZ2max = t->PozZ2max;
    v.PozZ2min = t->PozZ2min;
    v.AlarmQ = Running && !Found;
    // With the pump 6 m below the ground, the water must be less than 4 m down.
    v.ZanurzenieOK = t->GetZ_pompy() - 2 > D1;
}
