#include "curvekinds/CurveCache.h"

#include "FileStamp.h"
#include "KeptMemory.h"
#include "SpreadCounter.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

std::atomic<qint64> budget{qint64(64) << 20};
std::atomic<qint64> used{0};    // taken from the budgets, room taken ahead included
std::atomic<qint64> ahead{0};   // taken for records to come
TSpreadCounter hits;   // every search thread finds records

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

void Release(qint64 bytes)
{
    used -= bytes;
    KeptMemory::Add(KeptMemory::kCurveRecords, -bytes);
}

// Bytes for records: from the room taken ahead while it lasts.
bool Spend(qint64 bytes)
{
    qint64 now = ahead.load();
    while (now >= bytes)
        if (ahead.compare_exchange_weak(now, now - bytes))
            return true;
    return Reserve(bytes);
}

// The first curve file opened takes room ahead for the records of the makers
// searched after it: otherwise the table images of the makers searched first
// would take the shared budget before their curves come, and a kept record
// saves more work than the same bytes of an image (a quarter of the shared
// budget keeps the curves of about 100 makers of 2,000 pumps).
void TakeRoomAhead()
{
    const qint64 room = std::min({budget.load(), KeptMemory::RoomFor(KeptMemory::kCurveRecords),
                                  KeptMemory::SharedBudget() / 4}) - used.load();
    if (room > 0 && Reserve(room))
        ahead += room;
}

// Records are packed into blocks that never move: the first small (a maker
// with a few curves keeps a few bytes), the later ones of the largest size.
constexpr int kPlaceBits = 13;
constexpr qint64 kLargestBlock = qint64(1) << kPlaceBits;
constexpr qint64 kFirstBlock = 1024;

// A kept record: one word of its kind, scale and count, then count numbers,
// four bytes each as whole units of 10^-scale, or eight as they are (kAsIs).
constexpr int kScaleShift = 24, kKindShift = 28;
constexpr quint32 kMostValues = (quint32(1) << kScaleShift) - 1;
constexpr quint32 kAsIs = 15;
constexpr size_t kMostKinds = 16;
constexpr int kMostDecimals = 9;
constexpr double kPow10[kMostDecimals + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// v as a count of 10^-scale units that divides back to v bit for bit. The
// quotient of two exact doubles is rounded once, as a decimal number is
// when read, so a number read of a field with up to scale decimals is one.
bool AsUnits(double v, int scale, qint32& units)
{
    const double scaled = v * kPow10[scale];
    if (!(std::abs(scaled) < 2147483647.0))
        return false;
    units = qint32(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    return std::bit_cast<quint64>(double(units) / kPow10[scale]) == std::bit_cast<quint64>(v);
}

// count whole units back into the numbers. Every quotient is rounded once,
// so dividing two at a time gives the same bits; a search reads a record
// for every pump.
void Unpack(const char* at, quint32 count, double unit, double* values)
{
    quint32 i = 0;
#ifdef __SSE2__
    const __m128d divisor = _mm_set1_pd(unit);
    for (; i + 2 <= count; i += 2) {
        const __m128i units = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + i * sizeof(qint32)));
        _mm_storeu_pd(values + i, _mm_div_pd(_mm_cvtepi32_pd(units), divisor));
    }
#endif
    for (; i < count; ++i) {
        qint32 units;
        std::memcpy(&units, at + i * sizeof units, sizeof units);
        values[i] = double(units) / unit;
    }
}

bool PackAt(std::span<const double> values, int scale, std::vector<qint32>& units)
{
    for (size_t i = 0; i < values.size(); ++i)
        if (!AsUnits(values[i], scale, units[i]))
            return false;
    return true;
}

// The decimals at which every value packs into units, the fewest unless the
// scale of the record before does; kAsIs when none does.
quint32 PackUnits(std::span<const double> values, std::vector<qint32>& units)
{
    units.resize(values.size());
    thread_local int before = 0;
    if (PackAt(values, before, units))
        return quint32(before);
    int scale = 0;
    for (size_t i = 0; i < values.size();) {
        if (AsUnits(values[i], scale, units[i])) {
            ++i;
            continue;
        }
        do {
            if (++scale > kMostDecimals)
                return kAsIs;
        } while (!AsUnits(values[i], scale, units[i]));
        i = 0;   // the earlier values again, at the new scale
    }
    before = scale;
    return quint32(scale);
}

} // namespace

struct TCurveFile::TData {
    TFileStamp stamp;
    mutable std::mutex lock;
    std::vector<quint32> places;   // by record: 1 + where it is kept; 0: not kept
    std::vector<std::unique_ptr<char[]>> blocks;
    qint64 lastBlockSize = 0, lastBlockUsed = 0;
    std::vector<const char*> kinds;   // the kinds' class names, by index
    qint64 bytes = 0;                 // taken from the budgets
    bool retired = false;
    std::atomic<bool> full{false};    // a record found no room: no more come

    // The file changed or the budget went: its records go, and none comes.
    void Retire()
    {
        std::lock_guard guard(lock);
        retired = true;
        std::vector<quint32>().swap(places);
        std::vector<std::unique_ptr<char[]>>().swap(blocks);
        Release(bytes);
        bytes = 0;
    }

    int KindIndex(const char* kind)
    {
        for (size_t i = 0; i < kinds.size(); ++i)
            if (std::strcmp(kinds[i], kind) == 0)
                return int(i);
        if (kinds.size() >= kMostKinds)
            return -1;
        kinds.push_back(kind);
        return int(kinds.size() - 1);
    }

    // Room for size more bytes and the place of record, taken from the
    // budget; null when they do not fit.
    char* Take(int record, qint64 size)
    {
        const bool newBlock = blocks.empty() || lastBlockUsed + size > lastBlockSize;
        const qint64 grown = blocks.empty() ? kFirstBlock : std::min(2 * lastBlockSize, kLargestBlock);
        const qint64 blockSize = newBlock ? std::max(size, grown) : 0;
        const size_t placesWanted = std::max(places.size(), size_t(record) + 1);
        const size_t placesHeld = placesWanted > places.capacity() ? std::max(placesWanted, 2 * places.capacity())
                                                                    : places.capacity();
        const qint64 more = blockSize + qint64(placesHeld - places.capacity()) * qint64(sizeof(quint32));
        if (blockSize > kLargestBlock || blocks.size() >= (size_t(1) << (32 - kPlaceBits)) - 1)
            return nullptr;
        if (!Spend(more)) {
            full = true;
            return nullptr;
        }
        bytes += more;
        places.reserve(placesHeld);
        places.resize(placesWanted);
        if (newBlock) {
            blocks.push_back(std::make_unique<char[]>(size_t(blockSize)));
            lastBlockSize = blockSize;
            lastBlockUsed = 0;
        }
        places[size_t(record)] = 1 + quint32(((blocks.size() - 1) << kPlaceBits) | size_t(lastBlockUsed));
        char* at = blocks.back().get() + lastBlockUsed;
        lastBlockUsed += size;
        return at;
    }

    const char* At(int record) const
    {
        if (record < 1 || size_t(record) >= places.size() || places[size_t(record)] == 0)
            return nullptr;
        const quint32 place = places[size_t(record)] - 1;
        return blocks[place >> kPlaceBits].get() + (place & (kLargestBlock - 1));
    }
};

TCurveFile::TCurveFile(std::unique_ptr<TData> data) : data_(std::move(data)) {}

TCurveFile::~TCurveFile() { data_->Retire(); }

bool TCurveFile::Find(int record, const char* kind, std::vector<double>& values) const
{
    std::lock_guard guard(data_->lock);
    const char* at = data_->At(record);
    if (!at)
        return false;
    quint32 head;
    std::memcpy(&head, at, sizeof head);
    if (std::strcmp(data_->kinds[head >> kKindShift], kind) != 0)
        return false;
    at += sizeof head;
    const quint32 count = head & kMostValues;
    const quint32 scale = (head >> kScaleShift) & 15;
    values.resize(count);
    if (scale == kAsIs) {
        std::memcpy(values.data(), at, count * sizeof(double));
    } else {
        Unpack(at, count, kPow10[scale], values.data());
    }
    hits.Add(1);
    return true;
}

void TCurveFile::Store(int record, const char* kind, std::span<const double> values)
{
    if (data_->full || values.size() > kMostValues)
        return;
    thread_local std::vector<qint32> units;
    const quint32 scale = PackUnits(values, units);
    const qint64 width = scale == kAsIs ? qint64(sizeof(double)) : qint64(sizeof(qint32));
    const qint64 size = qint64(sizeof(quint32)) + width * qint64(values.size());
    std::lock_guard guard(data_->lock);
    if (data_->retired || record < 1 || data_->At(record))
        return;
    const int kindIndex = data_->KindIndex(kind);
    char* at = kindIndex < 0 ? nullptr : data_->Take(record, size);
    if (!at)
        return;
    const quint32 head = quint32(kindIndex) << kKindShift | scale << kScaleShift | quint32(values.size());
    std::memcpy(at, &head, sizeof head);
    if (scale == kAsIs)
        std::memcpy(at + sizeof head, values.data(), values.size_bytes());
    else
        std::memcpy(at + sizeof head, units.data(), units.size() * sizeof(qint32));
}

namespace {

std::mutex registryLock;
bool roomTaken = false;   // under registryLock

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
    if (!roomTaken) {
        roomTaken = true;
        TakeRoomAhead();
    }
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
    Release(ahead.exchange(0));
    roomTaken = false;
}

qint64 TCurveCache::Budget() { return budget.load(); }

qint64 TCurveCache::Bytes() { return used.load() - ahead.load(); }

qint64 TCurveCache::Hits() { return hits.Value(); }
