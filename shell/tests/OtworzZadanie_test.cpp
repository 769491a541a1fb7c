// "Otwórz" reads a saved task file and shows the task's window.
#include "FileStamp.h"
#include "Main_Xan.h"

#include "ClassRegistry.h"
#include "MdiClient.h"
#include "ProgrFrmU.h"
#include "Settings.h"
#include "ZadFrmU.h"
#include "Exception.h"
#include "TaskWindow.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

class TOpenedZad : public TZadanie {
    Q_OBJECT
    Q_PROPERTY(int Pompy MEMBER Pompy)
public:
    Q_INVOKABLE explicit TOpenedZad(TComponent* owner = nullptr) : TZadanie(owner) {}
    int Pompy = 0;
};

class TOpenedForm : public TZadForm {
    Q_OBJECT
};

const TClassRegistration<TOpenedZad> OpenedZadRegistration;
const TZadFormRegistration<TOpenedZad, TOpenedForm> OpenedFormRegistration;

// Types the file name into the open dialog once it is up, and accepts.
void AnswerOpenDialog(const QString& fileName, QString& directory)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fileName, &directory] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->deleteLater();
        directory = dialog->directory().canonicalPath();
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start();
}

TEST(OtworzZadanie, OpensASavedTaskFileWithItsWindow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString savedProgramDir = ProgramDir;
    const auto restore = qScopeGuard([&] { ProgramDir = savedProgramDir; });
    ProgramDir = dir.path() + u'/';
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Archiwum")));
    const QString path = dir.filePath(QStringLiteral("Archiwum/osiedle.tbz"));
    {
        TOpenedZad task;
        task.SetName(QStringLiteral("Zad"));
        task.SetOpis(QStringLiteral("Osiedle"));
        task.Pompy = 3;
        task.SaveToFile(path);
    }

    TTarsilGlowneOkno window;
    window.show();
    Q_EMIT window.mnuZadania->aboutToShow();
    ASSERT_TRUE(window.mnuOtworz->isEnabled());
    QString directory;
    AnswerOpenDialog(QStringLiteral("osiedle.tbz"), directory);
    window.mnuOtworz->trigger();

    EXPECT_EQ(directory, QDir(dir.filePath(QStringLiteral("Archiwum"))).canonicalPath());
    ASSERT_EQ(window.Tasks()->ComponentCount(), 1);
    auto* task = qobject_cast<TOpenedZad*>(window.Tasks()->Components(0));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->Opis(), QStringLiteral("Osiedle"));
    EXPECT_EQ(task->Pompy, 3);
    EXPECT_FALSE(task->Modified());
    EXPECT_EQ(QFileInfo(task->FileName()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    ASSERT_TRUE(qobject_cast<TOpenedForm*>(task->Form()));
    EXPECT_EQ(window.ActiveChildForm(), task->Form());
    EXPECT_TRUE(window.findChildren<TProgressForm*>().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(OtworzZadanie, DamagedTaskFileLeavesNoTask)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pusty.tbz"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("TPF0");
    file.close();
    TTarsilGlowneOkno window;
    EXPECT_THROW(window.OpenTaskFile(path), Exception);
    EXPECT_EQ(window.Tasks()->ComponentCount(), 0);
    EXPECT_TRUE(window.findChildren<TProgressForm*>().isEmpty());
}

// A task file another program writes: through a temporary file renamed
// over it (a new file under the old name) or in place.
void RewriteBehindWindow(const QString& path, int pompy, bool inPlace)
{
    if (inPlace) {
        TOpenedZad other;
        other.SetName(QStringLiteral("Zad"));
        other.Pompy = pompy;
        QTemporaryDir scratch;
        const QString copy = scratch.filePath(QStringLiteral("inny.tbz"));
        other.SaveToFile(copy);
        QFile source(copy), target(path);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        target.write(source.readAll());
        return;
    }
    TOpenedZad other;
    other.SetName(QStringLiteral("Zad"));
    other.Pompy = pompy;
    other.SaveToFile(path);
}

int PompyInFile(const QString& path)
{
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(path));
    auto* task = qobject_cast<TOpenedZad*>(read.get());
    return task ? task->Pompy : -1;
}

class OtworzChangedFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("stacja.tbz"));
        TOpenedZad task;
        task.SetName(QStringLiteral("Zad"));
        task.Pompy = 33;
        task.SaveToFile(path);
        window.show();
        window.AskYesNo = [this](const QString& text) {
            asked << text;
            return answer;
        };
    }

    TOpenedZad* OpenedTask(int i) const { return qobject_cast<TOpenedZad*>(window.Tasks()->Components(i)); }
    int OpenWindows() const { return int(window.MdiClient->subWindowList().size()); }

    QTemporaryDir dir;
    QString path;
    TTarsilGlowneOkno window;
    QStringList asked;
    bool answer = false;
};

// Guards the mend: "Otwórz" of a file an open window holds brought that
// window forward without a word after another program had rewritten the
// file, and the window's "Zapisz" then put the other program's change away.
TEST_F(OtworzChangedFile, AFileChangedBehindItsWindowIsNeverOverwrittenWithoutAQuestion)
{
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "rewritten in place" : "replaced by a new file");
        window.OpenTaskFile(path);
        ASSERT_EQ(OpenWindows(), 1);
        TOpenedZad* task = OpenedTask(0);
        ASSERT_TRUE(task);
        EXPECT_FALSE(task->FileChangedSinceRead());
        RewriteBehindWindow(path, 77, inPlace);
        EXPECT_TRUE(task->FileChangedSinceRead());

        asked.clear();
        answer = false;
        EXPECT_THROW(task->Save(), EInOutError);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].contains(QStringLiteral("zmienił inny program"))) << asked[0].toStdString();
        EXPECT_EQ(PompyInFile(path), 77) << "refused, the other program's file stays";

        window.OpenTaskFile(path); // not read again: the window comes forward
        EXPECT_EQ(asked.size(), 2);
        EXPECT_EQ(OpenWindows(), 1);
        EXPECT_EQ(window.ActiveChildForm(), task->Form());

        answer = true;
        task->Save();
        EXPECT_EQ(PompyInFile(path), 33) << "the user said to replace it";
        EXPECT_FALSE(task->FileChangedSinceRead());
        asked.clear();
        task->Save();
        EXPECT_TRUE(asked.isEmpty()) << "the file is the window's own again";

        RewriteBehindWindow(path, 77, inPlace);
        window.OpenTaskFile(path); // read again: the old window goes
        LetClosedTasksGo();
        ASSERT_EQ(OpenWindows(), 1);
        TOpenedZad* again = qobject_cast<TOpenedZad*>(qobject_cast<TZadForm*>(window.ActiveChildForm())->Zadanie());
        ASSERT_TRUE(again);
        EXPECT_NE(again, task);
        EXPECT_EQ(again->Pompy, 77);
        window.MdiClient->closeAllSubWindows();
        LetClosedTasksGo();
        TOpenedZad reset;
        reset.SetName(QStringLiteral("Zad"));
        reset.Pompy = 33;
        reset.SaveToFile(path);
    }
}

// Guards the mend: a file reached through a hard link opened a second
// window of the same file; a window opened through a symbolic link whose
// target was since turned to another file came forward for that file, and
// its "Zapisz" wrote its task there.
TEST_F(OtworzChangedFile, OneFileUnderTwoNamesIsOneWindowAndAWindowWritesOnlyTheFileItRead)
{
    const QString hard = dir.filePath(QStringLiteral("twarde.tbz"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);
    window.OpenTaskFile(path);
    window.OpenTaskFile(hard);
    EXPECT_EQ(OpenWindows(), 1);
    EXPECT_TRUE(asked.isEmpty());
    window.MdiClient->closeAllSubWindows();
    LetClosedTasksGo();

    const QString other = dir.filePath(QStringLiteral("inna.tbz"));
    RewriteBehindWindow(other, 55, false);
    const QString link = dir.filePath(QStringLiteral("biezaca.tbz"));
    ASSERT_TRUE(QFile::link(path, link));
    window.OpenTaskFile(link);
    ASSERT_EQ(OpenWindows(), 1);
    ASSERT_EQ(window.Tasks()->ComponentCount(), 1);
    TOpenedZad* viaLink = OpenedTask(0);
    ASSERT_TRUE(viaLink);
    EXPECT_EQ(viaLink->Pompy, 33);
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(other, link)); // the link now leads to another file

    window.OpenTaskFile(other);
    EXPECT_EQ(OpenWindows(), 2) << "the other file has a window of its own";
    answer = false;
    EXPECT_THROW(viaLink->Save(), EInOutError);
    EXPECT_EQ(PompyInFile(other), 55);
    EXPECT_EQ(PompyInFile(path), 33);
}

// Guards the mend: a window knew its file by its number alone. A file
// renamed behind its window, renamed over another window's file, or removed
// and its number given to a new file brought the wrong window forward, and
// the window's "Zapisz" wrote a new file under the old name without a word.
// A window is the window of a file while the name it read still leads to
// the file it read; otherwise "Otwórz" opens the file named.
TEST_F(OtworzChangedFile, AWindowHoldsAFileOnlyWhileTheNameItReadLeadsToIt)
{
    window.OpenTaskFile(path);
    TOpenedZad* a = OpenedTask(0);
    ASSERT_TRUE(a);
    a->Pompy = 34; // unsaved work

    const QString moved = dir.filePath(QStringLiteral("przeniesiona.tbz"));
    ASSERT_TRUE(QFile::rename(path, moved));
    window.OpenTaskFile(moved);
    ASSERT_EQ(OpenWindows(), 2) << "the moved file opens in a window of its own";
    EXPECT_EQ(window.ActiveChildForm(), OpenedTask(1)->Form());
    EXPECT_EQ(OpenedTask(1)->Pompy, 33);

    answer = false;
    EXPECT_THROW(a->Save(), EInOutError);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("przeniósł lub usunął"))) << asked[0].toStdString();
    EXPECT_FALSE(QFile::exists(path)) << "refused, nothing written";
    answer = true;
    a->Save();
    EXPECT_EQ(PompyInFile(path), 34) << "the user said to write it there";
    EXPECT_EQ(PompyInFile(moved), 33);

    // Renamed over the file another window holds: that window's file has
    // changed behind it, and it is asked about, not the first window.
    TOpenedZad* b = OpenedTask(1);
    ASSERT_TRUE(QFile::remove(moved) && QFile::rename(path, moved));
    asked.clear();
    answer = false;
    window.OpenTaskFile(moved);
    EXPECT_EQ(OpenWindows(), 2);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("zmienił inny program"))) << asked[0].toStdString();
    EXPECT_EQ(window.ActiveChildForm(), b->Form());

    // Removed, and its number given to a new file (where the file system
    // gives it back at once): the new file is not the window's.
    window.MdiClient->closeAllSubWindows();
    LetClosedTasksGo();
    RewriteBehindWindow(path, 33, false);
    window.OpenTaskFile(path);
    ASSERT_EQ(OpenWindows(), 1);
    const TFileStamp read = StampOf(path);
    ASSERT_TRUE(QFile::remove(path));
    for (int i = 0; i < 8; ++i) {
        const QString fresh = dir.filePath(QStringLiteral("nowa%1.tbz").arg(i));
        RewriteBehindWindow(fresh, 90 + i, true);
        if (StampOf(fresh).IsSameFile(read)) {
            window.OpenTaskFile(fresh);
            EXPECT_EQ(OpenWindows(), 2) << "a new file under a number a window once read";
            EXPECT_EQ(OpenedTask(1)->Pompy, 90 + i);
            break;
        }
    }
}

// Guards the mend: "Zapisz jako" through a symbolic link to the window's
// own file, changed behind it, replaced it without the question a save
// under the file's own name asks.
TEST_F(OtworzChangedFile, ZapiszJakoThroughALinkToTheChangedFileAsksFirst)
{
    window.OpenTaskFile(path);
    TOpenedZad* task = OpenedTask(0);
    ASSERT_TRUE(task);
    RewriteBehindWindow(path, 77, false);
    const QString link = dir.filePath(QStringLiteral("skrot.tbz"));
    ASSERT_TRUE(QFile::link(path, link));
    answer = false;
    EXPECT_THROW(task->SaveToFile(link), EInOutError);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("zmienił inny program"))) << asked[0].toStdString();
    EXPECT_EQ(PompyInFile(path), 77);
}

} // namespace

#include "OtworzZadanie_test.moc"
