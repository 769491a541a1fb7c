// Leaving the program with changed tasks open: after "Opuścić program?"
// each changed task's window, brought to the front, asks whether to save
// it; "Anuluj" keeps the program, its windows and their work.
#include "Main_Xan.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "OknoKoncoweU.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "TaskLauncher.h"
#include "ZadFrmU.h"
#include "ZadU.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ProgramExit : public SampleMainWindowTest {
protected:
    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (IsSkipped())
            return;
        window->show();
        for (const char* station : {"Przepompownia PELVON", "Przepompownia DORVENT"}) {
            TTaskAction* entry = FindTask(window->mnuZadania, QString::fromUtf8(station));
            ASSERT_NE(entry, nullptr) << station;
            Q_EMIT window->mnuZadania->aboutToShow();
            entry->trigger();
            auto* form = qobject_cast<TZadForm*>(window->ActiveChildForm());
            ASSERT_NE(form, nullptr) << station;
            form->Zadanie()->SetModified(true); // as a chosen pump leaves it
            forms << form;
        }
    }

    void TearDown() override
    {
        if (window) {
            CloseChildWindows();
            window->show();
        }
    }

    // Answers the end window with "Tak", then each save question with the
    // next of answers, noting which window was in front.
    TModalAnswers Leave(const QList<QMessageBox::StandardButton>& answers)
    {
        QList<TModalAnswers::TAnswer> given{[](QWidget* end) { qobject_cast<TOknoKoncowe*>(end)->btnYes->click(); }};
        for (QMessageBox::StandardButton answer : answers)
            given << [this, answer](QWidget* box) {
                inFront << window->ActiveChildForm();
                Press(answer)(box);
            };
        return TModalAnswers(given);
    }

    QList<QPointer<TZadForm>> forms;
    QList<QWidget*> inFront;
};

TEST_F(ProgramExit, EveryChangedTaskIsAskedInFrontAndCancelKeepsTheProgramMended)
{
    TModalAnswers answers = Leave({QMessageBox::No, QMessageBox::Cancel});
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_EQ(answers.Messages, QStringList({"Czy chcesz zapisac zmiany ?", "Czy chcesz zapisac zmiany ?"}));
    EXPECT_EQ(inFront, QList<QWidget*>({forms[0], forms[1]}));
    EXPECT_TRUE(window->isVisible());
    for (const QPointer<TZadForm>& form : forms) {
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_TRUE(forms[1]->Zadanie()->Modified());
}

TEST_F(ProgramExit, AnsweredForEveryTaskTheProgramCloses)
{
    TModalAnswers answers = Leave({QMessageBox::No, QMessageBox::No});
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(answers.AllGiven());
}

TEST_F(ProgramExit, UnchangedTasksAskNothing)
{
    for (const QPointer<TZadForm>& form : forms)
        form->Zadanie()->SetModified(false);
    TModalAnswers answers = Leave({});
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_TRUE(answers.Messages.isEmpty());
}

} // namespace
