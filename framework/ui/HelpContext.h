#pragma once
// The help context of a window or of one of its pages (the platform's
// HelpContext): the number a help request from there carries.
class QWidget;

// 0 for none.
void SetHelpContext(QWidget* w, int context);
// The context of w or of its nearest parent that has one; 0 for none.
int HelpContextOf(const QWidget* w);
