// One simulated hour of a Kvz sewage station (360 steps of 10 s) painted
// off-screen as the simulation page paints it: after each step the newest
// segments of the three charts and the tank with its pumps. The page
// must keep up with its fastest speed, so an hour should take well under
// a second.
#include "PPS_KvzSymul.h"
#include "WetWellChart.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void SetUpStation(TPPS_KvzZad& task)
{
    task.TypZbStr = QStringLiteral("Stal1400");
    task.Qs = 10;
    task.SetHmin(0.5);
    task.HRet = 0.3;
    task.Halarm = 0.3;
    const double qc[] = {12, 20, 27};
    TKvzDuty* duties[] = {&task.Duty1, &task.Duty2, &task.Duty3};
    for (int n = 0; n < 3; ++n) {
        duties[n]->Pump.Q = qc[n] / (n + 1);
        duties[n]->Pump.Qc = qc[n];
    }
}

void BM_KvzHourPainted(benchmark::State& state)
{
    TPPS_KvzZad task;
    SetUpStation(task);
    TPPS_KvzSymul station(task);
    TWetWellSim& sim = station.Sim();
    QImage charts(700, 450, QImage::Format_RGB32), tank(200, 400, QImage::Format_RGB32);
    const QRect box = tank.rect();
    TWetWellTankPictures pictures;
    pictures.empty = QImage(box.size(), QImage::Format_RGB32);
    pictures.empty.fill(Qt::white);
    pictures.full = QImage(box.size(), QImage::Format_RGB32);
    pictures.full.fill(kWaterColour);
    pictures.running = pictures.stopped = QImage(24, 24, QImage::Format_ARGB32);
    pictures.running.fill(Qt::red);
    const TWetWellChartOptions options;
    for (auto _ : state) {
        QPainter chartPainter(&charts), tankPainter(&tank);
        LayoutWetWellCharts(sim, charts.rect(), chartPainter.fontMetrics());
        sim.InflowPercent = 150;
        sim.UpdateScales();
        sim.Start();
        PaintWetWellCharts(chartPainter, sim, options);
        int steps = 0;
        while (sim.Step()) {
            if (sim.StoredSamples() > 1)
                PaintWetWellSample(chartPainter, sim, options, sim.StoredSamples() - 1);
            PaintWetWellTank(tankPainter, box, sim, pictures, station.PumpPlaces(box));
            ++steps;
        }
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_KvzHourPainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
