// The pump search at catalogue scale: 20 makers of 2,000 pumps each (or as
// many makers as TARSIL_BENCH_MAKERS says), written once by the sample data
// generator into the build folder. A bare scan that
// opens every pump table and reads every curve record, one search over all
// makers, and saving and loading a list of 1,000 pumps of the sample makers
// the build writes. The search
// prints its ratio to the scan, the process's peak memory and the memory of
// the table images and parsed curve records kept for the next search.
// BM_FourSearches runs four duty points one after another in one process,
// each task keeping its pumps; run it alone for its peak memory.
// BM_ManySearches searches them in turn 1,000 times and prints the resident
// memory every 50 searches. BM_FreshSearch starts a process of its own for
// each measurement, loads the makers as the program's start-up does and
// times the first search of the session and the one after another duty
// point; run it with BM_BareScan for its ratio to the scan.
#include "ComponentStream.h"
#include "DbfFile.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "KeptMemory.h"
#include "ProcessMemory.h"
#include "ProducerScan.h"
#include "Settings.h"
#include "curvekinds/CurveCache.h"
#include "SystemCurveSel.h"
#include "areas/ObszCharMgrU.h"
#include "databases/DBPompy.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "pump/PumpList.h"
#include "search/FiltryPomp.h"
#include "search/StdZadSzukPomp.h"
#include "search/ZadPompSzuk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kPumpsPerMaker = 2000;

int MakerCount()
{
    static const int makers = qEnvironmentVariableIntValue("TARSIL_BENCH_MAKERS") > 0
                                  ? qEnvironmentVariableIntValue("TARSIL_BENCH_MAKERS")
                                  : 20;
    return makers;
}
constexpr int kListPumps = 1000;

double PeakMemoryMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;   // kB on Linux
}

// The generator runs as its own process, so that its memory does not count.
QString DataFolder()
{
    const QString root = QStringLiteral(TARSIL_BINARY_DIR "/bench-data-%1x%2").arg(MakerCount()).arg(kPumpsPerMaker);
    const QString stamp = root + QStringLiteral("/done");
    if (!QFile::exists(stamp)) {
        QDir(root).removeRecursively();
        const int rc = QProcess::execute(QStringLiteral(TARSIL_MKDATA),
                                         {"--app-dir", root + "/app", "--data-dir", root + "/data", "--scale",
                                          QString::number(MakerCount()), QString::number(kPumpsPerMaker)});
        if (rc != 0)
            qFatal("mkdata failed (%d)", rc);
        QFile(stamp).open(QIODevice::WriteOnly);
    }
    return root + QStringLiteral("/data");
}

TIniFile& Settings()
{
    static TIniFile settings{QString()};
    return settings;
}

// The makers of folder with a pump database, scanned into the program's list.
QList<TProducent*> ScanPumpMakers(const QString& folder)
{
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    FlowUnit = 1;
    JvwIni = &Settings();
    const int before = Producenci.Count();
    ScanProducers(folder, Producenci);
    QList<TProducent*> makers;
    for (int i = before; i < Producenci.Count(); ++i)
        if (Producenci.GetProducent(i)->HasBase(QStringLiteral("PUMPS")))
            makers << Producenci.GetProducent(i);
    return makers;
}

// The makers of 2,000 pumps, the only active ones.
const QList<TProducent*>& ScaledMakers()
{
    static const QList<TProducent*> makers = ScanPumpMakers(DataFolder());
    for (int i = 0; i < Producenci.Count(); ++i)
        Producenci.GetProducent(i)->SetActive(makers.contains(Producenci.GetProducent(i)));
    return makers;
}

// The makers of the sample data folder the build writes.
const QList<TProducent*>& SampleMakers()
{
    static const QList<TProducent*> makers = ScanPumpMakers(QStringLiteral(TARSIL_BINARY_DIR "/data"));
    return makers;
}

// Mean seconds of one iteration of each benchmark, for the summary.
struct TMeans {
    double scan = 0, search = 0, dutySearch = 0, save = 0, load = 0;
    double four[4] = {};
    int fourKept[4] = {};
    double fourHeapMB[4] = {};   // heap in use after each search
    double fourHeldMB[4] = {};   // heap held from the system after each search
    double fourMappedMB[4] = {};   // of the heap in use, the blocks mapped on their own
    double fourPeakMB[4] = {};   // the process's peak after each search
} means;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Runs body once per iteration and gives the mean seconds of one.
template <class F>
double Timed(benchmark::State& state, F body)
{
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    return runs ? total / runs : 0;
}

void BM_BareScan(benchmark::State& state)
{
    const QList<TProducent*>& makers = ScaledMakers();
    qint64 records = 0;
    means.scan = Timed(state, [&] {
        records = 0;
        double sum = 0;
        for (TProducent* maker : makers) {
            TDBPompy db(nullptr, maker);
            for (db.GetA()->First(); !db.Eof(); db.Next()) {
                db.Prepare();
                for (db.FirstH(); !db.EofH(); db.NextH()) {
                    TDataSet* h = db.GetH();
                    for (int f = 0; f < h->FieldCount(); ++f)
                        sum += h->Fields(f)->DataType() == ftString ? h->Fields(f)->AsString().size()
                                                                      : h->Fields(f)->AsFloat();
                    ++records;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    });
    state.counters["curve_records"] = double(records);
    state.counters["makers"] = double(makers.size());
}

// The search keeps its pumps until the next run, as a window would show them.
void BM_Search(benchmark::State& state)
{
    ScaledMakers();
    TZadSzukPomp task;
    // H = 4 + 0.02 q^2 through 20 m3/h and 12 m, +-10 % on the flow: about
    // 600 of the 40,000 pumps are kept.
    task.SetCharSel(new TSystemCurveSel(20, 12, 0.1, 4));
    task.WeightDelta = 0.2;
    task.WeightEta = 0.8;
    means.search = Timed(state, [&] { task.Search(); });
    state.counters["kept"] = task.PumpList.Count();
    state.counters["rows"] = task.RowsDone;
    state.counters["peak_MB"] = PeakMemoryMB();
}

// The duty-point search over the same makers: Q 20 m3/h, H 12 m, static
// head 4 m, +-10 % on the flow and a head window wide enough to leave the
// flow as the deciding test; its flow-range test runs before any curve.
// The generated pumps' allowed flow ends short of where their curves cross
// this system curve, so every evaluated pump is rejected: the benchmark
// times the rejections.
void BM_DutySearch(benchmark::State& state)
{
    ScaledMakers();
    TStdZadSzukPomp task;
    task.SetQw(20);
    task.SetHw(12);
    task.SetHg(4);
    task.SetQMinTol(0.9);
    task.SetQMaxTol(1.1);
    task.SetHMinTol(0.01);
    task.SetHMaxTol(100);
    task.SetRegNZezw(true);
    means.dutySearch = Timed(state, [&] { task.Search(); });
    state.counters["kept"] = task.PumpList.Count();
    state.counters["rows"] = task.RowsDone;
    state.counters["peak_MB"] = PeakMemoryMB();
}

// Duty points (Q m3/h, H m) of a user moving the duty point, +-10 % on the
// flow.
std::unique_ptr<TZadSzukPomp> DutyTask(int i)
{
    constexpr double kDuty[4][2] = {{20, 12}, {25, 15}, {30, 20}, {15, 10}};
    auto task = std::make_unique<TZadSzukPomp>();
    task->SetCharSel(new TSystemCurveSel(kDuty[i % 4][0], kDuty[i % 4][1], 0.1, 4));
    task->WeightDelta = 0.2;
    task->WeightEta = 0.8;
    return task;
}

// The four duty points one after another; the tasks keep their pumps to the
// end, as open windows would.
void BM_FourSearches(benchmark::State& state)
{
    ScaledMakers();
    for (auto _ : state) {
        std::vector<std::unique_ptr<TZadSzukPomp>> tasks;
        for (int i = 0; i < 4; ++i) {
            auto& task = tasks.emplace_back(DutyTask(i));
            const auto start = std::chrono::steady_clock::now();
            task->Search();
            means.four[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            means.fourKept[i] = task->PumpList.Count();
            const struct mallinfo2 heap = mallinfo2();
            means.fourHeapMB[i] = double(heap.uordblks + heap.hblkhd) / (1 << 20);
            means.fourHeldMB[i] = double(heap.arena + heap.hblkhd) / (1 << 20);
            means.fourMappedMB[i] = double(heap.hblkhd) / (1 << 20);
            means.fourPeakMB[i] = PeakMemoryMB();
        }
        state.counters["peak_MB"] = PeakMemoryMB();
    }
    for (int i = 0; i < 4; ++i)
        state.counters["kept" + std::to_string(i + 1)] = means.fourKept[i];
}

// Resident memory of the process now.
double ResidentMB()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "re")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int SearchCount()
{
    const int count = qEnvironmentVariableIntValue("TARSIL_BENCH_SEARCHES");
    return count > 0 ? count : 1000;
}

// Resident memory after the first searches and every 50th.
std::vector<std::pair<int, double>> manyResident;

// A user moving the duty point again and again in four open windows: the
// four tasks are searched in turn, each keeping the pumps of its last
// search, TARSIL_BENCH_SEARCHES times (1,000 when unset).
void BM_ManySearches(benchmark::State& state)
{
    ScaledMakers();
    for (auto _ : state) {
        std::vector<std::unique_ptr<TZadSzukPomp>> tasks;
        for (int i = 0; i < 4; ++i)
            tasks.push_back(DutyTask(i));
        manyResident.clear();
        for (int n = 1; n <= SearchCount(); ++n) {
            tasks[(n - 1) % 4]->Search();
            if (n <= 4 || n % 50 == 0)
                manyResident.emplace_back(n, ResidentMB());
        }
    }
    state.counters["searches"] = SearchCount();
    state.counters["resident_MB"] = manyResident.empty() ? 0 : manyResident.back().second;
    state.counters["peak_MB"] = PeakMemoryMB();
}

// The fresh process's side of BM_FreshSearch: the makers loaded as the
// program loads them at start-up, then the first search of the session and
// the search after another duty point, each timed; prints both in ms.
int FreshSearch()
{
    HookFilterGroups();
    HookWorkingAreas();
    ScaledMakers();
    std::unique_ptr<TZadSzukPomp> tasks[2] = {DutyTask(0), DutyTask(1)};
    double ms[2] = {};
    for (int i = 0; i < 2; ++i) {
        const auto start = std::chrono::steady_clock::now();
        tasks[i]->Search();
        ms[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("%.3f %.3f\n", ms[0], ms[1]);
    return 0;
}

// Each measurement in a process of its own, as a user meets it: the first
// search right after the makers are loaded and the search after another
// duty point. The figures of every run are printed at the end.
std::vector<double> freshFirst, freshOther;

void BM_FreshSearch(benchmark::State& state)
{
    DataFolder();   // written before any process reads it
    for (auto _ : state) {
        QProcess fresh;
        fresh.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fresh-search")});
        double first = 0, other = 0;
        if (!fresh.waitForFinished(-1) || fresh.exitCode() != 0
            || std::sscanf(fresh.readAllStandardOutput().constData(), "%lf %lf", &first, &other) != 2)
            qFatal("the fresh search process failed: %s", fresh.readAllStandardError().constData());
        freshFirst.push_back(first);
        freshOther.push_back(other);
    }
    state.counters["first_ms"] = Median(freshFirst);
    state.counters["other_duty_ms"] = Median(freshOther);
}

// The pumps of the sample makers in turn, each with its own copy of its
// rows, until the list holds kListPumps.
void FillList(TPumpList& list)
{
    if (SampleMakers().isEmpty())   // nothing to fill with: build the sample_data target first
        qFatal("no pump makers in %s", TARSIL_BINARY_DIR "/data");
    while (list.Count() < kListPumps) {
        for (TProducent* maker : SampleMakers()) {
            TDBPompy db(nullptr, maker);
            for (db.GetA()->First(); !db.Eof() && list.Count() < kListPumps; db.Next()) {
                if (TPompa* pump = CreatePumpFromDB(nullptr, &db)) {
                    pump->AttachDBCopy(&db);
                    list.Add(pump);
                }
            }
        }
    }
}

const QString& ListFile()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("bufor.lpm"));
    return path;
}

void BM_ListSave(benchmark::State& state)
{
    TPumpList list;
    FillList(list);
    means.save = Timed(state, [&] { list.SaveToFile(ListFile()); });
    state.counters["pumps"] = list.Count();
    state.counters["bytes"] = double(QFile(ListFile()).size());
}

void BM_ListLoad(benchmark::State& state)
{
    {
        TPumpList list;
        FillList(list);
        list.SaveToFile(ListFile());
    }
    // Each list is freed after its load is timed.
    int count = 0;
    double total = 0;
    for (auto _ : state) {
        TPumpList list;
        const auto start = std::chrono::steady_clock::now();
        list.LoadFromFile(ListFile());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        count = list.Count();
    }
    means.load = state.iterations() ? total / double(state.iterations()) : 0;
    state.counters["pumps"] = count;
    state.counters["peak_MB"] = PeakMemoryMB();
}

} // namespace

BENCHMARK(BM_BareScan)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DutySearch)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FourSearches)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ManySearches)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FreshSearch)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_ListSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLoad)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProcessMemory::Configure();   // as the program does
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--fresh-search") == 0)
        return FreshSearch();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double scan = means.scan > 0 ? means.scan : 1;
    std::printf("bare scan %.1f ms, search %.1f ms, search/scan %.2f, duty-point search %.1f ms, "
                "duty/scan %.2f, peak memory %.0f MB, kept table images %.0f MB, "
                "kept curve records %.1f of %.0f MB, both within %.0f MB, "
                "list of %d pumps: save %.1f ms + load %.1f ms = %.1f ms\n",
                means.scan * 1e3, means.search * 1e3, means.search / scan, means.dutySearch * 1e3,
                means.dutySearch / scan, PeakMemoryMB(), double(TDbfFile::KeptImageBytes()) / (1 << 20),
                double(TCurveCache::Bytes()) / (1 << 20), double(TCurveCache::Budget()) / (1 << 20),
                double(KeptMemory::SharedBudget()) / (1 << 20),
                kListPumps, means.save * 1e3, means.load * 1e3, (means.save + means.load) * 1e3);
    if (means.four[0] > 0)
        std::printf("four searches: %.1f / %.1f / %.1f / %.1f ms, kept %d / %d / %d / %d, "
                    "heap in use after each %.0f / %.0f / %.0f / %.0f MB (mapped blocks %.0f / %.0f / %.0f / %.0f), "
                    "heap held %.0f / %.0f / %.0f / %.0f MB, peak %.0f / %.0f / %.0f / %.0f MB\n",
                    means.four[0] * 1e3, means.four[1] * 1e3, means.four[2] * 1e3, means.four[3] * 1e3,
                    means.fourKept[0], means.fourKept[1], means.fourKept[2], means.fourKept[3], means.fourHeapMB[0],
                    means.fourHeapMB[1], means.fourHeapMB[2], means.fourHeapMB[3], means.fourMappedMB[0],
                    means.fourMappedMB[1], means.fourMappedMB[2], means.fourMappedMB[3], means.fourHeldMB[0],
                    means.fourHeldMB[1], means.fourHeldMB[2], means.fourHeldMB[3], means.fourPeakMB[0],
                    means.fourPeakMB[1], means.fourPeakMB[2], means.fourPeakMB[3]);
    if (!manyResident.empty()) {
        std::printf("resident memory over %d searches (search: MB):", SearchCount());
        for (const auto& [n, mb] : manyResident)
            std::printf(" %d: %.0f", n, mb);
        std::printf("\n");
    }
    if (!freshFirst.empty()) {
        std::printf("fresh process, first search: median %.1f ms (", Median(freshFirst));
        for (double ms : freshFirst)
            std::printf(" %.1f", ms);
        std::printf(" )%s, after another duty point: median %.1f ms (", means.scan > 0 ? qPrintable(QStringLiteral(", %1 x the bare scan").arg(Median(freshFirst) / (means.scan * 1e3), 0, 'f', 2)) : "", Median(freshOther));
        for (double ms : freshOther)
            std::printf(" %.1f", ms);
        std::printf(" )\n");
    }
    benchmark::Shutdown();
    return 0;
}
