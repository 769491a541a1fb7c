/*
 * Keeps one preview window object for the whole program; registering another destroys the former,
 * so pointers fetched earlier must not be kept.
 */
#include "QRPreviewInterface.h"

namespace {
std::unique_ptr<TQRPreviewInterface>& Registered()
{
    static std::unique_ptr<TQRPreviewInterface> preview;
    return preview;
}
}

void RegisterQRPreviewInterface(std::unique_ptr<TQRPreviewInterface> preview) { Registered() = std::move(preview); }

TQRPreviewInterface* QRPreviewInterface() { return Registered().get(); }
