#pragma once
// Control helpers: a nesting wait cursor, enabling groups of controls and a
// menu action that carries a string.
#include <QAction>
#include <QString>
#include <initializer_list>

class QWidget;

// The first Begin shows the hourglass, the matching last End the default cursor.
void BeginWaitCursor();
void EndWaitCursor();
int WaitCursorDepth();

// Enabled := value for every control given (empty entries are skipped).
void SetControlsEnabled(std::initializer_list<QWidget*> controls, bool value);

// A menu item with a string of its own (the main window keeps a pump
// filter's key in it).
class TMenuItemWithString : public QAction {
    Q_OBJECT
public:
    using QAction::QAction;
    QString Str;
};
