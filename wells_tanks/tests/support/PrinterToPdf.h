#pragma once
// Where the program's printer writes while a test prints.
#include "QRPrinter.h"

#include <QPrinter>
#include <QString>

class TPrinterToPdf {
public:
    explicit TPrinterToPdf(const QString& pdf) : old_(QRProgramPrinter().outputFileName())
    {
        QRProgramPrinter().setOutputFileName(pdf);
    }
    ~TPrinterToPdf() { QRProgramPrinter().setOutputFileName(old_); }

private:
    QString old_;
};
