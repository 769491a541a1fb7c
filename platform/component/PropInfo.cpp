/*
 * Reads and writes Q_PROPERTYs through the meta-object in the terms a component stream needs: a
 * kind, a default, a stored condition and a plain number or object pointer. Defaults and stored
 * conditions come from class info keyed by the property name. The ordinal functions share one
 * number form, so a value from GetOrdProp can be compared with OrdPropDefault.
 */
#include "PropInfo.h"

#include <QDateTime>
#include <QObject>
#include <cstring>

TPropKind PropKind(const QMetaProperty& prop)
{
    // Tested before isEnumType, which is true for flags as well.
    if (prop.isFlagType())
        return TPropKind::Set;
    if (prop.isEnumType())
        return TPropKind::Enumeration;
    const QMetaType type = prop.metaType();
    switch (type.id()) {
    case QMetaType::Bool:
        return TPropKind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TPropKind::Integer;
    case QMetaType::Double:
        return TPropKind::Float;
    case QMetaType::Float:
        return TPropKind::Single;
    case QMetaType::QString:
        return TPropKind::String;
    case QMetaType::QDateTime:
        return TPropKind::DateTime;
    default:
        break;
    }
    if (type.flags() & QMetaType::PointerToQObject)
        return TPropKind::Class;
    return TPropKind::Unknown;
}

QList<QMetaProperty> PublishedProperties(const QMetaObject* meta)
{
    QList<QMetaProperty> result;
    // Starts past QObject's own properties, which leaves out objectName.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        result.append(meta->property(i));
    return result;
}

QMetaProperty FindPublishedProperty(const QMetaObject* meta, const QString& name)
{
    // Runs from the most derived class upwards, so a redeclared property wins over the inherited
    // one.
    for (int i = meta->propertyCount() - 1; i >= QObject::staticMetaObject.propertyCount(); --i) {
        const QMetaProperty prop = meta->property(i);
        if (name.compare(QLatin1String(prop.name()), Qt::CaseInsensitive) == 0)
            return prop;
    }
    return {};
}

static std::optional<QString> ClassInfo(const QMetaObject* meta, const QByteArray& key)
{
    // The lookup begins at the most derived class, so a subclass can override an inherited default
    // or stored condition by declaring the same key.
    const int index = meta->indexOfClassInfo(key.constData());
    if (index < 0)
        return std::nullopt;
    return QString::fromLatin1(meta->classInfo(index).value());
}

std::optional<QString> PropDefaultText(const QMetaObject* meta, const QMetaProperty& prop)
{
    return ClassInfo(meta, QByteArray("default:") + prop.name());
}

std::optional<qint64> OrdPropDefault(const QMetaObject* meta, const QMetaProperty& prop)
{
    const std::optional<QString> text = PropDefaultText(meta, prop);
    if (!text)
        return std::nullopt;
    // Forms are tried in turn: "5" gives 5, "true" gives 1, and an enumeration key gives its
    // value. Text that fits none counts as no default.
    bool ok = false;
    const qint64 number = text->toLongLong(&ok);
    if (ok)
        return number;
    if (text->compare(u"true", Qt::CaseInsensitive) == 0)
        return 1;
    if (text->compare(u"false", Qt::CaseInsensitive) == 0)
        return 0;
    if (prop.isEnumType()) {
        const QMetaEnum e = prop.enumerator();
        const QByteArray key = text->toLatin1();
        // A flag default may join several keys with "|"; a plain enumeration takes a single key.
        const int value = e.isFlag() ? e.keysToValue(key.constData(), &ok) : e.keyToValue(key.constData(), &ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

bool IsStoredProp(const QObject* obj, const QMetaProperty& prop)
{
    if (!prop.isStored())
        return false;
    const std::optional<QString> method = ClassInfo(obj->metaObject(), QByteArray("stored:") + prop.name());
    if (!method)
        return true;
    // Stays true if the method cannot be invoked, so the property is then treated as stored.
    bool stored = true;
    QMetaObject::invokeMethod(const_cast<QObject*>(obj), method->toLatin1().constData(), Qt::DirectConnection,
                              Q_RETURN_ARG(bool, stored));
    return stored;
}

qint64 GetOrdProp(const QObject* obj, const QMetaProperty& prop)
{
    const QVariant v = prop.read(obj);
    // A 32-bit enumeration or flag value is copied out bit for bit, without relying on a QVariant
    // conversion for its type; negative values keep their sign.
    if (prop.isEnumType() && v.metaType().sizeOf() == int(sizeof(qint32))) {
        qint32 raw = 0;
        std::memcpy(&raw, v.constData(), sizeof raw);
        return raw;
    }
    // Gives the same 1 and 0 as OrdPropDefault gives for "true" and "false".
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    return v.toLongLong();
}

void SetOrdProp(QObject* obj, const QMetaProperty& prop, qint64 value)
{
    if (prop.isEnumType() && prop.metaType().sizeOf() == int(sizeof(qint32))) {
        const qint32 raw = qint32(value);
        // The variant is built with the property's own enumeration type from the raw value, so the
        // write needs no conversion.
        prop.write(obj, QVariant(prop.metaType(), &raw));
        return;
    }
    if (prop.metaType().id() == QMetaType::Bool) {
        prop.write(obj, QVariant(value != 0));
        return;
    }
    // Other ordinals start as 64-bit and are converted to the property's declared type before the
    // write.
    QVariant v(value);
    v.convert(prop.metaType());
    prop.write(obj, v);
}

QObject* GetObjectProp(const QObject* obj, const QMetaProperty& prop)
{
    const QVariant v = prop.read(obj);
    if (!(v.metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    QObject* result = nullptr;
    // The variant holds a pointer to the property's own class; its bits are taken as a QObject
    // pointer.
    std::memcpy(&result, v.constData(), sizeof result);
    return result;
}

void SetObjectProp(QObject* obj, const QMetaProperty& prop, QObject* value)
{
    // Only an object of the property's class (or none) goes in.
    const QMetaObject* target = prop.metaType().metaObject();
    // An object of another class is ignored silently and the old value stays. A null value passes
    // and clears the property.
    if (value && target && !value->metaObject()->inherits(target))
        return;
    prop.write(obj, QVariant(prop.metaType(), &value));
}
