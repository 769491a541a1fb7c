/*
 * Takes the stamp from one stat call, which follows links, and resolves the path separately
 * because Exists() goes by that path.
 */
#include "FileStamp.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

TFileStamp StampOfFile(const QString& fileName)
{
    struct stat st {};
    // A stat that fails for whatever reason counts as no file.
    if (fileName.isEmpty() || ::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return {};
    TFileStamp stamp;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.canonicalPath = QFileInfo(fileName).canonicalFilePath();
    return stamp;
}
