/*
 * Simulates a well pump filling an open tank. Each step takes the head from the last flow and
 * drawdown, decides whether the pump runs, finds the new flow and then moves the drawdown S and
 * the level L for the next step.
 */
#include "Stud_ZbOtwVelmZad.h"

#include "ClassRegistry.h"


namespace {

const TClassRegistration<TStud_ZbOtwVelmZad> Stud_ZbOtwVelmZadRegistration;

} // namespace

TStud_ZbOtwVelmZad::TStud_ZbOtwVelmZad(TComponent* AOwner) : TStudVelmAbstrZad(AOwner)
{
    CreateSymul();
}

void TStud_ZbOtwVelmZad::CreateSymul() { SetSymul(new TStud_ZbOtwVelmSymul(this)); }

void TStud_ZbOtwVelmZad::SetQz(double v)
{
    Qz = v;
    // The simulation works with its own Qz, so a new demand has to reach it as well.
    if (GetSymul())
        GetSymul()->Qz = v;
    Changed();
}

void TStud_ZbOtwVelmZad::SetSterZb2(bool v)
{
    SterZb2 = v;
    Changed();
}

// ---- simulation ----

void TStud_ZbOtwVelmSymul::InitState()
{
    L = Well()->PoziomMin;
    S = 0;
    QPompy = 0;
    Running = false;
}

void TStud_ZbOtwVelmSymul::ComputeStep()
{
    TStud_ZbOtwVelmZad* t = Well();
    Hp = t->Rz_kolT + S - t->Rz_wod_podziem + t->LossOf(t->KopTIfAny(), QPompy * 3600);
    // Between the two levels the pump keeps its state. L starts at PoziomMin and a start needs a
    // lower level, so the demand must draw the tank down first.
    if (!StartAllowed())
        Running = false;
    else if (Running && L > t->PoziomMax && t->SterZb2)
        Running = false;
    else if (!Running && L < t->PoziomMin)
        Running = true;
    Found = true;
    QPompy = Running ? RunningFlow(Hp, Found) : 0;
    S = t->NextDrawdown(S, QPompy, Dt);
    // With 4 m3/h in, 1 m3/h out and 4 m2, a step of 2 s adds 3 / 3600 / 4 * 2, about 0.0004 m.
    // Without an area the level stays.
    if (t->GetPoleZb() > 0)
        L += (QPompy - Qz / 3600) / t->GetPoleZb() * Dt;
    PredkoscOK = t->IsPredkoscOK(QPompy * 3600);
    ZanurzenieOK = t->IsZanurzenieOK(S);
}

void TStud_ZbOtwVelmSymul::StoreValues(TZadSymulValues& values)
{
    TStud_ZbOtwVelmZad* t = Well();
    auto& v = static_cast<TStud_ZbOtwVelmSymVals&>(values);
    v.Time = Time;
    v.PompaWl = Running;
    v.QPompy = QPompy * 3600;
    v.Qz = Qz;
    v.HPompy = Hp;
    v.AlarmQ = Running && !Found;
    v.PredkoscOK = PredkoscOK;
    v.ZanurzenieOK = ZanurzenieOK;
    v.SDepres = -S;
    v.Poziom = L;
    v.PoziomMax = t->PoziomMax;
    v.PoziomMin = t->PoziomMin;
}
