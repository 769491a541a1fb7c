// The sewer network on a generated tree of 5,000 elements: one whole
// calculation (both passes, every characteristic anew) and one full paint
// of the plan on a 1600 x 1000 image. Prints the times; the calculation
// should stay well under a second.
#include "SewerBuild.h"
#include "SewerNetwork.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "SpecDrawData.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int Elements = 5000;

TSiecZbZad& Network()
{
    static TSiecZbZad* task = [] {
        auto* t = new TSiecZbZad;
        BuildSewerNetwork(*t, GenerateSewerPlan(Elements));
        return t;
    }();
    return *task;
}

void BM_Calculate(benchmark::State& state)
{
    TSiecZbZad& task = Network();
    for (auto _ : state) {
        // Every characteristic anew, as after loading the task.
        task.SetRzOdn(task.RzOdn() + 0.001);
        task.Calculate();
    }
    state.counters["elements"] = task.GetElementCount();
    state.counters["results"] = task.HasResults();
}
BENCHMARK(BM_Calculate)->Unit(benchmark::kMillisecond);

void BM_Paint(benchmark::State& state)
{
    TSiecZbZad& task = Network();
    task.Calculate();
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        TSpecDrawData dd;
        dd.Canvas = &painter;
        dd.SetMapping(task.PlanWorldRect(), image.rect());
        task.Paint(dd);
    }
}
BENCHMARK(BM_Paint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the labels
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
