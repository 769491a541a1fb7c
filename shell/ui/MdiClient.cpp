#include "MdiClient.h"

#include "MdiContents.h"
#include "WindowPlace.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QTimer>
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

// The width a child's title bar needs to show its caption whole beside its
// icon and its three buttons.
int TitleBarWidth(const QMdiSubWindow* sub, int title)
{
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    return fm.horizontalAdvance(sub->windowTitle()) + 5 * title;
}

// The columns of the tiles: about as many as rows; one fewer where that
// gives every title bar its caption whole and every tile room for more than
// its title bar.
int Columns(const QList<QMdiSubWindow*>& children, const QSize& viewport, int title)
{
    const int count = int(children.size());
    const int even = int(std::ceil(std::sqrt(double(count))));
    int need = 0;
    for (const QMdiSubWindow* sub : children)
        need = std::max(need, TitleBarWidth(sub, title));
    if (even == 1 || viewport.width() / even >= need)
        return even;
    const int fewer = even - 1;
    return viewport.height() / ((count + fewer - 1) / fewer) >= 4 * title ? fewer : even;
}

// The tiles of count children in columns over the whole viewport, the
// columns of every row alike, none over another; where the count leaves
// cells over, the last tile of as many rows takes two cells.
QList<QRect> Tiles(int count, int columns, const QRect& viewport)
{
    const int rows = (count + columns - 1) / columns;
    const int spare = rows * columns - count;
    const auto left = [&](int column) { return viewport.left() + viewport.width() * column / columns; };
    QList<QRect> tiles;
    for (int row = 0; row < rows; ++row) {
        const int top = viewport.top() + viewport.height() * row / rows;
        const int bottom = viewport.top() + viewport.height() * (row + 1) / rows;
        const int inRow = columns - (row >= rows - spare ? 1 : 0);
        for (int i = 0; i < inRow; ++i) {
            const int right = i == inRow - 1 ? viewport.left() + viewport.width() : left(i + 1);
            tiles << QRect(QPoint(left(i), top), QPoint(right - 1, bottom - 1));
        }
    }
    return tiles;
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
    // One of the children open beside the maximised one that closed.
    const bool closed = !active_ || !active_->isVisible() || active_ == closing_;
    if (QMdiSubWindow* before = ActiveBefore(); sub && sub != active_ && closed && before && before != sub) {
        setActiveSubWindow(before); // comes back here with it
        // The area goes on to raise the child it turned to first, over the
        // one it turns to now; that one comes in front after it.
        QTimer::singleShot(0, before, [before] {
            if (before->mdiArea() && before->mdiArea()->activeSubWindow() == before)
                before->raise();
        });
        return;
    }
    if (sub && sub != active_ && closed && activeMaximised_ && openBeside_.contains(sub) && !sub->isMaximized())
        sub->showMaximized();
    if (!sub)
        return;
    active_ = sub;
    activated_.removeAll(nullptr);
    activated_.removeAll(sub);
    activated_ << sub;
    activeMaximised_ = sub->isMaximized();
    connect(sub, &QMdiSubWindow::windowStateChanged, this, &TMdiClient::StateChanged, Qt::UniqueConnection);
    openBeside_.clear();
    for (QMdiSubWindow* other : subWindowList())
        if (other != sub)
            openBeside_ << other;
}

bool TMdiClient::eventFilter(QObject* watched, QEvent* e)
{
    // The area watches its children. It turns to the next child while the
    // closed one still shows.
    if (e->type() == QEvent::Close && qobject_cast<QMdiSubWindow*>(watched)) {
        closing_ = watched;
        QTimer::singleShot(0, this, [this] { closing_ = nullptr; });
    }
    // A child whose window hid itself on closing (one its task keeps) hands
    // the area to the one active before it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        sub && e->type() == QEvent::Hide && sub->isHidden() && sub == activeSubWindow())
        QTimer::singleShot(0, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub && sub->isHidden() && sub == activeSubWindow())
                if (QMdiSubWindow* before = ActiveBefore())
                    setActiveSubWindow(before);
        });
    return QMdiArea::eventFilter(watched, e);
}

QMdiSubWindow* TMdiClient::ActiveBefore() const
{
    const QList<QMdiSubWindow*> open = subWindowList();
    for (auto it = activated_.crbegin(); it != activated_.crend(); ++it)
        if (QMdiSubWindow* sub = *it; sub && sub != active_ && sub->isVisible() && open.contains(sub))
            return sub;
    return nullptr;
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
    const int step = std::max(TitleBarHeight(children.first()), 16);
    const int rows = std::max(1, (viewport.height() - 4 * step) / step);
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow* sub = children[i];
        const QPoint corner(viewport.left() + i * step, viewport.top() + (i % rows) * step);
        PlaceAt(sub, viewport, corner, WholeFrameSize(sub));
        ScrollToCorner(sub); // a tile may have left it scrolled
    }
}

void TMdiClient::TileSubWindows()
{
    const TChildArrangement arranging;
    const QList<QMdiSubWindow*> children = NormalChildren();
    if (children.isEmpty())
        return;
    const int title = std::max(TitleBarHeight(children.first()), 16);
    // The tiles leave the area nothing to scroll to: its scroll bars go.
    const QSize room = maximumViewportSize();
    const QList<QRect> tiles = Tiles(int(children.size()), Columns(children, room, title), QRect(QPoint(0, 0), room));
    for (int i = 0; i < children.size(); ++i)
        children[i]->setGeometry(tiles[i]);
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
