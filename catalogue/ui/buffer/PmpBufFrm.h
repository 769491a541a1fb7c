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
    // Keeps Left, Top, Width and Height of the window's MDI frame: read when
    // it is first shown in its frame, stored whenever it is hidden or leaves
    // its frame (the main window lets it go before it is freed).
    std::unique_ptr<TFormSaver> FormSaver;

protected:
    bool event(QEvent* e) override;
    void FormClose(QObject* sender, TCloseAction& action) override;
    void ListViewDragDrop(TPompaDragObject* drag, QPoint pos) override;

private:
    void SavePlace();

    bool placeLoaded_ = false;
    bool closed_ = false; // hidden by its close, to come back at its normal place
};

// Whether a pump drag may go into the buffer: any pump that does not come
// from the buffer window's own list.
bool BufferAcceptsDrag(const TPompaDragObject* drag);
// Adds a copy of the dragged pump to the buffer, unless it comes from the
// buffer window's own list. Answers whether it was added.
bool DropIntoBuffer(const TPompaDragObject* drag);
