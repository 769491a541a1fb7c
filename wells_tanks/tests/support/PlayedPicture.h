#pragma once
// A recorded picture played onto white at its own size: pixel (0, 0) is the
// top left of its bounding rectangle.
#include <QImage>
#include <QPainter>
#include <QPicture>

inline QImage PlayedPicture(const QPicture& picture)
{
    const QRect bounds = picture.boundingRect();
    QImage played(bounds.size(), QImage::Format_RGB32);
    played.fill(Qt::white);
    QPainter p(&played);
    p.translate(-bounds.topLeft());
    p.drawPicture(0, 0, picture);
    return played;
}
