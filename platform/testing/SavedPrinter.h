#pragma once
// The program printer's output as it was, put back when the guard goes: a
// test prints where it likes and the next test finds the printer as it was.
#include "QRPrinter.h"

#include <QPrinter>

struct TSavedPrinter {
    QPrinter::OutputFormat format = QRProgramPrinter().outputFormat();
    QString file = QRProgramPrinter().outputFileName(), name = QRProgramPrinter().printerName();
    ~TSavedPrinter()
    {
        QRProgramPrinter().setOutputFileName(file);
        QRProgramPrinter().setOutputFormat(format);
        if (format == QPrinter::NativeFormat)
            QRProgramPrinter().setPrinterName(name);
    }
};
