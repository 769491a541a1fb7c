#pragma once
// A picture on a report band: stretched into the control, or at the size
// it has on a 96-dpi screen, centred or at the top-left corner.
#include "Picture.h"
#include "QRPrintable.h"

class TQZXImage : public TQRPrintable {
    Q_OBJECT
public:
    explicit TQZXImage(TQRBand* band);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Center() const { return center_; }
    void SetCenter(bool value);
    const TPicture& Picture() const { return picture_; }
    // Takes a copy of picture.
    void SetPicture(const TPicture& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    // Whether the picture covers the whole control.
    bool Opaque() const { return opaque_; }

    void Print(TQRPrintContext& ctx, int ofsX, int ofsY) override;

private:
    void PictureChanged();

    bool autoSize_ = false;
    bool center_ = false;
    TPicture picture_;
    bool stretch_ = false;
    bool opaque_ = false;
};
