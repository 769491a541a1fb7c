/*
 * Counts in atomics what each keeper holds and works out how much of the shared budget is left for
 * one of them.
 */
#include "KeptMemory.h"

#include <atomic>

namespace {

// The table images and curve records of about 30 makers of 2,000 pumps.
std::atomic<qint64> shared{qint64(128) << 20};
std::atomic<qint64> held[KeptMemory::kKeeperCount];

} // namespace

void KeptMemory::SetSharedBudget(qint64 bytes) { shared = bytes; }

qint64 KeptMemory::SharedBudget() { return shared.load(); }

void KeptMemory::Report(TKeeper keeper, qint64 bytes) { held[keeper] = bytes; }

void KeptMemory::Add(TKeeper keeper, qint64 bytes) { held[keeper] += bytes; }

qint64 KeptMemory::RoomFor(TKeeper keeper)
{
    qint64 room = shared.load();
    for (int k = 0; k < kKeeperCount; ++k)
        if (k != keeper)
            room -= held[k].load();
    // Goes negative when the others exceed the budget: 100 shared and 120 held elsewhere gives
    // -20.
    return room;
}
