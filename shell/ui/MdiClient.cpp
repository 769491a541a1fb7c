#include "MdiClient.h"

#include <QPainter>

TMdiClient::TMdiClient(QWidget* parent) : QMdiArea(parent) {}

void TMdiClient::SetPicture(const QImage& picture)
{
    picture_ = picture;
    viewport()->update();
}

void TMdiClient::paintEvent(QPaintEvent* e)
{
    QMdiArea::paintEvent(e);
    if (picture_.isNull())
        return;
    QPainter p(viewport());
    p.drawImage(viewport()->rect(), picture_);
}

void TMdiClient::scrollContentsBy(int dx, int dy)
{
    QMdiArea::scrollContentsBy(dx, dy);
    viewport()->update();
}

void TMdiClient::resizeEvent(QResizeEvent* e)
{
    QMdiArea::resizeEvent(e);
    viewport()->update();
}
