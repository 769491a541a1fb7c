#pragma once
// A module's task window as a user reaches it: its entry in the main
// window's task menu, typing into its edits, closing every task window.
#include <QString>

class QLineEdit;
class QWidget;
class TTarsilGlowneOkno;

// Triggers the enabled task entry of that caption; the window it opened
// (the active child), nullptr when there is none.
QWidget* OpenTaskWindow(TTarsilGlowneOkno* window, const QString& caption);
// Closes every task window unasked (their tasks count as saved) and lets
// the tasks go.
void CloseTaskWindows(TTarsilGlowneOkno* window);
// Types text into edit with the focus, as a user does, and leaves it.
void TypeInto(QLineEdit* edit, const QString& text);
