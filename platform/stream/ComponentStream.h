#pragma once
// Whole component streams on a device (QBuffer, QFile, a wrapping adapter):
// the entry points of task files, pump lists and streamed lists.
#include "Reader.h"
#include "Writer.h"

#include <functional>

// Writes instance and its streamed children, signature first.
void WriteComponent(QIODevice& stream, TComponent* instance);
// Reads one component stream, creating the root by its registered class
// name with the given owner. The caller owns the result.
TComponent* ReadComponent(QIODevice& stream, TComponent* owner = nullptr);
// Reads one component stream into an existing instance.
void ReadComponentInto(QIODevice& stream, TComponent* instance);
// Runs read, which reads the content of the file fileName: whatever fails
// in it ends in EReadError "Plik <name> jest uszkodzony: <cause>", so a
// damaged file is never told by a bare message from deep inside (a curve
// fitted on its points while it loads).
void ReadFileContent(const QString& fileName, const std::function<void()>& read);
