#pragma once
// What tells a file from its earlier self: the same device, inode, length
// and modification time (to the nanosecond where the file system keeps it).
// Whatever is kept in memory for an unchanged file is keyed by it.
#include <QString>

#include <sys/stat.h>
#include <time.h>

struct TFileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;   // -1: no such file
    timespec modified{};

    // The same file on disk, under this name or another (a hard link).
    bool IsSameFile(const TFileStamp& o) const
    {
        return size >= 0 && o.size >= 0 && device == o.device && inode == o.inode;
    }
    bool operator==(const TFileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size
               && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

TFileStamp StampOf(const QString& path);

// A file written in the last seconds may be written again at the same
// length within one step of the file system's clock, unseen by its stamp.
bool Settled(const TFileStamp& stamp);
