#include "DbfMemo.h"

#include "DbTypes.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr int kDefaultBlock = 512;
constexpr char kIvMark[4] = {'\xFF', '\xFF', '\x08', '\x00'};

quint32 U32(const QByteArray& b, qint64 at) { return qFromLittleEndian<quint32>(b.constData() + at); }

} // namespace

TDbfMemo::TDbfMemo(const QString& path, bool dBase4) : path_(path), dBase4_(dBase4)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Nie można otworzyć pliku memo %1").arg(path));
    bytes_ = f.readAll();
    if (bytes_.size() < 24)
        Damaged(QStringLiteral("za krótki nagłówek"));
    if (dBase4_) {
        const int bs = qFromLittleEndian<quint16>(bytes_.constData() + 20);
        blockSize_ = bs >= 64 && bs % 64 == 0 ? bs : kDefaultBlock;
    }
}

void TDbfMemo::Create(const QString& path, bool dBase4, const QString& tableBaseName)
{
    QByteArray header(kDefaultBlock, '\0');
    qToLittleEndian<quint32>(1, header.data());
    if (dBase4) {
        const QByteArray name = tableBaseName.toLatin1().left(8);
        std::copy(name.begin(), name.end(), header.begin() + 8);
        qToLittleEndian<quint16>(kDefaultBlock, header.data() + 20);
    } else {
        header[16] = 0x03;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(header) != header.size())
        throw EDatabaseError(QStringLiteral("Nie można zapisać pliku memo %1").arg(path));
}

void TDbfMemo::Damaged(const QString& what) const
{
    throw EDatabaseError(QStringLiteral("Uszkodzony plik memo %1: %2").arg(path_, what));
}

QByteArray TDbfMemo::Read(qint64 block) const
{
    const qint64 at = block * blockSize_;
    if (block <= 0 || at >= bytes_.size())
        Damaged(QStringLiteral("blok %1 poza końcem pliku").arg(block));
    const qint64 left = bytes_.size() - at;
    if (left >= 8 && memcmp(bytes_.constData() + at, kIvMark, 4) == 0) {
        const qint64 len = U32(bytes_, at + 4);
        if (len < 8 || len > left)
            Damaged(QStringLiteral("długość bloku %1 poza końcem pliku").arg(block));
        return bytes_.mid(at + 8, len - 8);
    }
    const qsizetype end = bytes_.indexOf('\x1A', at);
    return bytes_.mid(at, (end < 0 ? bytes_.size() : end) - at);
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
    const qsizetype padded = (out.size() + blockSize_ - 1) / blockSize_ * blockSize_;
    out.append(QByteArray(padded - out.size(), '\0'));
    return out;
}

qint64 TDbfMemo::Append(const QByteArray& data)
{
    QFile f(path_);
    char header[4];
    bool ok = f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && f.read(header, 4) == 4;
    // The end of the file, not the kept copy nor the header's free-block
    // pointer, is where the block goes: another table on the same file may
    // have appended since this one read it, and a damaged pointer would
    // overwrite blocks in use or leave a hole of gigabytes.
    const qint64 size = std::max<qint64>(f.size(), bytes_.size());
    const qint64 next = (size + blockSize_ - 1) / blockSize_;
    const QByteArray block = Block(data);
    qToLittleEndian<quint32>(quint32(next + block.size() / blockSize_), header);
    ok = ok && f.seek(next * blockSize_) && f.write(block) == block.size() && f.seek(0)
         && f.write(header, 4) == 4 && f.flush();
    if (!ok)
        throw EDatabaseError(QStringLiteral("Nie można zapisać pliku memo %1").arg(path_));
    const qint64 at = next * blockSize_;
    if (bytes_.size() < at + block.size())
        bytes_.resize(at + block.size(), '\0');
    memcpy(bytes_.data() + at, block.constData(), block.size());
    memcpy(bytes_.data(), header, 4);
    return next;
}
