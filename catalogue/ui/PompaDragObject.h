#pragma once
// One pump dragged between windows, held with a reference while the drag
// lasts; its drag image is the pump's picture.
#include "PmpDragObjectBase.h"

class TPompa;

class TPompaDragObject : public TPmpDragObjectBase {
    Q_OBJECT
public:
    TPompaDragObject(TPompa* pump, QWidget* sourceControl);
    ~TPompaDragObject() override;

    // Drags pump out of source until it is dropped or the drag is given up.
    static void DragPump(TPompa* pump, QWidget* source);

    TPompa* Pompa() const { return pump_; }
    // Holds pump (a reference), releasing the one held before.
    void SetPompa(TPompa* pump);
    void ReleasePompa();

private:
    TPompa* pump_ = nullptr;
};
