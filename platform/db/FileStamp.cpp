/*
 * Reads a file's stamp with stat and judges by the system clock whether it is old enough.
 */
#include "FileStamp.h"

#include <QFile>

TFileStamp StampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool Settled(const TFileStamp& stamp)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // A file modified in second 100 is settled from second 103.
    return stamp.modified.tv_sec + 2 < now.tv_sec;
}
