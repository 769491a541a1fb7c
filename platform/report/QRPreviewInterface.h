#pragma once
// The preview window that reports without their own OnPreview open. The
// program registers one at start-up.
#include <memory>

class QWidget;
class TQRPrinter;

class TQRPreviewInterface {
public:
    virtual ~TQRPreviewInterface() = default;
    // A window showing printer's pages, left open.
    virtual QWidget* Show(TQRPrinter* printer) = 0;
    virtual void ShowModal(TQRPrinter* printer) = 0;
};

void RegisterQRPreviewInterface(std::unique_ptr<TQRPreviewInterface> preview);
// nullptr until one is registered.
TQRPreviewInterface* QRPreviewInterface();
