#pragma once
// The curve records of the makers' curve tables, parsed once and shared by
// every pump made from the same record (and by its copies) for as long as
// the table file is unchanged: same device, inode, length and modification
// time. The parsed forms are immutable; the memory they take is bounded by
// a budget (the first ones kept stay, as a search reads the makers in the
// same order each time). Safe to use from several threads.
#include <QString>
#include <QtGlobal>

#include <memory>

// A parsed curve record of some curve kind.
class TSharedCurve {
public:
    virtual ~TSharedCurve() = default;
    // Bytes it holds, for the budget.
    virtual qint64 MemoryBytes() const = 0;
};

// The parsed records of one table file as it was when stamped.
class TCurveFile {
public:
    // The form a curve kind (its class name) parsed of the 1-based record;
    // null when none is kept.
    std::shared_ptr<const TSharedCurve> Find(int record, const char* kind) const;
    // Keeps curve when the budget allows and the file is still the cache's.
    void Store(int record, const char* kind, std::shared_ptr<const TSharedCurve> curve);

    struct TData;
    explicit TCurveFile(std::unique_ptr<TData> data);
    ~TCurveFile();

private:
    friend class TCurveCache;
    std::unique_ptr<TData> data_;
};

class TCurveCache {
public:
        // The records of the file at path as it stands now; null when nothing may
    // be kept for it (budget 0, no such file, or written in the last seconds,
    // where a rewrite of the same length could hide within one clock step).
    static std::shared_ptr<TCurveFile> FileOf(const QString& path);
    // 0 keeps nothing and drops what is kept; a smaller budget drops all.
    static void SetBudget(qint64 bytes);
    static qint64 Budget();
    static qint64 Bytes();
    // Parsed records found kept since the start (for tests and the benchmark).
    static qint64 Hits();
};
