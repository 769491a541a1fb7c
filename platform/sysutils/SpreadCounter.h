#pragma once
// A count that many threads change often (pumps made and freed, rows
// searched): each thread adds to a slot on a cache line of its own, so that
// the threads of a search do not take one line from each other at every
// change; reading sums the slots.
#include <QtGlobal>

#include <array>
#include <atomic>

class TSpreadCounter {
public:
    void Add(qint64 n) { slots_[ThreadSlot()].value.fetch_add(n, std::memory_order_relaxed); }
    qint64 Value() const;

private:
    static constexpr int kSlots = 16;
    // Threads take slots in turn as they first count, so the threads of one
    // search, started together, count on different lines.
    static int ThreadSlot();

    struct alignas(64) TSlot {
        std::atomic<qint64> value{0};
    };
    std::array<TSlot, kSlots> slots_;
};
