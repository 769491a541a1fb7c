#include "PropertySnapshot.h"

#include "PropInfo.h"

#include <exception>

TPropertySnapshot::TPropertySnapshot(QObject* obj) : obj_(obj), exceptions_(std::uncaught_exceptions())
{
    // The chosen pump is left out: choosing one recalculates the task.
    for (const QMetaProperty& prop : PublishedProperties(obj->metaObject()))
        if (prop.isWritable() && PropKind(prop) != TPropKind::Class && qstrcmp(prop.name(), "NumerWybranejPompy") != 0)
            values_.append({QByteArray(prop.name()), prop.read(obj)});
}

TPropertySnapshot::~TPropertySnapshot() noexcept
{
    if (!dismissed_ && std::uncaught_exceptions() > exceptions_) {
        try {
            Restore();
        } catch (...) {
            // Restoring runs during unwinding: the first failure is the one to report.
        }
    }
}

void TPropertySnapshot::Restore()
{
    // Only what changed is written back: a property whose reader shows a
    // derived value (a bottom thickness that reads 0 for some tanks) keeps
    // its stored value.
    for (const auto& [name, value] : values_)
        if (obj_->property(name.constData()) != value)
            obj_->setProperty(name.constData(), value);
}
