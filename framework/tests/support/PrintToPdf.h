#pragma once
// Answers the program's printer set-up as a user who prints to a PDF file.
#include "ModalAnswers.h"
#include "PrinterSetupDialog.h"
#include <QComboBox>
#include <QLineEdit>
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
