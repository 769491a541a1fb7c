#pragma once
// Design tasks reached by the name their module registers them under, so
// that the main window never includes a module: a menu entry stays disabled
// until its task class is registered.
#include <QAction>
#include <QList>
#include <QPair>
#include <QVariant>

class TComponent;

// Published properties set on a new task before its window is asked for.
using TTaskDefaults = QList<QPair<QByteArray, QVariant>>;

// A new task of the registered class, owned by owner, with its defaults
// set; nullptr when no class of that name is registered.
TComponent* CreateTask(const QString& className, TComponent* owner, const TTaskDefaults& defaults = {});
// The task's window, from its GetForm (created on the first call); nullptr
// for a task that creates none.
QWidget* TaskForm(TComponent* task);

// A menu item that starts a task; translated as any menu item.
class TTaskAction : public QAction {
    Q_OBJECT
    Q_CLASSINFO("TranslatedAs", "QAction")
public:
    TTaskAction(const QString& caption, const QString& className, TTaskDefaults defaults, QObject* parent);

    QString ClassName() const { return className_; }
    const TTaskDefaults& Defaults() const { return defaults_; }
    // Enabled exactly while the task class is registered and not marked as
    // having no window.
    void UpdateEnabled();

private:
    QString className_;
    TTaskDefaults defaults_;
};

// Re-checks every task entry of the menu and its sub-menus.
void UpdateTaskActions(QWidget* menu);
