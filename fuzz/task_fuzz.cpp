// Reads a task file of any kind from arbitrary bytes: the model library of
// every module is linked, so each task class (stations, wells and tanks,
// pressure sets, systems, heating, sewer network) reads its own properties
// and binary parts. Any input must end in a component or an Exception, never
// a crash, a hang or a huge allocation.
#include "FuzzComponent.h"
#include "FuzzGuiApp.h"

#include <QBuffer>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzGuiApp(argc, argv); // fonts and pictures of the tasks' drawings
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadFuzzComponent(buffer);
    return 0;
}
