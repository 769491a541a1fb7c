// Every station window opened from the main window's menu lends its "Plik"
// menu to the main window's menu bar while it is the active child: save,
// save as (the .tbz dialog) and close; another child or none takes it away.
#include "ApplicationIdle.h"
#include "HelpContext.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "TaskLauncher.h"
#include "ZadFrmU.h"
#include "ZadU.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

const char* const kStations[] = {"Przepompownia SEDRIN", "Przepompownia PELVON", "Przepompownia HALVORN",
                                 "Przepompownia DORVENT"};
// The save dialog's filters of each station window, in the order above;
// Pelv's is the task windows' own (it offered "ZADANIA/Projekty").
const char* const kFilters[] = {"ZADANIA/Projekty (*.tbz)", "Pliki zadań (*.tbz)",
                                "Pompownia Halvorn (*.tbz);Wszystkie (*)", "Zbiornik Dorvent (*.tbz);Wszystkie (*)"};

QStringList Titles(const QList<QAction*>& actions)
{
    QStringList titles;
    for (QAction* a : actions)
        titles << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return titles;
}

QAction* Item(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

class StationFileMenu : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        if (window)
            CloseChildWindows();
    }

    TZadForm* Open(const char* station)
    {
        TTaskAction* entry = FindTask(window->mnuZadania, QString::fromUtf8(station));
        if (!entry)
            return nullptr;
        Q_EMIT window->mnuZadania->aboutToShow();
        entry->trigger();
        return qobject_cast<TZadForm*>(window->ActiveChildForm());
    }

    // The menus of the bar that are not the main window's own.
    QList<QMenu*> LentMenus() const
    {
        QList<QMenu*> lent;
        for (QAction* a : window->menuBar()->actions())
            if (a->menu() && a->menu()->parent() != window)
                lent << a->menu();
        return lent;
    }
};

TEST_F(StationFileMenu, ActiveStationShowsPlikAfterTheMainMenusAndClosingTakesItAway)
{
    for (const char* station : kStations) {
        SCOPED_TRACE(station);
        const qsizetype mainMenus = window->menuBar()->actions().size();
        TZadForm* form = Open(station);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(LentMenus().size(), 1);
        QMenu* plik = LentMenus().constFirst();
        EXPECT_EQ(plik, form->WQ_MainMenu);
        EXPECT_EQ(plik->title(), "Plik");
        EXPECT_EQ(window->menuBar()->actions().constLast(), plik->menuAction()); // group 6 after the main menus
        EXPECT_EQ(Titles(plik->actions()), QStringList({"Zapisz", "Zapisz jako", "-", "Zamknij"}));
        EXPECT_EQ(Item(plik, "Zapisz")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        EXPECT_EQ(Item(plik, "Zamknij")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F4")));

        form->Zadanie()->TakeAsUnchanged();
        form->Zadanie()->SetModified(false);
        Item(plik, "Zamknij")->trigger();
        ApplicationIdle()->DoIdle(); // the task goes on an idle pass, taking its window
        for (int pass = 0; pass < 2; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window->MdiClient->subWindowList().isEmpty());
        EXPECT_TRUE(LentMenus().isEmpty());
        EXPECT_EQ(window->menuBar()->actions().size(), mainMenus);
    }
}

TEST_F(StationFileMenu, OnlyTheActiveChildsPlikIsShown)
{
    TZadForm* first = Open(kStations[0]);
    TZadForm* second = Open(kStations[3]);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(LentMenus(), QList<QMenu*>{second->WQ_MainMenu});
    window->MdiClient->setActiveSubWindow(first->MdiSubWindow());
    EXPECT_EQ(LentMenus(), QList<QMenu*>{first->WQ_MainMenu});
}

// Answers the save dialog once it is up: cancels it, or accepts file.
void AnswerSaveDialog(const QString& file, QString& suffix, QString& filters)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, file, &suffix, &filters] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->deleteLater();
        suffix = dialog->defaultSuffix();
        filters = dialog->nameFilters().join(u';');
        if (file.isEmpty()) {
            QMetaObject::invokeMethod(dialog, "reject");
            return;
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start();
}

TEST_F(StationFileMenu, ZapiszJakoOffersTheTaskFileDialogAndZapiszSavesToTheTasksFile)
{
    QTemporaryDir dir;
    for (int i = 0; i < 4; ++i) {
        const char* station = kStations[i];
        SCOPED_TRACE(station);
        TZadForm* form = Open(station);
        ASSERT_NE(form, nullptr);
        QString suffix, filters;
        AnswerSaveDialog({}, suffix, filters);
        Item(form->WQ_MainMenu, "Zapisz jako")->trigger();
        EXPECT_EQ(suffix, "tbz");
        EXPECT_EQ(filters, QString::fromUtf8(kFilters[i]));
        EXPECT_TRUE(form->Zadanie()->FileName().isEmpty()); // cancelled: nothing saved

        const QString file = dir.filePath(QString::fromUtf8(station).section(u' ', 1) + QStringLiteral(".tbz"));
        AnswerSaveDialog(file, suffix, filters);
        Item(form->WQ_MainMenu, "Zapisz jako")->trigger();
        EXPECT_EQ(form->Zadanie()->FileName(), file);
        // Removed behind the window: "Zapisz" asks before it writes the
        // task's file again, with no file dialog.
        ASSERT_TRUE(QFile::remove(file));
        QStringList asked;
        const auto keptAsk = window->AskYesNo;
        window->AskYesNo = [&asked](const QString& text) {
            asked << text;
            return true;
        };
        Item(form->WQ_MainMenu, "Zapisz")->trigger();
        window->AskYesNo = keptAsk;
        EXPECT_EQ(asked.size(), 1);
        EXPECT_TRUE(QFile::exists(file));
        TearDown();
    }
}

// Guards the mend: "Pomoc" (F1) over a station window showed the module's
// help. It shows the program's own help at context 15 whatever window is
// active; the window's own context still routes to its module's help file
// when something inside the window asks the application's help.
TEST_F(StationFileMenu, HelpEntryShowsContext15AndTheWindowsContextReachesItsModulesFile)
{
    const struct {
        const char* station;
        const char* file;
        int prefix;
    } cases[] = {{"Przepompownia SEDRIN", "TarsilKestrol.hlp", 68},
                 {"Przepompownia PELVON", "TarsilPelvon.hlp", 66},
                 {"Przepompownia DORVENT", "TarsilDorvent.hlp", 67}};
    THelpRequests help(window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        TZadForm* form = Open(c.station);
        ASSERT_NE(form, nullptr);
        help.path.clear();
        help.AskHelp();
        EXPECT_TRUE(help.path.endsWith(QLatin1String("Tarsil.HLP"))) << help.path.toStdString();
        EXPECT_EQ(help.context, 15);
        help.path.clear();
        AskApplicationHelp(form);
        EXPECT_TRUE(help.path.endsWith(QLatin1String(c.file))) << help.path.toStdString();
        EXPECT_EQ(help.context / 10, c.prefix);
        TearDown();
    }
}

// Guards the mend: the stations' numeric key filter used to reach the save
// dialog's file name ("pelvon1" became "1" and Return did not save).
TEST_F(StationFileMenu, SaveDialogFileNameTakesLettersAndReturnSaves)
{
    QTemporaryDir dir;
    for (const char* station : kStations) {
        SCOPED_TRACE(station);
        TZadForm* form = Open(station);
        ASSERT_NE(form, nullptr);
        // The window's own edits keep the filter.
        QLineEdit* own = nullptr;
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            if (!own && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() && edit->window() == form->window())
                own = edit;
        if (own) { // the Halv window opens on its station-kind page, without edits
            const QString before = own->text();
            own->clear();
            QTest::keyClicks(own, QStringLiteral("x5"));
            EXPECT_EQ(own->text(), "5");
            own->setText(before);
        }
        QString typed;
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, &dir, &typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer->deleteLater();
            dialog->setDirectory(dir.path());
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("pelvon1"));
            typed = edit->text();
            QTest::keyClick(edit, Qt::Key_Return);
            if (dialog->isVisible())
                QMetaObject::invokeMethod(dialog, "reject");
        });
        timer->start();
        Item(form->WQ_MainMenu, "Zapisz jako")->trigger();
        EXPECT_EQ(typed, "pelvon1");
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("pelvon1.tbz"))));
        QFile::remove(dir.filePath(QStringLiteral("pelvon1.tbz")));
        TearDown();
    }
}

} // namespace
