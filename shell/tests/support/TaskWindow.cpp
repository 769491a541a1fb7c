#include "TaskWindow.h"

#include "Main_Xan.h"
#include "MdiClient.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "TaskLauncher.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest/QTest>

QWidget* OpenTaskWindow(TTarsilGlowneOkno* window, const QString& caption)
{
    TTaskAction* entry = FindTask(window->mnuZadania, caption);
    if (!entry)
        return nullptr;
    Q_EMIT window->mnuZadania->aboutToShow();
    if (!entry->isEnabled())
        return nullptr;
    entry->trigger();
    return window->ActiveChildForm();
}

void CloseTaskWindows(TTarsilGlowneOkno* window)
{
    ForgetTaskChanges(window);
    window->MdiClient->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    edit->clearFocus();
    Q_EMIT edit->editingFinished();
}
