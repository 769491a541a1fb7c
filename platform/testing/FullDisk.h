#pragma once
// A full disk for save tests: RLIMIT_FSIZE lowered for this process, with
// SIGXFSZ ignored so an oversized write fails with EFBIG instead of killing
// the test. No mount and no root needed.
#include "Exception.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts an old file at path, runs save with files limited to limit bytes and
// expects EInOutError, the old file byte for byte and no stray temporary file.
inline void ExpectFullDiskKeepsOldFile(const QString& path, const std::function<void()>& save, rlim_t limit = 16)
{
    const QByteArray old = QByteArray("STARY PLIK\r\n").repeated(8);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(old), old.size());
    }
    const QStringList before = QFileInfo(path).dir().entryList(QDir::Files);
    {
        TFileSizeLimit full(limit);
        EXPECT_THROW(save(), EInOutError);
    }
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files), before);
}
