// Turns arbitrary bytes into plain text as the description pages do with RTF records.
#include "RtfText.h"

#include "Exception.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        (void)RtfToPlainText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Exception&) {
    }
    return 0;
}
