/*
 * Carries one pump through a drag, keeping a reference to it and taking the drag picture from the
 * pump's image.
 */
#include "PompaDragObject.h"

#include "curvekinds/PompCharData.h"
#include "pump/Pompa.h"
#include "pump/PumpImages.h"


TPompaDragObject::TPompaDragObject(TPompa* pump, QWidget* sourceControl) : TPmpDragObjectBase(sourceControl)
{
    SetPompa(pump);
    if (!pump)
        return;
    InitPumpImages();
    // A negative index means that no picture has been chosen yet.
    if (pump->ImageIndex < 0)
        UpdatePompaImageIndex(pump);
    if (pump->ImageIndex >= PumpImageList->Count())
        return;
    const QImage image = PumpImageList->Image(pump->ImageIndex);
    MakeDragImage(image, 16, 16, image.pixelColor(0, 0));
}

TPompaDragObject::~TPompaDragObject()
{
    ReleasePompa();
}

void TPompaDragObject::SetPompa(TPompa* pump)
{
    // The new reference is taken before the old one is dropped, so setting the pump already held
    // cannot let its last reference go in between.
    if (pump)
        pump->AddRef();
    ReleasePompa();
    pump_ = pump;
}

void TPompaDragObject::ReleasePompa()
{
    TPompa* held = pump_;
    pump_ = nullptr;
    if (held)
        held->Release();
}

void TPompaDragObject::DragPump(TPompa* pump, QWidget* source)
{
    auto* dragObject = new TPompaDragObject(pump, source);
    dragObject->Exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}
