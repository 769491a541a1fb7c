/*
 * Holds the thread side of a parallel search: the pause and abort signal, the wait for a maker's
 * end, and the pumps a worker keeps until they are taken over.
 */
#include "search/SzukMakerRun.h"

#include "pump/Pompa.h"

#include <thread>

namespace {

constexpr std::chrono::milliseconds kPausePoll{10};

} // namespace

void TSzukControl::CheckPauseAbort() const
{
    for (;;) {
        const int state = state_.load(std::memory_order_acquire);
        if (state == zspsPrzerwane)
            throw EPrzerwijSzukanie(QString());   // silent: the maker's run catches it
        if (state != zspsPauza)
            return;
        std::this_thread::sleep_for(kPausePoll);
    }
}

void TSzukControl::MarkEnded(std::atomic<bool>& ended)
{
    {
        // Setting the flag under the lock keeps WaitFor from missing the notification between
        // testing the flag and going to sleep.
        const std::lock_guard guard(lock_);
        ended.store(true, std::memory_order_release);
    }
    ended_.notify_all();
}

bool TSzukControl::WaitFor(const std::atomic<bool>& ended, std::chrono::milliseconds timeout)
{
    std::unique_lock guard(lock_);
    return ended_.wait_for(guard, timeout, [&] { return ended.load(std::memory_order_acquire); });
}

TSzukMakerRun::~TSzukMakerRun() { qDeleteAll(found_); }

void TSzukMakerRun::SetRejectReason(const QString& text)
{
    if (!IsProbe)
        return;
    RejectReason = text;
    ReasonSet = true;
}

void TSzukMakerRun::Keep(TPompa* pompa)
{
    // Windows get the pump on the caller's thread, with all its parts.
    pompa->moveToThread(Task->thread());
    found_.append(pompa);
}

// Leaves the list empty, so the destructor frees only pumps that nobody took.
QList<TPompa*> TSzukMakerRun::TakeFound() { return std::exchange(found_, {}); }
