// The idle queue: counted, endless and asking entries, failing entries and
// deferred freeing.
#include "ApplicationIdle.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The data pointer must lead to an int that lives at least as long as the entry may still run, as
// the queue hands it back on each run.
void CountRun(void* data)
{
    ++*static_cast<int*>(data);
}

TEST(ApplicationIdle, CountedEntriesRunTheirCountThenGo)
{
    struct Case {
        qint32 count;
        int passes;
        int expectedRuns;
        int expectedLeft;
    };
    // A count of 3 over 5 passes gives 3 runs and an empty queue, while 0 and -1 both give 4 runs
    // in 4 passes and stay queued: zero and negative counts mean endless.
    for (const Case& c : {Case{1, 3, 1, 0}, Case{3, 5, 3, 0}, Case{0, 4, 4, 1}, Case{-1, 4, 4, 1}}) {
        TApplicationIdle idle;
        int runs = 0;
        idle.AddProc(CountRun, &runs, c.count);
        for (int i = 0; i < c.passes; ++i)
            idle.DoIdle();
        EXPECT_EQ(runs, c.expectedRuns) << c.count;
        EXPECT_EQ(idle.NodeCount(), c.expectedLeft) << c.count;
    }
}

TEST(ApplicationIdle, AskEntryRunsUntilItAnswersDone)
{
    struct Ask {
        int runs = 0;
        int doneAt = 3;
        bool sawDefault = true;
    } ask;
    TApplicationIdle idle;
    idle.AddAskProc(
        [](bool& done, void* data) {
            auto* a = static_cast<Ask*>(data);
            // The default must be handed in afresh on each run. One leftover true in done turns
            // sawDefault false for good.
            a->sawDefault = a->sawDefault && !done;
            // With doneAt 3 the first two runs answer false and the third true, so passes 4 and 5
            // find no entry.
            done = ++a->runs >= a->doneAt;
        },
        &ask, false);
    for (int i = 0; i < 5; ++i)
        idle.DoIdle();
    EXPECT_EQ(ask.runs, 3);
    EXPECT_TRUE(ask.sawDefault);
    EXPECT_EQ(idle.NodeCount(), 0);
}

TEST(ApplicationIdle, AskEntryWithDefaultDoneGoesAfterOneRunThatLeavesIt)
{
    int runs = 0;
    TApplicationIdle idle;
    // The callback leaves done alone, so the default true stands as its answer.
    idle.AddAskProc([](bool&, void* data) { ++*static_cast<int*>(data); }, &runs, true);
    idle.DoIdle();
    idle.DoIdle();
    EXPECT_EQ(runs, 1);
}

TEST(ApplicationIdle, FailingEntryIsDroppedAndThePassGoesOn)
{
    TApplicationIdle idle;
    int failures = 0, runs = 0;
    idle.AddProc(
        [](void* data) {
            ++*static_cast<int*>(data);
            throw std::runtime_error("x");
        },
        &failures, 0);
    // Both entries have count 0 and would run endlessly, so only the exception can explain why the
    // first one is gone after a single run.
    idle.AddProc(CountRun, &runs, 0);
    idle.DoIdle();
    idle.DoIdle();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(idle.NodeCount(), 1);
}

struct AppendState {
    TApplicationIdle* idle = nullptr;
    int appendedRuns = 0;
};

void AppendOne(void* data)
{
    auto* s = static_cast<AppendState*>(data);
    // The appended entry has count 1 and shares the same state, which must therefore outlive the
    // pass that runs it.
    s->idle->AddProc([](void* d) { ++static_cast<AppendState*>(d)->appendedRuns; }, s, 1);
}

TEST(ApplicationIdle, EntryAppendedDuringAPassRunsInItUnlessAddedByTheLast)
{
    TApplicationIdle idle;
    AppendState s{&idle};
    int runs = 0;
    idle.AddProc(AppendOne, &s, 1); // not last: its entry runs in this pass
    idle.AddProc(CountRun, &runs, 1);
    idle.DoIdle();
    EXPECT_EQ(s.appendedRuns, 1);

    TApplicationIdle second;
    AppendState t{&second};
    second.AddProc(AppendOne, &t, 1); // last: its entry waits for the next pass
    second.DoIdle();
    EXPECT_EQ(t.appendedRuns, 0);
    second.DoIdle();
    EXPECT_EQ(t.appendedRuns, 1);
}

TEST(ApplicationIdle, FreeOnIdleKeepsTheObjectUntilTheNextPass)
{
    TApplicationIdle* idle = InstallApplicationIdle();
    EXPECT_EQ(InstallApplicationIdle(), idle);
    EXPECT_EQ(ApplicationIdle(), idle);
    // Being a child of the application object, the queue is deleted along with it.
    EXPECT_EQ(idle->parent(), QCoreApplication::instance());
    // A QPointer turns null when its object is destroyed, which makes the moment of freeing
    // visible.
    QPointer<QObject> object(new QObject);
    FreeOnIdle(object);
    EXPECT_FALSE(object.isNull());
    idle->DoIdle();
    EXPECT_TRUE(object.isNull());
    auto* early = new QObject;
    FreeOnIdle(early);
    delete early; // gone before the pass: nothing left to free
    idle->DoIdle();
    EXPECT_EQ(idle->NodeCount(), 0);
}

TEST(ApplicationIdle, RunsWhenTheEventLoopHasNothingToDo)
{
    TApplicationIdle* idle = InstallApplicationIdle();
    int runs = 0;
    // The installed queue outlives this test, so the entry must be used up before the local
    // counter goes; count 1 sees to that.
    idle->AddProc(CountRun, &runs, 1);
    QEventLoop loop;
    // DoIdle is not called here: the loop itself must run the entry within these 50 ms.
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(runs, 1);
}

TEST(ApplicationIdle, FreeingTheQueueFreesEntriesWithoutRunningThem)
{
    int runs = 0;
    {
        TApplicationIdle idle;
        idle.AddProc(CountRun, &runs, 1);
    }
    // The inner block destroyed the queue with its entry still waiting, and the counter stayed
    // untouched.
    EXPECT_EQ(runs, 0);
}

} // namespace
