// A task of every kind the task menu makes, as a user starts it on the
// sample data, is saved and opened again as a task of its own class; the
// fuzz target of task files starts from one such file of each kind. With
// TARSIL_WRITE_TASK_CORPUS naming a folder, the files are written there to
// refresh the seeds (fuzz/corpus/task).
#include "Main_Xan.h"
#include "SampleMainWindow.h"
#include "TaskLauncher.h"
#include "TaskWindow.h"
#include "ZadFrmU.h"
#include "SysUtils.h"
#include "ZadU.h"

#include <QDir>
#include <QScopeGuard>
#include <QMenu>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace {

const QString kSeeds = QStringLiteral(TARSIL_SOURCE_DIR "/fuzz/corpus/task");

class TaskCorpus : public SampleMainWindowTest {
protected:
    void TearDown() override { CloseChildWindows(); }

    // Every task entry of the task menu, as (file name, caption): a class
    // that two entries make gets a number after the second.
    static std::vector<std::pair<QString, QString>> TaskKinds()
    {
        std::vector<std::pair<QString, QString>> kinds;
        std::map<QString, int> seen;
        for (TTaskAction* entry : window->mnuZadania->findChildren<TTaskAction*>()) {
            const int n = ++seen[entry->ClassName()];
            const QString suffix = n > 1 ? QStringLiteral("_%1").arg(n) : QString();
            kinds.emplace_back(entry->ClassName() + suffix + QStringLiteral(".zad"), entry->text());
        }
        return kinds;
    }
};

TEST_F(TaskCorpus, EveryTaskKindIsSavedAndOpensAgainAsItsClass)
{
    QTemporaryDir scratch;
    const QString target = qEnvironmentVariableIsSet("TARSIL_WRITE_TASK_CORPUS")
                               ? qEnvironmentVariable("TARSIL_WRITE_TASK_CORPUS")
                               : scratch.path();
    QDir().mkpath(target);
    const auto kinds = TaskKinds();
    ASSERT_GE(kinds.size(), 15u);
    for (const auto& [file, caption] : kinds) {
        auto* form = qobject_cast<TZadForm*>(OpenTaskWindow(window, caption));
        ASSERT_NE(form, nullptr) << caption.toStdString();
        const QString path = QDir(target).filePath(file);
        form->Zadanie()->SaveToFile(path);
        const std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(path));
        EXPECT_STREQ(read->metaObject()->className(), form->Zadanie()->metaObject()->className()) << file.toStdString();
        CloseChildWindows();
    }
}

// The seeds are what the program writes today: a task kind whose file
// changed needs its seed written again (see the top of this file).
TEST_F(TaskCorpus, FuzzSeedsAreTheFilesEveryTaskKindIsSavedAsToday)
{
    QTemporaryDir scratch;
    for (const auto& [file, caption] : TaskKinds()) {
        const QString seed = QDir(kSeeds).filePath(file);
        ASSERT_TRUE(QFile::exists(seed)) << file.toStdString();
        auto* form = qobject_cast<TZadForm*>(OpenTaskWindow(window, caption));
        ASSERT_NE(form, nullptr) << caption.toStdString();
        const QString path = scratch.filePath(file);
        form->Zadanie()->SaveToFile(path);
        CloseChildWindows();
        QFile saved(path), kept(seed);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), saved.readAll()) << file.toStdString() << " differs from what a new task saves";
    }
}

// Every task kind's window knows its file by the name it read: the file
// moved behind the window opens in a window of its own, and the first
// window's save asks before it writes a file under the name it read.
TEST_F(TaskCorpus, EveryTaskKindsWindowLetsAFileMovedBehindItOpenAndAsksBeforeSavingUnderItsName)
{
    QTemporaryDir scratch;
    QStringList asked;
    const auto keptAsk = window->AskYesNo;
    const auto restore = qScopeGuard([keptAsk] { window->AskYesNo = keptAsk; });
    window->AskYesNo = [&asked](const QString& text) {
        asked << text;
        return false;
    };
    for (const auto& [file, caption] : TaskKinds()) {
        SCOPED_TRACE(file.toStdString());
        const QString path = scratch.filePath(file), moved = path + QStringLiteral(".przeniesiony");
        {
            auto* made = qobject_cast<TZadForm*>(OpenTaskWindow(window, caption));
            ASSERT_NE(made, nullptr);
            made->Zadanie()->SaveToFile(path);
            CloseChildWindows();
        }
        window->OpenTaskFile(path);
        auto* form = qobject_cast<TZadForm*>(window->ActiveChildForm());
        ASSERT_NE(form, nullptr);
        TZadanie* task = form->Zadanie();
        ASSERT_TRUE(QFile::rename(path, moved));
        window->OpenTaskFile(moved);
        auto* second = qobject_cast<TZadForm*>(window->ActiveChildForm());
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, form) << "the moved file opens in a window of its own";
        asked.clear();
        EXPECT_THROW(task->Save(), EInOutError);
        EXPECT_EQ(asked.size(), 1);
        EXPECT_FALSE(QFile::exists(path));
        CloseChildWindows();
    }
}

} // namespace
