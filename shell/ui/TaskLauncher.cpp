/*
 * Creates tasks by class name through the registry and reaches their windows by reflection, so
 * nothing here depends on a concrete task type. Menu entries hold the class name and the defaults,
 * and look the name up again whenever they are refreshed.
 */
#include "TaskLauncher.h"

#include "ClassRegistry.h"
#include "ZadU.h"

#include <QMenu>
#include <QMetaMethod>

TComponent* CreateTask(const QString& className, TComponent* owner, const TTaskDefaults& defaults)
{
    const TComponentClass* cls = GetClass(className);
    if (!cls)
        return nullptr;
    TComponent* task = cls->Create(owner);
    // Applied in list order, so a later entry for the same property wins.
    for (const auto& [name, value] : defaults)
        task->setProperty(name.constData(), value);
    return task;
}

QWidget* TaskForm(TComponent* task)
{
    const QMetaObject* meta = task->metaObject();
    // The lookup goes by signature, so a task's GetForm must be known to the meta-object system
    // and take no arguments.
    const int index = meta->indexOfMethod("GetForm()");
    if (index < 0)
        return nullptr;
    const QMetaMethod method = meta->method(index);
    // GetForm answers a pointer to some window class; any such pointer
    // fits in a QObject pointer.
    QObject* form = nullptr;
    // Passing the method's own return type name satisfies Qt's check for whichever window class it
    // declares.
    if (!method.invoke(task, Qt::DirectConnection, QGenericReturnArgument(method.typeName(), &form)))
        return nullptr;
    return qobject_cast<QWidget*>(form);
}

TTaskAction::TTaskAction(const QString& caption, const QString& className, TTaskDefaults defaults, QObject* parent)
    : QAction(caption, parent), className_(className), defaults_(std::move(defaults))
{
    UpdateEnabled();
}

void TTaskAction::UpdateEnabled()
{
    const TComponentClass* cls = GetClass(className_);
    setEnabled(cls && !IsWithoutZadForm(cls->Meta));
}

void UpdateTaskActions(QWidget* menu)
{
    for (QAction* action : menu->actions()) {
        if (auto* task = qobject_cast<TTaskAction*>(action))
            task->UpdateEnabled();
        if (action->menu())
            UpdateTaskActions(action->menu());
    }
}
