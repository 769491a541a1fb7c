#include "curvekinds/CurveCache.h"

#include "FileStamp.h"
#include "KeptMemory.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

// Bytes of a kept record besides its parsed form (the map's node).
constexpr qint64 kEntryBytes = 64;

std::atomic<qint64> budget{qint64(64) << 20};
std::atomic<qint64> used{0};
std::atomic<qint64> hits{0};

// Takes bytes from the budget and from the budget shared with the table
// images; false when they do not fit.
bool Reserve(qint64 bytes)
{
    qint64 now = used.load();
    do {
        if (now + bytes > std::min(budget.load(), KeptMemory::RoomFor(KeptMemory::kCurveRecords)))
            return false;
    } while (!used.compare_exchange_weak(now, now + bytes));
    KeptMemory::Add(KeptMemory::kCurveRecords, bytes);
    return true;
}

} // namespace

struct TCurveFile::TData {
    struct TEntry {
        const char* kind;
        std::shared_ptr<const TSharedCurve> curve;
        qint64 bytes;
    };
    TFileStamp stamp;
    mutable std::mutex lock;
    std::unordered_map<int, TEntry> records;
    qint64 bytes = 0;
    bool retired = false;

    // The file changed or the budget went: its records go, and none comes.
    void Retire()
    {
        std::lock_guard guard(lock);
        retired = true;
        records.clear();
        used -= bytes;
        KeptMemory::Add(KeptMemory::kCurveRecords, -bytes);
        bytes = 0;
    }
};

TCurveFile::TCurveFile(std::unique_ptr<TData> data) : data_(std::move(data)) {}

TCurveFile::~TCurveFile() { data_->Retire(); }

std::shared_ptr<const TSharedCurve> TCurveFile::Find(int record, const char* kind) const
{
    std::lock_guard guard(data_->lock);
    const auto it = data_->records.find(record);
    if (it == data_->records.end() || std::strcmp(it->second.kind, kind) != 0)
        return nullptr;
    ++hits;
    return it->second.curve;
}

void TCurveFile::Store(int record, const char* kind, std::shared_ptr<const TSharedCurve> curve)
{
    const qint64 bytes = curve->MemoryBytes() + kEntryBytes;
    std::lock_guard guard(data_->lock);
    if (data_->retired || data_->records.count(record) || !Reserve(bytes))
        return;
    data_->records.emplace(record, TData::TEntry{kind, std::move(curve), bytes});
    data_->bytes += bytes;
}

namespace {

std::mutex registryLock;

QHash<QString, std::shared_ptr<TCurveFile>>& Files()
{
    static QHash<QString, std::shared_ptr<TCurveFile>> files;
    return files;
}

} // namespace

std::shared_ptr<TCurveFile> TCurveCache::FileOf(const QString& path)
{
    const TFileStamp stamp = StampOf(path);
    if (budget.load() <= 0 || stamp.size < 0 || !Settled(stamp))
        return nullptr;
    const QString key = QFileInfo(path).absoluteFilePath();
    std::lock_guard guard(registryLock);
    std::shared_ptr<TCurveFile>& file = Files()[key];
    if (!file || !(file->data_->stamp == stamp)) {
        if (file)
            file->data_->Retire();
        auto data = std::make_unique<TCurveFile::TData>();
        data->stamp = stamp;
        file = std::make_shared<TCurveFile>(std::move(data));
    }
    return file;
}

void TCurveCache::SetBudget(qint64 bytes)
{
    std::lock_guard guard(registryLock);
    const bool shrinks = bytes < budget.load();
    budget = bytes;
    if (!shrinks)
        return;
    for (const auto& file : std::as_const(Files()))
        file->data_->Retire();
    Files().clear();
}

qint64 TCurveCache::Budget() { return budget.load(); }

qint64 TCurveCache::Bytes() { return used.load(); }

qint64 TCurveCache::Hits() { return hits.load(); }
