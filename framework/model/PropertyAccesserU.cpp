#include "PropertyAccesserU.h"

#include "Zx_Class.h"

TPropertyAccesser::TPropertyAccesser(TComponent* AOwner)
    : TComponent(AOwner), component_(AOwner)
{
}

void TPropertyAccesser::SetComponent(QObject* component)
{
    component_ = component;
}

bool TPropertyAccesser::PathExists(const QString& path) const
{
    return component_ && PropPathExists(component_, path);
}

TPropKind TPropertyAccesser::GetPropKind(const QString& path) const
{
    if (!component_)
        return TPropKind::Unknown;
    QObject* obj = nullptr;
    QString rest = path;
    ResolvePropPath(component_, obj, rest);
    if (!obj)
        return TPropKind::Unknown;
    const QMetaProperty prop = FindPublishedProperty(obj->metaObject(), rest);
    return prop.isValid() ? PropKind(prop) : TPropKind::Unknown;
}

qint64 TPropertyAccesser::GetOrdValue(const QString& path) const
{
    return component_ ? GetOrdPropByPath(component_, path) : 0;
}

double TPropertyAccesser::GetFloatValue(const QString& path) const
{
    return component_ ? GetFloatPropByPath(component_, path) : 0.0;
}

QString TPropertyAccesser::GetStrValue(const QString& path) const
{
    return component_ ? GetStrPropByPath(component_, path) : QString();
}

void TPropertyAccesser::SetOrdValue(const QString& path, qint64 value)
{
    if (component_)
        SetOrdPropByPath(component_, path, value);
}

void TPropertyAccesser::SetFloatValue(const QString& path, double value)
{
    if (component_)
        SetFloatPropByPath(component_, path, value);
}

void TPropertyAccesser::SetStrValue(const QString& path, const QString& value)
{
    if (component_)
        SetStrPropByPath(component_, path, value);
}
