#pragma once
// A component written to the binary stream and read back, as a document
// keeps it.
#include "ComponentStream.h"

#include <QBuffer>
#include <memory>

// A short string as the stream holds it: a length byte, then the bytes.
inline QByteArray ShortStr(const char* text)
{
    return char(qstrlen(text)) + QByteArray(text);
}

inline QByteArray StreamedBytes(TComponent* c)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteComponent(buffer, c);
    return buffer.data();
}

inline std::unique_ptr<TComponent> ReadStreamed(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return std::unique_ptr<TComponent>(ReadComponent(buffer));
}

// The component read back when it is a T; nullptr otherwise.
template <class T>
std::unique_ptr<T> ReadStreamedAs(const QByteArray& bytes)
{
    std::unique_ptr<TComponent> c = ReadStreamed(bytes);
    auto* typed = qobject_cast<T*>(c.get());
    if (typed)
        c.release();
    return std::unique_ptr<T>(typed);
}
