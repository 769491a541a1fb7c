#include "MdiClient.h"

#include "VuxFormU.h"
#include "WindowPlace.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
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

// The least size of a child's tile: its normal size (as the user or its
// opening sized it, not as an arrangement did), and what its contents
// need; a window made smaller lays its pages out over each other.
QSize LeastTile(const QMdiSubWindow* sub)
{
    const auto* form = qobject_cast<const TVuxForm*>(sub->widget());
    return sub->minimumSizeHint().expandedTo(form ? form->NormalPlace().size() : sub->size());
}

// The width a child's title bar needs to show its caption whole beside its
// icon and its three buttons.
int TitleBarWidth(const QMdiSubWindow* sub, int title)
{
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    return fm.horizontalAdvance(sub->windowTitle()) + 5 * title;
}

// The least run of a title bar a user needs in view to take it.
constexpr int kTitleRun = 60;

// Whether a child at r keeps its title bar in view beside one at other,
// once the children are stacked by their title bars (top to bottom, then
// left to right): title bars either share a line, a title run apart, or
// lie a title bar's height apart.
bool TitlesApart(const QRect& r, const QRect& other, int title)
{
    if (r.top() != other.top())
        return std::abs(r.top() - other.top()) >= title;
    return std::abs(r.left() - other.left()) >= kTitleRun;
}

// r moved as little as it takes, inside viewport, to keep its title bar
// in view beside those placed before it; r itself when it cannot be.
QRect BesideTitles(const QRect& r, const QList<QRect>& placed, const QRect& viewport, int title)
{
    const int lowestTop = std::max(viewport.top(), viewport.bottom() + 1 - r.height());
    const int rightmostLeft = std::max(viewport.left(), viewport.right() + 1 - r.width());
    QList<int> tops{r.top()};
    for (const QRect& p : placed)
        tops << p.top() << p.top() + title << p.top() - title;
    for (int top = viewport.top(); top <= lowestTop; top += title)
        tops << top;
    std::sort(tops.begin(), tops.end(), [&r](int a, int b) { return std::abs(a - r.top()) < std::abs(b - r.top()); });
    // Title runs from r's own left, and just beside each placed title bar
    // (the gap between two may hold one more).
    QList<int> lefts;
    for (int step = 0; step <= viewport.width() / kTitleRun; ++step)
        lefts << r.left() + step * kTitleRun << r.left() - step * kTitleRun;
    for (const QRect& p : placed)
        lefts << p.left() + kTitleRun << p.left() - kTitleRun;
    std::stable_sort(lefts.begin(), lefts.end(),
                     [&r](int a, int b) { return std::abs(a - r.left()) < std::abs(b - r.left()); });
    for (const int top : tops) {
        if (top < viewport.top() || top > lowestTop)
            continue;
        for (const int left : lefts) {
            if (left < viewport.left() || left > rightmostLeft)
                continue;
            const QRect moved(QPoint(left, top), r.size());
            if (std::all_of(placed.cbegin(), placed.cend(),
                            [&](const QRect& p) { return TitlesApart(moved, p, title); }))
                return moved;
        }
    }
    return r;
}

// The places moved as little as it takes to keep every title bar in view,
// the children with the least room to move placed first.
void SpreadTitleBars(QList<QRect>& rects, const QRect& viewport, int title)
{
    const auto room = [&viewport](const QRect& r) {
        return qint64(viewport.height() - r.height() + 1) * (viewport.width() - r.width() + 1);
    };
    QList<int> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return room(rects[a]) < room(rects[b]); });
    QList<QRect> placed;
    for (const int i : order) {
        rects[i] = BesideTitles(rects[i], placed, viewport, title);
        placed << rects[i];
    }
}

// The tops of rows of those heights in an area of that height: each row
// below the one above it where the area has room, else moved up as evenly
// as it takes to end inside the area, but never onto the title bar of the
// row above; none where the area cannot hold them so.
QList<int> RowTops(const QList<int>& heights, int area, int title)
{
    QList<int> tops;
    int natural = 0;
    for (const int h : heights) {
        tops << natural;
        natural += h;
    }
    const int lastTop = std::max(0, area - heights.last());
    if (tops.last() > lastTop)
        for (int& top : tops)
            top = int(qint64(top) * lastTop / tops.last());
    // The least room: a title bar between rows, every row ending inside.
    QList<int> highest(tops.size());
    for (qsizetype r = tops.size() - 1; r >= 0; --r)
        highest[r] = std::min(area - heights[r], r + 1 < tops.size() ? highest[r + 1] - title : area);
    if (highest.first() < 0)
        return {};
    for (qsizetype r = 0; r < tops.size(); ++r)
        tops[r] = std::max(r > 0 ? tops[r - 1] + title : 0, std::min(tops[r], highest[r]));
    return tops;
}

// The children's places in rows: each as large as its tile and what its
// contents and its title bar need (lowest: only as high as its contents
// need, not its normal height), the tallest first, in the first row with
// room for it beside the others; rows that need more than the area's height
// move up over the rows above them, each title bar whole below the one
// above. None where the area cannot hold every title bar so.
QList<QRect> TilesInRows(const QList<QMdiSubWindow*>& given, const QRect& viewport, const QSize& tile, int title,
                         bool lowest)
{
    QList<QMdiSubWindow*> children = given;
    std::stable_sort(children.begin(), children.end(), [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        return LeastTile(a).height() > LeastTile(b).height();
    });
    QList<QList<int>> rows;
    QList<int> rowWidths;
    QList<QSize> sizes;
    for (int i = 0; i < children.size(); ++i) {
        QSize least = LeastTile(children[i]).expandedTo(QSize(TitleBarWidth(children[i], title), 0));
        if (lowest)
            least.setHeight(children[i]->minimumSizeHint().height());
        sizes << tile.expandedTo(least).boundedTo(viewport.size());
        qsizetype row = 0;
        while (row < rows.size() && rowWidths[row] + sizes[i].width() > viewport.width())
            ++row;
        if (row == rows.size()) {
            rows.append(QList<int>());
            rowWidths.append(0);
        }
        rows[row] << i;
        rowWidths[row] += sizes[i].width();
    }
    QList<int> heights;
    for (const QList<int>& row : rows)
        heights << std::accumulate(row.cbegin(), row.cend(), 0,
                                   [&sizes](int h, int i) { return std::max(h, sizes[i].height()); });
    const QList<int> tops = RowTops(heights, viewport.height(), title);
    if (tops.isEmpty())
        return {};
    QHash<const QMdiSubWindow*, QRect> placed;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        int left = viewport.left();
        for (const int i : rows[r]) {
            placed.insert(children[i], QRect(QPoint(left, viewport.top() + tops[r]), sizes[i]));
            left += sizes[i].width();
        }
    }
    QList<QRect> places;
    for (const QMdiSubWindow* sub : given)
        places << placed.value(sub);
    return places;
}

// The children's places at the corners of their tiles, at least as large as
// their contents need; one that needs more than its tile reaches over its
// neighbours, moved back inside the area where it would pass its edge, and
// on as far as to keep a title run of every title bar in view.
QList<QRect> TilesSpread(QList<QMdiSubWindow*> children, const QRect& viewport, const QSize& tile, int columns,
                         int title)
{
    const auto needsMore = [tile](const QMdiSubWindow* sub) {
        return LeastTile(sub).boundedTo(tile) != LeastTile(sub);
    };
    QList<int> order(children.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_partition(order.begin(), order.end(), [&](int i) { return needsMore(children[i]); });
    QList<QRect> places(children.size());
    for (int k = 0; k < order.size(); ++k) {
        const QPoint corner = viewport.topLeft() + QPoint((k % columns) * tile.width(), (k / columns) * tile.height());
        const QSize least = LeastTile(children[order[k]]);
        places[order[k]] = Inside(QRect(corner, tile.expandedTo(least)), viewport, least);
    }
    SpreadTitleBars(places, viewport, title);
    return places;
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
    const QList<QMdiSubWindow*> children = NormalChildren();
    if (children.isEmpty())
        return;
    const QRect viewport = this->viewport()->rect();
    const int columns = int(std::ceil(std::sqrt(double(children.size()))));
    const int rows = (int(children.size()) + columns - 1) / columns;
    const QSize tile(viewport.width() / columns, viewport.height() / rows);
    const int title = std::max(children.first()->widget() ? children.first()->widget()->y() : 0, 16);
    QList<QRect> places = TilesInRows(children, viewport, tile, title, false);
    if (places.isEmpty())
        places = TilesInRows(children, viewport, tile, title, true);
    if (places.isEmpty())
        places = TilesSpread(children, viewport, tile, columns, title);
    // Stacked by their title bars, top to bottom and left to right: a child
    // lies under every child whose title bar is lower or further right, so
    // no child's title bar is covered by one that reaches over it.
    QList<int> order(children.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&places](int a, int b) {
        return std::pair(places[a].top(), places[a].left()) < std::pair(places[b].top(), places[b].left());
    });
    for (const int i : order) {
        children[i]->setGeometry(places[i]);
        children[i]->raise();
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
