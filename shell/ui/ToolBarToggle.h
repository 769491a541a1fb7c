#pragma once
// Tool bars of the main window that a double click collapses to their
// handle and expands again to all their buttons.
#include <QObject>

class QToolBar;

// Collapsed: only the handle and a few pixels remain along the bar.
bool IsToolBarCollapsed(const QToolBar* bar);
void ToggleToolBar(QToolBar* bar);

// Toggles every tool bar it watches on a double click.
class TToolBarToggle : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void Watch(QToolBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
