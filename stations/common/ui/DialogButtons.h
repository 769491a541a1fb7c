#pragma once
// The OK and cancel buttons of the station dialogs, right-aligned in a row
// at the foot of the layout, closing the dialog with their results.
class QBoxLayout;
class QDialog;
class QPushButton;

void AddDialogButtons(QDialog* dialog, QBoxLayout* layout, QPushButton* ok, QPushButton* cancel);
