/*
 * Maps pump class names to card factories and finds the factory for a pump by walking up its class
 * chain.
 */
#include "PumpFormRegistry.h"

#include "pump/Pompa.h"

#include <QMap>

namespace {

// Upper-cased class name -> card factory.
QMap<QString, TPumpFormFactory>& PumpForms()
{
    // Built on first use, so registrations made by static objects in other sources find the map
    // ready whatever their order.
    static QMap<QString, TPumpFormFactory> forms;
    return forms;
}

QString KeyOf(const QString& pumpClass)
{
    return pumpClass.toUpper();
}

TPumpFormFactory FindFactory(const QMetaObject* cls)
{
    const auto& forms = PumpForms();
    // The walk starts at the pump's own class and ends after TPompa, so the most derived
    // registered class wins.
    for (; cls && cls->inherits(&TPompa::staticMetaObject); cls = cls->superClass()) {
        const auto found = forms.constFind(KeyOf(QString::fromLatin1(cls->className())));
        if (found != forms.constEnd())
            return found.value();
    }
    return nullptr;
}

} // namespace

void RegisterPumpForm(const QString& pumpClass, TPumpFormFactory factory)
{
    auto& forms = PumpForms();
    const QString key = KeyOf(pumpClass);
    if (!forms.contains(key))
        forms.insert(key, factory);
}

QWidget* CreatePumpForm(TPompa* pump, QObject* owner, int mode)
{
    if (!pump)
        return nullptr;
    const TPumpFormFactory factory = FindFactory(pump->metaObject());
    return factory ? factory(owner, mode, pump) : nullptr;
}
