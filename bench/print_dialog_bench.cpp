// The way of "Drukuj" to its dialog on the program's printer: the print
// service asked for its printers, the program's printer made, the check
// that it can print, and the job's own printer (all that runs before the
// PDF file dialog shows). Timed once as a run's first "Drukuj", then
// repeated. CUPS_SERVER naming a server that does not answer (a port that
// takes connections and never replies) shows a machine without a print
// server; without it the system's own print service answers.
#include "PrintSystem.h"
#include "QRPrinter.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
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

// One way to the dialog; the file is chosen already, so no dialog waits.
void WayToThePrintDialog(const QString& file)
{
    benchmark::DoNotOptimize(SystemPrinters());
    QPrinter& printer = QRProgramPrinter();
    benchmark::DoNotOptimize(QRPrinterProblem(printer));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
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

} // namespace

// Registered in this order, so that the first is the run's first.
BENCHMARK(BM_FirstDrukuj)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedDrukuj)->Unit(benchmark::kMillisecond);
