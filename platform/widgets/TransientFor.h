#pragma once
// The window a window is transient for, as the window system is told of it.
// Qt tells an X11 window manager a window's transient parent only when it
// maps the window; a window already shown is told here as well, so that the
// window manager stacks and minimises it by its new parent at once.

class QWindow;

// window transient for parent (none: for no window of the program, as Qt
// leaves a dialog or tool window without a parent).
void SetTransientFor(QWindow* window, QWindow* parent);
