#pragma once
// The curve records of the makers' curve tables, parsed once and kept for
// every later load of the same record for as long as the table file is
// unchanged: same device, inode, length and modification time. A record is
// kept as the numbers its curve kind read of it, packed: when every number
// is a whole count of some decimal unit (as a dBase number field reads),
// four bytes a number, else the numbers as they are. The memory taken is
// bounded by a budget (the first ones kept stay, as a search reads the
// makers in the same order each time). Safe to use from several threads.
#include <QString>
#include <QtGlobal>

#include <memory>
#include <span>
#include <vector>

// The kept records of one table file as it was when stamped.
class TCurveFile {
public:
    // The numbers a curve kind (its class name) read of the 1-based record,
    // bit for bit; false when none are kept.
    bool Find(int record, const char* kind, std::vector<double>& values) const;
    // Keeps values when the budget allows and the file is still the cache's.
    void Store(int record, const char* kind, std::span<const double> values);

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
    // What the kept records take (not the room taken ahead for more).
    static qint64 Bytes();
    // Records found kept since the start (for tests and the benchmark).
    static qint64 Hits();
};
