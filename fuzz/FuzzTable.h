#pragma once
// The dBase targets' common frame: the input opened as a table (see
// WriteFuzzTable) and handed to use; a damaged table ends in an Exception,
// never a crash.
#include "FuzzFiles.h"
#include "Table.h"

#include <cstddef>
#include <cstdint>

template <class F>
void WithFuzzTable(const uint8_t* data, size_t size, F use)
{
    static QTemporaryDir dir;
    const QString path = WriteFuzzTable(dir, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        TTable t;
        t.SetTableName(path);
        t.Open();
        use(t);
    } catch (const Exception&) {
        // a damaged table is an error, never a crash
    }
}
