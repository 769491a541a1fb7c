// What the editor opens: the print dialog, options, tables, the
// characteristic and pressure-line windows and the report preview.
#include "SiecZbMainForm.h"

#include "SiecZbCharForm.h"
#include "SiecZbGridForm.h"
#include "SiecZbLinieCisnForm.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "curvekinds/LaczSzCharData.h"
#include "SiecZbOptionsForm.h"
#include "SiecZbPrintDialog.h"
#include "SiecZbRapBase.h"

#include "QRPrinter.h"

#include <QPrinter>

void TSiecZbMainForm::PrintView()
{
    // The dialog opens with the area stored in the task. An accepted choice is written back before
    // printing starts, so it is remembered even when the print is then cancelled or fails; a
    // refused dialog leaves the stored area alone.
    TSiecZbPrintDialog dialog(&QRProgramPrinter(), this);
    dialog.SetArea(task_->ObszarWydr());
    if (!dialog.Execute())
        return;
    task_->SetObszarWydr(TSiecZbMapObszar(dialog.Area()));
    try {
        const TQRPrintJob job(windowTitle());
        PrintPlan(job.Printer(), task_->ObszarWydr());
    } catch (const EPrintCancelled&) {
        // the PDF file's name was not given: nothing printed, nothing to say
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

void TSiecZbMainForm::OpenOptions()
{
    // The form is made on first use and then reused, so LoadFromTask() has to run on each opening
    // to overwrite edits left by a cancelled run.
    if (!options_)
        options_ = new TSiecZbOptionsForm(this);
    auto* dialog = static_cast<TSiecZbOptionsForm*>(options_.data());
    dialog->LoadFromTask(task_);
    if (dialog->exec() != QDialog::Accepted)
        return;
    // An exception can come halfway, with the earlier settings already in the task, so the scroll
    // bars and the view are refreshed after a failure too.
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
    // kind is both the index of a three-entry list and the value cast to TKind, so it must be 0, 1
    // or 2. The reference makes the new window land in its slot.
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

namespace {

// show() returns at once, which lets the callers hand the window back while it is open. It deletes
// itself on closing, so a plain pointer to it must not be kept beyond that.
void ShowModal(QWidget* window)
{
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

// The level line of an element's characteristic, above the reference.
double ElementLevel(TSiecZbElemAbstr* e)
{
    if (auto* node = qobject_cast<TSiecZbWezel*>(e))
        return node->Rzedna();
    if (auto* station = qobject_cast<TSiecZbPompow*>(e))
        return station->LiquidLevel();
    // A pipe takes the level of its outlet node; a pipe without one, or any other element, gives
    // 0.
    auto* pipe = qobject_cast<TSiecZbRura*>(e);
    return pipe && pipe->Outlet() ? pipe->Outlet()->Rzedna() : 0;
}

} // namespace

TSiecZbCharForm* TSiecZbMainForm::OpenCharacteristic()
{
    TSiecZbElemAbstr* e = selected_ ? selected_.data() : task_->Root();
    // The range test relies on the order of the state constants: from szeOblChar up to szeOblPPr
    // there is a characteristic to show.
    if (!e->CharData() || !e->CharData()->IsSumValid() || e->Stan < szeOblChar || e->Stan > szeOblPPr)
        return nullptr;
    auto* chart = new TSiecZbCharForm(this);
    chart->SetCharData(e->CharData());
    if (e->Stan != szeOblChar) {
        chart->SetQ(e->Q);
        chart->SetH(e->H);
        // Heights are drawn relative to RzOdn. With the root at 100, CisnKol_m at 5 and RzOdn at
        // 90 the chart gets 15; the level below is reduced by the same reference, so the two can
        // be compared.
        chart->SetHg(task_->Root()->Rzedna() + task_->CisnKol_m() - task_->RzOdn());
        chart->SetShowPoint(true);
    }
    chart->SetLevel(ElementLevel(e) - task_->RzOdn());
    chart->SetElementName(e->Nazwa());
    ShowModal(chart);
    return chart;
}

TSiecZbLinieCisnForm* TSiecZbMainForm::OpenPressureLines()
{
    auto* station = qobject_cast<TSiecZbPompow*>(selected_.data());
    if (!station || station->Stan != szeOblPPr)
        return nullptr;
    auto* lines = new TSiecZbLinieCisnForm(this);
    lines->SetStation(station);
    ShowModal(lines);
    return lines;
}

TQRPrinter* TSiecZbMainForm::OpenReport()
{
    ActRaport->setEnabled(false);
    // The old pages were joined from the old reports, so they go first. If joining fails, nullptr
    // is returned; if only the preview fails, the joined pages still are.
    reportPages_.reset();
    reports_ = CreateSiecZbReports(task_);
    try {
        reportPages_ = JoinSiecZbReports(reports_, windowTitle());
        reportPages_->Preview();
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
    ActRaport->setEnabled(task_->HasResults());
    return reportPages_.get();
}
