/*
 * Keeps a process-wide map from lower-cased class names to a meta-object and a factory, which
 * registration fills and CreateComponent reads through FindClass and GetClass.
 */
#include "ClassRegistry.h"

#include <map>

namespace {
// A map keeps the entries in place, so the pointers handed out stay valid.
std::map<QString, TComponentClass>& Registry()
{
    // Built on the first call, so static initialisers in other units can register in any order.
    static std::map<QString, TComponentClass> registry;
    return registry;
}

QString Key(const QString& className)
{
    return className.toLower();
}
} // namespace

void RegisterComponentClass(const TComponentClass& cls)
{
    // Re-registering assigns into the same entry, so pointers already handed out see the new
    // class.
    Registry()[Key(cls.ClassName())] = cls;
}

void UnRegisterClass(const QString& className)
{
    Registry().erase(Key(className));
}

const TComponentClass* GetClass(const QString& className)
{
    const auto it = Registry().find(Key(className));
    return it == Registry().end() ? nullptr : &it->second;
}

const TComponentClass& FindClass(const QString& className)
{
    if (const TComponentClass* cls = GetClass(className))
        return *cls;
    throw EClassNotFound(QStringLiteral("Nie znaleziono klasy %1").arg(className));
}

TComponent* CreateComponent(const QString& className, TComponent* owner)
{
    return FindClass(className).Create(owner);
}
