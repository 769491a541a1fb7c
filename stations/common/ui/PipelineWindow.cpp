#include "PipelineWindow.h"

#include "hydraulics/KopZadU.h"
#include "StationRoutines.h"
#include "StationUiRoutines.h"
#include "ZadFrmU.h"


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

} // namespace

bool ShowPipelineWindow(TKopZad& kop, double qm3h, const TPipelineWindowSetup& setup)
{
    kop.BeginUpdate();
    kop.SetQm3h(qm3h);
    kop.EndUpdate();
    const double before = kop.GetdH();
    if (setup.liquidEditing)
        kop.SetEdycjaCieczy(true);
    auto* form = qobject_cast<TZadForm*>(kop.GetForm());
    if (!form)
        return false;
    BindSaver(*form, setup);
    form->RefreshView();
    if (!setup.caption.isEmpty())
        form->setWindowTitle(setup.caption);
    ShowWindowModal(form);
    // Kept now, not only when the window goes with its task.
    if (!setup.saverKey.isEmpty())
        form->Saver->Save();
    bool changed = false;
    CheckChanged(5, changed, before, kop.GetdH());
    return changed;
}
