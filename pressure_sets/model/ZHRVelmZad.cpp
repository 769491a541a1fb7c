/*
 * Adapts the pressure-set task to a cabinet that switches individual pumps instead of only
 * counting them. The cabinet has two ways of working, told apart by the data's count mode: the
 * daily indicators run on counts alone, while the simulation leaves count mode in FirstSwitch and
 * lets Rotate pick the pump. Target and SwitchTime hold the cabinet's memory between steps, so the
 * simulator's Reset clears them at each start and each change of the chosen set.
 */
#include "ZHRVelmZad.h"

#include "ClassRegistry.h"
#include "ZestCharData.h"
#include "ZHRPompa.h"

#include <algorithm>
#include <limits>

namespace {

const TClassRegistration<TZHRVelmZad> ZHRVelmZadRegistration;

constexpr double kZeroFlow = 0.00001;  // m3/h held for a typed 0
constexpr double kMinHs = 2;           // m: least suction-side head

} // namespace

// ---- task ----

TZHRVelmZad::TZHRVelmZad(TComponent* AOwner) : TZHRZad(AOwner)
{
    // SetSymPompa and the simulator's Szafa() cast to these two types without a check, so any
    // replacement has to derive from them.
    SetSzafa(new TZHRVelmSzafa(this));
    SetSymulator(new TZHRVelmZadSymulator(this));
}

// Goes straight to TZadSzukPomp, passing over the version of TZHRZad.
void TZHRVelmZad::DefineProperties(TFiler* filer) { TZadSzukPomp::DefineProperties(filer); }

void TZHRVelmZad::Loaded()
{
    TZHRZad::Loaded();
    if (GetPodStan() == zhrsPrzedLicz && HasCascadeVariants())
        SetPodStan(zhrsPoliczone);
}

void TZHRVelmZad::HourValueChanging(TFloatList* list, double& value)
{
    // Only an exact 0 in the flow list is replaced, before the base class sees the value.
    if (list == GetQs() && value == 0)
        value = kZeroFlow;
    TZHRZad::HourValueChanging(list, value);
}

double TZHRVelmZad::MaxPressure()
{
    const double m = TZHRZad::MaxPressure();
    return GetSymPompa() ? std::max(m, GetSymPompa()->Nastawy->Pg) : m;
}

double TZHRVelmZad::MinHs()
{
    double m = GetHs(1);
    for (int i = 2; i <= 24; ++i)
        m = std::min(m, GetHs(i));
    return m;
}

QString TZHRVelmZad::SearchRefusal()
{
    // Exactly 2 m is still accepted.
    if (MinHs() < kMinHs)
        return QStringLiteral("Wysokość napływu miniejsza od 2 m\nŻadna pompa nie może być dobrana");
    return {};
}

void TZHRVelmZad::SetSymPompa(TZHRPompa* pump)
{
    // The old set's pumps are reset while it can still be reached; the simulator's Reset below
    // then deals with the new one.
    if (TZHRPompa* old = GetSymPompa(); old && old->GetZestCharData())
        old->GetZestCharData()->ResetPumps();
    TZHRZad::SetSymPompa(pump);
    static_cast<TZHRVelmZadSymulator*>(Symulator())->Reset();
}

// ---- cabinet ----

void TZHRVelmSzafa::Reset()
{
    Target = 0;
    // Equal times make every pump a tie, so rotation begins again from the lowest number.
    SwitchTime.fill(0);
}

// With switch times 0, 0.5 and 0.25 and only pump 1 running, Rotate(true, 1) starts pump 3 and
// stamps it with 1. Starts and stops share one stamp, so a pump just stopped is the last choice
// for the next start.
int TZHRVelmSzafa::Rotate(bool on, double t)
{
    TZestCharData* data = Sygnal->Data();
    if (!data)
        return 0;
    // Pumps are numbered from 1, hence the extra entry. New entries are 0 and the list never
    // shrinks here.
    if (SwitchTime.size() < data->TotalCount + 1)
        SwitchTime.resize(data->TotalCount + 1);
    int chosen = 0;
    double earliest = std::numeric_limits<double>::max();
    for (int k = 1; k <= data->TotalCount; ++k) {
        if (data->IsActive(k) != on && SwitchTime[k] < earliest) {
            earliest = SwitchTime[k];
            chosen = k;
        }
    }
    if (chosen == 0)
        return 0;
    data->SetActive(chosen, on);
    SwitchTime[chosen] = t;
    return chosen;
}

void TZHRVelmSzafa::Switch(double t)
{
    TZestCharData* data = Sygnal->Data();
    if (!data)
        return;
    // The indicator pass comes this way: only the count changes and the rotation times stay
    // untouched.
    if (data->GetCountMode()) {
        TZHRSzafa::Switch(t);
        return;
    }
    if (!Sygnal->Pump->GetKaskada()) {
        SpeedSwitch(t);
        return;
    }
    const double x = Sygnal->Value;
    const TZHRNastawy& n = *Sygnal->Pump->Nastawy;
    if (x < n.Pd && Sygnal->CanAdd())
        Rotate(true, t);
    else if (x >= n.Pd && x > n.Pg && Sygnal->CanRemove())
        Rotate(false, t);
}

void TZHRVelmSzafa::SpeedSwitch(double t)
{
    auto* data = qobject_cast<TZHRRegulCharData*>(Sygnal->Data());
    if (!data)
        return;
    // The count found at the start becomes the target, so the comparison below sees no difference
    // and no pump is rotated.
    if (t == 0) {
        Target = data->ActiveCount;
        data->RegPump = data->ActiveCount;
    }
    if (data->ActiveCount != Target) {
        const int n = data->ActiveCount;
        // The count returns to the last one followed, and n keeps the new one. Going from 1 to 3
        // calls Rotate(true, t) twice, and RegPump ends as the pump started second.
        data->ActiveCount = Target;
        if (n > Target) {
            for (int i = Target; i < n; ++i)
                if (const int k = Rotate(true, t))
                    data->RegPump = k;
        } else {
            for (int i = n; i < Target; ++i)
                Rotate(false, t);
        }
    }
    Target = data->ActiveCount;
}

void TZHRVelmSzafa::ComputeIndicators(TZHRPompa* pump)
{
    TZestCharData* data = pump->GetZestCharData();
    const bool countMode = data->GetCountMode();
    const int count = data->ActiveCount;
    QVector<bool> running;
    for (int k = 1; k <= data->TotalCount; ++k)
        running << data->IsActive(k);
    // The day starts with every pump ready, as for a set never simulated.
    data->SetCountMode(true);
    data->ActiveCount = data->TotalCount;
    TZHRSzafa::ComputeIndicators(pump);
    // The base pass has put back the full count it was given, so the caller's own count is
    // restored here.
    data->ActiveCount = count;
    if (countMode)
        return;
    // Back to the pumps the simulation had running.
    data->SetCountMode(false);
    for (int k = 1; k <= data->TotalCount; ++k)
        data->SetActive(k, running[k - 1]);
}

// ---- simulator ----

TZHRVelmSzafa* TZHRVelmZadSymulator::Szafa() const { return static_cast<TZHRVelmSzafa*>(Zad->Szafa()); }

void TZHRVelmZadSymulator::Reset()
{
    Timer->stop();
    ClearDay();
    Busy = false;
    Szafa()->Reset();
    if (Data())
        Data()->ResetPumps();
}

void TZHRVelmZadSymulator::Start()
{
    if (!Data())
        return;
    Reset();
    Zad->SetPodStan(zhrsSymulacja);
    // The first step is taken at once, without waiting for the timer.
    Timer->start();
    Step();
    Zad->RefreshForm();
}

void TZHRVelmZadSymulator::FirstSwitch()
{
    // Needed at each start, since an indicator pass leaves the signal on the last cascade it
    // worked out.
    Szafa()->Sygnal->SetPump(Set());
    Data()->FixedCount = Cascade();
    // Has to come before Switch, which would otherwise take the counting path.
    Data()->SetCountMode(false);
    Szafa()->Switch(0);
}

void TZHRVelmZadSymulator::NextSwitch() { Szafa()->Switch(Time); }
