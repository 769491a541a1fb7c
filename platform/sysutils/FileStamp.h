#pragma once
// What a file on disk was when a program read or wrote it: which file it is
// (its device and inode, the same under every name and link), where its
// name led (the path with links resolved) and its size and time of last
// change. A later stamp of the same name tells whether another program has
// changed, replaced or removed it since.
#include <QString>
#include <QtGlobal>

struct TFileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    QString canonicalPath; // empty: no such file

    bool Exists() const { return !canonicalPath.isEmpty(); }
    // The same file on disk, under this name or another.
    bool IsSameFile(const TFileStamp& other) const
    {
        return Exists() && other.Exists() && device == other.device && inode == other.inode;
    }
    // The same file with the same contents as far as the file system tells.
    bool operator==(const TFileStamp& other) const
    {
        return IsSameFile(other) && size == other.size && modifiedNs == other.modifiedNs;
    }
};

// The stamp of the file the name leads to now (links followed); an empty
// stamp when there is none.
TFileStamp StampOfFile(const QString& fileName);
