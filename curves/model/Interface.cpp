/*
 * Counts references from 0 up and deletes the object when the count falls back.
 */
#include "Interface.h"

qint32 TInterface::GetInterfaceId()
{
    AbstractCall("TInterface.GetInterfaceId");
}

qint32 TInterface::AddRef()
{
    return ++refCount_;
}

qint32 TInterface::Release()
{
    // Kept in a local because refCount_ is gone after delete this. A Release without any AddRef
    // gives -1 and deletes too.
    const qint32 count = --refCount_;
    if (count <= 0)
        delete this;
    return count;
}

void TInterface::SafeRelease(TInterface* obj)
{
    if (obj)
        obj->Release();
}

void TInterface::AbstractCall(const char* operation)
{
    throw EAbstractError(QStringLiteral("Wywołano operację abstrakcyjną %1")
                             .arg(QString::fromLatin1(operation)));
}
