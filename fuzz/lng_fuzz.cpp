// Reads arbitrary bytes as a language file ("<code>.lng", code page 1250):
// damaged entries are skipped, never a crash.
#include "Cp1250.h"
#include "TextTable.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto table = std::make_unique<TTextTable>();
    table->LoadFromText(Cp1250::decode(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (int n : {0, 1, 2, 100, 32767, 32768, -1})
        (void)table->Get(n);
    return 0;
}
