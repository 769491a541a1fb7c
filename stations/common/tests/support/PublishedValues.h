#pragma once
// Every value of a task that a user or a design can set, by name: what a
// failed calculation must leave as it found.
#include "PropInfo.h"

#include <QMetaProperty>
#include <QObject>
#include <QVariantMap>

inline QVariantMap PublishedValues(const QObject& task)
{
    QVariantMap values;
    for (const QMetaProperty& p : PublishedProperties(task.metaObject()))
        if (p.isWritable() && PropKind(p) != TPropKind::Class)
            values.insert(QString::fromLatin1(p.name()), p.read(&task));
    return values;
}
