/*
 * Provides assignment by double dispatch: Assign asks the source to copy itself through AssignTo,
 * and the base AssignTo raises an error naming both classes.
 */
#include "Persistent.h"

#include "Exception.h"

TPersistent::TPersistent(QObject* parent) : QObject(parent) {}

TPersistent::~TPersistent() = default;

void TPersistent::Assign(TPersistent* source)
{
    // AssignError throws, so a null source never reaches the call below.
    if (source == nullptr)
        AssignError(nullptr);
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest)
{
    // Called on dest so that the message names this object as the source.
    dest->AssignError(this);
}

void TPersistent::DefineProperties(TFiler*) {}

QString TPersistent::ClassName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void TPersistent::AssignError(const TPersistent* source) const
{
    const QString sourceName = source ? source->ClassName() : QStringLiteral("nil");
    throw EConvertError(QStringLiteral("Nie można przypisać %1 do %2").arg(sourceName, ClassName()));
}
