#pragma once
// Answers the program's printer set-up as a user who prints to a PDF file.
#include "ModalAnswers.h"
#include "PrinterSetupDialog.h"
#include "QRPrinter.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <gtest/gtest.h>

inline TModalAnswers::TAnswer PrintToPdf(const QString& pdf)
{
    return [pdf](QWidget* w) {
        auto* setup = qobject_cast<TPrinterSetupDialog*>(w);
        ASSERT_NE(setup, nullptr);
        setup->PrinterCombo->setCurrentIndex(setup->PrinterCombo->count() - 1);
        setup->PdfFileEdit->setText(pdf);
        setup->accept();
    };
}

// The program's printer as it was when the guard was made, put back when it
// goes: a test that prints to a PDF file leaves the next one the printer it
// found.
class TKeptProgramPrinter {
public:
    TKeptProgramPrinter()
        : format_(QRProgramPrinter().outputFormat()), file_(QRProgramPrinter().outputFileName())
    {
    }
    ~TKeptProgramPrinter()
    {
        QRProgramPrinter().setOutputFileName(file_);
        QRProgramPrinter().setOutputFormat(format_);
    }
    TKeptProgramPrinter(const TKeptProgramPrinter&) = delete;
    TKeptProgramPrinter& operator=(const TKeptProgramPrinter&) = delete;

private:
    QPrinter::OutputFormat format_;
    QString file_;
};
