#include "PipelineWindow.h"

#include "hydraulics/KopZadU.h"
#include "StationRoutines.h"
#include "StationUiRoutines.h"
#include "ZadFrmU.h"
#include "pipeline/r_opor.h"
#include "search/MdiSibling.h"

namespace {

void BindSaver(TZadForm& form, const TPipelineWindowSetup& setup)
{
    if (setup.saverKey.isEmpty() || form.Saver->Key() == setup.saverKey)
        return;
    form.hide();
    form.Saver->SetParentSaver(setup.parentSaver);
    form.Saver->SetKey(setup.saverKey);
    form.Saver->Load();
}

// The pipeline at the flow qm3h [m3/h], its holder not told.
void SetFlowQuietly(TKopZad& kop, double qm3h)
{
    kop.BeginUpdate();
    kop.SetQm3h(qm3h);
    kop.EndUpdate();
}

// The pipeline's window set up and refreshed, not yet shown.
TZadForm* PreparePipelineWindow(TKopZad& kop, const TPipelineWindowSetup& setup)
{
    if (setup.liquidEditing)
        kop.SetEdycjaCieczy(true);
    auto* form = qobject_cast<TZadForm*>(kop.GetForm());
    if (!form)
        return nullptr;
    BindSaver(*form, setup);
    form->RefreshView();
    if (!setup.caption.isEmpty())
        form->setWindowTitle(setup.caption);
    else if (!setup.whose.isEmpty())
        NamePipelineWindow(*form, setup.whose);
    return form;
}

} // namespace

void NamePipelineWindow(TZadForm& form, const QString& whose)
{
    if (const auto* rura = qobject_cast<const TRura*>(&form))
        form.setWindowTitle(rura->OwnTitle() + u' ' + whose);
}

bool ShowPipelineWindow(TKopZad& kop, double qm3h, const TPipelineWindowSetup& setup)
{
    const double keptQ = kop.GetQ();
    const bool keptLiquidEditing = kop.EdycjaCieczy();
    SetFlowQuietly(kop, qm3h);
    const QByteArray shown = kop.Stream();
    const double before = kop.GetdH();
    TZadForm* form = PreparePipelineWindow(kop, setup);
    if (!form)
        return false;
    ShowWindowModal(form);
    // Kept now, not only when the window goes with its task.
    if (!setup.saverKey.isEmpty())
        form->Saver->Save();
    // The window's liquid editing was the window's, not the pipeline's.
    kop.SetEdycjaCieczy(keptLiquidEditing);
    bool changed = false;
    CheckChanged(5, changed, before, kop.GetdH());
    // Only looked at, the pipeline keeps the flow it had.
    if (kop.Stream() == shown) {
        kop.BeginUpdate();
        kop.SetQ(keptQ);
        kop.EndUpdate();
    }
    return changed;
}

TZadForm* OpenPipelineWindow(QWidget* anchor, TKopZad& kop, double qm3h, const TPipelineWindowSetup& setup)
{
    SetFlowQuietly(kop, qm3h);
    // Showing the pipeline is no change to tell its holder.
    kop.BeginUpdate();
    TZadForm* form = PreparePipelineWindow(kop, setup);
    if (form)
        ShowBeside(anchor, form);
    kop.EndUpdate();
    return form;
}
