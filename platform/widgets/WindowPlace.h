#pragma once
// Where the program's windows open. The work area is the main window's MDI
// area: its children lie whole inside it, and top-level windows keep off the
// menu and tool bars above it. A secondary window opens beside the window it
// was opened from; a child opened while another is maximised is maximised.
// Every window, as it opens and after it grows, lies inside the work area.
// Its parts: KeptPlace (sizes and places kept), PlaceBeside (beside the
// opener, off its controls), WindowControls and WindowFrames (what the
// placer measures), TitleBarsInView (MDI children apart by their title
// bars), FramingWatch (the window manager's late reports).
#include "KeptPlace.h"
#include "PlaceBeside.h"

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class TFramingWatch;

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
    void KeepLater(QWidget* window);
    QRect BesideOwner(const QWidget* window, const QWidget* owner) const;
    void KeepOffOwner(QWidget* window);
    void Settle(QWidget* window);
    void FollowMinimising(QMdiSubWindow* sub, Qt::WindowStates before);
    void KeepOverMainWindow(QWidget* window) const;
    void TieHelpersToMainWindow(bool tied) const;
    void FollowMainWindowState();
    bool IsHelper(const QWidget* window) const;
    void StackHelpers();
    void RaiseKeptOver(const QWidget* owner);
    QList<QRect> HelpersOf(const QWidget* owner, const QWidget* window) const;
    QWidget* OwnerOf(const QWidget* window) const;

    QMdiArea* area_;
    TFramingWatch* framing_;
};
