#pragma once
// Windows that a window opens beside itself: an MDI child opens them as
// children of the same MDI area, any other window as top-level windows.
class QMdiArea;
class QWidget;

// Shows form in area (in a new frame at the form's own size unless it has
// a frame there already; the frame goes with the form) and activates it. A
// new frame opened from opener (a window in area) opens beside it.
void ShowInMdiArea(QMdiArea* area, QWidget* form, const QWidget* opener = nullptr);

// Shows form (creating its MDI frame beside anchor's when anchor is an MDI
// child; the frame goes with the form) and activates it.
void ShowBeside(QWidget* anchor, QWidget* form);
