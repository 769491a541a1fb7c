// A task of every kind the task menu makes, as a user starts it on the
// sample data, is saved and opened again as a task of its own class; the
// fuzz target of task files starts from one such file of each kind. With
// TARSIL_WRITE_TASK_CORPUS naming a folder, the files are written there to
// refresh the seeds (fuzz/corpus/task).
#include "KvzTables.h"
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "PPS_KvzForm.h"
#include "PSZbiornik.h"
#include "SampleMainWindow.h"
#include "TaskLauncher.h"
#include "TaskWindow.h"
#include "ZadFrmU.h"
#include "SysUtils.h"
#include "ZadU.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QMenu>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace {

const QString kSeeds = QStringLiteral(TARSIL_SOURCE_DIR "/fuzz/corpus/task");

// The file a save wrote reads back as a task of the saved one's class,
// which saved again writes what was read.
void ExpectReadsBackAs(const QString& path, const TZadanie& saved)
{
    std::unique_ptr<TZadanie> read;
    try {
        read.reset(TZadanie::LoadFromFile(path));
    } catch (const Exception& e) {
        ADD_FAILURE() << "the saved file is refused: " << e.Message().toStdString();
        return;
    }
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->metaObject()->className(), saved.metaObject()->className());
    EXPECT_EQ(read->Stream().toHex().toStdString(), saved.Stream().toHex().toStdString());
}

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
        {
            SCOPED_TRACE(file.toStdString());
            ExpectReadsBackAs(path, *form->Zadanie());
        }
        CloseChildWindows();
    }
}

// Guards the mend: a Kvz tank the element data could not build was half
// taken, and the file the next save wrote the program refused to read.
// Every tank the tank dialog offers, with each pump count, taken or
// refused, leaves a task whose save reads back as it was saved.
TEST_F(TaskCorpus, EveryKvzTankChoiceTakenOrRefusedIsSavedAsAFileThatReadsBack)
{
    QTemporaryDir scratch;
    auto* form = qobject_cast<TPPS_KvzForm*>(OpenTaskWindow(window, QStringLiteral("Przepompownia ścieków KESTROL typ QZK")));
    ASSERT_NE(form, nullptr);
    TypeInto(form->findChild<QLineEdit*>(QStringLiteral("EditQs")), QStringLiteral("10"));
    form->SetAutomatic(false);
    const QString path = scratch.filePath(QStringLiteral("kvz.tbz"));
    for (int i = 0; i < KvzTables::kTankCount; ++i)
        for (int pumps = 1; pumps <= 3; ++pumps) {
            const QString tank = QLatin1String(KvzTables::TankAt(i)->name);
            SCOPED_TRACE(tank.toStdString() + " " + std::to_string(pumps));
            form->ExecTankDialog = [&](TPSZbiornik& dialog) {
                dialog.NazwaZb = tank;
                dialog.LiPomp = pumps;
                return int(QDialog::Accepted);
            };
            {
                TModalAnswers refusal({Press(QMessageBox::Ok)});
                form->StatusPanelClick(1);
            }
            form->Zadanie()->SaveToFile(path);
            ExpectReadsBackAs(path, *form->Zadanie());
        }
    ForgetTaskChanges(window);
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
