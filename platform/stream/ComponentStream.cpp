#include "ComponentStream.h"

void WriteComponent(QIODevice& stream, TComponent* instance)
{
    TWriter writer(stream);
    writer.WriteRootComponent(instance);
}

TComponent* ReadComponent(QIODevice& stream, TComponent* owner)
{
    TReader reader(stream);
    return reader.ReadRootComponent(nullptr, owner);
}

void ReadComponentInto(QIODevice& stream, TComponent* instance)
{
    TReader reader(stream);
    reader.ReadRootComponent(instance);
}
