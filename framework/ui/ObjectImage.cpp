/*
 * Paints a picture at its own size from the top-left corner, over the whole widget, or into a
 * given rectangle. SetPicture and SetTransparent rebuild shown_, the image that is painted, while
 * SetMode just changes the place and asks for a repaint. picture_ itself is never cut, so
 * transparency can be turned off again.
 */
#include "ObjectImage.h"

#include <QPainter>

void TObjectImage::SetPicture(const TPicture& picture)
{
    picture_ = picture;
    PrepareShown();
}

void TObjectImage::SetTransparent(bool value)
{
    transparent_ = value;
    PrepareShown();
}

void TObjectImage::SetMode(TMode mode, const QRect& rect)
{
    mode_ = mode;
    rect_ = rect;
    update();
}

QRect TObjectImage::DrawRect() const
{
    if (picture_.Empty())
        return {};
    switch (mode_) {
    case imNatural: return QRect(0, 0, picture_.Width(), picture_.Height());
    case imFill: return rect();
    case imRect: return rect_;
    }
    return {};
}

// A transparent picture shows what lies behind wherever it has the colour
// of its bottom-left pixel, as the platform's transparent bitmaps do.
void TObjectImage::PrepareShown()
{
    shown_ = picture_.Image();
    if (transparent_ && !shown_.isNull()) {
        const QRgb key = shown_.pixel(0, shown_.height() - 1);
        // The loop below reads the lines as QRgb, which needs 32 bits a pixel with alpha. With an
        // opaque white corner, 0xffffffff, other opaque white pixels vanish too.
        shown_ = shown_.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < shown_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < shown_.width(); ++x)
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
        }
    }
    update();
}

void TObjectImage::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, mode_ != imNatural);
    painter.drawImage(DrawRect(), shown_);
}
