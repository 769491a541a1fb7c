/*
 * Asks which area to print and offers the printer set-up on the caller's printer. The choice
 * travels as an index through SetArea before the dialog runs and Area after it. The printer is
 * only pointed to, so it has to outlive the dialog.
 */
#include "SiecZbPrintDialog.h"

#include "PrinterSetupDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSiecZbPrintDialog::TSiecZbPrintDialog(QPrinter* printer, QWidget* parent) : QDialog(parent), printer_(printer)
{
    setWindowTitle(QStringLiteral("Wydruk mapki sieci zbiorczej"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Obszar wydruku"), this);
    auto* radios = new QVBoxLayout(group);
    CalaMapka = new QRadioButton(QStringLiteral("Cała mapka"), group);
    ObszarZOkna = new QRadioButton(QStringLiteral("Obszar z okna"), group);
    radios->addWidget(CalaMapka);
    radios->addWidget(ObszarZOkna);
    CalaMapka->setChecked(true);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    QPushButton* setup = buttons->addButton(QStringLiteral("Właściwości..."), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A button with ActionRole neither accepts nor rejects, so this dialog stays open behind the
    // set-up.
    connect(setup, &QPushButton::clicked, this, [this] {
        TPrinterSetupDialog dialog(printer_, this);
        dialog.exec();
    });
    layout->addWidget(buttons);
}

int TSiecZbPrintDialog::Area() const
{
    return ObszarZOkna->isChecked() ? 1 : 0;
}

// Any index but 1 selects the whole plan, so SetArea(7) makes Area return 0. Checking one radio
// button clears the other, as they share a parent.
void TSiecZbPrintDialog::SetArea(int index)
{
    (index == 1 ? ObszarZOkna : CalaMapka)->setChecked(true);
}
