#pragma once
// The pump buffer window "Bufor pomp": the pump-list window bound to the
// program's buffer, with open and save buttons; closing only hides it, and
// pumps dropped from other windows are added to the buffer.
#include "buffer/PmpListViewForm.h"

#include <memory>

class QToolButton;
class TFormSaver;

class TPmpBuforForm : public TPmpListViewForm {
    Q_OBJECT
public:
    explicit TPmpBuforForm(QWidget* parent = nullptr);
    ~TPmpBuforForm() override;

    QToolButton* OpenBtn = nullptr;
    QToolButton* SaveBtn = nullptr;
    // Keeps Left, Top, Width and Height.
    std::unique_ptr<TFormSaver> FormSaver;

protected:
    void FormClose(QObject* sender, TCloseAction& action) override;
    void ListViewDragDrop(TPompaDragObject* drag, QPoint pos) override;
};

// Whether a pump drag may go into the buffer: any pump that does not come
// from the buffer window's own list.
bool BufferAcceptsDrag(const TPompaDragObject* drag);
// Adds a copy of the dragged pump to the buffer, unless it comes from the
// buffer window's own list. Answers whether it was added.
bool DropIntoBuffer(const TPompaDragObject* drag);
