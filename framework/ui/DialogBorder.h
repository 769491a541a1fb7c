#pragma once
// The platform's dialog border: a title bar with a close button, neither
// minimise nor maximise.
class QWidget;

void SetDialogBorder(QWidget* window);
