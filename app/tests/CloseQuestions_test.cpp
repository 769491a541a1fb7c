// Closing task windows from the keyboard: a task the user has not changed
// since it was made, opened or saved closes without a question; Ctrl+F4
// closes every task window, which is freed, and the next window becomes
// the active one, maximised when the closed one was; leaving the program
// asks about each changed task by its window, in a box without an empty
// list of notes.
#include "ApplicationIdle.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "OknoKoncoweU.h"
#include "SampleMainWindow.h"
#include "Settings.h"
#include "ShellFixture.h"
#include "TaskLauncher.h"
#include "TaskWindow.h"
#include "ZadFrmU.h"
#include "ZadU.h"
#include "MdiContents.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class CloseQuestions : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        if (window)
            CloseChildWindows();
    }

    // Lets the closed windows and their tasks go, as the idle passes do.
    static void LetClosedGo()
    {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::processEvents();
            if (TApplicationIdle* idle = ApplicationIdle())
                idle->DoIdle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Ctrl+F4 pressed in the program's window, the task window in front.
    void PressCtrlF4()
    {
        QTest::keyClick(window->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
        LetClosedGo();
    }

    // The close questions the window asks while it lives.
    static QStringList& AskedOf(TZadForm* form, QStringList& asked)
    {
        form->AskYesNoCancel = [&asked](const QString& text, const QString& caption) {
            asked << text + u'|' + caption;
            return int(QMessageBox::No);
        };
        return asked;
    }
};

} // namespace

// Guards the mend: a new Sedv, Pelvon or KOP task closed at once asked
// whether to save it, and KOP asked again when opened from its file and
// closed untouched.
TEST_F(CloseQuestions, AnUnchangedTaskClosesWithCtrlF4WithoutAQuestion)
{
    TUserScreenSize screen(window);
    TWindowManagerStandIn windowManager(window);
    QDir(ProgramDir).mkpath(QStringLiteral("Archiwum"));
    Q_EMIT window->mnuZadania->aboutToShow();
    int kinds = 0;
    for (TTaskAction* entry : TaskEntries(window->mnuZadania)) {
        if (!entry->isEnabled())
            continue;
        const QString caption = entry->text();
        SCOPED_TRACE(caption.toStdString());
        ++kinds;
        QStringList asked;
        auto* made = qobject_cast<TZadForm*>(OpenTaskWindow(window, caption));
        ASSERT_TRUE(made && made->Zadanie());
        QPointer<TZadForm> madeForm = made;
        AskedOf(made, asked);
        PressCtrlF4();
        EXPECT_TRUE(madeForm.isNull()) << "the new task's window is freed";
        EXPECT_EQ(asked.join(u'\n').toStdString(), "") << "new";

        // Named as "Zapisz jako" names it, then saved by the window.
        made = qobject_cast<TZadForm*>(OpenTaskWindow(window, caption));
        ASSERT_TRUE(made && made->Zadanie());
        const QString file = QStringLiteral("niezmienione%1.tbz").arg(kinds);
        made->Zadanie()->SaveToFile(ProgramDir + QStringLiteral("Archiwum/") + file);
        made->SaveChanges();
        asked.clear();
        AskedOf(made, asked);
        PressCtrlF4();
        EXPECT_EQ(asked.join(u'\n').toStdString(), "") << "saved";

        auto* opened = qobject_cast<TZadForm*>(OpenThroughOtworz(window, file));
        ASSERT_TRUE(opened && opened->Zadanie());
        QPointer<TZadForm> openedForm = opened;
        asked.clear();
        AskedOf(opened, asked);
        PressCtrlF4();
        EXPECT_TRUE(openedForm.isNull()) << "the opened task's window is freed";
        EXPECT_EQ(asked.join(u'\n').toStdString(), "") << "opened";
        CloseChildWindows();
    }
    EXPECT_GE(kinds, 19);
}

// Guards the mend: a closed KOP window was only hidden ("Okno" listed it as
// the active window, nothing showed) and Ctrl+F4 did not close it; after a
// close the next window is the active one, and stays maximised when the
// closed one was.
TEST_F(CloseQuestions, CtrlF4ClosesAnyTaskWindowAndTheNextBecomesActive)
{
    TUserScreenSize screen(window);
    TWindowManagerStandIn windowManager(window);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        QWidget* first = OpenTaskWindow(window, QStringLiteral("Punkt pracy"));
        ASSERT_TRUE(first);
        if (maximised)
            MdiFrameOf(first)->showMaximized();
        QPointer<QWidget> kop = OpenTaskWindow(window, QStringLiteral("KOP"));
        ASSERT_TRUE(kop);
        ASSERT_EQ(window->ActiveChildForm(), kop.data());
        static_cast<TZadForm*>(kop.data())->AskYesNoCancel = [](const QString&, const QString&) {
            return int(QMessageBox::No);
        };
        PressCtrlF4();
        EXPECT_TRUE(kop.isNull()) << "freed, not hidden";
        EXPECT_EQ(window->MdiClient->subWindowList().size(), 1);
        EXPECT_EQ(window->ActiveChildForm(), first);
        EXPECT_EQ(MdiFrameOf(first)->isMaximized(), maximised);
        Q_EMIT window->mnuOkno->aboutToShow();
        QStringList listed;
        for (QAction* a : window->mnuOkno->actions())
            if (a->isCheckable())
                listed << a->text() + (a->isChecked() ? QStringLiteral(" (aktywne)") : QString());
        EXPECT_EQ(listed.size(), 1) << listed.join(u'\n').toStdString();
        EXPECT_TRUE(listed.value(0).endsWith(QStringLiteral("(aktywne)")));
        PressCtrlF4();
        EXPECT_TRUE(window->MdiClient->subWindowList().isEmpty());
    }
}

// Guards the mend: closing one changed station window added a line naming
// it ("Okno 1: ZADANIE: ...") under the question; the user closing it knows
// which it is, and the question reads as the window's own.
TEST_F(CloseQuestions, ClosingOneChangedStationAsksOnlyWhetherToSave)
{
    TUserScreenSize screen(window);
    window->show();
    for (const char* caption :
         {"Przepompownia SEDRIN", "Przepompownia PELVON", "Przepompownia ścieków KESTROL typ QZK"}) {
        SCOPED_TRACE(caption);
        auto* form = qobject_cast<TZadForm*>(OpenTaskWindow(window, QString::fromUtf8(caption)));
        ASSERT_TRUE(form);
        QPointer<TZadForm> guard = form;
        form->Zadanie()->SetModified(true);
        QStringList asked;
        TModalAnswers answers({[&asked](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                asked << box->windowTitle() << box->text() << box->informativeText();
            Press(QMessageBox::No)(w);
        }});
        PressCtrlF4();
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_EQ(asked.join(u'|').toStdString(), "Zapisz  jako|Czy chcesz zapisac zmiany ?|");
        EXPECT_TRUE(guard.isNull());
    }
}

// Guards the mend: six "Bez nazwy" questions in a row could not be told
// apart, and the end window showed an empty list box.
TEST_F(CloseQuestions, LeavingTheProgramNamesTheWindowOfEachQuestion)
{
    TUserScreenSize screen(window);
    window->show();
    QList<QPointer<TZadForm>> forms;
    for (int i = 0; i < 2; ++i) {
        auto* form = qobject_cast<TZadForm*>(OpenTaskWindow(window, QStringLiteral("Przepompownia SEDRIN")));
        ASSERT_TRUE(form);
        form->Zadanie()->SetModified(true);
        forms << form;
    }
    bool notesShown = true;
    QStringList named;
    const auto answer = [&named](QMessageBox::StandardButton button) {
        return [&named, button](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                named << box->informativeText();
            Press(button)(w);
        };
    };
    TModalAnswers answers({[&notesShown](QWidget* end) {
                               auto* ask = qobject_cast<TOknoKoncowe*>(end);
                               notesShown = ask->Memo->isVisible();
                               ask->btnYes->click();
                           },
                           answer(QMessageBox::No), answer(QMessageBox::Cancel)});
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_FALSE(notesShown);
    ASSERT_EQ(forms.size(), 2);
    ASSERT_TRUE(forms[0] && forms[1]);
    EXPECT_EQ(named, QStringList({QStringLiteral("Okno 1: %1").arg(forms[0]->MdiSubWindow()->windowTitle()),
                                  QStringLiteral("Okno 2: %1").arg(forms[1]->MdiSubWindow()->windowTitle())}));
}

// Guards the mend: "Otwórz" of a file a window had open made a second,
// independent window of it, whose later save overwrote the first one's.
TEST_F(CloseQuestions, OpeningAFileThatIsOpenBringsItsWindowForward)
{
    TUserScreenSize screen(window);
    TWindowManagerStandIn windowManager(window);
    QDir(ProgramDir).mkpath(QStringLiteral("Archiwum"));
    auto* first = qobject_cast<TZadForm*>(OpenTaskWindow(window, QStringLiteral("Punkt pracy")));
    ASSERT_TRUE(first && first->Zadanie());
    const QString file = QStringLiteral("otwarty.tbz");
    first->Zadanie()->SaveToFile(ProgramDir + QStringLiteral("Archiwum/") + file);
    first->Zadanie()->SetModified(true); // work not saved yet
    auto* other = qobject_cast<TZadForm*>(OpenTaskWindow(window, QStringLiteral("Punkt pracy")));
    ASSERT_TRUE(other && other != first);
    const qsizetype windows = window->MdiClient->subWindowList().size();

    EXPECT_EQ(OpenThroughOtworz(window, file), first);
    EXPECT_EQ(window->MdiClient->subWindowList().size(), windows);
    EXPECT_TRUE(first->Modified()) << "the work in the open window is kept";
    first->Zadanie()->TakeAsUnchanged();
    CloseChildWindows();
}
