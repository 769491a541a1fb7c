// The pressure-set task on the generated sample data: the control
// calculation of the sample day's found sets (cascade variants, set-points,
// indicators) and one simulated day (289 steps of 5 minutes) of a cascade
// set, headless. Both stay well under a second.
#include "SampleDay.h"
#include "SampleMakers.h"
#include "ZHRPompa.h"
#include "ZHRSzafa.h"
#include "ZHRZadSymulator.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A task of the sample day with its sets found; null without sample data.
std::unique_ptr<TZHRZad> SearchedTask()
{
    // The simulator's timer wants an application object, even unused.
    static int argc = 1;
    static char name[] = "zhr_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (!LoadSampleMakers())
        return nullptr;
    auto task = std::make_unique<TZHRZad>();
    SetSampleDay(*task);
    task->Prepare();
    task->Search();
    return task;
}

void BM_ControlCalculation(benchmark::State& state)
{
    std::unique_ptr<TZHRZad> task = SearchedTask();
    if (!task || task->GetPompaCount() == 0) {
        state.SkipWithError("no sample sets");
        return;
    }
    const int found = task->GetPompaCount();
    for (auto _ : state) {
        state.PauseTiming();
        while (task->GetPompaCount() > found)
            task->PumpList.Delete(task->GetPompaCount() - 1);
        state.ResumeTiming();
        task->AddCascadeVariants({});
        task->Szafa()->ComputeAllSetpoints({});
        task->Szafa()->ComputeAllIndicators({});
    }
    state.counters["sets"] = task->GetPompaCount();
}
BENCHMARK(BM_ControlCalculation)->Unit(benchmark::kMillisecond);

void BM_SimulatedDay(benchmark::State& state)
{
    std::unique_ptr<TZHRZad> task = SearchedTask();
    if (!task || task->GetPompaCount() == 0) {
        state.SkipWithError("no sample sets");
        return;
    }
    task->AddCascadeVariants({});
    task->Szafa()->ComputeAllSetpoints({});
    task->SetSymPompa(task->GetZHRPompa(task->GetPompaCount() - 1));
    for (auto _ : state) {
        task->Symulator()->Start();
        int steps = 0;
        while (task->GetPodStan() == zhrsSymulacja) {
            task->Symulator()->Step();
            ++steps;
        }
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_SimulatedDay)->Unit(benchmark::kMillisecond);

} // namespace
