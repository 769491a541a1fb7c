/*
 * Puts an MDI child's window inside a scroll area, so that a frame smaller than the window needs
 * scrolls it instead of squeezing it. AddMdiChild builds the nesting of frame, scroll area,
 * viewport and window, which ContentsOf walks outwards from the window and MdiFrameOf relies on to
 * find the frame. FitWindow sizes the window from its least size, the room and held_, the size it
 * had before an arrangement of the children resized it.
 */
#include "MdiContents.h"

#include "WindowPlace.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace {

// The least size of a window: the one its own code set, else what its
// fields need.
QSize LeastSize(const QWidget* w)
{
    // A widget without a layout has a hint of -1 by -1; the last step raises that to 0.
    const QSize hint = w->minimumSizeHint();
    return QSize(w->minimumWidth() > 0 ? w->minimumWidth() : hint.width(),
                 w->minimumHeight() > 0 ? w->minimumHeight() : hint.height())
        .expandedTo(QSize(0, 0));
}

} // namespace

TMdiContents::TMdiContents(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the focus is the window's fields'
}

QSize TMdiContents::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()).expandedTo(widget()->minimumSize());
}

QSize TMdiContents::WholeSize() const
{
    if (!widget())
        return size();
    return held_.isValid() ? LeastSize(widget()).expandedTo(held_) : widget()->size();
}

bool TMdiContents::event(QEvent* e)
{
    if (e->type() == QEvent::LayoutRequest)
        FitWindow();
    return QScrollArea::event(e);
}

bool TMdiContents::viewportEvent(QEvent* e)
{
    // The window's least size changed.
    if (e->type() == QEvent::LayoutRequest && widget()) {
        const QSize before = least_;
        FitWindow();
        // True when either side grew: from 300x200 to 280x220 the bound is 280x200, which differs
        // from the new least size. A mere shrinking leaves the pages alone.
        if (before.isValid() && least_.boundedTo(before) != least_)
            FitPagesLater(widget());
    }
    return QScrollArea::viewportEvent(e);
}

void TMdiContents::resizeEvent(QResizeEvent* e)
{
    // Runs before FitWindow, which would overwrite the size to be held. Further resizes in an
    // arrangement keep the first size, as held_ is then valid.
    if (TChildArrangement::Running() && widget() && !held_.isValid())
        held_ = widget()->size();
    else if (!TChildArrangement::Running() && QGuiApplication::mouseButtons() != Qt::NoButton)
        held_ = QSize(); // the user's own size
    FitWindow();
    QScrollArea::resizeEvent(e);
}

void TMdiContents::FitWindow()
{
    QWidget* window = widget();
    if (!window)
        return;
    const QSize least = LeastSize(window);
    least_ = least;
    // The room as if no scroll bar were shown, so the result does not depend on the bars visible
    // now.
    const QSize room = maximumViewportSize();
    // An unset held_ is -1 by -1 and leaves the least size as it is.
    const QSize held = least.expandedTo(held_);
    const int across = verticalScrollBar()->sizeHint().width();
    const int down = horizontalScrollBar()->sizeHint().height();
    // A scroll bar one way takes its breadth from the room the other way.
    bool sideways = held.width() > room.width();
    // With a room of 400x300, bars 16 thick and a held size of 390x320, the height needs a bar,
    // which leaves 384 across, so the width needs one too.
    const bool upwards = held.height() > room.height() - (sideways ? down : 0);
    sideways = sideways || held.width() > room.width() - (upwards ? across : 0);
    window->resize(std::max(held.width(), room.width() - (upwards ? across : 0)),
                   std::max(held.height(), room.height() - (sideways ? down : 0)));
}

QMdiSubWindow* AddMdiChild(QMdiArea* area, QWidget* window)
{
    QMdiSubWindow* sub = area->addSubWindow(window);
    // The scroll area shows the window it takes; the frame, which follows
    // its window's showing, is shown by whoever added it, once placed.
    auto* contents = new TMdiContents;
    // The frame filters its window's events and would show itself when setWidget shows the window.
    // The filter goes back on afterwards so that later changes of the window still reach the
    // frame.
    window->removeEventFilter(sub);
    contents->setWidget(window);
    window->installEventFilter(sub);
    sub->layout()->addWidget(contents);
    return sub;
}

namespace {

TMdiContents* ContentsOf(const QMdiSubWindow* sub)
{
    QWidget* viewport = sub->widget() ? sub->widget()->parentWidget() : nullptr;
    return qobject_cast<TMdiContents*>(viewport ? viewport->parentWidget() : nullptr);
}

} // namespace

QSize WholeFrameSize(const QMdiSubWindow* sub)
{
    const TMdiContents* contents = ContentsOf(sub);
    if (!contents)
        return sub->size();
    // A 320x240 frame round a 312x210 scroll area adds 8x30, so a window whose whole size is
    // 500x400 gives 508x430.
    return contents->WholeSize() + (sub->size() - contents->size());
}

QSize LeastWholeFrameSize(const QMdiSubWindow* sub)
{
    const TMdiContents* contents = ContentsOf(sub);
    if (!contents || !sub->widget())
        return sub->minimumSizeHint();
    return LeastSize(sub->widget()) + (sub->size() - contents->size());
}

void ScrollToCorner(QMdiSubWindow* sub)
{
    if (TMdiContents* contents = ContentsOf(sub)) {
        contents->horizontalScrollBar()->setValue(0);
        contents->verticalScrollBar()->setValue(0);
    }
}

QMdiSubWindow* MdiFrameOf(const QWidget* w)
{
    QWidget* parent = w ? w->parentWidget() : nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parent))
        return sub;
    const auto* contents = qobject_cast<const TMdiContents*>(parent ? parent->parentWidget() : nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(contents ? contents->parentWidget() : nullptr);
    // Only the frame's own window counts, not some other child of the viewport.
    return sub && sub->widget() == w ? sub : nullptr;
}

int TitleBarHeight(const QMdiSubWindow* sub)
{
    const QWidget* inside = sub->widget();
    // Climbs to the frame's direct child, whose top edge lies just below the title bar.
    while (inside && inside->parentWidget() != sub)
        inside = inside->parentWidget();
    return inside ? inside->y() : 0;
}

QRect CaptionPlace(const QMdiSubWindow* sub)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.rect = QRect(0, 0, sub->width(), TitleBarHeight(sub));
    bar.text = sub->windowTitle();
    bar.titleBarFlags = sub->windowFlags();
    bar.subControls = QStyle::SC_All;
    const QRect label = sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, sub);
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    // A title too long for its label is cut to the label's width.
    QRect caption(0, 0, std::min(metrics.horizontalAdvance(sub->windowTitle()), label.width()), label.height());
    caption.moveCenter(label.center());
    // From the frame's own coordinates to those of its parent.
    return caption.translated(sub->pos());
}
