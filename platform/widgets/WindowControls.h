#pragma once
// A window's controls as the placer sees them: where on the screen they
// show, which take what the user types, picks or presses, and where an MDI
// child's title bar lies.
#include <QList>
#include <QRect>

class QWidget;

namespace WindowPlacing {

// The part of w the screen shows: none of what a scroll area holds out of
// its view, nor of what lies past its window's edge.
QRect ShownPart(const QWidget* w);
// Where the middles of the window's controls that take input show on the
// screen, a pixel each: a window covers as many of them as it covers
// inputs, a wide list no more than a short field.
QList<QRect> InputsOf(const QWidget* window);
// Where the controls that take input and the captions that name them show
// on the screen, whole: a field whose end lies under another window reads
// as another value, a button so covered as another button, and a field
// whose caption is covered has no name.
QList<QRect> InputAreasOf(const QWidget* window);
// The middle of a control, where it shows: a control whose middle shows
// can still be read and pressed, with its ends under another window (a
// window beside covering the arrows of a spin box hides none of its value).
// Each edge is left out by a third of the control, never more than a few
// characters' width, so a long field or a list keeps most of itself.
QRect MiddleShown(const QWidget* control);
// Where the window's controls show on the screen, each as part gives it:
// whole (ShownPart), or its middle (MiddleShown) where a window opened
// beside it may go over the ends of its controls before it goes over
// another window opened beside it.
QList<QRect> ControlsOf(const QWidget* window, QRect (*part)(const QWidget*));
// Where an MDI child's title bar lies on the screen, with its buttons;
// nothing for another window (the window manager's title bar lies outside
// its frame as the program knows it) or a maximised child (its buttons are
// the menu bar's).
QList<QRect> TitleBarOf(const QWidget* window);

} // namespace WindowPlacing
