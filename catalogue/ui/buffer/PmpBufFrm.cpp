/*
 * Binds a pump-list window to the shared buffer and takes in copies of pumps dragged from
 * elsewhere. Living windows register in a static list, which the drag test uses to refuse a
 * buffer's own pumps. The window's place is loaded once, at the first show inside an MDI frame,
 * and saved on hiding, on a change of parent and on destruction. Closing only hides the frame and
 * sets closed_, which the next show uses up.
 */
#include "buffer/PmpBufFrm.h"

#include "buffer/PumpListWidget.h"
#include "FormSaverU.h"
#include "PompaDragObject.h"
#include "pump/PmpBufor.h"
#include "PumpListViewBinding.h"
#include "XanDataMU.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace {

// The buffer windows alive (one in the program; tests may make more).
QList<TPmpBuforForm*>& BufferForms()
{
    static QList<TPmpBuforForm*> forms;
    return forms;
}

} // namespace

bool BufferAcceptsDrag(const TPompaDragObject* drag)
{
    if (!drag || !drag->Pompa())
        return false;
    for (TPmpBuforForm* form : BufferForms())
        if (drag->Control() == form->ListView)
            return false;
    return true;
}

bool DropIntoBuffer(const TPompaDragObject* drag)
{
    if (!BufferAcceptsDrag(drag))
        return false;
    // The buffer gets its own copy, so the dragged pump stays with its source.
    PmpBufor().AddCopy(drag->Pompa());
    return true;
}

TPmpBuforForm::TPmpBuforForm(QWidget* parent) : TPmpListViewForm(parent)
{
    setObjectName(QStringLiteral("PmpBuforForm"));
    setWindowTitle(QStringLiteral("Bufor pomp"));
    BufferForms() << this;
    ToolBar->addSeparator();
    OpenBtn = new QToolButton(ToolBar);
    OpenBtn->setObjectName(QStringLiteral("OpenBtn"));
    OpenBtn->setDefaultAction(OpenAction);
    SaveBtn = new QToolButton(ToolBar);
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    SaveBtn->setDefaultAction(SaveAction);
    // Icons only.
    OpenBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SaveBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar->addWidget(OpenBtn);
    ToolBar->addWidget(SaveBtn);
    SetBufor(&PmpBufor());
    FormSaver = std::make_unique<TFormSaver>();
    FormSaver->SetParentSaver(TarslDataModule ? TarslDataModule->FormSaver : nullptr);
    FormSaver->SetProperties({QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                              QStringLiteral("Height")});
    FormSaver->SetComponent(this);
}

TPmpBuforForm::~TPmpBuforForm()
{
    BufferForms().removeOne(this);
    // A window already hidden saved its place when it was hidden.
    if (isVisible())
        SavePlace();
}

bool TPmpBuforForm::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Show:
        // The place is its frame's: before the window has one, it has none.
        if (!placeLoaded_ && MdiSubWindow()) {
            // Set before loading, so that another show event during Load() cannot start a second
            // one.
            placeLoaded_ = true;
            FormSaver->Load();
        } else if (placeLoaded_ && std::exchange(closed_, false)) {
            // Only a window closed and shown again: maximising shows its
            // inside again too, and must leave it maximised.
            ReturnToNormalPlace();
        }
        break;
    case QEvent::Hide:
    // Qt sends this event before the parent changes, while the old frame can still be found.
    case QEvent::ParentAboutToChange:
        SavePlace();
        break;
    default:
        break;
    }
    return TPmpListViewForm::event(e);
}

void TPmpBuforForm::SavePlace()
{
    // Saving before the place was loaded would overwrite the stored one with the starting
    // geometry. A minimised window, or one without a normal place, is not stored either.
    if (placeLoaded_ && MdiSubWindow() && HasNormalPlace() && !MdiSubWindow()->isMinimized())
        FormSaver->Save();
}

void TPmpBuforForm::FormClose(QObject* sender, TCloseAction& action)
{
    TPmpListViewForm::FormClose(sender, action);
    // Hidden with its frame, not freed.
    action = caNone;
    // Must be set before the frame is hidden and can be shown again.
    closed_ = true;
    Frame()->hide();
}

void TPmpBuforForm::ListViewDragDrop(TPompaDragObject* drag, QPoint pos)
{
    if (drag->Control() == ListView) {
        TPmpListViewForm::ListViewDragDrop(drag, pos);
        return;
    }
    if (!DropIntoBuffer(drag))
        return;
    // Takes the last item of the list as the pump just added, selects it and, in the two icon
    // styles, places it at the drop point.
    QTreeWidgetItem* last = ListView->topLevelItem(ListView->topLevelItemCount() - 1);
    if (!last)
        return;
    ListView->setCurrentItem(last);
    if (ViewStyle() == vsIcon || ViewStyle() == vsSmallIcon)
        IconView->PlaceItem(TPumpListViewBinding::PompaOf(last), pos - QPoint(16, 16));
}
