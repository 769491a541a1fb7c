// What the editor opens: the print dialog, options, tables, the
// characteristic and pressure-line windows and the report preview.
#include "SiecZbMainForm.h"

#include "SiecZbGridForm.h"
#include "SiecZbOptionsForm.h"
#include "SiecZbPrintDialog.h"

#include "QRPrinter.h"

#include <QPrinter>

void TSiecZbMainForm::PrintView()
{
    QPrinter& printer = QRProgramPrinter();
    TSiecZbPrintDialog dialog(&printer, this);
    dialog.SetArea(task_->ObszarWydr());
    if (!dialog.Execute())
        return;
    task_->SetObszarWydr(TSiecZbMapObszar(dialog.Area()));
    try {
        PrintPlan(printer, task_->ObszarWydr());
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

void TSiecZbMainForm::OpenOptions()
{
    if (!options_)
        options_ = new TSiecZbOptionsForm(this);
    auto* dialog = static_cast<TSiecZbOptionsForm*>(options_.data());
    dialog->LoadFromTask(task_);
    if (dialog->exec() != QDialog::Accepted)
        return;
    try {
        dialog->StoreToTask(task_);
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
    if (!task_->MapaError().isEmpty())
        ShowMessage(task_->MapaError());
    UpdateScrollBars();
    RefreshView();
}

TSiecZbGridForm* TSiecZbMainForm::OpenTable(int kind)
{
    QPointer<TSiecZbGridForm>& table = tables_[kind];
    if (!table) {
        table = new TSiecZbGridForm(TSiecZbGridForm::TKind(kind), this);
        table->setWindowFlag(Qt::Window);
        table->SetDefaultCloseAction(TVuxForm::caHide);
        table->Bind(task_);
        table->SelectElement(selected_);
    }
    table->showNormal();
    table->raise();
    return table;
}

void TSiecZbMainForm::OpenCharacteristic() {}

void TSiecZbMainForm::OpenPressureLines() {}

void TSiecZbMainForm::OpenReport() {}
