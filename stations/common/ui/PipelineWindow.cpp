#include "PipelineWindow.h"

#include "hydraulics/KopZadU.h"
#include "StationRoutines.h"
#include "ZadFrmU.h"

#include <QCoreApplication>
#include <QEventLoop>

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
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    form->raise();
    while (form->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form->setWindowModality(Qt::NonModal);
    // Kept now, not only when the window goes with its task.
    if (!setup.saverKey.isEmpty())
        form->Saver->Save();
    bool changed = false;
    CheckChanged(5, changed, before, kop.GetdH());
    return changed;
}
