/*
 * Reads and appends blocks of a memo file, opening the file afresh for each call so that no handle
 * or content is kept in between. What is remembered from the file is its block size:
 * OpenForReading takes it from the header the first time, and Append fetches it the same way
 * before Block pads to it. A block's number times that size is its offset in the file. Failures
 * are raised as EDatabaseError.
 */
#include "DbfMemo.h"

#include "DbTypes.h"
#include "SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>

namespace {

constexpr int kDefaultBlock = 512;
constexpr char kIvMark[4] = {'\xFF', '\xFF', '\x08', '\x00'};

constexpr int kHeaderSize = 24;

[[noreturn]] void CannotOpen(const QString& path)
{
    throw EDatabaseError(QStringLiteral("Nie można otworzyć pliku memo %1").arg(path));
}

} // namespace

TDbfMemo::TDbfMemo(const QString& path, bool dBase4) : path_(path), dBase4_(dBase4)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        CannotOpen(path);
    if (fi.size() < kHeaderSize)
        Damaged(QStringLiteral("za krótki nagłówek"));
}

void TDbfMemo::OpenForReading(QFile& file) const
{
    if (!file.open(QIODevice::ReadOnly))
        CannotOpen(path_);
    if (blockSize_ > 0)
        return;
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize)
        Damaged(QStringLiteral("za krótki nagłówek"));
    const int bs = qFromLittleEndian<quint16>(header.constData() + 20);
    // A dBase IV size counts only if it is at least 64 and a multiple of 64: 1024 is taken, 100
    // gives 512. The result is never 0, which matters because Block divides by it.
    blockSize_ = dBase4_ && bs >= 64 && bs % 64 == 0 ? bs : kDefaultBlock;
}

QByteArray TDbfMemo::EmptyFile(bool dBase4, const QString& tableBaseName)
{
    QByteArray header(kDefaultBlock, '\0');
    // The first memo goes to block 1, since the header fills block 0.
    qToLittleEndian<quint32>(1, header.data());
    if (dBase4) {
        const QByteArray name = tableBaseName.toLatin1().left(8);
        std::copy(name.begin(), name.end(), header.begin() + 8);
        qToLittleEndian<quint16>(kDefaultBlock, header.data() + 20);
    } else {
        header[16] = 0x03;
    }
    return header;
}

void TDbfMemo::Damaged(const QString& what) const
{
    throw EDatabaseError(QStringLiteral("Uszkodzony plik memo %1: %2").arg(path_, what));
}

QByteArray TDbfMemo::Read(qint64 block) const
{
    QFile f(path_);
    OpenForReading(f);
    const qint64 size = f.size();
    const qint64 at = block * blockSize_;
    // Block 0 is the header, so it is refused along with negative numbers.
    if (block <= 0 || at >= size || !f.seek(at))
        Damaged(QStringLiteral("blok %1 poza końcem pliku").arg(block));
    const qint64 left = size - at;
    const QByteArray head = f.peek(8);
    // The mark found in the file picks the form here, not dBase4_.
    if (left >= 8 && head.size() == 8 && memcmp(head.constData(), kIvMark, 4) == 0) {
        const qint64 len = qFromLittleEndian<quint32>(head.constData() + 4);
        // The stored length includes the 8 bytes of mark and length: 18 means 10 bytes of data.
        if (len < 8 || len > left)
            Damaged(QStringLiteral("długość bloku %1 poza końcem pliku").arg(block));
        f.skip(8);
        return f.read(len - 8);
    }
    // A dBase III memo runs to its end mark (or the end of the file).
    QByteArray data;
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(blockSize_);
        const qsizetype end = chunk.indexOf('\x1A');
        data += end < 0 ? chunk : chunk.left(end);
        // The empty chunk ends the loop when a read fails short of the end, where atEnd would stay
        // false.
        if (end >= 0 || chunk.isEmpty())
            break;
    }
    return data;
}

QByteArray TDbfMemo::Block(const QByteArray& data) const
{
    QByteArray out;
    if (dBase4_) {
        out.append(kIvMark, 4);
        char len[4];
        qToLittleEndian<quint32>(quint32(data.size() + 8), len);
        out.append(len, 4);
        out.append(data);
    } else {
        out = data;
        out.append("\x1A\x1A", 2);
    }
    // Rounds up to whole blocks: with 512-byte blocks, 600 bytes of dBase III text and 2 end marks
    // make 602, padded with 422 zeros to 1024.
    const qsizetype padded = (out.size() + blockSize_ - 1) / blockSize_ * blockSize_;
    out.append(QByteArray(padded - out.size(), '\0'));
    return out;
}

qint64 TDbfMemo::Append(const QByteArray& data)
{
    if (blockSize_ == 0) {
        QFile reader(path_);
        OpenForReading(reader);
    }
    QFile f(path_);
    char header[4];
    errno = 0;
    bool ok = f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && f.read(header, 4) == 4;
    // The end of the file, not the header's free-block pointer, is where the
    // block goes: another table on the same file may have appended since this
    // one opened it, and a damaged pointer would overwrite blocks in use or
    // leave a hole of gigabytes.
    const qint64 size = f.size();
    const qint64 next = (size + blockSize_ - 1) / blockSize_;
    const QByteArray block = Block(data);
    qToLittleEndian<quint32>(quint32(next + block.size() / blockSize_), header);
    // The block is written before the header, so a failure there leaves the old pointer in place.
    ok = ok && f.seek(next * blockSize_) && f.write(block) == block.size() && f.seek(0)
         && f.write(header, 4) == 4 && f.flush();
    const int error = errno;
    if (!ok)
        throw EDatabaseError(QStringLiteral("Nie można zapisać pliku memo %1: %2")
                                 .arg(path_, WriteFailureReason(path_, error)));
    return next;
}
