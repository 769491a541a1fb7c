#pragma once
// Where the program's windows open. The work area is the main window's MDI
// area: its children lie whole inside it, and top-level windows keep off the
// menu and tool bars above it. A secondary window opens beside the window it
// was opened from; a child opened while another is maximised is maximised.
// Every window, as it opens and after it grows, lies inside the work area.
#include <QObject>
#include <QPointer>
#include <QList>
#include <QMargins>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// r moved, and shrunk where it is larger, so that it lies whole in area;
// never shrunk below least, the size its contents need.
QRect Inside(QRect r, const QRect& area, const QSize& least = {});

// The margins of the window manager's frame round a window, from the frame
// and the inside the window reports; none while the frame does not hold the
// inside: a window manager framing a window may report its frame at 1 x 1
// for a moment, which taken for margins would make the window's inside
// larger than the frame it is given.
QMargins FrameMargins(const QRect& frame, const QRect& inside);

// The MDI area w lies in, or nullptr.
QMdiArea* MdiAreaOf(const QWidget* w);

// The screen rectangle top-level windows may take: the MDI area's viewport
// of the main window (the one holding area), or the available screen.
QRect WorkArea(const QMdiArea* area);

// Maximised when asked and it is the active child; else grown to show its
// scrolled pages whole, in each direction as far as the viewport has room,
// then moved and shrunk
// into the area's viewport, never below the size its fields need.
void FitMdiChild(QMdiSubWindow* sub, bool maximise = false);

// After a window turned to pages it did not show before: once their layout
// is done, an MDI child grows to show them whole as far as the area has room.
void FitPagesLater(QWidget* w);

// A top-level window's frame inside the work area, never shrunk below what
// its contents need.
void KeepInWorkArea(QWidget* window, const QMdiArea* area);
// The size a window (a top-level window, an MDI child) had before it was
// made smaller to open beside the window it was opened from, while it still
// lies where it was put there; else an invalid size.
QSize SizeBeforePlacing(const QWidget* window);
// A window given its saved place holds it: it forgets its size before
// placing, and a child opened from another stays there rather than open
// beside it.
void HoldSavedPlace(QWidget* window);

// frame placed beside owner, inside area: where it covers least of the
// owner's controls, then off others (other windows open beside owner) or
// else over the least of their title bars, then least of owner, then least
// of others, then is largest,
// then comes first of: right of owner, left of it, below it, above it, and
// the same beside each of others, each at its size, made smaller to the
// room on that side, or at least (its size when least is empty), along the
// top or left edge of the window it stands beside, else along its far edge;
// anywhere else in the area only where that covers fewer controls, and
// then as near the top or left edge of the window it stands beside as that
// lets it, leaving the rest free for the next window (where there is no
// room beside: over the part of owner that has none, below its title bar).
// Before all of that it covers least of kept: fields the window writes into
// while it is open, which the user watches as it does.
QRect Beside(const QRect& frame, const QRect& owner, const QRect& area, QSize least = {},
             const QList<QRect>& others = {}, const QList<QRect>& controls = {}, const QList<QRect>& kept = {});

// A window that writes into fields of the window it was opened from while it
// is open (a dialog whose drag shows in its owner's edits) keeps clear of
// them: it opens beside its owner as a secondary window does, a dialog too,
// covering those fields only where no place in the work area is clear of
// them.
void KeepClearOf(QWidget* window, const QList<QWidget*>& fields);

// An MDI child opened from opener (a window in the same area) and not shown
// yet: as it is first shown it opens beside opener's frame as a secondary
// window does, inside the area's viewport, off the other children, unless
// it opens maximised.
void OpenBesideInArea(QMdiSubWindow* sub, const QWidget* opener);

// While one lives, children placed by their area's own arrangement
// (cascade, tiles) stay where it puts them, also those that reach past the
// area (which then scrolls to them).
class TChildArrangement {
public:
    TChildArrangement();
    ~TChildArrangement();
    TChildArrangement(const TChildArrangement&) = delete;
    TChildArrangement& operator=(const TChildArrangement&) = delete;
    static bool Running();
};

// Shows window, brings it in front where it is open behind others, and
// makes it the active window.
void ShowInFront(QWidget* window);

// A window opened from a task window that stays over the other windows
// opened from it (a recorder over the charts beside it): it comes forward
// whenever one of them does, never over other programs' windows nor over a
// modal window of this one.
void KeepOverOtherHelpers(QWidget* window);

// Places every window of the program as it is first shown: MDI children of
// area are fitted, each where it leaves the title bars of the children
// before it in view as far as the area has room; other windows not moved by
// their own code open beside the window they were opened from (their
// parent's, else the active child), one opened maximised fills the work
// area; a window opened at a kept place keeps off its owner's controls where
// it can and moves on as a cascade does off a window standing there beside
// the same owner; all keep inside the work area, again
// once the window manager has framed them and whenever they grow, and stay
// where the placer put them while the window manager frames them. Windows
// opened from a task window come forward with it and go behind the main
// window when the user turns to another child.
class TWindowPlacer : public QObject {
public:
    explicit TWindowPlacer(QMdiArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // again: shown before (hidden since).
    void PlaceTopLevel(QWidget* window, bool again);
    void Awaiting(QWidget* window, const QEvent* e);
    void Framed(QWidget* window);
    void KeepLater(QWidget* window);
    QRect BesideOwner(const QWidget* window, const QWidget* owner) const;
    void KeepOffOwner(QWidget* window);
    void Settle(QWidget* window);
    void KeepOverMainWindow(QWidget* window) const;
    void StackHelpers();
    void RaiseKeptOver(const QWidget* owner);
    QList<QRect> HelpersOf(const QWidget* owner, const QWidget* window) const;
    QWidget* OwnerOf(const QWidget* window) const;

    QMdiArea* area_;
    // Windows shown and not framed by the window manager yet, each with the
    // frame the placer gave it (null when their own code placed them), its
    // inside then, the inside the program last asked for, those it asked
    // for before, the last place the window system said it lies at that
    // gave way to the last asked, and how often one did.
    struct TAwaited {
        QPointer<QWidget> window;
        QRect frame;
        QRect inside;
        QRect asked;
        QList<QRect> before;
        QRect refused;
        int gaveWay = 0;
    };
    QList<TAwaited> awaited_;
};
