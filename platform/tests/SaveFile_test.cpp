// Whole-file saves on a full disk: the error reaches the caller and the old
// file stays as it was.
#include "FullDisk.h"
#include "IniFile.h"
#include "SaveFile.h"
#include "TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SaveFile, WritesTheNewContentOverTheOld)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    SaveFileBytes(path, "old");
    const QByteArray bytes = QByteArray("0123456789").repeated(20000);
    SaveFileBytes(path, bytes);
    EXPECT_EQ(FileBytes(path), bytes);
    SaveFileWith(path, [](QIODevice& s) { s.write("ab"); s.write("cd"); });
    EXPECT_EQ(FileBytes(path), "abcd");
    SaveFileBytes(path, {});
    EXPECT_EQ(FileBytes(path), QByteArray());
}

TEST(SaveFile, FullDiskKeepsTheOldFileAndRaises)
{
    // Sizes around Qt's 16 KB write buffer: all of it buffered, one flush
    // cut short, and a big file cut after the first blocks.
    struct Case {
        qsizetype size;
        rlim_t limit;
    };
    for (const Case c : {Case{100, 16}, Case{5000, 4096}, Case{20000, 16384}, Case{133790, 49152}}) {
        SCOPED_TRACE(c.size);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        ExpectFullDiskKeepsOldFile(path, [&] { SaveFileBytes(path, QByteArray(c.size, 'x')); }, c.limit);
    }
}

// Guards the mend: a save cut short by the size limit said "Unknown error",
// and without the signal ignored the limit ended the program.
TEST(SaveFile, SaveCutShortByTheFileSizeLimitSaysWhy)
{
    IgnoreFileSizeSignal();
    std::raise(SIGXFSZ); // ignored: the test goes on
    for (const qsizetype size : {qsizetype(100), qsizetype(5000), qsizetype(133790)}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.tbz");
        TFileSizeLimit limit(16);
        try {
            SaveFileBytes(path, QByteArray(size, 'x'));
            FAIL() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("File too large"))) << e.what();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("Unknown error"))) << e.what();
        }
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST(SaveFile, ErrorMessageNamesTheFileInPolish)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("brak/a.txt");
    try {
        SaveFileBytes(path, "x");
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Nie można zapisać pliku "))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("a.txt")));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("folder nie istnieje"))) << e.what();
    }
}

TEST(SaveFile, FailedWriterLeavesTheFileUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    SaveFileBytes(path, "old");
    EXPECT_THROW(SaveFileWith(path, [](QIODevice& s) { s.write("new"); throw EInOutError("stop"); }), EInOutError);
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bin"});
}

TEST(SaveFile, TextAndIniFilesOnAFullDiskKeepTheOldFile)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("a.txt");
    ExpectFullDiskKeepsOldFile(text, [&] { WriteTextLines(text, QStringList(500, QStringLiteral("linia"))); });
    const QString ini = dir.filePath("a.ini");
    ExpectFullDiskKeepsOldFile(ini, [&] {
        TIniFile file(ini);
        for (int i = 0; i < 3000; ++i)
            file.WriteString(QStringLiteral("Sekcja"), QStringLiteral("Klucz%1").arg(i), QStringLiteral("wartość"));
        file.UpdateFile();
    });
}
