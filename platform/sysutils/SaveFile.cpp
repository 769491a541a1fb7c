#include "SaveFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <deque>

namespace {

// QSaveFile names the temporary file that replaces an existing file after
// it, with ".XXXXXX" added.
constexpr int kTemporarySuffix = 7;

bool NameLongerThan(const QString& fileName, int room)
{
    return QFile::encodeName(QFileInfo(fileName).fileName()).size() > room;
}

// The file a save replaces: a symbolic link's target, followed along a
// chain of links (as QSaveFile follows them), else the file itself.
QString FileReplaced(const QString& fileName)
{
    QFileInfo file(fileName);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? fileName : file.filePath();
}

QString CommonCause(int error)
{
    switch (error) {
    case EFBIG: return QStringLiteral("plik przekracza dopuszczalny rozmiar");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("brak miejsca na dysku");
    case EACCES:
    case EPERM: return QStringLiteral("brak uprawnień do zapisu");
    case EROFS: return QStringLiteral("dysk jest tylko do odczytu");
    case ENOENT: return QStringLiteral("folder nie istnieje");
    case ENOTDIR: return QStringLiteral("część ścieżki nie jest folderem");
    case ENAMETOOLONG: return QStringLiteral("nazwa pliku jest za długa");
    case EISDIR: return QStringLiteral("to jest nazwa folderu, nie pliku");
    default: return {};
    }
}

// The temporary file beside the target, opened first so that a folder that
// cannot take the file is reported before any work; dropped unless Commit
// gets through.
class TCheckedSave {
public:
    explicit TCheckedSave(const QString& fileName) : fileName_(fileName)
    {
        const QFileInfo info(fileName);
        if (info.isDir() || NameLongerThan(fileName, NAME_MAX))
            Fail(0);
        // QSaveFile cannot replace a file whose name leaves no room for its
        // temporary's: the content goes under a short name beside the file
        // replaced (a link's target, maybe on another disk), renamed over it.
        const QString replaced = FileReplaced(fileName);
        if (info.exists() && NameLongerThan(replaced, NAME_MAX - kTemporarySuffix)) {
            target_ = replaced;
            file_.setFileName(QFileInfo(replaced).dir().filePath(
                QStringLiteral(".tarsil-%1.tmp").arg(QCoreApplication::applicationPid())));
        } else {
            file_.setFileName(fileName);
        }
        errno = 0;
        if (!file_.open(QIODevice::WriteOnly))
            Fail(errno);
    }

    void Write(const QByteArray& bytes)
    {
        errno = 0;
        for (qint64 done = 0; done < bytes.size();) {
            const qint64 n = file_.write(bytes.constData() + done, bytes.size() - done);
            if (n <= 0)
                Fail(errno);
            done += n;
        }
        if (!file_.flush() || file_.error() != QFileDevice::NoError)
            Fail(errno);
    }

    void Commit()
    {
        errno = 0;
        if (!file_.commit())
            Fail(errno);
        if (!target_.isEmpty())
            Replace();
    }

private:
    void Replace()
    {
        const QString written = file_.fileName();
        QFile::setPermissions(written, QFile::permissions(target_));
        errno = 0;
        if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(target_).constData()) != 0) {
            const int error = errno;
            QFile::remove(written);
            Fail(error);
        }
    }

    [[noreturn]] void Fail(int error)
    {
        const QString reason = WriteFailureReason(fileName_, error);
        file_.cancelWriting();
        throw EInOutError(
            QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(fileName_), reason));
    }

    QSaveFile file_;
    QString fileName_;
    QString target_;   // replaced after the commit, when the file is written under another name
};

} // namespace

QString WriteFailureReason(const QString& fileName, int error)
{
    // What the path tells comes first: Qt meets some of these causes
    // without a system error.
    const QFileInfo info(fileName);
    if (info.isDir())
        return CommonCause(EISDIR);
    if (NameLongerThan(fileName, NAME_MAX))
        return CommonCause(ENAMETOOLONG);
    if (info.exists() && !info.isWritable())
        return QStringLiteral("plik jest tylko do odczytu");
    if (const QString cause = CommonCause(error); !cause.isEmpty())
        return cause;
    if (!info.dir().exists())
        return CommonCause(ENOENT);
    if (!QFileInfo(info.path()).isWritable())
        return CommonCause(EACCES);
    // The system's own text is English (or Qt's, "Unknown error" where Qt
    // saw no error of its own): the number tells the cause.
    return error != 0 ? QStringLiteral("błąd systemu nr %1").arg(error) : QStringLiteral("nieznany błąd systemu");
}

void SaveFileBytes(const QString& fileName, const QByteArray& bytes)
{
    TCheckedSave save(fileName);
    save.Write(bytes);
    save.Commit();
}

void SaveFilesBytes(const std::vector<std::pair<QString, QByteArray>>& files)
{
    std::deque<TCheckedSave> saves;
    for (const auto& [fileName, bytes] : files)
        saves.emplace_back(fileName).Write(bytes);
    for (TCheckedSave& save : saves)
        save.Commit();
}

void SaveFileWith(const QString& fileName, const std::function<void(QIODevice&)>& write)
{
    TCheckedSave save(fileName);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    save.Write(buffer.data());
    save.Commit();
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
