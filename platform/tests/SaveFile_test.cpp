// Whole-file saves on a full disk: the error reaches the caller and the old
// file stays as it was.
#include "FullDisk.h"
#include "IniFile.h"
#include "SaveFile.h"
#include "TextFile.h"

#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file of folder, hidden ones too.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The message of the EInOutError that save raises.
QString SaveError(const std::function<void()>& save)
{
    try {
        save();
    } catch (const EInOutError& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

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
            EXPECT_TRUE(e.Message().contains(QStringLiteral("plik przekracza dopuszczalny rozmiar"))) << e.what();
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

// Guards the mend: a save into a folder's name, with a name too long or into
// a path that is not there gave the system's English text.
TEST(SaveFile, FailedSavesNameTheFileAndTheirCauseInPolish)
{
    QTemporaryDir dir;
    SaveFileBytes(dir.filePath("plik"), "x");
    QDir(dir.path()).mkdir("folder");
    struct Case {
        const char* what;
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {"a folder's name", dir.filePath("folder"), QStringLiteral("to jest nazwa folderu, nie pliku")},
        {"256 characters", dir.filePath(QString(256, u'n')), QStringLiteral("nazwa pliku jest za długa")},
        {"130 Polish letters (260 bytes)", dir.filePath(QString(130, u'ą')),
         QStringLiteral("nazwa pliku jest za długa")},
        {"a missing folder", dir.filePath("brak/a.txt"), QStringLiteral("folder nie istnieje")},
        {"a file inside a file", dir.filePath("plik/a.txt"), QStringLiteral("część ścieżki nie jest folderem")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = SaveError([&] { SaveFileBytes(c.path, "nowy"); });
        EXPECT_EQ(message, QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(c.path),
                                                                              c.reason));
    }
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"plik"});
    EXPECT_EQ(FileBytes(dir.filePath("plik")), "x");
}

// A read-only file and a folder without the right to write are refused
// (the superuser may write there anyway).
TEST(SaveFile, ReadOnlyFileAndFolderAreNamedAsSuch)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes over read-only files";
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    SaveFileBytes(path, "stary");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_TRUE(SaveError([&] { SaveFileBytes(path, "nowy"); }).endsWith(QStringLiteral(": plik jest tylko do odczytu")));
    EXPECT_EQ(FileBytes(path), "stary");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(SaveError([&] { SaveFileBytes(dir.filePath("b.txt"), "nowy"); })
                    .endsWith(QStringLiteral(": brak uprawnień do zapisu")));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The causes a test cannot bring about (a full or read-only disk, a folder
// without rights) by the system's error number.
TEST(SaveFile, SystemErrorsOfASaveReadInPolish)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    const std::pair<int, QString> cases[] = {
        {ENOSPC, QStringLiteral("brak miejsca na dysku")},   {EDQUOT, QStringLiteral("brak miejsca na dysku")},
        {EACCES, QStringLiteral("brak uprawnień do zapisu")}, {EPERM, QStringLiteral("brak uprawnień do zapisu")},
        {EROFS, QStringLiteral("dysk jest tylko do odczytu")},
        {EFBIG, QStringLiteral("plik przekracza dopuszczalny rozmiar")},
    };
    for (const auto& [error, reason] : cases)
        EXPECT_EQ(WriteFailureReason(path, error), reason) << error;
}

// Guards the mend: a cause without a Polish name (a file that is a mount
// point cannot be replaced: EBUSY) was told in the system's English, or as
// "Unknown error" for a long name. It is told in Polish by its number.
TEST(SaveFile, ACauseWithoutAPolishNameIsToldInPolishByItsNumber)
{
    QTemporaryDir dir;
    for (const QString& name : {QStringLiteral("a.txt"), QString(250, u'd')}) {
        const QString path = dir.filePath(name);
        SaveFileBytes(path, "stary");
        const std::pair<int, QString> cases[] = {
            {EBUSY, QStringLiteral("błąd systemu nr 16")},
            {EIO, QStringLiteral("błąd systemu nr 5")},
            {0, QStringLiteral("nieznany błąd systemu")},
        };
        for (const auto& [error, reason] : cases)
            EXPECT_EQ(WriteFailureReason(path, error), reason) << error;
    }
}

// Guards the mend: a file whose name left no room for the temporary file's
// ending could be saved once but never again ("Unknown error").
TEST(SaveFile, FileWithANameOfUpTo255CharactersIsSavedAgain)
{
    for (const int length : {248, 249, 250, 255}) {
        SCOPED_TRACE(length);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString(length, u'd'));
        SaveFileBytes(path, "pierwszy");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        SaveFileBytes(path, "drugi");
        EXPECT_EQ(FileBytes(path), "drugi");
        EXPECT_EQ(QFile::permissions(path),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                      QFileDevice::ReadGroup);
        EXPECT_EQ(FilesIn(dir.path()), QStringList{QString(length, u'd')});
    }
}

// Files saved together replace their old files only when all are written.
TEST(SaveFile, FilesSavedTogetherReplaceAllOrNone)
{
    QTemporaryDir dir;
    const QString small = dir.filePath("a.dbf"), large = dir.filePath("a.dbt");
    SaveFilesBytes({{small, "stara tabela"}, {large, "stare memo"}});
    {
        TFileSizeLimit full(100);
        EXPECT_THROW(SaveFilesBytes({{small, "nowa"}, {large, QByteArray(500, 'm')}}), EInOutError);
    }
    EXPECT_EQ(FileBytes(small), "stara tabela");
    EXPECT_EQ(FileBytes(large), "stare memo");
    EXPECT_EQ(FilesIn(dir.path()), (QStringList{"a.dbf", "a.dbt"}));
    SaveFilesBytes({{small, "nowa"}, {large, "nowe memo"}});
    EXPECT_EQ(FileBytes(small), "nowa");
    EXPECT_EQ(FileBytes(large), "nowe memo");
}

namespace {

// The device a path lies on.
dev_t DeviceOf(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

} // namespace

// Guards the mend: a save through a symbolic link whose name left no room
// for the temporary file's ending wrote the temporary beside the link and
// renamed it over the link's target, which fails across disks ("błąd
// systemu (Unknown error)") and, through a chain of links, replaced the
// next link with a file. The temporary lies beside the file replaced.
TEST(SaveFile, SaveThroughALinkWithALongNameReplacesTheFileItPointsTo)
{
    QTemporaryDir links;
    QTemporaryDir targets;
    // A folder on another disk where there is one, as the user's case had.
    QTemporaryDir otherDisk(QStringLiteral("/dev/shm/tarsil-XXXXXX"));
    const bool twoDisks = otherDisk.isValid() && DeviceOf(otherDisk.path()) != DeviceOf(links.path());
    const struct {
        const char* name;
        int linkLength;
        int targetLength;
        bool chain;     // the link points to a link to the file
        bool otherDisk; // the file lies on another disk
    } cases[] = {
        {"long link, short target", 250, 10, false, false}, {"255 character link", 255, 10, false, false},
        {"short link, long target", 10, 252, false, false}, {"long link through a chain", 249, 10, true, false},
        {"long link to another disk", 251, 10, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherDisk && !twoDisks)
            continue;
        const QString targetDir = c.otherDisk ? otherDisk.path() : targets.path();
        const QString target = QDir(targetDir).filePath(QString(c.targetLength, u't'));
        const QString link = QDir(links.path()).filePath(QString(c.linkLength, u'l'));
        const QString middle = QDir(targets.path()).filePath(QStringLiteral("posredni"));
        SaveFileBytes(target, "stary");
        if (c.chain) {
            ASSERT_TRUE(QFile::link(target, middle));
            ASSERT_TRUE(QFile::link(middle, link));
        } else {
            ASSERT_TRUE(QFile::link(target, link));
        }
        EXPECT_EQ(SaveError([&] { SaveFileBytes(link, "nowy"); }).toStdString(), "(no error)");
        EXPECT_EQ(FileBytes(target), "nowy");
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        if (c.chain)
            EXPECT_TRUE(QFileInfo(middle).isSymLink());
        EXPECT_EQ(FilesIn(links.path()), QStringList{QFileInfo(link).fileName()});
        QFile::remove(link);
        QFile::remove(middle);
        QFile::remove(target);
    }
}
