// The process's memory settings: table-sized blocks come from the heap and
// are reused, a thread's heap asks for large pages, and what the threads
// freed goes back to the system once the process has grown.
#include "ProcessMemory.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

bool LargePagesOnRequest()
{
    QFile f(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return f.open(QIODevice::ReadOnly) && !f.readAll().contains("[never]");
}

// The flags /proc gives the mapping that holds at.
QString MappingFlags(const void* at)
{
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const auto address = reinterpret_cast<quintptr>(at);
    static const QRegularExpression range(QStringLiteral("^([0-9a-f]+)-([0-9a-f]+) "));
    bool inside = false;
    for (const QString& line : QString::fromLatin1(f.readAll()).split(u'\n')) {
        if (const QRegularExpressionMatch m = range.match(line); m.hasMatch())
            inside = m.captured(1).toULongLong(nullptr, 16) <= address && address < m.captured(2).toULongLong(nullptr, 16);
        else if (inside && line.startsWith(QLatin1String("VmFlags:")))
            return line;
    }
    return {};
}

// A fresh block of this thread's heap, in the mapping its next blocks come from.
bool HeapAdvised()
{
    void* block = std::malloc(64);
    const bool advised = MappingFlags(block).contains(QLatin1String(" hg"));
    std::free(block);
    return advised;
}

double ResidentMB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

class ProcessMemoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ProcessMemory::Configure(); }
};

} // namespace

TEST_F(ProcessMemoryTest, TableSizedBlocksComeFromTheHeapAndAreReused)
{
    for (const size_t size : {size_t(2) << 20, size_t(30) << 20}) {
        SCOPED_TRACE(size);
        const size_t mappedBefore = mallinfo2().hblks;
        char* first = static_cast<char*>(std::malloc(size));
        first[size - 1] = 1;
        EXPECT_EQ(mallinfo2().hblks, mappedBefore);
        std::free(first);
        void* second = std::malloc(size);
        EXPECT_EQ(second, first);
        std::free(second);
    }
}

TEST_F(ProcessMemoryTest, TheHeapOfTheCallingThreadAsksForLargePages)
{
    if (!LargePagesOnRequest())
        GTEST_SKIP() << "the system gives no large pages";
    bool worker = false, workerBefore = true;
    std::thread([&] {
        workerBefore = HeapAdvised();
        ProcessMemory::UseLargePagesOnThisThread();
        worker = HeapAdvised();
    }).join();
    EXPECT_FALSE(workerBefore);
    EXPECT_TRUE(worker);
    // The main thread's heap, which grows by the break, too.
    ProcessMemory::UseLargePagesOnThisThread();
    EXPECT_TRUE(HeapAdvised());
}

// The process grew by what a thread left freed in its heap: much goes back
// to the system, a little stays for reuse.
TEST_F(ProcessMemoryTest, MemoryAThreadFreedGoesBackOnceTheProcessGrewByMoreThanItKeeps)
{
    constexpr int kBlockSize = 16 << 10;
    const struct {
        int megabytes;
        bool givenBack;
    } cases[] = {{64, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.megabytes);
        ProcessMemory::GiveBackFreeMemory();   // settles what the process holds before the thread
        char* kept = nullptr;   // the last block, above the freed ones in the thread's heap
        std::thread([&] {
            std::vector<char*> blocks;
            for (int i = 0; i < (c.megabytes << 20) / kBlockSize; ++i) {
                blocks.push_back(static_cast<char*>(std::malloc(kBlockSize)));
                std::fill_n(blocks.back(), kBlockSize, char(1));
            }
            kept = blocks.back();
            blocks.pop_back();
            for (char* block : blocks)
                std::free(block);
        }).join();
        const double held = ResidentMB();
        ProcessMemory::GiveBackFreeMemory();
        if (c.givenBack)
            EXPECT_LT(ResidentMB(), held - c.megabytes / 2);
        else
            EXPECT_GT(ResidentMB(), held - c.megabytes / 2.0);
        std::free(kept);
    }
}
