#pragma once
// The platform's dialog border: a title bar with a close button, neither
// minimise nor maximise, and a size the user does not change. The window
// takes the size it opens at (or what its contents need, where that is
// more) and keeps it; its contents coming to need more grow it.
class QWidget;

void SetDialogBorder(QWidget* window);
