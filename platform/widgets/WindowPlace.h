#pragma once
// Where the program's windows open. The work area is the main window's MDI
// area: its children lie whole inside it, and top-level windows keep off the
// menu and tool bars above it. A secondary window opens beside the window it
// was opened from; a child opened while another is maximised is maximised.
#include <QObject>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// r moved, and shrunk where it is larger, so that it lies whole in area;
// never shrunk below least, the size its contents need.
QRect Inside(QRect r, const QRect& area, const QSize& least = {});

// The MDI area w lies in, or nullptr.
QMdiArea* MdiAreaOf(const QWidget* w);

// The screen rectangle top-level windows may take: the MDI area's viewport
// of the main window (the one holding area), or the available screen.
QRect WorkArea(const QMdiArea* area);

// Maximised when asked and it is the active child; else grown to show its
// scrolled pages whole where the viewport has room, then moved and shrunk
// into the area's viewport, never below the size its fields need.
void FitMdiChild(QMdiSubWindow* sub, bool maximise = false);

// A top-level window's frame inside the work area; a frame not yet known
// (the window not yet mapped) is taken as wide as the main window's.
void KeepInWorkArea(QWidget* window, const QMdiArea* area);

// frame placed right of owner, else left, else below, else above it, the
// first place whole inside area; else the nearest place inside area.
QRect Beside(const QRect& frame, const QRect& owner, const QRect& area);

// Places every window of the program as it is first shown: MDI children of
// area are fitted; other windows not moved by their own code open beside the
// window they were opened from (their parent's, else the active child); all
// keep inside the work area.
class TWindowPlacer : public QObject {
public:
    explicit TWindowPlacer(QMdiArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void PlaceTopLevel(QWidget* window);
    QWidget* OwnerOf(const QWidget* window) const;

    QMdiArea* area_;
};
