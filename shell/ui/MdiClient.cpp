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
#include <numeric>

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

// Widths, side by side, that fill total: as even as they can be while
// each is as wide as it needs; all short of their needs alike where the
// needs pass total.
QList<int> Shares(const QList<int>& needs, int total)
{
    const qint64 needed = std::accumulate(needs.cbegin(), needs.cend(), qint64(0));
    QList<int> widths(needs.size());
    if (needed >= total) {
        for (qsizetype i = 0; i < needs.size(); ++i)
            widths[i] = int(needs[i] * total / needed);
    } else {
        QList<int> widest(needs.size());
        std::iota(widest.begin(), widest.end(), 0);
        std::stable_sort(widest.begin(), widest.end(), [&needs](int a, int b) { return needs[a] > needs[b]; });
        int left = total;
        for (qsizetype k = 0; k < widest.size(); ++k) {
            const int even = left / int(widest.size() - k);
            widths[widest[k]] = std::max(needs[widest[k]], even);
            left -= widths[widest[k]];
        }
    }
    widths.last() += total - std::accumulate(widths.cbegin(), widths.cend(), 0);
    return widths;
}

// The children's tiles: rows as even as the count allows, filling the
// viewport without overlapping; in a row each tile as wide as its title
// bar needs where the row has room.
QList<QRect> Tiles(const QList<QMdiSubWindow*>& children, const QRect& viewport, int title)
{
    const int count = int(children.size());
    const int columns = int(std::ceil(std::sqrt(double(count))));
    const int rows = (count + columns - 1) / columns;
    QList<QRect> tiles;
    int first = 0;
    for (int row = 0; row < rows; ++row) {
        const int top = viewport.top() + viewport.height() * row / rows;
        const int bottom = viewport.top() + viewport.height() * (row + 1) / rows;
        const int inRow = count / rows + (row < count % rows ? 1 : 0);
        QList<int> needs;
        for (int i = first; i < first + inRow; ++i)
            needs << TitleBarWidth(children[i], title);
        int left = viewport.left();
        for (const int width : Shares(needs, viewport.width())) {
            tiles << QRect(left, top, width, bottom - top);
            left += width;
        }
        first += inRow;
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
        PlaceAt(sub, viewport, corner, sub->size());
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
    const QList<QRect> tiles = Tiles(children, QRect(QPoint(0, 0), maximumViewportSize()), title);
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
