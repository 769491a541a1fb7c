// Half an hour (901 steps of 2 s) of each of the four Velm simulations,
// headless, on a pump of the sample data the build writes: each window
// must take well under a second.
#include "Stud_ZbCisnVelmZad.h"
#include "Stud_ZbOtwVelmZad.h"
#include "ZbiorVelmCisnZad.h"
#include "VelmSetups.h"
#include "ZbiorVelmOtwZad.h"
#include "hydraulics/ElemUnit.h"
#include "pump/Pompa.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

TIniFile settings{QString()};

void SetTankUnderLowLevelControl(TZbiorVelmAbstrZad& task)
{
    SetTank(task);
    SetSuctionTank(task);
}

// The pressure tank with a pipeline behind it, so that the outflow is solved
// at every step.
void SetPressureTank(TStudZbiorVelmAbstrZad& task, double tee)
{
    task.SetRz_Troj(tee);
    task.SetP0_ZbCisn_MPa(0.05);
    task.SetP_ZalCisn_MPa(0.1);
    task.SetP_WylCisn_MPa(0.15);
    auto* elem = new TStdElem;
    elem->SetNazwa(QStringLiteral("Zawór"));
    elem->SetLambdaVal(20);
    elem->Setl(1);
    elem->Setd(0.032);
    task.GetKop_ZaZb()->ElList()->Add(elem);
}

// setUp before the search, run before the simulation (the chosen pump
// stays chosen whatever it changes).
template <class T>
void RunWindow(benchmark::State& state, const std::function<void(T&)>& setUp,
               const std::function<void(T&)>& run = {})
{
    ScanSampleMakers(QStringLiteral(TARSIL_BINARY_DIR "/data"), &settings);
    T task;
    setUp(task);
    task.Search();
    if (task.GetPompaCount() == 0) {
        state.SkipWithError("no pump found in the sample data");
        return;
    }
    task.SetNumerWybranejPompy(0);
    if (run)
        run(task);
    TStudZbVelmSymul& sym = *task.GetSymul();
    sym.NotifyTask = false;
    sym.SetSpeed(0); // stepped here, never by the timer
    int steps = 0;
    for (auto _ : state) {
        sym.Start();
        steps = 0;
        while (sym.IsRunning()) {
            sym.Step();
            ++steps;
        }
    }
    state.counters["steps"] = steps;
}

void WellToPressureTank(benchmark::State& state)
{
    RunWindow<TStud_ZbCisnVelmZad>(state, &SetWell,
                                   [](TStud_ZbCisnVelmZad& t) { SetPressureTank(t, 120); });
}

void WellToOpenTank(benchmark::State& state)
{
    RunWindow<TStud_ZbOtwVelmZad>(state, [](TStud_ZbOtwVelmZad& t) {
        SetWell(t);
        t.SetQz(2);
        t.SetA_zb(2);
        t.SetB_zb(2);
        t.SetPoziomMin(1);
        t.SetPoziomMax(1.5);
        t.SetSterZb2(true);
    });
}

void TankToPressureTank(benchmark::State& state)
{
    RunWindow<TZbiorVelmCisnZad>(state, &SetTankUnderLowLevelControl,
                                 [](TZbiorVelmCisnZad& t) { SetPressureTank(t, 102); });
}

void TankToOpenTank(benchmark::State& state)
{
    RunWindow<TZbiorVelmOtwZad>(state, [](TZbiorVelmOtwZad& t) {
        SetTankUnderLowLevelControl(t);
        t.SetQz2(5);
        t.SetA_zb2(2);
        t.SetB_zb2(2);
        t.SetPozZ2min(1);
        t.SetPozZ2max(1.5);
        t.SetSterZb2(true);
    });
}

} // namespace

BENCHMARK(WellToPressureTank)->Unit(benchmark::kMillisecond);
BENCHMARK(WellToOpenTank)->Unit(benchmark::kMillisecond);
BENCHMARK(TankToPressureTank)->Unit(benchmark::kMillisecond);
BENCHMARK(TankToOpenTank)->Unit(benchmark::kMillisecond);
