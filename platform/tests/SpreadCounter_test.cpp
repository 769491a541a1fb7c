// A count changed by many threads at once reads as the sum of all changes.
#include "SpreadCounter.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(SpreadCounter, ThreadsAddingAndTakingAwayAtOnceSumExactly)
{
    TSpreadCounter counter;
    counter.Add(5);
    // More threads than slots, so that some share one.
    constexpr int kThreads = 40, kSteps = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&counter, t] {
            for (int i = 0; i < kSteps; ++i) {
                counter.Add(3);
                counter.Add(t % 2 ? -3 : -2);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(counter.Value(), 5 + qint64(kThreads / 2) * kSteps);
}
