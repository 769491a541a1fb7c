#pragma once
// What a user sees wrong in a window's layout: a text wider than its place
// (a list, tree or table cell's too), a number edit too narrow for a number
// its field takes,
// visible sibling widgets lying over each other, an edit or button lower than
// its font, a control partly out of view where no scroll bar brings it in, a
// tool bar whose buttons hide behind its overflow arrow, a window larger than
// the screen, and "***" (a text missing from the language table) on screen.
// Each fault names the window and the widget.
#include <QSize>
#include <QStringList>
#include <functional>

class QMainWindow;
class QWidget;

// The screen the program is made for.
inline constexpr QSize kDesignScreen(1600, 1000);
// The screen a test program runs on: kDesignScreen, or the size the
// environment names in TARSIL_TEST_SCREEN (the layout test runs again on
// "1366x768", the commonest laptop screen).
QSize TestScreen();
// A widget that elides its text on purpose says so by this property (true).
inline constexpr char kElidesTextProperty[] = "elidesText";

// The faults of what the window shows now.
QStringList LayoutFaults(QWidget* window, const QString& windowName);
// The same over every page of every tab widget in the window (nested ones
// too), each page shown in turn; the pages shown before are shown again.
QStringList LayoutFaultsOfAllPages(QWidget* window, const QString& windowName);

// Runs visit on what the window shows now and on every page of every tab
// widget in it (nested ones too), each page shown in turn; the pages shown
// before are shown again.
void ForEachPage(QWidget* window, const std::function<void()>& visit);

// Where the window lies: an MDI child of main's area whole inside the area's
// viewport, any other window whole on the screen and off main's menu and
// tool bars.
QStringList PlaceFaults(QWidget* window, const QMainWindow* main, const QString& windowName);

// A window larger than its work area (the MDI area's viewport for a child,
// else the screen): maximised, it is reached only through scroll bars.
QStringList SizeFaults(QWidget* window, const QString& windowName);

// Pages of the window cut by a scroll area although the window, grown by
// what they miss, would still lie inside the work area (the screen, or the
// MDI area's viewport for a child): a window as first opened has no such page.
QStringList CutPageFaults(QWidget* window, const QString& windowName);

// Gives the offscreen platform one screen of TestScreen() size; call it
// before the application object is made (from a static initialiser).
void UseDesignScreenOffscreen();
