#pragma once
// Component classes known by name, so that a stream can create them.
// Each unit registers its classes from a static initialiser:
//   static const TClassRegistration<TFoo> registerFoo;
#include "Component.h"

#include <QMetaObject>
#include <QString>

using TComponentFactory = TComponent* (*)(TComponent* owner);

struct TComponentClass {
    const QMetaObject* Meta = nullptr;
    TComponentFactory Create = nullptr;

    QString ClassName() const { return QString::fromLatin1(Meta->className()); }
    bool InheritsFrom(const QMetaObject* base) const { return Meta->inherits(base); }
};

// Errors of component streams; EReadError and EWriteError (Filer.h) derive
// from it too.
TARSIL_EXCEPTION(EFilerError, Exception);
TARSIL_EXCEPTION(EClassNotFound, EFilerError);

// Registers (or re-registers) a class under its class name.
void RegisterComponentClass(const TComponentClass& cls);
void UnRegisterClass(const QString& className);

template <class T>
void RegisterClass()
{
    RegisterComponentClass({&T::staticMetaObject, [](TComponent* owner) -> TComponent* { return new T(owner); }});
}

template <class T>
struct TClassRegistration {
    TClassRegistration() { RegisterClass<T>(); }
};

// The class registered under the name (case-insensitive), or nullptr.
const TComponentClass* GetClass(const QString& className);
// As GetClass, but an unknown name raises EClassNotFound.
const TComponentClass& FindClass(const QString& className);
// Creates a component of the registered class with the given owner.
TComponent* CreateComponent(const QString& className, TComponent* owner = nullptr);
