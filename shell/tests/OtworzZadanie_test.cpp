// "Otwórz" reads a saved task file and shows the task's window.
#include "Main_Xan.h"

#include "ClassRegistry.h"
#include "MdiClient.h"
#include "ProgrFrmU.h"
#include "Settings.h"
#include "ZadFrmU.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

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

} // namespace

#include "OtworzZadanie_test.moc"
