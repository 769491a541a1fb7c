/*
 * Simulates a well pump filling a pressure tank, one time step after another. In ComputeStep the
 * air volume Vair yields the tank pressure, pressure and drawdown S yield the head Hp, and the
 * switch and that head yield the pump flow. The new flow then moves Vair and S, which the next
 * step reads, so the order of the lines matters.
 */
#include "Stud_ZbCisnVelmZad.h"

#include "ClassRegistry.h"


namespace {

const TClassRegistration<TStud_ZbCisnVelmZad> Stud_ZbCisnVelmZadRegistration;

} // namespace

TStud_ZbCisnVelmZad::TStud_ZbCisnVelmZad(TComponent* AOwner) : TStudVelmAbstrZad(AOwner)
{
    UsePressureTankDefaults();
    CreateSymul();
}

void TStud_ZbCisnVelmZad::CreateSymul() { SetSymul(new TStud_ZbCisnVelmSymul(this)); }

double TStud_ZbCisnVelmZad::GetHwDyn()
{
    return GetHstat() + LossOf(KopTIfAny(), Qw) + LossOf(Kop_ZaZbIfAny(), Qw);
}

// ---- simulation ----

void TStud_ZbCisnVelmSymul::InitState()
{
    Vair = Well()->GetVZbCisn();
    S = 0;
    QPompy = 0;
    Running = false;
}

void TStud_ZbCisnVelmSymul::ComputeStep()
{
    TStud_ZbCisnVelmZad* t = Well();
    // Still the flow of the step before, here in m3/h, so head and losses lag the pump by one
    // step.
    const double q = QPompy * 3600;
    P = t->GetPZbCisn(Vair);
    Hw = t->GetHWodyZbCisn(Vair);
    Htr = TeeHead(P, Hw, q);
    Hp = t->Rz_Troj + S - t->Rz_wod_podziem + t->LossOf(t->KopTIfAny(), q) + Htr;
    // The last argument, false, leaves a stopped pump off at exactly the cut-in pressure.
    Running = StartAllowed() && PressureSwitch(Running, P, t->GetP_WylCisn_Pa(), t->GetP_ZalCisn_Pa(), false);
    Found = true;
    QPompy = Running ? RunningFlow(Hp, Found) : 0;
    QOut = FlowForHead(OutflowHead(P));
    Vair = NextAirVolume(Vair, QOut - QPompy, Dt);
    S = t->NextDrawdown(S, QPompy, Dt);
    PredkoscOK = t->IsPredkoscOK(QPompy * 3600);
    ZanurzenieOK = t->IsZanurzenieOK(S);
}

void TStud_ZbCisnVelmSymul::StoreValues(TZadSymulValues& values)
{
    TStud_ZbCisnVelmZad* t = Well();
    auto& v = static_cast<TStud_ZbCisnVelmSymVals&>(values);
    v.Time = Time;
    v.PZbior = P;
    // Positive while the tank fills, the reverse of the sign passed to NextAirVolume.
    v.QZbior = (QPompy - QOut) * 3600;
    v.ZZbior = Hw;
    v.PompaWl = Running;
    v.QPompy = QPompy * 3600;
    v.HPompy = Hp;
    v.AlarmQ = Running && !Found;
    v.SDepres = -S;
    v.QWylot = QOut * 3600;
    v.PkolT = P_kolT_Pa;
    v.HTrojnika = Htr;
    v.PMax = t->GetP_WylCisn_Pa();
    v.PMin = t->GetP_ZalCisn_Pa();
    v.PredkoscOK = PredkoscOK;
    v.ZanurzenieOK = ZanurzenieOK;
}
