#include "ProcessMemory.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int kMappedAbove = 32 << 20;   // the largest the allocator accepts
constexpr int kHeapPad = 64 << 20;       // a thread's heap whole
constexpr long kGrowthKept = 8 << 20;   // freed memory kept for the next search
// Beyond that a mapping is no heap of the allocator's but a reservation
// (an instrumented build's allocator): left as it is.
constexpr unsigned long kLargestHeap = 1ul << 30;

struct TRange {
    unsigned long start = 0, end = 0;
    bool Holds(unsigned long at) const { return start <= at && at < end; }
};

// The anonymous private memory that holds at: its mapping; for the main
// heap, which grows by moving the break, from its mapping to the break.
// Empty for a stack or a file.
TRange AnonymousMemoryOf(unsigned long at)
{
    TRange found;
    FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return found;
    char line[4352];   // a path may be as long as the system allows
    while (std::fgets(line, sizeof line, maps)) {
        TRange range;
        char perms[5] = {};
        unsigned long inode = 0;
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %lu %n", &range.start, &range.end, perms, &inode, &pathAt) < 4
            || !range.Holds(at))
            continue;
        const char* path = line + pathAt;
        if (std::strcmp(perms, "rw-p") == 0 && inode == 0) {
            if (*path == '\0' || *path == '\n')
                found = range;
            else if (std::strncmp(path, "[heap]", 6) == 0)
                found = {range.start, reinterpret_cast<unsigned long>(sbrk(0))};
        }
        break;
    }
    std::fclose(maps);
    return found;
}

long ResidentBytes()
{
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

void ProcessMemory::Configure()
{
    mallopt(M_MMAP_THRESHOLD, kMappedAbove);
    mallopt(M_TOP_PAD, kHeapPad);
}

void ProcessMemory::UseLargePagesOnThisThread()
{
    thread_local TRange advised;
    thread_local void* advisedBreak = nullptr;   // the main heap grew past it: advised again
    void* probe = std::malloc(64);
    const auto at = reinterpret_cast<unsigned long>(probe);
    std::free(probe);
    if (advised.Holds(at) && advisedBreak == sbrk(0))
        return;
    advisedBreak = sbrk(0);
    const TRange heap = AnonymousMemoryOf(at);
    if (heap.end > heap.start && heap.end - heap.start <= kLargestHeap
        && madvise(reinterpret_cast<void*>(heap.start), heap.end - heap.start, MADV_HUGEPAGE) == 0)
        advised = heap;
}

void ProcessMemory::GiveBackFreeMemory()
{
    static std::atomic<long> residentAfterLast{-1};
    const long last = residentAfterLast.load();
    if (last >= 0 && ResidentBytes() <= last + kGrowthKept)
        return;
    if (last >= 0)
        malloc_trim(0);
    residentAfterLast.store(ResidentBytes());
}
