#include "SpreadCounter.h"

qint64 TSpreadCounter::Value() const
{
    qint64 sum = 0;
    for (const TSlot& slot : slots_)
        sum += slot.value.load(std::memory_order_relaxed);
    return sum;
}

int TSpreadCounter::ThreadSlot()
{
    static std::atomic<int> next{0};
    // The library is loaded with the program: no call to find the thread's copy.
    [[gnu::tls_model("initial-exec")]] thread_local const int slot = next.fetch_add(1, std::memory_order_relaxed) % kSlots;
    return slot;
}
