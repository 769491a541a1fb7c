// The parallel side of the pump search task: each maker is searched on a
// worker thread with a database of its own, and the caller's thread merges
// the makers in order while it keeps the window's events running.
#include "search/SzukMakerRun.h"
#include "search/ZadPompSzuk.h"

#include "databases/DBPompy.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "ProcessMemory.h"

#include <QScopeGuard>
#include <QThread>
#include <memory>
#include <thread>
#include <vector>

namespace {

// How long the caller's thread waits for the next maker between two runs of
// the window's events.
constexpr std::chrono::milliseconds kFeedbackPeriod{5};

std::atomic<int> searchThreadCount{0};

// The maker run a worker thread is on, so that row hooks reach its row state.
// Read several times a row: the library is loaded with the program, so its
// thread's copy is found without a call.
[[gnu::tls_model("initial-exec")]] thread_local TSzukMakerRun* currentRun = nullptr;

} // namespace

void TZadSzukPomp::SetSearchThreadCount(int count) { searchThreadCount.store(std::max(count, 0)); }

int TZadSzukPomp::SearchThreadCount() { return searchThreadCount.load(); }

int TZadSzukPomp::SearchThreads()
{
    const int count = SearchThreadCount();
    return count > 0 ? count : QThread::idealThreadCount();
}

TSzukMakerRun* TZadSzukPomp::WorkerRun() const
{
    return currentRun && currentRun->Task == this ? currentRun : nullptr;
}

TRejectTally& TZadSzukPomp::RowRejects()
{
    TSzukMakerRun* run = WorkerRun();
    return run ? run->Rejects : Rejects;
}

void TZadSzukPomp::SearchInParallel(int threads)
{
    TSzukControl control;
    std::vector<std::unique_ptr<TSzukMakerRun>> runs;
    for (int i = 0; i < searchProducenci_.size(); ++i) {
        TProducent* maker = searchProducenci_.at(i);
        runs.push_back(std::make_unique<TSzukMakerRun>(this, maker, i, maker->PumpCount(), control));
    }
    // Plain threads taking the makers in order: every hand-over between them
    // and this thread goes through our own atomics and locks, which a race
    // detector sees.
    std::atomic<size_t> nextMaker{0};
    std::vector<std::thread> workers;
    // Whatever ends the merge (an abort, a failing maker), no thread and no
    // unmerged pump outlives it.
    const auto stop = qScopeGuard([&] {
        control.Publish(zspsPrzerwane);
        for (std::thread& worker : workers)
            worker.join();
        ProcessMemory::GiveBackFreeMemory();
        RowsDone = control.RowsDone();
    });
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([&] {
            for (size_t next; (next = nextMaker.fetch_add(1)) < runs.size();)
                RunMaker(*runs[next]);
        });
    for (size_t next = 0; next < runs.size();) {
        TSzukMakerRun& run = *runs[next];
        ProducentIndex = run.Index;
        if (SearchAllProducenci())
            Producent = run.Producent;
        ProducentRows = run.Rows.load(std::memory_order_relaxed);
        RowsDone = control.RowsDone();
        if (FreeQueued())
            Abort();
        if (Feedback.ProcessEvents)
            Feedback.ProcessEvents(this);
        control.Publish(State);
        if (State == zspsPrzerwane)
            throw EPrzerwijSzukanie(QString());
        if (State == zspsPauza)
            std::this_thread::sleep_for(kFeedbackPeriod);
        else if (control.WaitFor(run.Ended, kFeedbackPeriod)) {
            MergeMaker(run);
            ++next;
        }
    }
}

void TZadSzukPomp::RunMaker(TSzukMakerRun& run)
{
    currentRun = &run;
    // A maker fills megabytes of fresh memory: large pages take fewer faults.
    ProcessMemory::UseLargePagesOnThisThread();
    try {
        run.CheckPauseAbort();
        TDBPompy db(nullptr, run.Producent, true);
        if (CanSearchBase(&db))
            SearchRows(&db, run.Index);
    } catch (const EPrzerwijSzukanie&) {
    } catch (const std::exception& e) {
        run.Errors << MakerErrorText(run.Producent, e);
    }
    // Rows not counted (failing ones, the rest after an abort) still count
    // as done, as in a search alone.
    run.Control.CountRows(run.PumpCount - run.Rows.load(std::memory_order_relaxed));
    currentRun = nullptr;
    run.Control.MarkEnded(run.Ended);
}

void TZadSzukPomp::MergeMaker(TSzukMakerRun& run)
{
    for (const QString& message : std::as_const(run.Errors))
        if (Feedback.ShowError)
            Feedback.ShowError(message);
    if (run.ReasonSet)
        RejectReason = run.RejectReason;
    Rejects.Add(run.Rejects);
    for (TPompa* pompa : run.TakeFound())
        ListPompa(pompa, nullptr);
    FoundCounts[run.Index] = run.Passed;
}
