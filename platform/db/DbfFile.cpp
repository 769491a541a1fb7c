#include "DbfFile.h"

#include "Cp1250.h"
#include "DbTypes.h"
#include "FileStamp.h"
#include "Index.h"
#include "KeptMemory.h"
#include "SaveFile.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <QtEndian>
#include <cerrno>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <time.h>

namespace {

constexpr int kHeader = 32;
constexpr int kDescriptor = 32;
constexpr char kEof = '\x1A';
constexpr unsigned char kDbase3 = 0x03, kDbase3Memo = 0x83, kDbase4Memo = 0x8B;
constexpr unsigned char kCp1250Driver = 0xC8;

bool HasMemoFields(const std::vector<TDbfFieldDesc>& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const TDbfFieldDesc& f) { return f.type == 'M'; });
}

bool LengthFits(char type, int length, int decimals)
{
    switch (type) {
    case 'C': return length >= 1 && length <= 254;
    case 'N': case 'F': return length >= 1 && length <= 20 && decimals < length;
    case 'L': return length == 1;
    case 'D': return length == 8;
    case 'M': return length == 10;
    default: return false;
    }
}

QString MemoPath(const QString& tablePath)
{
    const QFileInfo fi(tablePath);
    const QString base = fi.completeBaseName();
    const QDir dir = fi.dir();
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.compare(base + QStringLiteral(".dbt"), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return dir.filePath(base + QStringLiteral(".DBT"));
}

} // namespace

struct TDbfImage {
    TFileStamp stamp;
    QByteArray bytes;
    std::vector<TDbfFieldDesc> fields;
    int headerSize = 0, recordSize = 0, recordCount = 0;
    QString memoPath;
    std::map<QString, std::shared_ptr<const TRecordIndex>> indexes;   // guarded by indexLock
    QString key;
    mutable std::mutex indexLock;
    // The indexes' bytes, added as each is built: every table opened sums
    // the kept images, which then takes no lock of theirs.
    std::atomic<qint64> indexBytes{0};

    qint64 MemoryBytes() const { return bytes.size() + indexBytes.load(std::memory_order_relaxed); }
};

namespace {

// Guards the images and the kept images: tables are opened on several
// threads at once (one maker per thread in a search). Taken before an
// image's own indexLock, never after it.
std::mutex& RegistryLock()
{
    static std::mutex lock;
    return lock;
}

// Images by absolute path, alive while a table keeps them.
QHash<QString, std::weak_ptr<TDbfImage>>& Images()
{
    static QHash<QString, std::weak_ptr<TDbfImage>> images;
    return images;
}

QString ImageKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

void ForgetExpiredImages()
{
    auto& images = Images();
    for (auto it = images.begin(); it != images.end();)
        it = it->expired() ? images.erase(it) : std::next(it);
}

// Images held after their last table closed. The first ones kept stay: a
// search opens the makers in the same order every time, so dropping the
// oldest for the newest would keep none of those it opens next. An image is
// read again from the system's file cache for less than parsing curve
// records again costs, so images get the smaller share of memory.
struct TKeptImages {
    std::vector<std::shared_ptr<TDbfImage>> images;
    qint64 budget = qint64(64) << 20;
};

TKeptImages& Kept()
{
    static TKeptImages kept;
    return kept;
}

void TrimKept()
{
    auto& kept = Kept();
    const qint64 budget = std::min(kept.budget, KeptMemory::RoomFor(KeptMemory::kTableImages));
    qint64 total = 0;
    size_t n = 0;
    for (; n < kept.images.size(); ++n) {
        const qint64 bytes = kept.images[n]->MemoryBytes();
        if (total + bytes > budget)
            break;
        total += bytes;
    }
    kept.images.resize(n);
    KeptMemory::Report(KeptMemory::kTableImages, total);
}

void DropKept(const QString& key)
{
    std::erase_if(Kept().images, [&key](const auto& image) { return image->key == key; });
}

// An image of a file that changed replaces the one kept for it.
void Keep(const std::shared_ptr<TDbfImage>& image)
{
    auto& images = Kept().images;
    if (!Settled(image->stamp))
        return;
    if (std::find(images.begin(), images.end(), image) == images.end()) {
        DropKept(image->key);
        images.push_back(image);
    }
    TrimKept();
}

} // namespace

TDbfFile::TDbfFile(const QString& path) : path_(path)
{
    const TFileStamp stamp = StampOf(path);
    const QString key = ImageKey(path);
    std::shared_ptr<TDbfImage> image;
    {
        const std::lock_guard guard(RegistryLock());
        image = Images().value(key).lock();
    }
    if (image && stamp.size >= 0 && image->stamp == stamp) {
        Adopt(*image);
        image_ = std::move(image);
        OpenMemo();
        const std::lock_guard guard(RegistryLock());
        Keep(image_);
        return;
    }
    ReadFile();
    OpenMemo();
    if (stamp.size == bytes_.size()) {
        image_.reset(new TDbfImage{stamp, bytes_, fields_, headerSize_, recordSize_, recordCount_, memoPath_, {}, key});
        const std::lock_guard guard(RegistryLock());
        ForgetExpiredImages();
        Images().insert(key, image_);
        Keep(image_);
    }
}

void TDbfFile::SetKeptImageBudget(qint64 bytes)
{
    const std::lock_guard guard(RegistryLock());
    Kept().budget = bytes;
    TrimKept();
}

qint64 TDbfFile::KeptImageBudget()
{
    const std::lock_guard guard(RegistryLock());
    return Kept().budget;
}

qint64 TDbfFile::KeptImageBytes()
{
    const std::lock_guard guard(RegistryLock());
    qint64 total = 0;
    for (const auto& image : Kept().images)
        total += image->MemoryBytes();
    return total;
}

namespace {

void OpenForReading(QFile& f, QIODevice::OpenMode extra = {})
{
    if (!f.open(QIODevice::ReadOnly | extra))
        throw EDatabaseError(QStringLiteral("Nie można otworzyć tabeli %1").arg(f.fileName()));
}

} // namespace

void TDbfFile::ReadFile()
{
    QFile f(path_);
    OpenForReading(f);
    bytes_ = f.readAll();
    ParseHeader(bytes_.size());
    ParseFields();
}

TDbfFile::TDbfFile(const QString& path, QFile& f) : path_(path)
{
    bytes_ = f.read(kHeader + 1);
    ParseHeader(f.size());
    bytes_ += f.read(headerSize_ - bytes_.size());
    ParseFields();
    OpenMemo();
}

int TDbfFile::LiveRecordCount(const QString& path)
{
    QFile f(path);
    OpenForReading(f, QIODevice::Unbuffered);
    return TDbfFile(path, f).CountLive(f);
}

int TDbfFile::CountLive(QFile& f) const
{
    // A block of whole records; the same small buffer serves every block.
    const qint64 block = std::max(1, (64 << 10) / recordSize_) * qint64(recordSize_);
    QByteArray buffer(block, Qt::Uninitialized);
    int live = 0;
    for (qint64 left = qint64(recordCount_) * recordSize_; left > 0;) {
        const qint64 want = std::min(block, left);
        if (f.read(buffer.data(), want) != want)
            Damaged(QStringLiteral("liczba rekordów %1 sięga poza koniec pliku").arg(recordCount_));
        for (qint64 at = 0; at < want; at += recordSize_)
            live += buffer[at] != '*';
        left -= want;
    }
    return live;
}

void TDbfFile::Adopt(const TDbfImage& image)
{
    bytes_ = image.bytes;
    fields_ = image.fields;
    headerSize_ = image.headerSize;
    recordSize_ = image.recordSize;
    recordCount_ = image.recordCount;
    memoPath_ = image.memoPath;
}

void TDbfFile::Detach()
{
    image_.reset();
    const std::lock_guard guard(RegistryLock());
    Images().remove(ImageKey(path_));
    DropKept(ImageKey(path_));
    TrimKept();
}

std::shared_ptr<const TRecordIndex> TDbfFile::SharedIndex(const QString& key,
                                                          const std::function<std::unique_ptr<TRecordIndex>()>& build)
{
    if (!image_)
        return build();
    std::shared_ptr<const TRecordIndex> index;
    {
        // Built once for every table over the image, whichever thread asks first.
        const std::lock_guard guard(image_->indexLock);
        std::shared_ptr<const TRecordIndex>& kept = image_->indexes[key];
        if (kept)
            return kept;
        index = kept = build();
        image_->indexBytes += index->MemoryBytes();
    }
    // The image grew: it counts against the budgets as it now stands.
    const std::lock_guard guard(RegistryLock());
    TrimKept();
    return index;
}

TDbfFile::~TDbfFile() = default;

void TDbfFile::Damaged(const QString& what) const
{
    throw EDatabaseError(QStringLiteral("Uszkodzona tabela %1: %2").arg(path_, what));
}

void TDbfFile::ParseHeader(qint64 fileSize)
{
    if (fileSize < kHeader + 1 || bytes_.size() < kHeader + 1)
        Damaged(QStringLiteral("za krótki nagłówek"));
    const char* h = bytes_.constData();
    const quint32 count = qFromLittleEndian<quint32>(h + 4);
    headerSize_ = qFromLittleEndian<quint16>(h + 8);
    recordSize_ = qFromLittleEndian<quint16>(h + 10);
    if (headerSize_ < kHeader + 1 || headerSize_ > fileSize)
        Damaged(QStringLiteral("długość nagłówka %1 nie zgadza się z długością pliku").arg(headerSize_));
    if (recordSize_ < 2)
        Damaged(QStringLiteral("długość rekordu %1").arg(recordSize_));
    if (qint64(headerSize_) + qint64(count) * recordSize_ > fileSize)
        Damaged(QStringLiteral("liczba rekordów %1 sięga poza koniec pliku").arg(count));
    recordCount_ = int(count);
}

void TDbfFile::ParseFields()
{
    int offset = 1;
    for (int at = kHeader; at + kDescriptor <= headerSize_ && bytes_.at(at) != '\x0D'; at += kDescriptor) {
        const char* d = bytes_.constData() + at;
        TDbfFieldDesc f;
        f.name = Cp1250::decode(d, qstrnlen(d, 11)).trimmed();
        f.type = char(QChar::toUpper(uint(uchar(d[11]))));
        f.length = uchar(d[16]);
        f.decimals = uchar(d[17]);
        f.offset = offset;
        if (!QStringLiteral("CNFLDM").contains(QLatin1Char(f.type)))
            Damaged(QStringLiteral("pole %1 nieznanego typu '%2'").arg(f.name, QChar(uchar(d[11]))));
        if (!LengthFits(f.type, f.length, f.decimals))
            Damaged(QStringLiteral("pole %1 o złej długości %2").arg(f.name).arg(f.length));
        offset += f.length;
        fields_.push_back(f);
    }
    if (fields_.empty())
        Damaged(QStringLiteral("brak pól"));
    if (offset != recordSize_)
        Damaged(QStringLiteral("długość rekordu %1 nie zgadza się z polami (%2)").arg(recordSize_).arg(offset));
}

void TDbfFile::OpenMemo()
{
    if (!HasMemoFields(fields_))
        return;
    if (memoPath_.isEmpty())
        memoPath_ = MemoPath(path_);
    memo_ = std::make_unique<TDbfMemo>(memoPath_, uchar(bytes_.at(0)) != kDbase3Memo);
}

int TDbfFile::FieldIndex(const QString& name) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QVariant TDbfFile::Value(int rec, int field) const
{
    const TDbfFieldDesc& f = fields_[field];
    if (f.type != 'M')
        return DbfValue::Decode(f, Record(rec) + f.offset);
    const QByteArray blob = Blob(rec, field);
    return blob.isEmpty() ? QVariant() : QVariant(Cp1250::decode(blob));
}

QByteArray TDbfFile::Blob(int rec, int field) const
{
    const TDbfFieldDesc& f = fields_[field];
    const qint64 block = DbfValue::MemoBlock(Record(rec) + f.offset, f.length);
    if (block == 0 || !memo_)
        return {};
    return memo_->Read(block);
}

QByteArray TDbfFile::EncodeRecord(int baseRec, const std::vector<QVariant>& values,
                                  const std::vector<bool>& assigned)
{
    QByteArray image = baseRec >= 0 ? QByteArray(Record(baseRec), recordSize_) : QByteArray(recordSize_, ' ');
    image[0] = ' ';
    for (size_t i = 0; i < fields_.size(); ++i)
        if ((baseRec < 0 || assigned[i]) && fields_[i].type != 'M')
            DbfValue::Encode(fields_[i], values[i], image.data() + fields_[i].offset);
    // Memo blocks only after every other value fitted: a failed encode
    // leaves nothing behind.
    for (size_t i = 0; i < fields_.size(); ++i) {
        const TDbfFieldDesc& f = fields_[i];
        if (f.type != 'M' || (baseRec >= 0 && !assigned[i]))
            continue;
        const QVariant& v = values[i];
        const QByteArray data = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : Cp1250::encode(v.toString());
        const qint64 block = data.isEmpty() || !memo_ ? 0 : memo_->Append(data);
        DbfValue::EncodeMemoBlock(f, block, image.data() + f.offset);
    }
    return image;
}

QByteArray TDbfFile::UpdatedDate() const
{
    const QDate d = QDate::currentDate();
    QByteArray b(3, '\0');
    b[0] = char(d.year() - 1900 > 255 ? 255 : d.year() - 1900);
    b[1] = char(d.month());
    b[2] = char(d.day());
    return b;
}

void TDbfFile::WriteAt(const QList<QPair<qint64, QByteArray>>& parts)
{
    QFile f(path_);
    errno = 0;
    bool ok = f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    for (const auto& [at, data] : parts)
        ok = ok && f.seek(at) && f.write(data) == data.size();
    ok = ok && f.flush();
    const int error = errno;
    // Written or not, the file may have changed.
    Detach();
    if (!ok)
        throw EDatabaseError(QStringLiteral("Nie można zapisać tabeli %1: %2")
                                 .arg(path_, WriteFailureReason(path_, error)));
    for (const auto& [at, data] : parts) {
        if (bytes_.size() < at + data.size())
            bytes_.resize(at + data.size());
        memcpy(bytes_.data() + at, data.constData(), data.size());
    }
}

void TDbfFile::WriteRecord(int rec, const QByteArray& image)
{
    WriteAt({{headerSize_ + qint64(rec) * recordSize_, image}, {1, UpdatedDate()}});
}

// Another table on the same file may have appended records since this one
// read it: an append goes after them, never over them.
void TDbfFile::SyncWithFile()
{
    QFile f(path_);
    char count[4];
    if (!f.open(QIODevice::ReadOnly) || !f.seek(4) || f.read(count, 4) != 4
        || qFromLittleEndian<quint32>(count) == quint32(recordCount_))
        return;   // unchanged, or the write itself reports the failure
    TDbfFile fresh(path_);
    const bool sameLayout = fresh.recordSize_ == recordSize_ && fresh.headerSize_ == headerSize_
                            && fresh.recordCount_ >= recordCount_;
    if (!sameLayout)
        throw EDatabaseError(QStringLiteral("Tabela %1 została zmieniona przez inny program").arg(path_));
    bytes_ = std::move(fresh.bytes_);
    recordCount_ = fresh.recordCount_;
    memo_ = std::move(fresh.memo_);
    image_ = std::move(fresh.image_);
}

int TDbfFile::AppendRecord(const QByteArray& image)
{
    SyncWithFile();
    QByteArray count(4, '\0');
    qToLittleEndian<quint32>(quint32(recordCount_ + 1), count.data());
    // Record and end mark first, the count last: until the count is written
    // the table still reads as before.
    const qint64 at = headerSize_ + qint64(recordCount_) * recordSize_;
    WriteAt({{at, image + kEof}, {1, UpdatedDate() + count}});
    bytes_.resize(at + image.size() + 1);
    return recordCount_++;
}

void TDbfFile::SetDeleted(int rec, bool deleted)
{
    WriteAt({{headerSize_ + qint64(rec) * recordSize_, QByteArray(1, deleted ? '*' : ' ')}});
}

void TDbfFile::Create(const QString& path, const std::vector<TDbfFieldDesc>& fields)
{
    const bool memo = HasMemoFields(fields);
    const int headerSize = kHeader + kDescriptor * int(fields.size()) + 1;
    int recordSize = 1;
    QByteArray bytes(headerSize, '\0');
    bytes[0] = char(memo ? kDbase4Memo : kDbase3);
    for (size_t i = 0; i < fields.size(); ++i) {
        const TDbfFieldDesc& f = fields[i];
        if (!LengthFits(f.type, f.length, f.decimals) || f.name.isEmpty() || f.name.size() > 10)
            throw EDatabaseError(QStringLiteral("Złe pole %1 tabeli %2").arg(f.name, path));
        char* d = bytes.data() + kHeader + kDescriptor * int(i);
        const QByteArray name = Cp1250::encode(f.name.toUpper());
        memcpy(d, name.constData(), name.size());
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        recordSize += f.length;
    }
    if (recordSize > 0xFFFF)
        throw EDatabaseError(QStringLiteral("Za długi rekord tabeli %1").arg(path));
    qToLittleEndian<quint16>(quint16(headerSize), bytes.data() + 8);
    qToLittleEndian<quint16>(quint16(recordSize), bytes.data() + 10);
    bytes[29] = char(kCp1250Driver);
    bytes[headerSize - 1] = '\x0D';
    bytes.append(kEof);
    const QDate d = QDate::currentDate();
    bytes[1] = char(d.year() - 1900);
    bytes[2] = char(d.month());
    bytes[3] = char(d.day());

    {
        const std::lock_guard guard(RegistryLock());
        Images().remove(ImageKey(path));
    }
    // Both files written before either replaces its old one: a failing memo
    // must not cost the old table.
    std::vector<std::pair<QString, QByteArray>> files{{path, bytes}};
    if (memo)
        files.emplace_back(MemoPath(path), TDbfMemo::EmptyFile(true, QFileInfo(path).completeBaseName()));
    SaveFilesBytes(files);
}
