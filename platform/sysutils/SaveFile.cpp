#include "SaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <cerrno>
#include <csignal>

namespace {

// The system's error in Polish where it is a common one, its own text after
// it; else the file's text (which reads "Unknown error" after a write cut
// short, so the errors of a cut write are always named here).
QString Reason(int error, const QString& fileError)
{
    switch (error) {
    case EFBIG: return QStringLiteral("plik przekracza dopuszczalny rozmiar (File too large)");
    case ENOSPC: return QStringLiteral("brak miejsca na dysku (No space left on device)");
    case EACCES:
    case EPERM: return QStringLiteral("brak uprawnień do zapisu (Permission denied)");
    case ENOENT: return QStringLiteral("folder nie istnieje (No such file or directory)");
    case EROFS: return QStringLiteral("dysk jest tylko do odczytu (Read-only file system)");
    default: return fileError;
    }
}

// The temporary file beside the target, opened first so that a folder that
// cannot take the file is reported before any work; dropped unless Commit
// gets through.
class TCheckedSave {
public:
    explicit TCheckedSave(const QString& fileName) : file_(fileName), fileName_(fileName)
    {
        if (!file_.open(QIODevice::WriteOnly))
            Fail(errno);
    }

    void Commit(const QByteArray& bytes)
    {
        for (qint64 done = 0; done < bytes.size();) {
            const qint64 n = file_.write(bytes.constData() + done, bytes.size() - done);
            if (n <= 0)
                Fail(errno);
            done += n;
        }
        if (!file_.flush() || file_.error() != QFileDevice::NoError)
            Fail(errno);
        if (!file_.commit())
            Fail(errno);
    }

private:
    [[noreturn]] void Fail(int error)
    {
        const QString reason = Reason(error, file_.errorString());
        file_.cancelWriting();
        throw EInOutError(
            QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(fileName_), reason));
    }

    QSaveFile file_;
    QString fileName_;
};

} // namespace

void SaveFileBytes(const QString& fileName, const QByteArray& bytes)
{
    TCheckedSave(fileName).Commit(bytes);
}

void SaveFileWith(const QString& fileName, const std::function<void(QIODevice&)>& write)
{
    TCheckedSave save(fileName);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    save.Commit(buffer.data());
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
