// Task files: written through a temporary file, read back as a task, and
// refused without leaving anything behind when they hold no task.
#include "ComponentStream.h"
#include "ZadU.h"
#include "StreamedCopy.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each constructor raises its counter and each destructor lowers it, so a test can show that a
// failed load destroyed whatever it had built. The expected value is 1 when the test itself holds
// one local object.
int liveTasks = 0;
int livePumps = 0;

class TFileZad : public TZadanie {
    Q_OBJECT
    Q_PROPERTY(double Qw READ Qw WRITE SetQw)

public:
    // Q_INVOKABLE puts the constructor into the Qt meta-object, where an instance can be made from
    // class information alone.
    Q_INVOKABLE explicit TFileZad(TComponent* owner = nullptr) : TZadanie(owner) { ++liveTasks; }
    ~TFileZad() override { --liveTasks; }

    double Qw() const { return qw_; }
    void SetQw(double value) { SetFloatField(qw_, value); }

    // A save that breaks off in the middle of the stream.
    bool FailWrite = false;
    // FailWrite goes in as the flag that says whether there is data to write. While it is false
    // the throwing writer is not called, which is why the other tests can save this class
    // normally.
    void DefineProperties(TFiler* filer) override
    {
        TZadanie::DefineProperties(filer);
        filer->DefineBinaryProperty(
            "Dane", [](QIODevice& s) { s.readAll(); },
            [](QIODevice&) { throw EWriteError(QStringLiteral("Błąd zapisu")); }, FailWrite);
    }

private:
    double qw_ = 0;
};

class TFilePump : public TZadComponent {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TFilePump(TComponent* owner = nullptr) : TZadComponent(owner) { ++livePumps; }
    ~TFilePump() override { --livePumps; }
};

// The reader finds classes by the name in the file, so both must be registered before any load;
// the "unregistered class" case below shows a name without registration being refused.
const TClassRegistration<TFileZad> FileZadRegistration;
const TClassRegistration<TFilePump> FilePumpRegistration;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE may only be used in a function returning void, and it leaves this helper, not the
// calling test. The QFile destructor closes the file, so the bytes are on disk before the caller
// loads them.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ZadFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(ZadFileTest, SavedTaskReadsBackUnmodifiedWithItsFileName)
{
    TFileZad task;
    task.SetName("Zad");
    task.SetOpis(QStringLiteral("Pompownia osiedlowa"));
    task.SetQw(12.5);
    EXPECT_TRUE(task.Modified());
    const QString path = Path("a.tbz");
    task.SaveToFile(path);
    EXPECT_FALSE(task.Modified());
    EXPECT_EQ(task.FileName(), path);
    // Expected layout: signature, class name, object name, then the properties, with Opis first.
    EXPECT_TRUE(ReadAll(path).startsWith("TPF0" + ShortStr("TFileZad") + ShortStr("Zad") + ShortStr("Opis")));

    // The loaded task has no owner, as checked below, so the caller must delete it; the unique_ptr
    // does that even when an assertion ends the test.
    std::unique_ptr<TZadanie> back(TZadanie::LoadFromFile(path));
    auto* read = qobject_cast<TFileZad*>(back.get());
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->Modified()); // the setters ran while reading
    EXPECT_EQ(read->FileName(), path);
    EXPECT_EQ(read->Opis(), QStringLiteral("Pompownia osiedlowa"));
    EXPECT_DOUBLE_EQ(read->Qw(), 12.5);
    EXPECT_EQ(read->Owner(), nullptr);
}

// A task read or saved is changed exactly when a save would write
// something else: a value set to what it held, or put back, is no change;
// a mark holds until the task is saved or taken as unchanged.
TEST_F(ZadFileTest, ChangedIsWhatASaveWouldWriteOtherwise)
{
    TFileZad task;
    task.SetName("Zad");
    task.SetQw(12.5);
    const QString path = Path("f.tbz");
    task.SaveToFile(path);
    std::unique_ptr<TZadanie> back(TZadanie::LoadFromFile(path));
    auto* read = qobject_cast<TFileZad*>(back.get());
    ASSERT_TRUE(read);
    read->SetQw(12.5);
    EXPECT_FALSE(read->Modified()) << "the value it held";
    read->SetQw(7);
    EXPECT_TRUE(read->Modified());
    read->SetQw(12.5);
    EXPECT_FALSE(read->Modified()) << "put back";
    // The values equal the saved ones here, so only the explicit mark can make the task modified.
    read->SetModified(true);
    EXPECT_TRUE(read->Modified()) << "marked";
    read->SetQw(7);
    // Clears the mark and makes the current 7 the state to compare with, without writing a file.
    // The 8 set next is therefore a change again until it is saved.
    read->TakeAsUnchanged();
    EXPECT_FALSE(read->Modified());
    read->SetQw(8);
    read->SaveToFile(path);
    EXPECT_FALSE(read->Modified());
    EXPECT_EQ(ReadAll(path), read->Stream());
}

TEST_F(ZadFileTest, EmptyDescriptionIsNotWritten)
{
    TZadanie task;
    task.SetName("Zad");
    const QString path = Path("b.tbz");
    task.SaveToFile(path);
    // With no property to write, two zero bytes follow the names: one ends the property list, the
    // other the list of child components.
    EXPECT_EQ(ReadAll(path), "TPF0" + ShortStr("TZadanie") + ShortStr("Zad") + QByteArray(2, '\0'));
}

TEST_F(ZadFileTest, ProgressIsReportedWhileReading)
{
    TFileZad task;
    task.SetOpis(QString(300, u'x'));
    const QString path = Path("c.tbz");
    task.SaveToFile(path);
    qint64 last = 0, size = 0;
    // The callback keeps the latest position and size. Both start at 0 and the file is not empty,
    // so a callback that never ran would fail the size check.
    std::unique_ptr<TZadanie> back(TZadanie::LoadFromFileProgress(path, [&](QObject*, qint64 p, qint64 s) {
        last = p;
        size = s;
    }));
    ASSERT_TRUE(back);
    EXPECT_EQ(size, QFile(path).size());
    EXPECT_EQ(last, size);
    EXPECT_EQ(back->FileName(), path);
}

TEST_F(ZadFileTest, FailingSaveKeepsThePreviousFileAndTheTaskState)
{
    TFileZad task;
    task.SetName("Zad");
    const QString path = Path("d.tbz");
    task.SaveToFile(path);
    const QByteArray before = ReadAll(path);
    task.SetQw(3);
    task.FailWrite = true;
    EXPECT_THROW(task.SaveToFile(path), EWriteError);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(task.Modified());
    // The directory "brak" does not exist. FailWrite is still true, so getting EInOutError rather
    // than EWriteError means that the target is opened before the failing property is written. The
    // task keeps its old file name, because a new one is taken only after a successful save.
    EXPECT_THROW(task.SaveToFile(Path("brak/e.tbz")), EInOutError);
    EXPECT_EQ(task.FileName(), path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"d.tbz"}); // no temporary file left
}

TEST_F(ZadFileTest, SaveWithoutFileNameDoesNothing)
{
    TFileZad task;
    task.SetQw(1);
    task.Save();
    EXPECT_TRUE(task.Modified());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ZadFileTest, FileWhoseRootIsNotATaskFailsAndLeavesNothing)
{
    TFilePump pump;
    pump.SetName("Pompa");
    const QString path = Path("pompa.tbz");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The stream is well formed and its class registered, so the load can fail only because the
    // root is no TZadanie. The pump built while reading must be destroyed again.
    WriteComponent(file, &pump);
    file.close();
    TZadanie* task = nullptr;
    EXPECT_THROW(task = TZadanie::LoadFromFile(path), EReadError);
    EXPECT_EQ(task, nullptr);
    EXPECT_EQ(livePumps, 1); // only the one above
}

TEST_F(ZadFileTest, DamagedFilesFailWithoutLeavingATask)
{
    TFileZad task;
    task.SetName("Zad");
    task.SetOpis(QStringLiteral("Opis zadania"));
    task.SetQw(7);
    const QString good = Path("good.tbz");
    task.SaveToFile(good);
    const QByteArray bytes = ReadAll(good);
    QByteArray unknownClass = bytes;
    // Both replacements keep the length of the name, eight and four letters, so the stored lengths
    // stay right and only the lookup of the name fails.
    unknownClass.replace("TFileZad", "TBrakZad");
    QByteArray unknownProperty = bytes;
    unknownProperty.replace("Opis", "Brak");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"signature", "TPF1" + bytes.mid(4)},
        {"truncated", bytes.left(bytes.size() - 3)},
        {"unregistered class", unknownClass},
        {"unknown property", unknownProperty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path("bad.tbz");
        WriteAll(path, c.bytes);
        // Each kind of damage surfaces as EFilerError, with or without progress reporting; an
        // empty callback is accepted. A file that cannot be opened is a different error,
        // EInOutError, checked after the loop.
        EXPECT_THROW(TZadanie::LoadFromFile(path), EFilerError);
        EXPECT_THROW(TZadanie::LoadFromFileProgress(path, {}), EFilerError);
        EXPECT_EQ(liveTasks, 1); // only the one above
    }
    EXPECT_THROW(TZadanie::LoadFromFile(Path("brak.tbz")), EInOutError);
}

} // namespace

#include "ZadU_test.moc"
