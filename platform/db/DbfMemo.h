#pragma once
// The memo file (.DBT) of a dBase table: blocks of text or binary data that
// memo fields point at. dBase III blocks end with 0x1A; dBase IV blocks
// start with FF FF 08 00 and the length.
#include <QByteArray>
#include <QString>

class TDbfMemo {
public:
    // Reads the whole file; raises EDatabaseError naming it when it cannot.
    TDbfMemo(const QString& path, bool dBase4);

    static void Create(const QString& path, bool dBase4, const QString& tableBaseName);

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

    QString path_;
    QByteArray bytes_;
    bool dBase4_ = false;
    int blockSize_ = 512;
};
