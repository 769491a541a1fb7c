// The way of "Drukuj" to its dialog on the program's printer: the print
// service asked for its printers, the program's printer made, the check
// that it can print, and the job's own printer (all that runs before the
// PDF file dialog shows). Timed once as a run's first "Drukuj", then
// repeated. CUPS_SERVER naming a server that does not answer (a port that
// takes connections and never replies) shows a machine without a print
// server; without it the system's own print service answers.
//
// A station report's "Drukuj" (the "Raport" tab and the report preview)
// goes the same way after building the report again from its task: timed on
// a SEDRIN station of the generated sample data with a pump chosen, up to
// the dialog with the file chosen already, then the real way to the file
// dialog shown (no file chosen yet), which is then cancelled; a whole print
// (pages painted into the file as well) beside them for scale.
#include "PPS_SedvRapU.h"
#include "PPS_SedvZad.h"
#include "PrintSystem.h"
#include "QRPrinter.h"
#include "SampleMakers.h"
#include "SedvSampleStation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void MakeApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "print_dialog_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the run, as the program's
}

// Printing to the PDF file named (none: asked for).
void ChooseFile(const QString& file)
{
    QPrinter& printer = QRProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

// One way to the dialog; the file is chosen already, so no dialog waits.
void WayToThePrintDialog(const QString& file)
{
    benchmark::DoNotOptimize(SystemPrinters());
    benchmark::DoNotOptimize(QRPrinterProblem(QRProgramPrinter()));
    ChooseFile(file);
    {
        const TQRPrintJob job(QStringLiteral("Próba"));
        benchmark::DoNotOptimize(job.Printer().resolution());
    }
    QFile::remove(file);
}

void Run(benchmark::State& state)
{
    MakeApplication();
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wydruk.pdf"));
    for (auto _ : state)
        WayToThePrintDialog(file);
}

void BM_FirstDrukuj(benchmark::State& state) { Run(state); }
void BM_RepeatedDrukuj(benchmark::State& state) { Run(state); }

// The station and its report, made once for the run.
struct TStation {
    TStation()
    {
        DesignSampleStation(task);
        report.SetZadanie(&task);
    }
    TPPS_SedvZad task;
    TPPS_SedvRap report;
};

TStation* Station(benchmark::State& state)
{
    MakeApplication();
    if (!LoadSampleMakers()) {
        state.SkipWithError("no sample data folder");
        return nullptr;
    }
    static TStation station;
    if (!station.task.GetSelectedPompa()) {
        state.SkipWithError("no pump chosen on the sample data");
        return nullptr;
    }
    return &station;
}

// A report's "Drukuj" up to where the file dialog would show.
void WayToTheFileDialog(TPPS_SedvRap& report, const QString& file)
{
    report.Generate();
    WayToThePrintDialog(file);
}

void RunWay(benchmark::State& state)
{
    TStation* station = Station(state);
    if (!station)
        return;
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("raport.pdf"));
    for (auto _ : state)
        WayToTheFileDialog(station->report, file);
}

void BM_StationReportFirstDrukuj(benchmark::State& state) { RunWay(state); }
void BM_StationReportRepeatedDrukuj(benchmark::State& state) { RunWay(state); }

void BM_StationReportWholePrint(benchmark::State& state)
{
    TStation* station = Station(state);
    if (!station)
        return;
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("raport.pdf"));
    for (auto _ : state) {
        ChooseFile(file);
        station->report.Print();
        QFile::remove(file);
    }
}

// Seconds from "Drukuj" to the file dialog shown; the dialog is then
// cancelled, which ends the print.
double SecondsToTheShownDialog(TPPS_SedvRap& report)
{
    ChooseFile(QString());
    QElapsedTimer clock;
    double seconds = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        seconds = clock.nsecsElapsed() / 1e9;
        dialog->reject();
    });
    watch.start(1);
    clock.start();
    try {
        benchmark::DoNotOptimize(QRPrinterProblem(QRProgramPrinter()));
        report.Print();
    } catch (const EPrintCancelled&) {
    }
    return seconds;
}

void BM_StationReportDrukujToTheShownDialog(benchmark::State& state)
{
    TStation* station = Station(state);
    if (!station)
        return;
    for (auto _ : state) {
        const double seconds = SecondsToTheShownDialog(station->report);
        if (seconds < 0) {
            state.SkipWithError("the file dialog never showed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

} // namespace

// Registered in this order, so that the first is the run's first.
BENCHMARK(BM_FirstDrukuj)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedDrukuj)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StationReportFirstDrukuj)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StationReportRepeatedDrukuj)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StationReportWholePrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StationReportDrukujToTheShownDialog)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
