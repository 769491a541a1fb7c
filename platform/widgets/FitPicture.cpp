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

void TFitPicture::paintEvent(QPaintEvent* e)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect();
    // Never drawn larger than it is.
    const QSize size = shown.deviceIndependentSize().toSize().scaled(room.size(), Qt::KeepAspectRatio)
                           .boundedTo(shown.deviceIndependentSize().toSize());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(), size, room), shown);
}
