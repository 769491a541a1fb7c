/*
 * Puts a fresh reader or writer around the device for each call, so a call handles one complete
 * component stream; a separate wrapper turns what fails while a file is read into one error naming
 * that file.
 */
#include "ComponentStream.h"

#include <QDir>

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

// The root that comes back is instance itself, so it is dropped.
void ReadComponentInto(QIODevice& stream, TComponent* instance)
{
    TReader reader(stream);
    reader.ReadRootComponent(instance);
}

void ReadFileContent(const QString& fileName, const std::function<void()>& read)
{
    const auto damaged = [&](const QString& cause) {
        return EReadError(QStringLiteral("Plik %1 jest uszkodzony: %2").arg(QDir::toNativeSeparators(fileName), cause));
    };
    try {
        read();
    } catch (const Exception& e) {
        throw damaged(e.Message());
    } catch (const std::exception& e) {
        throw damaged(QString::fromUtf8(e.what()));
    }
}
