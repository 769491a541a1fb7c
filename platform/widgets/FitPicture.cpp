/*
 * Draws a label's pixmap in place of QLabel, scaled down to the room the label has. The lowered
 * minimumSizeHint lets layouts shrink the label, and paintEvent then draws into the rectangle
 * PictureRect works out; without a pixmap, sizing and painting fall back to QLabel.
 */
#include "FitPicture.h"

#include <QPainter>
#include <QStyle>

TFitPicture::TFitPicture(QWidget* parent) : QLabel(parent) {}

QSize TFitPicture::minimumSizeHint() const
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return QLabel::minimumSizeHint();
    const int frame = 2 * frameWidth();
    return (shown.deviceIndependentSize() / 2).toSize() + QSize(frame, frame);
}

QRect TFitPicture::PictureRect() const
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return {};
    const QRect room = contentsRect();
    const QSize own = shown.deviceIndependentSize().toSize();
    // Never drawn larger than it is.
    const QSize size = own.scaled(room.size(), Qt::KeepAspectRatio).boundedTo(own);
    // A 400x300 picture in a 200x200 room comes out at 200x150, placed by the label's alignment.
    return QStyle::alignedRect(layoutDirection(), alignment(), size, room);
}

void TFitPicture::paintEvent(QPaintEvent* e)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(PictureRect(), shown);
}
