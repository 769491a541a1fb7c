#include "MdiClient.h"

#include "WindowPlace.h"

#include <QMdiSubWindow>
#include <QPainter>

TMdiClient::TMdiClient(QWidget* parent) : QMdiArea(parent)
{
    // Without scroll bars the area's minimum size is that of its largest
    // child, and tiling children bigger than the area grew the main window
    // past the screen; with them a child that does not fit is scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TMdiClient::TileSubWindows()
{
    tileSubWindows();
    for (QMdiSubWindow* sub : subWindowList())
        if (sub->isVisible())
            FitMdiChild(sub);
}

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
