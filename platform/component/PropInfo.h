#pragma once
// Published properties: the Q_PROPERTYs of a class below QObject's own, in
// meta-object order (the class chain from TPersistent down).
//
// A declared default sits beside the property as class info:
//   Q_CLASSINFO("default:Tag", "0")         (an integer, "true"/"false" or an
//                                            enumeration value's name)
// A stored condition is Q_PROPERTY's STORED true/false, or, when it depends
// on the value, class info naming a Q_INVOKABLE bool method:
//   Q_CLASSINFO("stored:Opis", "IsOpisStored")
#include <QList>
#include <QMetaProperty>
#include <QString>
#include <optional>

class QObject;

enum class TPropKind {
    Unknown,
    Integer,  // int, short, char types, 64-bit integers
    Boolean,
    Enumeration, // Q_ENUM
    Set,         // Q_FLAG
    Float,       // double
    Single,      // float
    DateTime,    // QDateTime
    String,
    Class,       // a pointer to a QObject: a sub-object or a component reference
};

TPropKind PropKind(const QMetaProperty& prop);

QList<QMetaProperty> PublishedProperties(const QMetaObject* meta);
// The published property of that name (case-insensitive); invalid when none.
QMetaProperty FindPublishedProperty(const QMetaObject* meta, const QString& name);

// The declared default text, when the class chain declares one.
std::optional<QString> PropDefaultText(const QMetaObject* meta, const QMetaProperty& prop);
// The declared default of an ordinal property as a number.
std::optional<qint64> OrdPropDefault(const QMetaObject* meta, const QMetaProperty& prop);
// Whether the property is stored for this object (STORED and "stored:" info).
bool IsStoredProp(const QObject* obj, const QMetaProperty& prop);

// Ordinal values (integers, Booleans, enumerations, sets) as numbers.
qint64 GetOrdProp(const QObject* obj, const QMetaProperty& prop);
void SetOrdProp(QObject* obj, const QMetaProperty& prop, qint64 value);
// The object a class-typed property holds (may be nullptr).
QObject* GetObjectProp(const QObject* obj, const QMetaProperty& prop);
void SetObjectProp(QObject* obj, const QMetaProperty& prop, QObject* value);
