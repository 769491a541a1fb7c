// Decodes arbitrary bytes as a JPEG picture held in a database record.
#include "JpegImage.h"

#include "Exception.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        (void)DecodeJpeg(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Exception&) {
        // damaged pictures are reported, never a crash
    }
    return 0;
}
