#pragma once
// A picture: stretched into the control, or at its size on a 96-dpi
// screen, centred or at the top-left corner.
#include "QRPrintable.h"

#include <QImage>

class TQRImage : public TQRPrintable {
    Q_OBJECT
public:
    explicit TQRImage(TQRBand* band);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture) { picture_ = picture; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value) { stretch_ = value; }
    bool Center() const { return center_; }
    void SetCenter(bool value) { center_ = value; }

    void Print(TQRPrintContext& ctx, int ofsX, int ofsY) override;

private:
    QImage picture_;
    bool stretch_ = false;
    bool center_ = false;
};

// Where a picture of pictureSize screen pixels goes in area (device pixels).
QRect QRPictureTarget(const TQRPrintContext& ctx, const QRect& area, const QSize& pictureSize, bool stretch,
                      bool center);
