#pragma once
// The memo file (.DBT) of a dBase table: blocks of text or binary data that
// memo fields point at. dBase III blocks end with 0x1A; dBase IV blocks
// start with FF FF 08 00 and the length. Blocks are read from the file
// when a memo is read, never the whole file at once.
#include <QByteArray>
#include <QString>

class QFile;

class TDbfMemo {
public:
    // Raises EDatabaseError naming the file when it is missing or too short.
    TDbfMemo(const QString& path, bool dBase4);

    // The bytes of a memo file without blocks.
    static QByteArray EmptyFile(bool dBase4, const QString& tableBaseName);

    const QString& Path() const { return path_; }

    // The bytes of the memo at block; EDatabaseError naming the file when the
    // block lies past the end.
    QByteArray Read(qint64 block) const;

    // Appends data in new blocks and returns the first one; nothing is
    // changed when the write fails (EDatabaseError).
    qint64 Append(const QByteArray& data);

private:
    QByteArray Block(const QByteArray& data) const;
    [[noreturn]] void Damaged(const QString& what) const;
    // The file opened for reading, its block size read from its header.
    void OpenForReading(QFile& file) const;

    QString path_;
    bool dBase4_ = false;
    mutable int blockSize_ = 0;   // 0 until the header is read
};
