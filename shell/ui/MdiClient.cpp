#include "MdiClient.h"

#include "WindowPlace.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Sub at corner, as large as wanted where the viewport leaves room but not
// below its least size, above the children placed before it.
void PlaceAt(QMdiSubWindow* sub, const QRect& viewport, const QPoint& corner, const QSize& wanted)
{
    const QSize room(viewport.right() + 1 - corner.x(), viewport.bottom() + 1 - corner.y());
    sub->setGeometry(QRect(corner, wanted.boundedTo(room).expandedTo(sub->minimumSizeHint())));
    sub->raise();
}

} // namespace

TMdiClient::TMdiClient(QWidget* parent) : QMdiArea(parent)
{
    // Without scroll bars the area's minimum size is that of its largest
    // child, and tiling children bigger than the area grew the main window
    // past the screen; with them a child that does not fit is scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QMdiArea::subWindowActivated, this, &TMdiClient::TakeCloseKeysFromFrames);
    connect(this, &QMdiArea::subWindowActivated, this, &TMdiClient::FollowActive);
}

void TMdiClient::FollowActive(QMdiSubWindow* sub)
{
    const bool closed = !active_ || !active_->isVisible();
    if (sub && sub != active_ && closed && activeMaximised_ && !sub->isMaximized())
        sub->showMaximized();
    if (sub)
        active_ = sub;
    if (active_) {
        activeMaximised_ = active_->isMaximized();
        connect(active_, &QMdiSubWindow::windowStateChanged, this, &TMdiClient::StateChanged, Qt::UniqueConnection);
    }
}

void TMdiClient::StateChanged(Qt::WindowStates, Qt::WindowStates now)
{
    if (sender() == active_)
        activeMaximised_ = now.testFlag(Qt::WindowMaximized);
}

void TMdiClient::TakeCloseKeysFromFrames()
{
    for (QMdiSubWindow* sub : subWindowList())
        if (QMenu* menu = sub->systemMenu())
            for (QAction* a : menu->actions())
                if (!a->shortcuts().isEmpty())
                    a->setShortcuts({});
}

QList<QMdiSubWindow*> TMdiClient::NormalChildren()
{
    QList<QMdiSubWindow*> children;
    for (QMdiSubWindow* sub : subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isVisible() || sub->isMinimized())
            continue;
        if (sub->isMaximized())
            sub->showNormal();
        children << sub;
    }
    return children;
}

void TMdiClient::CascadeSubWindows()
{
    const TChildArrangement arranging;
    const QList<QMdiSubWindow*> children = NormalChildren();
    if (children.isEmpty())
        return;
    const QRect viewport = this->viewport()->rect();
    // One step is a title bar with the frame above it.
    const int step = std::max(children.first()->widget() ? children.first()->widget()->y() : 0, 16);
    const int rows = std::max(1, (viewport.height() - 4 * step) / step);
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow* sub = children[i];
        const QPoint corner(viewport.left() + i * step, viewport.top() + (i % rows) * step);
        PlaceAt(sub, viewport, corner, sub->size());
    }
}

void TMdiClient::TileSubWindows()
{
    const TChildArrangement arranging;
    QList<QMdiSubWindow*> children = NormalChildren();
    if (children.isEmpty())
        return;
    const QRect viewport = this->viewport()->rect();
    const int columns = int(std::ceil(std::sqrt(double(children.size()))));
    const int rows = (int(children.size()) + columns - 1) / columns;
    const QSize tile(viewport.width() / columns, viewport.height() / rows);
    const auto needsMore = [tile](const QMdiSubWindow* sub) {
        return sub->minimumSizeHint().boundedTo(tile) != sub->minimumSizeHint();
    };
    std::stable_partition(children.begin(), children.end(), needsMore);
    // Each child at its tile's corner, its title bar in view; one that
    // needs more than its tile reaches past it, lower in the stack than the
    // children right of it and below it.
    for (int i = 0; i < children.size(); ++i) {
        const QPoint corner = viewport.topLeft() + QPoint((i % columns) * tile.width(), (i / columns) * tile.height());
        PlaceAt(children[i], viewport, corner, tile);
    }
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
