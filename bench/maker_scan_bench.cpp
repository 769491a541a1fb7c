// The start-up's scan of the makers' descriptions at catalogue scale: the
// folder search_bench writes (TARSIL_BENCH_MAKERS makers of 2,000 pumps, 20
// when unset; run search_bench once to write it), scanned as the program
// does before its main window shows, with the hooks the program sets. The
// table images are not kept between scans, so each scan reads its files as
// the first one of a process does.
#include "DbfFile.h"
#include "IniFile.h"
#include "ProducerScan.h"
#include "Settings.h"
#include "areas/ObszCharMgrU.h"
#include "makers/Producenci.h"
#include "search/FiltryPomp.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QString DataFolder()
{
    const int makers = qEnvironmentVariableIntValue("TARSIL_BENCH_MAKERS");
    const QString root = QStringLiteral(TARSIL_BINARY_DIR "/bench-data-%1x2000").arg(makers > 0 ? makers : 20);
    if (!QFile::exists(root + QStringLiteral("/done")))
        qFatal("no scaled data in %s: run search_bench first", qPrintable(root));
    return root + QStringLiteral("/data");
}

void BM_MakerScan(benchmark::State& state)
{
    const QString folder = DataFolder();
    TIniFile settings{QString()};
    JvwIni = &settings;
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    HookFilterGroups();
    HookWorkingAreas();
    TDbfFile::SetKeptImageBudget(0);
    int makers = 0;
    for (auto _ : state) {
        TProducenci list;
        ScanProducers(folder, list);
        makers = list.Count();
    }
    JvwIni = nullptr;
    state.counters["makers"] = makers;
}

// One maker's pump description (about 100 KB, 5,400 lines) read as an INI file.
void BM_PumpDescription(benchmark::State& state)
{
    const QString path = DataFolder() + QStringLiteral("/SKALA001/pompy.ini");
    for (auto _ : state) {
        TIniFile ini(path);
        benchmark::DoNotOptimize(ini.ReadSections().size());
    }
}

} // namespace

BENCHMARK(BM_MakerScan)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PumpDescription)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
