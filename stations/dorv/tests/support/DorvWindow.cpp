/*
 * Drives a Dorv task window as a user would, for tests built on the DorvWindow fixture. SetUp
 * opens the form from the task menu and leaves form and task pointing at it. The typing and pump
 * helpers work through these two pointers, and SaveAndReopen sets both anew. TearDown marks the
 * data unmodified before it closes the windows.
 */
#include "DorvWindow.h"

#include "DorvDataTab.h"
#include "Main_Xan.h"
#include "ShellFixture.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "PP_PompyZnalezFormU.h"
#include "PPS_DorvZad.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "TaskLauncher.h"
#include "WQ_Dane.h"

#include <QMessageBox>
#include <QApplication>
#include <QMdiSubWindow>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>

void AnswerNextBox(QMessageBox::StandardButton answer)
{
    // Call this before the action that opens the box: the zero timer then fires inside the box's
    // own event loop. It fires once, so with no box visible at that moment the answer is spent.
    QTimer::singleShot(0, [answer] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                box->button(answer)->click();
    });
}

QStringList LineTexts(QWidget* w)
{
    // The task window holding w (other windows may stand behind it).
    QWidget* top = w;
    while (top->parentWidget() && !qobject_cast<QMdiSubWindow*>(top->parentWidget()) && !top->isWindow())
        top = top->parentWidget();
    const int middle = w->mapTo(top, w->rect().center()).y();
    std::vector<std::pair<int, QString>> line;
    for (QLabel* l : top->findChildren<QLabel*>()) {
        // Empty labels are dropped, except w itself, so the result can show that w has no text.
        if (!l->isVisibleTo(top) || (l->text().isEmpty() && l != w))
            continue;
        const QRect r(l->mapTo(top, QPoint(0, 0)), l->size());
        if (std::abs(r.center().y() - middle) <= 4)
            line.emplace_back(r.left(), l->text());
    }
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    for (const auto& [x, text] : line)
        texts << text;
    return texts;
}

void DorvWindow::SetUp()
{
    SampleMainWindowTest::SetUp();
    // A skip in the base SetUp returns only from that call, so it has to be checked again here.
    if (IsSkipped())
        return;
    ASSERT_NO_FATAL_FAILURE(OpenDorv());
}

void DorvWindow::OpenDorv()
{
    TTaskAction* dorv = FindTask(window->mnuZadania, QStringLiteral("Przepompownia DORVENT"));
    ASSERT_NE(dorv, nullptr);
    // trigger() alone does not raise aboutToShow, so the signal is sent by hand before the enabled
    // state is read.
    Q_EMIT window->mnuZadania->aboutToShow();
    ASSERT_TRUE(dorv->isEnabled());
    dorv->trigger();
    form = qobject_cast<TDaneDorvent*>(window->ActiveChildForm());
    ASSERT_NE(form, nullptr);
    task = form->Task();
    ASSERT_NE(task, nullptr);
}

void DorvWindow::TearDown()
{
    if (form)
        form->Zadanie()->TakeAsUnchanged();
    if (task)
        task->SetModified(false);
    if (window) {
        // A value still being typed is taken as the window closes: nothing is saved.
        for (TDaneDorvent* f : window->findChildren<TDaneDorvent*>())
            f->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
        window->MdiClient->closeAllSubWindows();
        // Objects given to deleteLater are flushed by event type here, since processEvents does
        // not by itself guarantee their deletion outside a running event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void DorvWindow::Type(const QString& name, double value)
{
    // Up to six decimals without trailing zeros: 97.5 is typed as 97.5 and 100 as 100.
    const QString text = FormatFloat(QStringLiteral("0.######"), value);
    QLineEdit* edit = form->DataTab->Edit(name);
    ASSERT_NE(edit, nullptr) << name.toStdString();
    edit->setText(text);
    // setText does not raise editingFinished, so the end of typing is signalled by hand.
    Q_EMIT edit->editingFinished();
}

void DorvWindow::EnterStation()
{
    Type("Rz_terenu", 100);
    Type("Rz_dopl", 97.5);
    Type("Rz_tlocz", 98);
    Type("Rz_kolt", 104);
    Type("Qs", 20);
}

void DorvWindow::ChooseFirstPump()
{
    EnterStation();
    SearchAndChooseFirstPump();
}

void DorvWindow::SearchAndChooseFirstPump()
{
    // Armed before the click, because a box opened inside click() would hold it until answered.
    AnswerNextBox(QMessageBox::No);
    form->ShowTab(TDaneDorvent::TabDoborPompy);
    form->BSzukaj->click();
    ASSERT_GT(task->GetPompaCount(), 0);
    form->FoundPumps->Grid->selectRow(0);
    form->FoundPumps->ButWybierz->click();
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
}

void DorvWindow::SaveAndReopen(const QString& file)
{
    {
        TModalAnswers save({ChooseFile(file)});
        form->ZapiszJako();
    }
    ASSERT_TRUE(QFile::exists(file));
    // form and task point into the windows closed here; neither may be used until set again below.
    CloseTaskWindows(window);
    form = qobject_cast<TDaneDorvent*>(OpenThroughOtworz(window, file));
    ASSERT_NE(form, nullptr);
    task = form->Task();
}
