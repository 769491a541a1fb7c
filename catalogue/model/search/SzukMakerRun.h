#pragma once
// One maker's part of a parallel pump search: what the worker thread that
// searches the maker keeps until the caller's thread merges it (pumps in row
// order, row errors, the probe's reason, the rejected rows), and the control
// both threads share.
#include "search/ZadPompSzuk.h"
#include "SpreadCounter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class TPompa;
class TProducent;

// The caller's thread publishes pause and abort; the worker threads count
// rows and say when a maker ends.
class TSzukControl {
public:
    void Publish(TZadSzukPompState state) { state_.store(state, std::memory_order_release); }
    // On a worker thread: waits while paused; raises EPrzerwijSzukanie after
    // an abort.
    void CheckPauseAbort() const;
    void CountRows(qint32 rows) { rowsDone_.Add(rows); }
    qint32 RowsDone() const { return qint32(rowsDone_.Value()); }
    void MarkEnded(std::atomic<bool>& ended);
    // Whether ended is set, waiting for it at most timeout.
    bool WaitFor(const std::atomic<bool>& ended, std::chrono::milliseconds timeout);

private:
    std::atomic<int> state_{zspsSzukanie};
    TSpreadCounter rowsDone_;   // every worker counts every row
    std::mutex lock_;
    std::condition_variable ended_;
};

struct TSzukMakerRun {
    TSzukMakerRun(TZadSzukPomp* task, TProducent* producent, int index, qint32 pumpCount, TSzukControl& control)
        : Task(task), Producent(producent), Index(index), PumpCount(pumpCount), Control(control)
    {
    }
    // Pumps not merged (an abort, a failure) are freed.
    ~TSzukMakerRun();

    void CheckPauseAbort() const { Control.CheckPauseAbort(); }
    void CountRow()
    {
        Rows.fetch_add(1, std::memory_order_relaxed);
        Control.CountRows(1);
    }
    void SetRejectReason(const QString& text);
    // Takes pompa, handing it to the caller's thread.
    void Keep(TPompa* pompa);
    // The kept pumps, in row order; the caller owns them.
    QList<TPompa*> TakeFound();

    TZadSzukPomp* const Task;
    TProducent* const Producent;
    const int Index;
    const qint32 PumpCount;  // the maker's rows, as the progress counts them
    TSzukControl& Control;
    bool IsProbe = false;
    bool ReasonSet = false;  // the probe was rejected, with RejectReason
    QString RejectReason;
    QStringList Errors;  // row errors in row order, then the maker's own
    TRejectTally Rejects;
    int Passed = 0;      // rows that passed (FoundCounts)
    std::atomic<qint32> Rows{0};
    std::atomic<bool> Ended{false};

private:
    QList<TPompa*> found_;
};
