#pragma once
// The help context of a window or of one of its pages (the platform's
// HelpContext): the number a help request from there carries.
#include <functional>

class QWidget;

// 0 for none.
void SetHelpContext(QWidget* w, int context);
// The context of w or of its nearest parent that has one; 0 for none.
int HelpContextOf(const QWidget* w);

// The application's help (the main window sets it; nullptr takes it back):
// windows without a road of their own to it, module dialogs for one, ask it.
void SetApplicationHelp(std::function<void(int context)> help);
// Asks the application's help for w's context; nothing while none is set.
void AskApplicationHelp(const QWidget* w);
